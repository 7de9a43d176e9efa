#include "Main.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <utility>

#include "backend/ByClassName.h"
#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/DiscordClient.h"
#include "backend/MusicBeatState.h"
#include "backend/PlaySession.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/SignalFrontEnd.h"
#include "flixel/util/FlxSignal.h"
#include "lime/system/SignalStack.h"
#include "lime/system/System.h"
#include "lime/ui/Window.h"
#include "openfl/display/PicturePreload.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "videoplayer/vlc/VideoPreload.h"

runtime::Dynamic& Main::crt = backend::GameOverlays::crt;
runtime::Ref<debug::FPSCounter>& Main::fpsVar = backend::GameOverlays::fpsCounter;
bool Main::focused = true;
runtime::Ref<runtime::ArrayObj>& Main::cameffs = backend::GameOverlays::cameffs;
Main* Main::instance = nullptr;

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

// The crash dump's name, "LumenEngine_" + the date and time with " " as "_" and ":" as "'" +
// ".txt", built in place so that a signal handler can use it too.
void formatCrashFileName(const char* dateTime, char* out, size_t size) {
    std::snprintf(out, size, "LumenEngine_%s.txt", dateTime);
    for (char* c = out; *c; ++c) {
        if (*c == ' ') *c = '_';
        if (*c == ':') *c = '\'';
    }
}

// What a signal handler may call: writes, numbers by hand, and the local time from the
// offset to UTC read when the handler was installed (localtime takes locks).
long gUtcOffset = 0;

void writeText(int fd, const char* text) {
    for (size_t left = std::strlen(text); left > 0;) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

// "YYYY-MM-DD HH:MM:SS" of the local time now.
void localStamp(char* out) {
    const long long t = static_cast<long long>(std::time(nullptr)) + gUtcOffset;
    long long days = t / 86400, secs = t % 86400;
    if (secs < 0) secs += 86400, --days;
    // Days since 1970-01-01 to a civil date (the proleptic Gregorian calendar, in 400-year eras).
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * mp + 2) / 5 + 1, month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2);
    const long long fields[] = {year, month, day, secs / 3600, secs / 60 % 60, secs % 60};
    const char separators[] = {'-', '-', ' ', ':', ':', '\0'};
    char* at = out;
    for (int i = 0; i < 6; ++i) {
        const int digits = i == 0 ? 4 : 2;
        for (int d = digits - 1; d >= 0; --d) {
            long long v = fields[i];
            for (int k = 0; k < d; ++k) v /= 10;
            *at++ = static_cast<char>('0' + v % 10);
        }
        *at++ = separators[i];
    }
}

const char* signalName(int sig) {
    switch (sig) {
        case SIGSEGV: return "11 (Segmentation fault)";
        case SIGFPE: return "8 (Floating point exception)";
        case SIGILL: return "4 (Illegal instruction)";
        case SIGBUS: return "7 (Bus error)";
        default: return "(unknown)";
    }
}

// A fatal signal: first the dump with the raw stack, written as a signal handler may (the
// heap or a lock may be what broke); then, on a timer in case that is so, the stack again
// with source positions, which needs the heap and addr2line. No message box: it would wait
// for a player over a broken process.
void onSignal(int sig) {
    char stamp[32], name[96], path[128];
    localStamp(stamp);
    formatCrashFileName(stamp, name, sizeof name);
    std::snprintf(path, sizeof path, "./crash/%s", name);
    ::mkdir("./crash", 0755);
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (int out : {fd, static_cast<int>(STDERR_FILENO)}) {
        if (out < 0) continue;
        lime::system::CallStack::writeRaw(out);
        writeText(out, "\nUncaught Error: signal ");
        writeText(out, signalName(sig));
        writeText(out, "\nPlease report this error at ");
        writeText(out, kReportAddress);
        writeText(out, "\n\n> Crash handler written for Lumen Engine\n");
    }
    writeText(STDERR_FILENO, "Crash dump saved in crash/");
    writeText(STDERR_FILENO, name);
    writeText(STDERR_FILENO, "\n");
    if (fd >= 0) {
        ::alarm(10);
        std::string positions = "\nThe same stack with source positions:\n";
        for (const auto& frame : lime::system::CallStack::capture(1)) positions += Main::crashFrameLine(frame);
        writeText(fd, positions.c_str());
        ::close(fd);
    }
    ::_exit(1);
}

// exit() with the game still up (a library that gives up, a stray call) would run the static
// destructors under a live game, which then frees its objects after the tables they stand on
// are gone. Registered when the game starts, this runs before the destructors of every static
// made until then and ends the process with the code asked for, without any teardown: only
// the logs are flushed. Every way out the game knows of takes the shutdown instead.
void exitWithoutTeardown(int status, void*) {
    if (!Main::instance) return;
    std::fprintf(stderr, "exit(%d) was called while the game ran: ending without a shutdown.\n", status);
    std::fflush(nullptr);
    ::_exit(status);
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
    static const bool guarded = ::on_exit(exitWithoutTeardown, nullptr) == 0;
    (void)guarded;
    instance = runtime::make<Main>().detach();
    instance->init();
    return runtime::Ref<Main>(instance);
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

void Main::closeGame() {
    if (!instance) return;
    flixel::FlxG::signals()->postUpdate->remove(instance->enterFrameListener_);
    if (instance->gameObject) instance->gameObject->shutdown();
    std::exchange(instance, nullptr)->release();
}

void Main::shutdown() {
    closeGame();
    openfl::display::PicturePreload::drop();
    videoplayer::vlc::VideoPreload::drop();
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

std::string Main::crashReport(const std::string& error, const std::vector<lime::system::CallStack::Frame>& stack) {
    std::string message;
    for (const auto& frame : stack) message += crashFrameLine(frame);
    message += "\nUncaught Error: " + error;
    message += "\nPlease report this error at " + std::string(kReportAddress) + "\n\n> Crash handler written for Lumen Engine";
    return message;
}

std::string Main::crashFrameLine(const lime::system::CallStack::Frame& frame) {
    if (!frame.file.empty() && frame.line > 0) return frame.file + " (line " + std::to_string(frame.line) + ")\n";
    return (frame.function.empty() ? std::string("?") : frame.function) + " (" + frame.module + ")\n";
}

std::string Main::crashFileName(const std::string& dateTime) {
    char name[160];
    formatCrashFileName(dateTime.c_str(), name, sizeof name);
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
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local)) gUtcOffset = local.tm_gmtoff;
    lime::system::CallStack::prepare();
    // On a stack of its own, so a stack overflow still gets its dump; once only: a fault in
    // the handler ends the process as the system does.
    lime::system::SignalStack::forThisThread();
    struct sigaction fatal {};
    fatal.sa_handler = onSignal;
    fatal.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&fatal.sa_mask);
    for (int sig : {SIGSEGV, SIGFPE, SIGILL, SIGBUS}) ::sigaction(sig, &fatal, nullptr);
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
