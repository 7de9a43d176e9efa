#include "llua/WatchedLibrary.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "llua/LuaPattern.h"
#include "llua/StackGuard.h"
#include "llua/TableSort.h"
#include "llua/Watchdog.h"

namespace llua {

namespace {

std::string_view checkText(lua_State* L, int arg) {
    size_t length;
    const char* text = luaL_checklstring(L, arg, &length);
    return {text, length};
}

bool fitsInt32(lua_Number n) { return n > -2147483649.0 && n < 2147483648.0; }

int32_t optLibraryInteger(lua_State* L, int arg, int32_t fallback) {
    return lua_isnoneornil(L, arg) ? fallback : WatchedLibrary::integerArgument(L, arg);
}

// A start position as the library reads it: negative counts from the end, clamped to the text.
size_t startOffset(lua_State* L, int arg, size_t length) {
    int64_t position = optLibraryInteger(L, arg, 1);
    if (position < 0) position += static_cast<int64_t>(length) + 1;
    if (position < 1) return 0;
    return static_cast<size_t>(position) > length ? length : static_cast<size_t>(position - 1);
}

bool hasNoSpecials(std::string_view pattern) {
    for (const char c : pattern)
        if (c != '\0' && std::strchr("^$*+?.([%-", c)) return false;
    return true;
}

// The first place of `needle` in `subject` from `start`: glibc's memmem is linear (two-way for
// long needles), and the subject is searched in windows so the watch is looked at between
// them; each window overlaps the next by the needle less one byte, so no place is missed, and
// is at least as long as the needle, so the overlaps cost no more than the subject.
size_t findPlain(lua_State* L, std::string_view subject, std::string_view needle, size_t start) {
    constexpr size_t kWindow = size_t{1} << 20;
    const size_t step = std::max(kWindow, needle.size());
    for (size_t from = start; from + needle.size() <= subject.size(); from += step) {
        const size_t length = std::min(subject.size() - from, step + needle.size() - 1);
        const void* at = memmem(subject.data() + from, length, needle.data(), needle.size());
        if (at) return static_cast<size_t>(static_cast<const char*>(at) - subject.data());
        Watchdog::stopIfTimeUp(L);
    }
    return std::string_view::npos;
}

int findOrMatch(lua_State* L, bool find) {
    const std::string_view subject = checkText(L, 1), pattern = checkText(L, 2);
    size_t start = startOffset(L, 3, subject.size());
    if (find && (lua_toboolean(L, 4) || hasNoSpecials(pattern))) {
        const size_t at = findPlain(L, subject, pattern, start);
        if (at == std::string_view::npos) {
            lua_pushnil(L);
            return 1;
        }
        lua_pushinteger(L, static_cast<lua_Integer>(at + 1));
        lua_pushinteger(L, static_cast<lua_Integer>(at + pattern.size()));
        return 2;
    }
    LuaPattern m(L, subject, pattern);
    m.readAnchor();
    do {
        const size_t end = m.matchAt(start);
        if (end == LuaPattern::kNoMatch) continue;
        if (!find) return m.pushCaptures(start, end, true);
        lua_pushinteger(L, static_cast<lua_Integer>(start + 1));
        lua_pushinteger(L, static_cast<lua_Integer>(end));
        return m.pushCaptures(start, end, false) + 2;
    } while (start++ < subject.size() && !m.anchored());
    lua_pushnil(L);
    return 1;
}

int find(lua_State* L) { return findOrMatch(L, true); }
int match(lua_State* L) { return findOrMatch(L, false); }

// Upvalues: the subject, the pattern, and the offset the next match is tried from.
int gmatchNext(lua_State* L) {
    size_t subjectLength, patternLength;
    const char* subject = lua_tolstring(L, lua_upvalueindex(1), &subjectLength);
    const char* pattern = lua_tolstring(L, lua_upvalueindex(2), &patternLength);
    LuaPattern m(L, {subject, subjectLength}, {pattern, patternLength});
    for (auto start = static_cast<size_t>(lua_tointeger(L, lua_upvalueindex(3))); start <= subjectLength; ++start) {
        const size_t end = m.matchAt(start);
        if (end == LuaPattern::kNoMatch) continue;
        lua_pushinteger(L, static_cast<lua_Integer>(end == start ? end + 1 : end));  // an empty match moves on by one
        lua_replace(L, lua_upvalueindex(3));
        return m.pushCaptures(start, end, true);
    }
    return 0;
}

int gmatch(lua_State* L) {
    checkText(L, 1);
    checkText(L, 2);
    lua_settop(L, 2);
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, gmatchNext, 3);
    return 1;
}

// What gsub builds, held to the text limit.
class Replaced {
public:
    Replaced(LuaPattern& m, std::string_view subject) : m_(m), subject_(subject) {}
    void add(std::string_view text) {
        m_.budget().checkLength(text_.size() + text.size());
        text_.append(text);
    }
    void add(char c) { add(std::string_view(&c, 1)); }
    // Adds the string or number on top of the stack and pops it.
    void addTop(lua_State* L) {
        size_t length;
        const char* text = lua_tolstring(L, -1, &length);
        add({text, length});
        lua_pop(L, 1);
    }
    // The replacement text with its `%0` to `%9` filled in for the match [start, end).
    void addExpanded(lua_State* L, std::string_view replacement, size_t start, size_t end) {
        for (size_t i = 0; i < replacement.size(); ++i) {
            if (replacement[i] != '%') {
                add(replacement[i]);
                continue;
            }
            const char c = ++i < replacement.size() ? replacement[i] : '\0';  // a `%` at the end adds a zero byte
            if (c < '0' || c > '9') {
                add(c);
            } else if (c == '0') {
                add(subject_.substr(start, end - start));
            } else {
                m_.pushCapture(c - '1', start, end);
                addTop(L);
            }
        }
    }
    const std::string& text() const { return text_; }

private:
    LuaPattern& m_;
    std::string_view subject_;
    std::string text_;
};

void replace(lua_State* L, LuaPattern& m, Replaced& out, std::string_view subject, size_t start, size_t end) {
    switch (lua_type(L, 3)) {
    case LUA_TFUNCTION: {
        StackGuard::check(L);
        lua_pushvalue(L, 3);
        const int count = m.pushCaptures(start, end, true);
        lua_call(L, count, 1);
        break;
    }
    case LUA_TTABLE:
        StackGuard::check(L);  // an `__index` function runs from here
        m.pushCapture(0, start, end);
        lua_gettable(L, 3);
        break;
    default: {
        size_t length;
        const char* replacement = lua_tolstring(L, 3, &length);
        out.addExpanded(L, {replacement, length}, start, end);
        return;
    }
    }
    if (!lua_toboolean(L, -1)) {  // nil or false keeps the match
        lua_pop(L, 1);
        out.add(subject.substr(start, end - start));
    } else if (!lua_isstring(L, -1)) {
        luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    } else {
        out.addTop(L);
    }
}

int gsub(lua_State* L) {
    const std::string_view subject = checkText(L, 1), pattern = checkText(L, 2);
    const int kind = lua_type(L, 3);
    // Read to 64 bits and cut to 32, as the library's gsub reads it (unlike its other functions).
    const auto most = static_cast<int32_t>(luaL_optinteger(L, 4, static_cast<lua_Integer>(subject.size()) + 1));
    luaL_argcheck(L, kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE, 3,
                  "string/function/table expected");
    LuaPattern m(L, subject, pattern);
    m.readAnchor();
    Replaced out(m, subject);
    size_t at = 0;
    int32_t count = 0;
    while (count < most) {
        const size_t end = m.matchAt(at);
        if (end != LuaPattern::kNoMatch) {
            ++count;
            replace(L, m, out, subject, at, end);
        }
        if (end != LuaPattern::kNoMatch && end > at)
            at = end;
        else if (at < subject.size())
            out.add(subject[at++]);
        else
            break;
        if (m.anchored()) break;
    }
    out.add(subject.substr(at));
    lua_pushlstring(L, out.text().data(), out.text().size());
    lua_pushinteger(L, count);
    return 2;
}

// The library's own string.rep, a plain C function, called once the text it builds is known to
// fit; taken when the first state opens.
lua_CFunction libraryRep = nullptr;

int rep(lua_State* L) {
    const size_t length = checkText(L, 1).size();
    const int32_t count = WatchedLibrary::integerArgument(L, 2);
    size_t separatorLength;
    luaL_optlstring(L, 3, "", &separatorLength);
    if (count > 0) {
        const auto total = static_cast<unsigned __int128>(count) * length + static_cast<unsigned __int128>(count - 1) * separatorLength;
        StepBudget(L).checkLength(total > SIZE_MAX ? SIZE_MAX : static_cast<size_t>(total));
    }
    return StackGuard::callLibrary(L, libraryRep);
}

int concat(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    size_t separatorLength;
    const char* separator = luaL_optlstring(L, 2, "", &separatorLength);
    const int32_t first = optLibraryInteger(L, 3, 1);
    const int32_t last = lua_isnoneornil(L, 4) ? static_cast<int32_t>(lua_objlen(L, 1)) : WatchedLibrary::integerArgument(L, 4);
    StepBudget budget(L);
    std::string joined;
    for (int64_t i = first; i <= last; ++i) {
        budget.step();
        lua_pushinteger(L, i);
        lua_rawget(L, 1);
        size_t length;
        const char* text = lua_isstring(L, -1) ? lua_tolstring(L, -1, &length) : nullptr;
        if (!text) luaL_error(L, "invalid value (%s) at index %d in table for 'concat'", luaL_typename(L, -1), static_cast<int>(i));
        budget.checkLength(joined.size() + length + (i < last ? separatorLength : 0));
        joined.append(text, length);
        lua_pop(L, 1);
        if (i == last) break;
        joined.append(separator, separatorLength);
    }
    lua_pushlstring(L, joined.data(), joined.size());
    return 1;
}

// The integer keys from `low` to `high` that hold a value, highest first.
std::vector<int32_t> heldKeys(lua_State* L, int32_t low, int32_t high) {
    std::vector<int32_t> keys;
    lua_pushnil(L);
    while (lua_next(L, 1)) {
        lua_pop(L, 1);
        if (lua_type(L, -1) != LUA_TNUMBER) continue;
        const lua_Number key = lua_tonumber(L, -1);
        if (key >= low && key <= high && key == static_cast<int32_t>(key)) keys.push_back(static_cast<int32_t>(key));
    }
    std::sort(keys.begin(), keys.end(), std::greater<>());
    return keys;
}

// The library moves each slot from the end down to the position up by one. Below 1 that is a
// loop as long as the position is far, so there only the keys the table holds are moved, to
// the same effect; a position past 32 bits, which the library wraps to one the script never
// named, is refused.
int insert(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    const int32_t end = static_cast<int32_t>(lua_objlen(L, 1)) + 1;
    int32_t position = end;
    switch (lua_gettop(L)) {
    case 2: break;
    case 3: {
        const lua_Number asked = luaL_checknumber(L, 2);
        luaL_argcheck(L, fitsInt32(asked), 2, "position out of bounds");
        position = static_cast<int32_t>(asked);
        break;
    }
    default: return luaL_error(L, "wrong number of arguments to 'insert'");
    }
    if (position >= 1) {
        for (int32_t i = end; i > position; --i) {
            lua_rawgeti(L, 1, i - 1);
            lua_rawseti(L, 1, i);
        }
    } else {
        const std::vector<int32_t> held = heldKeys(L, position, end - 1);
        for (size_t k = 0; k < held.size(); ++k) {
            lua_rawgeti(L, 1, held[k]);
            lua_rawseti(L, 1, held[k] + 1);
            if (k + 1 == held.size() || held[k + 1] != held[k] - 1) {  // nothing moves up into it
                lua_pushnil(L);
                lua_rawseti(L, 1, held[k]);
            }
        }
    }
    lua_rawseti(L, 1, position);  // the value, the last argument
    return 0;
}

}  // namespace

int32_t WatchedLibrary::integerArgument(lua_State* L, int arg) {
    const lua_Number n = luaL_checknumber(L, arg);
    return fitsInt32(n) ? static_cast<int32_t>(n) : INT32_MIN;
}

void WatchedLibrary::open(lua_State* L) {
    lua_getglobal(L, LUA_STRLIBNAME);
    const luaL_Reg patterns[] = {{"find", find}, {"match", match}, {"gmatch", gmatch}, {"gsub", gsub}, {nullptr, nullptr}};
    luaL_register(L, nullptr, patterns);
    lua_getfield(L, -1, "rep");
    if (!libraryRep) libraryRep = lua_tocfunction(L, -1);
    lua_pop(L, 1);
    const luaL_Reg texts[] = {{"rep", rep}, {nullptr, nullptr}};
    luaL_register(L, nullptr, texts);
    lua_getglobal(L, LUA_TABLIBNAME);
    const luaL_Reg tables[] = {{"concat", concat}, {"insert", insert}, {"sort", TableSort::sort}, {nullptr, nullptr}};
    luaL_register(L, nullptr, tables);
    lua_pop(L, 2);
}

}  // namespace llua
