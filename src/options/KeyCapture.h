#pragma once
// What the settings lists and the controls menu share while they wait for a key: the veil
// with its two lines of text, one frame of the capture (a long hold of ESCAPE or B cancels,
// of BACKSPACE or BACK deletes, a tap of any of them binds it) and the PlayStation glyphs
// for the bracket names of that pad's X and Y.
#include <string>

#include "flixel/FlxSprite.h"
#include "flixel/FlxState.h"
#include "objects/Alphabet.h"

namespace options {

class KeyCapture {
public:
    enum class Outcome { Waiting, Cancelled, Deleted, Taken };
    struct Result {
        Outcome outcome = Outcome::Waiting;
        int32_t code = -1;  // the key code or gamepad button taken
    };

    // Makes and adds the veil (fading in) and the lines "Rebinding <name>" and the help.
    static void showVeil(flixel::FlxState& owner, const std::string& name, runtime::Ref<flixel::FlxSprite>& black,
                         runtime::Ref<objects::Alphabet>& text, runtime::Ref<objects::Alphabet>& help);
    static void hideVeil(flixel::FlxState& owner, runtime::Ref<flixel::FlxSprite>& black, runtime::Ref<objects::Alphabet>& text,
                         runtime::Ref<objects::Alphabet>& help);
    // One frame; `holding` counts how long a cancel or delete input has been held.
    static Result step(double elapsed, double& holding, bool gamepadMode);

    // In gamepad mode with a PlayStation 4 pad first, "[" and "]" take that pad's glyphs.
    static void playstationCheck(objects::Alphabet& text, bool gamepadMode);
    // The short name shown for a key code or a gamepad button.
    static std::string displayName(int32_t code, bool gamepadMode);
    // The short name of a framework key or button name ("SPACE", "LEFT_TRIGGER").
    static std::string displayNameOf(const std::string& name, bool gamepadMode);
    // The framework's name of a key code or gamepad button ("NONE" for none).
    static std::string frameworkName(int32_t code, bool gamepadMode);
};

}  // namespace options
