// The game as a player sees it, shot from the offscreen window: the title, the main menu,
// the options menu (also with its longest entry selected) and each of its screens (the
// controls also waiting for a new key), the credits, a damaged save's notice, the editors'
// menu (also with its longest entry selected) with each editor opened from it (the week
// editor also in its free-play view), the play screen mid-song, amid the player's hits (in
// upscroll, downscroll and middlescroll) and with the mascot drawn from an animation atlas, the build's stage during
// its video and during its lyrics, and the character and chart editors opened from the play
// screen, the chart editor on the build's chart, the pause menu of a song played from it,
// and the story menu on the build's week and on a mod's week.
// The pictures are saved as PNGs under screenshots/ in the folder the test runs in (the
// build folder under CTest), for a person to look at; the test itself fails a frame that
// is mostly black or nearly flat, which is what a missing or misplaced picture leaves.
// One test per screen, each a game of its own from the start, so CTest runs them side by side.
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
#include "flixel/FlxG.h"
#include "flixel/util/FlxSave.h"
#include "states/ChartErrorBox.h"
#include "states/MainMenuState.h"
#include "states/PlayState.h"
#include "states/StoryMenuState.h"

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

// From the start to the main menu as a player goes, the title shot on the way when asked.
std::string throughTheTitle(PlayerSession& game, const std::filesystem::path* titleShots = nullptr) {
    game.step();
    game.tap(KeyCode::RETURN);  // the flashing-lights warning
    if (!game.waitFor("states.TitleState", 3)) return "no title after the warning; ";
    game.wait(2.5);
    game.tap(KeyCode::RETURN);  // past the intro lines
    std::string failures;
    if (titleShots) {
        game.wait(4.5);  // the flash of the skip fades out
        failures += shoot(game, *titleShots, "title");
    }
    game.tap(KeyCode::RETURN);
    if (!game.waitFor("states.MainMenuState", 3)) return failures + "no main menu after the title; ";
    game.wait(1.5);
    return failures;
}

// The options menu from the main menu's "options", settled.
std::string toTheOptions(PlayerSession& game) {
    game.tap(KeyCode::DOWN);
    game.tap(KeyCode::DOWN);
    game.tap(KeyCode::RETURN);
    if (!game.waitFor("options.OptionsState", 3)) return "\"options\" did not open the options menu; ";
    game.wait(1.5);
    return "";
}

// The options menu, or one of its screens (0 to 5), from the main menu.
std::string shootTheOptions(PlayerSession& game, const std::filesystem::path& shots, int screen) {
    if (std::string failure = toTheOptions(game); !failure.empty()) return failure;
    if (screen < 0) return shoot(game, shots, "options");
    const char* names[] = {"options-note-colors", "options-controls", "options-delay-and-combo", "options-graphics", "options-visuals", "options-gameplay"};
    for (int i = 0; i < screen; ++i) game.tap(KeyCode::DOWN);
    game.tap(KeyCode::RETURN);
    if (screen == 2) {
        if (!game.waitFor("options.NoteOffsetState", 3)) return "the calibration did not open; ";
        game.wait(1.5);
    } else {
        game.wait(1);
    }
    std::string failures = shoot(game, shots, names[screen]);
    game.tap(KeyCode::ESCAPE);
    if (!game.waitFor("options.OptionsState", 3)) failures += std::string(names[screen]) + " did not lead back; ";
    return failures;
}

// The editors' menu from the main menu's debug key.
std::string toTheEditors(PlayerSession& game) {
    game.tap(KeyCode::NUMBER_7);
    if (!game.waitFor("states.editors.MasterEditorMenu", 3)) return "the debug key did not open the editors' menu; ";
    game.wait(1.5);
    return "";
}

// An editor opened from the editors' menu: `entry` steps down (negative: up) and confirm.
std::string openEditor(PlayerSession& game, int entry, const char* className) {
    for (int i = 0; i < entry; ++i) game.tap(KeyCode::DOWN);
    for (int i = 0; i > entry; --i) game.tap(KeyCode::UP);
    game.tap(KeyCode::RETURN);
    if (!game.waitFor(className, 3)) return std::string("the editors' menu did not open ") + className + "; ";
    return "";
}

// From an editor back to the editors' menu by its key, and from it to the main menu.
std::string leaveTheEditor(PlayerSession& game, const char* className, KeyCode leave = KeyCode::ESCAPE) {
    game.tap(leave);
    if (!game.waitFor("states.editors.MasterEditorMenu", 3)) return std::string(className) + " did not lead back; ";
    game.wait(1);
    game.tap(KeyCode::ESCAPE);
    return game.waitFor("states.MainMenuState", 3) ? "" : "the editors' menu did not lead back to the main menu; ";
}

// An editor from the main menu, shot once it has settled, and left again.
std::string shootAnEditor(PlayerSession& game, const std::filesystem::path& shots, int entry, const char* className, double settle,
                          const char* name, KeyCode leave = KeyCode::ESCAPE, double darkShare = 0.6) {
    std::string failure = toTheEditors(game);
    if (failure.empty()) failure = openEditor(game, entry, className);
    if (!failure.empty()) return failure;
    game.wait(settle);
    const std::string failures = shoot(game, shots, name, darkShare);
    return failures + leaveTheEditor(game, className, leave);
}

// The build's song from the main menu's "play", played by the bot.
std::string toThePlayScreen(PlayerSession& game) {
    backend::ClientPrefs::data->gameplaySettings->set(runtime::Dynamic("botplay"), true);
    game.tap(KeyCode::RETURN);
    return game.waitFor("states.PlayState", 3) ? "" : "\"play\" did not start the play screen; ";
}

// The chart editor on the song, opened by the play screen's editor key.
std::string toTheChartEditor(PlayerSession& game) {
    if (std::string failure = toThePlayScreen(game); !failure.empty()) return failure;
    game.wait(1);
    game.tap(KeyCode::NUMBER_7);
    if (!game.waitFor("states.editors.ChartingState", 3)) return "the editor key did not open the chart editor; ";
    game.wait(1);
    return "";
}

constexpr double kStep = 60000.0 / 160 / 4;  // a step of the song's tempo, in ms

// The play screen at a moment of the song, after `settle` seconds at the real pace.
std::string shootThePlayScreen(PlayerSession& game, const std::filesystem::path& shots, const char* name, double ms, double settle) {
    if (std::string failure = toThePlayScreen(game); !failure.empty()) return failure;
    if (!playTo(game, ms)) return std::string("the song did not reach ") + name + "; ";
    watch(game, settle);
    return shoot(game, shots, name);
}

struct Screen {
    const char* name;  // the test's name
    std::string (*shootIt)(PlayerSession& game, const std::filesystem::path& shots);  // from the main menu
};

// CTest names a case by its screen.
[[maybe_unused]] void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

const Screen kScreens[] = {
    {"MainMenu", [](PlayerSession& game, const std::filesystem::path& shots) { return shoot(game, shots, "main-menu"); }},
    {"Options", [](PlayerSession& game, const std::filesystem::path& shots) { return shootTheOptions(game, shots, -1); }},
    {"OptionsLongestEntry",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         if (std::string failure = toTheOptions(game); !failure.empty()) return failure;
         game.tap(KeyCode::DOWN);
         game.tap(KeyCode::DOWN);  // "Adjust Delay and Combo"
         game.wait(1.5);
         return shoot(game, shots, "options-longest-entry");
     }},
    {"NoteColors", [](PlayerSession& game, const std::filesystem::path& shots) { return shootTheOptions(game, shots, 0); }},
    {"Controls", [](PlayerSession& game, const std::filesystem::path& shots) { return shootTheOptions(game, shots, 1); }},
    {"DelayAndCombo", [](PlayerSession& game, const std::filesystem::path& shots) { return shootTheOptions(game, shots, 2); }},
    {"Graphics", [](PlayerSession& game, const std::filesystem::path& shots) { return shootTheOptions(game, shots, 3); }},
    {"Visuals", [](PlayerSession& game, const std::filesystem::path& shots) { return shootTheOptions(game, shots, 4); }},
    {"Gameplay", [](PlayerSession& game, const std::filesystem::path& shots) { return shootTheOptions(game, shots, 5); }},
    {"Credits",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         game.tap(KeyCode::DOWN);
         game.tap(KeyCode::RETURN);
         if (!game.waitFor("states.CreditsState", 3)) return std::string("\"credits\" did not open the credits; ");
         game.wait(1.5);
         return shoot(game, shots, "credits");
     }},
    {"DamagedSaveNotice",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         // A damaged save deep in a long folder, named on the next screen as the title names one.
         flixel::util::FlxSave slot;
         slot.bind("zestro", "a-company-with-a-long-name/" + std::string(90, 'x'));
         game.write(slot.filePath(), "LUMENSAVE 1\nthis is no save");
         slot.bind("zestro", "a-company-with-a-long-name/" + std::string(90, 'x'));
         if (!slot.damaged()) return std::string("the save did not read as damaged; ");
         states::ChartErrorBox::showOnNextScreen(slot.damagedNotice("the game started with fresh settings"));
         flixel::FlxG::switchState(runtime::make<states::MainMenuState>());
         game.wait(1.5);
         return shoot(game, shots, "damaged-save-notice");
     }},
    {"EditorsMenu",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         if (std::string failure = toTheEditors(game); !failure.empty()) return failure;
         return shoot(game, shots, "editors-menu", 0.8);  // its backdrop is tinted dark grey
     }},
    {"EditorsMenuLongestEntry",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         if (std::string failure = toTheEditors(game); !failure.empty()) return failure;
         for (int i = 0; i < 5; ++i) game.tap(KeyCode::DOWN);  // "Dialogue Portrait Editor"
         game.wait(1);
         return shoot(game, shots, "editors-menu-longest-entry", 0.8);
     }},
    {"ControlsRebinding",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         if (std::string failure = toTheOptions(game); !failure.empty()) return failure;
         game.tap(KeyCode::DOWN);
         game.tap(KeyCode::RETURN);  // the controls
         game.wait(1);
         game.tap(KeyCode::RETURN);  // the first key waits for its new binding
         game.wait(1);
         return shoot(game, shots, "options-controls-rebinding");
     }},
    {"NoteSplashEditor",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         std::string failure = toTheEditors(game);
         if (failure.empty()) failure = openEditor(game, -1, "states.editors.NoteSplashDebugState");
         if (!failure.empty()) return failure;
         game.wait(1.5);
         game.tap(KeyCode::SPACE);  // the splashes burst again
         game.wait(0.1);
         const std::string failures = shoot(game, shots, "note-splash-editor");
         return failures + leaveTheEditor(game, "states.editors.NoteSplashDebugState");
     }},
    // The two editors that also open from a song, here from the main menu, where the menus'
    // screen effect was on.
    {"ChartEditorFromTheMenus",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         return shootAnEditor(game, shots, 0, "states.editors.ChartingState", 2, "chart-editor-from-the-menus", KeyCode::BACKSPACE, 0.85);
     }},
    {"CharacterEditorFromTheMenus",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         return shootAnEditor(game, shots, 1, "states.editors.CharacterEditorState", 2, "character-editor-from-the-menus");
     }},
    {"WeekEditor",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         return shootAnEditor(game, shots, 2, "states.editors.WeekEditorState", 1.5, "week-editor");
     }},
    {"WeekEditorFreeplay",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         std::string failure = toTheEditors(game);
         if (failure.empty()) failure = openEditor(game, 2, "states.editors.WeekEditorState");
         if (!failure.empty()) return failure;
         game.wait(1.5);
         game.clickAt(640, 660);  // "Freeplay"
         if (!game.waitFor("states.editors.WeekEditorFreeplayState", 3)) return std::string("the week editor did not open its free-play view; ");
         game.wait(1.5);
         const std::string failures = shoot(game, shots, "week-editor-freeplay");
         return failures + leaveTheEditor(game, "states.editors.WeekEditorFreeplayState");
     }},
    {"MenuCharacterEditor",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         return shootAnEditor(game, shots, 3, "states.editors.MenuCharacterEditorState", 2, "menu-character-editor");
     }},
    {"DialogueEditor",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         // Two seconds: past the fade, the line typed.
         return shootAnEditor(game, shots, 4, "states.editors.DialogueEditorState", 2, "dialogue-editor");
     }},
    {"DialoguePortraitEditor",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         return shootAnEditor(game, shots, 5, "states.editors.DialogueCharacterEditorState", 2, "dialogue-portrait-editor");
     }},
    {"PlayMidSong", [](PlayerSession& game, const std::filesystem::path& shots) { return shootThePlayScreen(game, shots, "play", 62000, 0.5); }},
    // Amid a run of the player's notes, so the hit pop-ups show, in each scroll layout.
    {"PlayHits", [](PlayerSession& game, const std::filesystem::path& shots) { return shootThePlayScreen(game, shots, "play-hits", 57900, 0.5); }},
    {"PlayHitsDownscroll",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         backend::ClientPrefs::data->downScroll = true;
         return shootThePlayScreen(game, shots, "play-hits-downscroll", 57900, 0.5);
     }},
    {"PlayHitsMiddlescroll",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         backend::ClientPrefs::data->middleScroll = true;
         return shootThePlayScreen(game, shots, "play-hits-middlescroll", 57900, 0.5);
     }},
    {"PlayAtlasCharacter",
     [](PlayerSession& game, const std::filesystem::path& shots) { return shootThePlayScreen(game, shots, "play-atlas-character", 130000, 0.5); }},
    {"StageVideo", [](PlayerSession& game, const std::filesystem::path& shots) { return shootThePlayScreen(game, shots, "stage-video", 2300 * kStep, 2); }},
    {"StageLyrics", [](PlayerSession& game, const std::filesystem::path& shots) { return shootThePlayScreen(game, shots, "stage-lyrics", 2446 * kStep, 0.8); }},
    {"CharacterEditor",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         if (std::string failure = toThePlayScreen(game); !failure.empty()) return failure;
         game.wait(1);
         game.tap(KeyCode::NUMBER_8);  // the play screen's way into the character editor
         if (!game.waitFor("states.editors.CharacterEditorState", 3)) return std::string("the debug key did not open the character editor; ");
         game.wait(1.5);
         std::string failures = shoot(game, shots, "character-editor");
         game.tap(KeyCode::ESCAPE);  // back to the song, started again
         if (!game.waitFor("states.PlayState", 3)) failures += "leaving the character editor did not go back to the song; ";
         return failures;
     }},
    {"StoryMenu",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         // A second week of a mod, on the default difficulties, after the build's own.
         game.write("mods/weeks/tiny.json", R"({"songs": [["Tinysong", "bf", [120, 160, 200]]], "difficulties": "", "startUnlocked": true,
             "weekCharacters": ["", "bf", ""], "storyName": "Tiny Toll", "weekName": "Tiny", "weekBackground": ""})");
         for (const char* chart : {"mods/data/tinysong/tinysong-easy.json", "mods/data/tinysong/tinysong.json"})
             game.write(chart, R"({"song": {"song": "Tinysong", "notes": [], "bpm": 120, "needsVoices": false, "speed": 1}})");
         flixel::FlxG::switchState(runtime::make<states::StoryMenuState>());
         game.wait(1.5);
         std::string failures = shoot(game, shots, "story-menu");
         game.tap(KeyCode::DOWN);
         game.wait(1);
         return failures + shoot(game, shots, "story-menu-second-week");
     }},
    {"ChartingPauseMenu",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         if (std::string failure = toTheChartEditor(game); !failure.empty()) return failure;
         game.tap(KeyCode::RETURN);  // the song from here, in charting mode
         if (!game.waitFor("states.PlayState", 3)) return std::string("the chart editor did not start the song; ");
         game.wait(2);
         game.tap(KeyCode::RETURN);
         game.wait(1.5);
         return shoot(game, shots, "charting-pause-menu", 0.95);  // the stage's curtain, dimmed
     }},
    {"ChartEditor",
     [](PlayerSession& game, const std::filesystem::path& shots) {
         // A few sections on, where the song has notes on both sides.
         if (std::string failure = toTheChartEditor(game); !failure.empty()) return failure;
         for (int i = 0; i < 12; ++i) game.tap(KeyCode::D);
         game.wait(0.5);
         return shoot(game, shots, "chart-editor", 0.85);
     }},
};

class ScreenshotsTest : public PlayerSession {
protected:
    std::filesystem::path shots() const {
        const std::filesystem::path folderOfShots = folder->previousFolder() / "screenshots";
        std::filesystem::create_directories(folderOfShots);
        return folderOfShots;
    }
};
class Screenshots : public ScreenshotsTest, public ::testing::WithParamInterface<Screen> {};
using ScreenshotOf = ScreenshotsTest;

TEST_F(ScreenshotOf, TheTitle) {
    const std::filesystem::path where = shots();
    EXPECT_EQ(inChild([&where](PlayerSession& game) { return throughTheTitle(game, &where); }), "");
}

TEST_P(Screenshots, IsDrawn) {
    const std::filesystem::path where = shots();
    const Screen& screen = GetParam();
    EXPECT_EQ(inChild([&where, &screen](PlayerSession& game) {
                  std::string failures = throughTheTitle(game);
                  return failures.empty() ? screen.shootIt(game, where) : failures;
              }),
              "");
}

INSTANTIATE_TEST_SUITE_P(EachScreen, Screenshots, ::testing::ValuesIn(kScreens), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
