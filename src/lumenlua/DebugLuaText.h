#pragma once
// One line of the play screen's on-screen list of script messages: monospaced, outlined,
// fixed to the screen. It stays for `disableTime` seconds, fades during the last one and
// kills itself when faded out or pushed off the bottom; the play screen recycles dead lines.
#include "flixel/text/FlxText.h"

namespace lumenlua {

class DebugLuaText : public flixel::text::FlxText {
    LUMEN_OBJECT(DebugLuaText)
    DebugLuaText();

    double disableTime = 6;

    void update(double elapsed) override;
};

}  // namespace lumenlua
