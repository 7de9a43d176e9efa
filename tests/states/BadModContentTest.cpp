// A mod whose files are broken in the usual ways, played through the real game: the menu
// that starts the song refuses a chart it cannot play and says why, and what the play
// screen loads (characters, stage, events) falls back and says so. Never a crash, a hang
// or memory in proportion to a number in a file.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ManifestResources.h"
#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "backend/Difficulty.h"
#include "backend/Highscore.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/StageData.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/text/FlxText.h"
#include "flixel/util/FlxSave.h"
#include "lumenlua/DebugLuaText.h"
#include "runtime/ClassInfo.h"
#include "states/FreeplayState.h"
#include "states/MainMenuState.h"
#include "states/PlayState.h"
#include "states/StoryMenuState.h"
#include "substates/PauseSubState.h"
#include "support/GameDriver.h"
#include "support/GameFolder.h"

namespace {

using states::PlayState;

// The mod's song: the week-one stage, bf, dad and gf, a few notes with a hold, one event.
// `song` replaces the chart's first keys, `sections` its list of sections.
std::string chart(const std::string& song = R"("bpm": 150, "speed": 1)",
                  const std::string& sections = R"([{"sectionNotes": [[1000, 0, 0], [1500, 5, 400]], "mustHitSection": true, "sectionBeats": 4},
                                                    {"sectionNotes": [[2200, 1, 0]], "mustHitSection": false}])") {
    return R"({"song": {)" + song + R"(, "song": "Tollgate", "needsVoices": false, "player1": "bf", "player2": "dad", "gfVersion": "gf",
               "stage": "stage", "events": [[1200, [["Hey!", "bf", "0.5"]]]], "notes": )" + sections + "}}";
}

// Where the game starts the mod's song.
enum class Path { MainMenu, StoryMenu, Freeplay, PauseMenu };

struct BrokenFile {
    const char* name;
    Path path;
    std::string file;  // under the mod's folder; "chart" stands for the song's chart on that path
    std::string text;
    bool plays;          // false: the menu refuses the song
    const char* shown;   // a part of the error text on screen
};

void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.name; }

class BadModContent : public ::testing::TestWithParam<BrokenFile> {
protected:
    // The game's resident memory may not pass this while a broken mod plays.
    static constexpr long kResidentLimitMB = 1500;

    void SetUp() override {
        folder_ = std::make_unique<support::GameFolder>();
        flixel::FlxG::save()->bind("zestro", std::string("test"));
        ManifestResources::init({});
        backend::ClientPrefs::data = runtime::make<backend::SaveVariables>();
        backend::ClientPrefs::loadDefaultKeys();
        backend::Controls::instance = runtime::make<backend::Controls>();
        backend::Mods::currentModDirectory.clear();
        backend::Mods::globalMods = runtime::makeArray();
        backend::Mods::updatedOnState = false;
        backend::Paths::currentLevel.reset();
        backend::StageData::forceNextDirectory.reset();
        backend::Highscore::songScores = runtime::makeMap(runtime::MapObj::Flavor::String);
        states::StoryMenuState::weekCompleted = runtime::makeMap(runtime::MapObj::Flavor::String);
        states::StoryMenuState::curWeek = 1;  // the mod's week, after the build's
        states::FreeplayState::curSelected = 1;
        states::MainMenuState::curSelected = 0;
        PlayState::SONG = nullptr;
        PlayState::isStoryMode = PlayState::chartingMode = false;
        PlayState::deathCounter = 0;
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = true;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;

        write("modsList.txt", "badmod|1");
        write("mods/badmod/weeks/weekList.txt", "broken");
        write("mods/badmod/weeks/broken.json",
              R"({"songs": [["Broken", "dad", [90, 90, 200]]], "difficulties": "Normal", "startUnlocked": true,
                  "weekCharacters": ["", "bf", ""], "storyName": "Broken", "weekName": "Broken"})");
        write("mods/badmod/data/broken/broken.json", chart());
        write("mods/badmod/data/tollgate/tollgate-hard.json", chart());
    }
    void TearDown() override {
        driver_.reset();
        backend::Controls::instance = nullptr;
        PlayState::instance = nullptr;
        PlayState::SONG = nullptr;
        folder_.reset();
    }

    static void write(const std::string& path, const std::string& text) { support::writeText(path, text); }
    // The chart that the path's menu loads.
    static std::string chartFile(Path p) {
        return p == Path::MainMenu || p == Path::PauseMenu ? "mods/badmod/data/tollgate/tollgate-hard.json" : "mods/badmod/data/broken/broken.json";
    }

    template <class Screen>
    void start() {
        driver_ = std::make_unique<support::GameDriver>([] { return runtime::make<Screen>(); }, 1280, 720, support::GameDriver::Audio::NoDevice);
        step(30);
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            driver_->step();
            noteShownErrors();
            peakMB_ = std::max(peakMB_, residentMB());
        }
    }
    void press(KeyCode key) {
        driver_->key(key, true);
        step();
        driver_->key(key, false);
        step();
    }
    static std::string stateName() {
        runtime::Ref<flixel::FlxState> s = flixel::FlxG::state();
        return s && s->classInfo() ? s->classInfo()->name : std::string();
    }
    bool waitFor(const std::string& className, int frames = 240) {
        for (; frames > 0 && stateName() != className; --frames) step();
        return stateName() == className;
    }
    static long residentMB() {
        long pages = 0, resident = 0;
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
    }

    // Every error text a player could read on this frame: a menu's load error box, the
    // play screen's debug lines.
    void noteShownErrors() {
        auto note = [this](const runtime::Ref<flixel::text::FlxText>& text) {
            if (text && text->visible) shown_.push_back(text->get_text());
        };
        runtime::Ref<flixel::FlxState> state = flixel::FlxG::state();
        if (auto* menu = dynamic_cast<states::MainMenuState*>(state.get())) note(menu->missingText);
        if (auto* menu = dynamic_cast<states::StoryMenuState*>(state.get())) note(menu->missingText);
        if (auto* menu = dynamic_cast<states::FreeplayState*>(state.get())) note(menu->missingText);
        if (auto* play = dynamic_cast<PlayState*>(state.get())) {
            if (auto* pause = dynamic_cast<substates::PauseSubState*>(play->openSub())) note(pause->missingText);
            if (play->luaDebugGroup)
                for (const auto& m : play->luaDebugGroup->members)
                    if (auto* line = dynamic_cast<lumenlua::DebugLuaText*>(m.get()); line && line->alive) shown_.push_back(line->get_text());
        }
    }
    static bool menuErrorShown() {
        runtime::Ref<flixel::FlxState> state = flixel::FlxG::state();
        flixel::text::FlxText* text = nullptr;
        if (auto* menu = dynamic_cast<states::MainMenuState*>(state.get())) text = menu->missingText.get();
        if (auto* menu = dynamic_cast<states::StoryMenuState*>(state.get())) text = menu->missingText.get();
        if (auto* menu = dynamic_cast<states::FreeplayState*>(state.get())) text = menu->missingText.get();
        return text && text->visible;
    }
    bool wasShown(const std::string& part) const {
        for (const std::string& text : shown_)
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    std::string allShown() const {
        std::string out;
        for (const std::string& text : shown_)
            if (out.find(text) == std::string::npos) out += text + " | ";
        return out;
    }

    // Starts the mod's song the way the path does; true when the play screen runs.
    bool choose(Path p) {
        switch (p) {
            case Path::MainMenu:
                start<states::MainMenuState>();
                press(KeyCode::RETURN);
                break;
            case Path::StoryMenu:
                start<states::StoryMenuState>();
                press(KeyCode::RETURN);
                step(70);  // the confirm flash before the switch
                break;
            case Path::Freeplay:
                start<states::FreeplayState>();
                press(KeyCode::RETURN);
                break;
            case Path::PauseMenu:
                return pauseAndChangeDifficulty();
        }
        return waitFor("states.PlayState");
    }
    // The build's song plays from the main menu; the pause menu then asks for the mod's
    // chart of another difficulty.
    bool pauseAndChangeDifficulty() {
        const std::string broken = support::readText(chartFile(Path::PauseMenu));
        write(chartFile(Path::PauseMenu), chart());
        write("mods/badmod/data/tollgate/tollgate-easy.json", broken);
        start<states::MainMenuState>();
        press(KeyCode::RETURN);
        if (!waitFor("states.PlayState")) return false;
        backend::Difficulty::list = runtime::makeArray({"Easy", "Hard"});
        step(20);
        press(KeyCode::RETURN);  // pause
        step(10);
        press(KeyCode::DOWN);
        press(KeyCode::DOWN);  // Resume, Restart Song, Change Difficulty
        press(KeyCode::RETURN);
        step(5);
        press(KeyCode::RETURN);  // Easy, the first of the list
        step(30);
        return stateName() == "states.PlayState" && !PlayState::changedDifficulty;
    }

    std::unique_ptr<support::GameFolder> folder_;
    std::unique_ptr<support::GameDriver> driver_;
    std::vector<std::string> shown_;
    long peakMB_ = 0;
};

TEST_P(BadModContent, IsRefusedOrPlaysWithTheFaultOnScreen) {
    const BrokenFile& c = GetParam();
    write(c.file == "chart" ? chartFile(c.path) : "mods/badmod/" + c.file, c.text);
    const auto began = std::chrono::steady_clock::now();

    const bool playing = choose(c.path);
    if (c.plays) {
        ASSERT_TRUE(playing) << "on screen: " << allShown();
        step(600);  // ten seconds of the song
        EXPECT_EQ(stateName(), "states.PlayState");
    } else if (c.path == Path::PauseMenu) {
        EXPECT_TRUE(playing) << "the pause menu stays over the song";
    } else {
        EXPECT_FALSE(playing);
        EXPECT_TRUE(menuErrorShown());
        // The menu takes input again: a move hides the message.
        press(KeyCode::DOWN);
        EXPECT_FALSE(menuErrorShown());
    }
    EXPECT_TRUE(wasShown(c.shown)) << "wanted \"" << c.shown << "\", on screen: " << allShown();
    EXPECT_LT(peakMB_, kResidentLimitMB);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(120));
}

std::string cutOff() {
    const std::string whole = chart();
    return whole.substr(0, whole.size() / 2);
}

const BrokenFile kCharts[] = {
    {"CutOff", Path::MainMenu, "chart", cutOff(), false, "ERROR WHILE LOADING CHART:\n"},
    {"NotJson", Path::MainMenu, "chart", "<song bpm=150/>\n", false, "ERROR WHILE LOADING CHART:\n"},
    {"NanToken", Path::MainMenu, "chart", chart(R"("bpm": NaN, "speed": 1)"), false, "ERROR WHILE LOADING CHART:\n"},
    {"CutOffInStory", Path::StoryMenu, "chart", cutOff(), false, "ERROR WHILE LOADING CHART:\n"},
    {"CutOffInFreeplay", Path::Freeplay, "chart", cutOff(), false, "ERROR WHILE LOADING CHART:\n"},
    {"CutOffFromPause", Path::PauseMenu, "chart", cutOff(), false, "ERROR WHILE LOADING CHART:\n"},
    {"WeekWithoutSongs", Path::StoryMenu, "weeks/broken.json", R"({"songs": [], "startUnlocked": true, "storyName": "Empty"})", false,
     "has no songs"},
};
INSTANTIATE_TEST_SUITE_P(Charts, BadModContent, ::testing::ValuesIn(kCharts), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
