#pragma once
// The main menu: three large words ("play", "credits", "options") over a hidden sprite
// list that the camera follows; "play" goes straight into the build's own song.
#include "backend/LumenCamera.h"
#include "backend/MusicBeatState.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/text/FlxText.h"

namespace states {

class MainMenuState : public backend::MusicBeatState {
    LUMEN_OBJECT(MainMenuState)
    MainMenuState(runtime::Dynamic transIn = nullptr, runtime::Dynamic transOut = nullptr);

    runtime::Ref<flixel::group::FlxTypedGroup> menuItems;
    runtime::Ref<runtime::ArrayObj> optionShit = runtime::makeArray({"play", "credits", "options"});
    runtime::Ref<runtime::ArrayObj> texts = runtime::makeArray();
    runtime::Ref<flixel::FlxSprite> s;
    runtime::Ref<flixel::FlxSprite> magenta;
    runtime::Ref<flixel::FlxObject> camFollow;
    runtime::Dynamic crt;
    runtime::Ref<backend::LumenCamera> camGame;
    runtime::Ref<runtime::ArrayObj> gameeff = runtime::makeArray();
    bool selectedSomethin = false;
    // Why the build's chart did not load, shown over the menu.
    runtime::Ref<flixel::FlxSprite> missingTextBG;
    runtime::Ref<flixel::text::FlxText> missingText;

    static int32_t curSelected;
    static std::string lumenEngineVersion;

    void update(double elapsed) override;
    void create() override;
    void changeItem(int32_t step = 0);
    void addCamEffect(const runtime::Dynamic& effect, const runtime::Ref<flixel::FlxCamera>& camera, const runtime::Ref<runtime::ArrayObj>& effects);

private:
    flixel::text::FlxText& word(int32_t i) const;
    void choose(const std::string& entry);
};

}  // namespace states
