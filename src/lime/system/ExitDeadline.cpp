#include "lime/system/ExitDeadline.h"

#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <thread>

namespace lime::system {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers' shutdown and leak scan take seconds of their own.
constexpr int64_t kDeadlineMs = 5000;
#else
constexpr int64_t kDeadlineMs = 1000;
#endif

sem_t gArmed;
sem_t gDone;
std::atomic<bool> gRequested{false};
std::atomic<int32_t> gCode{0};
std::atomic<bool> gStopping{false};
std::atomic<bool> gKeeping{false};
std::thread* gKeeper = nullptr;

void keep() {
    while (sem_wait(&gArmed) != 0 && errno == EINTR) {
    }
    if (gStopping) return;
    timespec until{};
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_sec += kDeadlineMs / 1000;
    until.tv_nsec += (kDeadlineMs % 1000) * 1000000;
    if (until.tv_nsec >= 1000000000) until.tv_sec += 1, until.tv_nsec -= 1000000000;
    int waited = 0;
    while ((waited = sem_timedwait(&gDone, &until)) != 0 && errno == EINTR) {
    }
    if (waited == 0 || gStopping) return;
    // The stuck thread may hold a stream's lock: what cannot be had is left unflushed.
    for (FILE* stream : {stdout, stderr})
        if (::ftrylockfile(stream) == 0) {
            ::fflush_unlocked(stream);
            ::funlockfile(stream);
        }
    static const char kMessage[] = "The game did not shut down in time after it was told to end: ending it now.\n";
    (void)!::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    ::_exit(gCode);
}

}  // namespace

void ExitDeadline::start() {
    if (gKeeper) return;
    sem_init(&gArmed, 0, 0);
    sem_init(&gDone, 0, 0);
    gStopping = false;
    gRequested = false;
    gKeeper = new std::thread(keep);
    gKeeping = true;
}

void ExitDeadline::arm(int32_t code) {
    if (!gKeeping || gRequested.exchange(true)) return;
    gCode = code;
    sem_post(&gArmed);
}

void ExitDeadline::stop() {
    if (!gKeeper) return;
    gKeeping = false;
    gStopping = true;
    sem_post(&gDone);
    sem_post(&gArmed);
    gKeeper->join();
    delete gKeeper;
    gKeeper = nullptr;
    sem_destroy(&gArmed);
    sem_destroy(&gDone);
}

}  // namespace lime::system
