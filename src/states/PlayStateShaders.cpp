// Runtime shaders for scripts, built from ".frag" and ".vert" files found by name in the
// content folders, and the screen effects shown on a camera as its filters.
#include "backend/ClientPrefs.h"
#include "backend/LoadFaults.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/ShaderFiles.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/addons/display/FlxRuntimeShader.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "lime/ui/Window.h"
#include "shaders/EffectFilters.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"
#include "states/ScriptErrorText.h"

namespace states {

using flixel::addons::display::FlxRuntimeShader;
using runtime::Dynamic;
using runtime::Ref;

namespace {

// Null stands for a file that could not be read, which initLuaShader tells apart from a file with
// empty text.
Dynamic readIfThere(const std::string& path) {
    if (std::optional<std::string> text = backend::ShaderFiles::read(path)) return Dynamic(std::move(*text));
    return Dynamic();
}

}  // namespace

// Finds and stores the shader's source texts under its name; nothing is compiled here. True means
// the sources are in runtimeShaders, including when an earlier call put them there. The number
// argument is not used.
bool PlayState::initLuaShader(const std::string& name, int32_t) {
    if (!backend::ClientPrefs::data->shaders) return false;
    if (runtimeShaders->exists(Dynamic(name))) {
        flixel::FlxG::log()->warn(Dynamic("Shader " + name + " was already initialized!"));
        return true;
    }
    const Ref<runtime::ArrayObj> folders = backend::Mods::directoriesWithFile(backend::Paths::getSharedPath(), "shaders/");
    for (const Dynamic& folderValue : folders->items) {
        std::string folder = runtime::toString(folderValue);
        // Makes "a/shaders" and "a/shaders/" lead to the same file names.
        if (!folder.empty() && folder.back() != '/') folder += '/';
        const Dynamic fragment = readIfThere(folder + name + ".frag");
        const Dynamic vertex = readIfThere(folder + name + ".vert");
        // One of the two files is enough, and the first folder with either wins. Both sources come
        // from that folder, so a fragment file is not paired with a vertex file from elsewhere.
        if (!fragment.isNull() || !vertex.isNull()) {
            runtimeShaders->set(Dynamic(name), Dynamic(play::list({fragment, vertex})));
            return true;
        }
    }
    addTextToDebug("Missing shader " + name + " .frag AND .vert files!", play::kErrorRed);
    return false;
}

// Returns a shader object on every path: a blank one when shaders are switched off or the name is
// not found, so callers need no null check. Each call makes a new object from the stored sources.
Ref<FlxRuntimeShader> PlayState::createRuntimeShader(const std::string& name) {
    if (!backend::ClientPrefs::data->shaders) return runtime::make<FlxRuntimeShader>();
    // The map is asked first, because initLuaShader warns when a name is already stored.
    if (!runtimeShaders->exists(Dynamic(name)) && !initLuaShader(name)) {
        flixel::FlxG::log()->warn(Dynamic("Shader " + name + " is missing!"));
        return runtime::make<FlxRuntimeShader>();
    }
    const Dynamic sources = runtimeShaders->get(Dynamic(name));
    // Index 0 is the fragment source and 1 the vertex source, in the order initLuaShader stores
    // them. A missing one is null there and becomes an empty string here.
    const auto source = [&](size_t i) {
        auto* pair = sources.as<runtime::ArrayObj>();
        return pair && i < pair->items.size() && pair->items[i].isString() ? pair->items[i].stringValue() : std::string();
    };
    auto shader = runtime::make<FlxRuntimeShader>(source(0), source(1));
    // Built now so that a shader that does not compile is named on screen; without a context
    // it is built on first draw.
    if (lime::ui::Window::contextId() != 0 && !shader->compile()) backend::LoadFaults::refuseShader(name, shader->compileLog());
    return shader;
}

void PlayState::addCamEffect(const Dynamic& effect, const Ref<flixel::FlxCamera>& camera, const Ref<runtime::ArrayObj>& list) {
    if (!backend::ClientPrefs::data->shaders || !list) return;
    shaders::addEffectOnce(list, effect);
    // The filters are made from the whole list, so effects added earlier stay on. Without a camera
    // the effect is still recorded in the list.
    if (camera) camera->setFilters(Dynamic(shaders::effectFilters(list)));
}

}  // namespace states
