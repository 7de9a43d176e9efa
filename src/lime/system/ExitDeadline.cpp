#include "lime/system/ExitDeadline.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

namespace lime::system {

namespace {

// A timer rather than a thread of its own: arming it is safe in a signal handler, and no
// thread is left to join.
timer_t gTimer{};
std::atomic<bool> gKeeping{false};
std::atomic<bool> gArmed{false};
std::atomic<int32_t> gCode{0};
std::atomic<int> gHolds{0};
std::atomic<bool> gPassed{false};

void runTimerFor(long ms) {
    itimerspec once{};
    once.it_value.tv_sec = ms / 1000;
    once.it_value.tv_nsec = ms % 1000 * 1000000;
    ::timer_settime(gTimer, 0, &once, nullptr);
}

template <size_t N>
void say(const char (&text)[N]) {
    (void)!::write(STDERR_FILENO, text, N - 1);
}

void endNow() {
    say("The game did not shut down in time after it was told to end: ending it now.\n");
    ::_exit(gCode != 0 ? gCode.load() : ExitDeadline::kCutOffCode);
}

// The flag is set before the holds are read, and a Hold lets go before it reads the flag:
// whichever comes second sees the other, so the process always ends. The second firing is the
// saves' own time running out.
void onDeadline(int) {
    if (gPassed.exchange(true) || gHolds == 0) endNow();
    say("The game did not shut down in time after it was told to end: ending it once its save is written.\n");
    runTimerFor(ExitDeadline::kSaveWaitMs);
}

}  // namespace

void ExitDeadline::start() {
    if (gKeeping) return;
    const int signal = SIGRTMIN + 2;
    struct sigaction fire {};
    fire.sa_handler = onDeadline;
    fire.sa_flags = SA_ONSTACK | SA_RESTART;  // a save it waits for goes on unbroken
    sigemptyset(&fire.sa_mask);
    if (::sigaction(signal, &fire, nullptr) != 0) return;
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = signal;
    if (::timer_create(CLOCK_MONOTONIC, &event, &gTimer) != 0) return;
    gArmed = false;
    gPassed = false;
    gKeeping = true;
}

void ExitDeadline::arm(int32_t code) {
    if (!gKeeping || gArmed.exchange(true)) return;
    gCode = code;
    runTimerFor(ExitDeadline::kDeadlineMs);
}

void ExitDeadline::stop() {
    if (!gKeeping.exchange(false)) return;
    ::timer_delete(gTimer);
}

ExitDeadline::Hold::Hold() { ++gHolds; }

ExitDeadline::Hold::~Hold() {
    if (--gHolds == 0 && gPassed) endNow();
}

}  // namespace lime::system
