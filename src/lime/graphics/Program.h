#pragma once
// A linked GLSL program with the layer's fixed attribute slots and the locations of the
// built-in uniforms every sprite draw sets.
#include <cstdint>
#include <string>

namespace lime::graphics {

// Vertex attribute slots shared by every program, so one vertex layout serves them all.
enum Attribute : uint32_t {
    kPosition = 0,       // openfl_Position
    kTextureCoord = 1,   // openfl_TextureCoord
    kAlpha = 2,          // openfl_Alpha
    kColorMultiplier = 3,// openfl_ColorMultiplier
    kColorOffset = 4,    // openfl_ColorOffset (0..255 units)
    kFlxAlpha = 5,       // alpha            } the framework's own per-vertex inputs,
    kFlxColorMult = 6,   // colorMultiplier  } constant 1 / 1 / 0 here because the
    kFlxColorOffset = 7, // colorOffset      } openfl_* inputs carry the values
    kTint = 8,           // lumen_Tint: the built-in plain program's premultiplied tint
    kUnit = 9,           // lumen_Unit: which texture unit the built-in multi-texture programs read
};

class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // Compiles and links; on failure keeps the log and returns false.
    bool build(const std::string& vertexSource, const std::string& fragmentSource);
    bool valid() const { return id_ != 0; }
    const std::string& log() const { return log_; }
    uint32_t id() const { return id_; }
    int32_t uniform(const char* name) const;

    // Built-in uniform locations (-1 when the program does not use them).
    int32_t uMatrix = -1, uTextureSize = -1, uBitmap = -1, uHasColorTransform = -1, uHasTransform = -1, uFlxHasColorTransform = -1;

private:
    void release();
    uint32_t id_ = 0;
    uint64_t context_ = 0;
    std::string log_;
};

}  // namespace lime::graphics
