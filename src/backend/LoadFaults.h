#pragma once
// Mod files that the loaders refused (a picture too large to hold or past the picture budget,
// a sheet whose frames do not fit its picture, an animation atlas past its limits, a character
// file that does not read), and what a save could not keep: the loader or the screen that
// asked says why here (a save's notices are gathered from FlxSave as they are taken), and the
// play screen shows each message where the player reads it. A message is kept once until `reset`, so
// a file that is asked for every frame, or loaded again for a later change of character, is
// reported once.
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

namespace backend {

class LoadFaults {
public:
    // A message is one line on screen: a file name or a value of a file it quotes whole may be
    // of any length, so the line is cut there (as runtime::excerpt cuts) and held so.
    static constexpr size_t kMaxLineBytes = 500;

    static void report(const std::string& message);
    // Reports "ERROR ON LOADING <file>: <why>", the form every refused file is named in.
    static void refuse(const std::string& file, const std::string& why);
    // Reports a number of `file` that cannot be shown: its key and value, and what is used
    // instead.
    static void refuseNumber(const std::string& file, const std::string& key, double value, const std::string& used);
    // `value` held within [lo, hi]: past an end it is that end, reported as above. NaN, no
    // number at all, is handed back for the caller's fallback.
    static double clampNumber(const std::string& file, const std::string& key, double value, double lo, double hi);
    // The same for the size of `value` (a scale, whose sign mirrors): held within [lo, hi]
    // either way, its sign kept.
    static double clampSize(const std::string& file, const std::string& key, double value, double lo, double hi);
    // Reports the shader of `name` (shaders/<name>.frag and .vert) that the graphics driver
    // refused, with the first line of the driver's `log`.
    static void refuseShader(const std::string& name, const std::string& log);
    // The same for a shader a script made from its own sources, which has no file.
    static void refuseScriptShader(const std::string& log);
    // The messages reported since the last call, oldest first.
    static std::vector<std::string> take();
    // Forgets what was reported: a new play screen reports its files again.
    static void reset();

private:
    static std::vector<std::string> pending_;
    static std::unordered_set<std::string> seen_;
};

}  // namespace backend
