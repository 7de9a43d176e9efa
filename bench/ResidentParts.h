#pragma once
// The process's resident memory in the parts a reader of a memory figure asks about: the
// game's heap, the software renderer (which a machine with a GPU does not map), the rest of
// the GL driver, the video decoder, the game's own code, thread stacks and other files.
// The game's own figure is the whole without the software renderer, whose copies of the
// textures sit in the heap: their bytes are counted as the renderer's.
#include <malloc.h>

#include <cstdio>
#include <map>
#include <string>

#include "HeldTextures.h"
#include "support/ResidentMappings.h"

namespace bench {

class ResidentParts {
public:
    ResidentParts() {
        const support::ResidentMappings mappings;
        for (const auto& [name, bytes] : mappings.bytes()) {
            mb_[partOf(name)] += bytes / (1 << 20);
            totalMB_ += bytes / (1 << 20);
        }
        const struct mallinfo2 heap = mallinfo2();
        heapUsedMB_ = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
        heapFreeMB_ = static_cast<double>(heap.fordblks) / (1 << 20);
    }

    double totalMB() const { return totalMB_; }
    double gamesOwnMB() const { return totalMB_ - part(kSoftwareRenderer) - textures_.mb(); }

    void print() const {
        for (const char* name : {kHeap, kSoftwareRenderer, kDriver, kVideo, kCode, kStacks, kOtherFiles}) {
            std::printf("  %-58s %7.1f MB\n", name, part(name));
            if (name != kHeap) continue;
            // Allocated and free bytes, resident or not: the C library's count, beside the kernel's.
            std::printf("    %-56s %7.1f MB\n", "of it, the renderer's copies of the textures (its own)", textures_.mb());
            std::printf("    %-56s %7.1f MB\n", "blocks in use on the heap (all threads, textures included)", heapUsedMB_);
            std::printf("    %-56s %7.1f MB\n", "free heap kept for reuse", heapFreeMB_);
        }
    }

private:
    static constexpr const char* kHeap = "the heap and anonymous maps (game, threads, driver blocks)";
    static constexpr const char* kSoftwareRenderer = "the software renderer (libLLVM, swrast/gallium dri)";
    static constexpr const char* kDriver = "the GL driver's other libraries";
    static constexpr const char* kVideo = "the video decoder's libraries";
    static constexpr const char* kCode = "the game's own program";
    static constexpr const char* kStacks = "the main thread's stack";
    static constexpr const char* kOtherFiles = "other files (libraries, fonts, assets)";

    static bool has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }
    static bool starts(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

    static const char* partOf(const std::string& name) {
        if (name == "[heap]" || name == "anonymous maps") return kHeap;
        if (name == "[stack]") return kStacks;
        if (starts(name, "libLLVM") || has(name, "_dri.so") || starts(name, "libgallium")) return kSoftwareRenderer;
        if (starts(name, "libGL") || starts(name, "libEGL") || starts(name, "libglapi") || starts(name, "libdrm") ||
            starts(name, "libgbm") || starts(name, "libOpenGL") || has(name, "dri"))
            return kDriver;
        if (starts(name, "libav") || starts(name, "libsw") || starts(name, "libpostproc") || starts(name, "libdav1d") ||
            starts(name, "libx26") || starts(name, "libvpx") || starts(name, "libaom"))
            return kVideo;
        if (starts(name, "bench_") || name == "LumenEngine") return kCode;
        return kOtherFiles;
    }

    double part(const char* name) const {
        const auto it = mb_.find(name);
        return it == mb_.end() ? 0 : it->second;
    }

    std::map<std::string, double> mb_;
    double totalMB_ = 0;
    double heapUsedMB_ = 0;
    double heapFreeMB_ = 0;
    HeldTextures textures_;
};

}  // namespace bench
