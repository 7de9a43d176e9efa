// The character editor's files: loading the character's image by the kind of sheet found,
// writing the character file through the save dialog, and guessing a character's side.
#include <cmath>
#include <filesystem>

#include "animatlas/AtlasSprite.h"
#include "backend/CoolUtil.h"
#include "backend/GameOverlays.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/JsonPrinter.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/CharacterEditorState.h"

namespace states::editors {

using flixel::FlxG;
using runtime::Dynamic;

namespace {

// The order must match the handlers array in saveCharacter, since names, handlers and stored
// listeners are paired by index.
constexpr const char* kSaveEvents[] = {"select", "cancel", "ioError"};

// The length test comes first because the subtraction is unsigned and would wrap round for a text
// shorter than the ending.
bool endsWith(const std::string& s, const std::string& end) { return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0; }
// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool startsWith(const std::string& s, const std::string& start) { return s.rfind(start, 0) == 0; }

}  // namespace

// Loads the image named by imageFile and puts the character's animations back on it. The animation
// name and the records are saved first, because everything tied to the old sheet is dropped before
// the new one is loaded.
void CharacterEditorState::reloadCharacterImage() {
    const std::string playing = character->isAnimationNull() ? std::string() : character->getAnimationName();
    // The records go into a separate array, so the loop that adds the animations again does not
    // walk animationsArray while addAnimation is at work.
    auto records = runtime::makeArray();
    if (auto* list = character->animationsArray.as<runtime::ArrayObj>()) records->items = list->items;

    // Returns to the plain sheet state, untinted and opaque. The flag is raised again further down
    // only if the new image is an atlas folder.
    character->destroyAtlas();
    character->isAnimateAtlas = false;
    character->set_color(static_cast<int32_t>(0xFFFFFFFF));
    character->set_alpha(1);

    const std::string& image = character->imageFile;
    // The kinds are tried in a fixed order and the first match wins: a folder with Animation.json,
    // then a .txt sheet, then a .json sheet. The Sparrow sheet is the fallback and is taken
    // without a test.
    auto has = [&image](const char* suffix) { return backend::Paths::fileExists("images/" + image + suffix, "TEXT", false, std::nullopt); };
    if (has("/Animation.json")) {
        character->atlas = runtime::make<animatlas::AtlasSprite>();
        character->atlas->showPivot = false;
        try {
            backend::Paths::loadAnimateAtlas(Dynamic(character->atlas), Dynamic(image), std::nullopt, std::nullopt);
        } catch (const std::exception& e) {
            // A failed load becomes a warning in the log, so the exception does not leave the
            // editor.
            FlxG::log()->warn(Dynamic("Could not load atlas " + image + ": " + e.what()));
        }
        character->isAnimateAtlas = true;
    } else if (has(".txt")) {
        character->set_frames(backend::Paths::getPackerAtlas(image));
    } else if (has(".json")) {
        character->set_frames(backend::Paths::getAsepriteAtlas(image));
    } else {
        character->set_frames(backend::Paths::getSparrowAtlas(image));
    }

    // The frame rate is cut to a whole number, so 23.9 is passed on as 23.
    for (const Dynamic& record : records->items)
        addAnimation(play::text(play::field(record, "anim")), play::text(play::field(record, "name")),
                     std::trunc(play::number(play::field(record, "fps"))), runtime::isTrue(play::field(record, "loop")),
                     play::field(record, "indices"));
    // Without records there is nothing to play. Otherwise the animation from before the reload is
    // resumed, or the character dances if none was playing.
    if (records->items.empty()) return;
    if (!playing.empty())
        character->playAnim(playing, true);
    else
        character->dance();
}

// Builds the text of the character file from the current values. The flip is written as stored,
// not as drawn, so it does not depend on the side the character is shown on. An empty vocals name
// is written as null if it was null when loaded, which keeps an untouched file the same in that
// field.
std::string CharacterEditorState::characterFileText() const {
    const objects::Character& c = *character;
    auto record = play::record({
        {"animations", c.animationsArray},
        {"vocals_file", c.vocalsFile.empty() && c.vocalsFileWasNull ? Dynamic() : Dynamic(c.vocalsFile)},
        {"no_antialiasing", Dynamic(c.noAntialiasing)},
        {"image", Dynamic(c.imageFile)},
        {"position", c.positionArray},
        {"healthicon", Dynamic(c.healthIcon)},
        {"flip_x", Dynamic(c.originalFlipX)},
        {"healthbar_colors", c.healthColorArray},
        {"camera_position", c.cameraPosition},
        {"sing_duration", Dynamic(c.singDuration)},
        {"scale", Dynamic(c.jsonScale)},
        {"_editor_isPlayer", Dynamic(c.isPlayer)},
    });
    return backend::CoolUtil::trim(runtime::printJson(Dynamic(record), "\t"));
}

// A set _file means a save is still in progress, and further requests are ignored until one of the
// three handlers clears it through closeSaveDialog.
void CharacterEditorState::saveCharacter() {
    if (_file) return;
    const std::string text = characterFileText();
    if (text.empty()) return;
    _file = runtime::make<openfl::net::FileReference>();
    void (CharacterEditorState::*const handlers[])(const Dynamic&) = {&CharacterEditorState::onSaveComplete,
                                                                      &CharacterEditorState::onSaveCancel,
                                                                      &CharacterEditorState::onSaveError};
    for (size_t i = 0; i < saveListeners_.size(); ++i) {
        // The handler is copied into the function object, because the local array and the loop
        // index are gone by the time an event arrives.
        auto handler = handlers[i];
        // Each function object is kept in saveListeners_, as removing a listener needs the same
        // object that was added.
        saveListeners_[i] = Dynamic(runtime::makeFunction([this, handler](runtime::Args args) {
            (this->*handler)(args.empty() ? Dynamic() : args[0]);
            return Dynamic();
        }));
        _file->addEventListener(kSaveEvents[i], saveListeners_[i]);
    }
    // Only a file name is proposed: a character name with folders in it (from a chart or a
    // list file) must not steer the dialog out of the folder the user picks.
    _file->save(Dynamic(text), std::filesystem::path(_char).filename().string() + ".json");
}

// Ends a save by taking off the listeners and letting go of the file. The result tells whether a
// save was in progress, which lets the handlers log a message only for a save that was really
// open.
bool CharacterEditorState::closeSaveDialog() {
    if (!_file) return false;
    for (size_t i = 0; i < saveListeners_.size(); ++i) _file->removeEventListener(kSaveEvents[i], saveListeners_[i]);
    _file = nullptr;
    saveListeners_ = {};
    return true;
}

void CharacterEditorState::destroy() {
    backend::GameOverlays::putCrtBackAfterEditor();
    // The listeners hold a bare this, so they have to be taken off before the state is torn down.
    closeSaveDialog();
    MusicBeatState::destroy();
}

void CharacterEditorState::onSaveComplete(const Dynamic&) {
    if (closeSaveDialog()) FlxG::log()->notice(Dynamic("Successfully saved file."));
}

void CharacterEditorState::onSaveCancel(const Dynamic&) { closeSaveDialog(); }

void CharacterEditorState::onSaveError(const Dynamic&) {
    if (closeSaveDialog()) FlxG::log()->error(Dynamic("Problem saving file"));
}

// Returns true for an opponent, so callers looking for a player negate it. A player mark counts
// only without an opponent mark: bf-pixel gives false, bf-pixel-opponent gives true, and so does
// gf-player because of its beginning. A name with no mark at all, such as dad, gives true.
bool CharacterEditorState::predictCharacterIsNotPlayer(const std::string& name) {
    const bool playerName = name == "bf" || startsWith(name, "bf-") || endsWith(name, "-player") || endsWith(name, "-dead");
    const bool opponentMark = endsWith(name, "-opponent") || startsWith(name, "gf-") || endsWith(name, "-gf") || name == "gf";
    return !(playerName && !opponentMark);
}

}  // namespace states::editors
