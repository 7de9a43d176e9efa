#pragma once
#include "lime/ui/Window.h"
#include "runtime/ClassBuilder.h"

// The program's entry: the application metadata, the window, the fonts and libraries, then
// the main sprite and the main loop.
class ApplicationMain : public runtime::Object {
    LUMEN_OBJECT(ApplicationMain)

    // Runs the whole program and returns its exit code.
    static int32_t main();
    // Builds the application and its window; `config` may override window and context
    // attributes by field name (and "rootPath"). Returns the window.
    static runtime::Ref<lime::ui::Window> create(const runtime::Dynamic& config = {});
    static void start();
    // Runs the main loop until the player quits, then takes the game down; returns the
    // process's exit code.
    static int32_t run();
    // The window attributes with the fields of `config` applied.
    static lime::ui::WindowAttributes windowAttributes(const runtime::Dynamic& config);
};
