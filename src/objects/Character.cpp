/*
 * Builds a character from a JSON file and runs its animations, drawing either from a sprite sheet
 * or through a separate atlas sprite. The constructor loads the file, falls back to the default
 * character on failure, then works out the dance style and starts the first dance. Loading fills
 * animOffsets, which later serves as the list of known animations: dance, the miss check and the
 * "-loop" follow-up look names up there. Each update decides when a special, miss or held sing
 * pose gives way to dancing. The animation queries hide the difference between sheet and atlas and
 * share isAnimationNull as their guard.
 */
#include "objects/Character.h"

#include <algorithm>
#include <cmath>

#include "animatlas/AtlasSprite.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/DataField.h"
#include "backend/LoadFaults.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "backend/SafePath.h"
#include "backend/Song.h"
#include "backend/animation/LumenAnimationController.h"
#include "flixel/FlxG.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/Access.h"
#include "runtime/JsonReader.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"

namespace objects {

using runtime::Dynamic;

std::string Character::DEFAULT_CHARACTER = "bf";
// Holds the same array object as the animationNotes of the speaker loaded last, so shots removed
// by updateSpeaker vanish from both.
runtime::Ref<runtime::ArrayObj> Character::speakerNotes = runtime::makeArray();

namespace {

// A null record and an absent key both give null, so callers have one case to handle.
Dynamic field(const Dynamic& record, const char* name) {
    Dynamic out;
    if (record.isNull() || !runtime::tryGetField(record, name, out)) return Dynamic();
    return out;
}

// An unreadable file becomes an exception, which the constructor turns into a fault and the
// fallback figure.
std::string readFile(const std::string& path) {
    std::optional<std::string> text = backend::SafePath::readText(path);
    if (!text) runtime::throwError("Could not read " + path);
    return *text;
}

// Anything that is not an array reads as 0, so malformed offsets or notes do not stop the caller.
double entry(const Dynamic& list, size_t i) {
    runtime::ArrayObj* a = list.arrayPtr();
    return a ? runtime::toFloat(a->get(static_cast<int64_t>(i))) : 0;
}

// A position or camera offset whose coordinates are past what can be drawn is held at the
// limit in each of those, and the file `key` of `file` is named for it.
Dynamic showablePlace(const Dynamic& v, const std::string& file, const char* key) {
    const runtime::ArrayObj* a = v.arrayPtr();
    if (!a) return v;
    // Works on a new array, so the parsed JSON keeps its own numbers. Items that are not numbers
    // stay as they are.
    auto place = runtime::makeArray(a->items);
    for (Dynamic& c : place->items)
        if (c.isNumber())
            c = Dynamic(backend::LoadFaults::clampNumber(file, key, c.number(), -backend::kMaxCoordinate, backend::kMaxCoordinate));
    return Dynamic(place);
}

// Matches "gf" and names such as "gf-car", but not "gfx".
bool isGirlfriend(const std::string& name) { return name == "gf" || name.rfind("gf-", 0) == 0; }

}  // namespace

Character::Character(double x, double y, const std::string& character, bool player) : FlxOutlineSprite(x, y) {
    // The controller has to be in place before loading, because the animations are added to it.
    set_animation(runtime::make<backend::animation::LumenAnimationController>(this));
    curCharacter = character;
    isPlayer = player;

    const std::string fallback = backend::Paths::getSharedPath("characters/" + DEFAULT_CHARACTER + ".json");
    // A missing file, and also one that does not load or whose picture is missing, gives the
    // default character as a dark, half-transparent figure: never an invisible one.
    const auto useFallback = [&] {
        // A file that failed halfway may have left animations and offsets behind, and these would
        // mix with those of the default character. curCharacter keeps the requested name.
        animation().clearAnimations();
        animOffsets = runtime::makeMap(runtime::MapObj::Flavor::String);
        set_color(static_cast<int32_t>(0xFF000000));
        set_alpha(0.6);
        loadCharacterFile(runtime::parseJson(readFile(fallback)));
    };
    const std::string path = backend::Paths::getPath("characters/" + curCharacter + ".json", "TEXT", std::nullopt, true);
    try {
        if (!backend::SafePath::isFile(path)) {
            loadFault = "Missing character file characters/" + curCharacter + ".json";
            useFallback();
        } else {
            try {
                // No file name for the reader: the fault below names the file once.
                loadCharacterFile(runtime::parseJson(readFile(path)));
                // loadCharacterFile only logs a warning when an atlas fails to load, so the result
                // is checked here and raised as an error to reach the fallback.
                if (isAnimateAtlas && !(atlas && atlas->anim && atlas->anim->curInstance))
                    runtime::throwError("its atlas images/" + runtime::excerpt(imageFile, 60) + " does not load");
                if (!isAnimateAtlas && (!get_frames() || get_frames()->frames.empty()))
                    runtime::throwError("its picture images/" + runtime::excerpt(imageFile, 60) + " (.png and its sheet) does not load");
            } catch (const std::exception& e) {
                LUMEN_LOG("Error loading character file " + path + ": " + e.what());
                loadFault = "ERROR ON LOADING characters/" + curCharacter + ".json: " + e.what();
                // When the failed file is the default one, loading it a second time would only
                // repeat the failure.
                if (path != fallback) useFallback();
            }
        }
    } catch (const std::exception& e) {
        // The fallback failed too. Construction still goes on, and the animation queries answer
        // for a character with nothing to play.
        LUMEN_LOG("Error loading character file of \"" + DEFAULT_CHARACTER + "\": " + e.what());
    }
    // Loading records an offset for each listed animation, even a zero one, so a name found here
    // means the file lists it. One miss animation is enough.
    for (const char* miss : {"singLEFTmiss", "singDOWNmiss", "singUPmiss", "singRIGHTmiss"}) hasMissAnimations = hasMissAnimations || animOffsets->exists(miss);
    // The order matters: dance chooses between the two-sided dance and the idle by the danceIdle
    // flag set here.
    recalculateDanceIdle();
    dance();
    if (curCharacter == "gunner-speaker") {
        // Set after the first dance call, so from here on only the shots drive this character's
        // animation.
        skipDance = true;
        loadMappedAnims();
        playAnim("shoot1");
    }
    if (curCharacter == "pocklin1" || curCharacter == "pocklin2" || curCharacter == "pocklin3") {
        outline = 10;
        outlineColor = static_cast<int32_t>(0xFFFFFFFF);
    }
}

// Applies one parsed character file to this object. Animations and offsets are added to those
// already present, so a caller that replaces a character must clear them first, as the
// constructor's fallback does.
void Character::loadCharacterFile(const Dynamic& json) {
    isAnimateAtlas = false;
    std::string image = runtime::toString(field(json, "image"));
    std::string atlasPath = backend::Paths::getPath("images/" + image + "/Animation.json", "TEXT", std::nullopt, true);
    // The presence of Animation.json in the image's folder selects the atlas; otherwise the image
    // is loaded as a sprite sheet.
    isAnimateAtlas = backend::SafePath::isFile(atlasPath) || backend::Paths::libraryHas(atlasPath);
    // The file's scale is applied below only when it differs from 1, so a scale left by an earlier
    // file has to be undone here.
    scale().set(1, 1);
    updateHitbox();
    if (isAnimateAtlas) {
        atlas = runtime::make<animatlas::AtlasSprite>();
        atlas->showPivot = false;
        try {
            backend::Paths::loadAnimateAtlas(Dynamic(atlas), Dynamic(image), std::nullopt, std::nullopt);
        } catch (const std::exception& e) {
            flixel::FlxG::log()->warn("Could not load atlas " + image + ": " + e.what());
        }
    } else {
        set_frames(backend::Paths::getAtlas(image));
    }

    imageFile = image;
    Dynamic scaleValue = field(json, "scale");
    // A file without "scale" would leave the character scaled to nothing; it means 1, as a
    // value of the wrong kind does (the file's reading names that one already). A scale past
    // the magnification the drawing takes is held at it, its sign (a mirrored character) kept.
    jsonScale = scaleValue.isNumber() && !std::isnan(scaleValue.number()) ? scaleValue.number() : 1;
    const std::string file = "characters/" + curCharacter + ".json";
    jsonScale = backend::LoadFaults::clampSize(file, "scale", jsonScale, backend::kMinMagnification, backend::kMaxMagnification);
    if (jsonScale != 1) {
        scale().set(jsonScale, jsonScale);
        // In Flixel a new scale does not change the hitbox by itself, so width, height and offset
        // are recomputed.
        updateHitbox();
    }
    positionArray = showablePlace(field(json, "position"), file, "position");
    cameraPosition = showablePlace(field(json, "camera_position"), file, "camera_position");
    healthIcon = runtime::toString(field(json, "healthicon"));
    singDuration = runtime::toFloat(field(json, "sing_duration"));
    Dynamic flip = field(json, "flip_x");
    // The sprite is mirrored when the file's flag and the side differ: flip_x false on the
    // player's side gives a flipped sprite, flip_x true there an unflipped one.
    set_flipX(!runtime::equals(flip, isPlayer));
    Dynamic colours = field(json, "healthbar_colors");
    // Fewer than three components cannot make a colour, so the bar colour becomes a mid grey.
    healthColorArray = colours.isArray() && colours.arrayPtr()->items.size() > 2 ? colours : Dynamic(runtime::makeArray({161, 161, 161}));
    Dynamic vocals = field(json, "vocals_file");
    vocalsFile = vocals.isNull() ? std::string() : runtime::toString(vocals);
    vocalsFileWasNull = vocals.isNull();
    // Keeps the flag as the file has it, independent of the side the character stands on.
    originalFlipX = runtime::isTrue(flip) && flip.isBool();
    editorIsPlayer = field(json, "_editor_isPlayer");
    Dynamic noSmoothing = field(json, "no_antialiasing");
    noAntialiasing = noSmoothing.isBool() && noSmoothing.boolValue();
    antialiasing = backend::ClientPrefs::data->antialiasing && !noAntialiasing;

    animationsArray = field(json, "animations");
    if (runtime::ArrayObj* list = animationsArray.arrayPtr()) {
        for (const Dynamic& a : list->items) {
            if (a.isNull()) continue;
            std::string anim = runtime::toString(field(a, "anim"));
            std::string name = runtime::toString(field(a, "name"));
            // Fractions of a frame rate are dropped: 23.9 becomes 23.
            double fps = std::trunc(runtime::toFloat(field(a, "fps")));
            Dynamic loopValue = field(a, "loop");
            bool loop = loopValue.isBool() && loopValue.boolValue();
            std::vector<int32_t> indices = runtime::fromDynamic<std::vector<int32_t>>(field(a, "indices"));
            // Names go to whichever player draws the character. A non-empty index list picks
            // single frames; an empty one takes the whole symbol or each frame whose name has the
            // prefix.
            if (atlas && isAnimateAtlas) {
                if (!indices.empty())
                    atlas->anim->addBySymbolIndices(anim, name, indices, fps, loop);
                else
                    atlas->anim->addBySymbol(anim, name, fps, loop);
            } else if (!isAnimateAtlas && get_frames()) {
                if (!indices.empty())
                    animation().addByIndices(anim, name, indices, "", fps, loop, false, false);
                else
                    animation().addByPrefix(anim, name, fps, loop, false, false);
            }
            // Recorded even when no animation could be added above, and as (0, 0) when the file
            // gives fewer than two numbers, because other methods test for an animation by its
            // entry here.
            Dynamic offsets = field(a, "offsets");
            if (offsets.isArray() && offsets.arrayPtr()->items.size() >= 2)
                addOffset(anim, entry(offsets, 0), entry(offsets, 1));
            else
                addOffset(anim, 0, 0);
        }
    }
    // Gives the new atlas sprite the scale, flip and smoothing just read, ahead of the first draw.
    if (isAnimateAtlas) copyAtlasValues();
}

// A name added twice keeps the later offset.
void Character::addOffset(const std::string& name, double x, double y) { animOffsets->set(name, Dynamic(runtime::makeArray({x, y}))); }

void Character::playAnim(const std::string& name, bool force, bool reversed, int32_t frame) {
    // Cleared on each call, so a caller that wants a special animation has to set the flag after
    // playAnim, not before.
    specialAnim = false;
    if (isAnimateAtlas && atlas && atlas->anim)
        atlas->anim->play(name, force, reversed, frame);
    else
        animation().play(name, force, reversed, frame);
    // An animation without a recorded offset keeps the offset of the one played before it.
    if (animOffsets->exists(name)) {
        Dynamic o = animOffsets->get(name);
        offset().set(entry(o, 0), entry(o, 1));
    }
    // Keeps the sway going through a sung note. After "singLEFT" danced is true, so the next dance
    // flips it to false and plays "danceLeft"; after "singRIGHT" it plays "danceRight". Up and
    // down notes swap the side.
    if (isGirlfriend(curCharacter)) {
        if (name == "singLEFT") danced = true;
        else if (name == "singRIGHT") danced = false;
        if (name == "singUP" || name == "singDOWN") danced = !danced;
    }
}

void Character::dance() {
    // Callers that end a special animation must clear specialAnim first, or this returns without
    // playing anything.
    if (debugMode || skipDance || specialAnim) return;
    if (danceIdle) {
        danced = !danced;
        playAnim((danced ? "danceRight" : "danceLeft") + idleSuffix);
    } else if (animOffsets->exists("idle" + idleSuffix)) {
        playAnim("idle" + idleSuffix);
    }
}

// Call this after idleSuffix or the animation list changes, since danceIdle is not refreshed
// elsewhere.
void Character::recalculateDanceIdle() {
    bool last = danceIdle;
    danceIdle = animOffsets->exists("danceLeft" + idleSuffix) && animOffsets->exists("danceRight" + idleSuffix);
    // The first call sets 1 beat for a two-sided dance and 2 for an idle. Later calls scale the
    // current value only when the style changes: 2 becomes 1, 1 becomes 2, and 3 halved to 1.5
    // rounds to 2. The result is at least 1.
    if (settingCharacterUp) {
        danceEveryNumBeats = danceIdle ? 1 : 2;
    } else if (danceIdle != last) {
        double value = danceEveryNumBeats * (danceIdle ? 0.5 : 2.0);
        danceEveryNumBeats = static_cast<int32_t>(std::floor(std::max(value, 1.0) + 0.5));
    }
    settingCharacterUp = false;
}

void Character::update(double elapsed) {
    // The atlas advances first, so the finished checks below see its state for this frame.
    if (isAnimateAtlas && atlas) atlas->update(elapsed);
    // Without a current animation, or while debugMode is set, none of the automatic changes below
    // take place.
    if (debugMode || isAnimationNull()) {
        FlxOutlineSprite::update(elapsed);
        return;
    }
    if (heyTimer > 0) {
        // Runs down in song time: at playback rate 2, an elapsed 0.016 takes off 0.032.
        heyTimer -= elapsed * backend::PlaySession::hostPlaybackRate();
        if (heyTimer <= 0) {
            std::string current = getAnimationName();
            // Another special animation may have started since the timer was set, and that one is
            // left to run to its end.
            if (specialAnim && (current == "hey" || current == "cheer")) {
                specialAnim = false;
                dance();
            }
            heyTimer = 0;
        }
    } else if (specialAnim && isAnimationFinished()) {
        specialAnim = false;
        dance();
    } else if (getAnimationName().ends_with("miss") && isAnimationFinished()) {
        dance();
        // Acts on the animation dance has just started and moves it to its last frame, so the
        // character goes from the miss to the end pose of the dance.
        finishAnimation();
    }

    if (curCharacter == "gunner-speaker") updateSpeaker();

    // Sing time adds up while a sing animation is current. For a player it returns to 0 as soon as
    // another animation plays; for others only the release below resets it.
    if (getAnimationName().rfind("sing", 0) == 0)
        holdTimer += elapsed;
    else if (isPlayer)
        holdTimer = 0;
    if (!isPlayer) {
        auto* sound = flixel::FlxG::sound();
        double pitch = sound && sound->music ? sound->music->get_pitch() : 1;
        // The hold limit shrinks as the music speeds up. With stepCrochet 125 and singDuration 4
        // it is 0.55 seconds at pitch 1 and 0.275 at pitch 2. A player's held pose is not ended
        // here.
        if (holdTimer >= backend::Conductor::stepCrochet * (0.0011 / pitch) * singDuration) {
            dance();
            holdTimer = 0;
        }
    }
    // Read again because the steps above may have changed the animation. A finished "singUP" goes
    // on to "singUP-loop" when that name has an offset entry.
    std::string current = getAnimationName();
    if (isAnimationFinished() && animOffsets->exists(current + "-loop")) playAnim(current + "-loop");
    FlxOutlineSprite::update(elapsed);
}

void Character::updateSpeaker() {
    auto& notes = animationNotes->items;
    // Looks only at the front note, which relies on the list being sorted by time. At most one
    // shot is fired per frame; further notes that are due wait for the next frames.
    if (!notes.empty() && entry(notes.front(), 0) < backend::Conductor::songPosition) {
        // A second value above 2 gives "shoot3" or "shoot4", a lower one "shoot1" or "shoot2"; the
        // random 0 or 1 picks within the pair.
        int shot = entry(notes.front(), 1) > 2 ? 3 : 1;
        shot += flixel::FlxG::random()->intRange(0, 1, {});
        playAnim("shoot" + std::to_string(shot), true);
        notes.erase(notes.begin());
    }
    if (isAnimationFinished()) {
        auto anim = animation().get_curAnim();
        // Replays the tail of the shot until the next one: an animation of 10 frames restarts at
        // frame 7.
        playAnim(getAnimationName(), false, false, anim ? anim->get_numFrames() - 3 : 0);
    }
}

// Guards the methods below, which read the current animation without further checks. It is also
// true for an atlas character whose atlas has been destroyed.
bool Character::isAnimationNull() const {
    if (isAnimateAtlas) return !atlas || !atlas->anim || !atlas->anim->curSymbol();
    return !get_animation() || !get_animation()->get_curAnim();
}

std::string Character::getAnimationName() const {
    // An empty name lets the prefix and suffix tests in update fail without a separate check.
    if (isAnimationNull()) return std::string();
    return isAnimateAtlas ? atlas->anim->lastPlayedAnim.value_or("") : get_animation()->get_curAnim()->name;
}

bool Character::isAnimationFinished() const {
    // Having no animation does not count as finished, so nothing is started in reply to it.
    if (isAnimationNull()) return false;
    return isAnimateAtlas ? atlas->anim->get_finished() : get_animation()->get_curAnim()->get_finished();
}

void Character::finishAnimation() {
    if (isAnimationNull()) return;
    if (isAnimateAtlas)
        atlas->anim->set_curFrame(atlas->anim->get_length() - 1);
    else
        get_animation()->get_curAnim()->finish();
}

bool Character::get_animPaused() const {
    if (isAnimationNull()) return false;
    return isAnimateAtlas ? !atlas->anim->isPlaying : get_animation()->get_curAnim()->get_paused();
}

bool Character::set_animPaused(bool value) {
    // With nothing to pause, the value is returned but not stored; a later animation does not
    // start paused because of it.
    if (isAnimationNull()) return value;
    if (!isAnimateAtlas)
        get_animation()->get_curAnim()->set_paused(value);
    else if (value)
        atlas->anim->pause();
    else
        atlas->anim->resume();
    return value;
}

// Runs before each atlas draw, so the character's own fields are the ones to change: values
// written straight to the atlas sprite are replaced at the next draw.
void Character::copyAtlasValues() {
    if (!atlas) return;
    // Every frame: a list already the same is not copied again.
    if (!atlas->hasOwnCameras() || atlas->getCameras() != getCameras()) atlas->setCameras(getCameras());
    atlas->shareScrollFactor(get_scrollFactor());
    atlas->shareScale(get_scale());
    atlas->shareOffset(get_offset());
    atlas->shareOrigin(get_origin());
    atlas->set_x(x);
    atlas->set_y(y);
    atlas->set_angle(angle);
    atlas->set_alpha(get_alpha());
    atlas->visible = visible;
    atlas->set_flipX(get_flipX());
    atlas->set_flipY(get_flipY());
    atlas->shader = shader;
    atlas->antialiasing = antialiasing;
    atlas->set_colorTransform(get_colorTransform());
    atlas->set_color(get_color());
}

void Character::draw() {
    if (!isAnimateAtlas) {
        FlxOutlineSprite::draw();
        return;
    }
    // Moves, fades or flips made since the last frame reach the atlas here, just before it is
    // drawn.
    copyAtlasValues();
    if (atlas) atlas->draw();
}

void Character::destroy() {
    FlxOutlineSprite::destroy();
    destroyAtlas();
}

void Character::destroyAtlas() {
    if (atlas) atlas->destroy();
    // Dropping the reference lets this be called twice and makes the checks for a missing atlas
    // elsewhere take effect.
    atlas = nullptr;
}

// Adds to the sheet controller at 24 frames per second, without looping. No offset is recorded, so
// lookups by animOffsets do not know the name until addOffset is called.
void Character::quickAnimAdd(const std::string& name, const std::string& anim) { animation().addByPrefix(name, anim, 24, false, false, false); }

void Character::loadMappedAnims() {
    try {
        Dynamic song = backend::PlaySession::chart;
        std::string folder = backend::Paths::formatToSongPath(runtime::toString(field(song, "song")));
        Dynamic chart = backend::Song::loadFromJson("gunnerspeaker", folder);
        // The notes of all sections are joined into one list. They are appended, so a second call
        // adds to what is still waiting.
        if (runtime::ArrayObj* sections = field(chart, "notes").arrayPtr())
            for (const Dynamic& section : sections->items) {
                if (section.isNull()) continue;
                if (runtime::ArrayObj* notes = field(section, "sectionNotes").arrayPtr())
                    for (const Dynamic& note : notes->items) animationNotes->items.push_back(note);
            }
        // Shares the array before it is sorted; both names refer to one object, so the sort below
        // shows in both.
        speakerNotes = animationNotes;
        // A stable sort keeps notes of equal time in their chart order.
        std::stable_sort(animationNotes->items.begin(), animationNotes->items.end(),
                         [](const Dynamic& a, const Dynamic& b) { return sortAnims(a, b) < 0; });
    } catch (const runtime::ScriptException&) {
        // no speaker chart: no shots
    }
}

// Orders two notes by their first entry, the time: 100 against 250 gives -1, equal times give 0.
int32_t Character::sortAnims(const Dynamic& a, const Dynamic& b) {
    double x = entry(a, 0), y = entry(b, 0);
    return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace objects

LUMEN_CLASS(objects::Character, "objects.Character", FlxOutlineSprite) {
    using objects::Character;
    // The default name is the literal "bf"; changing DEFAULT_CHARACTER alters the fallback file
    // but not this argument.
    b.constructor<double, double, std::string, bool>({std::string("bf"), false});
    b.staticVar<&Character::DEFAULT_CHARACTER>("DEFAULT_CHARACTER");
    b.var<&Character::animOffsets>("animOffsets");
    b.var<&Character::debugMode>("debugMode");
    b.var<&Character::extraData>("extraData");
    b.var<&Character::isPlayer>("isPlayer");
    b.var<&Character::curCharacter>("curCharacter");
    b.var<&Character::holdTimer>("holdTimer");
    b.var<&Character::heyTimer>("heyTimer");
    b.var<&Character::specialAnim>("specialAnim");
    b.var<&Character::animationNotes>("animationNotes");
    b.var<&Character::stunned>("stunned");
    b.var<&Character::singDuration>("singDuration");
    b.var<&Character::idleSuffix>("idleSuffix");
    b.var<&Character::danceIdle>("danceIdle");
    b.var<&Character::skipDance>("skipDance");
    b.var<&Character::healthIcon>("healthIcon");
    b.var<&Character::animationsArray>("animationsArray");
    b.var<&Character::positionArray>("positionArray");
    b.var<&Character::cameraPosition>("cameraPosition");
    b.var<&Character::healthColorArray>("healthColorArray");
    b.var<&Character::hasMissAnimations>("hasMissAnimations");
    b.var<&Character::vocalsFile>("vocalsFile");
    b.var<&Character::imageFile>("imageFile");
    b.var<&Character::jsonScale>("jsonScale");
    b.var<&Character::noAntialiasing>("noAntialiasing");
    b.var<&Character::originalFlipX>("originalFlipX");
    b.var<&Character::editorIsPlayer>("editorIsPlayer");
    // Has no stored field behind it: reads and writes go to the animation current at that moment.
    b.property<&Character::get_animPaused, &Character::set_animPaused>("animPaused");
    b.var<&Character::danced>("danced");
    b.var<&Character::danceEveryNumBeats>("danceEveryNumBeats");
    b.var<&Character::settingCharacterUp>("settingCharacterUp");
    b.var<&Character::isAnimateAtlas>("isAnimateAtlas");
    b.var<&Character::atlas>("atlas");
    b.method<&Character::loadCharacterFile>("loadCharacterFile");
    b.method<&Character::addOffset>("addOffset", {0.0, 0.0});
    b.method<&Character::playAnim>("playAnim", {false, false, 0});
    b.method<&Character::dance>("dance");
    b.method<&Character::recalculateDanceIdle>("recalculateDanceIdle");
    b.method<&Character::update>("update");
    b.method<&Character::isAnimationNull>("isAnimationNull");
    b.method<&Character::getAnimationName>("getAnimationName");
    b.method<&Character::isAnimationFinished>("isAnimationFinished");
    b.method<&Character::finishAnimation>("finishAnimation");
    b.method<&Character::quickAnimAdd>("quickAnimAdd");
    b.method<&Character::loadMappedAnims>("loadMappedAnims");
    b.staticMethod<&Character::sortAnims>("sortAnims");
    b.method<&Character::copyAtlasValues>("copyAtlasValues");
    b.method<&Character::destroyAtlas>("destroyAtlas");
}
