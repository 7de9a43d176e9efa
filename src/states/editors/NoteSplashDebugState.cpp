/*
 * Previews a note splash sheet over a row of strum notes and edits its animation prefix,
 * frame-rate range and offsets. loadFrames fetches the atlas and fills config, reloadAnims counts
 * the numbered animations the prefix yields, and changeAnim plays one of them across the lanes;
 * each relies on the one before. Edits change the config record in place, and saveFile writes it
 * as a text file beside the image. Offsets sit in one flat list, four pairs to an animation
 * number, which selectedArray indexes and extends on demand. selecArr points into that list, so
 * updateOffsetText has to run whenever the lane, animation or record changes.
 */
#include "states/editors/NoteSplashDebugState.h"

#include <algorithm>
#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/GameOverlays.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "backend/LumenCamera.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "objects/Note.h"
#include "objects/NoteSplash.h"
#include "objects/StrumNote.h"
#include "runtime/AnonObj.h"
#include "runtime/File.h"
#include "runtime/FunctionObj.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"
#include "runtime/StringTools.h"
#include "states/MenuSound.h"
#include "states/editors/MasterEditorMenu.h"

namespace states::editors {

using flixel::FlxG;
using flixel::input::FlxInputState;
using flixel::input::keyboard::FlxKey;
using runtime::Dynamic;
using runtime::Ref;
using runtime::Symbol;

// Fills the image box at the start and is what imageTyped goes back to when a typed image cannot
// be loaded. Being static, it is shared by all instances of the screen, and a script can change
// it.
std::string NoteSplashDebugState::defaultTexture = "noteSplashes";

namespace {

// True only in the frame in which the key goes down, while held() stays true as long as the key is
// down. Single steps use this one and modifier keys use the other.
bool justPressed(const char* key) { return FlxG::keys()->checkStatus(FlxKey::fromString(key), FlxInputState::JUST_PRESSED); }
bool held(const char* key) { return FlxG::keys()->pressed->check(FlxKey::fromString(key)); }

// Starts empty; the caller sets the text. The zero scroll factor keeps it in place on the screen
// when the camera moves.
Ref<flixel::text::FlxText> monoText(double x, double y, double width, int32_t size) {
    auto t = runtime::make<flixel::text::FlxText>(x, y, width, "", size);
    t->setFormat(Dynamic(backend::Paths::font("mono.ttf")), size, static_cast<int32_t>(0xFFFFFFFF), Dynamic("center"),
                 Dynamic(static_cast<int32_t>(flixel::text::FlxTextBorderStyle::OUTLINE)), static_cast<int32_t>(0xFF000000), true);
    t->scrollFactor().set(0, 0);
    return t;
}

// Gives null when config is not a record, so callers can read a field without testing config
// first.
Dynamic configField(const Dynamic& config, const char* name) {
    auto* record = config.as<runtime::AnonObj>();
    return record ? record->get(Symbol(name)) : Dynamic();
}

// The pointer is borrowed from config and is null when the field is not a list. It must not be
// kept across a change of config or of its offsets field.
runtime::ArrayObj* offsetsOf(const Dynamic& config) { return configField(config, "offsets").as<runtime::ArrayObj>(); }

// A missing value becomes the word "null" and not 0, both on the screen and in the text saveFile
// builds.
std::string numberText(const Dynamic& v) { return v.isNull() ? "null" : runtime::formatFloat(runtime::toFloat(v)); }

}  // namespace

NoteSplashDebugState::NoteSplashDebugState() = default;

void NoteSplashDebugState::create() {
    // Paired with the call in destroy that puts the effect back.
    backend::GameOverlays::takeCrtOffForEditor();
    // A camera of its own: the menus' screen effects stay behind.
    initLumenCamera()->bgColor = static_cast<int32_t>(0xFF808080);

    selection = runtime::make<flixel::FlxSprite>(0, 270);
    selection->makeGraphic(150, 150, static_cast<int32_t>(0xFF000000), false, "");
    selection->set_alpha(0.4);
    add(selection);
    notes = runtime::make<flixel::group::FlxTypedGroup>();
    add(notes);
    splashes = runtime::make<flixel::group::FlxTypedGroup>();
    add(splashes);

    for (int32_t i = 0; i < maxNotes; ++i) {
        // Lanes stand 220 pixels apart, at x 240, 460, 680, 900 and so on. changeSelection uses
        // the same spacing from 220, so the dark square starts 20 pixels left of the note.
        const double x = 240 + 220 * i;
        auto note = runtime::make<objects::StrumNote>(x, 290, i, 0);
        note->set_alpha(0.75);
        note->playAnim("static");
        notes->add(note);

        auto splash = runtime::make<flixel::FlxSprite>(x - objects::Note::swagWidth * 0.95, 290 - objects::Note::swagWidth);
        // Draws the splash with the shader of its note, so the splash takes on the colours of its
        // lane.
        if (note->rgbShader && note->rgbShader->parent) splash->shader = note->rgbShader->parent->shader;
        splash->antialiasing = backend::ClientPrefs::data->antialiasing;
        // The index in this group is the lane number, which is how splashOf finds a splash; the
        // order of adding has to be kept.
        splashes->add(splash);
    }

    using flixel::addons::ui::FlxUIInputText;
    using flixel::addons::ui::FlxUINumericStepper;
    const auto label = [this](double x, double y, const char* text) { add(runtime::make<flixel::text::FlxText>(x, y, 0, text, 16)); };
    label(60, 520, "Image Name:");
    imageInputText = runtime::make<FlxUIInputText>(60, 540, 360, defaultTexture, 16);
    add(imageInputText);
    label(60, 640, "Animation Name:");
    nameInputText = runtime::make<FlxUIInputText>(60, 660, 360, "", 16);
    add(nameInputText);
    label(60, 590, "Min/Max Framerate:");
    stepperMinFps = runtime::make<FlxUINumericStepper>(60, 610, 1, 22, 1, 60, 0);
    // getEvent tells the two steppers apart by these names.
    stepperMinFps->name = "min_fps";
    add(stepperMinFps);
    stepperMaxFps = runtime::make<FlxUINumericStepper>(120, 610, 1, 26, 1, 60, 0);
    stepperMaxFps->name = "max_fps";
    add(stepperMaxFps);

    offsetsText = monoText(300, 150, 680, 16);
    add(offsetsText);
    curFrameText = monoText(300, 100, 680, 16);
    add(curFrameText);
    curAnimText = monoText(300, 50, 680, 16);
    add(curAnimText);
    auto help = monoText(0, 520, FlxG::width, 16);
    help->set_text(
        "Press SPACE to Reset animation\n\n\t\t\tPress ENTER twice to save to the loaded Note Splash PNG's folder\n\n\t\t\tA/D change "
        "selected note - Arrow Keys to change offset (Hold shift for 10x)\n\n\t\t\tCtrl + C/V - Copy & Paste");
    add(help);
    savedText = monoText(0, 340, FlxG::width, 24);
    add(savedText);
    // Added after the other items so that it darkens all of them, with missingText added later
    // still to stay readable on top. Both are hidden until an image fails to load.
    missingTextBG = runtime::make<flixel::FlxSprite>();
    missingTextBG->makeGraphic(FlxG::width, FlxG::height, static_cast<int32_t>(0xFF000000), false, "");
    missingTextBG->set_alpha(0.6);
    missingTextBG->visible = false;
    add(missingTextBG);
    missingText = monoText(50, 0, FlxG::width - 100, 24);
    missingText->visible = false;
    add(missingText);

    // The callbacks hold the screen only weakly: it owns the boxes that hold them.
    imageInputText->callback = Dynamic(runtime::makeFunction([this](runtime::Args a) {
        // The box passes its text and the name of the action that caused the call. An argument
        // that is not there is read as an empty string.
        imageTyped(a.size() > 0 ? runtime::toString(a[0]) : "", a.size() > 1 ? runtime::toString(a[1]) : "");
        return Dynamic();
    }));
    nameInputText->callback = Dynamic(runtime::makeFunction([this](runtime::Args a) {
        nameTyped(a.size() > 0 ? runtime::toString(a[0]) : "", a.size() > 1 ? runtime::toString(a[1]) : "");
        return Dynamic();
    }));

    // Comes after the widgets are made because it writes into the name box, the steppers and the
    // texts, and it sets frames on the splashes.
    loadFrames();
    // A change of 0 keeps the lane but places the dark square and points selecArr at the right
    // pair.
    changeSelection();
    MusicBeatState::create();
    FlxG::mouse()->set_visible(true);
}

// Null for a lane out of range, for a member that is not a sprite and before the group exists, so
// callers test the result.
flixel::FlxSprite* NoteSplashDebugState::splashOf(int32_t lane) const {
    if (!splashes || lane < 0 || static_cast<size_t>(lane) >= splashes->members.size()) return nullptr;
    return dynamic_cast<flixel::FlxSprite*>(splashes->members[lane].get());
}

// Adds a fixed 10 to both values: the pair [0, 0] gives the sprite an offset of (10, 10), and [-5,
// 3] gives (5, 13). The stored pair itself does not contain the 10.
void NoteSplashDebugState::setSplashOffset(int32_t lane, const runtime::ArrayObj& pair) {
    if (auto* splash = splashOf(lane)) splash->offset().set(10 + runtime::toFloat(pair.get(0)), 10 + runtime::toFloat(pair.get(1)));
}

// Loads the image named by textureName, which the caller sets beforehand. It throws on a refused
// name or a missing atlas, and by then texturePath already holds the new name, so a caller that
// catches the error has to load another image to get back to a consistent state.
void NoteSplashDebugState::loadFrames() {
    texturePath = "noteSplashes/" + textureName;
    // A typed name may not reach out of the content trees.
    if (!backend::SafePath::allowed("mods/images/" + texturePath + ".png")) runtime::throwError("Refused image name " + textureName);
    auto frames = backend::Paths::getSparrowAtlas(texturePath);
    if (!frames) runtime::throwError("Could not load images/" + texturePath + ".png");
    for (const auto& member : splashes->members)
        if (auto* splash = dynamic_cast<flixel::FlxSprite*>(member.get())) splash->set_frames(frames);

    // Emptied before the lookup, so the record found next cannot be one left over from an earlier
    // load with edits that were not saved.
    objects::NoteSplash::configs->clear();
    config = objects::NoteSplash::precacheConfig(texturePath);
    // The image's own record comes first, then that of the default splash, then the fresh one
    // below. In each case saveFile writes beside the image in texturePath.
    if (config.isNull()) config = objects::NoteSplash::precacheConfig(objects::NoteSplash::defaultNoteSplash);
    if (config.isNull()) {
        // Nothing on disk to start from: a record of the default look, kept where the splashes read it.
        auto fresh = runtime::makeAnon();
        fresh->set(Symbol("anim"), Dynamic("note splash"));
        fresh->set(Symbol("minFps"), Dynamic(22));
        fresh->set(Symbol("maxFps"), Dynamic(26));
        fresh->set(Symbol("offsets"), Dynamic(runtime::makeArray()));
        config = Dynamic(fresh);
        objects::NoteSplash::configs->set(texturePath, config);
    }
    // Brings the widgets in line with the record just chosen. It has to happen after the
    // fallbacks, when config is known to be set.
    nameInputText->set_text(runtime::toString(configField(config, "anim")));
    stepperMinFps->set_value(runtime::toFloat(configField(config, "minFps")));
    stepperMaxFps->set_value(runtime::toFloat(configField(config, "maxFps")));
    reloadAnims();
}

// Tries the numbers 1, 2, 3 and so on, and stops at the first one for which a lane has no frames.
// Number 3 for lane 2 is stored as "note2-3" and searched as the prefix, the lane's colour name
// and "3". A sheet with numbers 1, 2 and 4 therefore counts as two animations.
void NoteSplashDebugState::reloadAnims() {
    for (const auto& member : splashes->members)
        if (auto* splash = dynamic_cast<flixel::FlxSprite*>(member.get())) splash->animation().clearAnimations();
    maxAnims = 0;

    // Each number needs a frame of its own, so a sheet cannot have more numbers than frames.
    int32_t limit = 0;
    // Without frames the limit stays 0, the loop below does not run, and changeAnim reports an
    // invalid name.
    if (auto* first = splashOf(0); first && first->get_frames()) limit = first->get_frames()->get_numFrames();
    const std::string prefix = runtime::toString(configField(config, "anim"));
    for (int32_t n = maxAnims + 1; n <= limit; ++n) {
        bool ended = false;
        for (const auto& member : splashes->members) {
            Ref<flixel::FlxSprite> splash(dynamic_cast<flixel::FlxSprite*>(member.get()));
            if (!splash || !splash->alive) continue;
            for (int32_t lane = 0; lane < 4; ++lane) {
                const std::string name = "note" + std::to_string(lane) + "-" + std::to_string(n);
                const std::string anim = prefix + " " + objects::Note::colorName(lane) + " " + std::to_string(n);
                if (!addAnimAndCheck(splash, name, anim)) {
                    // Leaves only the loop over the lanes; the flag ends the search once the
                    // remaining splashes have been through their turn.
                    ended = true;
                    break;
                }
                splash->animation().play(name, true, false, 0);
            }
        }
        // An incomplete number is not counted. Lanes that did match keep their animation, but
        // changeAnim does not reach it, since it stays within maxAnims.
        if (ended) break;
        maxAnims = n;
    }
    LUMEN_LOG("maxAnims: " + std::to_string(maxAnims));
    changeAnim();
}

// Moves by the given number and wraps at the ends: with two animations, 2 + 1 = 3 goes to 1 and 1
// - 1 = 0 goes to 2. A change of 0 plays the same one again. The wrap also brings curAnim back
// into range after a sheet with fewer animations was loaded.
void NoteSplashDebugState::changeAnim(int32_t change) {
    maxFrame = 0;
    // Means that no frame is forced. From here E leads to frame 0, and Q gives -2, which update
    // clamps to 0 as well.
    forceFrame = -1;
    if (maxAnims < 1) {
        curAnimText->set_text("INVALID ANIMATION NAME");
        curFrameText->set_text("");
        updateOffsetText();
        return;
    }
    curAnim += change;
    if (curAnim > maxAnims) curAnim = 1;
    if (curAnim < 1) curAnim = maxAnims;
    curAnimText->set_text("Current Animation: " + std::to_string(curAnim) + " / " + std::to_string(maxAnims) + "\n(Press W/S to change)");
    curFrameText->set_text("Force Frame Disabled\n(Press Q/E to change)");

    const int32_t minFps = runtime::toInt(configField(config, "minFps")), maxFps = runtime::toInt(configField(config, "maxFps"));
    for (int32_t i = 0; i < maxNotes; ++i) {
        auto* splash = splashOf(i);
        if (!splash) continue;
        splash->animation().play("note" + std::to_string(i) + "-" + std::to_string(curAnim), true, false, 0);
        if (auto* anim = splash->animation().curAnim()) {
            // Keeps the longest length among the lanes, which is the upper limit for stepping
            // through frames.
            maxFrame = std::max(maxFrame, anim->get_numFrames());
            // Picks a whole number with both ends included, so 22 and 26 can give 22, 23, 24, 25
            // or 26. The ends are sorted first because a loaded record may hold them the wrong way
            // round.
            anim->set_frameRate(FlxG::random()->intRange(std::min(minFps, maxFps), std::max(minFps, maxFps), {}));
        }
        // selectedArray returns a pair on all of its paths, so the result can be dereferenced. The
        // call also extends the list for lanes that have no pair at this number yet.
        setSplashOffset(i, *selectedArray(i));
    }
    updateOffsetText();
}

// Steps past either end land on the opposite lane, so the result stays within 0 to 3.
// updateOffsetText then moves selecArr to the new lane; without it the arrow keys would go on
// editing the previous one.
void NoteSplashDebugState::changeSelection(int32_t change) {
    curSelected += change;
    if (curSelected < 0) curSelected = 3;
    if (curSelected > 3) curSelected = 0;
    selection->set_x(220 + 220 * curSelected);
    updateOffsetText();
}

// addByPrefix adds nothing when no frame matches, so asking for the name afterwards tells whether
// the prefix was found. This holds only if the name was not registered before.
bool NoteSplashDebugState::addAnimAndCheck(const Ref<flixel::FlxSprite>& spr, const std::string& name, const std::string& anim,
                                           int32_t framerate, bool loop) {
    if (!spr) return false;
    spr->animation().addByPrefix(name, anim, framerate, loop, false, false);
    return spr->animation().exists(name);
}

// Finds the pair at lane + (animation - 1) * 4, so lane 2 of animation 3 is entry 2 + 8 = 10. A
// negative lane means the selected one. The result is the list's own object, so writing to it
// edits config directly.
Ref<runtime::ArrayObj> NoteSplashDebugState::selectedArray(int32_t sel) {
    if (sel < 0) sel = curSelected;
    auto* offsets = offsetsOf(config);
    if (!offsets) {
        if (auto* record = config.as<runtime::AnonObj>()) record->set(Symbol("offsets"), Dynamic(runtime::makeArray()));
        offsets = offsetsOf(config);
        // Reached only when config is not a record that could hold a list. This pair belongs to
        // nothing, so changes to it are not saved.
        if (!offsets) return runtime::makeArray({0, 0});
    }
    // A list with no pairs starts from [0, 0], so there is always one to copy.
    if (offsets->items.empty()) offsets->push(Dynamic(runtime::makeArray({0, 0})));
    const auto index = static_cast<size_t>(sel + (curAnim - 1) * 4);
    // Extends the list with copies of pairs already there until the wanted entry exists. With four
    // pairs and index 4, 4 % 4 = 0, so entry 4 becomes a copy of entry 0.
    while (index >= offsets->items.size() || offsets->items[index].isNull()) {
        const Dynamic source = offsets->items[index % offsets->items.size()];
        auto* pair = source.as<runtime::ArrayObj>();
        // Makes a new array instead of adding the same one again; otherwise moving the offset of
        // one animation would move the other too.
        offsets->push(Dynamic(pair ? runtime::makeArray(pair->items) : runtime::makeArray({0, 0})));
        // A null inside the list is not reached by adding at the end, so it is filled here, which
        // also lets the loop end.
        if (index < offsets->items.size() && offsets->items[index].isNull()) offsets->items[index] = offsets->items.back();
    }
    Ref<runtime::ArrayObj> pair(offsets->items[index % offsets->items.size()].as<runtime::ArrayObj>());
    // An entry that is not a list is replaced inside config, so edits to the returned pair are
    // kept.
    if (!pair) {
        pair = runtime::makeArray({0, 0});
        offsets->items[index % offsets->items.size()] = Dynamic(pair);
    }
    while (pair->length() < 2) pair->push(Dynamic(0));
    return pair;
}

// Fetches the pair anew before showing it. update writes through selecArr, so this call is also
// what keeps the arrow keys on the current lane and animation.
void NoteSplashDebugState::updateOffsetText() {
    selecArr = selectedArray();
    offsetsText->set_text("[" + numberText(selecArr->get(0)) + "," + numberText(selecArr->get(1)) + "]");
}

// Writes the prefix on the first line, the lowest and highest frame rate on the second, as in "22
// 26", and then one line with x and y for each pair. The order of the lines is the flat order of
// the offsets: the four lanes of animation 1, then those of animation 2.
void NoteSplashDebugState::saveFile() {
    auto* offsets = offsetsOf(config);
    const auto kept = static_cast<size_t>(std::max(0, 4 * maxAnims));
    // Drops pairs beyond the animations found: with maxAnims at 2, eight are kept. The list in
    // config is shortened as well, not just the text.
    if (offsets && offsets->items.size() > kept) offsets->items.resize(kept);

    std::string text = runtime::toString(configField(config, "anim")) + "\n" + numberText(configField(config, "minFps")) + " " +
                       numberText(configField(config, "maxFps"));
    if (offsets)
        for (const Dynamic& entry : offsets->items) {
            auto* pair = entry.as<runtime::ArrayObj>();
            const Dynamic x = pair ? pair->get(0) : Dynamic(0), y = pair ? pair->get(1) : Dynamic(0);
            text += "\n" + runtime::formatFloat(runtime::toFloat(x)) + " " + runtime::formatFloat(runtime::toFloat(y));
        }

    std::string path = backend::Paths::getPath("images/" + texturePath + ".png", "IMAGE", std::nullopt, true);
    // Swaps the ending so that the text file lies beside the image under the same name.
    path = path.substr(0, path.find(".png")) + ".txt";
    // Removes a library prefix such as the "shared:" in "shared:assets/...", which is not part of
    // a path on disk.
    if (const size_t colon = path.rfind(':'); colon != std::string::npos) path = path.substr(colon + 1);
    path = runtime::StringTools::trim(path);
    // Set before the result is known; a failure below replaces it.
    savedText->set_text("Saved to: " + path);

    // Stays empty when the file was written. The path is checked before the write, so a refused
    // path is not touched.
    std::optional<std::string> fault;
    if (!backend::SafePath::allowed(path))
        fault = "Refused to write " + path + " outside the content folders";
    else
        fault = runtime::File::replaceWhole(path, text);
    if (fault) {
        LUMEN_LOG(*fault);
        savedText->set_text("ERROR WHILE SAVING: " + *fault);
    }
}

// Typing alone only logs the text; the image is loaded on ENTER. Giving up the focus at that point
// hands the keys back to the shortcuts in update.
void NoteSplashDebugState::imageTyped(const std::string& text, const std::string& action) {
    if (action != "enter") {
        LUMEN_LOG("changed image to " + text);
        return;
    }
    imageInputText->set_hasFocus(false);
    textureName = text;
    try {
        loadFrames();
    } catch (const std::exception& e) {
        LUMEN_LOG(std::string("ERROR! ") + e.what());
        // By now textureName and texturePath hold the name that failed, so both are brought back
        // by loading the default before the message is shown.
        textureName = defaultTexture;
        loadFrames();
        missingText->set_text("ERROR WHILE LOADING IMAGE:\n" + text);
        // 0x10 is the vertical axis alone in FlxAxes; the text already spans the width. It comes
        // after set_text because the height depends on the message.
        missingText->screenCenterAxes(0x10);
        missingText->visible = true;
        missingTextBG->visible = true;
        menuSound("cancelMenu");
        // The timer's function holds a counted reference, so the screen object still exists if the
        // 2.5 seconds run out after it was left.
        Ref<NoteSplashDebugState> keep(this);
        runtime::make<flixel::util::FlxTimer>()->start(2.5, Dynamic(runtime::makeFunction([keep](runtime::Args) {
                                                           keep->missingText->visible = false;
                                                           keep->missingTextBG->visible = false;
                                                           return Dynamic();
                                                       })),
                                                       1);
    }
}

// Each change of the text rewrites the prefix and searches the sheet again, so the screen shows an
// invalid name until the text matches. ENTER only gives up the focus.
void NoteSplashDebugState::nameTyped(const std::string& text, const std::string& action) {
    if (action == "enter") {
        nameInputText->set_hasFocus(false);
        return;
    }
    LUMEN_LOG("changed anim name to " + text);
    if (auto* record = config.as<runtime::AnonObj>()) record->set(Symbol("anim"), Dynamic(text));
    // The new prefix may have fewer animations, so the count starts from the first one.
    curAnim = 1;
    reloadAnims();
}

// The stepper just moved wins and pulls the other along: with 22 and 26, lowering the maximum to
// 20 also sets the minimum to 20. The new range is heard by changeAnim, so a splash already
// playing keeps its rate until the next replay.
void NoteSplashDebugState::getEvent(const std::string& name, const Dynamic& sender, const Dynamic&, const Dynamic&) {
    if (name != flixel::addons::ui::FlxUINumericStepper::CHANGE_EVENT) return;
    auto* stepper = sender.as<flixel::addons::ui::FlxUINumericStepper>();
    if (!stepper) return;
    if (stepper->name == "max_fps" && stepperMinFps->get_value() > stepperMaxFps->get_value())
        stepperMinFps->set_value(stepperMaxFps->get_value());
    else if (stepper->name == "min_fps" && stepperMaxFps->get_value() < stepperMinFps->get_value())
        stepperMaxFps->set_value(stepperMinFps->get_value());
    if (auto* record = config.as<runtime::AnonObj>()) {
        record->set(Symbol("minFps"), Dynamic(static_cast<int32_t>(stepperMinFps->get_value())));
        record->set(Symbol("maxFps"), Dynamic(static_cast<int32_t>(stepperMaxFps->get_value())));
    }
}

void NoteSplashDebugState::update(double elapsed) {
    // Focus is taken from the steppers' text fields in every frame, so their numbers are changed
    // with the buttons and the keys remain shortcuts.
    stepperMinFps->text_field->set_hasFocus(false);
    stepperMaxFps->text_field->set_hasFocus(false);
    // Read before the base update, so a change of focus during that update counts from the next
    // frame on.
    const bool typing = nameInputText->get_hasFocus() || imageInputText->get_hasFocus();

    if (!typing && backend::Controls::instance && backend::Controls::instance->get_BACK()) {
        switchState(runtime::make<MasterEditorMenu>());
        FlxG::sound()->playMusic(Dynamic(backend::Paths::music("menuTheme")), 1, true, Dynamic());
        // create made the pointer visible for this screen, so it is hidden again on the way out.
        FlxG::mouse()->set_visible(false);
    }
    MusicBeatState::update(elapsed);
    if (typing) return;

    if (justPressed("A"))
        changeSelection(-1);
    else if (justPressed("D"))
        changeSelection(1);
    // Without an animation there is nothing to move, save or play, so only the choice of lane
    // works.
    if (maxAnims < 1) return;

    if (selecArr) {
        int32_t moveX = 0, moveY = 0;
        if (justPressed("LEFT"))
            moveX = -1;
        else if (justPressed("RIGHT"))
            moveX = 1;
        if (justPressed("UP"))
            moveY = 1;
        else if (justPressed("DOWN"))
            moveY = -1;
        // Scales a step already chosen, so SHIFT without an arrow key stays at 0 and changes
        // nothing.
        if (held("SHIFT")) {
            moveX *= 10;
            moveY *= 10;
        }
        if (moveX != 0 || moveY != 0) {
            // x is subtracted and y added because a sprite's offset works against its position: a
            // larger offset draws it further left and up. SHIFT with LEFT turns [0, 0] into [10,
            // 0], and SHIFT with UP turns it into [0, 10].
            selecArr->items[0] = Dynamic(runtime::toFloat(selecArr->get(0)) - moveX);
            selecArr->items[1] = Dynamic(runtime::toFloat(selecArr->get(1)) + moveY);
            updateOffsetText();
            setSplashOffset(curSelected, *selecArr);
        }
    }

    if (held("CONTROL")) {
        if (justPressed("C")) {
            auto pair = selectedArray();
            // The values are copied into an array of its own, so later edits to the source pair do
            // not alter what will be pasted. Until the first copy this is null and pasting does
            // nothing.
            if (!copiedArray) copiedArray = runtime::makeArray({0, 0});
            copiedArray->items[0] = pair->get(0);
            copiedArray->items[1] = pair->get(1);
        } else if (justPressed("V") && copiedArray) {
            // Pastes into the lane and animation selected now, which may differ from those copied
            // from.
            auto pair = selectedArray();
            pair->items[0] = copiedArray->get(0);
            pair->items[1] = copiedArray->get(1);
            setSplashOffset(curSelected, *pair);
            updateOffsetText();
        }
    }

    // Runs on below zero without harm, since only a value above zero counts as waiting for the
    // second press.
    pressEnterToSave -= elapsed;
    if (visibleTime >= 0) {
        visibleTime -= elapsed;
        if (visibleTime <= 0) savedText->visible = false;
    }
    // The first press opens a window of half a second and shows the prompt for the same time. A
    // second press within it saves, closes the window and keeps the result on the screen for 3
    // seconds. A later press starts again with the prompt.
    if (justPressed("ENTER")) {
        savedText->set_text("Press ENTER again to save.");
        if (pressEnterToSave > 0) {
            // Has to come after the prompt text is set, because it replaces that text with the
            // result.
            saveFile();
            menuSound("confirmMenu", 0.4);
            pressEnterToSave = 0;
            visibleTime = 3;
        } else {
            pressEnterToSave = 0.5;
            visibleTime = 0.5;
        }
        savedText->visible = true;
    }

    if (justPressed("SPACE"))
        changeAnim();
    else if (justPressed("S"))
        changeAnim(-1);
    else if (justPressed("W"))
        changeAnim(1);

    if (justPressed("Q"))
        --forceFrame;
    else if (justPressed("E"))
        ++forceFrame;
    else
        return;
    // Keeps the frame within 0 and maxFrame - 1, while the text counts from 1: with eight frames
    // the last is 7 and reads "8 / 8".
    forceFrame = std::max(0, std::min(forceFrame, maxFrame - 1));
    curFrameText->set_text("Force Frame: " + std::to_string(forceFrame + 1) + " / " + std::to_string(maxFrame) + "\n(Press Q/E to change)");
    for (const auto& member : splashes->members) {
        auto* splash = dynamic_cast<flixel::FlxSprite*>(member.get());
        if (!splash || !splash->alive) continue;
        if (auto* anim = splash->animation().curAnim()) {
            anim->set_curFrame(forceFrame);
            // Paused so that the chosen frame stays; changeAnim starts the animation again from
            // its beginning.
            splash->animation().pause();
        }
    }
}

void NoteSplashDebugState::destroy() {
    backend::GameOverlays::putCrtBackAfterEditor();
    MusicBeatState::destroy();
}

}  // namespace states::editors

// Makes the screen reachable from scripts under the quoted names, which scripts depend on. The
// values in braces stand in for arguments a script leaves out.
LUMEN_CLASS(states::editors::NoteSplashDebugState, "states.editors.NoteSplashDebugState", backend::MusicBeatState) {
    using states::editors::NoteSplashDebugState;
    b.constructor<>();
    b.staticVar<&NoteSplashDebugState::defaultTexture>("defaultTexture");
    b.var<&NoteSplashDebugState::config>("config");
    b.var<&NoteSplashDebugState::forceFrame>("forceFrame");
    b.var<&NoteSplashDebugState::curSelected>("curSelected");
    b.var<&NoteSplashDebugState::maxNotes>("maxNotes");
    b.var<&NoteSplashDebugState::selection>("selection");
    b.var<&NoteSplashDebugState::notes>("notes");
    b.var<&NoteSplashDebugState::splashes>("splashes");
    b.var<&NoteSplashDebugState::imageInputText>("imageInputText");
    b.var<&NoteSplashDebugState::nameInputText>("nameInputText");
    b.var<&NoteSplashDebugState::stepperMinFps>("stepperMinFps");
    b.var<&NoteSplashDebugState::stepperMaxFps>("stepperMaxFps");
    b.var<&NoteSplashDebugState::offsetsText>("offsetsText");
    b.var<&NoteSplashDebugState::curFrameText>("curFrameText");
    b.var<&NoteSplashDebugState::curAnimText>("curAnimText");
    b.var<&NoteSplashDebugState::savedText>("savedText");
    b.var<&NoteSplashDebugState::selecArr>("selecArr");
    b.var<&NoteSplashDebugState::missingTextBG>("missingTextBG");
    b.var<&NoteSplashDebugState::missingText>("missingText");
    b.var<&NoteSplashDebugState::curAnim>("curAnim");
    b.var<&NoteSplashDebugState::visibleTime>("visibleTime");
    b.var<&NoteSplashDebugState::pressEnterToSave>("pressEnterToSave");
    b.var<&NoteSplashDebugState::textureName>("textureName");
    b.var<&NoteSplashDebugState::texturePath>("texturePath");
    b.var<&NoteSplashDebugState::copiedArray>("copiedArray");
    b.var<&NoteSplashDebugState::maxAnims>("maxAnims");
    b.var<&NoteSplashDebugState::maxFrame>("maxFrame");
    b.method<&NoteSplashDebugState::create>("create");
    b.method<&NoteSplashDebugState::update>("update");
    b.method<&NoteSplashDebugState::destroy>("destroy");
    b.method<&NoteSplashDebugState::loadFrames>("loadFrames");
    b.method<&NoteSplashDebugState::reloadAnims>("reloadAnims");
    b.method<&NoteSplashDebugState::changeAnim>("changeAnim", {0});
    b.method<&NoteSplashDebugState::changeSelection>("changeSelection", {0});
    b.method<&NoteSplashDebugState::addAnimAndCheck>("addAnimAndCheck", {24, false});
    // -1 selects the current lane, in line with the test for a negative lane in the method.
    b.method<&NoteSplashDebugState::selectedArray>("selectedArray", {-1});
    b.method<&NoteSplashDebugState::updateOffsetText>("updateOffsetText");
    b.method<&NoteSplashDebugState::saveFile>("saveFile");
}
