#include "llua/WatchedFiles.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "llua/StackGuard.h"
#include "llua/StepBudget.h"
#include "llua/Watchdog.h"
#include "llua/WatchedLibrary.h"
#include "runtime/StringObj.h"

namespace llua {

namespace {

// The library's io.type, which alone tells its file objects from other values.
lua_CFunction libraryFileType = nullptr;
// The registry key of the library's io.open, which makes the file objects we hand out.
const char kLibraryOpenKey = 0;
// The library's limit on the values a lines iterator keeps (the file and its formats).
constexpr int kMostLinesValues = 60;
constexpr int kWaitSliceMs = 10;

// The file slot of the io library's file object at `index` (null when it is closed), or null
// for any other value.
FILE** slotOf(lua_State* L, int index) {
    lua_pushcfunction(L, libraryFileType);
    lua_pushvalue(L, index);
    lua_call(L, 1, 1);
    const bool isFile = lua_isstring(L, -1);
    lua_pop(L, 1);
    return isFile ? static_cast<FILE**>(lua_touserdata(L, index)) : nullptr;
}

// The open file of the file object at `index`, with the library's errors.
FILE* openFileAt(lua_State* L, int index) {
    FILE** slot = slotOf(L, index);
    if (!slot) luaL_typerror(L, index, "FILE*");
    if (!*slot) luaL_error(L, "attempt to use a closed file");
    return *slot;
}

// Calls the function kept as upvalue `kept` with the `arguments` on top. A script can put its
// own function there, so this is an entry into Lua like any other.
void callKept(lua_State* L, int kept, int arguments, int results) {
    StackGuard::check(L);
    lua_pushvalue(L, lua_upvalueindex(kept));
    lua_insert(L, -arguments - 1);
    lua_call(L, arguments, results);
}

// The bytes of one read call's file.
class Source {
public:
    Source(lua_State* L, FILE* file) : L_(L), file_(file), budget_(L) {
        struct stat about;
        const int fd = fileno(file);
        const int access = fd >= 0 ? fcntl(fd, F_GETFL) : -1;
        canBlock_ = access >= 0 && (access & O_ACCMODE) != O_WRONLY && fstat(fd, &about) == 0 && !S_ISREG(about.st_mode) &&
                    !S_ISBLK(about.st_mode);
    }
    int next() {
        budget_.step();
        if (canBlock_ && file_->_IO_read_ptr >= file_->_IO_read_end) awaitData();  // the buffer is empty
        return getc_unlocked(file_);
    }
    void putBack(int c) {
        if (c != EOF) ungetc(c, file_);
    }
    // Adds a byte to a text being read, refusing a text past the limit.
    void add(std::string& text, int c) {
        if (text.size() >= runtime::StringObj::kMaxBytes) [[unlikely]]
            budget_.checkLength(text.size() + 1);
        text += static_cast<char>(c);
    }

private:
    // Until the file has something to read, has ended or has failed: in slices, while the
    // call's time lasts.
    void awaitData() {
        pollfd ready{fileno(file_), POLLIN, 0};
        for (;;) {
            const int answered = poll(&ready, 1, kWaitSliceMs);
            if (answered > 0 || (answered < 0 && errno != EINTR)) return;
            Watchdog::stopIfTimeUp(L_);
        }
    }

    lua_State* L_;
    FILE* file_;
    StepBudget budget_;
    bool canBlock_ = false;
};

// Each format pushes what it read and answers false when it failed (its result is then nil).
bool readLine(lua_State* L, Source& in, bool keepNewline) {
    std::string line;
    bool any = false;
    for (int c; (c = in.next()) != EOF;) {
        any = true;
        if (c == '\n') {
            if (keepNewline) in.add(line, c);
            break;
        }
        in.add(line, c);
    }
    lua_pushlstring(L, line.data(), line.size());
    return any;
}

void readAll(lua_State* L, Source& in) {
    std::string text;
    for (int c; (c = in.next()) != EOF;) in.add(text, c);
    lua_pushlstring(L, text.data(), text.size());
}

bool readCount(lua_State* L, Source& in, uint32_t count) {
    if (count == 0) {  // whether the file has more
        const int c = in.next();
        in.putBack(c);
        lua_pushliteral(L, "");
        return c != EOF;
    }
    std::string text;
    for (int c; text.size() < count && (c = in.next()) != EOF;) in.add(text, c);
    lua_pushlstring(L, text.data(), text.size());
    return !text.empty();
}

// Whether `c` goes on with the numeral read so far, as the C library's %lf scan reads one:
// a sign, decimal or 0x hexadecimal digits with one point, and an exponent.
bool continuesNumeral(const std::string& s, int c) {
    const size_t start = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    const bool hex = s.size() >= start + 2 && s[start] == '0' && (s[start + 1] == 'x' || s[start + 1] == 'X');
    const size_t digits = hex ? start + 2 : start;
    const size_t exponent = s.find_first_of(hex ? "pP" : "eE", digits);
    const bool inExponent = exponent != std::string::npos;
    if (c == '+' || c == '-') return s.empty() || (inExponent && exponent == s.size() - 1);
    if (std::isdigit(c)) return true;
    if (std::tolower(c) == (hex ? 'p' : 'e'))
        return !inExponent && s.find_first_of(hex ? "0123456789abcdefABCDEF" : "0123456789", digits) != std::string::npos;
    if (inExponent) return false;
    if (c == '.') return s.find('.') == std::string::npos;
    if (c == 'x' || c == 'X') return s.size() == start + 1 && s[start] == '0';
    return hex && std::isxdigit(c);
}

bool readNumber(lua_State* L, Source& in) {
    int c;
    do c = in.next();
    while (c != EOF && std::isspace(c));
    std::string numeral;
    for (; c != EOF && continuesNumeral(numeral, c); c = in.next()) in.add(numeral, c);
    in.putBack(c);
    char* end = nullptr;
    const double value = std::strtod(numeral.c_str(), &end);
    if (numeral.empty() || *end != '\0') {
        lua_pushnil(L);
        return false;
    }
    lua_pushnumber(L, value);
    return true;
}

// Reads the formats at [first, last] of the stack (a line when there are none) as the
// library's read does: a result for each up to the first that fails, whose result is nil;
// or nil, the message and the number of a system error.
int readFormats(lua_State* L, FILE* file, int first, int last) {
    clearerr(file);
    Source in(L, file);
    bool ok = true;
    int results = 0;
    if (last < first) {
        ok = readLine(L, in, false);
        results = 1;
    }
    luaL_checkstack(L, last - first + 1 + LUA_MINSTACK, "too many arguments");
    for (int i = first; i <= last && ok; ++i, ++results) {
        if (lua_type(L, i) == LUA_TNUMBER) {
            ok = readCount(L, in, static_cast<uint32_t>(WatchedLibrary::integerArgument(L, i)));
            continue;
        }
        if (lua_type(L, i) != LUA_TSTRING) luaL_argerror(L, i, "invalid option");
        const char* format = lua_tostring(L, i);
        if (*format == '*') ++format;
        switch (*format) {
        case 'n': ok = readNumber(L, in); break;
        case 'l': ok = readLine(L, in, false); break;
        case 'L': ok = readLine(L, in, true); break;
        case 'a': readAll(L, in); break;
        default: luaL_argerror(L, i, "invalid format");
        }
    }
    if (ferror(file)) return luaL_fileresult(L, 0, nullptr);
    if (!ok) {
        lua_pop(L, 1);
        lua_pushnil(L);
    }
    return results;
}

int read(lua_State* L) { return readFormats(L, openFileAt(L, 1), 2, lua_gettop(L)); }

// Upvalue 1: the library's io.input, which answers the default input file.
int readInput(lua_State* L) {
    const int last = lua_gettop(L);
    callKept(L, 1, 0, 1);
    FILE** slot = slotOf(L, last + 1);
    if (!slot || !*slot) return luaL_error(L, "standard file is closed");
    return readFormats(L, *slot, 1, last);
}

// Upvalues: the file, whether it is closed at its end, and its formats (a list with a count n).
int nextLine(lua_State* L) {
    lua_settop(L, 0);
    lua_pushvalue(L, lua_upvalueindex(1));
    FILE* file = openFileAt(L, 1);
    lua_getfield(L, lua_upvalueindex(3), "n");
    const int formats = static_cast<int>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    luaL_checkstack(L, formats + LUA_MINSTACK, "too many arguments");
    for (int i = 1; i <= formats; ++i) lua_rawgeti(L, lua_upvalueindex(3), i);
    const int results = readFormats(L, file, 2, formats + 1);
    if (ferror(file)) return luaL_error(L, "%s", lua_tostring(L, -2));
    if (lua_isnil(L, 2) && lua_toboolean(L, lua_upvalueindex(2))) {
        FILE** slot = slotOf(L, 1);
        fclose(*slot);
        *slot = nullptr;
        return 0;
    }
    return results;
}

// The iterator over the file object at index 1 with the formats above it.
int pushLines(lua_State* L, bool closeAtEnd) {
    const int top = lua_gettop(L);
    if (top > kMostLinesValues) return luaL_error(L, "too many results to unpack");
    lua_createtable(L, top - 1, 1);
    for (int i = 2; i <= top; ++i) {
        lua_pushvalue(L, i);
        lua_rawseti(L, -2, i - 1);
    }
    lua_pushinteger(L, top - 1);
    lua_setfield(L, -2, "n");
    lua_pushvalue(L, 1);
    lua_pushboolean(L, closeAtEnd);
    lua_pushvalue(L, -3);
    lua_pushcclosure(L, nextLine, 3);
    return 1;
}

int lines(lua_State* L) {
    openFileAt(L, 1);
    return pushLines(L, false);
}

bool openFlags(const char* mode, int& flags) {
    const int access = std::strchr(mode, '+') ? O_RDWR : mode[0] == 'r' ? O_RDONLY : O_WRONLY;
    switch (mode[0]) {
    case 'r': flags = access; return true;
    case 'w': flags = access | O_CREAT | O_TRUNC; return true;
    case 'a': flags = access | O_CREAT | O_APPEND; return true;
    default: return false;
    }
}

// Opens a file by name as the library's io.open does, answering what it pushed (the file
// object, or nil, the message and the error number); a FIFO opens without waiting for the
// other end, so the wait is a read's, held to the time limit.
int openNamed(lua_State* L, const char* name, const char* mode) {
    struct stat about;
    int flags = 0;
    if (stat(name, &about) != 0 || !S_ISFIFO(about.st_mode) || !openFlags(mode, flags)) {
        const int top = lua_gettop(L);
        StackGuard::check(L);
        lua_pushlightuserdata(L, const_cast<char*>(&kLibraryOpenKey));
        lua_rawget(L, LUA_REGISTRYINDEX);
        lua_pushstring(L, name);
        lua_pushstring(L, mode);
        lua_call(L, 2, LUA_MULTRET);
        return lua_gettop(L) - top;
    }
    const int fd = ::open(name, flags | O_NONBLOCK, 0666);
    if (fd < 0) return luaL_fileresult(L, 0, name);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* file = fdopen(fd, mode);
    if (!file) {
        const int failure = errno;
        ::close(fd);
        errno = failure;
        return luaL_fileresult(L, 0, name);
    }
    WatchedFiles::push(L, file, mode);
    return 1;
}

int openFile(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    return openNamed(L, name, luaL_optstring(L, 2, "r"));
}

// Replaces the name at index 1 with the file opened by it, or raises the library's error.
void openArgument(lua_State* L, const char* mode) {
    const int results = openNamed(L, luaL_checkstring(L, 1), mode);
    if (results < 1 || lua_isnil(L, -results)) {
        const char* why = results > 1 ? lua_tostring(L, -results + 1) : nullptr;
        luaL_argerror(L, 1, why ? why : "cannot open file");
    }
    lua_settop(L, lua_gettop(L) - results + 1);
    lua_replace(L, 1);
}

// Upvalue 1: the library's io.input, which answers the default input file.
int linesByName(lua_State* L) {
    if (lua_isnoneornil(L, 1)) {
        lua_settop(L, lua_gettop(L) < 1 ? 1 : lua_gettop(L));
        callKept(L, 1, 0, 1);
        lua_replace(L, 1);
        return pushLines(L, false);
    }
    openArgument(L, "r");
    return pushLines(L, true);
}

// Upvalue 1: the library's io.input or io.output; upvalue 2: the mode a name opens in.
int setDefault(lua_State* L) {
    if (!lua_isnoneornil(L, 1) && lua_type(L, 1) != LUA_TUSERDATA) {
        openArgument(L, lua_tostring(L, lua_upvalueindex(2)));
        lua_settop(L, 1);
    }
    callKept(L, 1, lua_gettop(L), 1);
    return 1;
}

void replace(lua_State* L, const char* name, lua_CFunction with, int upvalues) {
    lua_pushcclosure(L, with, upvalues);
    lua_setfield(L, -2, name);
}

}  // namespace

void WatchedFiles::push(lua_State* L, FILE* file, const char* mode) {
    StackGuard::check(L);
    lua_pushlightuserdata(L, const_cast<char*>(&kLibraryOpenKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    lua_pushliteral(L, "/dev/null");
    lua_pushstring(L, mode);
    lua_call(L, 2, 1);
    FILE** slot = slotOf(L, lua_gettop(L));
    if (!slot || !*slot) {
        fclose(file);
        luaL_error(L, "cannot make a file object");
    }
    // The library's functions take no other userdata for a file: the object is the library's,
    // the file ours.
    fclose(*slot);
    *slot = file;
}

void WatchedFiles::open(lua_State* L) {
    lua_getglobal(L, LUA_IOLIBNAME);
    lua_getfield(L, -1, "type");
    libraryFileType = lua_tocfunction(L, -1);
    lua_pop(L, 1);
    lua_pushlightuserdata(L, const_cast<char*>(&kLibraryOpenKey));
    lua_getfield(L, -2, "open");
    lua_rawset(L, LUA_REGISTRYINDEX);

    luaL_getmetatable(L, LUA_FILEHANDLE);
    replace(L, "read", read, 0);
    replace(L, "lines", lines, 0);
    lua_pop(L, 1);

    replace(L, "open", openFile, 0);
    lua_getfield(L, -1, "input");
    replace(L, "read", readInput, 1);
    lua_getfield(L, -1, "input");
    replace(L, "lines", linesByName, 1);
    lua_getfield(L, -1, "input");
    lua_pushliteral(L, "r");
    replace(L, "input", setDefault, 2);
    lua_getfield(L, -1, "output");
    lua_pushliteral(L, "w");
    replace(L, "output", setDefault, 2);
    lua_pop(L, 1);
}

}  // namespace llua
