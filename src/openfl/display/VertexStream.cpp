#include "openfl/display/VertexStream.h"

#include <algorithm>

#include "lime/graphics/GL.h"
#include "lime/ui/Window.h"

namespace openfl::display {

using namespace lime::graphics::gl;

namespace {
// Enough for a few frames of a usual screen (a play screen's frame is about 20 KB).
constexpr size_t kFirstSegmentBytes = size_t{256} << 10;
// A segment grows to hold this many frames like the largest yet, up to a size: each fence
// costs a software driver a flush and a wake of all its threads.
constexpr size_t kFramesPerSegment = 4;
constexpr size_t kMostForFrames = size_t{4} << 20;
constexpr GLuint64 kWaitStepNs = 1'000'000'000;
// glBufferSubData in pieces: the driver's threaded dispatch queues a small write and goes on,
// where a large one waits for the dispatch thread to drain first.
constexpr size_t kUploadPiece = 8000;

bool hasBufferStorage() {
    return glBufferStorage && glMapBufferRange && glFenceSync && glClientWaitSync && glDeleteSync &&
           lime::graphics::extensionSupported("GL_ARB_buffer_storage");
}
}  // namespace

VertexStream::VertexStream(bool mapWhereOffered) : context_(lime::ui::Window::contextId()) {
    if (mapWhereOffered && hasBufferStorage()) createMapped(kFirstSegmentBytes);
    if (!mapped_) glGenBuffers(1, &buffer_);
}

VertexStream::~VertexStream() {
    if (context_ != lime::ui::Window::contextId()) return;  // its objects went with their context
    releaseMapped();
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void VertexStream::createMapped(size_t segmentBytes) {
    const GLbitfield flags = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;
    const auto total = static_cast<GLsizeiptr>(segmentBytes * kSegments);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferStorage(GL_ARRAY_BUFFER, total, nullptr, flags);
    mapped_ = static_cast<char*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, total, flags));
    if (!mapped_) {  // the driver said yes and then no: fall back to uploads
        glDeleteBuffers(1, &buffer_);
        buffer_ = 0;
        return;
    }
    segmentBytes_ = segmentBytes;
    segment_ = 0;
    used_ = frameStart_ = 0;
    rotatePending_ = growPending_ = false;
}

void VertexStream::releaseMapped() {
    for (GLsync& f : fences_) {
        if (f) glDeleteSync(f);
        f = nullptr;
    }
    if (!mapped_) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glUnmapBuffer(GL_ARRAY_BUFFER);
    // Deleting is safe while draws still read it: the driver keeps the store until they end.
    glDeleteBuffers(1, &buffer_);
    buffer_ = 0;
    mapped_ = nullptr;
}

void VertexStream::rotate() {
    fences_[segment_] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    segment_ = (segment_ + 1) % kSegments;
    used_ = frameStart_ = 0;
    rotatePending_ = false;
    GLsync& next = fences_[segment_];
    if (!next) return;
    GLenum state;
    do state = glClientWaitSync(next, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitStepNs);
    while (state == GL_TIMEOUT_EXPIRED);
    glDeleteSync(next);
    next = nullptr;
}

void VertexStream::endFrame() {
    if (!mapped_) return;
    const size_t frameBytes = used_ - frameStart_;
    largestFrame_ = std::max(largestFrame_, frameBytes);
    rotatePending_ = frameBytes > segmentBytes_ - used_;
    frameStart_ = used_;
    if (frameBytes * kFramesPerSegment > segmentBytes_ && segmentBytes_ < kMostForFrames) growPending_ = true;
}

char* VertexStream::reserve(size_t bytes) {
    reserved_ = bytes;
    if (!mapped_) {
        staging_.resize(bytes);
        return staging_.data();
    }
    if (bytes > segmentBytes_ || growPending_) {
        // A list larger than a segment, or frames that fill one too soon: a new buffer with
        // room for a few like them, so fences stay a few frames apart.
        size_t grown = segmentBytes_ * 2;
        while (grown < 2 * bytes || grown < std::min(kFramesPerSegment * largestFrame_, kMostForFrames)) grown *= 2;
        releaseMapped();
        createMapped(grown);
        if (!mapped_) {
            glGenBuffers(1, &buffer_);
            return reserve(bytes);
        }
    } else if (rotatePending_ || used_ + bytes > segmentBytes_) {
        rotate();
    }
    reservedAt_ = static_cast<size_t>(segment_) * segmentBytes_ + used_;
    // Each list starts on a whole vertex block, so offsets stay aligned for every attribute.
    used_ += (bytes + 63) & ~size_t{63};
    return mapped_ + reservedAt_;
}

size_t VertexStream::commit() {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (mapped_) return reservedAt_;
    // Keep one store and overwrite it: a fresh store per list costs the driver page faults.
    if (reserved_ > storeBytes_) {
        storeBytes_ = std::max(reserved_, storeBytes_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(storeBytes_), nullptr, GL_STREAM_DRAW);
    }
    for (size_t offset = 0; offset < reserved_; offset += kUploadPiece)
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(std::min(kUploadPiece, reserved_ - offset)),
                        staging_.data() + offset);
    return 0;
}

}  // namespace openfl::display
