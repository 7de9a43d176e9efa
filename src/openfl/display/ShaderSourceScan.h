#pragma once
// What the game reads from a shader's text before GL sees it, read in one pass each: a mod's
// shader is outside input, and a backtracking pattern over a long declaration took seconds
// (and recursed as deep as the text was long).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace openfl::display {

class ShaderSourceScan {
public:
    struct Span {
        size_t begin, end;
    };
    // The first line that starts (after blanks and tabs) with "#version", with its line break.
    static std::optional<Span> versionLine(std::string_view text);
    // The text without its "precision <word> <word>;" statements at line starts, which GLSL
    // 1.20 lacks (mods copy them from GL ES sources).
    static std::string withoutPrecision(std::string_view text);
    // Every name a `uniform` declaration declares, in order: its type, its name and its array
    // size (1 when it is none, or when the size does not fit an int). Comments are not
    // skipped here.
    static void forEachUniform(std::string_view text, const std::function<void(std::string_view type, std::string_view name, int32_t size)>& f);
};

}  // namespace openfl::display
