// The game as a player sees it, shot from the offscreen window: the title, the main menu,
// the options menu and each of its screens, the editors' menu with the note splash, week
// (and its free-play view), menu character, dialogue and dialogue portrait editors, the play
// screen mid-song and with the mascot drawn from an animation atlas, the build's stage during
// its video and during its lyrics, and the character and chart editors opened from the play
// screen, the chart editor on the build's chart.
// The pictures are saved as PNGs under screenshots/ in the folder the test runs in (the
// build folder under CTest), for a person to look at; the test itself fails a frame that
// is mostly black or nearly flat, which is what a missing or misplaced picture leaves.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "support/PlayerSession.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "lime/graphics/ImageCodec.h"
#include "lime/ui/Window.h"
#include "states/PlayState.h"

namespace {

struct Look {
    size_t colours = 0;   // distinct colours, 4 bits a channel
    double dark = 0;      // share of pixels darker than 24 in every channel
};

Look lookAt(const std::vector<uint32_t>& argb) {
    std::set<uint32_t> colours;
    size_t dark = 0;
    for (uint32_t p : argb) {
        const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        colours.insert((r >> 4) << 8 | (g >> 4) << 4 | (b >> 4));
        dark += r < 24 && g < 24 && b < 24;
    }
    return {colours.size(), argb.empty() ? 1.0 : static_cast<double>(dark) / argb.size()};
}

// Saves the window's last frame as <folder>/<name>.png; "" when it looks drawn, else why not.
// `darkShare`: how much of a screen dark by design may be near black.
std::string shoot(PlayerSession& game, const std::filesystem::path& folder, const std::string& name, double darkShare = 0.6) {
    int32_t w = 0, h = 0;
    std::vector<uint32_t> pixels = game.driver->game().readPixels(w, h);
    const std::vector<uint8_t> png = lime::graphics::encodePNG(pixels, w, h);
    std::ofstream(folder / (name + ".png"), std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const Look look = lookAt(pixels);
    if (look.colours < 48) return name + ": only " + std::to_string(look.colours) + " colours; ";
    if (look.dark > darkShare) return name + ": " + std::to_string(static_cast<int>(look.dark * 100)) + "% black; ";
    return "";
}

// Plays on at ten frames a second, drawing now and then, until the song clock reaches `ms`.
bool playTo(PlayerSession& game, double ms) {
    for (int frames = 0; frames < 4000; ++frames) {
        if (backend::Conductor::songPosition >= ms) return true;
        if (game.stateName() != "states.PlayState") return false;
        game.driver->game().step(0.1);
        if (frames % 50 == 0) game.driver->game().draw();
    }
    return false;
}

// Frames at the real pace, so the video decoder, which runs on the wall clock, keeps up.
void watch(PlayerSession& game, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / game.frameTime); ++i) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
        game.step();
        std::this_thread::sleep_until(until);
    }
}

// The options menu and each of its screens, from the main menu and back to it.
std::string shootTheOptions(PlayerSession& game, const std::filesystem::path& shots) {
    game.tap(KeyCode::DOWN);
    game.tap(KeyCode::DOWN);
    game.tap(KeyCode::RETURN);
    if (!game.waitFor("options.OptionsState", 3)) return "\"options\" did not open the options menu";
    game.wait(1.5);
    std::string failures = shoot(game, shots, "options");
    const char* screens[] = {"options-note-colors", "options-controls", "options-delay-and-combo", "options-graphics", "options-visuals", "options-gameplay"};
    for (int i = 0; i < 6; ++i) {
        if (i > 0) game.tap(KeyCode::DOWN);
        game.tap(KeyCode::RETURN);
        if (i == 2) {
            if (!game.waitFor("options.NoteOffsetState", 3)) return failures + "the calibration did not open";
            game.wait(1.5);
            failures += shoot(game, shots, screens[i]);
            game.tap(KeyCode::ESCAPE);
            if (!game.waitFor("options.OptionsState", 3)) return failures + "the calibration did not lead back";
            game.wait(1.5);
            continue;
        }
        game.wait(1);
        failures += shoot(game, shots, screens[i]);
        game.tap(KeyCode::ESCAPE);
        game.wait(0.3);
    }
    game.tap(KeyCode::ESCAPE);
    return failures;
}

// The menu character, dialogue and dialogue portrait editors, each opened from the editors'
// menu (entries 3, 4 and 5) and left back to it.
std::string shootTheStoryCharacterEditors(PlayerSession& game, const std::filesystem::path& shots) {
    const struct {
        int entry;
        const char* className;
        const char* shot;
    } editors[] = {{3, "states.editors.MenuCharacterEditorState", "menu-character-editor"},
                   {4, "states.editors.DialogueEditorState", "dialogue-editor"},
                   {5, "states.editors.DialogueCharacterEditorState", "dialogue-portrait-editor"}};
    std::string failures;
    for (const auto& editor : editors) {
        for (int i = 0; i < editor.entry; ++i) game.tap(KeyCode::DOWN);
        game.tap(KeyCode::RETURN);
        if (!game.waitFor(editor.className, 3)) return failures + "the editors' menu did not open " + editor.className + "; ";
        game.wait(2);  // past the fade, the line typed
        failures += shoot(game, shots, editor.shot);
        game.tap(KeyCode::ESCAPE);
        if (!game.waitFor("states.editors.MasterEditorMenu", 3)) return failures + editor.className + " did not lead back; ";
        game.wait(1);
    }
    return failures;
}

// A click of the mouse at a point of the window.
void click(PlayerSession& game, int32_t x, int32_t y) {
    lime::ui::Window::inject(lime::ui::WindowEvent::mouseMove(x, y));
    game.step();
    lime::ui::Window::inject(lime::ui::WindowEvent::mousePress(lime::ui::MouseButton::LEFT, true, x, y));
    game.step();
    lime::ui::Window::inject(lime::ui::WindowEvent::mousePress(lime::ui::MouseButton::LEFT, false, x, y));
    game.step();
}

// The week editor and its free-play view, from the editors' menu and back to it.
std::string shootTheWeekEditor(PlayerSession& game, const std::filesystem::path& shots) {
    game.tap(KeyCode::DOWN);
    game.tap(KeyCode::DOWN);  // "Week Editor"
    game.tap(KeyCode::RETURN);
    if (!game.waitFor("states.editors.WeekEditorState", 3)) return "the editors' menu did not open the week editor; ";
    game.wait(1.5);
    std::string failures = shoot(game, shots, "week-editor");
    click(game, 640, 660);  // "Freeplay"
    if (!game.waitFor("states.editors.WeekEditorFreeplayState", 3)) return failures + "the week editor did not open its free-play view; ";
    game.wait(1.5);
    failures += shoot(game, shots, "week-editor-freeplay");
    game.tap(KeyCode::ESCAPE);
    if (!game.waitFor("states.editors.MasterEditorMenu", 3)) return failures + "the week editor's free-play view did not lead back; ";
    game.wait(1);
    return failures;
}

// The editors' menu from the main menu's debug key, and the editors from it.
std::string shootTheEditors(PlayerSession& game, const std::filesystem::path& shots) {
    game.tap(KeyCode::NUMBER_7);
    if (!game.waitFor("states.editors.MasterEditorMenu", 3)) return "the debug key did not open the editors' menu";
    game.wait(1.5);
    std::string failures = shoot(game, shots, "editors-menu", 0.8);  // its backdrop is tinted dark grey
    game.tap(KeyCode::UP);  // "Note Splash Debug"
    game.tap(KeyCode::RETURN);
    if (!game.waitFor("states.editors.NoteSplashDebugState", 3)) return failures + "the editors' menu did not open the splash editor";
    game.wait(1.5);
    game.tap(KeyCode::SPACE);  // the splashes burst again
    game.wait(0.1);
    failures += shoot(game, shots, "note-splash-editor");
    game.tap(KeyCode::ESCAPE);
    if (!game.waitFor("states.editors.MasterEditorMenu", 3)) return failures + "the splash editor did not lead back";
    game.wait(1);
    failures += shootTheWeekEditor(game, shots);
    failures += shootTheStoryCharacterEditors(game, shots);
    game.tap(KeyCode::ESCAPE);
    if (!game.waitFor("states.MainMenuState", 3)) return failures + "the editors' menu did not lead back to the main menu";
    game.wait(1.5);
    return failures;
}

std::string shootTheGame(PlayerSession& game, const std::filesystem::path& shots) {
    std::string failures;
    game.step();
    game.tap(KeyCode::RETURN);  // the flashing-lights warning
    if (!game.waitFor("states.TitleState", 3)) return "no title after the warning";
    game.wait(2.5);
    game.tap(KeyCode::RETURN);  // past the intro lines
    game.wait(4.5);           // the flash of the skip fades out
    failures += shoot(game, shots, "title");

    game.tap(KeyCode::RETURN);
    if (!game.waitFor("states.MainMenuState", 3)) return failures + "no main menu after the title";
    game.wait(1.5);
    failures += shoot(game, shots, "main-menu");

    failures += shootTheOptions(game, shots);
    if (!game.waitFor("states.MainMenuState", 3)) return failures + "the options did not lead back to the main menu";
    game.wait(1.5);
    failures += shootTheEditors(game, shots);
    game.tap(KeyCode::UP);
    game.tap(KeyCode::UP);  // back on "play"

    backend::ClientPrefs::data->gameplaySettings->set(runtime::Dynamic("botplay"), true);
    game.tap(KeyCode::RETURN);
    if (!game.waitFor("states.PlayState", 3)) return failures + "\"play\" did not start the play screen";
    const double step = 60000.0 / 160 / 4;  // the song's tempo
    if (!playTo(game, 62000)) return failures + "the song did not reach a minute";
    watch(game, 0.5);
    failures += shoot(game, shots, "play");

    if (!playTo(game, 130000)) return failures + "the song did not reach the second mascot";
    watch(game, 0.5);
    failures += shoot(game, shots, "play-atlas-character");

    if (!playTo(game, 2300 * step)) return failures + "the song did not reach the stage's video";
    watch(game, 2);
    failures += shoot(game, shots, "stage-video");

    if (!playTo(game, 2446 * step)) return failures + "the song did not reach the lyrics";
    watch(game, 0.8);
    failures += shoot(game, shots, "stage-lyrics");

    game.tap(KeyCode::NUMBER_8);  // the play screen's way into the character editor
    if (!game.waitFor("states.editors.CharacterEditorState", 3)) return failures + "the debug key did not open the character editor";
    game.wait(1.5);
    failures += shoot(game, shots, "character-editor");
    game.tap(KeyCode::ESCAPE);  // back to the song, started again
    if (!game.waitFor("states.PlayState", 3)) return failures + "leaving the character editor did not go back to the song";
    game.wait(0.5);
    // The play screen's editor key opens the chart editor on the song; a few sections on,
    // where the song has notes on both sides.
    game.tap(KeyCode::NUMBER_7);
    if (!game.waitFor("states.editors.ChartingState", 3)) return failures + "the editor key did not open the chart editor";
    game.wait(1);
    for (int i = 0; i < 12; ++i) game.tap(KeyCode::D);
    game.wait(0.5);
    failures += shoot(game, shots, "chart-editor", 0.85);
    return failures;
}

class Screenshots : public PlayerSession {};

TEST_F(Screenshots, TitleMenuPlayAndTheStageShowAreDrawn) {
    const std::filesystem::path shots = folder->previousFolder() / "screenshots";
    std::filesystem::create_directories(shots);
    EXPECT_EQ(inChild([&shots](PlayerSession& game) { return shootTheGame(game, shots); }), "");
}

}  // namespace
