// The delay and combo calibration: keys and the mouse move the pop-ups, Left and Right set
// the delay within its bounds, and the play screen places its notes by the new delay.
#include <gtest/gtest.h>

#include "backend/ClientPrefs.h"
#include "backend/Song.h"
#include "options/NoteOffsetState.h"
#include "options/OptionsFixture.h"
#include "options/OptionsState.h"
#include "objects/Note.h"
#include "runtime/Access.h"
#include "runtime/Values.h"
#include "states/PlayState.h"

namespace {

using options::NoteOffsetState;

class CalibrationTest : public OptionsTest {
protected:
    NoteOffsetState& openCalibration() {
        options::OptionsState::curSelected = 2;
        start([] { return runtime::make<options::OptionsState>(); });
        tap(KeyCode::RETURN);
        EXPECT_TRUE(waitFor("options.NoteOffsetState"));
        step(2);
        return *dynamic_cast<NoteOffsetState*>(flixel::FlxG::state().get());
    }
    static int32_t combo(int i) { return runtime::toInt(backend::ClientPrefs::data->comboOffset->get(i)); }
};

TEST_F(CalibrationTest, KeysAndADragMoveThePopUps) {
    NoteOffsetState& screen = openCalibration();
    const int32_t ratingX = combo(0), ratingY = combo(1), digitsY = combo(3);
    tap(KeyCode::LEFT);
    tap(KeyCode::W);
    EXPECT_EQ(combo(0), ratingX - 1);
    EXPECT_EQ(combo(3), digitsY + 1);
    // Dragging the rating 30 pixels right and 20 up.
    const int32_t x = static_cast<int32_t>(screen.rating->get_x() + 5), y = static_cast<int32_t>(screen.rating->get_y() + 5);
    driver->mouseMove(x, y);
    step();
    driver->mouseButton(MouseButton::LEFT, true, x, y);
    step();
    driver->mouseMove(x + 30, y - 20);
    step();
    driver->mouseButton(MouseButton::LEFT, false, x + 30, y - 20);
    step();
    EXPECT_EQ(combo(0), ratingX - 1 + 30);
    EXPECT_EQ(combo(1), ratingY + 20);
    tap(KeyCode::R);  // back to the default places
    for (int i = 0; i < 4; ++i) EXPECT_EQ(combo(i), 0);
}

// The sample rating and digits are drawn inside the screen, as a song holds its pop-ups: at
// the default offsets, which put the rating's left edge past the screen's, and at offsets
// far past each edge.
TEST_F(CalibrationTest, TheSamplePopUpsStayOnTheScreen) {
    NoteOffsetState& screen = openCalibration();
    const auto onScreen = [](const flixel::FlxObject& o) {
        constexpr double kRounding = 1e-6;
        return o.x >= -kRounding && o.y >= -kRounding && o.x + o.get_width() <= flixel::FlxG::width + kRounding &&
               o.y + o.get_height() <= flixel::FlxG::height + kRounding;
    };
    const std::vector<int> farOffsets[] = {{-3000, 0, -3000, 0}, {3000, 0, 3000, 0}, {0, 3000, 0, 3000}, {0, -3000, 0, -3000}};
    for (size_t i = 0; i <= std::size(farOffsets); ++i) {
        SCOPED_TRACE(runtime::toString(runtime::Dynamic(backend::ClientPrefs::data->comboOffset)));
        EXPECT_TRUE(onScreen(*screen.rating)) << "rating at " << screen.rating->x << ", " << screen.rating->y;
        EXPECT_TRUE(onScreen(*screen.comboNums)) << "digits at " << screen.comboNums->x << ", " << screen.comboNums->y;
        if (i == std::size(farOffsets)) break;
        backend::ClientPrefs::data->comboOffset = runtime::makeArray({});
        for (int o : farOffsets[i]) backend::ClientPrefs::data->comboOffset->push(runtime::Dynamic(o));
        screen.repositionCombo();
        step();
    }
}

TEST_F(CalibrationTest, TheDelayStaysWithinItsBoundsAndThePlayScreenUsesIt) {
    NoteOffsetState& screen = openCalibration();
    tap(KeyCode::SPACE);  // to the delay mode
    EXPECT_FALSE(screen.onComboMenu);
    tap(KeyCode::RIGHT, 3);
    EXPECT_EQ(backend::ClientPrefs::data->noteOffset, 3);
    EXPECT_EQ(screen.timeTxt->get_text(), "Current offset: 3 ms");
    hold(KeyCode::RIGHT, true);
    step(600);  // ten seconds at 100 ms a second
    hold(KeyCode::RIGHT, false);
    EXPECT_EQ(backend::ClientPrefs::data->noteOffset, 500);
    tap(KeyCode::R);
    tap(KeyCode::LEFT, 40);
    EXPECT_EQ(backend::ClientPrefs::data->noteOffset, -40);

    // The play screen's notes come that much earlier.
    useSong("tollgate-hard", "tollgate");
    double chartTime = 1e12;
    for (const auto& section : runtime::getField(states::PlayState::SONG, "notes").arrayPtr()->items)
        for (const auto& entry : runtime::getField(section, "sectionNotes").arrayPtr()->items)
            chartTime = std::min(chartTime, runtime::toFloat(entry.arrayPtr()->get(0)));
    start();
    ASSERT_EQ(stateName(), "states.PlayState");
    step();
    double first = 1e12;
    for (const auto& note : play().unspawnNotes->items) first = std::min(first, note.as<objects::Note>()->strumTime);
    EXPECT_DOUBLE_EQ(first, chartTime - 40);
}

}  // namespace
