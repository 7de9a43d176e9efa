#pragma once
// An overlay a script opens on the play screen (openCustomSubstate): empty, drawn on the
// top camera, its content the script objects put into it, its life announced to every
// script through the hooks "onCustomSubstateCreate", "onCustomSubstateCreatePost",
// "onCustomSubstateUpdate", "onCustomSubstateUpdatePost" and "onCustomSubstateDestroy".
//
// `name` is one for the class: a new substate's construction sets it at once, so an open
// one being replaced reports the new name in its destroy hook and then resets it.
// `instance` is the substate whose create ran last; only closeCustomSubstate clears it,
// so it may name a substate the framework has since destroyed, which the Lua functions
// then leave alone.
#include <string>

#include "backend/MusicBeatSubstate.h"

namespace lumenlua {

class ZestroLua;

class CustomSubstate : public backend::MusicBeatSubstate {
    LUMEN_OBJECT(CustomSubstate)
    explicit CustomSubstate(const std::string& name);

    static std::string name;
    static runtime::Ref<CustomSubstate> instance;

    // Registers the three functions below for every script.
    static void implement(ZestroLua& script);
    static void openCustomSubstate(const std::string& name, bool pauseGame = false);
    static bool closeCustomSubstate();
    static bool insertToCustomSubstate(const std::string& tag, double pos = -1);

    void destroy() override;
    void update(double elapsed) override;
    void create() override;
};

}  // namespace lumenlua
