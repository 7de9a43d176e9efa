#pragma once
// The mods manager: every folder of the mod list as a row, the selected mod's icon, name and
// description beside them, and buttons to reload, enable or disable all, move the selected
// mod, open its settings and toggle it. Changes live in `modsList` until the screen is left
// or reloaded, when "modsList.txt" is written; leaving after moving or toggling a mod that
// asks for it restarts the game.
#include "backend/MusicBeatState.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/text/FlxText.h"
#include "flixel/tweens/FlxTween.h"
#include "objects/Alphabet.h"
#include "states/MenuButton.h"
#include "states/ModItem.h"

namespace states {

class ModsMenuState : public backend::MusicBeatState {
    LUMEN_OBJECT(ModsMenuState)
    explicit ModsMenuState(std::optional<std::string> startMod = std::nullopt);

    runtime::Ref<flixel::FlxSprite> bg;
    runtime::Ref<flixel::FlxSprite> icon;
    runtime::Ref<objects::Alphabet> modName;
    runtime::Ref<flixel::text::FlxText> modDesc;
    runtime::Ref<flixel::text::FlxText> modRestartText;
    runtime::Dynamic modsList;  // the mod list record: enabled, disabled and all
    runtime::Ref<flixel::FlxSprite> bgList;
    runtime::Ref<MenuButton> buttonReload;
    runtime::Ref<MenuButton> buttonEnableAll;
    runtime::Ref<MenuButton> buttonDisableAll;
    runtime::Ref<runtime::ArrayObj> buttons = runtime::makeArray();
    runtime::Ref<MenuButton> settingsButton;
    runtime::Ref<flixel::FlxSprite> bgTitle;
    runtime::Ref<flixel::FlxSprite> bgDescription;
    runtime::Ref<flixel::FlxSprite> bgButtons;
    runtime::Ref<flixel::group::FlxTypedGroup> modsGroup;
    int32_t curSelectedMod = 0;
    bool hoveringOnMods = true;
    int32_t curSelectedButton = 0;  // -2 reload, -1 the enabled "all" button, 0.. the bottom row
    double modNameInitialY = 0;
    double noModsSine = 0;
    runtime::Ref<flixel::text::FlxText> noModsTxt;
    bool _lastControllerMode = false;
    std::optional<std::string> startMod;
    double nextAttempt = 1.0;
    bool holdingMod = false;
    runtime::Ref<flixel::math::FlxPoint> mouseOffsets = runtime::make<flixel::math::FlxPoint>(0, 0);
    double holdingElapsed = 0;
    bool gottaClickAgain = false;
    double holdTime = 0;
    runtime::Ref<flixel::tweens::FlxTween> colorTween;
    int32_t centerMod = 2;
    bool waitingToRestart = false;

    void create() override;
    void update(double elapsed) override;
    void changeSelectedButton(int32_t add = 0);
    runtime::Ref<MenuButton> getButton();
    void changeSelectedMod(int32_t add = 0, bool isMouseWheel = false);
    void updateModDisplayData();
    void updateItemPositions();
    void moveModToPosition(std::optional<std::string> mod = std::nullopt, int32_t position = 0);
    void checkToggleButtons();
    void reload();
    void saveTxt();

    // The three lists of the record.
    runtime::ArrayObj& allMods() const;
    runtime::ArrayObj& enabledMods() const;
    runtime::ArrayObj& disabledMods() const;

private:
    runtime::Ref<ModItem> row(int32_t index) const;
    runtime::Ref<MenuButton> bottomButton(int32_t index, const runtime::Dynamic& action);
    void paintRow(ModItem& item, bool enabled);
    void setAll(bool enable);
    void toggleSelected();
    void openSettings();
    void blur(const runtime::Ref<MenuButton>& button);
    void leave();
    void emptyListTick(double elapsed);
    void dragSelected(double elapsed);
};

}  // namespace states
