/*
 * Lets scripts build a shader from source text and then set or read its parameters by name. The
 * typed setters and getters look the parameter up through find and work on its dynamic value,
 * while bitmaps go through the separate list of inputs. An unknown name is logged and otherwise
 * ignored, so a script that names a missing parameter carries on. The script constructor also
 * tries to compile at once, so that a refusal can be reported with its log.
 */
#include "flixel/addons/display/FlxRuntimeShader.h"

#include "lime/ui/Window.h"
#include "runtime/ArrayObj.h"
#include "runtime/Log.h"

namespace flixel::addons::display {

// Null until someone installs a handler; the script constructor checks for that before calling it.
void (*FlxRuntimeShader::scriptShaderRefused)(const std::string& log) = nullptr;

using openfl::display::ShaderParameter;

// The lookup is by name alone. The word in `what` only goes into the log message and is not
// compared with the parameter's real type, so setInt on a float parameter is not refused here.
ShaderParameter* FlxRuntimeShader::find(const std::string& name, const char* what) const {
    ShaderParameter* p = parameter(name);
    if (!p) LUMEN_LOG(std::string("Shader ") + what + " property \"" + name + "\" not found.");
    return p;
}

// Scalars are stored as one-element arrays, so this unwraps element 0: after setFloat("x", 0.5)
// the value is [0.5] and getFloat gives 0.5. A value that is not an array is returned as it
// stands, and a missing parameter gives null.
runtime::Dynamic FlxRuntimeShader::first(const std::string& name, const char* what) const {
    ShaderParameter* p = find(name, what);
    if (!p) return nullptr;
    if (runtime::ArrayObj* a = p->value.arrayPtr()) return a->get(0);
    return p->value;
}

void FlxRuntimeShader::setFloat(const std::string& name, double value) {
    if (ShaderParameter* p = find(name, "float")) p->value = runtime::makeArray({value});
}
runtime::Dynamic FlxRuntimeShader::getFloat(const std::string& name) const { return first(name, "float"); }

void FlxRuntimeShader::setFloatArray(const std::string& name, const std::vector<double>& value) {
    // The list becomes the whole value, with its length not checked against the parameter here.
    if (ShaderParameter* p = find(name, "float[]")) p->value = runtime::toDynamic(value);
}
runtime::Dynamic FlxRuntimeShader::getFloatArray(const std::string& name) const {
    ShaderParameter* p = find(name, "float[]");
    // Gives back the whole stored value, not its first element; a missing parameter gives an empty
    // Dynamic.
    return p ? p->value : runtime::Dynamic();
}

void FlxRuntimeShader::setInt(const std::string& name, int32_t value) {
    if (ShaderParameter* p = find(name, "int")) p->value = runtime::makeArray({value});
}
runtime::Dynamic FlxRuntimeShader::getInt(const std::string& name) const { return first(name, "int"); }

void FlxRuntimeShader::setIntArray(const std::string& name, const std::vector<int32_t>& value) {
    if (ShaderParameter* p = find(name, "int[]")) p->value = runtime::toDynamic(value);
}
runtime::Dynamic FlxRuntimeShader::getIntArray(const std::string& name) const {
    ShaderParameter* p = find(name, "int[]");
    return p ? p->value : runtime::Dynamic();
}

void FlxRuntimeShader::setBool(const std::string& name, bool value) {
    if (ShaderParameter* p = find(name, "bool")) p->value = runtime::makeArray({value});
}
runtime::Dynamic FlxRuntimeShader::getBool(const std::string& name) const { return first(name, "bool"); }

void FlxRuntimeShader::setBoolArray(const std::string& name, const std::vector<bool>& value) {
    // A vector of bool packs its elements as bits, so each is first turned into a Dynamic of its
    // own. The list is built even when the name turns out to be unknown.
    std::vector<runtime::Dynamic> items(value.begin(), value.end());
    if (ShaderParameter* p = find(name, "bool[]")) p->value = runtime::makeArray(std::move(items));
}
runtime::Dynamic FlxRuntimeShader::getBoolArray(const std::string& name) const {
    ShaderParameter* p = find(name, "bool[]");
    return p ? p->value : runtime::Dynamic();
}

void FlxRuntimeShader::setSampler2D(const std::string& name, const runtime::Ref<openfl::display::BitmapData>& value) {
    // Samplers are looked up among the inputs, not the parameters, so find cannot be used and the
    // missing name is logged here.
    if (auto* in = input(name)) in->input = value;
    else LUMEN_LOG("Shader sampler2D property \"" + name + "\" not found.");
}

runtime::Ref<openfl::display::BitmapData> FlxRuntimeShader::getSampler2D(const std::string& name) const {
    auto* in = input(name);
    if (!in) {
        LUMEN_LOG("Shader sampler2D property \"" + name + "\" not found.");
        return nullptr;
    }
    // Null here can also mean that the sampler exists but has no bitmap set.
    return in->input;
}

std::string FlxRuntimeShader::toString() const { return "FlxRuntimeShader"; }

}  // namespace flixel::addons::display

LUMEN_CLASS(flixel::addons::display::FlxRuntimeShader, "flixel.addons.display.FlxRuntimeShader", flixel::system::FlxAssets::FlxShader) {
    using flixel::addons::display::FlxRuntimeShader;
    b.constructor(+[](runtime::Args args) -> runtime::Ref<runtime::Object> {
        // An argument that is absent or not a string reads as empty text, so null sources are
        // accepted.
        auto text = [&](size_t i) { return i < args.size() && args[i].isString() ? args[i].stringValue() : std::string(); };
        auto shader = runtime::make<FlxRuntimeShader>(text(0), text(1));
        // The order matters: with a context id of 0 no compile is tried, and the handler is
        // reached only after a failed one. The script gets its shader object in every case, so a
        // refused shader does not stop it.
        if (lime::ui::Window::contextId() != 0 && !shader->compile() && FlxRuntimeShader::scriptShaderRefused)
            FlxRuntimeShader::scriptShaderRefused(shader->compileLog());
        // Up to three arguments are accepted, but only the first two are read.
        return shader;
    }, 0, 3, {nullptr, nullptr, nullptr});
    b.method<&FlxRuntimeShader::setFloat>("setFloat");
    b.method<&FlxRuntimeShader::getFloat>("getFloat");
    b.method<&FlxRuntimeShader::setFloatArray>("setFloatArray");
    b.method<&FlxRuntimeShader::getFloatArray>("getFloatArray");
    b.method<&FlxRuntimeShader::setInt>("setInt");
    b.method<&FlxRuntimeShader::getInt>("getInt");
    b.method<&FlxRuntimeShader::setIntArray>("setIntArray");
    b.method<&FlxRuntimeShader::getIntArray>("getIntArray");
    b.method<&FlxRuntimeShader::setBool>("setBool");
    b.method<&FlxRuntimeShader::getBool>("getBool");
    b.method<&FlxRuntimeShader::setBoolArray>("setBoolArray");
    b.method<&FlxRuntimeShader::getBoolArray>("getBoolArray");
    b.method<&FlxRuntimeShader::setSampler2D>("setSampler2D");
    b.method<&FlxRuntimeShader::getSampler2D>("getSampler2D");
    b.method<&FlxRuntimeShader::toString>("toString");
}
