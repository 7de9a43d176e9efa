/*
 * Offers desktop and process services and carries a request to end from wherever it arises to the
 * main loop. A termination signal only sets a flag and arms the exit deadline;
 * takeTerminationRequest later turns the flag into a call of exit, which stores the code and
 * injects a single QUIT event. shutdown then takes the platform down, with the deadline still
 * running until its last step. openURL and openFile check their argument before both hand it to
 * launch.
 */
#include "lime/system/System.h"

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "lime/media/AudioManager.h"
#include "lime/system/ExitDeadline.h"
#include "lime/ui/Window.h"
#include "runtime/Log.h"

extern char** environ;

namespace lime::system {

namespace fs = std::filesystem;

namespace {

std::atomic<bool> gExitRequested{false};
std::atomic<int32_t> gExitCode{0};
std::atomic<bool> gTerminated{false};

// Does no more than a handler may: injecting the window event is left to takeTerminationRequest,
// which runs outside the handler.
void onTerminationSignal(int) {
    gTerminated = true;
    ExitDeadline::arm(0);
}

// True means that the opener was started, not that it managed to open anything.
bool launch(const std::string& arg) {
    char* argv[] = {const_cast<char*>(System::opener.c_str()), const_cast<char*>(arg.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, System::opener.c_str(), nullptr, nullptr, argv, environ) != 0) {
        LUMEN_LOG("Could not start " + System::opener);
        return false;
    }
    // The opener may run as long as what it opened: reap it off the main thread.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace

std::string System::opener = "xdg-open";

bool System::hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // A running driver decides by itself; only before SDL's video has started do the environment
    // variables below have to answer.
    if (driver) return std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    if (wanted && (std::string_view(wanted) == "offscreen" || std::string_view(wanted) == "dummy")) return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

void System::alert(const std::string& message, const std::string& title) {
    if (hasDisplay()) {
        // SDL shows message boxes with or without its video started.
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), SDL_GL_GetCurrentWindow()) == 0) return;
    }
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    std::fflush(stderr);
}

bool System::openURL(const std::string& url, const std::string&) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    size_t hostAt = url.find("://") + 3;
    bool clean = web && hostAt < url.size();
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) clean = false;
    if (!clean) {
        LUMEN_LOG("Refused to open \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    return launch(url);
}

bool System::openFile(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);  // never starts with "-", so it cannot read as an option
    if (ec || !fs::exists(p, ec)) {
        LUMEN_LOG("Cannot open \"" + path + "\": it does not exist");
        return false;
    }
    // A file is replaced by its folder: "/a/b/../c.txt" becomes "/a/b/..", which is normalised to
    // "/a/" for the opener.
    if (!fs::is_directory(p, ec)) p = p.parent_path();
    return launch(p.lexically_normal().string());
}

void System::exit(int32_t code) {
    // The exchange lets exactly one caller through, even when several threads ask at once. The
    // code is stored before the event goes out, so a loop that ends on QUIT finds it in exitCode.
    if (gExitRequested.exchange(true)) return;
    gExitCode = code;
    ui::Window::inject(ui::WindowEvent::of(ui::WindowEvent::Type::QUIT));
}

int32_t System::exitCode() { return gExitCode; }

void System::catchTerminationSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction terminate {};
    terminate.sa_handler = onTerminationSignal;
    // SA_RESTART resumes many system calls that the signal interrupts, and SA_ONSTACK uses the
    // thread's alternate stack where it has one.
    terminate.sa_flags = SA_RESTART | SA_ONSTACK;
    sigemptyset(&terminate.sa_mask);
    for (int sig : {SIGTERM, SIGINT}) ::sigaction(sig, &terminate, nullptr);
}

void System::takeTerminationRequest() {
    // Taking the flag and clearing it in one step means that a signal landing in between is not
    // lost.
    if (gTerminated.exchange(false)) exit(0);
}

void System::shutdown() {
    media::AudioManager::shutdown();
    // The window has to close while SDL is still up, so this comes before SDL_Quit.
    if (ui::Window* window = ui::Window::current()) window->close();
    // SDL_Quit frees this thread's SDL storage (its error text) last, which it never reaches
    // once the X server has died: Xlib ends the process as SDL closes its second connection.
    SDL_TLSCleanup();
    SDL_Quit();
    // Stopped last, so a teardown step above that hangs is still cut off by an armed deadline.
    ExitDeadline::stop();
}

double System::get_processMemory() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The first two fields are the total and the resident size in pages; 2560 resident pages of
    // 4096 bytes give 10485760.
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

double System::getTimer() { return static_cast<double>(SDL_GetTicks64()); }

void System::sleep(uint32_t milliseconds) { SDL_Delay(milliseconds); }

}  // namespace lime::system

LUMEN_CLASS(lime::system::System, "lime.system.System", void) {
    using lime::system::System;
    b.staticMethod<&System::alert>("alert", {std::string("Error")});
    b.staticMethod<&System::openURL>("openURL", {std::string("_blank")});
    b.staticMethod<&System::openFile>("openFile");
    b.staticProperty<&System::get_processMemory>("processMemory");
}
