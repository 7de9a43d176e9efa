/*
 * Turns a character's name into a sprite by reading a JSON file and applying its atlas,
 * animations, mirroring, scale and offset. The constructor and scripts both go through
 * changeCharacter, which first resets what the last character left behind and then loads the new
 * one. The small helpers read the JSON leniently, so a missing or mistyped entry becomes null or 0
 * instead of an error.
 */
#include "objects/MenuCharacter.h"

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/JsonReader.h"
#include "runtime/Log.h"
#include "runtime/Values.h"

namespace objects {

std::string MenuCharacter::DEFAULT_CHARACTER = "bf";

namespace {

const std::string kFolder = "images/menucharacters/";

// Gives a null Dynamic when the file's top level is not an object.
runtime::Dynamic field(const runtime::Dynamic& file, const char* name) {
    runtime::AnonObj* obj = file.anonPtr();
    return obj ? obj->get(runtime::Symbol(name)) : runtime::Dynamic();
}

// A value that is not a list, a list that is too short and an entry that is not a number all count
// as 0.
double element(const runtime::Dynamic& list, size_t i) {
    runtime::ArrayObj* a = list.arrayPtr();
    return a && i < a->items.size() && a->items[i].isNumber() ? a->items[i].number() : 0;
}

}  // namespace

MenuCharacter::MenuCharacter(double x, const std::optional<std::string>& character) : FlxSprite(x, 0) {
    antialiasing = backend::ClientPrefs::data->antialiasing;
    changeCharacter(character);
}

void MenuCharacter::changeCharacter(const std::optional<std::string>& requested) {
    const std::string name = requested.value_or("bf");
    // Asking for the current character changes nothing, not even its running animation.
    if (character && *character == name) return;
    character = name;
    visible = true;
    // The scale is written below only when the file gives a number other than 1, so the last
    // character's scale must be cleared here.
    scale().set(1, 1);
    updateHitbox();
    hasConfirmAnimation = false;
    if (name.empty()) {
        visible = false;
        return;
    }

    std::string path = backend::Paths::modFolders(kFolder + name + ".json");
    if (!backend::SafePath::isFile(path)) path = "assets/shared/" + kFolder + name + ".json";
    // The mod's file wins over the shared one, and DEFAULT_CHARACTER's file comes last. Only the
    // path changes: `character` keeps the name that was asked for.
    if (!backend::SafePath::isFile(path)) path = "assets/shared/" + kFolder + DEFAULT_CHARACTER + ".json";
    runtime::Dynamic file;
    try {
        const std::optional<std::string> text = backend::SafePath::readText(path);
        if (!text) throw std::runtime_error("no such file");
        file = runtime::parseJson(*text, path);
    } catch (const std::exception& e) {
        // A broken or missing file leaves the slot without a picture rather than failing the menu.
        LUMEN_LOG("Menu character \"" + name + "\": cannot read " + path + ": " + e.what());
        set_frames(nullptr);
        return;
    }

    set_frames(backend::Paths::getSparrowAtlas("menucharacters/" + runtime::toString(field(file, "image"))));
    const std::string idle = runtime::toString(field(file, "idle_anim"));
    animation().addByPrefix("idle", idle, 24, true, false, false);
    const runtime::Dynamic confirm = field(file, "confirm_anim");
    if (confirm.isString() && !confirm.stringValue().empty() && confirm.stringValue() != idle) {
        animation().addByPrefix("confirm", confirm.stringValue(), 24, false, false, false);
        // Asks the controller whether the animation exists, since the atlas may have no frames
        // with that prefix.
        hasConfirmAnimation = animation().exists("confirm");
    }
    const runtime::Dynamic flip = field(file, "flipX");
    set_flipX(flip.isBool() && flip.boolValue());
    // A file without a number for the scale is drawn unscaled.
    const runtime::Dynamic scaleValue = field(file, "scale");
    if (scaleValue.isNumber() && scaleValue.number() != 1) {
        scale().set(scaleValue.number(), scaleValue.number());
        updateHitbox();
    }
    const runtime::Dynamic position = field(file, "position");
    // Set after updateHitbox, which computes an offset of its own and would overwrite the file's.
    offset().set(element(position, 0), element(position, 1));
    if (animation().exists("idle")) animation().play("idle", false, false, 0);
}

}  // namespace objects

LUMEN_CLASS(objects::MenuCharacter, "objects.MenuCharacter", flixel::FlxSprite) {
    using objects::MenuCharacter;
    b.constructor<double, std::optional<std::string>>({"bf"});
    b.var<&MenuCharacter::character>("character");
    b.var<&MenuCharacter::hasConfirmAnimation>("hasConfirmAnimation");
    b.staticVar<&MenuCharacter::DEFAULT_CHARACTER>("DEFAULT_CHARACTER");
    b.method<&MenuCharacter::changeCharacter>("changeCharacter", {"bf"});
}
