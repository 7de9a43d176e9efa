#pragma once
// A Lua 5.1 pattern matched against one subject, as the string library's find, match,
// gmatch and gsub read it, with a step budget that looks at the script watch (StepBudget):
// a pattern that backtracks without end is stopped at the time limit like any Lua code.
//
// The matcher backtracks by recursion: captures, `?`, `*`, `+` and `-` each go one call
// deeper, everything else loops in place. 200 nested calls are allowed before the match
// fails with "pattern too complex", the bound the library keeps, so the C stack is never at
// risk and every pattern keeps the library's answer. The pattern ends at its first zero byte,
// as the library reads it (`%z` stands for one). Positions are byte offsets into the subject.
#include <lua.hpp>

#include <cstddef>
#include <string_view>

#include "llua/StepBudget.h"

namespace llua {

class LuaPattern {
public:
    static constexpr size_t kNoMatch = static_cast<size_t>(-1);

    LuaPattern(lua_State* L, std::string_view subject, std::string_view pattern);

    // A leading `^` ties every match to the start position (find, match and gsub read it so;
    // gmatch takes the `^` as a plain character).
    bool anchored() const { return anchored_; }
    void readAnchor();

    // The end of a match that starts at `start`, or kNoMatch; the captures stay until the next try.
    size_t matchAt(size_t start);

    // Pushes capture `i` (0-based) of the match [start, end); with no captures, index 0 is
    // the whole match.
    void pushCapture(int i, size_t start, size_t end);
    // Pushes every capture, or the whole match when there is none and `wholeWhenNone`; answers the count.
    int pushCaptures(size_t start, size_t end, bool wholeWhenNone);

    StepBudget& budget() { return budget_; }

private:
    static constexpr int kMaxCaptures = 32;
    static constexpr int kMaxDepth = 200;
    static constexpr ptrdiff_t kOpen = -1;      // a capture whose ')' is not reached yet
    static constexpr ptrdiff_t kPosition = -2;  // `()`, which captures a position

    const char* match(const char* s, const char* p);
    const char* matchHere(const char* s, const char* p);
    const char* openCapture(const char* s, const char* p, ptrdiff_t kind);
    const char* closeCapture(const char* s, const char* p);
    const char* balanced(const char* s, const char* p);
    const char* sameAsCapture(const char* s, char digit);
    const char* longest(const char* s, const char* p, const char* ep);
    const char* shortest(const char* s, const char* p, const char* ep);
    const char* classEnd(const char* p);
    bool singleMatch(unsigned char c, const char* p, const char* ep) const;
    static bool inClass(unsigned char c, unsigned char cls);
    static bool inSet(unsigned char c, const char* p, const char* close);
    int captureIndex(char digit);
    [[noreturn]] void fail(const char* message);

    lua_State* L_;
    const char* sBegin_;
    const char* sEnd_;
    const char* p_;
    const char* pEnd_;
    bool anchored_ = false;
    int depthLeft_ = kMaxDepth;
    int level_ = 0;
    struct Capture {
        const char* start;
        ptrdiff_t length;
    } captures_[kMaxCaptures];
    StepBudget budget_;
};

}  // namespace llua
