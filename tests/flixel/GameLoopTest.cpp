// The game's own loop, ended by a quit event: sent by its first update when it runs, or by
// another thread once a while has passed without one when it must stand still.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "GameFixture.h"
#include "flixel/system/frontEnds/SignalFrontEnd.h"
#include "flixel/util/FlxSignal.h"
#include "lime/ui/Window.h"
#include "support/WaitUntil.h"

namespace {

void quit() { lime::ui::Window::inject(lime::ui::WindowEvent::of(lime::ui::WindowEvent::Type::QUIT)); }

// Runs the loop until its first update, or until `window` has passed without one.
void runUntilAnUpdate(flixel::FlxGame& game, std::chrono::milliseconds window) {
    const runtime::Dynamic onUpdate(runtime::makeFunction([](runtime::Args) {
        quit();
        return runtime::Dynamic();
    }));
    flixel::FlxG::signals()->postUpdate->addOnce(onUpdate);
    std::mutex lock;
    std::condition_variable ended;
    bool over = false;
    std::thread timer([&] {
        std::unique_lock held(lock);
        if (!ended.wait_for(held, window, [&] { return over; })) quit();
    });
    game.run();
    {
        std::lock_guard held(lock);
        over = true;
    }
    ended.notify_one();
    timer.join();
    flixel::FlxG::signals()->postUpdate->remove(onUpdate);
}

}  // namespace

TEST_F(GameTest, TheLoopStandsStillWithoutFocusOnlyWhenItPausesAutomatically) {
    struct Case {
        bool autoPause, focused, advances;
    };
    const bool autoPause = flixel::FlxG::autoPause;
    for (const Case c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "autoPause " << c.autoPause << ", focused " << c.focused);
        flixel::FlxG::autoPause = c.autoPause;
        c.focused ? game->onFocus() : game->onFocusLost();
        const double before = game->ticks;
        // A loop that advances is waited for; one that must not gets a while to show it would.
        runUntilAnUpdate(*game, c.advances ? support::kWaitDeadline : std::chrono::milliseconds(150));
        EXPECT_EQ(game->ticks > before, c.advances);
    }
    game->onFocus();
    flixel::FlxG::autoPause = autoPause;
}
