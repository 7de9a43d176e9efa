#pragma once
// The vertex buffer that draw lists are written into, one list after another.
//
// Where the driver offers buffer storage, the buffer is mapped once for good and lists are
// written straight into it, in three segments used in turn: a segment is fenced once it has
// no room for another frame like the last, and waited on before it is written again; segments
// grow to hold a few frames like the largest yet. A threaded driver then takes no copy of the
// vertices and no stream of upload commands, and fences (which wake a software driver's
// threads) come every few frames, between frames.
// Elsewhere each list is staged in memory and uploaded over the start of the buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lime/graphics/GL.h"

namespace openfl::display {

class VertexStream {
public:
    // On the current GL context; `mapWhereOffered` false always stages and uploads.
    explicit VertexStream(bool mapWhereOffered = true);
    ~VertexStream();
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;

    // Where to write `bytes` of vertex data, valid until `commit`.
    char* reserve(size_t bytes);
    // Hands the reserved data to the driver; returns its byte offset in the buffer, which
    // stays bound to GL_ARRAY_BUFFER.
    size_t commit();
    // The frame's lists are all committed.
    void endFrame();
    bool mapped() const { return mapped_ != nullptr; }

private:
    static constexpr int kSegments = 3;
    void createMapped(size_t segmentBytes);
    void releaseMapped();
    void rotate();  // fences the current segment and waits for the next to be free

    uint64_t context_ = 0;
    uint32_t buffer_ = 0;
    // Mapped: the storage, the size of a segment, the one in use and how much of it is.
    char* mapped_ = nullptr;
    size_t segmentBytes_ = 0;
    int segment_ = 0;
    size_t used_ = 0;
    size_t reserved_ = 0, reservedAt_ = 0;
    size_t frameStart_ = 0;  // where in the segment the frame began
    bool rotatePending_ = false;
    size_t largestFrame_ = 0;
    bool growPending_ = false;
    GLsync fences_[kSegments] = {};
    // Unmapped: the staged list and the buffer's store.
    std::vector<char> staging_;
    size_t storeBytes_ = 0;
};

}  // namespace openfl::display
