/*
 * Turns a pair of shader sources into a linked GL program and a set of uniforms that scripts can
 * reach. Setting either source runs `reflect`, which takes the expanded texts and their uniform
 * list from the cache in `reading` and rebuilds `data_`, `params_` and `samplers_`, all without
 * GL. `use` calls `compile` when the sources or the GL context changed, makes the program current
 * and sends the values through `applyUniforms`. `dirty_`, `failed_` and `programContext_` link the
 * two halves, so a source change costs no build until the next `compile` or `use`.
 */
#include "openfl/display/Shader.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "lime/graphics/GL.h"
#include "lime/graphics/ProgramCache.h"
#include "lime/ui/Window.h"
#include "openfl/display/ShaderSourceScan.h"
#include "runtime/Log.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"

namespace openfl::display {

using namespace lime::graphics::gl;

namespace {

// The varyings must match those of the fragment header in name and type, or the two stages do not
// link.
const char* kVertexHeader = R"(attribute float openfl_Alpha;
attribute vec4 openfl_ColorMultiplier;
attribute vec4 openfl_ColorOffset;
attribute vec4 openfl_Position;
attribute vec2 openfl_TextureCoord;
attribute float alpha;
attribute vec4 colorMultiplier;
attribute vec4 colorOffset;
varying float openfl_Alphav;
varying vec4 openfl_ColorMultiplierv;
varying vec4 openfl_ColorOffsetv;
varying vec2 openfl_TextureCoordv;
uniform mat4 openfl_Matrix;
uniform bool openfl_HasColorTransform;
uniform vec2 openfl_TextureSize;
uniform bool hasColorTransform;
)";

// Offsets come in on a scale of 0 to 255 and leave on that of texture colours, 0 to 1: offsets 51
// and 0 give 0.2. Multipliers and alphas combine by product, so either one at 0 gives 0.
const char* kVertexBody = R"(openfl_Alphav = openfl_Alpha * alpha;
openfl_TextureCoordv = openfl_TextureCoord;
openfl_ColorMultiplierv = openfl_ColorMultiplier * colorMultiplier;
openfl_ColorOffsetv = (openfl_ColorOffset + colorOffset) / 255.0;
gl_Position = openfl_Matrix * openfl_Position;
)";

// Textures hold premultiplied colour; the transform applies to the straight colour.
const char* kFragmentHeader = R"(varying float openfl_Alphav;
varying vec4 openfl_ColorMultiplierv;
varying vec4 openfl_ColorOffsetv;
varying vec2 openfl_TextureCoordv;
uniform bool openfl_HasColorTransform;
uniform vec2 openfl_TextureSize;
uniform sampler2D bitmap;
uniform bool hasTransform;
uniform bool hasColorTransform;
vec4 flixel_texture2D(sampler2D tex, vec2 coord) {
    vec4 color = texture2D(tex, coord);
    if (!hasTransform) return color;
    if (color.a == 0.0) return vec4(0.0);
    if (!hasColorTransform) return color * openfl_Alphav;
    color = vec4(color.rgb / color.a, color.a);
    color = clamp(openfl_ColorOffsetv + color * openfl_ColorMultiplierv, 0.0, 1.0);
    if (color.a <= 0.0) return vec4(0.0);
    return vec4(color.rgb * color.a * openfl_Alphav, color.a * openfl_Alphav);
}
)";

// With both transform flags set, a texel (0.25, 0, 0, 0.5) is divided by its alpha to (0.5, 0, 0,
// 0.5); under multiplier 1, offset 0 and openfl_Alphav 0.5 it goes out as (0.125, 0, 0, 0.25),
// premultiplied again.
const char* kFragmentBody = "gl_FragColor = flixel_texture2D(bitmap, openfl_TextureCoordv);\n";

// GLSL allows only blanks and comments before `#version`, so that line is cut from the source and
// put back in front of everything: a source with `// x` on its first line and `#version 330` on
// its second comes out with the two swapped.
std::string expand(const std::string& source, const char* header, const char* body) {
    std::string version = "#version 120\n";
    std::string text = source;
    if (const auto line = ShaderSourceScan::versionLine(source)) {
        version = source.substr(line->begin, line->end - line->begin);
        // A version line that ends the text has no line break, and whatever follows would run into
        // the directive.
        if (version.back() != '\n') version += '\n';
        text = source.substr(0, line->begin) + source.substr(line->end);
    }
    // GLSL 1.20 has no precision statements.
    if (version.find("120") != std::string::npos || version.find("110") != std::string::npos) text = ShaderSourceScan::withoutPrecision(text);
    text = runtime::StringTools::replace(text, "#pragma header", header);
    text = runtime::StringTools::replace(text, "#pragma body", body);
    return version + text;
}

// The source as the compiler reads it for declarations: comments blanked (line breaks
// kept), so a commented-out `uniform` line is no parameter.
std::string withoutComments(const std::string& s) {
    std::string out = s;
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        if (out[i] != '/' || (out[i + 1] != '/' && out[i + 1] != '*')) continue;
        const bool block = out[i + 1] == '*';
        size_t end = block ? out.find("*/", i + 2) : out.find('\n', i);
        end = end == std::string::npos ? out.size() : block ? end + 2 : end;
        for (size_t j = i; j < end; ++j)
            if (out[j] != '\n') out[j] = ' ';
        // The loop's own step then lands on `end`, which is at least i + 2, so the scan always
        // moves on.
        i = end - 1;
    }
    return out;
}

// Names kept out of `data`. `bitmap` is not among them: scripts find it as an input, though
// `applyUniforms` binds nothing for it.
bool builtIn(const std::string& name) {
    return name.rfind("openfl_", 0) == 0 || name == "hasTransform" || name == "hasColorTransform";
}

// A pair of sources expanded, and the uniforms they declare in order (built-ins and repeats
// included). Read once per pair: every shader of a kind has the same sources. A script that
// makes new sources without end (a time written into the text) starts the readings over
// once kMaxReadings are kept.
struct Reading {
    struct Uniform {
        std::string type, name;
        int32_t arraySize;
    };
    // The expanded texts go to the program cache with their comments; only the copy searched for
    // uniforms is blanked.
    std::string vertex, fragment;
    std::vector<Uniform> uniforms;
};

constexpr size_t kMaxReadings = 256;

const Reading& reading(const std::string& vertexSource, const std::string& fragmentSource) {
    static std::unordered_map<std::string, Reading> readings;
    // The zero byte marks where the vertex source ends, so the pairs `ab`, `c` and `a`, `bc` get
    // different keys.
    std::string key = vertexSource + '\0' + fragmentSource;
    // A pair already kept never sets off the clearing. Clearing destroys every Reading, so a
    // returned reference holds only until a later call with a new pair: use it at once and do not
    // store it.
    if (readings.size() >= kMaxReadings && !readings.count(key)) readings.clear();
    auto [it, fresh] = readings.try_emplace(std::move(key));
    Reading& r = it->second;
    if (!fresh) return r;
    r.vertex = expand(vertexSource, kVertexHeader, kVertexBody);
    r.fragment = expand(fragmentSource, kFragmentHeader, kFragmentBody);
    // Uniforms of the vertex stage come first, which decides their indices in `reflect`.
    const std::string all = withoutComments(r.vertex) + "\n" + withoutComments(r.fragment);
    ShaderSourceScan::forEachUniform(all, [&](std::string_view type, std::string_view name, int32_t size) {
        // The views point into `all`, which ends with this call, so the strings are copied.
        r.uniforms.push_back({std::string(type), std::string(name), size});
    });
    return r;
}

}  // namespace

const std::string& Shader::defaultFragmentSource() {
    static const std::string s = "#pragma header\nvoid main(void) {\n#pragma body\n}\n";
    return s;
}

const std::string& Shader::defaultVertexSource() {
    static const std::string s = "#pragma header\nvoid main(void) {\n#pragma body\n}\n";
    return s;
}

std::string Shader::expandFragment(const std::string& source) { return expand(source, kFragmentHeader, kFragmentBody); }
std::string Shader::expandVertex(const std::string& source) { return expand(source, kVertexHeader, kVertexBody); }

Shader::Shader() : Shader(defaultFragmentSource(), defaultVertexSource()) {}

// An empty source stands for the default stage, here and in the setters, so the stored sources are
// never empty.
Shader::Shader(const std::string& fragment, const std::string& vertex)
    : fragmentSource_(fragment.empty() ? defaultFragmentSource() : fragment),
      vertexSource_(vertex.empty() ? defaultVertexSource() : vertex) {
    reflect();
}

// Setting both sources reflects twice, so a parameter that the pair in between does not declare is
// made anew and loses its value.
std::string Shader::set_glFragmentSource(const std::string& s) {
    fragmentSource_ = s.empty() ? defaultFragmentSource() : s;
    reflect();
    return fragmentSource_;
}

std::string Shader::set_glVertexSource(const std::string& s) {
    vertexSource_ = s.empty() ? defaultVertexSource() : s;
    reflect();
    return vertexSource_;
}

// Where a name is declared more than once, the first declaration counts. Indices run over
// parameters and samplers together: `uniform float a; uniform sampler2D b; uniform vec2 c;` gives
// a, b and c the indices 0, 1 and 2, while c sits at position 1 of `params_`.
void Shader::reflect() {
    // Keep the objects of names that survive, so scripts holding a parameter still see it.
    std::unordered_map<std::string, runtime::Dynamic> prior;
    if (data_)
        for (const auto& field : data_->fields()) prior.emplace(field.name.str(), field.value);
    // A new object replaces the old one, so uniforms that are gone leave `data`; a script that
    // kept the earlier object must read `data` again.
    data_ = runtime::makeAnon();
    params_.clear();
    samplers_.clear();
    paramAt_.clear();
    samplerAt_.clear();
    int32_t index = 0;
    for (const Reading::Uniform& u : reading(vertexSource_, fragmentSource_).uniforms) {
        if (builtIn(u.name) || paramAt_.count(u.name) || samplerAt_.count(u.name)) continue;
        const auto before = prior.find(u.name);
        const runtime::Dynamic was = before == prior.end() ? runtime::Dynamic() : before->second;
        if (u.type == "sampler2D") {
            runtime::Ref<ShaderInput> in(was.as<ShaderInput>());
            if (!in) in = runtime::make<ShaderInput>(u.name, index);
            in->index = index;
            // The size before the push is the position the new entry gets. Its location stays at
            // -1 until `compile` asks the program for it.
            samplerAt_.emplace(u.name, samplers_.size());
            samplers_.push_back({in, -1});
            data_->add(runtime::Symbol(u.name), runtime::Dynamic(in));
        } else {
            runtime::Ref<ShaderParameter> p(was.as<ShaderParameter>());
            // A parameter survives only with the same GLSL type: a `float` that becomes a `vec2`
            // gets a new object with no value.
            if (!p || p->type != u.type) p = runtime::make<ShaderParameter>(u.name, u.type, index);
            p->index = index;
            p->arraySize = u.arraySize;
            paramAt_.emplace(u.name, params_.size());
            params_.push_back({p, -1});
            data_->add(runtime::Symbol(u.name), runtime::Dynamic(p));
        }
        ++index;
    }
    // Changed sources get a fresh try even after a failure. The earlier program stays in
    // `program_` for now, but `dirty_` keeps it from being used.
    dirty_ = true;
    failed_ = false;
}

// The pointer is borrowed from the slot. A later `reflect` may let the parameter go, so do not
// keep it across a source change.
ShaderParameter* Shader::parameter(const std::string& name) const {
    const auto at = paramAt_.find(name);
    return at == paramAt_.end() ? nullptr : params_[at->second].param.get();
}

ShaderInput* Shader::input(const std::string& name) const {
    const auto at = samplerAt_.find(name);
    return at == samplerAt_.end() ? nullptr : samplers_[at->second].input.get();
}

// Needs the GL context to be current. A failure is kept like a success: until a source or the
// context changes, later calls return false without building again.
bool Shader::compile() {
    if (!dirty_ && program_ && programContext_ == lime::ui::Window::contextId()) return !failed_;
    dirty_ = false;
    programContext_ = lime::ui::Window::contextId();
    const Reading& sources = reading(vertexSource_, fragmentSource_);
    program_ = lime::graphics::ProgramCache::get(sources.vertex, sources.fragment);
    // Remembered for every later use: a program that did not link is never made current.
    failed_ = !program_->valid();
    if (failed_) {
        log_ = program_->log();
        return false;
    }
    log_.clear();
    // Locations belong to one linked program, so they are asked for after each build. A uniform
    // the linker dropped as unused has a negative one, which `applyUniforms` skips.
    for (Slot& s : params_) s.location = program_->uniform(s.param->name.c_str());
    for (Sampler& s : samplers_) s.location = program_->uniform(s.input->name.c_str());
    return true;
}

lime::graphics::Program* Shader::use() {
    // Read before `compile` clears `dirty_`. A failure is logged by the call that builds, and
    // later draws return null quietly.
    const bool stale = dirty_ || !program_ || programContext_ != lime::ui::Window::contextId();
    if (stale && !compile()) LUMEN_LOG("shader failed to compile: " + log_);
    if (failed_) return nullptr;
    glUseProgram(program_->id());
    applyUniforms();
    return program_.get();
}

// Values are read afresh on each use, so a script may change an array in place between draws. The
// glUniform calls write to the current program, so `glUseProgram` has to come first.
void Shader::applyUniforms() {
    float f[16 * 4];
    int32_t iv[16 * 4];
    for (const Slot& s : params_) {
        if (s.location < 0) continue;
        const runtime::ArrayObj* arr = s.param->value.arrayPtr();
        // The program may be shared with other shader objects, so a parameter with no value
        // is written as zeros rather than left at whatever another object set.
        const bool scalar = s.param->value.isNumber() || s.param->value.isBool();
        // An array too short is filled up with null values, so a vec3 given [1, 2] is sent as 1,
        // 2, 0. A single number or flag serves every component: 0.5 for a vec3 gives 0.5 three
        // times.
        auto at = [&](size_t i) -> runtime::Dynamic {
            if (arr) return i < arr->items.size() ? arr->items[i] : runtime::Dynamic();
            return scalar ? s.param->value : runtime::Dynamic();
        };
        const std::string& t = s.param->type;
        size_t comps = 1;
        bool isInt = false, isMat = false;
        if (t == "float") comps = 1;
        else if (t == "vec2") comps = 2;
        else if (t == "vec3") comps = 3;
        else if (t == "vec4") comps = 4;
        else if (t == "int" || t == "bool") comps = 1, isInt = true;
        else if (t == "ivec2" || t == "bvec2") comps = 2, isInt = true;
        else if (t == "ivec3" || t == "bvec3") comps = 3, isInt = true;
        else if (t == "ivec4" || t == "bvec4") comps = 4, isInt = true;
        else if (t == "mat2") comps = 4, isMat = true;
        else if (t == "mat3") comps = 9, isMat = true;
        else if (t == "mat4") comps = 16, isMat = true;
        else continue;
        // Keeps `n` within the 64 places of `f` and `iv`: 16 elements of vec4 or 4 of mat4 fill
        // them exactly. Elements past the cap are not sent, so a `float[40]` gets its first 16.
        const size_t count = std::min<size_t>(std::max(1, s.param->arraySize), isMat ? 4 : 16);
        const size_t n = comps * count;
        for (size_t i = 0; i < n; ++i) {
            const runtime::Dynamic v = at(i);
            if (isInt) iv[i] = v.isBool() ? (v.boolValue() ? 1 : 0) : runtime::toInt(v);
            else f[i] = static_cast<float>(v.isBool() ? (v.boolValue() ? 1.0 : 0.0) : runtime::toFloat(v));
        }
        const GLsizei c = static_cast<GLsizei>(count);
        // GL_FALSE means the numbers are read column by column: the first four of a mat4 are its
        // first column.
        if (isMat) {
            if (comps == 4) glUniformMatrix2fv(s.location, c, GL_FALSE, f);
            else if (comps == 9) glUniformMatrix3fv(s.location, c, GL_FALSE, f);
            else glUniformMatrix4fv(s.location, c, GL_FALSE, f);
        } else if (isInt) {
            if (comps == 1) glUniform1iv(s.location, c, iv);
            else if (comps == 2) glUniform2iv(s.location, c, iv);
            else if (comps == 3) glUniform3iv(s.location, c, iv);
            else glUniform4iv(s.location, c, iv);
        } else {
            if (comps == 1) glUniform1fv(s.location, c, f);
            else if (comps == 2) glUniform2fv(s.location, c, f);
            else if (comps == 3) glUniform3fv(s.location, c, f);
            else glUniform4fv(s.location, c, f);
        }
    }
    // Extra samplers take units 1 and up; unit 0 is the drawn texture (`bitmap`).
    int32_t unit = 1;
    for (const Sampler& s : samplers_) {
        // Skipped samplers use up no unit. `bitmap` is never written, so it keeps the 0 that GL
        // gives a new uniform and reads unit 0.
        if (s.location < 0 || s.input->name == "bitmap") continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        const uint32_t tex = s.input->input ? s.input->input->texture() : 0;
        // Without a bitmap, texture 0 replaces whatever an earlier draw left on this unit.
        glBindTexture(GL_TEXTURE_2D, tex);
        if (tex) {
            // Filter and wrap are stored in the texture, not the unit, so two inputs with the same
            // texture both get the settings of the later one. Any word but `linear` or `repeat`
            // means nearest or clamp.
            const GLint filter = s.input->filter == "linear" ? GL_LINEAR : GL_NEAREST;
            const GLint wrap = s.input->wrap == "repeat" ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        }
        glUniform1i(s.location, unit);
        ++unit;
    }
    // Later binds that name no unit must reach the one of the drawn texture.
    glActiveTexture(GL_TEXTURE0);
}

void Shader::sourcePoint(double&, double&) const {}

}  // namespace openfl::display

LUMEN_CLASS(openfl::display::Shader, "openfl.display.Shader", void) {
    using openfl::display::Shader;
    // Arguments are ignored: a shader made by a script starts with the default stages and gets its
    // sources through the properties below.
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return runtime::make<Shader>(); }, 0, 1, {nullptr});
    b.property<&Shader::get_data>("data");
    b.property<&Shader::get_glFragmentSource, &Shader::set_glFragmentSource>("glFragmentSource");
    b.property<&Shader::get_glVertexSource, &Shader::set_glVertexSource>("glVertexSource");
}
