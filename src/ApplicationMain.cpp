/*
 * Brings the program up in a fixed order and turns the outcome into an exit code. main() calls
 * create(), which applies the process-wide settings, reads the manifest, fills in the metadata and
 * opens the window, then start(), which hands over to Main::main(). run() needs Main::instance, so
 * it comes last. An exception before the loop ends in an alert and -1, while one from inside the
 * loop passes through main() to whatever handles it at the top.
 */
#include "ApplicationMain.h"

#include "Main.h"
#include "ManifestResources.h"
#include "lime/app/Application.h"
#include "lime/system/ExitDeadline.h"
#include "lime/system/System.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/HeapPolicy.h"

namespace {

void setMetadata() {
    static const std::pair<const char*, const char*> entries[] = {
        {"build", "24"},           {"company", "SaffraVale"},   {"file", "Tollgate"},
        {"name", "Jamboreo: Tollgate"}, {"packageName", "com.kestrel.lumenengine"}, {"version", "0.2.8"},
    };
    for (const auto& [key, value] : entries) lime::app::Application::meta->set(key, value);
}

}  // namespace

// Fills in a default for each attribute, then lets `config` replace them field by field. Without
// an object the defaults stand. Names outside the chain, such as "rootPath" or "depth", are passed
// over without an error, so {width: 1920} gives a 1920 by 720 window.
lime::ui::WindowAttributes ApplicationMain::windowAttributes(const runtime::Dynamic& config) {
    lime::ui::WindowAttributes a;
    a.title = "Jamboreo: Tollgate";
    a.width = 1280;
    a.height = 720;
    a.resizable = true;
    a.allowHighDPI = false;
    a.fullscreen = a.maximized = a.minimized = a.hidden = a.alwaysOnTop = a.borderless = false;
    a.vsync = false;
    a.depth = a.stencil = true;
    a.antialiasing = 0;
    a.colorDepth = 32;
    a.background = 0;
    runtime::AnonObj* fields = config.anonPtr();
    if (!fields) return a;
    // The background colour passes through here as well: -1 becomes 0xFFFFFFFF in the unsigned
    // cast below.
    auto number = [](const runtime::Dynamic& v) { return runtime::toInt(v); };
    for (const auto& [name, value] : fields->fields()) {
        const std::string& n = name.str();
        if (n == "title") a.title = runtime::toString(value);
        else if (n == "width") a.width = number(value);
        else if (n == "height") a.height = number(value);
        else if (n == "resizable") a.resizable = runtime::isTrue(value);
        else if (n == "fullscreen") a.fullscreen = runtime::isTrue(value);
        else if (n == "maximized") a.maximized = runtime::isTrue(value);
        else if (n == "hidden") a.hidden = runtime::isTrue(value);
        else if (n == "borderless") a.borderless = runtime::isTrue(value);
        else if (n == "vsync") a.vsync = runtime::isTrue(value);
        else if (n == "antialiasing") a.antialiasing = number(value);
        else if (n == "background") a.background = static_cast<uint32_t>(number(value));
    }
    return a;
}

runtime::Ref<lime::ui::Window> ApplicationMain::create(const runtime::Dynamic& config) {
    // Before the window: the GL driver starts its threads with it.
    runtime::HeapPolicy::apply();
    // Before SDL starts, so that its handlers stay off and a signal reaches the game's loop.
    lime::system::System::catchTerminationSignals();
    lime::system::ExitDeadline::start();
    ManifestResources::init(config);
    setMetadata();
    return lime::ui::Window::create(windowAttributes(config));
}

void ApplicationMain::start() { Main::main(); }

int32_t ApplicationMain::main() {
    // Declared outside the try block so that this reference lasts until run() has returned.
    runtime::Ref<lime::ui::Window> window;
    try {
        window = create();
        start();
    } catch (const std::exception& e) {
        // Nothing catches errors this early but the top level.
        lime::system::System::alert(e.what(), "Error");
        return -1;
    }
    // Outside any handler: an error escaping a frame reaches the crash handler unwound.
    return run();
}

int32_t ApplicationMain::run() {
    // The exit code is held in a local because shutdown() has to run between the end of the loop
    // and the return.
    int32_t code = Main::instance->gameObject->run();
    Main::shutdown();
    return code;
}

LUMEN_CLASS(ApplicationMain, "ApplicationMain", void) {
    b.staticMethod<&ApplicationMain::main>("main");
    // The null default lets create() be called by name without a config, which leaves the default
    // attributes.
    b.staticMethod<&ApplicationMain::create>("create", {nullptr});
    b.staticMethod<&ApplicationMain::start>("start");
}
