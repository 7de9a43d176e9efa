/*
 * Registers the Lua shader functions and does their work. Sprites are found by object path through
 * spriteAt. setSpriteShader takes its sources from the calling script's runtimeShaders map and
 * asks initLuaShader for a name that is not there yet. The uniform functions are rows of two
 * constant tables, which implement turns into global Lua functions; they and setShaderSampler2D
 * reach their shader through shaderFor and getShader, so a missing sprite, a missing shader and a
 * shader of another kind are handled alike in all of them.
 */
#include "lumenlua/ShaderFunctions.h"

#include <vector>

#include "backend/ClientPrefs.h"
#include "backend/LoadFaults.h"
#include "backend/Paths.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/display/FlxRuntimeShader.h"
#include "flixel/graphics/FlxGraphic.h"
#include "lime/ui/Window.h"
#include "lumenlua/LuaFunctionBinding.h"
#include "runtime/StringTools.h"
#include "lumenlua/LuaUtils.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace lumenlua {

using flixel::addons::display::FlxRuntimeShader;
using runtime::Dynamic;
using runtime::Ref;

namespace {

// The literal is too big for a signed 32-bit integer; the cast keeps its bits and gives -65536.
constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000);

void complain(const std::string& line) { ZestroLua::luaTrace(line, false, false, kRed); }

// Shaders also count as off while there is no preferences object.
bool shadersOn() { return backend::ClientPrefs::data && backend::ClientPrefs::data->shaders; }

// The sprite an object path names, or null for anything else.
flixel::FlxSprite* spriteAt(const std::string& obj) {
    // A path without a dot gives one part and is looked up directly. For "a.b.c" the whole list of
    // three parts goes to getPropertyLoop, and "c" is then read from what that returns.
    const std::vector<std::string> parts = runtime::StringTools::splitOn(obj, '.');
    if (parts.size() == 1) return LuaUtils::getObjectDirectly(obj).as<flixel::FlxSprite>();
    auto list = runtime::makeArray();
    for (const std::string& part : parts) list->push(Dynamic(part));
    return LuaUtils::getVarInArray(LuaUtils::getPropertyLoop(list), parts.back()).as<flixel::FlxSprite>();
}

// Anything but a string, null included, becomes an empty source text.
std::string sourceText(const Dynamic& source) { return source.isString() ? source.stringValue() : std::string(); }

bool setSpriteShader(ZestroLua& script, const LuaFunctionArgs& a) {
    if (!shadersOn()) return false;
    const std::string name = a.text(1, "null");
    // A name already in the map skips initLuaShader. When the name is absent, a false from
    // initLuaShader ends the call before any sprite is looked up.
    if (!script.runtimeShaders->exists(Dynamic(name)) && !script.initLuaShader(name)) {
        complain("setSpriteShader: Shader " + name + " is missing!");
        return false;
    }
    // A path that names no sprite answers false without a red line from this function, unlike the
    // two shader failures.
    flixel::FlxSprite* sprite = spriteAt(a.text(0, "null"));
    if (!sprite) return false;
    // The entry is a list whose elements 0 and 1 become the constructor's first and second source.
    // An entry that is not a list gives two empty texts instead of a null access.
    const runtime::ArrayObj* sources = script.runtimeShaders->get(Dynamic(name)).arrayPtr();
    auto shader = runtime::make<FlxRuntimeShader>(sourceText(sources ? sources->get(0) : Dynamic()), sourceText(sources ? sources->get(1) : Dynamic()));
    // Built now, while a script can still be told; without a context it is built on first draw.
    if (lime::ui::Window::contextId() != 0 && !shader->compile()) {
        complain("setSpriteShader: Shader " + name + " failed to compile: " + shader->compileLog());
        backend::LoadFaults::refuseShader(name, shader->compileLog());
        return false;
    }
    sprite->shader = shader;
    return true;
}

// Converts the elements of the list argument in order with `item`. When the argument yields no
// list the result is an empty vector, so the array setters still run, with no values.
template <class T>
std::vector<T> listOf(const LuaFunctionArgs& a, size_t i, T (*item)(const Dynamic&)) {
    std::vector<T> out;
    if (const auto values = a.list(i))
        for (const Dynamic& v : values->items) out.push_back(item(v));
    return out;
}

// A boolean counts as itself and a number by its toInt value, so 1 is true and 0 is false. Values
// of other types, strings included, are false.
bool flagOf(const Dynamic& v) { return v.isBool() ? v.boolValue() : v.isNumber() && runtime::toInt(v) != 0; }

// The uniform operations by Lua name: a getter answers the value, a setter applies its value.
struct Getter {
    const char* name;
    Dynamic (*read)(const FlxRuntimeShader&, const std::string& uniform);
};
struct Setter {
    const char* name;
    // Receives the whole argument list because the value's type differs by setter: index 0 is the
    // object path, index 1 the uniform and index 2 the value to read.
    void (*write)(FlxRuntimeShader&, const std::string& uniform, const LuaFunctionArgs& a);
};

// A new row is enough to publish another getter. The functions registered in implement keep
// references to these rows, so the table must stay in static storage.
const Getter kGetters[] = {
    {"getShaderBool", [](const FlxRuntimeShader& s, const std::string& u) { return s.getBool(u); }},
    {"getShaderBoolArray", [](const FlxRuntimeShader& s, const std::string& u) { return s.getBoolArray(u); }},
    {"getShaderInt", [](const FlxRuntimeShader& s, const std::string& u) { return s.getInt(u); }},
    {"getShaderIntArray", [](const FlxRuntimeShader& s, const std::string& u) { return s.getIntArray(u); }},
    {"getShaderFloat", [](const FlxRuntimeShader& s, const std::string& u) { return s.getFloat(u); }},
    {"getShaderFloatArray", [](const FlxRuntimeShader& s, const std::string& u) { return s.getFloatArray(u); }},
};

// The same holds for these rows. The scalar setters read argument 2 directly, while the array
// setters convert it element by element through listOf.
const Setter kSetters[] = {
    {"setShaderBool", [](FlxRuntimeShader& s, const std::string& u, const LuaFunctionArgs& a) { s.setBool(u, a.flag(2)); }},
    {"setShaderBoolArray", [](FlxRuntimeShader& s, const std::string& u, const LuaFunctionArgs& a) { s.setBoolArray(u, listOf<bool>(a, 2, flagOf)); }},
    {"setShaderInt", [](FlxRuntimeShader& s, const std::string& u, const LuaFunctionArgs& a) { s.setInt(u, a.whole(2)); }},
    {"setShaderIntArray",
     [](FlxRuntimeShader& s, const std::string& u, const LuaFunctionArgs& a) { s.setIntArray(u, listOf<int32_t>(a, 2, runtime::toInt)); }},
    {"setShaderFloat", [](FlxRuntimeShader& s, const std::string& u, const LuaFunctionArgs& a) { s.setFloat(u, a.number(2)); }},
    {"setShaderFloatArray",
     [](FlxRuntimeShader& s, const std::string& u, const LuaFunctionArgs& a) { s.setFloatArray(u, listOf<double>(a, 2, runtime::toFloat)); }},
};

// The shader, or null after the function's own line.
Ref<FlxRuntimeShader> shaderFor(const char* function, const LuaFunctionArgs& a) {
    // A missing sprite gives two red lines, getShader's and then this one with the Lua function's
    // name; a sprite without a shader gives only this one.
    Ref<FlxRuntimeShader> shader = ShaderFunctions::getShader(a.text(0, "null"));
    if (!shader) complain(std::string(function) + ": Shader is not FlxRuntimeShader!");
    return shader;
}

bool setShaderSampler2D(const LuaFunctionArgs& a) {
    const Ref<FlxRuntimeShader> shader = shaderFor("setShaderSampler2D", a);
    if (!shader) return false;
    // The shader is checked first, so a call that cannot succeed does not ask for the image.
    // Argument 1 names the uniform and argument 2 the image.
    const Ref<flixel::graphics::FlxGraphic> image = backend::Paths::image(a.text(2, "null"));
    if (!image || !image->get_bitmap()) return false;
    shader->setSampler2D(a.text(1, "null"), image->get_bitmap());
    return true;
}

}  // namespace

Ref<FlxRuntimeShader> ShaderFunctions::getShader(const std::string& obj) {
    flixel::FlxSprite* sprite = spriteAt(obj);
    if (!sprite) {
        complain("Error on getting shader: Object " + obj + " not found");
        return nullptr;
    }
    // Having no shader is an ordinary answer, returned without a message. Ruling it out here also
    // means that a null from the cast below can only be a shader of another type.
    if (!sprite->shader) return nullptr;
    auto* runtimeShader = dynamic_cast<FlxRuntimeShader*>(sprite->shader.get());
    if (!runtimeShader) runtime::throwError("Invalid Cast: the shader of " + obj + " is not a runtime shader");
    return Ref<FlxRuntimeShader>(runtimeShader);
}

void ShaderFunctions::implement(ZestroLua& s) {
    // The two local functions act on the script that registered them.
    binding::addLocal(s, "initLuaShader", [](ZestroLua& self, const LuaFunctionArgs& a) {
        // With shaders off, && stops before initLuaShader, so the script gets false and nothing is
        // loaded. The second argument is 120 when left out.
        return Dynamic(shadersOn() && self.initLuaShader(a.text(0, "null"), a.whole(1, 120)));
    });
    binding::addLocal(s, "setSpriteShader", [](ZestroLua& self, const LuaFunctionArgs& a) { return Dynamic(setSpriteShader(self, a)); });
    binding::addGlobal(s, "removeSpriteShader", [](const LuaFunctionArgs& a) {
        flixel::FlxSprite* sprite = spriteAt(a.text(0, "null"));
        // The answer tells whether a sprite was found, not whether it had a shader: clearing a
        // sprite that has none also gives true.
        if (sprite) sprite->shader = nullptr;
        return Dynamic(sprite != nullptr);
    });
    // `getter` refers to the table row itself, not to a copy made for the loop, so the captured
    // reference stays valid after the loop. The setter loop below depends on the same thing.
    for (const Getter& getter : kGetters)
        binding::addGlobal(s, getter.name, [&getter](const LuaFunctionArgs& a) {
            const Ref<FlxRuntimeShader> shader = shaderFor(getter.name, a);
            return shader ? getter.read(*shader, a.text(1, "null")) : Dynamic();
        });
    for (const Setter& setter : kSetters)
        binding::addGlobal(s, setter.name, [&setter](const LuaFunctionArgs& a) {
            const Ref<FlxRuntimeShader> shader = shaderFor(setter.name, a);
            if (shader) setter.write(*shader, a.text(1, "null"), a);
            // True means that the shader was found. It does not tell whether the shader has a
            // uniform of that name, since write returns nothing.
            return Dynamic(shader != nullptr);
        });
    binding::addGlobal(s, "setShaderSampler2D", [](const LuaFunctionArgs& a) { return Dynamic(setShaderSampler2D(a)); });
}

}  // namespace lumenlua

LUMEN_CLASS(lumenlua::ShaderFunctions, "lumenlua.ShaderFunctions", void) {
    using lumenlua::ShaderFunctions;
    b.staticMethod<&lumenlua::binding::implementOn<&lumenlua::ShaderFunctions::implement>>("implement");
    b.staticMethod<&ShaderFunctions::getShader>("getShader");
}
