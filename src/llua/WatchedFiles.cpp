#include "llua/WatchedFiles.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "llua/FileMetatable.h"
#include "llua/StackGuard.h"
#include "llua/StepBudget.h"
#include "llua/Watchdog.h"
#include "llua/WatchedLibrary.h"
#include "runtime/StringObj.h"

namespace llua {

namespace {

// The library's functions ours call, plain C functions taken when the first state opens, so
// no script can reach them past ours: io.type, which alone tells its file objects from other
// values; io.open, which makes the file objects we hand out; io.input and io.output, which
// answer and set the default files; and the writes of files that do not wait.
lua_CFunction libraryFileType = nullptr;
lua_CFunction libraryOpen = nullptr;
lua_CFunction libraryInput = nullptr;
lua_CFunction libraryOutput = nullptr;
lua_CFunction libraryPopen = nullptr;
lua_CFunction libraryTemporary = nullptr;
lua_CFunction libraryWrite = nullptr;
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

// Calls the library's `f` with the `arguments` on top.
void callLibrary(lua_State* L, lua_CFunction f, int arguments, int results) {
    lua_pushcfunction(L, f);
    lua_insert(L, -arguments - 1);
    lua_call(L, arguments, results);
}

// Whether reading or writing the file can wait on the other side: anything but a regular
// file or a disk.
bool mayWait(FILE* file) {
    struct stat about;
    const int fd = fileno(file);
    return fd >= 0 && fstat(fd, &about) == 0 && !S_ISREG(about.st_mode) && !S_ISBLK(about.st_mode);
}

// Until the file is ready for `events`, has ended or has failed: in slices, while the call's
// time lasts.
void awaitReady(lua_State* L, FILE* file, short events) {
    pollfd ready{fileno(file), events, 0};
    for (;;) {
        const int answered = poll(&ready, 1, kWaitSliceMs);
        if (answered > 0 || (answered < 0 && errno != EINTR)) return;
        Watchdog::stopIfTimeUp(L);
    }
}

// The bytes of one read call's file.
class Source {
public:
    Source(lua_State* L, FILE* file) : L_(L), file_(file), budget_(L) {
        const int access = fcntl(fileno(file), F_GETFL);
        canBlock_ = access >= 0 && (access & O_ACCMODE) != O_WRONLY && mayWait(file);
    }
    int next() {
        budget_.step();
        if (canBlock_ && file_->_IO_read_ptr >= file_->_IO_read_end) awaitReady(L_, file_, POLLIN);  // the buffer is empty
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

// The numeral read so far, as the C library's %lf scan reads one: a sign, decimal or 0x
// hexadecimal digits with one point, and an exponent with its sign. Each byte is judged
// against what was seen before it, not by scanning the numeral again.
class Numeral {
public:
    // Whether `c` goes on with the numeral, noting it when it does.
    bool takes(int c) {
        const size_t at = length_++;
        if (c == '+' || c == '-') {
            if (at == 0) {
                signs_ = 1;
                return true;
            }
            if (exponentAt_ != kNone && at == exponentAt_ + 1) return true;
        } else if (c == 'x' || c == 'X') {
            if (!hex_ && at == signs_ + 1 && zeroFirst_) {
                digits_ = 0;  // the 0 of 0x is no digit of the number
                hex_ = true;
                return true;
            }
        } else if (std::tolower(c) == (hex_ ? 'p' : 'e')) {
            if (exponentAt_ == kNone && digits_) {
                exponentAt_ = at;
                return true;
            }
        } else if (exponentAt_ != kNone) {
            if (std::isdigit(c)) return true;
        } else if (c == '.') {
            if (!point_) {
                point_ = true;
                return true;
            }
        } else if (std::isdigit(c) || (hex_ && std::isxdigit(c))) {
            if (at == signs_ && c == '0') zeroFirst_ = true;
            ++digits_;
            return true;
        }
        --length_;
        return false;
    }

private:
    static constexpr size_t kNone = SIZE_MAX;
    size_t length_ = 0;
    size_t signs_ = 0;
    size_t digits_ = 0;  // of the number, before the exponent
    size_t exponentAt_ = kNone;
    bool hex_ = false, point_ = false, zeroFirst_ = false;
};

bool readNumber(lua_State* L, Source& in) {
    int c;
    do c = in.next();
    while (c != EOF && std::isspace(c));
    std::string numeral;
    Numeral judged;
    for (; c != EOF && judged.takes(c); c = in.next()) in.add(numeral, c);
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

int readInput(lua_State* L) {
    const int last = lua_gettop(L);
    callLibrary(L, libraryInput, 0, 1);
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
        lua_pushstring(L, name);
        lua_pushstring(L, mode);
        callLibrary(L, libraryOpen, 2, LUA_MULTRET);
        if (lua_type(L, top + 1) == LUA_TUSERDATA) FileMetatable::give(L, top + 1);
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

int linesByName(lua_State* L) {
    if (lua_isnoneornil(L, 1)) {
        lua_settop(L, lua_gettop(L) < 1 ? 1 : lua_gettop(L));
        callLibrary(L, libraryInput, 0, 1);
        lua_replace(L, 1);
        return pushLines(L, false);
    }
    openArgument(L, "r");
    return pushLines(L, true);
}

// io.input or io.output, with the mode a name opens in.
int setDefault(lua_State* L, lua_CFunction library, const char* mode) {
    if (!lua_isnoneornil(L, 1) && lua_type(L, 1) != LUA_TUSERDATA) {
        openArgument(L, mode);
        lua_settop(L, 1);
    }
    callLibrary(L, library, lua_gettop(L), 1);
    return 1;
}

int setInput(lua_State* L) { return setDefault(L, libraryInput, "r"); }
int setOutput(lua_State* L) { return setDefault(L, libraryOutput, "w"); }

// io.popen and io.tmpfile: the library's, whose file objects get their hidden metatables.
int madeByLibrary(lua_State* L, lua_CFunction library) {
    const int top = lua_gettop(L);
    callLibrary(L, library, top, LUA_MULTRET);
    if (lua_type(L, 1) == LUA_TUSERDATA) FileMetatable::give(L, 1);
    return lua_gettop(L);
}

int popen(lua_State* L) { return madeByLibrary(L, libraryPopen); }
int temporaryFile(lua_State* L) { return madeByLibrary(L, libraryTemporary); }

// write(2), where a pipe whose reader has gone fails with EPIPE but sends SIGPIPE too, which
// would end the game: the signal is held back for the write and the one it raised taken.
ssize_t writeWithoutSignal(int fd, const char* bytes, size_t count) {
    sigset_t pipeSignal, previous, pending;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    sigpending(&pending);
    const bool alreadyPending = sigismember(&pending, SIGPIPE);
    const ssize_t wrote = ::write(fd, bytes, count);
    const int failure = errno;
    if (wrote < 0 && failure == EPIPE && !alreadyPending) {
        const timespec now{};
        sigtimedwait(&pipeSignal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = failure;
    return wrote;
}

// The texts of the values above the file object at index 1, written as they come: to a file
// that may wait, in
// pieces the system takes at once (a pipe or FIFO that has room takes PIPE_BUF bytes without
// waiting), each once the file is ready, while the call's time lasts. Answers as the
// library's write: true, or nil, the message and the error number.
int writeValues(lua_State* L, FILE* file) {
    const int last = lua_gettop(L);
    if (!mayWait(file)) {
        callLibrary(L, libraryWrite, last, LUA_MULTRET);
        return lua_gettop(L);
    }
    for (int i = 2; i <= last; ++i) luaL_checkstring(L, i);
    bool flushed = false;
    for (int i = 2; i <= last; ++i) {
        size_t length;
        const char* text = lua_tolstring(L, i, &length);
        for (size_t done = 0; done < length;) {
            awaitReady(L, file, POLLOUT);
            if (!flushed && fflush(file) != 0) return luaL_fileresult(L, 0, nullptr);  // what stdio holds goes first
            flushed = true;
            const ssize_t wrote = writeWithoutSignal(fileno(file), text + done, std::min<size_t>(length - done, PIPE_BUF));
            if (wrote < 0 && errno != EINTR && errno != EAGAIN) return luaL_fileresult(L, 0, nullptr);
            if (wrote > 0) done += static_cast<size_t>(wrote);
        }
    }
    lua_pushboolean(L, 1);
    return 1;
}

int write(lua_State* L) { return writeValues(L, openFileAt(L, 1)); }

// io.write: the default output's write.
int writeOutput(lua_State* L) {
    for (int i = 1, last = lua_gettop(L); i <= last; ++i) luaL_checkstring(L, i);  // numbered as the library's
    callLibrary(L, libraryOutput, 0, 1);
    lua_insert(L, 1);
    FILE** slot = slotOf(L, 1);
    if (!slot || !*slot) return luaL_error(L, "standard file is closed");
    return writeValues(L, *slot);
}

void replace(lua_State* L, const char* name, lua_CFunction with, lua_CFunction* library = nullptr) {
    if (library) {
        lua_getfield(L, -1, name);
        if (!*library) *library = lua_tocfunction(L, -1);
        lua_pop(L, 1);
    }
    lua_pushcfunction(L, with);
    lua_setfield(L, -2, name);
}

}  // namespace

void WatchedFiles::push(lua_State* L, FILE* file, const char* mode) {
    StackGuard::check(L);
    lua_pushliteral(L, "/dev/null");
    lua_pushstring(L, mode);
    callLibrary(L, libraryOpen, 2, 1);
    FILE** slot = slotOf(L, lua_gettop(L));
    if (!slot || !*slot) {
        fclose(file);
        luaL_error(L, "cannot make a file object");
    }
    // The library's functions take no other userdata for a file: the object is the library's,
    // the file ours.
    fclose(*slot);
    *slot = file;
    FileMetatable::give(L, -1);
}

void WatchedFiles::open(lua_State* L) {
    lua_getglobal(L, LUA_IOLIBNAME);
    lua_getfield(L, -1, "type");
    if (!libraryFileType) libraryFileType = lua_tocfunction(L, -1);
    lua_pop(L, 1);

    luaL_getmetatable(L, LUA_FILEHANDLE);
    replace(L, "read", read);
    replace(L, "lines", lines);
    replace(L, "write", write, &libraryWrite);
    lua_pop(L, 1);

    replace(L, "open", openFile, &libraryOpen);
    replace(L, "read", readInput);
    replace(L, "lines", linesByName);
    replace(L, "write", writeOutput);
    replace(L, "input", setInput, &libraryInput);
    replace(L, "output", setOutput, &libraryOutput);
    replace(L, "popen", popen, &libraryPopen);
    replace(L, "tmpfile", temporaryFile, &libraryTemporary);
    lua_pop(L, 1);
    FileMetatable::open(L);
}

}  // namespace llua
