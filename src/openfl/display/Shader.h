#pragma once
// A GLSL program in the framework's dialect, as mods write it.
//
// Sources may use `#pragma header` and `#pragma body`, which expand to our prelude: the
// attributes, varyings and uniforms named openfl_* (openfl_TextureCoordv, openfl_Alphav,
// openfl_TextureSize, ...), the sampler `bitmap`, the flags `hasTransform` and
// `hasColorTransform`, and `flixel_texture2D`, a texture fetch that applies the sprite's
// colour transform and alpha. Without a `#version` line the source compiles as GLSL 1.20.
//
// Uniforms are read from the source text when it is set, so `data` is complete before the
// program is compiled; the program is built on first draw, in the GL context.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "lime/graphics/Program.h"
#include "openfl/display/ShaderInput.h"
#include "openfl/display/ShaderParameter.h"
#include "runtime/AnonObj.h"
#include "runtime/ClassBuilder.h"

namespace openfl::display {

class Shader : public runtime::Object {
    LUMEN_OBJECT(Shader)
    Shader();
    Shader(const std::string& fragmentSource, const std::string& vertexSource);

    // The default stages: draw the texture with the colour transform.
    static const std::string& defaultFragmentSource();
    static const std::string& defaultVertexSource();
    // Expands the dialect's pragmas and version line.
    static std::string expandFragment(const std::string& source);
    static std::string expandVertex(const std::string& source);

    std::string get_glFragmentSource() const { return fragmentSource_; }
    std::string set_glFragmentSource(const std::string& s);
    std::string get_glVertexSource() const { return vertexSource_; }
    std::string set_glVertexSource(const std::string& s);
    runtime::Ref<runtime::AnonObj> get_data() const { return data_; }

    // The parameter or input of that name, or null.
    ShaderParameter* parameter(const std::string& name) const;
    ShaderInput* input(const std::string& name) const;

    // Builds the program if needed and makes it current with its uniforms set; null when it
    // does not compile (the error is logged once).
    lime::graphics::Program* use();
    // Compiles now unless already built in this context; false (with `compileLog`) when the
    // sources do not build.
    bool compile();
    const std::string& compileLog() const { return log_; }

    // Where the pixel at (u, v) of a picture drawn through this shader as a filter takes its
    // colour from, both from 0 to 1 across the picture. Unchanged unless the shader moves
    // pixels; the game moves the pointer the same way, so it lands on what is shown under it.
    virtual void sourcePoint(double& u, double& v) const;

private:
    void reflect();
    void applyUniforms();
    std::string fragmentSource_;
    std::string vertexSource_;
    runtime::Ref<runtime::AnonObj> data_;
    struct Slot {
        runtime::Ref<ShaderParameter> param;
        int32_t location = -1;
    };
    struct Sampler {
        runtime::Ref<ShaderInput> input;
        int32_t location = -1;
    };
    std::vector<Slot> params_;
    std::vector<Sampler> samplers_;
    // Where each uniform's name is in params_ or samplers_: a mod's shader may declare
    // thousands, and scripts look them up by name.
    std::unordered_map<std::string, size_t> paramAt_, samplerAt_;
    std::shared_ptr<lime::graphics::Program> program_;
    uint64_t programContext_ = 0;
    bool dirty_ = true;
    bool failed_ = false;
    std::string log_;
};

}  // namespace openfl::display
