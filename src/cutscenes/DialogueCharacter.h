#pragma once
// One speaker's portrait in the dialogue box: a sprite described by a dialogue character
// file ("images/dialogue/<name>.json", standard JSON), with per expression a talking
// animation (played while a line types) and an idle one (held once it is complete), each
// with its own drawing offset. The owner places, slides and plays it.
//
// File fields the portrait and the box read with a zero or empty fallback, so a file that
// leaves out "position" or an expression's offsets still shows.
#include <optional>
#include <string>

#include "flixel/FlxSprite.h"
#include "runtime/MapObj.h"

namespace cutscenes {

class DialogueCharacter : public flixel::FlxSprite {
    LUMEN_OBJECT(DialogueCharacter)
    DialogueCharacter(double x = 0, double y = 0, const std::optional<std::string>& character = std::nullopt);

    static std::string IDLE_SUFFIX;
    static std::string DEFAULT_CHARACTER;
    static double DEFAULT_SCALE;

    std::string curCharacter = "bf";
    runtime::Dynamic jsonFile;
    // Expression name -> its entry of the file's "animations".
    runtime::Ref<runtime::MapObj> dialogueAnimations;
    double startingPos = 0;
    bool isGhost = false;

    void reloadCharacterJson(const std::string& character);
    void reloadAnimations();
    void playAnim(const std::optional<std::string>& animName = std::nullopt, bool playIdle = false);
    bool animationIsLoop() const;

    // A field of the file, or null.
    runtime::Dynamic fileField(const char* name) const;
    // A field of a record read from a dialogue or portrait file, or null (also for a non-record).
    static runtime::Dynamic recordField(const runtime::Dynamic& record, const char* name);
    // Element i of a number pair of the file or of an entry; 0 when missing.
    static double pairElement(const runtime::Dynamic& pair, int32_t i);
};

}  // namespace cutscenes
