#pragma once
// The play screen the hook benchmarks call into: a hidden window, default preferences, the
// Lua callback handler and a PlayState instance; its scripts are stopped at the end.
#include <filesystem>

#include "backend/ClientPrefs.h"
#include "lime/ui/Window.h"
#include "lumenlua/CallbackHandler.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/Values.h"
#include "states/PlayState.h"
#include "tea/ScriptHost.h"

namespace bench {

struct HookHost {
    runtime::Ref<lime::ui::Window> window;

    HookHost() {
        std::filesystem::current_path(LUMEN_SOURCE_DIR);
        lime::ui::WindowAttributes a;
        a.width = 320;
        a.height = 180;
        a.hidden = true;
        window = lime::ui::Window::create(a);
        backend::ClientPrefs::data = runtime::make<backend::SaveVariables>();
        runtime::make<lumenlua::CallbackHandler>();
        states::PlayState::instance = runtime::make<states::PlayState>();
    }
    ~HookHost() {
        for (const runtime::Dynamic& d : runtime::ArrayItems(states::PlayState::instance->luaArray->items))
            d.as<lumenlua::ZestroLua>()->stop();
        for (const runtime::Dynamic& d : runtime::ArrayItems(states::PlayState::instance->hscriptArray->items))
            d.as<tea::ScriptHost>()->destroy();
        states::PlayState::instance = nullptr;
        window = nullptr;
    }
    HookHost(const HookHost&) = delete;
    HookHost& operator=(const HookHost&) = delete;
};

}  // namespace bench
