#pragma once
// What Xlib does when the display fails us. Its own handlers print and call exit(), which
// would end the game from inside a frame with its statics destroyed under it; these turn a
// failure into a request to quit, so the main loop ends and the game shuts down in order:
// - an error about the game's window (it was destroyed under us, by a window manager or a
//   tool) ends the game with exit code 1; other errors are logged and the game goes on;
// - a lost connection (the X server died) ends the game with exit code 1. Xlib calls the
//   IO-error exit handler after the IO-error handler; since libX11 1.7 that handler may
//   return, after which the display is dead but inert (no more requests go out), so the
//   loop leaves at once (nothing more is drawn or swapped: the GL driver's thread waits on
//   the dead connection, and whatever waits on that thread would wait for ever) and the
//   game shuts down against a display that does no more, its context left alone. Either
//   loss arms the exit deadline, which ends the process should anything still block. SDL's second connection, out of reach of that handler, still fails when SDL_Quit
//   closes it, and Xlib's own exit(1) ends the process there, after the game's teardown.
//   An older libX11 has no such handler and exits when ours returns, so there the
//   handler ends the process itself, flushing the logs first, with no teardown at all: a
//   half-sent request cannot be unwound from inside Xlib, and a jump out of it would leave
//   its locks held for the shutdown to deadlock on.
// Xlib is the one SDL loaded (SDL opens it at run time), reached through the dynamic loader.
struct SDL_Window;

namespace lime::ui {

class X11Errors {
public:
    // Hooks the handlers for this window when it is on an X display; nothing otherwise.
    static void watch(SDL_Window* window);
    // Once the window is destroyed: takes in the replies to what was sent so far, so that an
    // error still on its way reaches these handlers and not Xlib's own, which SDL puts back
    // when it quits.
    static void settle();
    // SDL waits for the server to say a window it hides is unmapped, which it never says of a
    // window already gone or over a broken connection: this queues that answer beforehand.
    static void answerForLostWindow();
    // Whether the window or the connection to its display was lost.
    static bool lost();
};

}  // namespace lime::ui
