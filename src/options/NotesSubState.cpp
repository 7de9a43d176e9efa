/*
 * Runs a screen that edits note colours: three packed 0xAARRGGBB values per lane, held in
 * `dataArray`, which `spawnNotes` points at the settings record's normal or pixel array. A
 * selected lane and a selected one of its three colours decide what an edit touches. Wheel,
 * gradient, palette, hex typing, paste and reset all write that array and then call
 * `updateColors`, which refreshes the readouts and the shaders. `update` reads the input each
 * frame and routes it to typing, selection, pressing or dragging. `_storedColor` holds the last
 * settled colour, so a drag can pass through black or grey without losing its hue. After a change
 * of style, `spawnNotes` has to run before `updateNotes`.
 */
#include "options/NotesSubState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/DiscordClient.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/addons/display/FlxBackdrop.h"
#include "flixel/addons/display/FlxGridOverlay.h"
#include "flixel/input/FlxInputState.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/gamepad/FlxGamepadManager.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxAxes.h"
#include "flixel/util/FlxGradient.h"
#include "lime/system/Clipboard.h"
#include "openfl/display/BitmapData.h"
#include "options/OptionsLook.h"
#include "runtime/Log.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"
#include "shaders/RGBShaderReference.h"
#include "states/MenuSound.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"

namespace options {

using flixel::FlxG;
using flixel::input::FlxInputState;
using runtime::Dynamic;

namespace {

// Key codes in the numbering that `keyJust` and `checkStatus` take.
constexpr int32_t kCtrl = 17, kShift = 16, kLeft = 37, kRight = 39, kEnter = 13;
constexpr double kQuiet = 0.6;  // the volume of the editor's small sounds

// Colour measures on 0xAARRGGBB, channels as 0..1.
double channel(int32_t c, int shift) { return ((static_cast<uint32_t>(c) >> shift) & 0xFF) / 255.0; }
// The V of HSB, which is the largest channel: 0xFF804000 gives 128 / 255, about 0.5.
double brightness(int32_t c) { return std::max({channel(c, 16), channel(c, 8), channel(c, 0)}); }
// The spread between the largest and smallest channel relative to the largest. Black is answered
// first because it would divide by zero.
double saturation(int32_t c) {
    const double v = brightness(c);
    return v == 0 ? 0 : (v - std::min({channel(c, 16), channel(c, 8), channel(c, 0)})) / v;
}
// Degrees from 0 up to 360, with red at 0. Pure green gives atan2(√3, -1) = 120; pure blue gives
// -120, which becomes 240. Greys have no hue and come out as 0, since both arguments are 0.
double hue(int32_t c) {
    const double r = channel(c, 16), g = channel(c, 8), b = channel(c, 0);
    double h = std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180 / std::numbers::pi;
    if (h == 0) return 0;
    return h < 0 ? h + 360 : h;
}
int32_t byte(double v) { return std::clamp(static_cast<int32_t>(std::floor(v * 255 + 0.5)), 0, 255); }
int32_t rgb(double r, double g, double b) {
    return static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(byte(r)) << 16 | static_cast<uint32_t>(byte(g)) << 8 | static_cast<uint32_t>(byte(b)));
}
int32_t grey(double v) { return rgb(v, v, v); }
// Splits the hue into six sectors of 60 degrees; in each, one channel is highest (c), one lowest
// (m) and one in between (x). For h = 90, s = 1, v = 1: k is 1.5, so x is 0.5 and sector 1 gives
// (0.5, 1, 0), or 0xFF80FF00. The fmod folds 360, which the wheel can produce, back to 0.
int32_t fromHSB(double h, double s, double v) {
    const double k = std::fmod(h, 360.0) / 60;
    const double chroma = v * s, m = v - chroma;
    const double x = chroma * (1 - std::abs(std::fmod(k, 2.0) - 1)) + m, c = chroma + m;
    switch (static_cast<int>(k)) {
        case 0: return rgb(c, x, m);
        case 1: return rgb(x, c, m);
        case 2: return rgb(m, c, x);
        case 3: return rgb(m, x, c);
        case 4: return rgb(x, m, c);
        default: return rgb(c, m, x);
    }
}
// Always six upper-case digits without the alpha, zero-padded: 0xFF00000A becomes "00000A". The
// typing code relies on that fixed length, and the buffer has room for it and the terminator.
std::string hex(int32_t c) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", static_cast<uint32_t>(c) & 0xFFFFFF);
    return text;
}
// Six hex digits as an opaque colour, or nothing.
std::optional<int32_t> parseHex(const std::string& digits) {
    // Checking length and digits first means `stoul` can't throw, and keeps out signs and "0x"
    // prefixes, which it would otherwise accept.
    if (digits.size() != 6 || digits.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) return std::nullopt;
    return static_cast<int32_t>(0xFF000000u | std::stoul(digits, nullptr, 16));
}
// Brings a whole number into 0..360 by steps of 361.
int32_t wrap361(int32_t v) {
    while (v < 0) v += 361;
    while (v > 360) v -= 361;
    // Both 0 and 360 are left as they are, so 361 different results are possible; -1 becomes 360.
    return v;
}

bool keyJust(int32_t code) { return FlxG::keys()->checkStatus(code, FlxInputState::JUST_PRESSED); }
backend::Controls& input() { return *backend::Controls::instance; }

// Takes the colour unsigned so that callers can write 0xAARRGGBB literals without a cast. `alpha`
// then fades the whole sprite.
runtime::Ref<flixel::FlxSprite> box(double x, double y, int32_t w, int32_t h, uint32_t color, double alpha) {
    auto sprite = runtime::make<flixel::FlxSprite>(x, y);
    sprite->makeGraphic(w, h, static_cast<int32_t>(color), false, "");
    sprite->set_alpha(alpha);
    return sprite;
}

runtime::Ref<flixel::FlxSprite> image(const std::string& key, double x, double y) {
    auto sprite = runtime::make<flixel::FlxSprite>(x, y);
    sprite->loadGraphic(Dynamic(backend::Paths::image(key)), false, 0, 0, false, "");
    return sprite;
}

bool boxesOverlap(const flixel::FlxObject& a, const flixel::FlxObject& b) {
    return a.get_x() < b.get_x() + b.get_width() && b.get_x() < a.get_x() + a.get_width() && a.get_y() < b.get_y() + b.get_height() &&
           b.get_y() < a.get_y() + a.get_height();
}

}  // namespace

// Members are drawn in the order they are added, so the sequence here is also the layering. Both
// note groups must be added before `spawnNotes` runs, because it looks up the position of
// `myNotes` to place the big note.
NotesSubState::NotesSubState() : allowedTypeKeys(runtime::makeMap(runtime::MapObj::Flavor::Int)) {
    for (int32_t i = 0; i < 10; ++i) {
        // Digits come from two key ranges, 48 to 57 for the top row and 96 to 105 for the number
        // pad. Both map to the same character.
        allowedTypeKeys->set(Dynamic(48 + i), Dynamic(std::to_string(i)));
        allowedTypeKeys->set(Dynamic(96 + i), Dynamic(std::to_string(i)));
    }
    // Codes 65 to 70 map to upper-case A to F, the same case that `hex` writes.
    for (int32_t i = 0; i < 6; ++i) allowedTypeKeys->set(Dynamic(65 + i), Dynamic(std::string(1, static_cast<char>('A' + i))));

    backend::DiscordClient::changePresence(std::string("Note Colors Menu"));
    add(look::backdrop("menuBGs"));

    auto grid = runtime::make<flixel::addons::display::FlxBackdrop>(
        Dynamic(flixel::addons::display::FlxGridOverlay::createGrid(80, 80, 160, 160, true, static_cast<int32_t>(0x33FFFFFF), 0)));
    grid->velocity().set(40, 40);
    // Starts invisible and fades to a quarter opacity over half a second while it drifts
    // diagonally.
    grid->set_alpha(0);
    flixel::tweens::FlxTween::tween(Dynamic(grid), Dynamic(states::play::record({{"alpha", 0.25}})), 0.5,
                                    Dynamic(states::play::record({{"ease", states::play::ease(&flixel::tweens::FlxEase::quadOut)}})));
    add(grid);

    modeBG = box(215, 85, 315, 115, 0xFF000000, 0.4);
    // This box and the next highlight the row in use. They stay hidden until the keys or pad move
    // the selection, and a press that picks a note hides them again.
    modeBG->visible = false;
    add(modeBG);
    notesBG = box(140, 190, 480, 125, 0xFF000000, 0.4);
    notesBG->visible = false;
    add(notesBG);
    modeNotes = runtime::make<flixel::group::FlxTypedGroup>();
    add(modeNotes);
    myNotes = runtime::make<flixel::group::FlxTypedGroup>();
    add(myNotes);

    add(box(720, 0, FlxG::width - 720, FlxG::height, 0xFF000000, 0.25));
    add(box(750, 160, FlxG::width - 780, 540, 0xFF000000, 0.25));
    auto ctrl = runtime::make<objects::Alphabet>(50, 126, "CTRL", false);
    ctrl->set_alignment(objects::Alignment::CENTERED);
    ctrl->setScale(0.4);
    add(ctrl);

    copyButton = image("noteColorMenu/copy", 760, 70);
    copyButton->set_alpha(0.6);
    add(copyButton);
    pasteButton = image("noteColorMenu/paste", 1180, 70);
    pasteButton->set_alpha(0.6);
    add(pasteButton);

    // White at the top and black at the bottom, so height on the bar reads as brightness; `dragTo`
    // and `updateColors` both count on this direction.
    colorGradient = flixel::util::FlxGradient::createGradientFlxSprite(60, 360, {static_cast<int32_t>(0xFFFFFFFF), static_cast<int32_t>(0xFF000000)}, 1, 90, true);
    colorGradient->setPosition(780, 200);
    add(colorGradient);
    colorGradientSelector = box(770, 200, 80, 10, 0xFFFFFFFF, 1);
    // Half the bar's height of 10, so that setting its y places the middle of the bar, not its top
    // edge, on the chosen brightness.
    colorGradientSelector->offset().y = 5;
    add(colorGradientSelector);

    colorPalette = runtime::make<flixel::FlxSprite>(820, 580);
    colorPalette->loadGraphic(Dynamic(backend::Paths::image("noteColorMenu/palette", std::nullopt, false)), false, 0, 0, false, "");
    // Each pixel of the small picture becomes a 20 by 20 swatch. `pressTools` divides by this
    // scale to find the pixel again, and smoothing is turned off so the swatches keep hard edges.
    colorPalette->scale().set(20, 20);
    colorPalette->updateHitbox();
    colorPalette->antialiasing = false;
    add(colorPalette);

    colorWheel = image("noteColorMenu/colorWheel", 860, 200);
    colorWheel->setGraphicSize(360, 360);
    colorWheel->updateHitbox();
    add(colorWheel);
    colorWheelSelector = look::pointerCircle(8);
    colorWheelSelector->set_alpha(0.6);
    add(colorWheelSelector);

    alphabetR = makeColorAlphabet(880, 90);
    alphabetG = makeColorAlphabet(980, 90);
    alphabetB = makeColorAlphabet(1080, 90);
    alphabetHex = makeColorAlphabet(980, 35);
    hexTypeLine = box(0, 20, 5, 62, 0xFFFFFFFF, 1);
    hexTypeLine->visible = false;
    add(hexTypeLine);

    // Must come after the readouts, wheel and gradient are made: `updateNotes` ends in
    // `updateColors`, which writes to all of them. The instant flag shows the receptors at the end
    // of their animation instead of playing it on opening.
    spawnNotes();
    updateNotes(true);
    states::menuSound("scrollMenu", kQuiet);

    // Inside the frame picture and clear of each other: its border covers the screen's edges.
    auto help = runtime::make<flixel::text::FlxText>(56, 604, 0, "Press RELOAD to Reset the selected Note Part.", 16);
    look::outlinedFont(*help, "lefont.ttf", 24, "left", 2);
    add(help);
    tipTxt = runtime::make<flixel::text::FlxText>(56, 636, 0, "", 16);
    look::outlinedFont(*tipTxt, "lefont.ttf", 24, "left", 2);
    add(tipTxt);
    updateTip();

    controllerPointer = look::pointerCircle(20);
    controllerPointer->setPosition(FlxG::width / 2.0, FlxG::height / 2.0);
    controllerPointer->set_alpha(0.6);
    add(controllerPointer);
    // Added last so that it is drawn over everything else.
    add(look::backdrop("optionsMenu"));

    // Takes over the current input mode here, so the first `update` doesn't mistake it for a
    // switch and move the pointer.
    const bool pad = input().controllerMode;
    FlxG::mouse()->set_visible(!pad);
    controllerPointer->visible = pad;
    _lastControllerMode = pad;
}

// Adds the text to the screen itself, 40 pixels below the given y, and leaves it empty for
// `updateColors` to fill.
runtime::Ref<objects::Alphabet> NotesSubState::makeColorAlphabet(double x, double y) {
    auto text = runtime::make<objects::Alphabet>(x, y + 40, "", true);
    text->set_alignment(objects::Alignment::CENTERED);
    text->setScale(0.6);
    add(text);
    return text;
}

// Null for a lane out of range or a member of another type, so callers must check the result.
objects::StrumNote* NotesSubState::receptor(int32_t lane) const {
    return lane >= 0 && static_cast<size_t>(lane) < myNotes->members.size() ? dynamic_cast<objects::StrumNote*>(myNotes->members[lane].get()) : nullptr;
}

// Falls back to 0 when there is no array or the lane's entry isn't one, which the rest of the code
// shows as black.
int32_t NotesSubState::getShaderColor() const {
    const runtime::ArrayObj* lane = dataArray ? dataArray->get(curSelectedNote).arrayPtr() : nullptr;
    return lane ? runtime::toInt(lane->get(curSelectedMode)) : 0;
}

// Only stores the value, and does nothing without a lane. Call `updateColors` afterwards, or the
// screen and the shaders keep the old colour.
void NotesSubState::setShaderColor(int32_t value) {
    if (runtime::ArrayObj* lane = dataArray ? dataArray->get(curSelectedNote).arrayPtr() : nullptr) lane->items[curSelectedMode] = Dynamic(value);
}

// The palette in the global list for the selected lane; it may be null, which the painting code
// checks for.
runtime::Ref<shaders::RGBPalette> NotesSubState::getShader() const {
    return runtime::Ref<shaders::RGBPalette>(objects::Note::globalRgbShaders->get(curSelectedNote).as<shaders::RGBPalette>());
}

// Makes the big note borrow the lane's global palette, so painting that palette recolours it too.
// Whatever changes `curSelectedNote` has to call this, or the big note keeps showing the previous
// lane's colours.
void NotesSubState::followLane(int32_t lane) {
    runtime::Ref<shaders::RGBPalette> palette(objects::Note::globalRgbShaders->get(lane).as<shaders::RGBPalette>());
    if (!bigNote || !palette) return;
    bigNote->rgbShader->parent = palette;
    bigNote->shader = palette->shader;
}

// Rebuilds every note sprite for the style in `onPixel`. The new sprites carry no selection yet,
// so callers follow up with `updateNotes(true)`.
void NotesSubState::spawnNotes() {
    backend::SaveVariables& prefs = *backend::ClientPrefs::data;
    dataArray = onPixel ? prefs.arrowRGBPixel : prefs.arrowRGB;
    // Shared static state, switched only while the notes below are built; the last line of this
    // method puts it back to normal. An early return in between would leave it set.
    if (onPixel) states::PlayState::stageUI = "pixel";

    for (const auto& group : {modeNotes, myNotes}) {
        for (const auto& member : group->members)
            if (member && member->alive) {
                member->kill();
                member->destroy();
            }
        // Emptied only after the loop, as removing members inside it would upset the iteration.
        group->clear();
    }
    // On the first call both are null and are skipped. Later, the old sprites are spliced out of
    // the member list, so that no empty slot stays behind for a later `add` to fill at the wrong
    // depth.
    for (runtime::Ref<flixel::FlxBasic> old : {runtime::Ref<flixel::FlxBasic>(skinNote), runtime::Ref<flixel::FlxBasic>(bigNote)}) {
        if (!old) continue;
        remove(old, true);
        old->destroy();
    }

    const bool smooth = prefs.antialiasing;
    // Builds a sprite that shows one fixed frame of a sheet, with cells of 17 pixels in pixel
    // style and 160 otherwise. The height follows the width, and the hitbox is updated after
    // scaling so that pointer tests match what is drawn.
    auto noteSheet = [smooth](bool pixel, double x, double y, double width, int32_t frame) {
        auto sprite = runtime::make<flixel::FlxSprite>(x, y);
        const int32_t size = pixel ? 17 : 160;
        sprite->loadGraphic(Dynamic(backend::Paths::image(pixel ? "noteColorMenu/notePixel" : "noteColorMenu/note")), true, size, size, false, "");
        sprite->antialiasing = smooth && !pixel;
        sprite->setGraphicSize(width, 0);
        sprite->updateHitbox();
        sprite->animation().add("anim", {frame}, 24, true, false, false);
        sprite->animation().play("anim", true, false, 0);
        return sprite;
    };
    // Shows the style that is not active, that is, the one a press on it would switch to.
    skinNote = noteSheet(!onPixel, 48, 64, 68, 0);
    add(skinNote);
    for (int32_t i = 0; i < 3; ++i) {
        auto note = noteSheet(onPixel, 230 + 100 * i, 100, 85, i);
        // The ID is the mode number that `updateNotes` and `pressTools` compare with
        // `curSelectedMode`.
        note->ID = i;
        modeNotes->add(note);
    }

    // Starts an empty list so that the palettes of the previous style are dropped. It is filled by
    // lane, and `getShader` and `followLane` index it the same way.
    objects::Note::globalRgbShaders = runtime::makeArray();
    const int32_t lanes = dataArray->length();
    for (int32_t i = 0; i < lanes; ++i) {
        objects::Note::initializeGlobalRGBShader(i);
        // Shares 480 pixels evenly: four lanes stand 120 apart, at 150, 270, 390 and 510.
        auto note = runtime::make<objects::StrumNote>(150 + 480.0 / lanes * i, 200, i, 0);
        note->useRGBShader = true;
        note->setGraphicSize(102, 0);
        note->updateHitbox();
        note->ID = i;
        myNotes->add(note);
    }

    bigNote = runtime::make<objects::Note>(0, 0, nullptr, false, true);
    bigNote->setPosition(250, 325);
    bigNote->setGraphicSize(250, 0);
    bigNote->updateHitbox();
    // Needs both the filled palette list and the new big note, so it can't move further up.
    followLane(curSelectedNote);
    // Gives the big note one animation per entry, so changing lane only means playing another
    // name. In pixel style, entry i uses frame i + 4, so entry 2 shows frame 6; otherwise frames
    // are found by the entry's name followed by "0".
    for (int32_t i = 0; i < objects::Note::colArray->length(); ++i) {
        const std::string name = "note" + std::to_string(i);
        if (onPixel) bigNote->animation().add(name, {i + 4}, 24, true, false, false);
        else bigNote->animation().addByPrefix(name, runtime::toString(objects::Note::colArray->get(i)) + "0", 24, true, false, false);
    }
    // Placed just above the receptors but still under the panels and tools added after them.
    insert(indexOf(myNotes) + 1, bigNote);
    // The array may have changed with the style, so the colour kept from the other one no longer
    // applies.
    _storedColor = getShaderColor();
    states::PlayState::stageUI = "normal";
}

// Shows the selection: full opacity for the chosen mode and lane, 0.6 for the others. It ends in
// `updateColors`, so callers that change the selection need only this call to refresh the
// readouts.
void NotesSubState::updateNotes(bool instant) {
    for (const auto& member : modeNotes->members)
        if (auto* note = dynamic_cast<flixel::FlxSprite*>(member.get())) note->set_alpha(note->ID == curSelectedMode ? 1 : 0.6);
    for (const auto& member : myNotes->members) {
        auto* note = dynamic_cast<objects::StrumNote*>(member.get());
        if (!note) continue;
        const bool selected = note->ID == curSelectedNote;
        const std::string wanted = selected ? "confirm" : "pressed";
        note->set_alpha(selected ? 1 : 0.6);
        auto current = note->animation().get_curAnim();
        // Restarts a receptor only when its animation has to change, so a second call with the
        // same selection doesn't replay "confirm".
        if (!current || current->name != wanted) note->playAnim(wanted, true);
        // Jumps to the last frame, skipping the visible playback.
        if (instant && note->animation().get_curAnim()) note->animation().get_curAnim()->finish();
    }
    bigNote->animation().play("note" + std::to_string(curSelectedNote), true, false, 0);
    updateColors();
}

// `specific` replaces the colour only for placing the wheel's selector. A gradient drag passes the
// stored colour, so the selector keeps its hue and saturation even when the edited colour reaches
// black.
void NotesSubState::updateColors(std::optional<int32_t> specific) {
    const int32_t color = getShaderColor();
    const int32_t wheelColor = specific.value_or(color);
    alphabetR->set_text(std::to_string((static_cast<uint32_t>(color) >> 16) & 0xFF));
    alphabetG->set_text(std::to_string((static_cast<uint32_t>(color) >> 8) & 0xFF));
    alphabetB->set_text(std::to_string(static_cast<uint32_t>(color) & 0xFF));
    alphabetHex->set_text(hex(color));
    for (const auto& letter : alphabetHex->letters) letter->set_color(color);

    // Tints the wheel grey so that it darkens along with the chosen brightness.
    colorWheel->set_color(grey(brightness(color)));
    colorWheelSelector->setPosition(colorWheel->get_x() + colorWheel->get_width() / 2, colorWheel->get_y() + colorWheel->get_height() / 2);
    // Black has neither hue nor saturation, so the selector stays at the centre.
    if (brightness(wheelColor) != 0) {
        const double a = hue(wheelColor) * std::numbers::pi / 180, s = saturation(wheelColor);
        // Hue 0 points up and grows clockwise, with saturation as the distance from the centre. On
        // the 360-pixel wheel, hue 90 at saturation 0.5 lands 90 pixels to the right. `dragTo`
        // reads the wheel the same way, so change both together.
        colorWheelSelector->set_x(colorWheelSelector->get_x() + std::sin(a) * colorWheel->get_width() / 2 * s);
        colorWheelSelector->set_y(colorWheelSelector->get_y() - std::cos(a) * colorWheel->get_height() / 2 * s);
    }
    // The reverse of the gradient reading in `dragTo`: brightness 0.25 puts the bar 270 pixels
    // below the top, at y 470.
    colorGradientSelector->set_y(colorGradient->get_y() + colorGradient->get_height() * (1 - brightness(color)));

    objects::StrumNote* note = receptor(curSelectedNote);
    runtime::Ref<shaders::RGBPalette> palette = getShader();
    // Generic because the receptor's shader reference and the global palette are different types
    // with the same setters.
    auto paint = [&](auto& target) {
        if (curSelectedMode == 0) target.set_r(color);
        else if (curSelectedMode == 1) target.set_g(color);
        else target.set_b(color);
    };
    if (note && note->rgbShader) paint(*note->rgbShader);
    if (palette) paint(*palette);
}

// Wraps at both ends, so 2 + 1 gives 0 and 0 - 1 gives 2. A larger step also lands on the far end
// and does not carry its remainder.
void NotesSubState::changeSelectionMode(int32_t change) {
    curSelectedMode += change;
    if (curSelectedMode < 0) curSelectedMode = 2;
    if (curSelectedMode >= 3) curSelectedMode = 0;
    modeBG->visible = true;
    notesBG->visible = false;
    updateNotes();
    states::menuSound("scrollMenu");
}

// The index is wrapped before `followLane` and `updateNotes` use it, since both look up entries by
// lane.
void NotesSubState::changeSelectionNote(int32_t change) {
    const int32_t lanes = dataArray->length();
    curSelectedNote += change;
    if (curSelectedNote < 0) curSelectedNote = lanes - 1;
    if (curSelectedNote >= lanes) curSelectedNote = 0;
    modeBG->visible = false;
    notesBG->visible = true;
    followLane(curSelectedNote);
    updateNotes();
    states::menuSound("scrollMenu");
}

// A group counts as hit when any member is, at any depth, and null is never hit. With a pad the
// pointer's whole box is tested, so it can touch several notes at once; the mouse is a single
// point.
bool NotesSubState::pointerOverlaps(const runtime::Ref<flixel::FlxBasic>& object) const {
    if (auto* group = dynamic_cast<flixel::group::FlxTypedGroup*>(object.get())) {
        for (const auto& member : group->members)
            if (member && pointerOverlaps(member)) return true;
        return false;
    }
    auto* target = dynamic_cast<flixel::FlxObject*>(object.get());
    if (!target) return false;
    if (input().controllerMode) return boxesOverlap(*controllerPointer, *target);
    return target->overlapsPoint(pointerX(), pointerY());
}

// In pad mode this is the pointer sprite's left edge, not its middle; `pointerY` likewise gives
// its top.
double NotesSubState::pointerX() const { return input().controllerMode ? controllerPointer->get_x() : FlxG::mouse()->screenX; }
double NotesSubState::pointerY() const { return input().controllerMode ? controllerPointer->get_y() : FlxG::mouse()->screenY; }
runtime::Ref<flixel::math::FlxPoint> NotesSubState::pointerFlxPoint() const { return runtime::make<flixel::math::FlxPoint>(pointerX(), pointerY()); }

// The text depends on the input mode, so it is rebuilt on every switch between pad and mouse.
void NotesSubState::updateTip() {
    tipTxt->set_text("Hold " + std::string(input().controllerMode ? "Left Shoulder Button" : "Shift") +
                     " + Press RESET key to fully reset the selected Note.");
}

// Puts the typing line at the left side of digit `hexTypeNum`, which is the right edge of the
// letter before it, or the first letter's left edge for digit 0. The letter's offset is subtracted
// because it shifts the drawn picture. Clearing the timer makes the line visible again right after
// a move.
void NotesSubState::centerHexTypeLine() {
    const auto& letters = alphabetHex->letters;
    if (hexTypeNum > 0 && static_cast<size_t>(hexTypeNum) <= letters.size()) {
        const objects::AlphaCharacter& letter = *letters[hexTypeNum - 1];
        hexTypeLine->set_x(letter.get_x() - letter.get_offset()->x + letter.get_width());
    } else if (!letters.empty()) {
        hexTypeLine->set_x(letters[0]->get_x() - letters[0]->get_offset()->x);
    }
    hexTypeLine->set_x(hexTypeLine->get_x() + hexTypeLine->get_width());
    hexTypeVisibleTimer = 0;
}

// The selected lane and mode carry over to the other style.
void NotesSubState::toggleSet() {
    onPixel = !onPixel;
    spawnNotes();
    updateNotes(true);
    states::menuSound("scrollMenu", kQuiet);
}

void NotesSubState::update(double elapsed) {
    // Leaving needs no commit and offers no undo, because each edit has already gone into
    // `dataArray`.
    if (input().get_BACK()) {
        FlxG::mouse()->set_visible(false);
        states::menuSound("cancelMenu");
        close();
        return;
    }
    MusicBeatSubstate::update(elapsed);

    auto* pads = FlxG::gamepads();
    auto* mouse = FlxG::mouse();
    // The device used last decides the mode. A pad button is tested first, so it wins over mouse
    // movement in the same frame.
    if (pads->anyButton(FlxInputState::JUST_PRESSED)) input().controllerMode = true;
    else if (mouse->get_justPressed() || mouse->justMoved) input().controllerMode = false;
    switchedToPad_ = false;
    if (input().controllerMode != _lastControllerMode) {
        mouse->set_visible(!input().controllerMode);
        controllerPointer->visible = input().controllerMode;
        if (input().controllerMode) {
            // The pad pointer starts where the mouse was, so it doesn't jump.
            controllerPointer->setPosition(mouse->screenX, mouse->screenY);
            switchedToPad_ = true;
        }
        _lastControllerMode = input().controllerMode;
        updateTip();
    }

    double stickX = 0, stickY = 0;
    bool stickMoved = false;
    // On the frame of a switch this runs even without further pad input.
    if (input().controllerMode && (switchedToPad_ || pads->anyInput()))
        stickMoved = look::movePointerWithStick(*controllerPointer, elapsed, &stickX, &stickY);
    const bool padAccept = input().controllerMode && input().get_ACCEPT();

    if (keyJust(kCtrl)) toggleSet();
    if (hexTypeNum >= 0) {
        typeHex(elapsed);
    } else {
        int32_t move = 0;
        // While the stick moves the pointer along an axis, that axis doesn't also change the
        // selection. The frame of the switch is skipped as well, so the press that woke the pad
        // has no second effect.
        if (stickX == 0 && !switchedToPad_) {
            if (input().get_UI_LEFT_P()) move = -1;
            else if (input().get_UI_RIGHT_P()) move = 1;
        }
        // There are only two rows, so up and down both simply swap them.
        if (stickY == 0 && !switchedToPad_ && (input().get_UI_UP_P() || input().get_UI_DOWN_P())) {
            onModeColumn = !onModeColumn;
            modeBG->visible = onModeColumn;
            notesBG->visible = !onModeColumn;
        }
        if (move != 0) onModeColumn ? changeSelectionMode(move) : changeSelectionNote(move);
        hexTypeLine->visible = false;
    }

    // Kept in members because `dragOrRelease` reads them later in the same frame.
    pointerMoved_ = mouse->justMoved || stickMoved;
    pointerPressed_ = mouse->get_justPressed() || padAccept;
    copyPaste(pointerMoved_, pointerPressed_);
    if (pointerPressed_) pressTools();

    // Comes after `pressTools`, so a drag begun this frame sets its first colour at once. Reset is
    // ignored during a drag and while hex digits are being typed.
    if (holdingOnObj) dragOrRelease();
    else if (input().get_RESET() && hexTypeNum < 0) resetColor();
}

// Handles one press. The first target hit in this chain takes it, and any press ends hex typing
// unless it lands on the hex text again.
void NotesSubState::pressTools() {
    hexTypeNum = -1;
    if (pointerOverlaps(modeNotes)) {
        for (const auto& member : modeNotes->members) {
            auto* note = dynamic_cast<flixel::FlxSprite*>(member.get());
            // The loop keeps going after a match, so when the pad pointer covers two notes the
            // later one ends up selected.
            if (!note || !note->alive || note->ID == curSelectedMode || !pointerOverlaps(member)) continue;
            modeBG->visible = notesBG->visible = false;
            curSelectedMode = note->ID;
            onModeColumn = true;
            updateNotes();
            states::menuSound("scrollMenu", kQuiet);
        }
    } else if (pointerOverlaps(myNotes)) {
        for (const auto& member : myNotes->members) {
            auto* note = dynamic_cast<objects::StrumNote*>(member.get());
            if (!note || !note->alive || note->ID == curSelectedNote || !pointerOverlaps(member)) continue;
            modeBG->visible = notesBG->visible = false;
            curSelectedNote = note->ID;
            onModeColumn = false;
            followLane(curSelectedNote);
            updateNotes();
            states::menuSound("scrollMenu", kQuiet);
        }
    } else if (pointerOverlaps(colorWheel) || pointerOverlaps(colorGradient)) {
        // Fixes the colour that the whole drag measures from.
        _storedColor = getShaderColor();
        holdingOnObj = pointerOverlaps(colorWheel) ? colorWheel : colorGradient;
    } else if (pointerOverlaps(colorPalette)) {
        // Turns the position into a pixel of the unscaled picture: x 865 is 45 pixels in, and 45 /
        // 20 = 2.25 gives column 2.
        const auto column = static_cast<int32_t>(std::floor((pointerX() - colorPalette->get_x()) / colorPalette->scale().x));
        const auto row = static_cast<int32_t>(std::floor((pointerY() - colorPalette->get_y()) / colorPalette->scale().y));
        if (auto pixels = colorPalette->get_pixels()) setShaderColor(pixels->getPixel32(column, row));
        states::menuSound("scrollMenu", kQuiet);
        updateColors();
    } else if (pointerOverlaps(skinNote)) {
        toggleSet();
    } else if (pointerY() >= hexTypeLine->get_y() && pointerY() < hexTypeLine->get_y() + hexTypeLine->get_height() && std::abs(pointerX() - 1000) <= 84) {
        hexTypeNum = 0;
        for (const auto& letter : alphabetHex->letters) {
            // Counts the letters that end at or before the pointer, so a press inside the third
            // letter gives index 2. A press beyond the last letter is capped at index 5.
            if (letter->get_x() - letter->get_offset()->x + letter->get_width() > pointerX()) break;
            ++hexTypeNum;
        }
        hexTypeNum = std::min(hexTypeNum, 5);
        hexTypeLine->visible = true;
        centerHexTypeLine();
    } else {
        holdingOnObj = nullptr;
    }
}

void NotesSubState::dragOrRelease() {
    const bool released = FlxG::mouse()->get_justReleased() || (input().controllerMode && input().justReleased("accept"));
    // A press and release in one frame still sets the colour under the pointer.
    if (pointerMoved_ || pointerPressed_ || released) dragTo();
    if (!released) return;
    holdingOnObj = nullptr;
    _storedColor = getShaderColor();
    // Without an argument this moves the wheel's selector to the final colour, for example to the
    // centre after a drag down to black.
    updateColors();
    states::menuSound("scrollMenu", kQuiet);
}

void NotesSubState::dragTo() {
    if (holdingOnObj == colorGradient) {
        // The top of the bar is 1: a pointer at y 290 is a quarter of the way down, so v is 0.75.
        // Positions beyond either end are clamped.
        const double v = 1 - std::clamp((pointerY() - colorGradient->get_y()) / colorGradient->get_height(), 0.0, 1.0);
        // Starts from the stored colour each time, not the current one, which would lose its hue
        // on touching black. Stored red at v = 0.5 gives 0xFF800000; stored black has no hue to
        // keep, so the result is a grey.
        setShaderColor(brightness(_storedColor) == 0 ? grey(v) : fromHSB(hue(_storedColor), saturation(_storedColor), v));
        updateColors(_storedColor);
    } else if (holdingOnObj == colorWheel) {
        const double cx = colorWheel->get_x() + colorWheel->get_width() / 2, cy = colorWheel->get_y() + colorWheel->get_height() / 2;
        const double px = pointerX(), py = pointerY();
        const auto angle = static_cast<int32_t>(std::atan2(cy - py, cx - px) * 180 / std::numbers::pi);
        // Turns the screen angle into the wheel's hue with 0 at the top. Straight above the
        // centre, atan2 gives 90 and the hue is 0; straight to the right it gives 180 and the hue
        // is 90.
        const int32_t h = wrap361(wrap361(angle) - 90);
        // Distance as a share of the radius: 90 pixels out on the 360-pixel wheel is 0.5, and
        // anything past the rim counts as 1.
        const double s = std::clamp(std::hypot(px - cx, py - cy) / colorWheel->get_width() * 2, 0.0, 1.0);
        const double v = brightness(_storedColor);
        // The wheel never changes brightness. If the stored colour is black, v is 0 and every spot
        // gives black until the gradient raises it.
        setShaderColor(s != 0 ? fromHSB(h, s, v) : grey(v));
        updateColors();
    }
}

// Called only while `hexTypeNum` names a digit, 0 to 5; -1 means that no typing is going on.
void NotesSubState::typeHex(double elapsed) {
    const int32_t pressed = FlxG::keys()->firstJustPressed();
    hexTypeVisibleTimer += elapsed;
    bool moved = false;
    if (keyJust(kLeft)) {
        --hexTypeNum;
        moved = true;
    } else if (keyJust(kRight)) {
        ++hexTypeNum;
        moved = true;
    } else if (pressed >= 0 && allowedTypeKeys->exists(Dynamic(pressed))) {
        std::string digits = alphabetHex->get_text();
        // Overwrites one digit and never inserts, so the text stays six long: "FF8000" with A
        // typed at index 2 becomes "FFA000". The colour is applied after each digit, with no
        // confirmation needed.
        if (static_cast<size_t>(hexTypeNum) < digits.size()) digits[hexTypeNum] = runtime::toString(allowedTypeKeys->get(Dynamic(pressed)))[0];
        if (std::optional<int32_t> color = parseHex(digits)) setShaderColor(*color);
        _storedColor = getShaderColor();
        updateColors();
        ++hexTypeNum;
        moved = true;
    } else if (keyJust(kEnter)) {
        // Only ends the typing; `update` hides the line on the next frame.
        hexTypeNum = -1;
    }
    if (moved) {
        // Moving past the sixth digit ends the typing, while moving left from the first one stays
        // there.
        if (hexTypeNum >= 6) {
            hexTypeNum = -1;
            hexTypeLine->visible = false;
        } else {
            hexTypeNum = std::max(hexTypeNum, 0);
            centerHexTypeLine();
            hexTypeLine->visible = true;
        }
        states::menuSound("scrollMenu", kQuiet);
    }
    // Blinks in half-second steps: at 0.3 seconds the floor is 0 and the line shows, at 0.7 it is
    // 1 and the line is hidden.
    if (hexTypeNum >= 0) hexTypeLine->visible = static_cast<int64_t>(std::floor(hexTypeVisibleTimer * 2)) % 2 == 0;
}

// Runs every frame, so merely resting the pointer on either button also ends hex typing.
void NotesSubState::copyPaste(bool moved, bool pressed) {
    if (moved) copyButton->set_alpha(0.6), pasteButton->set_alpha(0.6);
    if (pointerOverlaps(copyButton)) {
        copyButton->set_alpha(1);
        if (pressed) {
            lime::system::Clipboard::set_text(hex(getShaderColor()));
            states::menuSound("scrollMenu", kQuiet);
            LUMEN_LOG("copied: " + lime::system::Clipboard::get_text());
        }
        hexTypeNum = -1;
    } else if (pointerOverlaps(pasteButton)) {
        pasteButton->set_alpha(1);
        if (pressed) {
            std::string text = runtime::StringTools::trim(lime::system::Clipboard::get_text());
            // Upper case comes first so that the search for "0X" below also finds "0x". Both "
            // #ff8000 " and "0xff8000" end up as "FF8000".
            std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            std::erase(text, '#');
            for (size_t at; (at = text.find("0X")) != std::string::npos;) text.erase(at, 2);
            // Anything that isn't exactly six hex digits by now leaves the colour untouched and
            // plays the cancel sound.
            if (std::optional<int32_t> color = parseHex(text)) {
                setShaderColor(*color);
                states::menuSound("scrollMenu", kQuiet);
                _storedColor = getShaderColor();
                updateColors();
            } else {
                states::menuSound("cancelMenu", kQuiet);
            }
        }
        hexTypeNum = -1;
    }
}

// Restores the selected colour from the default settings for the current style, or all three of
// the lane's colours while Shift or the left shoulder button is held.
void NotesSubState::resetColor() {
    const backend::SaveVariables& defaults = *backend::ClientPrefs::defaultData;
    const runtime::ArrayObj& lane = *(onPixel ? defaults.arrowRGBPixel : defaults.arrowRGB)->get(curSelectedNote).arrayPtr();
    const bool full = FlxG::keys()->checkStatus(kShift, FlxInputState::PRESSED) ||
                      FlxG::gamepads()->anyPressed(flixel::input::gamepad::FlxGamepadInputID::LEFT_SHOULDER);
    if (full) {
        objects::StrumNote* note = receptor(curSelectedNote);
        runtime::Ref<shaders::RGBPalette> palette = getShader();
        // Paints the shaders itself for each part, because `updateColors` paints only the selected
        // one.
        for (int32_t part = 0; part < 3; ++part) {
            const int32_t color = runtime::toInt(lane.get(part));
            auto paint = [part, color](auto& target) {
                if (part == 0) target.set_r(color);
                else if (part == 1) target.set_g(color);
                else target.set_b(color);
            };
            if (note && note->rgbShader) paint(*note->rgbShader);
            if (palette) paint(*palette);
            dataArray->get(curSelectedNote).arrayPtr()->items[part] = Dynamic(color);
        }
    }
    // Runs in both cases; after a full reset it stores the same value again, and the call below
    // refreshes the readouts.
    setShaderColor(runtime::toInt(lane.get(curSelectedMode)));
    states::menuSound("cancelMenu", kQuiet);
    updateColors();
}

}  // namespace options

// Registers the class, its fields and its methods under string names, so renaming a member in C++
// doesn't change the name it is published under. The braces after some methods hold default
// arguments; the null for `updateColors` stands for no separate wheel colour.
LUMEN_CLASS(options::NotesSubState, "options.NotesSubState", backend::MusicBeatSubstate) {
    using options::NotesSubState;
    b.constructor<>();
    b.var<&NotesSubState::onModeColumn>("onModeColumn");
    b.var<&NotesSubState::curSelectedMode>("curSelectedMode");
    b.var<&NotesSubState::curSelectedNote>("curSelectedNote");
    b.var<&NotesSubState::onPixel>("onPixel");
    b.var<&NotesSubState::dataArray>("dataArray");
    b.var<&NotesSubState::hexTypeLine>("hexTypeLine");
    b.var<&NotesSubState::hexTypeNum>("hexTypeNum");
    b.var<&NotesSubState::hexTypeVisibleTimer>("hexTypeVisibleTimer");
    b.var<&NotesSubState::copyButton>("copyButton");
    b.var<&NotesSubState::pasteButton>("pasteButton");
    b.var<&NotesSubState::colorGradient>("colorGradient");
    b.var<&NotesSubState::colorGradientSelector>("colorGradientSelector");
    b.var<&NotesSubState::colorPalette>("colorPalette");
    b.var<&NotesSubState::colorWheel>("colorWheel");
    b.var<&NotesSubState::colorWheelSelector>("colorWheelSelector");
    b.var<&NotesSubState::alphabetR>("alphabetR");
    b.var<&NotesSubState::alphabetG>("alphabetG");
    b.var<&NotesSubState::alphabetB>("alphabetB");
    b.var<&NotesSubState::alphabetHex>("alphabetHex");
    b.var<&NotesSubState::modeBG>("modeBG");
    b.var<&NotesSubState::notesBG>("notesBG");
    b.var<&NotesSubState::controllerPointer>("controllerPointer");
    b.var<&NotesSubState::_lastControllerMode>("_lastControllerMode");
    b.var<&NotesSubState::tipTxt>("tipTxt");
    b.var<&NotesSubState::_storedColor>("_storedColor");
    b.var<&NotesSubState::changingNote>("changingNote");
    b.var<&NotesSubState::holdingOnObj>("holdingOnObj");
    b.var<&NotesSubState::allowedTypeKeys>("allowedTypeKeys");
    b.var<&NotesSubState::skinNote>("skinNote");
    b.var<&NotesSubState::modeNotes>("modeNotes");
    b.var<&NotesSubState::myNotes>("myNotes");
    b.var<&NotesSubState::bigNote>("bigNote");
    b.method<&NotesSubState::update>("update");
    b.method<&NotesSubState::spawnNotes>("spawnNotes");
    b.method<&NotesSubState::updateNotes>("updateNotes", {false});
    b.method<&NotesSubState::updateColors>("updateColors", {nullptr});
    b.method<&NotesSubState::getShaderColor>("getShaderColor");
    b.method<&NotesSubState::setShaderColor>("setShaderColor");
    b.method<&NotesSubState::getShader>("getShader");
    b.method<&NotesSubState::changeSelectionMode>("changeSelectionMode", {0});
    b.method<&NotesSubState::changeSelectionNote>("changeSelectionNote", {0});
    b.method<&NotesSubState::makeColorAlphabet>("makeColorAlphabet", {0.0, 0.0});
    b.method<&NotesSubState::pointerOverlaps>("pointerOverlaps");
    b.method<&NotesSubState::pointerX>("pointerX");
    b.method<&NotesSubState::pointerY>("pointerY");
    b.method<&NotesSubState::pointerFlxPoint>("pointerFlxPoint");
    b.method<&NotesSubState::updateTip>("updateTip");
    b.method<&NotesSubState::centerHexTypeLine>("centerHexTypeLine");
}
