#include "lime/ui/Window.h"

#include <SDL.h>

#include <mutex>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "lime/graphics/GL.h"
#include "lime/system/System.h"
#include "lime/ui/SDLEvents.h"
#include "lime/ui/X11Errors.h"

namespace lime::ui {

namespace {
Window* gCurrent = nullptr;
uint64_t gContextId = 0;
uint64_t gNextContextId = 1;

std::mutex gInjectedLock;
std::vector<WindowEvent>& injected() {
    static std::vector<WindowEvent> queue;
    return queue;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kThreadedGLDispatch = "false";
#else
constexpr const char* kThreadedGLDispatch = "true";
#endif

// The GL driver is unloaded at shutdown while its allocations are still live, which a leak
// checker reports as leaks of unknown origin; under the sanitizers it stays loaded instead.
void keepGLDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}
}  // namespace

runtime::Ref<Window> Window::create(const WindowAttributes& a) {
    if (gCurrent) throw std::runtime_error("a window is already open");
    // The software driver transforms and bins every triangle on the thread that draws; its
    // threaded dispatch does that beside the game loop instead. A setting of the user's wins;
    // the driver reads it when it starts, before the first window. Under the sanitizers the
    // dispatch thread leaves a broken thread-local record behind that crashes the leak
    // checker's scan at exit, so those builds draw on the calling thread.
    SDL_setenv("mesa_glthread", kThreadedGLDispatch, 0);
    if (!(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.colorDepth >= 32 ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.antialiasing > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.antialiasing);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (a.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (a.allowHighDPI) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (a.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (a.maximized) flags |= SDL_WINDOW_MAXIMIZED;
    if (a.minimized) flags |= SDL_WINDOW_MINIMIZED;
    flags |= a.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (a.alwaysOnTop) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (a.borderless) flags |= SDL_WINDOW_BORDERLESS;

    runtime::Ref<Window> w = runtime::adoptNew(new Window());
    w->attributes_ = a;
    w->fullscreen_ = a.fullscreen;
    w->window_ = SDL_CreateWindow(a.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, a.width, a.height, flags);
    if (!w->window_) throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
        throw std::runtime_error(std::string("GL context: ") + SDL_GetError());
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    keepGLDriverLoaded();
    SDL_GL_SetSwapInterval(a.vsync ? 1 : 0);
    if (!graphics::loadGL()) {
        SDL_GL_DeleteContext(w->context_);
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
        throw std::runtime_error("GL context lacks the OpenGL 3.0 entry points");
    }
    X11Errors::watch(w->window_);
    gCurrent = w.get();
    gContextId = gNextContextId++;
    return w;
}

Window* Window::current() { return gCurrent; }
// A context on a lost display is gone with it: what it made is forgotten, never deleted,
// since every GL call there waits on the driver's thread, which waits on the dead display.
uint64_t Window::contextId() { return X11Errors::lost() ? 0 : gContextId; }
bool Window::displayLost() { return X11Errors::lost(); }

Window::~Window() { close(); }

void Window::close() {
    if (!window_) return;
    if (gCurrent == this) {
        gCurrent = nullptr;
        gContextId = 0;
    }
    X11Errors::answerForLostWindow();
    if (!X11Errors::lost()) SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    X11Errors::settle();
    window_ = nullptr;
    context_ = nullptr;
}

int32_t Window::get_width() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int32_t Window::displayRefreshRate() const {
    SDL_DisplayMode mode;
    if (!window_) return 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

int32_t Window::get_height() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return h;
}

void Window::drawableSize(int32_t& w, int32_t& h) const {
    int dw = 0, dh = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &dw, &dh);
    w = dw;
    h = dh;
}

bool Window::set_fullscreen(bool value) {
    if (window_ && SDL_SetWindowFullscreen(window_, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = value;
    return fullscreen_;
}

std::string Window::set_title(const std::string& title) {
    attributes_.title = title;
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
    return title;
}

void Window::maximize() {
    if (window_) SDL_MaximizeWindow(window_);
}

void Window::minimize() {
    if (window_) SDL_MinimizeWindow(window_);
}

void Window::resize(int32_t width, int32_t height) {
    if (window_) SDL_SetWindowSize(window_, width, height);
}

void Window::alert(const std::string& message, const std::string& title) {
    // A message box needs a display; headless runs only log the alert (SDL would otherwise
    // try a dialog program, which finds no display either).
    if (!system::System::hasDisplay() || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window_) != 0)
        SDL_Log("%s: %s", title.c_str(), message.c_str());
}

void Window::swap() {
    if (window_ && !X11Errors::lost()) SDL_GL_SwapWindow(window_);
}

std::vector<uint32_t> Window::readPixels(int32_t& width, int32_t& height) const {
    drawableSize(width, height);
    std::vector<uint32_t> rgba(static_cast<size_t>(width) * height);
    std::vector<uint32_t> out(rgba.size());
    if (rgba.empty()) return out;
    graphics::gl::glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rgba.data());
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) out[static_cast<size_t>(y) * width + x] = rgba[static_cast<size_t>(height - 1 - y) * width + x];
    return out;
}

void Window::inject(WindowEvent event) {
    std::lock_guard lock(gInjectedLock);
    injected().push_back(std::move(event));
}

bool Window::pollEvents() {
    system::System::takeTerminationRequest();
    bool running = dispatchInjected();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (auto event = fromSDL(e)) running = dispatch(*event) && running;
    // What the platform's callbacks queued while it was polled (a lost display's quit) is
    // seen now, before anything more is drawn.
    return dispatchInjected() && running;
}

bool Window::dispatchInjected() {
    std::vector<WindowEvent> queued;
    {
        std::lock_guard lock(gInjectedLock);
        queued.swap(injected());
    }
    bool running = true;
    for (const WindowEvent& e : queued) running = dispatch(e) && running;
    return running;
}

bool Window::dispatch(const WindowEvent& e) {
    switch (e.type) {
        case WindowEvent::Type::FOCUS_IN:
            focused = true;
            if (onFocusIn) onFocusIn();
            break;
        case WindowEvent::Type::FOCUS_OUT:
            focused = false;
            if (onFocusOut) onFocusOut();
            break;
        case WindowEvent::Type::RESIZE:
            if (onResize) onResize(e.width, e.height);
            break;
        default: break;
    }
    for (auto& l : eventListeners) l(e);
    return e.type != WindowEvent::Type::QUIT;
}

}  // namespace lime::ui

LUMEN_CLASS(lime::ui::Window, "lime.ui.Window", void) {
    using lime::ui::Window;
    b.property<&Window::get_width>("width");
    b.property<&Window::get_height>("height");
    b.property<&Window::get_fullscreen, &Window::set_fullscreen>("fullscreen");
    b.property<&Window::get_title, &Window::set_title>("title");
    b.var<&Window::focused>("focused");
    b.method<&Window::maximize>("maximize");
    b.method<&Window::minimize>("minimize");
    b.method<&Window::resize>("resize");
    b.method<&Window::alert>("alert", {std::string("")});
    b.method<&Window::close>("close");
}
