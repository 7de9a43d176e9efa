/*
 * Builds the editor screen and registers the class for access by name. The constructor only notes
 * which character to open; create then sets up two cameras, one for the stage and one for the
 * interface, and adds the sprites from back to front. The character is loaded before the health
 * icon and the tabs, because both read their starting values from it. The tab boxes come last,
 * filled by the methods of the tab files. The remaining methods refresh the presence text and the
 * colours of the animation list while the editor runs.
 */
#include "states/editors/CharacterEditorState.h"

#include <cmath>

#include "animatlas/AtlasSprite.h"
#include "backend/ClientPrefs.h"
#include "backend/DiscordClient.h"
#include "backend/GameOverlays.h"
#include "backend/Paths.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/text/FlxTextBorderStyle.h"
#include "flixel/util/FlxAxes.h"
#include "objects/BGSprite.h"
#include "openfl/display/BitmapData.h"
#include "openfl/geom/Rectangle.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "states/editors/EditorTabs.h"

namespace states::editors {

using flixel::FlxG;
using runtime::Dynamic;

namespace {

// Colours are 32-bit ARGB values held in signed integers, hence the casts: opaque white is stored
// as -1.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFF);
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000);
constexpr int32_t kLime = static_cast<int32_t>(0xFF00FF00);

// Each entry takes up one row of the help screen, including the blank ones, so adding or removing
// an entry moves all the others to keep the block centred.
const char* const kHelp[] = {
    "CAMERA", "\t\t", "E/Q - Camera Zoom In/Out", "\t\t", "J/K/L/I - Move Camera", "\t\t", "R - Reset Camera Zoom", "\t\t", "",
    "\t\t", "CHARACTER", "\t\t", "Ctrl + R - Reset Current Offset", "\t\t", "Ctrl + C - Copy Current Offset", "\t\t",
    "Ctrl + V - Paste Copied Offset on Current Animation", "\t\t", "Ctrl + Z - Undo Last Paste or Reset", "\t\t",
    "W/S - Previous/Next Animation", "\t\t", "Space - Replay Animation", "\t\t", "Arrow Keys/Mouse & Right Click - Move Offset", "\t\t",
    "A/D - Frame Advance (Back/Forward)", "\t\t", "", "\t\t", "OTHER", "\t\t", "F12 - Toggle Silhouettes", "\t\t",
    "Hold Shift - Move Offsets 10x faster and Camera 4x faster", "\t\t", "Hold Control - Move camera 4x slower",
};

// The white text with a thin black outline that every read-out of the editor uses.
void outlined(flixel::text::FlxText& text, const char* align) {
    text.setFormat(nullptr, 16, kWhite, Dynamic(align), flixel::text::borderStyleValue(flixel::text::FlxTextBorderStyle::OUTLINE_FAST), kBlack,
                   true);
    // Keeps the text in place on screen however far its camera scrolls.
    text.scrollFactor().set(0, 0);
    text.set_borderSize(1);
}

// The debugger's cross-hair: a white cross with a dark edge, drawn once and shared.
Dynamic crossHair() {
    // An odd size gives a true centre pixel: 7 has seven pixels on either side, 0 to 6 and 8 to
    // 14.
    static constexpr int32_t kSize = 15, kMid = 7;
    auto bitmap = runtime::make<openfl::display::BitmapData>(kSize, kSize, true, 0);
    auto rect = [&](int32_t x, int32_t y, int32_t w, int32_t h, int32_t color) {
        bitmap->fillRect(runtime::make<openfl::geom::Rectangle>(x, y, w, h), color);
    };
    // Both black bars are drawn before the white ones, or the second black bar would cut through
    // the first white line. The black upright covers columns 6 to 8 over the full height and the
    // white one column 7 from row 1 to 13, which leaves a dark edge one pixel wide all round.
    rect(kMid - 1, 0, 3, kSize, kBlack);
    rect(0, kMid - 1, kSize, 3, kBlack);
    rect(kMid, 1, 1, kSize - 2, kWhite);
    rect(1, kMid, kSize - 2, 1, kWhite);
    return Dynamic(bitmap);
}

}  // namespace

// Without a name the default character is opened. Nothing is loaded here, so the sprite and widget
// members are null until create has run.
CharacterEditorState::CharacterEditorState(const std::optional<std::string>& name, bool goToPlayState)
    : _char(name.value_or(objects::Character::DEFAULT_CHARACTER)), _goToPlayState(goToPlayState) {}

// Returns the sprite it was given so that the call can be wrapped in add(). It reads camHUD, so
// that camera must have been made.
runtime::Ref<flixel::FlxSprite> CharacterEditorState::hud(runtime::Ref<flixel::FlxSprite> sprite) {
    sprite->setCameras({camHUD});
    return sprite;
}

// The order of the add calls is the drawing order: stage, silhouettes, ghost, character, pointer,
// and then the interface.
void CharacterEditorState::create() {
    backend::GameOverlays::takeCrtOffForEditor();
    const bool cacheOnGPU = backend::ClientPrefs::data->cacheOnGPU;
    // Stored images are dropped before this screen loads its own; the matching clean-up of unused
    // ones waits until the end, when everything the editor needs is in use.
    if (cacheOnGPU) backend::Paths::clearStoredMemory();
    if (auto* sound = FlxG::sound(); sound && sound->music) sound->music->stop();

    camEditor = initLumenCamera();
    camHUD = runtime::make<flixel::FlxCamera>();
    // Clears the alpha byte of the background, so 0xFF000000 becomes 0. An opaque background would
    // cover the stage camera drawn underneath.
    camHUD->bgColor &= 0x00FFFFFF;
    // False keeps this camera out of the default set, so only objects assigned to it are drawn
    // there.
    FlxG::cameras()->add(camHUD, false);

    // Has to come before the silhouettes, because it also sets the two stage positions they are
    // placed at.
    loadBG();
    // Created early but added further down, so that the list is drawn above the character and the
    // health bar.
    animsTxtGroup = runtime::make<flixel::group::FlxTypedGroup>();

    silhouettes = runtime::make<flixel::group::FlxSpriteGroup>();
    add(silhouettes);
    const bool smooth = backend::ClientPrefs::data->antialiasing;
    auto silhouette = [&](const char* image, double x, double y, double offsetX, double offsetY) {
        auto sprite = runtime::make<flixel::FlxSprite>(x, y);
        sprite->loadGraphic(Dynamic(backend::Paths::image(image)), false, 0, 0, false, "");
        sprite->antialiasing = smooth;
        sprite->active = false;
        // A sprite's offset is subtracted when it is drawn. The first silhouette, placed at (100,
        // 100) with offset (-4, 1), therefore appears at (104, 99), and the second, at (770, 100)
        // with (-6, 2), at (776, 98).
        sprite->offset().set(offsetX, offsetY);
        silhouettes->add(sprite);
    };
    silhouette("editors/silhouetteDad", dadPosition->x, dadPosition->y, -4, 1);
    silhouette("editors/silhouetteBF", bfPosition->x, bfPosition->y, -6, 2);
    // Set once both sprites are in the group, which hands the value on to its members.
    silhouettes->set_alpha(0.25);

    // Made up front and hidden, so the Ghost tab's callbacks can use it without a null check.
    // Adding it before the character keeps it behind.
    ghost = runtime::make<flixel::FlxSprite>();
    ghost->visible = false;
    ghost->set_alpha(ghostAlpha);
    add(ghost);

    // From here on the character exists; the health icon, the tabs and finishAnimation below all
    // depend on it.
    addCharacter();

    cameraFollowPointer = runtime::make<flixel::FlxSprite>();
    cameraFollowPointer->loadGraphic(crossHair(), false, 0, 0, false, "");
    cameraFollowPointer->setGraphicSize(40, 40);
    // The 15-pixel cross has just been scaled to 40, and the hitbox has to be brought into line
    // with that size.
    cameraFollowPointer->updateHitbox();
    add(cameraFollowPointer);

    healthBar = runtime::make<objects::Bar>(30, FlxG::height - 75);
    healthBar->scrollFactor().set(0, 0);
    add(hud(healthBar));

    healthIcon = runtime::make<objects::HealthIcon>(character->healthIcon, false, false);
    healthIcon->set_y(FlxG::height - 150);
    add(hud(healthIcon));

    animsTxtGroup->setCameras({camHUD});
    add(animsTxtGroup);

    auto tip = runtime::make<flixel::text::FlxText>(FlxG::width - 300, FlxG::height - 24, 300, "Press F1 for Help", 16);
    tip->setCameras({camHUD});
    outlined(*tip, "right");
    // The text does not change or move, so it is left out of the update loop.
    tip->active = false;
    add(tip);

    cameraZoomText = runtime::make<flixel::text::FlxText>(0, 50, 200, "Zoom: 1x");
    outlined(*cameraZoomText, "center");
    // Centres the 200-pixel text field across the screen and leaves its height at 50.
    cameraZoomText->screenCenterAxes(flixel::util::FlxAxes::X);
    add(hud(cameraZoomText));

    frameAdvanceText = runtime::make<flixel::text::FlxText>(0, 75, 350, "");
    outlined(*frameAdvanceText, "center");
    frameAdvanceText->screenCenterAxes(flixel::util::FlxAxes::X);
    add(hud(frameAdvanceText));

    addHelpScreen();
    FlxG::mouse()->set_visible(true);
    FlxG::camera()->set_zoom(1);

    // Comes after the sprites so that the tab boxes are drawn over them, and after the character,
    // whose values fill the fields.
    makeUIMenu();
    updatePointerPos();
    updateHealthBar();
    // Jumps to the last frame, so the editor opens on a finished pose.
    character->finishAnimation();

    if (cacheOnGPU) backend::Paths::clearUnusedMemory();
    MusicBeatState::create();
}

void CharacterEditorState::loadBG() {
    const std::optional<std::string> lastLevel = backend::Paths::currentLevel;
    // Image lookups go through the current level folder. It is pointed at the stage's folder for
    // these two sprites and put back afterwards, so that later lookups are not affected.
    backend::Paths::currentLevel = assetFolder;
    add(runtime::make<objects::BGSprite>(std::string("stageback"), -600, -200, 0.9, 0.9));
    auto front = runtime::make<objects::BGSprite>(std::string("stagefront"), -650, 600, 0.9, 0.9);
    // A height of 0 keeps the proportions. The width is cut to whole pixels: 1001 would give
    // 1101.1 and so 1101.
    front->setGraphicSize(std::trunc(front->get_width() * 1.1), 0);
    front->updateHitbox();
    add(front);
    backend::Paths::currentLevel = lastLevel;
    dadPosition->set(100, 100);
    bfPosition->set(770, 100);
}

// Both boxes must exist before the four tab builders run, and all four must have run before
// reloadCharacterOptions fills in their fields.
void CharacterEditorState::makeUIMenu() {
    using flixel::addons::ui::FlxUITabMenu;
    UI_box = runtime::make<FlxUITabMenu>(nullptr, tabList({"Ghost", "Settings"}), true);
    UI_box->setCameras({camHUD});
    UI_box->resize(250, 120);
    // On a screen 1280 wide this is x = 1005, so a box 250 wide ends 25 pixels from the right
    // edge.
    UI_box->set_x(FlxG::width - 275);
    UI_box->set_y(25);
    UI_box->scrollFactor().set(0, 0);

    UI_characterbox = runtime::make<FlxUITabMenu>(nullptr, tabList({"Character", "Animations"}), true);
    UI_characterbox->setCameras({camHUD});
    UI_characterbox->resize(350, 280);
    // This box is 100 pixels wider than UI_box, so starting 100 further left lines up their right
    // edges: 905 + 350 and 1005 + 250 are both 1255.
    UI_characterbox->set_x(UI_box->get_x() - 100);
    UI_characterbox->set_y(UI_box->get_y() + UI_box->get_height());
    UI_characterbox->scrollFactor().set(0, 0);
    // The lower box is added first, so a drop-down list opened in the upper box is drawn over it.
    add(UI_characterbox);
    add(UI_box);

    addGhostUI();
    addSettingsUI();
    addAnimationsUI();
    addCharacterUI();
    reloadCharacterOptions();  // every field shows the loaded file's values, as after a reload

    // Selected only now, once the tabs have been added to their boxes.
    UI_box->set_selected_tab_id("Settings");
    UI_characterbox->set_selected_tab_id("Character");
}

void CharacterEditorState::addHelpScreen() {
    helpBg = runtime::make<flixel::FlxSprite>();
    // A single black pixel stretched to the screen size saves allocating a full-screen image. The
    // hitbox update after scaling is needed because a sprite scales around its origin, which would
    // leave the cover off the top left corner.
    helpBg->makeGraphic(1, 1, kBlack, false, "");
    helpBg->scale().set(FlxG::width, FlxG::height);
    helpBg->updateHitbox();
    helpBg->set_alpha(0.6);
    hud(helpBg);
    helpBg->visible = false;
    helpBg->active = false;
    add(helpBg);

    helpTexts = runtime::make<flixel::group::FlxSpriteGroup>();
    helpTexts->setCameras({camHUD});
    constexpr int32_t kLines = static_cast<int32_t>(std::size(kHelp));
    for (int32_t i = 0; i < kLines; ++i) {
        const std::string line = kHelp[i];
        // Empty entries get no text object but still use up their index, so they leave a gap of
        // one row.
        if (line.size() < 2) continue;
        auto text = runtime::make<flixel::text::FlxText>(0, 0, 600, line, 16);
        outlined(*text, "center");
        text->screenCenterAxes(flixel::util::FlxAxes::XY);
        // Rows are 16 pixels apart around the centre. With 37 entries the first is moved by (0 -
        // 18.5) * 16 = -296 and the last by 17.5 * 16 = 280. Dividing by 2.0 keeps the half row
        // that integer division would drop.
        text->set_y(text->get_y() + (i - kLines / 2.0) * 16);
        text->active = false;
        helpTexts->add(text);
    }
    // Hidden and inactive as a group, separately from the backdrop, so showing the help means
    // switching both helpBg and helpTexts.
    helpTexts->visible = false;
    helpTexts->active = false;
    add(helpTexts);
}

// Reads the health icon, so it can only be called once create has made that.
void CharacterEditorState::updatePresence() {
    backend::DiscordClient::changePresence(std::string("Character Editor"), "Character: " + _char, healthIcon->getCharacter());
}

// Marks the selected animation's line in green. It relies on the texts standing in the same order
// as the anims list.
void CharacterEditorState::updateTextColors() {
    int32_t i = 0;
    for (const auto& member : animsTxtGroup->members) {
        auto* text = dynamic_cast<flixel::text::FlxText*>(member.get());
        // Skipped members, null ones included, do not advance i, so the count follows the texts
        // and not the group's slots. With curAnim at 2 the third text turns green.
        if (!text) continue;
        text->set_color(i == curAnim ? kLime : kWhite);
        ++i;
    }
}

}  // namespace states::editors

// Makes fields and methods reachable by their string names. Code that looks a member up by text
// depends on these strings, so changing one can break a caller without a compile error.
LUMEN_CLASS(states::editors::CharacterEditorState, "states.editors.CharacterEditorState", backend::MusicBeatState) {
    using states::editors::CharacterEditorState;
    // The defaults repeat those of the C++ constructor: no name, and goToPlayState true.
    b.constructor<std::optional<std::string>, bool>({nullptr, true});
    b.var<&CharacterEditorState::character>("character");
    b.var<&CharacterEditorState::ghost>("ghost");
    b.var<&CharacterEditorState::animateGhost>("animateGhost");
    b.var<&CharacterEditorState::animateGhostImage>("animateGhostImage");
    b.var<&CharacterEditorState::cameraFollowPointer>("cameraFollowPointer");
    b.var<&CharacterEditorState::isAnimateSprite>("isAnimateSprite");
    b.var<&CharacterEditorState::silhouettes>("silhouettes");
    b.var<&CharacterEditorState::dadPosition>("dadPosition");
    b.var<&CharacterEditorState::bfPosition>("bfPosition");
    b.var<&CharacterEditorState::helpBg>("helpBg");
    b.var<&CharacterEditorState::helpTexts>("helpTexts");
    b.var<&CharacterEditorState::cameraZoomText>("cameraZoomText");
    b.var<&CharacterEditorState::frameAdvanceText>("frameAdvanceText");
    b.var<&CharacterEditorState::healthBar>("healthBar");
    b.var<&CharacterEditorState::healthIcon>("healthIcon");
    b.var<&CharacterEditorState::copiedOffset>("copiedOffset");
    b.var<&CharacterEditorState::_char>("_char");
    b.var<&CharacterEditorState::_goToPlayState>("_goToPlayState");
    b.var<&CharacterEditorState::anims>("anims");
    b.var<&CharacterEditorState::animsTxtGroup>("animsTxtGroup");
    b.var<&CharacterEditorState::curAnim>("curAnim");
    b.var<&CharacterEditorState::camEditor>("camEditor");
    b.var<&CharacterEditorState::camHUD>("camHUD");
    b.var<&CharacterEditorState::UI_box>("UI_box");
    b.var<&CharacterEditorState::UI_characterbox>("UI_characterbox");
    // The opacity slider of the Ghost tab is bound through this name.
    b.var<&CharacterEditorState::ghostAlpha>("ghostAlpha");
    b.var<&CharacterEditorState::check_player>("check_player");
    b.var<&CharacterEditorState::charDropDown>("charDropDown");
    b.var<&CharacterEditorState::animationDropDown>("animationDropDown");
    b.var<&CharacterEditorState::animationInputText>("animationInputText");
    b.var<&CharacterEditorState::animationNameInputText>("animationNameInputText");
    b.var<&CharacterEditorState::animationIndicesInputText>("animationIndicesInputText");
    b.var<&CharacterEditorState::animationFramerate>("animationFramerate");
    b.var<&CharacterEditorState::animationLoopCheckBox>("animationLoopCheckBox");
    b.var<&CharacterEditorState::imageInputText>("imageInputText");
    b.var<&CharacterEditorState::healthIconInputText>("healthIconInputText");
    b.var<&CharacterEditorState::vocalsInputText>("vocalsInputText");
    b.var<&CharacterEditorState::singDurationStepper>("singDurationStepper");
    b.var<&CharacterEditorState::scaleStepper>("scaleStepper");
    b.var<&CharacterEditorState::positionXStepper>("positionXStepper");
    b.var<&CharacterEditorState::positionYStepper>("positionYStepper");
    b.var<&CharacterEditorState::positionCameraXStepper>("positionCameraXStepper");
    b.var<&CharacterEditorState::positionCameraYStepper>("positionCameraYStepper");
    b.var<&CharacterEditorState::flipXCheckBox>("flipXCheckBox");
    b.var<&CharacterEditorState::noAntialiasingCheckBox>("noAntialiasingCheckBox");
    b.var<&CharacterEditorState::healthColorStepperR>("healthColorStepperR");
    b.var<&CharacterEditorState::healthColorStepperG>("healthColorStepperG");
    b.var<&CharacterEditorState::healthColorStepperB>("healthColorStepperB");
    b.var<&CharacterEditorState::holdingArrowsTime>("holdingArrowsTime");
    b.var<&CharacterEditorState::holdingArrowsElapsed>("holdingArrowsElapsed");
    b.var<&CharacterEditorState::holdingFrameTime>("holdingFrameTime");
    b.var<&CharacterEditorState::holdingFrameElapsed>("holdingFrameElapsed");
    b.var<&CharacterEditorState::undoOffsets>("undoOffsets");
    b.var<&CharacterEditorState::assetFolder>("assetFolder");
    b.var<&CharacterEditorState::characterList>("characterList");
    b.var<&CharacterEditorState::_file>("_file");
    b.method<&CharacterEditorState::update>("update");
    b.method<&CharacterEditorState::create>("create");
    b.method<&CharacterEditorState::getEvent>("getEvent", {nullptr});
    b.method<&CharacterEditorState::addAnimation>("addAnimation");
    b.method<&CharacterEditorState::addAnimationsUI>("addAnimationsUI");
    // Default arguments are not part of a method pointer, so the ones in the header are stated
    // again here and have to be kept equal to them.
    b.method<&CharacterEditorState::addCharacter>("addCharacter", {false});
    b.method<&CharacterEditorState::addCharacterUI>("addCharacterUI");
    b.method<&CharacterEditorState::addGhostUI>("addGhostUI");
    b.method<&CharacterEditorState::addHelpScreen>("addHelpScreen");
    b.method<&CharacterEditorState::addSettingsUI>("addSettingsUI");
    b.method<&CharacterEditorState::loadBG>("loadBG");
    b.method<&CharacterEditorState::makeUIMenu>("makeUIMenu");
    // Static methods are registered separately, as they take no screen object.
    b.staticMethod<&CharacterEditorState::newAnim>("newAnim");
    b.method<&CharacterEditorState::onSaveCancel>("onSaveCancel", {nullptr});
    b.method<&CharacterEditorState::onSaveComplete>("onSaveComplete", {nullptr});
    b.method<&CharacterEditorState::onSaveError>("onSaveError", {nullptr});
    b.staticMethod<&CharacterEditorState::predictCharacterIsNotPlayer>("predictCharacterIsNotPlayer");
    b.method<&CharacterEditorState::reloadAnimList>("reloadAnimList");
    b.method<&CharacterEditorState::reloadAnimationDropDown>("reloadAnimationDropDown");
    b.method<&CharacterEditorState::reloadCharacterDropDown>("reloadCharacterDropDown");
    b.method<&CharacterEditorState::reloadCharacterImage>("reloadCharacterImage");
    b.method<&CharacterEditorState::reloadCharacterOptions>("reloadCharacterOptions");
    b.method<&CharacterEditorState::saveCharacter>("saveCharacter");
    b.method<&CharacterEditorState::updateCharacterPositions>("updateCharacterPositions");
    b.method<&CharacterEditorState::updateHealthBar>("updateHealthBar");
    // True matches the header's default for snap, so a call by name without arguments acts like
    // updatePointerPos() in C++.
    b.method<&CharacterEditorState::updatePointerPos>("updatePointerPos", {true});
    b.method<&CharacterEditorState::updatePresence>("updatePresence");
    b.method<&CharacterEditorState::updateTextColors>("updateTextColors");
}
