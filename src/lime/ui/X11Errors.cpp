/*
 * Turns the loss of one SDL window, or of its X connection, into a single quit request with exit
 * code 1. watch stores the window, the display and the Xlib functions first and installs the
 * handlers last. Xlib then calls onError or onIOError, which both report through reportLost, and
 * lost() answers from the flag set there. At shutdown answerForLostWindow has to run before
 * settle, because settle clears the display pointer both depend on.
 */
#include "lime/ui/X11Errors.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "lime/system/ExitDeadline.h"
#include "lime/system/System.h"

// Last: the X headers it brings define macros (Bool, None, ...) that would break ours.
#include <SDL.h>
#include <SDL_syswm.h>

namespace lime::ui {
namespace {

constexpr int kLostDisplayExitCode = 1;

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using IOErrorHandler = int (*)(Display*);
using IOErrorExitHandler = void (*)(Display*, void*);

// Stays 0 until watch has run; onError tests for a nonzero resource first, so an error that names
// no resource never matches this 0.
std::atomic<unsigned long> gWindow{0};
Display* gDisplay = nullptr;
int (*gSync)(Display*, int) = nullptr;
int (*gPutBackEvent)(Display*, XEvent*) = nullptr;
void (*gErrorText)(Display*, int, char*, int) = nullptr;
bool gCanReturnFromIOError = false;

std::atomic<bool> gLost{false};

void reportLost(const char* what) {
    // exchange answers the old value, so only the first loss arms the deadline and prints; a
    // connection that breaks after the window went adds nothing.
    if (gLost.exchange(true)) return;
    system::ExitDeadline::arm(kLostDisplayExitCode);
    std::fprintf(stderr, "The display was lost (%s): the game is quitting.\n", what);
    std::fflush(stderr);
}

int onError(Display* display, XErrorEvent* e) {
    char text[160] = "";
    if (gErrorText) gErrorText(display, e->error_code, text, sizeof text);
    if (e->resourceid != 0 && e->resourceid == gWindow.load()) {
        reportLost(text);
        system::System::exit(kLostDisplayExitCode);
        return 0;
    }
    // Once the window is gone, the shutdown's own requests about it fail too.
    if (gLost) return 0;
    std::fprintf(stderr, "X error ignored: %s (request %d.%d, resource 0x%lx)\n", text, e->request_code, e->minor_code, e->resourceid);
    return 0;
}

int onIOError(Display*) {
    reportLost("the connection to the X server broke");
    system::System::exit(kLostDisplayExitCode);
    // Without the exit handler, returning would let Xlib call exit(). _exit skips stdio's own
    // flush, hence the fflush of every stream before it.
    if (!gCanReturnFromIOError) {
        std::fflush(nullptr);
        ::_exit(kLostDisplayExitCode);
    }
    return 0;
}

// Returning tells Xlib the program goes on without its display.
void onIOErrorExit(Display*, void*) {}

}  // namespace

void X11Errors::watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know which layout of the struct the caller has, so it must be
    // filled in before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // RTLD_NOLOAD answers a handle only if the library is already in the process, so no second
    // Xlib can be loaded and hooked by mistake.
    void* xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    auto setError = reinterpret_cast<ErrorHandler (*)(ErrorHandler)>(::dlsym(xlib, "XSetErrorHandler"));
    auto setIOError = reinterpret_cast<IOErrorHandler (*)(IOErrorHandler)>(::dlsym(xlib, "XSetIOErrorHandler"));
    auto setIOErrorExit = reinterpret_cast<void (*)(Display*, IOErrorExitHandler, void*)>(::dlsym(xlib, "XSetIOErrorExitHandler"));
    gErrorText = reinterpret_cast<decltype(gErrorText)>(::dlsym(xlib, "XGetErrorText"));
    gSync = reinterpret_cast<decltype(gSync)>(::dlsym(xlib, "XSync"));
    gPutBackEvent = reinterpret_cast<decltype(gPutBackEvent)>(::dlsym(xlib, "XPutBackEvent"));
    gWindow = info.info.x11.window;
    gDisplay = info.info.x11.display;
    if (setIOErrorExit) setIOErrorExit(info.info.x11.display, onIOErrorExit, nullptr);
    gCanReturnFromIOError = setIOErrorExit != nullptr;
    if (setError) setError(onError);
    if (setIOError) setIOError(onIOError);
    // Never closed: Xlib stays loaded with our handlers set until the process ends.
}

void X11Errors::answerForLostWindow() {
    if (!gLost || !gDisplay || !gPutBackEvent) return;
    XEvent unmapped{};
    unmapped.xunmap.type = UnmapNotify;
    unmapped.xunmap.display = gDisplay;
    unmapped.xunmap.window = unmapped.xunmap.event = gWindow;
    // This only puts a copy of the event at the head of Xlib's local queue and sends no request,
    // so it works over a broken connection too.
    gPutBackEvent(gDisplay, &unmapped);
}

bool X11Errors::lost() { return gLost; }

void X11Errors::settle() {
    // The 0 keeps events already queued instead of discarding them.
    if (gDisplay && gSync) gSync(gDisplay, 0);
    gDisplay = nullptr;
}

}  // namespace lime::ui
