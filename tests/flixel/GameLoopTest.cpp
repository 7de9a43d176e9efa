// The game's own loop, ended by a quit event that another thread sends after a while.
#include <chrono>
#include <thread>

#include "GameFixture.h"
#include "lime/ui/Window.h"

namespace {

void runFor(flixel::FlxGame& game, std::chrono::milliseconds time) {
    std::thread quit([time] {
        std::this_thread::sleep_for(time);
        lime::ui::Window::inject(lime::ui::WindowEvent::of(lime::ui::WindowEvent::Type::QUIT));
    });
    game.run();
    quit.join();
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
        runFor(*game, std::chrono::milliseconds(150));
        EXPECT_EQ(game->ticks > before, c.advances);
    }
    game->onFocus();
    flixel::FlxG::autoPause = autoPause;
}
