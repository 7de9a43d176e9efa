#include "Main.h"

#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>

#include "backend/ByClassName.h"
#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/DiscordClient.h"
#include "backend/MusicBeatState.h"
#include "backend/PlaySession.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/SignalFrontEnd.h"
#include "flixel/util/FlxSignal.h"
#include "lime/system/System.h"
#include "lime/ui/Window.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "shaders/EffectFilters.h"

runtime::Dynamic Main::crt;
runtime::Ref<debug::FPSCounter> Main::fpsVar;
bool Main::focused = true;
runtime::Ref<runtime::ArrayObj> Main::cameffs = runtime::makeArray();
runtime::Ref<Main> Main::instance;

namespace {

// Where the dump asks players to report the crash.
const char* const kReportAddress = "https://lumen-engine.example.org/issues";

const runtime::ClassInfo& firstStateClass() {
    const runtime::ClassInfo* title = runtime::Registry::findClass("states.TitleState");
    return title ? *title : runtime::classOf<backend::MusicBeatState>();
}

std::string describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const runtime::ScriptException& e) {
        return runtime::toString(e.value());
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

[[noreturn]] void onTerminate() {
    // Called before any unwinding, so the stack is still the one where the error was raised.
    Main::onCrash(describe(std::current_exception()), lime::system::CallStack::capture(1));
}

void onSignal(int sig) {
    std::signal(sig, SIG_DFL);
    Main::onCrash(std::string("signal ") + std::to_string(sig) + " (" + strsignal(sig) + ")", lime::system::CallStack::capture(1));
}

}  // namespace

Main::Main() : game(runtime::makeAnon()) {
    game->set("width", 1280);
    game->set("height", 720);
    game->set("initialState", runtime::Dynamic(&firstStateClass()));
    game->set("zoom", -1.0);
    game->set("framerate", 60);
    game->set("skipSplash", true);
    game->set("startFullscreen", false);
}

runtime::Ref<Main> Main::main() {
    instance = runtime::make<Main>();
    instance->init();
    return instance;
}

void Main::init() { setupGame(); }

void Main::setupGame() {
    lime::ui::Window* window = lime::ui::Window::current();
    int32_t stageWidth = window ? window->get_width() : 1280;
    int32_t stageHeight = window ? window->get_height() : 720;
    int32_t width = runtime::toInt(game->get("width")), height = runtime::toInt(game->get("height"));
    if (runtime::toFloat(game->get("zoom")) == -1.0) {
        double zoom = std::min(static_cast<double>(stageWidth) / width, static_cast<double>(stageHeight) / height);
        game->set("zoom", zoom);
        game->set("width", static_cast<int32_t>(std::ceil(stageWidth / zoom)));
        game->set("height", static_cast<int32_t>(std::ceil(stageHeight / zoom)));
    }

    crt = runtime::Dynamic(backend::byname::create("shaders.CRT"));
    backend::byname::create("lumenlua.CallbackHandler");  // installs the Lua dispatcher when the host exists
    backend::Controls::instance = runtime::make<backend::Controls>();
    backend::ClientPrefs::loadDefaultKeys();

    const runtime::ClassInfo* first = game->get("initialState").classPtr();
    int32_t framerate = runtime::toInt(game->get("framerate"));
    gameObject = runtime::make<flixel::FlxGame>(
        runtime::toInt(game->get("width")), runtime::toInt(game->get("height")),
        [first]() -> runtime::Ref<flixel::FlxState> {
            runtime::Ref<runtime::Object> state = first ? first->create({}) : nullptr;
            return runtime::Ref<flixel::FlxState>(dynamic_cast<flixel::FlxState*>(state.get()));
        },
        framerate, framerate, runtime::isTrue(game->get("skipSplash")), runtime::isTrue(game->get("startFullscreen")));

    fpsVar = runtime::make<debug::FPSCounter>(10, 3, 0xFFFFFF);
    gameObject->overlays.push_back(fpsVar);
    if (window) window->maximize();
    fpsVar->visible = backend::ClientPrefs::data->showFPS;

    installCrashHandler();
    gameObject->start();
    // The game object hooks the window when it starts; these handlers pass the events on to it.
    if (window) {
        window->onFocusIn = [this] { onWindowFocusIn(); };
        window->onFocusOut = [this] { onWindowFocusOut(); };
    }
    enterFrameListener_ = runtime::Dynamic(runtime::makeFunction([this](runtime::Args) {
        onEnterFrame();
        return runtime::Dynamic();
    }));
    flixel::FlxG::signals()->postUpdate->add(enterFrameListener_);
    backend::DiscordClient::prepare();
}

void Main::shutdown() {
    if (instance) {
        flixel::FlxG::signals()->postUpdate->remove(instance->enterFrameListener_);
        if (instance->gameObject) instance->gameObject->shutdown();
        instance = nullptr;
    }
    backend::DiscordClient::shutdown();
    runtime::Registry::releaseStatics();
    lime::system::System::shutdown();
}

void Main::onEnterFrame() {
    if (!crt.isNull()) runtime::callField(crt, "update", std::vector<runtime::Dynamic>{flixel::FlxG::elapsed});
}

void Main::onWindowFocusIn() {
    focused = true;
    if (backend::PlaySession::host) runtime::callField(runtime::Dynamic(backend::PlaySession::host), "onFocus", {});
    if (gameObject) gameObject->onFocus();
}

void Main::onWindowFocusOut() {
    focused = false;
    if (backend::PlaySession::host) runtime::callField(runtime::Dynamic(backend::PlaySession::host), "onFocusLost", {});
    if (gameObject) gameObject->onFocusLost();
}

void Main::applyFilters(const runtime::Ref<runtime::ArrayObj>& list) {
    if (auto* game = flixel::FlxG::game()) game->setFilters(runtime::Dynamic(shaders::effectFilters(list)));
}

void Main::addCamEffect(const runtime::Dynamic& effect, const runtime::Ref<runtime::ArrayObj>& list) {
    if (!backend::ClientPrefs::data->shaders || !list) return;
    shaders::addEffectOnce(list, effect);
    applyFilters(list);
}

void Main::removeCamEffect(const runtime::Dynamic& effect, const runtime::Ref<runtime::ArrayObj>& list) {
    if (list)
        for (auto it = list->items.begin(); it != list->items.end(); ++it)
            if (it->same(effect)) {
                list->items.erase(it);
                break;
            }
    applyFilters(list);
}

std::string Main::crashReport(const std::string& error, const std::vector<lime::system::CallStack::Frame>& stack) {
    std::string message;
    for (const auto& frame : stack) {
        if (frame.file.empty() || frame.line <= 0) {
            std::printf("%s %s\n", frame.module.c_str(), frame.function.c_str());
            continue;
        }
        message += frame.file + " (line " + std::to_string(frame.line) + ")\n";
    }
    message += "\nUncaught Error: " + error;
    message += "\nPlease report this error at " + std::string(kReportAddress) + "\n\n> Crash handler written for Lumen Engine";
    return message;
}

std::string Main::crashFileName(const std::string& dateTime) {
    std::string name = "LumenEngine_" + dateTime + ".txt";
    for (char& c : name) {
        if (c == ' ') c = '_';
        if (c == ':') c = '\'';
    }
    return name;
}

void Main::onCrash(const std::string& error, const std::vector<lime::system::CallStack::Frame>& stack) {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    std::string path = "./crash/" + crashFileName(stamp);
    std::string message = crashReport(error, stack);
    std::error_code ignored;
    std::filesystem::create_directories("./crash/", ignored);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << message << '\n';
    std::printf("%s\nCrash dump saved in %s\n", message.c_str(), std::filesystem::path(path).lexically_normal().generic_string().c_str());
    std::fflush(stdout);
    lime::system::System::alert(message, "Error!");
    try {
        backend::DiscordClient::shutdown();
    } catch (...) {
    }
    std::_Exit(1);
}

void Main::installCrashHandler() {
    std::set_terminate(onTerminate);
    for (int sig : {SIGSEGV, SIGFPE, SIGILL, SIGBUS}) std::signal(sig, onSignal);
}

LUMEN_CLASS(Main, "Main", void) {
    b.var<&Main::game>("game");
    b.staticVar<&Main::crt>("crt");
    b.staticVar<&Main::fpsVar>("fpsVar");
    b.staticVar<&Main::focused>("focused");
    b.staticVar<&Main::cameffs>("cameffs");
    b.staticMethod<&Main::main>("main");
    b.method("init", +[](runtime::Object* o, runtime::Args) {
        static_cast<Main*>(o)->init();
        return runtime::Dynamic();
    }, 0, 1, {nullptr});
    b.method<&Main::setupGame>("setupGame");
    b.method("onEnterFrame", +[](runtime::Object* o, runtime::Args) {
        static_cast<Main*>(o)->onEnterFrame();
        return runtime::Dynamic();
    }, 0, 1, {nullptr});
    b.method<&Main::onWindowFocusIn>("onWindowFocusIn");
    b.method<&Main::onWindowFocusOut>("onWindowFocusOut");
    // The uncaught error's event, or the error itself; a script's call has no stack to dump.
    b.method("onCrash", +[](runtime::Object*, runtime::Args a) -> runtime::Dynamic {
        runtime::Dynamic error;
        if (!a[0].isNull() && !runtime::tryGetField(a[0], runtime::Symbol("error"), error)) error = a[0];
        Main::onCrash(runtime::toString(error), {});
    }, 1, 1);
    b.staticMethod<&Main::addCamEffect>("addCamEffect");
    b.staticMethod<&Main::removeCamEffect>("removeCamEffect");
    b.staticMethod<&Main::resetSpriteCache>("resetSpriteCache");
}
