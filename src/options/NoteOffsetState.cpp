/*
 * Lets the player tune two things against a live stage and a looping beat: where the rating and
 * the combo digits pop up, and the delay of the notes. update() settles which device is in use,
 * then runs comboStep() or delayStep() depending on `onComboMenu`. Both write straight into
 * ClientPrefs::data, and repositionCombo() or updateNoteDelay() brings the picture in line.
 * beatHit() drives the dancing, the camera bump and the beat text from the music's position.
 * create() must have built the sprites before any of the other steps run, and leave() stops the
 * tweens and picks the music for the next screen.
 */
#include "options/NoteOffsetState.h"

#include <algorithm>
#include <cmath>

#include "backend/BaseStage.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Controls.h"
#include "backend/DiscordClient.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/input/FlxInputState.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/util/FlxAxes.h"
#include "options/OptionsLook.h"
#include "options/OptionsState.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"
#include "backend/ByClassName.h"
#include "states/PlaySupport.h"
#include "states/PopUpSprite.h"

namespace options {

using flixel::FlxG;
using flixel::input::FlxInputState;
using flixel::util::FlxAxes;
using Pad = flixel::input::gamepad::FlxGamepadInputID;
using runtime::Dynamic;

namespace {

constexpr int32_t kShift = 16, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kA = 65, kD = 68, kW = 87, kS = 83;

bool key(int32_t code, int32_t state = FlxInputState::JUST_PRESSED) { return FlxG::keys()->checkStatus(code, state); }
bool pad(int32_t button, int32_t state = FlxInputState::JUST_PRESSED) { return FlxG::gamepads()->anyHasState(button, state); }
// Dereferences the shared instance without a test, so Controls must exist before this screen is
// created.
backend::Controls& input() { return *backend::Controls::instance; }

runtime::Ref<flixel::text::FlxText> monoText(double x, double y, double width, int32_t size) {
    auto text = runtime::make<flixel::text::FlxText>(x, y, width, "", size);
    look::outlinedFont(*text, "mono.ttf", size, "center", 2);
    text->scrollFactor().set(0, 0);
    return text;
}

// Points on the edges count as inside. Both sides must be in the same coordinates, here those of
// camHUD.
bool inside(const flixel::FlxObject& box, double x, double y) {
    return x >= box.get_x() && x <= box.get_x() + box.get_width() && y >= box.get_y() && y <= box.get_y() + box.get_height();
}

}  // namespace

NoteOffsetState::NoteOffsetState() = default;

// Entries 0 and 1 are the rating's x and y, 2 and 3 those of the digits. A missing list or an
// entry that is no number reads as 0.
int32_t NoteOffsetState::offset(size_t i) const {
    const runtime::Ref<runtime::ArrayObj>& list = backend::ClientPrefs::data->comboOffset;
    return list && list->get(static_cast<int64_t>(i)).isNumber() ? runtime::toInt(list->get(static_cast<int64_t>(i))) : 0;
}

// Fills gaps with zeros first, so any index can be written: setOffset(3, 5) on an empty list gives
// 0, 0, 0, 5.
void NoteOffsetState::setOffset(size_t i, int32_t value) {
    runtime::Ref<runtime::ArrayObj>& list = backend::ClientPrefs::data->comboOffset;
    if (!list) list = runtime::makeArray();
    while (list->items.size() <= i) list->push(Dynamic(0));
    list->items[i] = Dynamic(value);
}

// The order matters: cameras come before the sprites that are put on them, and whatever
// repositionCombo(), updateNoteDelay() and updateMode() touch comes before those calls.
void NoteOffsetState::create() {
    backend::DiscordClient::changePresence(std::string("Delay/Combo Offset Menu"));
    camGame = initLumenCamera();
    camHUD = runtime::make<flixel::FlxCamera>();
    camOther = runtime::make<flixel::FlxCamera>();
    // Clears the alpha byte of the background colour, so the two upper cameras let the game camera
    // show through.
    camHUD->bgColor &= 0x00FFFFFF;
    camOther->bgColor &= 0x00FFFFFF;
    // The false keeps these cameras from being default draw targets: an object appears on camHUD
    // only when it is assigned to it.
    FlxG::cameras()->add(camHUD, false);
    FlxG::cameras()->add(camOther, false);
    camGame->get_scroll()->set(120, 130);
    persistentUpdate = true;
    FlxG::sound()->pause();

    backend::Paths::setCurrentLevel(stageDirectory);
    // The stage registers itself with this screen and builds its sprites into it.
    backend::byname::create<backend::BaseStage>("states.stages.StageWeek1");
    // Adds the character's own shift to the base position. With a positionArray of 0, 350, gf
    // would move from 400, 130 to 400, 480.
    auto placed = [](objects::Character& character) {
        character.set_x(character.get_x() + states::play::element(character.positionArray, 0));
        character.set_y(character.get_y() + states::play::element(character.positionArray, 1));
    };
    gf = runtime::make<objects::Character>(400, 130, "gf", false);
    placed(*gf);
    gf->scrollFactor().set(0.95, 0.95);
    boyfriend = runtime::make<objects::Character>(770, 100, "bf", true);
    placed(*boyfriend);
    add(gf);
    add(boyfriend);

    const bool smooth = backend::ClientPrefs::data->antialiasing;
    // Never added to the screen: it only serves as the horizontal anchor for repositionCombo(). At
    // a width of 1280 its x is 448.
    coolText = runtime::make<flixel::text::FlxText>(0, 0, 0, "", 32);
    coolText->screenCenterAxes(FlxAxes::XY);
    coolText->set_x(FlxG::width * 0.35);

    auto hudSprite = [this, smooth](const std::string& image, double x, double scale) {
        auto sprite = runtime::make<flixel::FlxSprite>(x, 0);
        sprite->loadGraphic(Dynamic(backend::Paths::image(image)), false, 0, 0, false, "");
        sprite->setCameras({camHUD});
        sprite->antialiasing = smooth;
        // A height of 0 keeps the proportions, and the width is cut to whole pixels: 101 wide at
        // 0.5 gives 50. updateHitbox() must follow, since centring and the drag test use the
        // scaled size.
        sprite->setGraphicSize(std::trunc(sprite->get_width() * scale), 0);
        sprite->updateHitbox();
        return sprite;
    };
    rating = hudSprite("sick", 0, 0.7);
    add(rating);
    comboNums = runtime::make<flixel::group::FlxSpriteGroup>();
    comboNums->setCameras({camHUD});
    add(comboNums);
    // Three random digits as a sample combo, at x 0, 43 and 86 within the group.
    for (int32_t i = 0; i < 3; ++i) comboNums->add(hudSprite("num" + std::to_string(FlxG::random()->intRange(0, 9, {})), 43 * i, 0.5));
    dumbTexts = runtime::make<flixel::group::FlxTypedGroup>();
    dumbTexts->setCameras({camHUD});
    add(dumbTexts);
    createTexts();
    // Needs the rating, the digits and the text rows, because it ends by refilling those rows.
    repositionCombo();

    beatText = runtime::make<objects::Alphabet>(0, 0, "Beat Hit!", true);
    beatText->setScale(0.6, 0.6);
    beatText->set_x(beatText->get_x() + 260);
    beatText->set_alpha(0);
    // The pull downwards works against the upward speed that beatHit() gives. Both y and speed are
    // set anew there, so the fall before the first hit doesn't matter.
    beatText->acceleration().y = 250;
    beatText->visible = false;
    add(beatText);

    timeTxt = monoText(0, 600, FlxG::width, 32);
    timeTxt->visible = false;
    timeTxt->setCameras({camHUD});
    // Must come before updateNoteDelay(), which writes barPercent back to the preferences and
    // would otherwise overwrite the saved delay.
    barPercent = backend::ClientPrefs::data->noteOffset;
    updateNoteDelay();

    // The bar asks for barPercent through this function, so changing the field is enough to move
    // it. Its y depends on the height of timeTxt, which has its text by now.
    timeBar = runtime::make<objects::Bar>(0, timeTxt->get_y() + timeTxt->get_height() / 3, "healthBar",
                                          Dynamic(runtime::makeFunction([this](runtime::Args) { return Dynamic(barPercent); }, 0)), delayMin, delayMax);
    timeBar->scrollFactor().set(0, 0);
    timeBar->screenCenterAxes(FlxAxes::X);
    timeBar->visible = false;
    timeBar->setCameras({camHUD});
    timeBar->leftBar->set_color(static_cast<int32_t>(0xFF00FF00));
    add(timeBar);
    // Added after the bar so that the text is drawn on top of it.
    add(timeTxt);

    auto blackBox = runtime::make<flixel::FlxSprite>();
    blackBox->makeGraphic(FlxG::width, 40, static_cast<int32_t>(0xFF000000), false, "");
    blackBox->scrollFactor().set(0, 0);
    blackBox->set_alpha(0.6);
    blackBox->setCameras({camHUD});
    add(blackBox);

    changeModeText = runtime::make<flixel::text::FlxText>(0, 4, FlxG::width, "", 32);
    changeModeText->setFormat(Dynamic(backend::Paths::font("mono.ttf")), 32, static_cast<int32_t>(0xFFFFFFFF), Dynamic("center"), nullptr, 0, true);
    changeModeText->scrollFactor().set(0, 0);
    changeModeText->setCameras({camHUD});
    add(changeModeText);

    controllerPointer = look::pointerCircle(20);
    controllerPointer->screenCenterAxes(FlxAxes::XY);
    controllerPointer->set_alpha(0.6);
    controllerPointer->setCameras({camHUD});
    add(controllerPointer);

    updateMode();
    // Set to true so that, with controller mode off, the first update() sees a change and applies
    // the mouse state once. With it on, the pointer stays in the centre.
    _lastControllerMode = true;
    // At 128 beats a minute a beat lasts about 0.47 s and four of them 1.875 s, so the one-second
    // tweens in beatHit() finish before the next ones start.
    backend::Conductor::set_bpm(128);
    look::playMusic("offsetSong");
    backend::MusicBeatState::create();
}

// Two pairs of label and value with a gap of 24 between them: the rows sit at y 48, 78, 132 and
// 162. A second call would add four more rows, which reloadTexts() leaves blank.
void NoteOffsetState::createTexts() {
    for (int32_t i = 0; i < 4; ++i) {
        auto text = runtime::make<flixel::text::FlxText>(10, 48 + i * 30 + (i >= 2 ? 24 : 0), 0, "", 24);
        look::outlinedFont(*text, "mono.ttf", 24, "left", 2);
        text->scrollFactor().set(0, 0);
        dumbTexts->add(text);
        text->setCameras({camHUD});
    }
}

// Rows are known by their index alone, so the order in which createTexts() adds them must stay.
void NoteOffsetState::reloadTexts() {
    for (size_t i = 0; i < dumbTexts->members.size(); ++i) {
        auto* text = dynamic_cast<flixel::text::FlxText*>(dumbTexts->members[i].get());
        if (!text) continue;
        if (i == 0) text->set_text("Rating Offset:");
        else if (i == 1) text->set_text("[" + std::to_string(offset(0)) + ", " + std::to_string(offset(1)) + "]");
        else if (i == 2) text->set_text("Numbers Offset:");
        else if (i == 3) text->set_text("[" + std::to_string(offset(2)) + ", " + std::to_string(offset(3)) + "]");
    }
}

// Starts from the screen centre each time, so repeated calls don't add up. With the anchor at 448
// and a rating offset of 10, 20, x becomes 448 - 40 + 10 = 418 and y lies 80 above the centred
// place. A positive y offset moves up, hence the minus signs. Only the sprites are passed on to be
// held on screen.
void NoteOffsetState::repositionCombo() {
    rating->screenCenterAxes(FlxAxes::XY);
    rating->set_x(coolText->get_x() - 40 + offset(0));
    rating->set_y(rating->get_y() - (60 + offset(1)));
    comboNums->screenCenterAxes(FlxAxes::XY);
    comboNums->set_x(coolText->get_x() - 90 + offset(2));
    comboNums->set_y(comboNums->get_y() + 80 - offset(3));
    // Shown where a song holds them: inside the screen, whatever the offsets.
    states::PopUpSprite::holdOnScreen(*rating);
    states::PopUpSprite::holdOnScreen(*comboNums);
    reloadTexts();
}

void NoteOffsetState::updateNoteDelay() {
    // Rounds to the nearest whole millisecond, halves upwards for negative values too: 12.5
    // becomes 13 and -2.5 becomes -2.
    backend::ClientPrefs::data->noteOffset = static_cast<int32_t>(std::floor(barPercent + 0.5));
    timeTxt->set_text("Current offset: " + std::to_string(static_cast<int64_t>(std::floor(barPercent))) + " ms");
}

// The one place that derives visibility from `onComboMenu` and the controller mode; it has to be
// called after either of them changes.
void NoteOffsetState::updateMode() {
    rating->visible = comboNums->visible = dumbTexts->visible = onComboMenu;
    timeBar->visible = timeTxt->visible = beatText->visible = !onComboMenu;
    const bool controller = input().controllerMode;
    // Both pointers are hidden first and one comes back only in the combo menu, since nothing can
    // be dragged in the delay menu.
    controllerPointer->visible = false;
    FlxG::mouse()->set_visible(false);
    if (onComboMenu) {
        FlxG::mouse()->set_visible(!controller);
        controllerPointer->visible = controller;
    }
    std::string text = "< " + std::string(onComboMenu ? "COMBO OFFSET" : "NOTE/BEAT DELAY") + " " +
                       (controller ? "(PRESS START TO SWITCH)" : "(PRESS ACCEPT TO SWITCH)") + " >";
    changeModeText->set_text(text);
}

// In controller mode this is the top left corner of the drawn pointer, otherwise the mouse as
// camHUD sees it. Both can therefore be compared with the HUD sprites.
void NoteOffsetState::pointerPosition(double& x, double& y) const {
    if (input().controllerMode) {
        x = controllerPointer->get_x();
        y = controllerPointer->get_y();
        return;
    }
    runtime::Ref<flixel::math::FlxPoint> at = FlxG::mouse()->getScreenPosition(camHUD, nullptr);
    x = at->x;
    y = at->y;
}

void NoteOffsetState::update(double elapsed) {
    // Shift or the left shoulder button makes steps larger: 10 pixels instead of 1 in the combo
    // menu, and three times the speed while holding in the delay menu.
    const bool fast = key(kShift, FlxInputState::PRESSED) || pad(Pad::LEFT_SHOULDER, FlxInputState::PRESSED);
    const double step = fast ? (onComboMenu ? 10 : 3) : 1;
    // A gamepad press turns controller mode on and a mouse click turns it off. If both happen in
    // one frame, the gamepad wins.
    if (FlxG::gamepads()->anyButton(FlxInputState::JUST_PRESSED)) input().controllerMode = true;
    else if (FlxG::mouse()->get_justPressed()) input().controllerMode = false;
    if (input().controllerMode != _lastControllerMode) {
        FlxG::mouse()->set_visible(!input().controllerMode);
        controllerPointer->visible = input().controllerMode;
        if (input().controllerMode) {
            // The drawn pointer takes over at the mouse's place, so it doesn't jump when the
            // player picks up the pad.
            runtime::Ref<flixel::math::FlxPoint> at = FlxG::mouse()->getScreenPosition(camHUD, nullptr);
            controllerPointer->setPosition(at->x, at->y);
        }
        // Comes after the two visibility lines above and overrides them, which keeps both pointers
        // hidden in the delay menu.
        updateMode();
        _lastControllerMode = input().controllerMode;
    }

    if (onComboMenu) comboStep(elapsed, step);
    else delayStep(elapsed, step);

    // On a pad only START switches, because comboStep() uses the accept button to grab things. The
    // switch comes after the step, so the other menu gets its first step in the next frame.
    if (input().controllerMode ? pad(Pad::START) : input().get_ACCEPT()) {
        onComboMenu = !onComboMenu;
        updateMode();
    }
    if (input().get_BACK()) leave();

    // Set before the base update, so that whatever reads the song position there gets this frame's
    // time.
    if (auto& music = FlxG::sound()->music) backend::Conductor::songPosition = music->get_time();
    backend::MusicBeatState::update(elapsed);
}

// Handles single steps by key first, then dragging, then reset. Each path stores the offsets
// before it calls repositionCombo().
void NoteOffsetState::comboStep(double elapsed, double step) {
    const bool controller = input().controllerMode;
    if (FlxG::keys()->justPressed->get_ANY() || FlxG::gamepads()->anyButton(FlxInputState::JUST_PRESSED)) {
        const bool inputs[8] = {
            controller ? pad(Pad::DPAD_LEFT) : key(kLeft),
            controller ? pad(Pad::DPAD_RIGHT) : key(kRight),
            controller ? pad(Pad::DPAD_UP) : key(kUp),
            controller ? pad(Pad::DPAD_DOWN) : key(kDown),
            controller ? pad(Pad::RIGHT_STICK_DIGITAL_LEFT) : key(kA),
            controller ? pad(Pad::RIGHT_STICK_DIGITAL_RIGHT) : key(kD),
            controller ? pad(Pad::RIGHT_STICK_DIGITAL_UP) : key(kW),
            controller ? pad(Pad::RIGHT_STICK_DIGITAL_DOWN) : key(kS),
        };
        // Left, right, up, down of the rating, then of the digits; y counts upward.
        static constexpr int kSign[8] = {-1, 1, 1, -1, -1, 1, 1, -1};
        bool moved = false;
        for (size_t i = 0; i < 8; ++i)
            if (inputs[i]) {
                // Maps eight inputs to four entries: i / 4 picks rating or digits, and i % 4 / 2
                // picks x or y. W is i = 6, so the entry is 1 * 2 + 1 = 3, the digits' y; with
                // shift held it grows by 10. Opposite keys in the same frame cancel out, since
                // each step reads the value just written.
                const size_t entry = (i / 4) * 2 + (i % 4) / 2;
                setOffset(entry, static_cast<int32_t>(offset(entry) + kSign[i] * step));
                moved = true;
            }
        if (moved) repositionCombo();
    }

    bool stickMoved = false, padPress = false, padRelease = false;
    if (controller) {
        stickMoved = look::movePointerWithStick(*controllerPointer, elapsed);
        // START is left out even if it is bound to accept, since it already switches the menu in
        // update().
        padPress = input().justPressed("accept") && !pad(Pad::START);
        padRelease = input().justReleased("accept") && !pad(Pad::START, FlxInputState::JUST_RELEASED);
    }
    if (FlxG::mouse()->get_justPressed() || padPress) {
        // Three states: empty means nothing is held, true the digits, false the rating. The digits
        // are tested first, so they win where the two overlap.
        holdingObjectType.reset();
        pointerPosition(startMousePos->x, startMousePos->y);
        if (inside(*comboNums, startMousePos->x, startMousePos->y)) {
            holdingObjectType = true;
            startComboOffset->set(offset(2), offset(3));
        } else if (inside(*rating, startMousePos->x, startMousePos->y)) {
            holdingObjectType = false;
            startComboOffset->set(offset(0), offset(1));
        }
    }
    if (FlxG::mouse()->get_justReleased() || padRelease) holdingObjectType.reset();
    // This tests whether a value is present, not which one, so a held rating (false) passes as
    // well.
    if (holdingObjectType && (FlxG::mouse()->justMoved || stickMoved)) {
        double x = 0, y = 0;
        pointerPosition(x, y);
        const size_t i = *holdingObjectType ? 2 : 0;
        // Always counted from the point and offset at the press, so rounding errors don't pile up
        // during a drag. The y axis is flipped: from an offset of 20, moving 15 pixels down gives
        // floor(15 - 20 + 0.5) = -5, stored as 5.
        setOffset(i, static_cast<int32_t>(std::floor(x - startMousePos->x + startComboOffset->x + 0.5)));
        setOffset(i + 1, -static_cast<int32_t>(std::floor((y - startMousePos->y) - startComboOffset->y + 0.5)));
        repositionCombo();
    }
    if (input().get_RESET()) {
        for (size_t i = 0; i < backend::ClientPrefs::data->comboOffset->items.size(); ++i) setOffset(i, 0);
        repositionCombo();
    }
}

// A tap moves the delay by exactly 1 ms from the stored value; holding a direction slides it. Each
// change is limited to delayMin..delayMax before it is stored.
void NoteOffsetState::delayStep(double elapsed, double step) {
    auto bounded = [this](double value) { return std::clamp(value, static_cast<double>(delayMin), static_cast<double>(delayMax)); };
    if (input().get_UI_LEFT_P()) {
        barPercent = bounded(backend::ClientPrefs::data->noteOffset - 1);
        updateNoteDelay();
    } else if (input().get_UI_RIGHT_P()) {
        barPercent = bounded(backend::ClientPrefs::data->noteOffset + 1);
        updateNoteDelay();
    }
    const bool left = input().get_UI_LEFT();
    const bool held = left || input().get_UI_RIGHT();
    if (held) holdTime += elapsed;
    if (input().get_UI_LEFT_R() || input().get_UI_RIGHT_R()) holdTime = 0;
    // Sliding starts after half a second. At 60 frames a second, a step of 1 moves about 1.67 ms a
    // frame and a step of 3 moves 5. barPercent keeps the fraction between frames, which the
    // rounded preference would lose. With both directions held, left wins.
    if (held && holdTime > 0.5) {
        barPercent = bounded(barPercent + step * 100 * elapsed * (left ? -1 : 1));
        updateNoteDelay();
    }
    // Comes last, so a reset beats a slide in the same frame. Clearing holdTime makes a direction
    // that is still held wait another half second.
    if (input().get_RESET()) {
        holdTime = 0;
        barPercent = 0;
        updateNoteDelay();
    }
}

void NoteOffsetState::leave() {
    // The tweens work on this screen's camera and text, and their callbacks capture `this`, so
    // they must not run on after the screen is left.
    if (zoomTween) zoomTween->cancel();
    if (beatTween) beatTween->cancel();
    persistentUpdate = false;
    switchState(runtime::make<OptionsState>());
    // When the options were opened from a song, the pause music comes back, or with "None" the
    // current music is silenced by its volume. Otherwise the menu theme replaces this screen's
    // song.
    if (OptionsState::onPlayState) {
        const std::string& song = backend::ClientPrefs::data->pauseMusic;
        if (song != "None") look::playMusic(backend::Paths::formatToSongPath(song));
        else if (auto& music = FlxG::sound()->music) music->set_volume(0);
    } else {
        look::playMusic("menuTheme");
    }
    FlxG::mouse()->set_visible(false);
}

void NoteOffsetState::beatHit() {
    backend::MusicBeatState::beatHit();
    // Acts once per beat, even if the base class reports the same beat again; lastBeatHit is
    // updated at the end for this.
    if (curBeat == lastBeatHit) return;
    if (curBeat % 2 == 0) {
        boyfriend->dance();
        gf->dance();
    }
    // True on beats 2, 6, 10 and so on. The tweens run in the combo menu too, where the beat text
    // is merely invisible.
    if (curBeat % 4 == 2) {
        camGame->set_zoom(1.15);
        // A tween still running would pull the zoom against the new one. When one ends by itself,
        // its callback clears the field, so no finished tween is cancelled later.
        if (zoomTween) zoomTween->cancel();
        zoomTween = flixel::tweens::FlxTween::tween(
            Dynamic(camGame), Dynamic(states::play::record({{"zoom", 1.0}})), 1,
            Dynamic(states::play::record({{"ease", states::play::ease(&flixel::tweens::FlxEase::circOut)},
                                          {"onComplete", runtime::makeAction([this] { zoomTween = nullptr; })}})));
        beatText->set_alpha(1);
        beatText->set_y(320);
        // With the acceleration of 250 the text climbs 150 * 150 / 500 = 45 pixels, from 320 to
        // 275, in 0.6 s. It is sinking again when the fade ends after one second, at about 295.
        beatText->velocity().y = -150;
        if (beatTween) beatTween->cancel();
        beatTween = flixel::tweens::FlxTween::tween(
            Dynamic(beatText), Dynamic(states::play::record({{"alpha", 0.0}})), 1,
            Dynamic(states::play::record({{"ease", states::play::ease(&flixel::tweens::FlxEase::sineIn)},
                                          {"onComplete", runtime::makeAction([this] { beatTween = nullptr; })}})));
    }
    lastBeatHit = curBeat;
}

}  // namespace options

// Registers the fields and the listed methods by name. The per-frame steps, leave() and the offset
// helpers are not among them and are reached from C++ only.
LUMEN_CLASS(options::NoteOffsetState, "options.NoteOffsetState", backend::MusicBeatState) {
    using options::NoteOffsetState;
    b.constructor<>();
    b.var<&NoteOffsetState::stageDirectory>("stageDirectory");
    b.var<&NoteOffsetState::boyfriend>("boyfriend");
    b.var<&NoteOffsetState::gf>("gf");
    b.var<&NoteOffsetState::camHUD>("camHUD");
    b.var<&NoteOffsetState::camGame>("camGame");
    b.var<&NoteOffsetState::camOther>("camOther");
    b.var<&NoteOffsetState::coolText>("coolText");
    b.var<&NoteOffsetState::rating>("rating");
    b.var<&NoteOffsetState::comboNums>("comboNums");
    b.var<&NoteOffsetState::dumbTexts>("dumbTexts");
    b.var<&NoteOffsetState::barPercent>("barPercent");
    b.var<&NoteOffsetState::delayMin>("delayMin");
    b.var<&NoteOffsetState::delayMax>("delayMax");
    b.var<&NoteOffsetState::timeBar>("timeBar");
    b.var<&NoteOffsetState::timeTxt>("timeTxt");
    b.var<&NoteOffsetState::beatText>("beatText");
    b.var<&NoteOffsetState::beatTween>("beatTween");
    b.var<&NoteOffsetState::changeModeText>("changeModeText");
    b.var<&NoteOffsetState::controllerPointer>("controllerPointer");
    b.var<&NoteOffsetState::_lastControllerMode>("_lastControllerMode");
    b.var<&NoteOffsetState::holdTime>("holdTime");
    b.var<&NoteOffsetState::onComboMenu>("onComboMenu");
    b.var<&NoteOffsetState::holdingObjectType>("holdingObjectType");
    b.var<&NoteOffsetState::startMousePos>("startMousePos");
    b.var<&NoteOffsetState::startComboOffset>("startComboOffset");
    b.var<&NoteOffsetState::zoomTween>("zoomTween");
    b.var<&NoteOffsetState::lastBeatHit>("lastBeatHit");
    b.method<&NoteOffsetState::update>("update");
    b.method<&NoteOffsetState::create>("create");
    b.method<&NoteOffsetState::beatHit>("beatHit");
    b.method<&NoteOffsetState::repositionCombo>("repositionCombo");
    b.method<&NoteOffsetState::createTexts>("createTexts");
    b.method<&NoteOffsetState::reloadTexts>("reloadTexts");
    b.method<&NoteOffsetState::updateNoteDelay>("updateNoteDelay");
    b.method<&NoteOffsetState::updateMode>("updateMode");
}
