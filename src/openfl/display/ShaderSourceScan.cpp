/*
 * Finds the version line, precision statements and uniform declarations in GLSL text by words and
 * blanks, without parsing the language. Each search puts a small cursor on a likely place and
 * gives that place up when the expected words do not follow. Comments are not recognised, so a
 * caller that must not see commented-out declarations blanks them first. The views handed out
 * point into the caller's text and last only as long as it does.
 */
#include "openfl/display/ShaderSourceScan.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace openfl::display {
namespace {

// The casts matter: a negative char passed to the ctype functions is undefined behaviour.
bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool space(char c) { return std::isspace(static_cast<unsigned char>(c)); }
// Unlike `space`, this stops at a line break, which keeps the searches by line within their line.
bool blank(char c) { return c == ' ' || c == '\t'; }

// A reader over the text at one place.
struct Cursor {
    std::string_view text;
    size_t at;
    bool done() const { return at >= text.size(); }
    // Only valid while `done()` is false.
    char peek() const { return text[at]; }
    // Moves past the characters that `keep` accepts; how many.
    template <class F>
    size_t skip(F keep) {
        const size_t from = at;
        while (!done() && keep(peek())) ++at;
        return at - from;
    }
    std::string_view word() {
        const size_t from = at;
        skip(wordChar);
        return text.substr(from, at - from);
    }
    bool take(std::string_view s) {
        // Near the end substr gives a shorter piece, which simply does not match, and the cursor
        // stays where it was.
        if (text.substr(at, s.size()) != s) return false;
        at += s.size();
        return true;
    }
};

// One name of a declaration: `name` or `name[size]`, blanks around each part.
void declaredName(std::string_view item, std::string_view type, const std::function<void(std::string_view, std::string_view, int32_t)>& f) {
    Cursor c{item, 0};
    c.skip(space);
    const std::string_view name = c.word();
    if (name.empty()) return;
    c.skip(space);
    int32_t size = 1;
    if (c.take("[")) {
        c.skip(space);
        const size_t from = c.at;
        // Only plain digits count as a size; a name such as `a[N]` is not reported.
        if (!c.skip([](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; })) return;
        // On overflow from_chars leaves `size` at 1.
        std::from_chars(item.data() + from, item.data() + c.at, size);  // past an int: fails to compile anyway
        c.skip(space);
        if (!c.take("]")) return;
        c.skip(space);
    }
    // Anything left over, such as `= 1.0`, means the name is not reported.
    if (!c.done()) return;
    f(type, name, std::max(1, size));
}

bool qualifier(std::string_view w) { return w == "lowp" || w == "mediump" || w == "highp"; }

}  // namespace

std::optional<ShaderSourceScan::Span> ShaderSourceScan::versionLine(std::string_view text) {
    for (size_t line = 0; line < text.size();) {
        Cursor c{text, line};
        c.skip(blank);
        const size_t lineEnd = text.find('\n', line);
        // The span takes in the line break, if there is one, so cutting it out leaves no empty
        // line.
        if (c.take("#version")) return Span{line, lineEnd == std::string_view::npos ? text.size() : lineEnd + 1};
        if (lineEnd == std::string_view::npos) break;
        line = lineEnd + 1;
    }
    return std::nullopt;
}

std::string ShaderSourceScan::withoutPrecision(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t line = 0; line < text.size();) {
        Cursor c{text, line};
        c.skip(blank);
        // The whole statement has to stand at the start of one line: `precision mediump float;
        // uniform float x;` keeps ` uniform float x;`. If any part is missing, the line is copied
        // whole.
        if (c.take("precision") && c.skip(blank) && !c.word().empty() && c.skip(blank) && !c.word().empty()) {
            c.skip(blank);
            if (c.take(";")) line = c.at;  // the rest of the line stays
        }
        const size_t lineEnd = text.find('\n', line);
        const size_t next = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        out.append(text.substr(line, next - line));
        line = next;
    }
    return out;
}

void ShaderSourceScan::forEachUniform(std::string_view text, const std::function<void(std::string_view, std::string_view, int32_t)>& f) {
    constexpr std::string_view kKeyword = "uniform";
    for (size_t at = text.find(kKeyword); at != std::string_view::npos; at = text.find(kKeyword, at + 1)) {
        // Rules out `myuniform`, as the blank required after the keyword rules out `uniforms`.
        if (at > 0 && wordChar(text[at - 1])) continue;
        Cursor c{text, at + kKeyword.size()};
        if (!c.skip(space)) continue;
        std::string_view type = c.word();
        // A precision word is taken as one only when a type follows it.
        if (qualifier(type)) {
            // Tried on a copy, so that a failed try leaves `c` in place. In `uniform lowp vec4 c;`
            // the type becomes `vec4`; in `uniform lowp x;` no blank follows `x`, so `lowp` stays
            // the type.
            Cursor after = c;
            if (after.skip(space))
                if (std::string_view next = after.word(); !next.empty() && !after.done() && space(after.peek())) {
                    type = next;
                    c = after;
                }
        }
        if (type.empty() || !c.skip(space)) continue;
        const size_t end = text.find(';', c.at);
        if (end == std::string_view::npos) return;  // no declaration can end past here
        if (end == c.at) continue;
        std::string_view names = text.substr(c.at, end - c.at);
        // For `uniform float a, b[3];` this reports a with size 1 and b with size 3. The last
        // piece has no comma, so `comma` is the length and `from` steps past it, ending the loop.
        for (size_t from = 0; from <= names.size();) {
            const size_t comma = std::min(names.find(',', from), names.size());
            declaredName(names.substr(from, comma - from), type, f);
            from = comma + 1;
        }
        // The search goes on behind the semicolon, so names just read are not searched for the
        // keyword.
        at = end;
    }
}

}  // namespace openfl::display
