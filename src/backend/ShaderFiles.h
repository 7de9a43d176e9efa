#pragma once
// The sources of a runtime shader that a mod's shaders/ folder holds (<name>.frag and .vert).
// The graphics driver compiles a source on the main thread, in time and memory that grow with
// its length whatever it holds (a 10 MB file froze the game for seconds and took 1.5 GB), so a
// source is read only when it is a regular file of at most kMaxBytes. One past it is refused and
// named on screen, and reads as an empty source: the shader is found, and that stage is drawn
// with the default one (as a shader with only the other file is).
#include <cstddef>
#include <optional>
#include <string>

namespace backend {

class ShaderFiles {
public:
    // 256 KiB: a hundred times a long hand-written effect. Measured on this machine's software
    // renderer, a source of simple statements compiles in 0.1 s and 56 MB at 256 KiB, 0.55 s
    // and 221 MB at 1 MiB, growing in step with its length.
    static constexpr size_t kMaxBytes = size_t{256} << 10;

    // The source at `path`; nothing when there is none, empty when it is past the limit.
    static std::optional<std::string> read(const std::string& path);
};

}  // namespace backend
