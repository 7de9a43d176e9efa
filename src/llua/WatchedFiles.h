#pragma once
// Lua's file reads and writes, in place of the io library's, held to the script time limit
// and to the game's text limit. The library's reads wait in C for as long as a pipe, a FIFO or a terminal
// gives nothing, where no hook can stop them, and a line or a whole file from a device without
// end (/dev/zero) grows until the memory is gone. Ours:
//
// - read a byte at a time from the file's buffer, looking at the watch as they go (StepBudget),
//   and refuse a text past the limit with the text-limit error;
// - before the buffer of a file that can block (anything but a regular file or a disk) is
//   refilled, wait in slices for the file to be ready, stopping with the time-up error once
//   the call is out of time;
// - open a FIFO by name (io.open, io.lines, io.input, io.output) without waiting for its other
//   end: reading waits for a writer as a read does, and writing one without a reader fails
//   as the system says (ENXIO);
// - write (write, io.write) to a file that can block as a read waits: in pieces the other side
//   takes at once, each once the file is ready, while the call's time lasts.
//
// Answers and errors are the library's (read, lines, io.read, io.lines, the formats "n", "l",
// "L", "a" and counts, write, io.write), except that a line keeps the zero bytes in it, which
// the library cuts it at. A file is the library's own object, checked by the library's own
// io.type, with a metatable of ours (FileMetatable). The library's functions ours call are
// kept here as C pointers, where no script reaches them.
#include <lua.hpp>

#include <cstdio>

namespace llua {

class WatchedFiles {
public:
    // Replaces the reads and the opens by name in the state's io library.
    static void open(lua_State* L);
    // Pushes a file object of the io library for `file`, opened in `mode` ("r", "w", ...), which
    // the object closes as the library closes its files.
    static void push(lua_State* L, FILE* file, const char* mode);
};

}  // namespace llua
