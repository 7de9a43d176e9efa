#pragma once
// The one application window and its GL context (SDL2, OpenGL 3.0 compatibility profile, so
// that mods' GLSL 1.x shaders compile as written). With SDL_VIDEODRIVER=offscreen the same
// code gets a real software GL context and no display, which the tests use.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lime/ui/WindowEvent.h"
#include "runtime/ClassBuilder.h"

struct SDL_Window;

namespace lime::ui {

struct WindowAttributes {
    std::string title = "Lumen Engine";
    int32_t width = 1280;
    int32_t height = 720;
    bool resizable = true;
    bool allowHighDPI = false;
    bool fullscreen = false;
    bool maximized = false;
    bool minimized = false;
    bool hidden = false;
    bool alwaysOnTop = false;
    bool borderless = false;
    bool vsync = false;
    bool depth = true;
    bool stencil = true;
    int32_t antialiasing = 0;
    int32_t colorDepth = 32;
    uint32_t background = 0;  // 0xRRGGBB clear colour
};

class Window : public runtime::Object {
    LUMEN_OBJECT(Window)
    // Opens the window and makes its context current; throws when SDL or GL fails.
    static runtime::Ref<Window> create(const WindowAttributes& attributes);
    // The open window, or null.
    static Window* current();
    // Identifies the live GL context; 0 when none is open. Textures remember it so that they
    // are only deleted by the context that made them.
    static uint64_t contextId();
    // Whether the display under the window was lost (its window destroyed, its server gone):
    // from then on nothing is drawn or swapped, and the context is left alone.
    static bool displayLost();
    ~Window() override;

    int32_t get_width() const;
    int32_t get_height() const;
    // The drawable size in pixels (differs from the window size on high-DPI screens).
    void drawableSize(int32_t& w, int32_t& h) const;
    // The refresh rate of the display the window is on, in Hz; 0 when the driver does not say.
    int32_t displayRefreshRate() const;
    bool get_fullscreen() const { return fullscreen_; }
    bool set_fullscreen(bool value);
    std::string get_title() const { return attributes_.title; }
    std::string set_title(const std::string& title);
    uint32_t background() const { return attributes_.background; }
    void maximize();
    void minimize();
    void resize(int32_t width, int32_t height);
    void alert(const std::string& message, const std::string& title);
    void close();
    void swap();
    // Reads the whole drawable back as ARGB, top row first.
    std::vector<uint32_t> readPixels(int32_t& width, int32_t& height) const;
    bool focused = true;

    // Every polled event goes to these listeners (input managers hook in here).
    std::vector<std::function<void(const WindowEvent&)>> eventListeners;
    // Polls pending events; returns false once the user asked to quit.
    bool pollEvents();
    // Queues an event as if the platform had sent it (tests, from any thread); the next
    // pollEvents() of the open window delivers it, before the platform's own.
    static void inject(WindowEvent event);
    std::function<void()> onFocusIn, onFocusOut;
    std::function<void(int32_t, int32_t)> onResize;

private:
    Window() = default;
    // Delivers the injected events queued so far; false when one of them was the quit.
    bool dispatchInjected();
    // Focus, size and quit for the window itself, then the listeners; false on quit.
    bool dispatch(const WindowEvent& event);
    WindowAttributes attributes_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
};

}  // namespace lime::ui
