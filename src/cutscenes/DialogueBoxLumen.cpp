/*
 * Plays a list of dialogue lines in two phases, open and closing. The constructor builds the veil,
 * portraits, bubble and text and shows the first line; update then slides portraits, swaps
 * animations and answers the accept key until beginClosing sets dialogueEnded. After that
 * moveClosing drops the bubble and the veil, and once both are gone finishClosing destroys the
 * portraits and calls the owner. currentText is the index of the next line to show, while
 * lastCharacter and lastBoxType describe the line on screen, so the bubble is replayed only when
 * one of them changes.
 */
#include "cutscenes/DialogueBoxLumen.h"

#include <algorithm>
#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "backend/Controls.h"
#include "runtime/Access.h"
#include "runtime/Json.h"
#include "runtime/ScriptException.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"

namespace cutscenes {

using runtime::Dynamic;

int32_t DialogueBoxLumen::DEFAULT_TEXT_X = 175;
int32_t DialogueBoxLumen::DEFAULT_TEXT_Y = 460;
// Subtracted from the text's y when a line takes more than two rows: 460 - 24 = 436.
int32_t DialogueBoxLumen::LONG_TEXT_ADD = 24;
double DialogueBoxLumen::LEFT_CHAR_X = -60;
// Added to the flush-right place, unlike LEFT_CHAR_X, which is a coordinate itself. A portrait 400
// wide on a screen 1280 wide rests at 1280 - 400 - 100 = 780.
double DialogueBoxLumen::RIGHT_CHAR_X = -100;
double DialogueBoxLumen::DEFAULT_CHAR_Y = 60;

namespace {

const char* const PREFIXES[] = {"", "center-"};

// A portrait whose file gives no side yields an empty string, which matches none of the side
// branches: it fades in and out but does not slide.
std::string position(const DialogueCharacter& portrait) {
    const Dynamic pos = portrait.fileField("dialogue_pos");
    return pos.isString() ? runtime::toString(pos) : std::string();
}

void callIfSet(const Dynamic& callback) {
    if (!callback.isNull()) runtime::call(callback, {});
}

// Takes the caller's reference and sets it to null, because moveClosing tells what is still on
// screen by testing box and bgFade. The reference is cleared last, so the sprite stays valid
// through destroy.
void drop(flixel::group::FlxSpriteGroup& group, runtime::Ref<flixel::FlxSprite>& member) {
    member->kill();
    group.remove(member, false);
    member->destroy();
    member = nullptr;
}

}  // namespace

DialogueBoxLumen::DialogueBoxLumen(const Dynamic& dialogueList, const std::optional<std::string>& song)
    : FlxSpriteGroup(0, 0), dialogueList(dialogueList), textBoxTypes(runtime::makeArray({"normal", "angry"})) {
    using flixel::FlxG;
    backend::Paths::sound("dialogue");
    backend::Paths::sound("dialogueClose");
    // Without a song the current music plays on; with one, the track loops and fades in from
    // silence over two seconds.
    if (song && !song->empty()) {
        FlxG::sound()->playMusic(Dynamic(backend::Paths::music(*song)), 0, true, nullptr);
        if (auto& music = FlxG::sound()->music) music->fadeIn(2, 0, 1, nullptr);
    }

    bgFade = runtime::make<flixel::FlxSprite>(-500, -500);
    // At twice the screen size from -500, the veil covers a screen 1280 wide from -500 to 2060. It
    // is opaque white; its strength comes from the sprite's alpha, which update raises.
    bgFade->makeGraphic(FlxG::width * 2, FlxG::height * 2, static_cast<int32_t>(0xFFFFFFFF), false, "");
    bgFade->scrollFactor().set(0, 0);
    bgFade->visible = true;
    bgFade->set_alpha(0);
    add(bgFade);

    spawnCharacters();

    box = runtime::make<flixel::FlxSprite>(70, 370);
    box->antialiasing = backend::ClientPrefs::data->antialiasing;
    box->set_frames(backend::Paths::getSparrowAtlas("speech_bubble"));
    box->scrollFactor().set(0, 0);
    // Names are built elsewhere as side prefix + type + optional "Open", so a new entry in
    // textBoxTypes needs four animations here. The Open ones must not loop: update waits for them
    // to finish before it switches to the looping one.
    const struct {
        const char *name, *prefix;
        bool loop;
    } bubbles[] = {
        {"normal", "speech bubble normal", true},
        {"normalOpen", "Speech Bubble Normal Open", false},
        {"angry", "loud speech bubble", true},
        {"angryOpen", "speech bubble loud open", false},
        {"center-normal", "speech bubble middle", true},
        {"center-normalOpen", "Speech Bubble Middle Open", false},
        {"center-angry", "loud Speech Bubble middle", true},
        {"center-angryOpen", "speech bubble Middle loud open", false},
    };
    for (const auto& b : bubbles) box->animation().addByPrefix(b.name, b.prefix, 24, b.loop, false, false);
    box->animation().play("normal", true, false, 0);
    box->visible = false;
    // A height of 0 keeps the proportions while the width shrinks to 90 percent.
    box->setGraphicSize(static_cast<int32_t>(box->get_width() * 0.9), 0);
    box->updateHitbox();
    add(box);

    daText = runtime::make<objects::TypedAlphabet>(DEFAULT_TEXT_X, DEFAULT_TEXT_Y, "");
    daText->setScale(0.7, 0.7);
    add(daText);

    // The first line is shown while the callback fields are still null, so nextDialogueThing is
    // not called for it. A list with no usable line starts closing right here.
    startNextDialog();
}

Dynamic DialogueBoxLumen::parseDialogue(const std::string& path) {
    std::optional<std::string> text = backend::SafePath::readText(path);
    if (!text && backend::Paths::libraryHas(path)) text = backend::SafePath::readText(backend::Paths::libraryFile(path));
    if (!text) runtime::throwError("Missing dialogue file: " + path);
    try {
        return runtime::Json::parse(*text);
    } catch (const std::exception& e) {
        runtime::throwError("The dialogue file " + path + " is not valid JSON: " + e.what());
    }
}

// Looked up again on each call, so a dialogueList replaced by a script is followed. Returns null
// when there is no list, which callers treat as zero lines.
runtime::Ref<runtime::ArrayObj> DialogueBoxLumen::lines() const {
    const Dynamic list = DialogueCharacter::recordField(dialogueList, "dialogue");
    return runtime::Ref<runtime::ArrayObj>(list.isArray() ? list.arrayPtr() : nullptr);
}

// Creates the portraits off screen and records in startingPos the coordinate where each one rests:
// x for left and right, y for center. With the defaults a left portrait waits at -60 - 600 = -660
// and rests at -60. A portrait's index in arrayCharacters is what lastCharacter refers to, so the
// order must not change while the dialogue runs.
void DialogueBoxLumen::spawnCharacters() {
    using flixel::FlxG;
    // The distinct portrait names in order of first appearance; a line without one names none.
    std::vector<std::optional<std::string>> names;
    if (runtime::Ref<runtime::ArrayObj> all = lines()) {
        for (const Dynamic& line : all->items) {
            // Without this check a null entry would count as a line with no portrait and bring in
            // the default character.
            if (line.isNull()) continue;
            const Dynamic portrait = DialogueCharacter::recordField(line, "portrait");
            const std::optional<std::string> name = portrait.isNull() ? std::nullopt : std::optional<std::string>(runtime::toString(portrait));
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    for (const std::optional<std::string>& name : names) {
        double x = LEFT_CHAR_X, y = DEFAULT_CHAR_Y;
        auto portrait = runtime::make<DialogueCharacter>(x + offsetPos, y, name);
        const Dynamic scale = portrait->fileField("scale");
        // A portrait 500 wide with a file scale of 2 becomes 500 * 0.7 * 2 = 700 wide. A missing
        // scale gives 0, and the image then keeps its own size.
        const int32_t width = static_cast<int32_t>(portrait->get_width() * DialogueCharacter::DEFAULT_SCALE * (scale.isNumber() ? runtime::toFloat(scale) : 0));
        if (width > 0) portrait->setGraphicSize(width, 0);
        portrait->updateHitbox();
        portrait->scrollFactor().set(0, 0);
        // Practically invisible, but not 0, because a FlxSprite with alpha 0 is skipped when
        // drawing.
        portrait->set_alpha(0.00001);
        add(portrait);

        const std::string side = position(*portrait);
        // A centered portrait moves vertically, so its resting height is saved in y before it is
        // put 50 pixels below the screen.
        if (side == "center") {
            portrait->set_x(FlxG::width / 2.0 - portrait->get_width() / 2);
            y = portrait->y;
            portrait->set_y(FlxG::height + 50);
        } else if (side == "right") {
            x = FlxG::width - portrait->get_width() + RIGHT_CHAR_X;
            // offsetPos is negative, so subtracting it pushes the portrait out to the right: a
            // rest at 780 starts from 1380.
            portrait->set_x(x - offsetPos);
        }
        // The file's offset shifts the waiting place and the resting place alike, so the distance
        // to slide stays the same.
        const Dynamic place = portrait->fileField("position");
        x += DialogueCharacter::pairElement(place, 0);
        y += DialogueCharacter::pairElement(place, 1);
        portrait->set_x(portrait->x + DialogueCharacter::pairElement(place, 0));
        portrait->set_y(portrait->y + DialogueCharacter::pairElement(place, 1));
        portrait->startingPos = side == "center" ? y : x;
        arrayCharacters.push_back(portrait);
    }
}

// Shows the line at currentText and steps past it. Missing or unusable values get defaults first,
// so the code below can rely on a text, a bubble type and a speed.
void DialogueBoxLumen::startNextDialog() {
    runtime::Ref<runtime::ArrayObj> all = lines();
    const int32_t count = all ? all->length() : 0;
    while (currentText < count && all->get(currentText).isNull()) ++currentText;
    // Trailing null entries end up here too: update may see entries left in the list and call this
    // method, which then closes the box.
    if (currentText >= count) {
        beginClosing();
        return;
    }
    const Dynamic line = all->get(currentText);
    const Dynamic rawText = DialogueCharacter::recordField(line, "text");
    const std::string text = rawText.isString() && !runtime::toString(rawText).empty() ? runtime::toString(rawText) : " ";
    const Dynamic rawState = DialogueCharacter::recordField(line, "boxState");
    const std::string boxState = rawState.isNull() ? "normal" : runtime::toString(rawState);
    const Dynamic rawSpeed = DialogueCharacter::recordField(line, "speed");
    // NaN is turned away here because it would pass straight through the clamp in
    // talkingFrameRate.
    const double speed = rawSpeed.isNumber() && !std::isnan(runtime::toFloat(rawSpeed)) ? runtime::toFloat(rawSpeed) : 0.05;
    // Writes the resolved values into the line itself, so scripts that read the list see what was
    // used. An unknown boxState is kept as written; only the bubble falls back to the first type.
    if (line.isAnon() || line.isObject()) {
        runtime::setField(line, "text", text);
        runtime::setField(line, "boxState", boxState);
        runtime::setField(line, "speed", speed);
    }

    const bool known = std::any_of(textBoxTypes->items.begin(), textBoxTypes->items.end(),
                                   [&](const Dynamic& t) { return runtime::toString(t) == boxState; });
    const std::string boxType = known ? boxState : runtime::toString(textBoxTypes->get(0));
    box->visible = true;

    // A line whose portrait matches no name is spoken by the first portrait.
    int32_t character = 0;
    const Dynamic portraitName = DialogueCharacter::recordField(line, "portrait");
    for (size_t i = 0; i < arrayCharacters.size(); ++i) {
        if (portraitName.isString() && arrayCharacters[i]->curCharacter == runtime::toString(portraitName)) {
            character = static_cast<int32_t>(i);
            break;
        }
    }
    DialogueCharacter* speaker = static_cast<size_t>(character) < arrayCharacters.size() ? arrayCharacters[character].get() : nullptr;
    const std::string side = speaker ? position(*speaker) : std::string();
    const std::string prefix = side == "center" ? "center-" : "";
    // A new speaker gets the opening animation, while the same speaker with a new type switches
    // straight to the looping bubble. lastCharacter starts at -1, so the first line always opens
    // the bubble.
    if (character != lastCharacter) {
        box->animation().play(prefix + boxType + "Open", true, false, 0);
        // Mirrored before the offsets are taken, which depend on the side.
        box->set_flipX(side == "left");
        updateBoxOffsets(box);
    } else if (boxType != lastBoxType) {
        box->animation().play(prefix + boxType, true, false, 0);
        updateBoxOffsets(box);
    }
    lastCharacter = character;
    lastBoxType = boxType;

    daText->set_text(text);
    daText->delay = speed;
    const Dynamic sound = DialogueCharacter::recordField(line, "sound");
    const std::string soundName = sound.isString() ? runtime::toString(sound) : std::string();
    daText->sound = runtime::StringTools::trim(soundName).empty() ? "dialogue" : soundName;
    // Read after set_text, since the row count depends on the new text.
    daText->set_y(DEFAULT_TEXT_Y - (daText->rows > 2 ? LONG_TEXT_ADD : 0));

    if (speaker) {
        const Dynamic expression = DialogueCharacter::recordField(line, "expression");
        speaker->playAnim(expression.isString() ? std::optional<std::string>(runtime::toString(expression)) : std::nullopt, daText->finishedText);
        // Set after playAnim, because the rate belongs to the animation that was just chosen.
        if (flixel::animation::FlxAnimation* anim = speaker->animation().curAnim())
            anim->set_frameRate(talkingFrameRate(speed));
    }
    // Advanced before the callback, so nextDialogueThing sees the index of the line to come: 2
    // while the second line is showing.
    ++currentText;
    callIfSet(nextDialogueThing);
}

// Each further 0.01 s of delay takes off 0.96 frames per second: a delay of 0.1 gives 24 - 4.8 =
// 19.2, and from 0.175 upwards the rate stays at 12.
double DialogueBoxLumen::talkingFrameRate(double delay) { return std::clamp(24 - ((delay - 0.05) / 5) * 480, 12.0, 48.0); }

// updateHitbox resets the offset, so the values for the bubble type are set after it. An unflipped
// bubble gets 10 more in y: angry ends at (50, 75) unflipped and (50, 65) flipped. This must run
// again after each change of animation or side.
void DialogueBoxLumen::updateBoxOffsets(const runtime::Ref<flixel::FlxSprite>& box) {
    box->centerOffsets(false);
    box->updateHitbox();
    const std::string name = box->animation().get_name();
    if (name.rfind("angry", 0) == 0) box->offset().set(50, 65);
    else if (name.rfind("center-angry", 0) == 0) box->offset().set(50, 30);
    else box->offset().set(10, 0);
    if (!box->get_flipX()) box->offset().y += 10;
}

// Strips the "Open" ending by trying each known type with both prefixes: "center-angryOpen" and
// "center-angry" both give "center-angry". Without a box or a matching name it returns nothing,
// and callers leave the animation alone.
std::optional<std::string> DialogueBoxLumen::bubbleBase() const {
    const std::string current = box ? box->animation().get_name() : std::string();
    for (const Dynamic& type : textBoxTypes->items) {
        for (const char* prefix : PREFIXES) {
            const std::string base = prefix + runtime::toString(type);
            if (current == base || current == base + "Open") return base;
        }
    }
    return std::nullopt;
}

void DialogueBoxLumen::beginClosing() {
    // The open branch of update uses daText without a null check, so this flag has to be set
    // whenever the text is destroyed.
    dialogueEnded = true;
    if (box) {
        if (std::optional<std::string> base = bubbleBase()) box->animation().play(*base + "Open", true, false, 0);
        // The opening played backwards from its last frame.
        if (flixel::animation::FlxAnimation* anim = box->animation().curAnim()) anim->play(true, true, 0);
        updateBoxOffsets(box);
    }
    if (daText) {
        daText->kill();
        remove(daText, false);
        daText->destroy();
        daText = nullptr;
    }
    // The box's own music, or whatever track is current; there may be none.
    if (auto& music = flixel::FlxG::sound()->music) music->fadeOut(1, 0, nullptr);
}

void DialogueBoxLumen::update(double elapsed) {
    // Callbacks run from here may release the owner's reference; this one keeps the box alive
    // until the update ends.
    runtime::Ref<DialogueBoxLumen> keep(this);
    // The first update takes no input, so an accept press still registering from the frame that
    // created the box does not complete the first line.
    if (ignoreThisFrame) {
        ignoreThisFrame = false;
        FlxSpriteGroup::update(elapsed);
        return;
    }
    if (!dialogueEnded) {
        // Gains 0.5 per second and stops at 0.5, so the veil is fully in after one second.
        bgFade->set_alpha(std::min(0.5, bgFade->get_alpha() + 0.5 * elapsed));
        backend::Controls* controls = backend::Controls::instance.get();
        DialogueCharacter* speaker =
            lastCharacter >= 0 && static_cast<size_t>(lastCharacter) < arrayCharacters.size() ? arrayCharacters[lastCharacter].get() : nullptr;
        // Fetched before the key is handled and used only in the branches without a press, since
        // startNextDialog may change the animation.
        flixel::animation::FlxAnimation* talking = speaker ? speaker->animation().curAnim() : nullptr;
        if (controls && controls->get_ACCEPT()) {
            const runtime::Ref<runtime::ArrayObj> all = lines();
            // One press completes the typing and another moves on, so a line still being typed is
            // never left by a single press. The sound plays for either kind of press, also when
            // the box starts to close.
            if (!daText->finishedText) {
                daText->finishText();
                callIfSet(skipDialogueThing);
            } else if (currentText >= (all ? all->length() : 0)) {
                beginClosing();
            } else {
                startNextDialog();
            }
            flixel::FlxG::sound()->play(Dynamic(backend::Paths::sound(closeSound)), closeVolume, false, nullptr, true, nullptr);
        } else if (daText->finishedText) {
            // Once the line is fully typed, the talking animation runs to its end before the idle
            // one takes over.
            if (talking && speaker->animationIsLoop() && talking->get_finished()) speaker->playAnim(talking->name, true);
        } else if (talking && talking->get_finished()) {
            // Talking animations normally play once, so they are restarted for as long as letters
            // are still appearing.
            talking->restart();
        }
        // When the opening animation ends, the looping bubble with the same side and type replaces
        // it, and the offsets are taken again for it.
        if (box && box->animation().curAnim() && box->animation().get_finished()) {
            if (std::optional<std::string> base = bubbleBase()) box->animation().play(*base, true, false, 0);
            updateBoxOffsets(box);
        }
        // Tested again because the key press above may have started the closing in this very
        // frame.
        if (!dialogueEnded) moveOpen(elapsed);
    } else {
        moveClosing(elapsed);
    }
    FlxSpriteGroup::update(elapsed);
}

// Slides the speaker in and the others out, with min and max stopping each at its target. At 4000
// pixels per second the 600 pixels of a side portrait take 0.15 s, and a full fade takes a third
// of a second. Since offsetPos is negative, a left portrait leaves toward -660 and a right one
// toward higher x.
void DialogueBoxLumen::moveOpen(double elapsed) {
    if (lastCharacter == -1 || arrayCharacters.empty()) return;
    const double step = scrollSpeed * elapsed;
    for (size_t i = 0; i < arrayCharacters.size(); ++i) {
        DialogueCharacter& c = *arrayCharacters[i];
        const std::string side = position(c);
        if (static_cast<int32_t>(i) == lastCharacter) {
            if (side == "left") c.set_x(std::min(c.startingPos, c.x + step));
            else if (side == "right") c.set_x(std::max(c.startingPos, c.x - step));
            else if (side == "center") c.set_y(std::max(c.startingPos, c.y - step));
            c.set_alpha(std::min(1.0, c.get_alpha() + 3 * elapsed));
        } else {
            if (side == "left") c.set_x(std::max(c.startingPos + offsetPos, c.x - step));
            else if (side == "right") c.set_x(std::min(c.startingPos - offsetPos, c.x + step));
            else if (side == "center") c.set_y(std::min(c.startingPos + flixel::FlxG::height, c.y + step));
            c.set_alpha(std::max(0.00001, c.get_alpha() - 3 * elapsed));
        }
    }
}

// The opening animation runs backwards here, so reaching frame 0 means the bubble has shut. Bubble
// and veil may go in either order; the closing ends when both references are null.
void DialogueBoxLumen::moveClosing(double elapsed) {
    if (box && box->animation().curAnim() && box->animation().curAnim()->get_curFrame() <= 0) drop(*this, box);
    if (bgFade) {
        bgFade->set_alpha(bgFade->get_alpha() - 0.5 * elapsed);
        if (bgFade->get_alpha() <= 0) drop(*this, bgFade);
    }
    const double step = scrollSpeed * elapsed;
    // Portraits have no stopping point while closing, and at 10 per second they fade out within
    // 0.1 s, well before a full veil, which needs a second.
    for (const runtime::Ref<DialogueCharacter>& portrait : arrayCharacters) {
        DialogueCharacter& c = *portrait;
        const std::string side = position(c);
        if (side == "left") c.set_x(c.x - step);
        else if (side == "right") c.set_x(c.x + step);
        else if (side == "center") c.set_y(c.y + step);
        c.set_alpha(c.get_alpha() - 10 * elapsed);
    }
    if (!box && !bgFade) finishClosing();
}

// Each portrait leaves the list before it is destroyed, so the list does not refer to a destroyed
// sprite. The owner is told after all members are gone, and kill then stops further updates, so
// finishThing is not called again.
void DialogueBoxLumen::finishClosing() {
    while (!arrayCharacters.empty()) {
        runtime::Ref<flixel::FlxSprite> portrait = arrayCharacters.front();
        arrayCharacters.erase(arrayCharacters.begin());
        drop(*this, portrait);
    }
    // The owner should set finishThing; a box without one still closes.
    callIfSet(finishThing);
    kill();
}

}  // namespace cutscenes

LUMEN_CLASS(cutscenes::DialogueBoxLumen, "cutscenes.DialogueBoxLumen", flixel::group::FlxSpriteGroup) {
    using cutscenes::DialogueBoxLumen;
    // The song defaults to null, so a script can create the box from the dialogue list alone.
    b.constructor<runtime::Dynamic, std::optional<std::string>>({nullptr});
    b.staticVar<&DialogueBoxLumen::DEFAULT_TEXT_X>("DEFAULT_TEXT_X");
    b.staticVar<&DialogueBoxLumen::DEFAULT_TEXT_Y>("DEFAULT_TEXT_Y");
    b.staticVar<&DialogueBoxLumen::LONG_TEXT_ADD>("LONG_TEXT_ADD");
    b.staticVar<&DialogueBoxLumen::LEFT_CHAR_X>("LEFT_CHAR_X");
    b.staticVar<&DialogueBoxLumen::RIGHT_CHAR_X>("RIGHT_CHAR_X");
    b.staticVar<&DialogueBoxLumen::DEFAULT_CHAR_Y>("DEFAULT_CHAR_Y");
    b.var<&DialogueBoxLumen::dialogueList>("dialogueList");
    b.var<&DialogueBoxLumen::currentText>("currentText");
    b.var<&DialogueBoxLumen::arrayCharacters>("arrayCharacters");
    b.var<&DialogueBoxLumen::textBoxTypes>("textBoxTypes");
    b.var<&DialogueBoxLumen::bgFade>("bgFade");
    b.var<&DialogueBoxLumen::box>("box");
    b.var<&DialogueBoxLumen::daText>("daText");
    b.var<&DialogueBoxLumen::scrollSpeed>("scrollSpeed");
    b.var<&DialogueBoxLumen::offsetPos>("offsetPos");
    b.var<&DialogueBoxLumen::lastCharacter>("lastCharacter");
    b.var<&DialogueBoxLumen::lastBoxType>("lastBoxType");
    b.var<&DialogueBoxLumen::dialogueEnded>("dialogueEnded");
    b.var<&DialogueBoxLumen::ignoreThisFrame>("ignoreThisFrame");
    b.var<&DialogueBoxLumen::closeSound>("closeSound");
    b.var<&DialogueBoxLumen::closeVolume>("closeVolume");
    b.var<&DialogueBoxLumen::finishThing>("finishThing");
    b.var<&DialogueBoxLumen::nextDialogueThing>("nextDialogueThing");
    b.var<&DialogueBoxLumen::skipDialogueThing>("skipDialogueThing");
    b.staticMethod<&DialogueBoxLumen::parseDialogue>("parseDialogue");
    b.staticMethod<&DialogueBoxLumen::updateBoxOffsets>("updateBoxOffsets");
    b.method<&DialogueBoxLumen::spawnCharacters>("spawnCharacters");
    b.method<&DialogueBoxLumen::startNextDialog>("startNextDialog");
    b.method<&DialogueBoxLumen::update>("update");
}
