// The note colour editor: the selection, typing, pasting, the palette, the wheel and reset
// change the settings record's colours in place.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "backend/ClientPrefs.h"
#include "lime/system/Clipboard.h"
#include "options/NotesSubState.h"
#include "options/OptionsFixture.h"
#include "options/OptionsState.h"
#include "runtime/Values.h"

namespace {

using options::NotesSubState;

class NoteColorsTest : public OptionsTest {
protected:
    NotesSubState& openEditor() {
        options::OptionsState::curSelected = 0;
        start([] { return runtime::make<options::OptionsState>(); });
        tap(KeyCode::RETURN);
        NotesSubState* editor = overlay<NotesSubState>();
        EXPECT_NE(editor, nullptr);
        step(2);
        return *editor;
    }
    static uint32_t color(int lane, int part, bool pixel = false) {
        const auto& set = pixel ? backend::ClientPrefs::data->arrowRGBPixel : backend::ClientPrefs::data->arrowRGB;
        return static_cast<uint32_t>(runtime::toInt(set->get(lane).arrayPtr()->get(part)));
    }
    // Types six hex digits into the selected colour.
    void typeHex(const char* digits) {
        clickAt(917, 50);
        for (const char* d = digits; *d; ++d) {
            const char c = static_cast<char>(std::tolower(*d));
            tap(c <= '9' ? static_cast<KeyCode>(static_cast<int>(KeyCode::NUMBER_0) + (c - '0'))
                         : static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a')));
        }
    }
};

TEST_F(NoteColorsTest, OpensOnTheFirstLaneAndPartAndMovesWithWrapping) {
    NotesSubState& editor = openEditor();
    EXPECT_EQ(editor.alphabetHex->get_text(), "C24B99");
    EXPECT_EQ(editor.alphabetR->get_text(), "194");
    tap(KeyCode::LEFT);
    EXPECT_EQ(editor.curSelectedMode, 2);
    tap(KeyCode::DOWN);  // to the lanes
    tap(KeyCode::LEFT);
    EXPECT_EQ(editor.curSelectedNote, 3);
    tap(KeyCode::LEFT_CTRL);
    EXPECT_TRUE(editor.onPixel);
    EXPECT_EQ(editor.dataArray.get(), backend::ClientPrefs::data->arrowRGBPixel.get());
    EXPECT_EQ(editor.curSelectedNote, 3);
}

TEST_F(NoteColorsTest, TypingPastingAndResetChangeTheSettingInPlace) {
    NotesSubState& editor = openEditor();
    typeHex("12AB34");
    EXPECT_EQ(color(0, 0), 0xFF12AB34u);
    EXPECT_EQ(editor.hexTypeNum, -1);  // the sixth digit ends typing

    lime::system::Clipboard::set_text("  #0x00ff7f ");
    clickAt(1200, 90);  // paste
    EXPECT_EQ(color(0, 0), 0xFF00FF7Fu);
    lime::system::Clipboard::set_text("ABCDE");
    clickAt(1200, 90);
    EXPECT_EQ(color(0, 0), 0xFF00FF7Fu);
    clickAt(780, 90);  // copy
    EXPECT_EQ(lime::system::Clipboard::get_text(), "00FF7F");

    tap(KeyCode::R);
    EXPECT_EQ(color(0, 0), 0xFFC24B99u);
}

TEST_F(NoteColorsTest, ThePaletteAndTheWheelPickColours) {
    NotesSubState& editor = openEditor();
    clickAt(825, 585);  // the palette's first pixel
    EXPECT_EQ(color(0, 0), static_cast<uint32_t>(editor.colorPalette->get_pixels()->getPixel32(0, 0)));
    typeHex("FF0000");
    // Straight right of the wheel's centre: hue 90 at (nearly) full saturation, the stored brightness.
    clickAt(1040 + 179, 380);
    EXPECT_EQ((color(0, 0) >> 8) & 0xFF, 0xFFu);
    EXPECT_NEAR(static_cast<int>((color(0, 0) >> 16) & 0xFF), 0x80, 2);
    EXPECT_LT(color(0, 0) & 0xFF, 4u);
}

// The wheel's picture and its picker agree: a click on the red, green or blue of the
// picture picks that colour, the colour under the pointer.
TEST_F(NoteColorsTest, TheWheelPicksTheColourUnderThePointer) {
    NotesSubState& editor = openEditor();
    // The picker reads whole degrees (up to 2 off the pointer's direction), 8 units at most.
    constexpr int kFewUnits = 10;
    const struct {
        const char* name;
        double degrees;  // clockwise from the top
        uint32_t rgb;
    } points[] = {{"red", 0, 0xFF0000}, {"green", 120, 0x00FF00}, {"blue", 240, 0x0000FF}};
    for (const auto& point : points) {
        SCOPED_TRACE(point.name);
        typeHex("FFFFFF");  // full brightness, which the wheel keeps
        const double a = point.degrees * std::numbers::pi / 180, radius = 179;
        const int32_t dx = static_cast<int32_t>(std::lround(std::sin(a) * radius)), dy = static_cast<int32_t>(std::lround(-std::cos(a) * radius));
        clickAt(1040 + dx, 380 + dy);
        const uint32_t under = static_cast<uint32_t>(editor.colorWheel->get_pixels()->getPixel32(180 + dx, 180 + dy));
        for (int shift : {16, 8, 0}) {
            const int chosen = static_cast<int>((color(0, 0) >> shift) & 0xFF);
            EXPECT_NEAR(chosen, static_cast<int>((point.rgb >> shift) & 0xFF), kFewUnits) << "channel at bit " << shift;
            EXPECT_NEAR(chosen, static_cast<int>((under >> shift) & 0xFF), kFewUnits) << "the picture's pixel, channel at bit " << shift;
        }
    }
}

}  // namespace

// Each thing of the screen that takes a click takes one whose press and release come before
// one frame: the screen runs slowly, so most quick clicks do.
TEST_F(NoteColorsTest, EveryPickerTakesAClickWithinOneFrame) {
    NotesSubState& editor = openEditor();
    typeHex("FF0000");
    lime::system::Clipboard::set_text("123456");
    const auto channel = [](int shift) { return static_cast<int>(color(0, 0) >> shift & 0xFF); };
    const auto centre = [](const runtime::Ref<flixel::group::FlxTypedGroup>& group, size_t index) {
        auto* sprite = dynamic_cast<flixel::FlxSprite*>(group->members.at(index).get());
        return std::pair{static_cast<int32_t>(sprite->get_x() + sprite->get_width() / 2), static_cast<int32_t>(sprite->get_y() + sprite->get_height() / 2)};
    };
    const struct {
        const char* what;
        std::function<std::pair<int32_t, int32_t>()> at;
        std::function<bool()> took;
    } pickers[] = {
        // Straight right of the wheel's centre: hue 90 at (nearly) full saturation, red's brightness.
        {"the wheel", [] { return std::pair{1040 + 179, 380}; }, [&] { return channel(8) == 0xFF && std::abs(channel(16) - 0x80) <= 2 && channel(0) < 4; }},
        // A quarter of the way down the gradient: three quarters of the brightness.
        {"the gradient", [] { return std::pair{810, 200 + 90}; }, [&] { return std::abs(channel(8) - 0xBF) <= 2; }},
        {"the palette", [] { return std::pair{825, 585}; },
         [&] { return color(0, 0) == static_cast<uint32_t>(editor.colorPalette->get_pixels()->getPixel32(0, 0)); }},
        {"the paste button", [] { return std::pair{1200, 90}; }, [] { return color(0, 0) == 0xFF123456u; }},
        {"a lane", [&] { return centre(editor.myNotes, 2); }, [&] { return editor.curSelectedNote == 2; }},
        {"a part", [&] { return centre(editor.modeNotes, 1); }, [&] { return editor.curSelectedMode == 1; }},
        {"the hex text", [] { return std::pair{917, 50}; }, [&] { return editor.hexTypeNum >= 0; }},
    };
    for (const auto& picker : pickers) {
        SCOPED_TRACE(picker.what);
        const auto [x, y] = picker.at();
        clickAt(x, y, support::GameDriver::Click::WithinOneFrame);
        EXPECT_TRUE(picker.took()) << std::hex << color(0, 0);
    }
}
