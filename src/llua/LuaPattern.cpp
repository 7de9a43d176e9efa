/*
 * Matches by moving through subject and pattern together: matchAt resets the captures and the
 * depth, then match enters matchHere, which consumes plain items in place and leaves captures and
 * repeats to helpers that call match on the rest of the pattern. A null result means that branch
 * failed and the caller may try its next choice, so a helper that changed a capture undoes the
 * change first. A malformed pattern leaves through fail as a Lua error. The push methods read the
 * captures of the last successful matchAt, so they must run before the next try.
 */
#include "llua/LuaPattern.h"

#include <cctype>
#include <cstring>

namespace llua {

LuaPattern::LuaPattern(lua_State* L, std::string_view subject, std::string_view pattern)
    : L_(L), sBegin_(subject.data()), sEnd_(subject.data() + subject.size()), p_(pattern.data()), budget_(L) {
    // Only the pattern is cut at a zero byte; the subject keeps its full length, zeros included.
    const void* zero = std::memchr(pattern.data(), '\0', pattern.size());
    pEnd_ = zero ? static_cast<const char*>(zero) : pattern.data() + pattern.size();
}

void LuaPattern::readAnchor() {
    anchored_ = p_ < pEnd_ && *p_ == '^';
    // This moves the pattern's start itself, so it belongs once before the first matchAt: a second
    // call on `^^a` would swallow a character to be matched.
    if (anchored_) ++p_;
}

void LuaPattern::fail(const char* message) {
    luaL_error(L_, "%s", message);
    __builtin_unreachable();
}

size_t LuaPattern::matchAt(size_t start) {
    level_ = 0;
    // An error raised inside match skips its `++depthLeft_`, so the depth is set afresh here and
    // not assumed to be back at its start.
    depthLeft_ = kMaxDepth;
    const char* end = match(sBegin_ + start, p_);
    return end ? static_cast<size_t>(end - sBegin_) : kNoMatch;
}

const char* LuaPattern::match(const char* s, const char* p) {
    if (depthLeft_-- == 0) fail("pattern too complex");
    s = matchHere(s, p);
    ++depthLeft_;
    return s;
}

const char* LuaPattern::matchHere(const char* s, const char* p) {
    for (;;) {
        budget_.step();
        if (p == pEnd_) return s;
        switch (*p) {
        case '(':
            if (p + 1 < pEnd_ && p[1] == ')') return openCapture(s, p + 2, kPosition);
            return openCapture(s, p + 1, kOpen);
        case ')': return closeCapture(s, p + 1);
        case '$':
            if (p + 1 == pEnd_) return s == sEnd_ ? s : nullptr;
            break;  // a `$` inside the pattern is a plain character
        case '%':
            if (p + 1 == pEnd_) break;  // classEnd reports it
            if (p[1] == 'b') {
                s = balanced(s, p + 2);
                if (!s) return nullptr;
                // Skips all four characters of the item: `%`, `b` and the two delimiters.
                p += 4;
                continue;
            }
            if (p[1] == 'f') {
                p += 2;
                if (p == pEnd_ || *p != '[') fail("missing '[' after '%f' in pattern");
                const char* ep = classEnd(p);
                // The frontier matches between two characters and consumes none. Both edges of the
                // subject count as a zero byte, so `%f[%w]` matches at the start of "hi": 0 is
                // outside the set and `h` is inside.
                const unsigned char before = s == sBegin_ ? 0 : s[-1];
                const unsigned char here = s == sEnd_ ? 0 : *s;
                if (inSet(before, p, ep - 1) || !inSet(here, p, ep - 1)) return nullptr;
                p = ep;
                continue;
            }
            if (std::isdigit(static_cast<unsigned char>(p[1]))) {
                s = sameAsCapture(s, p[1]);
                if (!s) return nullptr;
                p += 2;
                continue;
            }
            break;
        default: break;
        }
        const char* ep = classEnd(p);
        const bool here = s < sEnd_ && singleMatch(*s, p, ep);
        // ep is just past the single-character item, where a repeat sign would stand; at the
        // pattern's end the zero selects the plain case.
        switch (ep < pEnd_ ? *ep : '\0') {
        case '?':
            if (here)
                if (const char* end = match(s + 1, ep + 1)) return end;
            // Taking the character did not lead to a match, so the item is skipped and the loop
            // goes on without a deeper call.
            p = ep + 1;
            continue;
        case '*': return longest(s, p, ep);
        case '+': return here ? longest(s + 1, p, ep) : nullptr;
        case '-': return shortest(s, p, ep);
        default:
            if (!here) return nullptr;
            ++s;
            p = ep;
        }
    }
}

const char* LuaPattern::openCapture(const char* s, const char* p, ptrdiff_t kind) {
    if (level_ >= kMaxCaptures) fail("too many captures");
    captures_[level_] = {s, kind};
    ++level_;
    const char* end = match(s, p);
    // Gives the slot back, so the next alternative numbers its captures as if this one had not
    // been opened.
    if (!end) --level_;
    return end;
}

const char* LuaPattern::closeCapture(const char* s, const char* p) {
    // A `)` closes the innermost open capture. In `((a)b)` the first one closes index 1; the
    // second passes over it, as its length is set, and closes index 0.
    int open = level_ - 1;
    while (open >= 0 && captures_[open].length != kOpen) --open;
    if (open < 0) fail("invalid pattern capture");
    captures_[open].length = s - captures_[open].start;
    const char* end = match(s, p);
    // Open again, because a caller that backtracks may reach this `)` at another subject position.
    if (!end) captures_[open].length = kOpen;
    return end;
}

const char* LuaPattern::balanced(const char* s, const char* p) {
    if (pEnd_ - p < 2) fail("unbalanced pattern");
    const char open = p[0], close = p[1];
    if (s == sEnd_ || *s != open) return nullptr;
    int depth = 1;
    while (++s < sEnd_) {
        budget_.step();
        // The closing character is tested first, so with equal delimiters the second one ends the
        // match. With `()` on "(a(b)c)d" the depth goes 1, 2, 1, 0 and the result is offset 7.
        if (*s == close) {
            if (--depth == 0) return s + 1;
        } else if (*s == open) {
            ++depth;
        }
    }
    return nullptr;
}

const char* LuaPattern::sameAsCapture(const char* s, char digit) {
    const Capture& c = captures_[captureIndex(digit)];
    if (c.length == kPosition) return nullptr;  // a position is no text to repeat
    // captureIndex refuses open captures and positions have just returned, so the length is not
    // negative here.
    const size_t length = static_cast<size_t>(c.length);
    if (static_cast<size_t>(sEnd_ - s) < length || std::memcmp(c.start, s, length) != 0) return nullptr;
    return s + length;
}

int LuaPattern::captureIndex(char digit) {
    // `%1` is index 0; `%0` gives -1 and is refused.
    const int i = digit - '1';
    if (i < 0 || i >= level_ || captures_[i].length == kOpen) fail("invalid capture index");
    return i;
}

const char* LuaPattern::longest(const char* s, const char* p, const char* ep) {
    ptrdiff_t count = 0;
    while (s + count < sEnd_ && singleMatch(s[count], p, ep)) {
        budget_.step();
        ++count;
    }
    // Gives back one character at a time until the rest matches. For `a*ab` on "aaab" the count is
    // 3, where `ab` fails, then 2, where it succeeds. A count of 0 is tried too; for `+` the
    // caller has already consumed the required character.
    for (; count >= 0; --count)
        if (const char* end = match(s + count, ep + 1)) return end;
    return nullptr;
}

const char* LuaPattern::shortest(const char* s, const char* p, const char* ep) {
    for (;;) {
        // Tries the rest before taking another character: `.-b` on "aab" fails at offsets 0 and 1
        // and matches at 2. Each try spends a budget step in matchHere, so this loop needs none of
        // its own.
        if (const char* end = match(s, ep + 1)) return end;
        if (s == sEnd_ || !singleMatch(*s, p, ep)) return nullptr;
        ++s;
    }
}

// Past the single-character class at p: a character, `.`, a `%` escape or a `[set]`.
const char* LuaPattern::classEnd(const char* p) {
    const char c = *p++;
    if (c == '%') {
        if (p == pEnd_) fail("malformed pattern (ends with '%')");
        return p + 1;
    }
    if (c != '[') return p;
    if (p < pEnd_ && *p == '^') ++p;
    // The first character of a set is a member even when it is `]`.
    for (;;) {
        if (p == pEnd_) fail("malformed pattern (missing ']')");
        // Skips the character after `%`, so an escaped `]` does not end the set: `[%]a]` ends at
        // its last bracket.
        if (*p++ == '%' && p < pEnd_) ++p;
        if (p < pEnd_ && *p == ']') return p + 1;
    }
}

bool LuaPattern::singleMatch(unsigned char c, const char* p, const char* ep) const {
    switch (*p) {
    case '.': return true;
    case '%': return inClass(c, p[1]);
    case '[': return inSet(c, p, ep - 1);
    default: return static_cast<unsigned char>(*p) == c;
    }
}

bool LuaPattern::inClass(unsigned char c, unsigned char cls) {
    bool in;
    switch (std::tolower(cls)) {
    case 'a': in = std::isalpha(c); break;
    case 'c': in = std::iscntrl(c); break;
    case 'd': in = std::isdigit(c); break;
    case 'g': in = std::isgraph(c); break;
    case 'l': in = std::islower(c); break;
    case 'p': in = std::ispunct(c); break;
    case 's': in = std::isspace(c); break;
    case 'u': in = std::isupper(c); break;
    case 'w': in = std::isalnum(c); break;
    case 'x': in = std::isxdigit(c); break;
    case 'z': in = c == 0; break;
    default: return cls == c;  // `%` before any other character stands for that character
    }
    // An upper-case class letter is the complement: `%D` accepts whatever `%d` does not.
    return std::isupper(cls) ? !in : in;
}

// p is at the set's `[`, close at its `]`.
bool LuaPattern::inSet(unsigned char c, const char* p, const char* close) {
    bool member = true;
    if (p[1] == '^') {
        member = false;
        ++p;
    }
    while (++p < close) {
        if (*p == '%') {
            ++p;
            if (inClass(c, *p)) return member;
        } else if (p[1] == '-' && p + 2 < close) {
            const unsigned char low = p[0], high = p[2];
            p += 2;
            if (low <= c && c <= high) return member;
        } else if (static_cast<unsigned char>(*p) == c) {
            return member;
        }
    }
    // Nothing in the set matched, so the answer is the opposite of membership: false for `[abc]`,
    // true for `[^abc]`.
    return !member;
}

void LuaPattern::pushCapture(int i, size_t start, size_t end) {
    if (i >= level_) {
        if (i != 0) fail("invalid capture index");
        lua_pushlstring(L_, sBegin_ + start, end - start);
        return;
    }
    const Capture& c = captures_[i];
    // The pattern can end with a `(` never closed, as in `(a`; that shows only here, once the
    // match has succeeded.
    if (c.length == kOpen) fail("unfinished capture");
    if (c.length == kPosition)
        lua_pushinteger(L_, c.start - sBegin_ + 1);
    else
        lua_pushlstring(L_, c.start, static_cast<size_t>(c.length));
}

int LuaPattern::pushCaptures(size_t start, size_t end, bool wholeWhenNone) {
    const int count = level_ == 0 && wholeWhenNone ? 1 : level_;
    // Up to 32 captures are pushed, more than the 20 free slots Lua guarantees a C function.
    luaL_checkstack(L_, count, "too many captures");
    for (int i = 0; i < count; ++i) pushCapture(i, start, end);
    return count;
}

}  // namespace llua
