#include "lime/system/ExitDeadline.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

namespace lime::system {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' shutdown and leak scan take seconds of their own.
constexpr long kDeadlineMs = 5000;
#else
constexpr long kDeadlineMs = 1000;
#endif

// A timer rather than a thread of its own: arming it is safe in a signal handler, and no
// thread is left to join.
timer_t gTimer{};
std::atomic<bool> gKeeping{false};
std::atomic<bool> gArmed{false};
std::atomic<int32_t> gCode{0};

void onDeadline(int) {
    static const char kMessage[] = "The game did not shut down in time after it was told to end: ending it now.\n";
    (void)!::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    ::_exit(gCode);
}

}  // namespace

void ExitDeadline::start() {
    if (gKeeping) return;
    const int signal = SIGRTMIN + 2;
    struct sigaction fire {};
    fire.sa_handler = onDeadline;
    fire.sa_flags = SA_ONSTACK;
    sigemptyset(&fire.sa_mask);
    if (::sigaction(signal, &fire, nullptr) != 0) return;
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = signal;
    if (::timer_create(CLOCK_MONOTONIC, &event, &gTimer) != 0) return;
    gArmed = false;
    gKeeping = true;
}

void ExitDeadline::arm(int32_t code) {
    if (!gKeeping || gArmed.exchange(true)) return;
    gCode = code;
    itimerspec once{};
    once.it_value.tv_sec = kDeadlineMs / 1000;
    once.it_value.tv_nsec = kDeadlineMs % 1000 * 1000000;
    ::timer_settime(gTimer, 0, &once, nullptr);
}

void ExitDeadline::stop() {
    if (!gKeeping.exchange(false)) return;
    ::timer_delete(gTimer);
}

}  // namespace lime::system
