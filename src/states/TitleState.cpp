/*
 * Builds the title in startIntro() and then runs it from two sides: update() reads the input and
 * pulses the prompt, while beatHit() moves the sprites and steps a counted script that writes the
 * intro lines. The intro lies as an overlay over a title that is already built, so skipIntro()
 * mainly has to take the overlay away. The static flags outlive the screen object: initialized
 * tells the first visit from later ones, closedState keeps the script from running again, and
 * playJingle selects another way of skipping. The per-object flags transitioning and skippedIntro
 * decide what a confirm press does.
 */
#include "states/TitleState.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/ByClassName.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/CoolUtil.h"
#include "backend/GameOverlays.h"
#include "backend/Highscore.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/VolumeHotKeys.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/input/gamepad/FlxGamepad.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/input/keyboard/FlxKeyList.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxAxes.h"
#include "flixel/util/FlxColor.h"
#include "flixel/util/FlxSave.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "lenientjson/LenientJson.h"
#include "openfl/display/PicturePreload.h"
#include "runtime/Access.h"
#include "states/ChartErrorBox.h"
#include "states/FlashingState.h"
#include "states/MenuActions.h"
#include "states/MenuCallback.h"
#include "states/MenuSound.h"
#include "states/StoryMenuState.h"

namespace states {

using flixel::FlxG;
using flixel::addons::transition::FlxTransitionableState;
using flixel::input::keyboard::FlxKey;

// These three are references, so a list assigned through either class is seen by both.
runtime::Ref<runtime::ArrayObj>& TitleState::muteKeys = backend::VolumeHotKeys::muteKeys;
runtime::Ref<runtime::ArrayObj>& TitleState::volumeDownKeys = backend::VolumeHotKeys::volumeDownKeys;
runtime::Ref<runtime::ArrayObj>& TitleState::volumeUpKeys = backend::VolumeHotKeys::volumeUpKeys;
bool TitleState::initialized = false;
std::string TitleState::updateVersion;
bool TitleState::playJingle = false;
bool TitleState::closedState = false;

namespace {

// The name of the save slot that create() binds; under another name the existing saves would not
// be found.
constexpr const char* kSaveName = "zestro";
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFF);

// The code words that the jingle variant of skipping the intro answers, with their sounds.
struct Jingle {
    const char* word;
    const char* sound;
};
// The words are in capitals because easterEgg() returns capitals. The order matters too:
// skipIntro() recognises the last entry by its index 2.
constexpr Jingle kJingles[] = {{"SAFFRA", "jingleSaffra"}, {"VALE", "jingleVale"}, {"POCKLIN", "jinglePocklin"}};

// Reads a number of the layout leniently: a null record, a missing field and a null value all give
// 0.
double number(const runtime::Dynamic& record, const char* key) {
    runtime::Dynamic v;
    if (record.isNull() || !runtime::tryGetField(record, key, v) || v.isNull()) return 0;
    return runtime::toFloat(v);
}

// Reads a field of the save slot, null when there is no data or no such field. It is meaningful
// only once create() has bound the slot.
runtime::Dynamic saved(const char* key) {
    runtime::Dynamic data = FlxG::save()->data, v;
    if (data.isNull() || !runtime::tryGetField(data, key, v)) return {};
    return v;
}

std::string easterEgg() {
    runtime::Dynamic v = saved("lumenDevsEasterEgg");
    std::string word = v.isNull() ? std::string() : runtime::toString(v);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return word;
}

// Channel by channel, c0 + t (c1 - c0), each truncated.
int32_t mixColour(uint32_t c0, uint32_t c1, double t) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double a = (c0 >> shift) & 0xFF, b = (c1 >> shift) & 0xFF;
        out |= (static_cast<uint32_t>(a + t * (b - a)) & 0xFF) << shift;
    }
    return static_cast<int32_t>(out);
}

// Eases in and out over 0 to 1: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875. Both halves
// meet at 0.5, so the pulse has no jump.
double quadInOut(double t) { return t <= 0.5 ? 2 * t * t : 1 - 2 * (t - 1) * (t - 1); }

constexpr const char* kLogoImage = "titleLogo";
constexpr const char* kDancerImage = "gfDanceTitle";
constexpr const char* kEnterImage = "titleEnter";
constexpr const char* kStudioImage = "gridhall_logo";
constexpr const char* kLettersImage = "alphabet";  // the intro's lines, in the Alphabet's letters

// The picture the layout names behind the title; none when it names none.
std::optional<std::string> backgroundImage(const runtime::Dynamic& layout) {
    runtime::Dynamic background;
    // A failed lookup leaves the value null, which the string check below turns into "no picture".
    runtime::tryGetField(layout, "backgroundSprite", background);
    if (!background.isString()) return std::nullopt;
    std::string name = runtime::toString(background);
    if (name.empty() || name == "none") return std::nullopt;
    return name;
}

// The intro's pictures decode on workers during the second the first title waits, so the frame
// that builds the intro only uploads them; the ones cached already are left out.
void preloadIntro(const runtime::Dynamic& layout, uint64_t screen) {
    // These have to be the images startIntro() loads; one added there but not here is simply
    // decoded in the frame that needs it.
    std::vector<std::string> images{kLogoImage, kDancerImage, kEnterImage, kStudioImage, kLettersImage};
    if (std::optional<std::string> background = backgroundImage(layout)) images.push_back(*background);
    std::vector<std::string> files;
    for (const std::string& image : images) {
        const std::string key = backend::Paths::imageKey(image);
        if (!backend::Paths::currentTrackedAssets->exists(runtime::Dynamic(key))) files.push_back(backend::Paths::libraryFile(key));
    }
    openfl::display::PicturePreload::start(files, screen);
}

}  // namespace

TitleState::TitleState(runtime::Dynamic transIn, runtime::Dynamic transOut)
    : backend::MusicBeatState(std::move(transIn), std::move(transOut)) {}

void TitleState::create() {
    backend::Paths::clearStoredMemory();
    // The mods come before the intro text, which is merged through backend::Mods.
    backend::Mods::pushGlobalMods();
    backend::Mods::loadTopMod();
    // With a variable timestep, elapsed is the real frame time, which is why update() scales its
    // changes by it.
    FlxG::fixedTimestep = false;

    runtime::Ref<runtime::ArrayObj> lines = getIntroTextShit();
    // With no lines the range would be 0 to -1, so the pick is left out and curWacky stays the
    // empty array it was created with. Both ends of intRange() count, hence the size less one.
    if (!lines->items.empty()) {
        const int32_t pick = FlxG::random()->intRange(0, static_cast<int32_t>(lines->items.size()) - 1, {});
        curWacky = runtime::Ref<runtime::ArrayObj>(lines->items[pick].arrayPtr());
    }

    backend::MusicBeatState::create();

    // Binding comes before everything that reads the slot: the settings and scores below, and each
    // saved() call.
    FlxG::save()->bind(kSaveName, backend::CoolUtil::getSavePath());
    backend::ClientPrefs::loadPrefs();
    // The exchange empties the notice while handing it over, so it is shown once and not again on
    // the next visit to the title.
    if (!backend::ClientPrefs::loadNotice.empty()) ChartErrorBox::showOnNextScreen(std::exchange(backend::ClientPrefs::loadNotice, {}));
    backend::Highscore::load();

    const std::string layoutFile = "images/gfDanceTitle.json";
    std::optional<std::string> layout = backend::Paths::getTextFromFile(layoutFile);
    // Without a layout file an empty record stands in, so number() answers 0 for each position and
    // backgroundImage() answers none.
    titleJSON = layout ? lenientjson::LenientJson::parseData(*layout, runtime::Dynamic(layoutFile)) : runtime::Dynamic(runtime::makeAnon());

    // Done on the first visit only, so coming back to the title does not force fullscreen again on
    // a player who has left it.
    if (!initialized) {
        if (runtime::isTrue(saved("fullscreen"))) FlxG::set_fullscreen(true);
        persistentUpdate = persistentDraw = true;
    }
    // Anything but a map in the save leaves the completion table as it is.
    if (runtime::Dynamic weeks = saved("weekCompleted"); weeks.mapPtr())
        StoryMenuState::weekCompleted = runtime::Ref<runtime::MapObj>(weeks.mapPtr());
    FlxG::mouse()->set_visible(false);

    // A save without the flashing setting sends the player to that screen first. startIntro() does
    // not run on this path, so initialized stays as it was and a first start still gets its full
    // intro afterwards. leftState keeps the two screens from sending the player back and forth
    // when the setting is still unsaved.
    if (saved("flashing").isNull() && !FlashingState::leftState) {
        FlxTransitionableState::skipNextTransIn = true;
        FlxTransitionableState::skipNextTransOut = true;
        switchState(runtime::make<FlashingState>());
    } else if (initialized) {
        startIntro();
    } else {
        // Not before the first frame is out: the workers would compete with drawing it.
        updatesBeforeIntroPreload_ = 1;
        runtime::make<flixel::util::FlxTimer>()->start(1, menuCallback([this] { startIntro(); }), 1);
    }
    backend::GameOverlays::addEffect(backend::GameOverlays::crt, backend::GameOverlays::cameffs);
}

void TitleState::startIntro() {
    // The music starts silent here; restartMenuMusic() starts it again and fades it in on the
    // script's first beat. Music that is already playing is left alone.
    if (!initialized && !FlxG::sound()->music)
        FlxG::sound()->playMusic(runtime::Dynamic(backend::Paths::music("menuTheme")), 0, true, nullptr);
    backend::Conductor::set_bpm(number(titleJSON, "bpm"));
    persistentUpdate = true;
    const bool smooth = backend::ClientPrefs::data->antialiasing;

    auto bg = runtime::make<flixel::FlxSprite>(0, 0);
    bg->antialiasing = smooth;
    if (std::optional<std::string> background = backgroundImage(titleJSON))
        bg->loadGraphic(runtime::Dynamic(backend::Paths::image(*background)), false, 0, 0, false, "");
    else
        bg->makeGraphic(FlxG::width, FlxG::height, static_cast<int32_t>(0xFF000000), false, "");
    add(bg);

    logoBl = runtime::make<flixel::FlxSprite>(number(titleJSON, "titlex"), number(titleJSON, "titley"));
    logoBl->set_frames(backend::Paths::getSparrowAtlas(kLogoImage));
    logoBl->antialiasing = smooth;
    logoBl->animation().addByPrefix("bump", "logo bump", 24, false, false, false);
    logoBl->animation().play("bump", false, false, 0);
    logoBl->updateHitbox();
    // Centring uses the sprite's size, so it has to follow updateHitbox().
    logoBl->screenCenterAxes(flixel::util::FlxAxes::XY);

    // With shaders off this stays null, and the uses below and in update() check for that.
    if (backend::ClientPrefs::data->shaders) swagShader = runtime::make<shaders::ColorSwap>();

    gfDance = runtime::make<flixel::FlxSprite>(number(titleJSON, "gfx"), number(titleJSON, "gfy"));
    gfDance->antialiasing = smooth;
    gfDance->set_alpha(0);
    easterEgg();
    gfDance->set_frames(backend::Paths::getSparrowAtlas(kDancerImage));
    // The left dance starts on frame 30 and goes on with 0 to 14, sixteen frames; the right one
    // takes 15 to 29. At 24 frames a second the left one lasts two thirds of a second and then
    // holds, as neither loops.
    std::vector<int32_t> left{30}, right;
    for (int32_t i = 0; i <= 14; ++i) left.push_back(i);
    for (int32_t i = 15; i <= 29; ++i) right.push_back(i);
    gfDance->animation().addByIndices("danceLeft", "gfDance", left, "", 24, false, false, false);
    gfDance->animation().addByIndices("danceRight", "gfDance", right, "", 24, false, false, false);
    add(gfDance);
    add(logoBl);
    // Both sprites share one shader object, so a single hue change in update() recolours them
    // together.
    if (swagShader) {
        gfDance->shader = swagShader->shader;
        logoBl->shader = swagShader->shader;
    }

    titleText = runtime::make<flixel::FlxSprite>(number(titleJSON, "startx"), number(titleJSON, "starty"));
    titleText->set_frames(backend::Paths::getSparrowAtlas(kEnterImage));
    // The prompt's atlas comes in two layouts, told apart by their frame names; rfind(..., 0) == 0
    // tests for a prefix. One matching frame is enough to choose the newer layout, which also
    // switches on the colour pulse in update().
    bool hasNewFrames = false;
    if (auto* frames = titleText->framesCollection())
        for (const auto& frame : frames->frames) {
            const std::string& name = frame->name;
            hasNewFrames = hasNewFrames || name.rfind("ENTER IDLE", 0) == 0 || name.rfind("ENTER FREEZE", 0) == 0;
        }
    newTitle = hasNewFrames;
    if (newTitle) {
        titleText->animation().addByPrefix("idle", "ENTER IDLE", 24, true, false, false);
        // With flashing turned off in the settings, the press animation uses the "ENTER FREEZE"
        // frames.
        titleText->animation().addByPrefix("press", backend::ClientPrefs::data->flashing ? "ENTER PRESSED" : "ENTER FREEZE", 24, true, false, false);
    } else {
        titleText->animation().addByPrefix("idle", "Press Enter to Begin", 24, true, false, false);
        titleText->animation().addByPrefix("press", "ENTER PRESSED", 24, true, false, false);
    }
    titleText->animation().play("idle", false, false, 0);
    titleText->updateHitbox();

    // Sprites are drawn in the order they are added. The overlay therefore comes after the
    // background, dancer and logo it has to cover, its black screen goes in before any text line,
    // and the studio picture is added later still so that it shows over the black.
    credGroup = runtime::make<flixel::group::FlxGroup>();
    add(credGroup);
    textGroup = runtime::make<flixel::group::FlxGroup>();
    blackScreen = runtime::make<flixel::FlxSprite>();
    blackScreen->makeGraphic(FlxG::width, FlxG::height, static_cast<int32_t>(0xFF000000), false, "");
    credGroup->add(blackScreen);
    credTextShit = runtime::make<objects::Alphabet>(0, 0, "", true);
    credTextShit->screenCenterAxes(flixel::util::FlxAxes::XY);
    credTextShit->visible = false;

    ngSpr = runtime::make<flixel::FlxSprite>(0, FlxG::height * 0.52);
    ngSpr->loadGraphic(runtime::Dynamic(backend::Paths::image(kStudioImage)), false, 0, 0, false, "");
    add(ngSpr);
    ngSpr->visible = false;
    // Height 0 keeps the aspect ratio. The hitbox is updated before centring so that the scaled
    // width is the one centred.
    ngSpr->setGraphicSize(static_cast<int32_t>(ngSpr->get_width() * 0.8), 0);
    ngSpr->updateHitbox();
    ngSpr->screenCenterAxes(flixel::util::FlxAxes::X);
    ngSpr->antialiasing = smooth;

    // The flag is set only after the sprites exist, because update() takes it as leave to use
    // them. On a later visit it is already set, and the overlay just built is removed at once.
    if (initialized) skipIntro();
    else initialized = true;
    backend::Paths::clearUnusedMemory();
}

void TitleState::update(double elapsed) {
    // The counter starts at 1 on a first visit: the first update lowers it to 0, the second finds
    // 0, starts the preload and leaves -1, which keeps this from running again.
    if (updatesBeforeIntroPreload_ >= 0 && updatesBeforeIntroPreload_-- == 0) preloadIntro(titleJSON, serial());
    if (auto& music = FlxG::sound()->music) backend::Conductor::songPosition = music->get_time();

    bool pressedEnter = FlxG::keys()->justPressed->check(FlxKey::fromString("ENTER")) || menuAction("ACCEPT");
    if (auto pad = FlxG::gamepads()->lastActive; pad && pad->justPressed->check(flixel::input::gamepad::FlxGamepadInputID::START))
        pressedEnter = true;

    if (newTitle) {
        // The clamp makes one subtraction enough: from at most 2, a step of at most 1 reaches 3,
        // which wraps to 1. A long stall thus cannot push the timer out of its range.
        titleTimer += std::clamp(elapsed, 0.0, 1.0);
        if (titleTimer > 2) titleTimer -= 2;
    }

    // This block stands before the skipIntro() call further down, so the press that skips the
    // intro cannot open the menu in the same update.
    if (initialized && !transitioning && skippedIntro) {
        if (newTitle && !pressedEnter) {
            double t = titleTimer;
            // Folds the two-second timer into a rise and a fall. At 1.25 the fold gives 0.75,
            // eased to 0.875, and with the default alphas 1 and 0.64 the prompt's alpha becomes
            // 0.685.
            if (t >= 1) t = 2 - t;
            t = quadInOut(t);
            titleText->set_color(mixColour(static_cast<uint32_t>(runtime::toInt(titleTextColors->items[0])),
                                           static_cast<uint32_t>(runtime::toInt(titleTextColors->items[1])), t));
            const double a0 = runtime::toFloat(titleTextAlphas->items[0]), a1 = runtime::toFloat(titleTextAlphas->items[1]);
            titleText->set_alpha(a0 + t * (a1 - a0));
        }
        if (pressedEnter) {
            titleText->set_color(kWhite);
            titleText->set_alpha(1);
            if (titleText) titleText->animation().play("press", false, false, 0);
            // With flashing off the flash is white at alpha 0x4C, about 30 percent.
            FlxG::camera()->flash(backend::ClientPrefs::data->flashing ? kWhite : 0x4CFFFFFF, 1, nullptr, false);
            menuSound("confirmMenu", 0.7);
            // Blocks further presses during the second before the switch, and stops the pulse from
            // overwriting the white set above.
            transitioning = true;
            runtime::make<flixel::util::FlxTimer>()->start(1, menuCallback([this] {
                switchState(mustUpdate ? backend::byname::screen("states.OutdatedState") : backend::byname::screen("states.MainMenuState"));
                closedState = true;
            }), 1);
        }
    }
    if (initialized && pressedEnter && !skippedIntro) skipIntro();

    if (swagShader) {
        // The hue moves by 0.1 a second whatever the frame rate.
        if (menuAction("UI_LEFT")) swagShader->set_hue(swagShader->get_hue() - 0.1 * elapsed);
        if (menuAction("UI_RIGHT")) swagShader->set_hue(swagShader->get_hue() + 0.1 * elapsed);
    }
    backend::MusicBeatState::update(elapsed);
}

void TitleState::beatHit() {
    backend::MusicBeatState::beatHit();
    // Forced, so a bump still running starts over on the beat. The null check covers beats that
    // arrive before startIntro() has built the sprites.
    if (logoBl) logoBl->animation().play("bump", true, false, 0);
    if (gfDance) {
        // Flipped before use: on a new screen the first beat makes it true and plays "danceRight",
        // the second "danceLeft".
        danceLeft = !danceLeft;
        gfDance->animation().play(danceLeft ? "danceRight" : "danceLeft", false, false, 0);
    }
    // Once the title has been left for the menu, no later visit plays the script.
    if (!closedState) runBeatScript();
}

// Each line becomes an array of its parts between "--": "one--two" gives "one" and "two", a line
// without the mark gives itself as the only part, and a trailing mark gives an empty last part. So
// no entry is ever an empty array.
runtime::Ref<runtime::ArrayObj> TitleState::getIntroTextShit() {
    auto lines = runtime::makeArray();
    runtime::Ref<runtime::ArrayObj> merged = backend::Mods::mergeAllTextsNamed("data/introText.txt", std::string("assets/shared/"));
    for (const runtime::Dynamic& line : merged->items) {
        const std::string text = runtime::toString(line);
        auto parts = runtime::makeArray();
        for (size_t start = 0;;) {
            size_t cut = text.find("--", start);
            parts->items.emplace_back(text.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
            if (cut == std::string::npos) break;
            start = cut + 2;
        }
        lines->items.emplace_back(parts);
    }
    return lines;
}

// Each line goes into both groups: credGroup draws it over the black screen, while textGroup
// counts the lines for the next row and lists them for deleteCoolText().
runtime::Ref<objects::Alphabet> TitleState::introText(const std::string& text, double y) {
    auto line = runtime::make<objects::Alphabet>(0, 0, text, true);
    line->set_x((FlxG::width - line->get_width()) / 2);
    line->set_y(line->get_y() + y);
    credGroup->add(line);
    textGroup->add(line);
    return line;
}

// Rows are counted from the array, not from the lines already shown, so the script clears the old
// lines before it calls this again.
void TitleState::createCoolText(const runtime::Ref<runtime::ArrayObj>& textArray, double offset) {
    if (!credGroup || !textGroup || !textArray) return;
    for (size_t i = 0; i < textArray->items.size(); ++i) introText(runtime::toString(textArray->items[i]), 200 + 60.0 * i + offset);
}

void TitleState::addMoreText(const std::string& text, double offset) {
    if (!credGroup || !textGroup) return;
    // The next row comes from the number of lines still up, which is why every line has to be in
    // textGroup.
    introText(text, 200 + 60.0 * textGroup->get_length() + offset);
}

void TitleState::deleteCoolText() {
    while (textGroup && textGroup->get_length() > 0) {
        // The local Ref holds the line through both removals. Removal has to splice (true):
        // otherwise the group would keep an empty slot and its length, and the loop would not end.
        runtime::Ref<flixel::FlxBasic> first = textGroup->members[0];
        credGroup->remove(first, true);
        textGroup->remove(first, true);
    }
}

std::string TitleState::wackyPart(size_t index) const {
    // Lines with fewer parts than the script asks for give an empty text, not an access past the
    // end.
    return curWacky && index < curWacky->items.size() ? runtime::toString(curWacky->items[index]) : std::string();
}

// Beats count from 1, and those without a case, such as 3, 7 and 11, change nothing. An early skip
// does not stop the count: later lines go into groups that are off the screen, and the skipIntro()
// of beat 17 returns at once.
void TitleState::runBeatScript() {
    switch (++sickBeats) {
        case 1: restartMenuMusic(); break;
        case 2: createCoolText(runtime::makeArray({"saffra", "vale", "juniper", "oskar"})); break;
        // Row 4 after the four names at 200, 260, 320 and 380, so it appears at 440.
        case 4: addMoreText("present"); break;
        case 5: deleteCoolText(); break;
        // The offset lifts the lines to 160 and 220; beat 8 passes the same -40 so that its line
        // follows at 280.
        case 6: createCoolText(runtime::makeArray({"In association", "with"}), -40); break;
        case 8:
            addMoreText("gridhall", -40);
            if (ngSpr) ngSpr->visible = true;
            break;
        case 9:
            deleteCoolText();
            if (ngSpr) ngSpr->visible = false;
            break;
        case 10: createCoolText(runtime::makeArray({wackyPart(0)})); break;
        case 12: addMoreText(wackyPart(1)); break;
        case 13: deleteCoolText(); break;
        case 14: addMoreText("Sorvel"); break;
        case 15: addMoreText("Dask"); break;
        case 16: addMoreText("Zestro"); break;
        case 17: skipIntro(); break;
        default: break;
    }
}

void TitleState::restartMenuMusic() {
    FlxG::sound()->playMusic(runtime::Dynamic(backend::Paths::music("menuTheme")), 0, true, nullptr);
    // Fades from silence to 0.7 over four seconds.
    FlxG::sound()->music->fadeIn(4, 0, 0.7, nullptr);
}

void TitleState::removeIntroOverlay() {
    remove(ngSpr, false);
    remove(credGroup, false);
}

// Ends the intro once; the confirm press, the last beat and a later visit's startIntro() can all
// ask for it. Without playJingle it only uncovers the title. With it, the saved word chooses a
// jingle, and a word that matches none uncovers the title and restarts the music.
void TitleState::skipIntro() {
    if (skippedIntro) return;
    if (!playJingle) {
        removeIntroOverlay();
        FlxG::camera()->flash(kWhite, 4, nullptr, false);
        easterEgg();
        skippedIntro = true;
        return;
    }
    const std::string word = easterEgg();
    const Jingle* jingle = nullptr;
    for (const Jingle& j : kJingles)
        if (word == j.word) jingle = &j;
    if (!jingle) {
        removeIntroOverlay();
        FlxG::camera()->flash(kWhite, 2, nullptr, false);
        skippedIntro = true;
        playJingle = false;
        restartMenuMusic();
        return;
    }
    // Holds back confirm presses until the jingle's callback clears it, although skippedIntro is
    // already set at the end of this method.
    transitioning = true;
    // A jingle missing from the assets counts as one that has already ended.
    runtime::Ref<openfl::media::Sound> sound = backend::Paths::sound(jingle->sound);
    // This jingle keeps the overlay up for 3.2 seconds and uncovers the title with a flash. The
    // other two uncover it at once and wait for the sound to end before the music returns.
    if (jingle == &kJingles[2]) {
        if (sound) FlxG::sound()->play(runtime::Dynamic(sound), 1, false, nullptr, true, nullptr);
        runtime::make<flixel::util::FlxTimer>()->start(3.2, menuCallback([this] {
            removeIntroOverlay();
            FlxG::camera()->flash(kWhite, 0.6, nullptr, false);
            transitioning = false;
        }), 1);
    } else {
        removeIntroOverlay();
        FlxG::camera()->flash(kWhite, 3, nullptr, false);
        runtime::Dynamic ended = menuCallback([this] {
            restartMenuMusic();
            transitioning = false;
        });
        // With no sound there is nothing to call back, so the callback runs directly; otherwise
        // transitioning would stay set and the title would take no press.
        if (sound) FlxG::sound()->play(runtime::Dynamic(sound), 1, false, nullptr, true, ended);
        else runtime::call(ended, {});
    }
    // The jingle is used up, so the next skip is a plain one unless the flag is set again.
    playJingle = false;
    skippedIntro = true;
}

}  // namespace states

// Makes the members available under the quoted names, which therefore have to stay as they are
// when a member is renamed. The default arguments repeat those of the class declaration and must
// be kept in step with them.
LUMEN_CLASS(states::TitleState, "states.TitleState", backend::MusicBeatState) {
    using states::TitleState;
    b.constructor<runtime::Dynamic, runtime::Dynamic>({nullptr, nullptr});
    b.var<&TitleState::blackScreen>("blackScreen");
    b.var<&TitleState::credGroup>("credGroup");
    b.var<&TitleState::credTextShit>("credTextShit");
    b.var<&TitleState::textGroup>("textGroup");
    b.var<&TitleState::ngSpr>("ngSpr");
    b.var<&TitleState::titleTextColors>("titleTextColors");
    b.var<&TitleState::titleTextAlphas>("titleTextAlphas");
    b.var<&TitleState::curWacky>("curWacky");
    b.var<&TitleState::wackyImage>("wackyImage");
    b.var<&TitleState::mustUpdate>("mustUpdate");
    b.var<&TitleState::titleJSON>("titleJSON");
    b.var<&TitleState::logoBl>("logoBl");
    b.var<&TitleState::gfDance>("gfDance");
    b.var<&TitleState::danceLeft>("danceLeft");
    b.var<&TitleState::titleText>("titleText");
    b.var<&TitleState::swagShader>("swagShader");
    b.var<&TitleState::transitioning>("transitioning");
    b.var<&TitleState::newTitle>("newTitle");
    b.var<&TitleState::titleTimer>("titleTimer");
    b.var<&TitleState::sickBeats>("sickBeats");
    b.var<&TitleState::skippedIntro>("skippedIntro");
    b.var<&TitleState::increaseVolume>("increaseVolume");
    b.staticVar<&TitleState::muteKeys>("muteKeys");
    b.staticVar<&TitleState::volumeDownKeys>("volumeDownKeys");
    b.staticVar<&TitleState::volumeUpKeys>("volumeUpKeys");
    b.staticVar<&TitleState::initialized>("initialized");
    b.staticVar<&TitleState::updateVersion>("updateVersion");
    b.staticVar<&TitleState::playJingle>("playJingle");
    b.staticVar<&TitleState::closedState>("closedState");
    b.method<&TitleState::update>("update");
    b.method<&TitleState::create>("create");
    b.method<&TitleState::beatHit>("beatHit");
    b.method<&TitleState::startIntro>("startIntro");
    b.method<&TitleState::getIntroTextShit>("getIntroTextShit");
    b.method<&TitleState::createCoolText>("createCoolText", {0.0});
    b.method<&TitleState::addMoreText>("addMoreText", {0.0});
    b.method<&TitleState::deleteCoolText>("deleteCoolText");
    b.method<&TitleState::skipIntro>("skipIntro");
}
