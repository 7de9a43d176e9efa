#pragma once
// Scripts without a running song: a play screen object that was never created (no stage, no
// HUD, no message list, so debug lines only print) stands in as PlayState.instance, default
// settings, and the dispatcher installed as the game installs it at start-up; the game's
// statics at their start values before and after each test.
#include <gtest/gtest.h>

#include "GameStatics.h"
#include "llua/Convert.h"
#include "lumenlua/CallbackHandler.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/FunctionObj.h"
#include "states/PlayState.h"

class ScriptFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameStatics::reset();
        runtime::make<lumenlua::CallbackHandler>();
        states::PlayState::instance = runtime::make<states::PlayState>();
    }
    void TearDown() override {
        for (const runtime::Dynamic& d : runtime::ArrayItems(play().luaArray->items))
            if (auto* script = d.as<lumenlua::ZestroLua>()) script->stop();
        GameStatics::reset();
    }
    states::PlayState& play() { return *states::PlayState::instance; }

    runtime::Ref<lumenlua::ZestroLua> script(const std::string& source) { return runtime::make<lumenlua::ZestroLua>(source); }
    // A global of a script's state, read back through the conversion.
    static runtime::Dynamic global(lumenlua::ZestroLua& s, const char* name) {
        lua_getfield(s.state(), LUA_GLOBALSINDEX, name);
        runtime::Dynamic v = llua::Convert::fromLua(s.state(), -1);
        lua_pop(s.state(), 1);
        return v;
    }
    // A function HScript code would hand every script (ZestroLua.customFunctions).
    static void addFunction(const char* name, runtime::NativeFunction::Body body) {
        lumenlua::ZestroLua::customFunctions->set(runtime::Dynamic(name), runtime::Dynamic(runtime::makeFunction(std::move(body))));
    }
};
