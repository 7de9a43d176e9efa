/*
 * Loads a dialogue portrait from its JSON file and plays its expressions. Each expression becomes
 * two animations, a talking one under its own name and an idle one with IDLE_SUFFIX added, while
 * the file's record for it is kept in dialogueAnimations for the offsets. playAnim picks between
 * the two, and animationIsLoop tells from the name which one is running. Fields of the wrong type
 * are read as empty text, null or 0, so an incomplete file still gives a portrait.
 */
#include "cutscenes/DialogueCharacter.h"

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "flixel/FlxG.h"
#include "flixel/math/FlxRandom.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/JsonReader.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace cutscenes {

// Both reloadAnimations and playAnim build names with this suffix and animationIsLoop looks for
// it, so changing it after the animations are loaded breaks the match.
std::string DialogueCharacter::IDLE_SUFFIX = "-IDLE";
std::string DialogueCharacter::DEFAULT_CHARACTER = "bf";
double DialogueCharacter::DEFAULT_SCALE = 0.7;

namespace {

std::string text(const runtime::Dynamic& value) { return value.isString() ? runtime::toString(value) : std::string(); }

}  // namespace

DialogueCharacter::DialogueCharacter(double x, double y, const std::optional<std::string>& character)
    : FlxSprite(x, y), dialogueAnimations(runtime::makeMap(runtime::MapObj::Flavor::String)) {
    const std::string name = character.value_or(DEFAULT_CHARACTER);
    curCharacter = name;
    // The order matters: the JSON names the image, and the animations are found by prefix among
    // the frames of that image.
    reloadCharacterJson(name);
    set_frames(backend::Paths::getSparrowAtlas("dialogue/" + text(fileField("image"))));
    reloadAnimations();
    antialiasing = backend::ClientPrefs::data->antialiasing;
    if (runtime::isTrue(fileField("no_antialiasing"))) antialiasing = false;
}

// Looks in the mods, then in the shared assets, and then falls back to the default character's
// shared file. curCharacter keeps the requested name after a fallback, so dialogue lines naming
// that character still find this portrait.
void DialogueCharacter::reloadCharacterJson(const std::string& character) {
    const std::string relative = "images/dialogue/" + character + ".json";
    std::string path = backend::Paths::modFolders(relative);
    if (!backend::SafePath::isFile(path)) path = backend::Paths::getSharedPath(relative);
    if (!backend::SafePath::isFile(path)) path = backend::Paths::getSharedPath("images/dialogue/" + DEFAULT_CHARACTER + ".json");
    std::optional<std::string> source = backend::SafePath::readText(path);
    if (!source) runtime::throwError("Could not read the dialogue character file " + path);
    jsonFile = runtime::parseJson(*source, path);
}

void DialogueCharacter::reloadAnimations() {
    dialogueAnimations->clear();
    runtime::Dynamic animations = fileField("animations");
    if (!animations.isArray()) return;
    for (const runtime::Dynamic& entry : animations.arrayPtr()->items) {
        const std::string anim = text(recordField(entry, "anim"));
        // The talking animation loops only for a ghost. Otherwise it has to finish, because the
        // dialogue box waits for that to restart it or go idle.
        animation().addByPrefix(anim, text(recordField(entry, "loop_name")), 24, isGhost, false, false);
        animation().addByPrefix(anim + IDLE_SUFFIX, text(recordField(entry, "idle_name")), 24, true, false, false);
        dialogueAnimations->set(anim, entry);
    }
}

// Plays the named expression, or a random one when the name is missing or unknown. If the file
// defines no animations, the name stays as given, the offset is reset to 0 and a line is logged.
void DialogueCharacter::playAnim(const std::optional<std::string>& animName, bool playIdle) {
    std::optional<std::string> chosen = animName;
    if ((!chosen || !dialogueAnimations->exists(*chosen)) && dialogueAnimations->size() > 0) {
        const std::vector<runtime::Dynamic> names = dialogueAnimations->keys();
        // The upper bound is inclusive, hence size - 1: three expressions draw an index from 0 to
        // 2.
        chosen = runtime::toString(names[flixel::FlxG::random()->intRange(0, static_cast<int32_t>(names.size()) - 1, {})]);
    }
    const bool isExpression = chosen && dialogueAnimations->exists(*chosen);
    const runtime::Dynamic entry = isExpression ? dialogueAnimations->get(*chosen) : runtime::Dynamic();
    bool idle = playIdle;
    if (isExpression) {
        const std::string loopName = text(recordField(entry, "loop_name"));
        // An expression with no talking frames of its own, by an empty name or the same one as
        // idle, goes straight to its idle animation.
        if (loopName.empty() || loopName == text(recordField(entry, "idle_name"))) idle = true;
    }
    const std::string name = chosen.value_or("null");
    // Not forced, so asking for the animation that is already playing does not restart it.
    animation().play(idle ? name + IDLE_SUFFIX : name, false, false, 0);
    if (isExpression) {
        // Follows the animation really chosen, which can be the idle one even when playIdle is
        // false.
        const runtime::Dynamic offsets = recordField(entry, idle ? "idle_offsets" : "loop_offsets");
        offset().set(pairElement(offsets, 0), pairElement(offsets, 1));
    } else {
        offset().set(0, 0);
        LUMEN_LOG("Offsets not found! Dialogue character is badly formatted, anim: " + name + ", " + (playIdle ? "idle anim" : "loop anim"));
    }
}

// True for a talking animation: "happy" gives true, "happy-IDLE" false, and no animation false.
// The length is tested first because the unsigned subtraction would wrap for a name shorter than
// the suffix.
bool DialogueCharacter::animationIsLoop() const {
    const flixel::animation::FlxAnimation* current = animation_->curAnim();
    if (!current) return false;
    const std::string& name = current->name;
    return !(name.size() >= IDLE_SUFFIX.size() && name.compare(name.size() - IDLE_SUFFIX.size(), IDLE_SUFFIX.size(), IDLE_SUFFIX) == 0);
}

runtime::Dynamic DialogueCharacter::fileField(const char* name) const { return recordField(jsonFile, name); }

// A value that is not a record and a field that is absent both give null, so callers can read
// nested data without checking each level.
runtime::Dynamic DialogueCharacter::recordField(const runtime::Dynamic& record, const char* name) {
    runtime::Dynamic out;
    if ((record.isAnon() || record.isObject()) && runtime::tryGetField(record, name, out)) return out;
    return {};
}

// Anything but a number in an array counts as 0, so a malformed offset leaves the sprite unmoved
// on that axis.
double DialogueCharacter::pairElement(const runtime::Dynamic& pair, int32_t i) {
    if (!pair.isArray()) return 0;
    const runtime::Dynamic v = pair.arrayPtr()->get(i);
    return v.isNumber() ? runtime::toFloat(v) : 0;
}

}  // namespace cutscenes

LUMEN_CLASS(cutscenes::DialogueCharacter, "cutscenes.DialogueCharacter", flixel::FlxSprite) {
    using cutscenes::DialogueCharacter;
    b.constructor<double, double, std::optional<std::string>>({0.0, 0.0, nullptr});
    b.staticVar<&DialogueCharacter::IDLE_SUFFIX>("IDLE_SUFFIX");
    b.staticVar<&DialogueCharacter::DEFAULT_CHARACTER>("DEFAULT_CHARACTER");
    b.staticVar<&DialogueCharacter::DEFAULT_SCALE>("DEFAULT_SCALE");
    b.var<&DialogueCharacter::curCharacter>("curCharacter");
    b.var<&DialogueCharacter::jsonFile>("jsonFile");
    b.var<&DialogueCharacter::dialogueAnimations>("dialogueAnimations");
    b.var<&DialogueCharacter::startingPos>("startingPos");
    b.var<&DialogueCharacter::isGhost>("isGhost");
    b.method<&DialogueCharacter::reloadCharacterJson>("reloadCharacterJson");
    b.method<&DialogueCharacter::reloadAnimations>("reloadAnimations");
    // Called without arguments from a script, this plays a random expression in its talking form.
    b.method<&DialogueCharacter::playAnim>("playAnim", {nullptr, false});
    b.method<&DialogueCharacter::animationIsLoop>("animationIsLoop");
}
