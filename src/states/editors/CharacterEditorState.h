#pragma once
// The character editor: one character on the week-one stage, with every value of its
// character file editable in four tabs (Ghost and Settings above, Character and Animations
// below), offsets moved with the keys or the mouse, and the result written back as a
// character file through the save dialog.
//
// The class is spread over several files by concern: the screen and its layout here and in
// CharacterEditorState.cpp, the frame loop in CharacterEditorFrame.cpp, image loading and
// the file writer in CharacterEditorFiles.cpp, and one file per tab.
//
// Widget closures capture the screen by plain pointer: the widgets are members of the
// screen and go with it, so no closure outlives it.
#include <array>
#include <optional>
#include <string>

#include "backend/LumenCamera.h"
#include "backend/MusicBeatState.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/addons/ui/FlxUIDropDownMenu.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/text/FlxText.h"
#include "objects/Bar.h"
#include "objects/Character.h"
#include "objects/HealthIcon.h"
#include "openfl/net/FileReference.h"

namespace animatlas {
class AtlasSprite;
}

namespace states::editors {

class CharacterEditorState : public backend::MusicBeatState {
    LUMEN_OBJECT(CharacterEditorState)
    explicit CharacterEditorState(const std::optional<std::string>& character = std::nullopt, bool goToPlayState = true);

    runtime::Ref<objects::Character> character;
    runtime::Ref<flixel::FlxSprite> ghost;
    runtime::Ref<animatlas::AtlasSprite> animateGhost;
    std::optional<std::string> animateGhostImage;
    runtime::Ref<flixel::FlxSprite> cameraFollowPointer;
    bool isAnimateSprite = false;
    runtime::Ref<flixel::group::FlxSpriteGroup> silhouettes;
    runtime::Ref<flixel::math::FlxPoint> dadPosition = flixel::math::FlxPoint::get(0, 0);
    runtime::Ref<flixel::math::FlxPoint> bfPosition = flixel::math::FlxPoint::get(0, 0);
    runtime::Ref<flixel::FlxSprite> helpBg;
    runtime::Ref<flixel::group::FlxSpriteGroup> helpTexts;
    runtime::Ref<flixel::text::FlxText> cameraZoomText;
    runtime::Ref<flixel::text::FlxText> frameAdvanceText;
    runtime::Ref<objects::Bar> healthBar;
    runtime::Ref<objects::HealthIcon> healthIcon;
    runtime::Ref<runtime::ArrayObj> copiedOffset = runtime::makeArray({0.0, 0.0});
    std::string _char;
    bool _goToPlayState = true;
    runtime::Ref<runtime::ArrayObj> anims;  // the character's animationsArray itself
    runtime::Ref<flixel::group::FlxTypedGroup> animsTxtGroup;
    int32_t curAnim = 0;
    runtime::Ref<backend::LumenCamera> camEditor;
    runtime::Ref<flixel::FlxCamera> camHUD;
    runtime::Ref<flixel::addons::ui::FlxUITabMenu> UI_box;
    runtime::Ref<flixel::addons::ui::FlxUITabMenu> UI_characterbox;
    double ghostAlpha = 0.6;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> check_player;
    runtime::Ref<flixel::addons::ui::FlxUIDropDownMenu> charDropDown;
    runtime::Ref<flixel::addons::ui::FlxUIDropDownMenu> animationDropDown;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> animationInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> animationNameInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> animationIndicesInputText;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> animationFramerate;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> animationLoopCheckBox;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> imageInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> healthIconInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> vocalsInputText;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> singDurationStepper;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> scaleStepper;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> positionXStepper;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> positionYStepper;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> positionCameraXStepper;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> positionCameraYStepper;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> flipXCheckBox;
    runtime::Ref<flixel::addons::ui::FlxUICheckBox> noAntialiasingCheckBox;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> healthColorStepperR;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> healthColorStepperG;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> healthColorStepperB;
    double holdingArrowsTime = 0;
    double holdingArrowsElapsed = 0;
    double holdingFrameTime = 0;
    double holdingFrameElapsed = 0;
    runtime::Dynamic undoOffsets;  // [x, y] before the last paste or reset, or null
    std::string assetFolder = "week1";
    runtime::Ref<runtime::ArrayObj> characterList = runtime::makeArray();
    runtime::Ref<openfl::net::FileReference> _file;

    void update(double elapsed) override;
    void create() override;
    void getEvent(const std::string& name, const runtime::Dynamic& sender, const runtime::Dynamic& data,
                  const runtime::Dynamic& params) override;
    // Also lets go of a save dialog still open: its outcome then finds no screen to tell.
    void destroy() override;

    // Screen and layout.
    void loadBG();
    void makeUIMenu();
    void addHelpScreen();
    void updatePresence();
    void updateTextColors();

    // Frame loop helpers.
    void updatePointerPos(bool snap = true);
    void updateCharacterPositions();
    void updateHealthBar();

    // Image and file.
    void reloadCharacterImage();
    void saveCharacter();
    void onSaveComplete(const runtime::Dynamic& event);
    void onSaveCancel(const runtime::Dynamic& event);
    void onSaveError(const runtime::Dynamic& event);
    static bool predictCharacterIsNotPlayer(const std::string& name);
    // The character file as saveCharacter writes it.
    std::string characterFileText() const;

    // Tabs.
    void addCharacterUI();
    void addCharacter(bool reload = false);
    void reloadCharacterOptions();
    void reloadCharacterDropDown();
    void addSettingsUI();
    void addAnimationsUI();
    void reloadAnimList();
    void reloadAnimationDropDown();
    void addAnimation(const std::string& anim, const std::string& name, double fps, bool loop, const runtime::Dynamic& indices);
    static runtime::Ref<runtime::AnonObj> newAnim(const std::string& anim, const std::string& name);
    void addGhostUI();

private:
    // Settings tab reactions.
    void togglePlayer();
    void reloadChar();
    void loadTemplate();
    void chooseCharacter(const std::string& id);
    // Animations tab reactions.
    void pickAnimation(const std::string& id);
    // The first animation selected, its fields filled in.
    void showFirstAnimation();
    void addOrUpdateAnimation();
    void removeAnimation();
    void unregisterAnimation(const std::string& anim);
    // Ghost tab reactions.
    void makeGhost();
    void highlightGhost(bool on);
    // Frame loop parts.
    bool typing() const;
    void moveCamera(double elapsed);
    void stepAnimation(double elapsed, int32_t cameraStep);
    void storeOffset();
    // The text of an animation's list line.
    static std::string animLine(const runtime::Dynamic& record);
    runtime::Ref<flixel::FlxSprite> hud(runtime::Ref<flixel::FlxSprite> sprite);

    // Detaches the save dialog's listeners and forgets it; false when no dialog was open.
    bool closeSaveDialog();
    // The save dialog's three listeners ("select", "cancel", "ioError"), kept to detach them.
    std::array<runtime::Dynamic, 3> saveListeners_;
};

}  // namespace states::editors
