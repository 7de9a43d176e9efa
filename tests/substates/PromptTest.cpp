/*
 * Opens confirmation prompts on a plain screen and clicks their buttons with injected mouse
 * events, checking callbacks, closing, layout and the drawn panel. The callbacks made by mark
 * append their name to a shared log, so a test reads from it which ones ran and in what order.
 * open shows a prompt and runs a frame, and click then plays a whole press and release on one of
 * its buttons. The window and the game are both 1280 by 720, which lets object positions serve as
 * mouse positions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "openfl/display/BitmapData.h"
#include "runtime/FunctionObj.h"
#include "substates/Prompt.h"
#include "support/GameDriver.h"

namespace {

using substates::Prompt;

class PromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        // Relative paths resolve from the source folder while a test runs; TearDown restores the
        // folder that was current before.
        std::filesystem::current_path(LUMEN_SOURCE_DIR);
        // Made before the driver, because the driver's callback hands this very object to the game
        // as its first screen.
        screen = runtime::make<flixel::FlxState>();
        driver = std::make_unique<support::GameDriver>([this] { return screen; }, 1280, 720, support::GameDriver::Audio::NoDevice);
    }
    void TearDown() override {
        // The driver goes first, so the game is shut down while the screen and the working folder
        // are still in place.
        driver.reset();
        screen = nullptr;
        std::filesystem::current_path(previous);
    }
    // The returned function holds a pointer to the fixture and writes to its log, so it must not
    // be called after the test ends.
    runtime::Dynamic mark(const std::string& name) {
        return runtime::Dynamic(runtime::makeFunction([this, name](runtime::Args) -> runtime::Dynamic {
            log.push_back(name);
            return {};
        }, 0));
    }
    runtime::Ref<Prompt> open(runtime::Ref<Prompt> prompt) {
        screen->openSubState(prompt);
        driver->step();
        return prompt;
    }
    void click(const flixel::ui::FlxButton& button) {
        // Ten pixels in from the top-left corner, to land inside the button and not on its edge.
        const int32_t x = static_cast<int32_t>(button.x + 10), y = static_cast<int32_t>(button.y + 10);
        driver->mouseMove(x, y);
        driver->mouseButton(MouseButton::LEFT, true, x, y);
        driver->step();
        driver->mouseButton(MouseButton::LEFT, false, x, y);
        // One frame takes the release and the next gives the prompt time to close, so callers can
        // check subState at once.
        driver->step(2);
    }

    std::filesystem::path previous;
    runtime::Ref<flixel::FlxState> screen;
    std::unique_ptr<support::GameDriver> driver;
    std::vector<std::string> log;
};

TEST_F(PromptTest, AcceptAtOnceRunsTheAcceptCallbackAndShowsNothing) {
    auto prompt = open(runtime::make<Prompt>("Sure?", 0, mark("ok"), mark("cancel"), true));
    driver->step();
    EXPECT_EQ(log, std::vector<std::string>{"ok"});
    // With the last argument true the prompt never builds its panel, and it is gone again after
    // these frames.
    EXPECT_FALSE(prompt->panel);
    EXPECT_FALSE(screen->subState);
}

TEST_F(PromptTest, ButtonsRunTheirCallbackThenClose) {
    auto prompt = open(runtime::make<Prompt>("Lose the chart?", 0, mark("ok"), mark("cancel")));
    EXPECT_EQ(prompt->buttonAccept->get_text(), "OK");
    EXPECT_EQ(prompt->buttonNo->get_text(), "CANCEL");
    click(*prompt->buttonAccept);
    EXPECT_EQ(log, std::vector<std::string>{"ok"});
    EXPECT_FALSE(screen->subState);

    auto second = open(runtime::make<Prompt>("Again?", 0, mark("ok"), mark("cancel")));
    click(*second->buttonNo);
    // The log carries over from the first prompt, so this also shows that its accept callback ran
    // once.
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "cancel"}));
    EXPECT_FALSE(screen->subState);
}

TEST_F(PromptTest, OverAScrolledCameraTheButtonsStayOnThePanelAndTakeTheirClicks) {
    // An object that followed this scroll would show 280 to the right of and 310 below its own
    // position, and click, which aims at the bare position, would miss it.
    flixel::FlxG::camera()->scroll().set(-280, -310);  // as the chart editor's camera stands
    auto prompt = open(runtime::make<Prompt>("Lose the chart?", 0, mark("ok"), mark("cancel")));
    // Clicked where they show, on the panel in the middle of the screen.
    click(*prompt->buttonNo);
    EXPECT_EQ(log, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(screen->subState);
}

TEST_F(PromptTest, ButtonsWithoutCallbacksOnlyClose) {
    auto prompt = open(runtime::make<Prompt>("Nothing to do", 0, nullptr, nullptr, false, std::string("Yes"), std::string("No")));
    EXPECT_EQ(prompt->buttonAccept->get_text(), "Yes");
    EXPECT_EQ(prompt->buttonNo->get_text(), "No");
    // A null callback is skipped, and the prompt closes all the same.
    click(*prompt->buttonNo);
    EXPECT_FALSE(screen->subState);
    EXPECT_TRUE(log.empty());
}

TEST_F(PromptTest, BoxAndButtonsAreCentredOnTheScreen) {
    auto prompt = open(runtime::make<Prompt>("line one\nline two"));
    // The panel is 300 by 150, so its corner is at 490, 285. Both buttons start from x 600, the
    // place of a centred button 80 wide, and move apart by the same shift; their y is 285 + 150 -
    // 30 = 405.
    EXPECT_DOUBLE_EQ(prompt->panel->x, (1280 - 300) / 2.0);
    EXPECT_DOUBLE_EQ(prompt->panel->y, (720 - 150) / 2.0);
    EXPECT_DOUBLE_EQ(prompt->panelbg->x, prompt->panel->x - 2);
    const double shift = prompt->buttonNo->get_width() / 1.5;
    EXPECT_DOUBLE_EQ(prompt->buttonAccept->x, (1280 - 80) / 2.0 - shift);
    EXPECT_DOUBLE_EQ(prompt->buttonNo->x, (1280 - 80) / 2.0 + shift);
    EXPECT_DOUBLE_EQ(prompt->buttonAccept->y, prompt->panel->y + 150 - 30);
}

// Filled spans of each row of a corner square, from the outer edge inwards: the rows of
// a top-left corner and the columns each starts at (column 0 and row 0 stay clear).
TEST_F(PromptTest, RoundedCornersAreCutToThePixel) {
    auto prompt = open(runtime::make<Prompt>("x"));
    const openfl::display::BitmapData& p = *prompt->panel->get_pixels();
    const int32_t W = p.width, H = p.height;
    // The top byte of a pixel is its alpha, so anything not fully transparent counts as filled.
    auto filled = [&](int32_t x, int32_t y) { return (static_cast<uint32_t>(p.getPixel32(x, y)) >> 24) != 0; };
    const struct {
        int32_t row, firstColumn;  // first filled column of a left corner's row
    } rows[] = {{1, 8}, {2, 6}, {3, 5}, {4, 4}, {5, 3}, {6, 2}, {7, 2}, {8, 1}, {9, 1}, {10, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        // Row 1 starts at column 8, so its span is 3 wide: columns 8 to 10 on the left, W - 10 to
        // W - 8 on the right.
        const int32_t width = 11 - r.firstColumn;  // spans end at column 10
        const bool inCutSquare = r.row < 10;  // row 10 lies below the cleared square
        // The pixel just outside the span is clear in rows 1 to 9, but in row 10 column 0 is
        // already plain panel and filled.
        EXPECT_EQ(filled(r.firstColumn - 1, r.row), !inCutSquare);
        EXPECT_TRUE(filled(r.firstColumn, r.row));
        EXPECT_EQ(filled(r.firstColumn - 1, H - 1 - r.row), !inCutSquare);  // bottom-left mirrors the rows
        EXPECT_TRUE(filled(r.firstColumn, H - 1 - r.row));
        // Right corners start at W - 10 with the same widths.
        EXPECT_TRUE(filled(W - 10 + width - 1, r.row));
        // From row 8 on the span is 10 wide and ends at W - 1, so there is no pixel beyond it to
        // look at.
        if (W - 10 + width < W) {
            EXPECT_FALSE(filled(W - 10 + width, r.row));
        }
    }
    // The first and last columns of the two cut squares, each 10 wide, in the panel's outermost
    // rows.
    for (int32_t x : {0, 9, W - 10, W - 1}) {
        EXPECT_FALSE(filled(x, 0));
        EXPECT_FALSE(filled(x, H - 1));
    }
    EXPECT_TRUE(filled(W - 1, 8));  // step 1 of a right corner reaches the outer column
    EXPECT_FALSE(filled(0, 8));     // a left corner leaves column 0 clear
    EXPECT_EQ(static_cast<uint32_t>(p.getPixel32(W / 2, H / 2)), 0xFF999999u);
}

}  // namespace
