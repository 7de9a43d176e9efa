// A mod whose files are broken in the usual ways, played through the real game: the menu
// that starts the song refuses a chart it cannot play and says why, and what the play
// screen loads (characters, stage, events) falls back and says so. Never a crash, a hang
// (every case runs a bounded number of frames; a frame that never ends is CTest's time-out)
// or memory in proportion to a number in a file.
#include <gtest/gtest.h>

#include <time.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ManifestResources.h"
#include "backend/ChartCheck.h"
#include "backend/ClientPrefs.h"
#include "backend/CoolUtil.h"
#include "backend/Conductor.h"
#include "backend/DataField.h"
#include "backend/Difficulty.h"
#include "backend/NoteTypesConfig.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/text/FlxText.h"
#include "flixel/util/FlxSave.h"
#include "lime/graphics/ImageCodec.h"
#include "lumenlua/CallbackHandler.h"
#include "lumenlua/DebugLuaText.h"
#include "objects/Character.h"
#include "runtime/Access.h"
#include "runtime/ClassInfo.h"
#include "runtime/ScriptWatch.h"
#include "states/FreeplayState.h"
#include "states/MainMenuState.h"
#include "states/ModItem.h"
#include "states/PlayState.h"
#include "states/SongMetadata.h"
#include "states/StoryMenuState.h"
#include "states/TitleState.h"
#include "substates/PauseSubState.h"
#include "support/PlayHarness.h"

namespace {

using states::PlayState;

// The mod's song: the week-one stage, bf, dad and gf, a few notes with a hold, one event.
// `song` adds keys (a later key replaces an earlier one), `sections` its list of sections, `events` its events.
std::string chart(const std::string& song = R"("bpm": 150, "speed": 1)",
                  const std::string& sections = R"([{"sectionNotes": [[1000, 0, 0], [1500, 5, 400]], "mustHitSection": true, "sectionBeats": 4},
                                                    {"sectionNotes": [[2200, 1, 0]], "mustHitSection": false}])",
                  const std::string& events = R"([[1200, [["Hey!", "bf", "0.5"]]]])") {
    return R"({"song": {"song": "Tollgate", "needsVoices": false, "player1": "bf", "player2": "dad", "gfVersion": "gf", "stage": "stage", )" +
           song + R"(, "events": )" + events + R"(, "notes": )" + sections + "}}";
}

// Where the game starts the mod's song; the two lists only open their menu.
enum class Path { MainMenu, StoryMenu, Freeplay, PauseMenu, StoryList, FreeplayList };

struct BrokenFile {
    const char* name;
    Path path;
    std::string file;  // under the mod's folder; "chart" stands for the song's chart on that path
    std::string text;
    bool plays;          // false: the menu refuses the song
    const char* shown;   // a part of the error text on screen; empty: a silent fallback
};

void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.name; }

class BadModContent : public support::PlayHarness, public ::testing::WithParamInterface<BrokenFile> {
protected:
    // The game's resident memory may not pass this while a broken mod plays.
    static constexpr long kResidentLimitMB = 1500;

    void SetUp() override {
        PlayHarness::SetUp();
        flixel::FlxG::save()->bind("zestro", std::string("test"));
        ManifestResources::init({});
        states::StoryMenuState::curWeek = 1;  // the mod's week, after the build's
        states::FreeplayState::curSelected = 1;

        write("modsList.txt", "badmod|1");
        write("mods/badmod/weeks/weekList.txt", "broken");
        write("mods/badmod/weeks/broken.json",
              R"({"songs": [["Broken", "dad", [90, 90, 200]]], "difficulties": "Normal", "startUnlocked": true,
                  "weekCharacters": ["", "bf", ""], "storyName": "Broken", "weekName": "Broken"})");
        write("mods/badmod/data/broken/broken.json", chart());
        write("mods/badmod/data/tollgate/tollgate-hard.json", chart());
    }
    // The chart that the path's menu loads.
    static std::string chartFile(Path p) {
        return p == Path::MainMenu || p == Path::PauseMenu ? "mods/badmod/data/tollgate/tollgate-hard.json" : "mods/badmod/data/broken/broken.json";
    }

    // The game on a menu, past its first half second.
    template <class Screen>
    void openMenu() {
        launchOn([] { return runtime::make<Screen>(); }, support::GameDriver::Audio::NoDevice, 640, 360);
        step(30);
    }
    // Every frame, what it shows and how much memory the game holds.
    void step(int frames = 1) override {
        for (int i = 0; i < frames; ++i) {
            PlayHarness::step();
            noteShownErrors();
            peakMB_ = std::max(peakMB_, residentMB());
        }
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
    static int debugLinesWith(const std::string& part) {
        int n = 0;
        for (const auto& m : PlayState::instance->luaDebugGroup->members)
            if (auto* line = dynamic_cast<lumenlua::DebugLuaText*>(m.get()); line && line->alive) n += line->get_text().find(part) != std::string::npos;
        return n;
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

    // Every setting, one line each: its name and its value as text.
    static std::string settingsText() {
        const runtime::Dynamic prefs(backend::ClientPrefs::data);
        std::string out;
        for (const std::string& name : runtime::classOf<backend::SaveVariables>().instanceFieldNames())
            out += name + " = " + runtime::toString(runtime::getField(prefs, name)) + "\n";
        return out;
    }

    // The game from its title screen, as a player starts it, to the main menu's first half second.
    bool startAtTheTitleAndEnterTheMainMenu() {
        launchOn([] { return runtime::make<states::TitleState>(); }, support::GameDriver::Audio::NoDevice, 640, 360);
        for (int tries = 0; tries < 10 && stateName() != "states.MainMenuState"; ++tries) {
            step(60);
            tap(KeyCode::RETURN);
        }
        if (!waitFor("states.MainMenuState", 4)) return false;
        step(30);
        return true;
    }

    // Starts the mod's song the way the path does; true when the play screen runs.
    bool choose(Path p) {
        switch (p) {
            case Path::MainMenu:
                openMenu<states::MainMenuState>();
                tap(KeyCode::RETURN);
                break;
            case Path::StoryMenu:
                openMenu<states::StoryMenuState>();
                tap(KeyCode::RETURN);
                step(70);  // the confirm flash before the switch
                break;
            case Path::Freeplay:
                openMenu<states::FreeplayState>();
                tap(KeyCode::RETURN);
                break;
            case Path::PauseMenu:
                return pauseAndChangeDifficulty();
            case Path::StoryList:
                openMenu<states::StoryMenuState>();
                return false;
            case Path::FreeplayList:
                openMenu<states::FreeplayState>();
                return false;
        }
        return waitFor("states.PlayState", 4);
    }
    // The build's song plays from the main menu; the pause menu then asks for the mod's
    // chart of another difficulty.
    bool pauseAndChangeDifficulty() {
        const std::string broken = support::readText(chartFile(Path::PauseMenu));
        write(chartFile(Path::PauseMenu), chart());
        write("mods/badmod/data/tollgate/tollgate-easy.json", broken);
        openMenu<states::MainMenuState>();
        tap(KeyCode::RETURN);
        if (!waitFor("states.PlayState", 4)) return false;
        backend::Difficulty::list = runtime::makeArray({"Easy", "Hard"});
        step(20);
        tap(KeyCode::RETURN);  // pause
        step(10);
        tap(KeyCode::DOWN);
        tap(KeyCode::DOWN);  // Resume, Restart Song, Change Difficulty
        tap(KeyCode::RETURN);
        step(5);
        tap(KeyCode::RETURN);  // Easy, the first of the list
        step(30);
        return stateName() == "states.PlayState" && !PlayState::changedDifficulty;
    }

    // Starts the song as the case's path does and checks what a player would see.
    void playOrRefuse(const BrokenFile& c) {
        const bool playing = choose(c.path);
        if (c.plays) {
            ASSERT_TRUE(playing) << "on screen: " << allShown();
            step(240);  // through the countdown into the song
            ASSERT_EQ(stateName(), "states.PlayState");
            // Every character shows (a fallback at worst), the camera frames the stage, and a
            // fault is one line, not one per beat.
            PlayState& play = *PlayState::instance;
            for (objects::Character* who : {play.dad.get(), play.boyfriend.get(), play.gf.get()}) {
                if (!who) continue;
                EXPECT_TRUE(who->get_frames() && who->visible) << who->curCharacter;
                // On the stage and of a size that shows it.
                EXPECT_LT(std::fabs(who->x) + std::fabs(who->y), 4 * backend::kMaxCoordinate) << who->curCharacter;
                EXPECT_LE(std::fabs(who->scale().x), backend::kMaxMagnification) << who->curCharacter;
                EXPECT_GE(std::fabs(who->scale().x), backend::kMinMagnification) << who->curCharacter;
            }
            EXPECT_LT(std::fabs(play.camFollow->x) + std::fabs(play.camFollow->y), 8 * backend::kMaxCoordinate);
            EXPECT_TRUE(std::isfinite(play.camGame->scroll().x) && play.camGame->get_zoom() > 0 &&
                        play.camGame->get_zoom() <= backend::kMaxMagnification);
            EXPECT_GE(play.get_songSpeed(), backend::ChartCheck::kMinPlayingScrollSpeed);
            EXPECT_LE(play.get_songSpeed(), backend::ChartCheck::kMaxPlayingScrollSpeed);
            if (*c.shown) {
                EXPECT_LE(debugLinesWith(c.shown), 1);
            }
        } else if (c.path == Path::PauseMenu) {
            EXPECT_TRUE(playing) << "the pause menu stays over the song";
        } else {
            EXPECT_FALSE(playing);
            EXPECT_TRUE(menuErrorShown());
            // The menu takes input again: a move hides the message.
            tap(KeyCode::DOWN);
            EXPECT_FALSE(menuErrorShown());
        }
        if (*c.shown) {
            EXPECT_TRUE(wasShown(c.shown)) << "wanted \"" << c.shown << "\", on screen: " << allShown();
        }
        EXPECT_LT(peakMB_, kResidentLimitMB);
    }

    std::vector<std::string> shown_;
    long peakMB_ = 0;
};

TEST_P(BadModContent, IsRefusedOrPlaysWithTheFaultOnScreen) {
    const BrokenFile& c = GetParam();
    write(c.file == "chart" ? chartFile(c.path) : "mods/badmod/" + c.file, c.text);
    playOrRefuse(c);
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
    {"WeekCutOff", Path::StoryList, "weeks/torn.json", R"({"songs": [["Torn", "dad")", false, "ERROR ON LOADING mods/badmod/weeks/torn.json"},
    {"WeekCutOffInFreeplay", Path::FreeplayList, "weeks/torn.json", R"({"songs": [["Torn", "dad")", false,
     "ERROR ON LOADING mods/badmod/weeks/torn.json"},
    {"WeekWithoutSongs", Path::StoryMenu, "weeks/broken.json", R"({"songs": [], "startUnlocked": true, "storyName": "Empty"})", false,
     "has no songs"},
};
INSTANTIATE_TEST_SUITE_P(Charts, BadModContent, ::testing::ValuesIn(kCharts), [](const auto& info) { return std::string(info.param.name); });

// One section holding `notes` entries [time, lane, hold] one beat apart, each held `hold` ms.
std::string manyHolds(int notes, int hold) {
    std::string entries;
    for (int i = 0; i < notes; ++i) entries += (i ? ", [" : "[") + std::to_string(400 * i) + ", " + std::to_string(i % 8) + ", " + std::to_string(hold) + "]";
    return R"([{"sectionNotes": [)" + entries + R"(], "mustHitSection": true}])";
}

std::string oneSection(const std::string& section) { return "[" + section + R"(, {"sectionNotes": [[2200, 1, 0]]}])"; }

const BrokenFile kNumbers[] = {
    {"HugeTempo", Path::MainMenu, "chart", chart(R"("bpm": 1e9, "speed": 1)"), false, "tempo (\"bpm\") is 1000000000"},
    {"NegativeTempo", Path::StoryMenu, "chart", chart(R"("bpm": -120, "speed": 1)"), false, "tempo (\"bpm\") is -120"},
    {"ZeroTempo", Path::Freeplay, "chart", chart(R"("bpm": 0, "speed": 1)"), false, "tempo (\"bpm\") is 0"},
    {"InfiniteTempo", Path::MainMenu, "chart", chart(R"("bpm": 1e999, "speed": 1)"), false, "tempo (\"bpm\")"},
    {"TempoAsText", Path::MainMenu, "chart", chart(R"("bpm": "fast", "speed": 1)"), false, "tempo (\"bpm\") is \"fast\""},
    {"SectionTempoZero", Path::MainMenu, "chart", chart(R"("bpm": 150)", oneSection(R"({"sectionNotes": [], "changeBPM": true, "bpm": 0})")), false,
     "tempo of section 1 is 0"},
    {"NotesNotAList", Path::MainMenu, "chart", chart(R"("bpm": 150)", "5"), false, "\"notes\" is 5"},
    {"NoteTimeInfinite", Path::MainMenu, "chart", chart(R"("bpm": 150)", oneSection(R"({"sectionNotes": [[1e999, 0, 0]]})")), false,
     "time of section 1, note 1"},
    {"NoteTimeText", Path::MainMenu, "chart", chart(R"("bpm": 150)", oneSection(R"({"sectionNotes": [["soon", 0, 0]]})")), false,
     "time of section 1, note 1 is \"soon\""},
    {"NegativeLaneKept", Path::MainMenu, "chart", chart(R"("bpm": 150)", oneSection(R"({"sectionNotes": [[500, -2, 0]]})")), false,
     "lane of section 1, note 1 is -2"},
    {"HoldOfAYear", Path::MainMenu, "chart", chart(R"("bpm": 150)", oneSection(R"({"sectionNotes": [[500, 1, 3.2e10]]})")), false,
     "hold length of section 1, note 1"},
    {"HoldsPastMemory", Path::MainMenu, "chart", chart(R"("bpm": 150)", manyHolds(4000, 60000)), false, "more than 300000 notes"},
    {"EventTimeText", Path::MainMenu, "chart", chart(R"("bpm": 150)", oneSection("{}"), R"([["later", [["Hey!", "", ""]]]])"), false,
     "time of event 1 is \"later\""},
    // A section of no beats plays (it takes no steps); one of negative beats takes 4; an event
    // value that is no finite number takes the event's default.
    {"SectionOfNoBeats", Path::MainMenu, "chart", chart(R"("bpm": 150)", oneSection(R"({"sectionNotes": [[500, 1, 0]], "sectionBeats": 0})")),
     true, ""},
    {"SectionOfNegativeBeats", Path::MainMenu, "chart", chart(R"("bpm": 150)", oneSection(R"({"sectionNotes": [], "sectionBeats": -3})")), true,
     ""},
    {"EventValuesHuge", Path::MainMenu, "chart",
     chart(R"("bpm": 150)", oneSection("{}"),
           R"([[100, [["Set GF Speed", "1e999", ""], ["Change Scroll Speed", "1e308", "1e999"], ["Add Camera Zoom", "1e999", "-1e999"]]]])"),
     true, ""},
    {"EventsFileCutOff", Path::MainMenu, "data/tollgate/events.json", R"({"song": {"events": [[100, [["Hey!", "", ""]]], [2)", true,
     "ERROR ON LOADING tollgate/events.json"},
    {"EventsFileTimeInfinite", Path::MainMenu, "data/tollgate/events.json", R"({"song": {"events": [[1e999, [["Hey!", "", ""]]]]}})", true,
     "time of event 1"},
};
INSTANTIATE_TEST_SUITE_P(Numbers, BadModContent, ::testing::ValuesIn(kNumbers), [](const auto& info) { return std::string(info.param.name); });

// A save edited by hand or by another build: the settings the options menus bound come back
// within those bounds, and a note delay of 99999999 ms no longer keeps the song from starting.
TEST_F(BadModContent, SettingsOutsideTheirRangesComeBackWithinThem) {
    openMenu<states::MainMenuState>();
    const runtime::Dynamic saved = flixel::FlxG::save()->data;
    runtime::setField(saved, "noteOffset", 99999999);
    runtime::setField(saved, "framerate", 0);
    runtime::setField(saved, "splashAlpha", -3.5);
    runtime::setField(saved, "safeFrames", 1e300);
    backend::ClientPrefs::loadPrefs();
    EXPECT_EQ(backend::ClientPrefs::data->noteOffset, 500);
    EXPECT_EQ(backend::ClientPrefs::data->framerate, 60);
    EXPECT_EQ(backend::ClientPrefs::data->splashAlpha, 0);
    EXPECT_EQ(backend::ClientPrefs::data->safeFrames, 10);

    tap(KeyCode::RETURN);
    ASSERT_TRUE(waitFor("states.PlayState", 4));
    step(240);
    EXPECT_FALSE(PlayState::instance->startingSong);
    EXPECT_GT(backend::Conductor::songPosition, 0);
}

// A picture whose sheet is cut off: the opponent is the fallback figure, not an invisible one.
TEST_F(BadModContent, ACharacterWithABrokenSheetShowsTheFallback) {
    std::filesystem::create_directories("mods/badmod/images/characters");
    std::filesystem::copy_file(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets/shared/images/characters/OPPONENT.png",
                               "mods/badmod/images/characters/TORN.png", std::filesystem::copy_options::overwrite_existing);
    write("mods/badmod/images/characters/TORN.xml", R"(<?xml version="1.0"?><TextureAtlas imagePath="TORN.png"><SubTexture name="idle0000" x="0)");
    write("mods/badmod/characters/dad.json", R"({"image": "characters/TORN", "animations": [{"anim": "idle", "name": "idle", "fps": 24}]})");
    playOrRefuse({"BrokenSheet", Path::MainMenu, "", "", true, "its picture images/characters/TORN"});
}

// The build's own opponent, with some of its values replaced.
std::string opponent(const std::string& values, const std::string& fps = "24") {
    return R"({"image": "characters/OPPONENT", "healthicon": "dad", "flip_x": false, "healthbar_colors": [175, 102, 206],
               "sing_duration": 4, "animations": [{"anim": "idle", "name": "opponent idle dance", "fps": )" + fps +
           R"(, "loop": true, "indices": [], "offsets": [0, 0]}], )" + values + "}";
}

const BrokenFile kPlayScreenFiles[] = {
    {"CharacterNotJson", Path::MainMenu, "characters/dad.json", "opponent: dad\n", true,
     "ERROR ON LOADING characters/dad.json: Invalid char 'o' at line 1, column 1"},
    {"CharacterCutOff", Path::MainMenu, "characters/dad.json", opponent(R"("position": [0, -120])").substr(0, 90), true,
     "ERROR ON LOADING characters/dad.json"},
    {"CharacterWrongTypes", Path::MainMenu, "characters/dad.json",
     R"({"image": 5, "animations": "many", "scale": "big", "position": "left", "camera_position": {}, "healthbar_colors": "red"})", true,
     "ERROR ON LOADING characters/dad.json"},
    {"CharacterPictureMissing", Path::MainMenu, "characters/dad.json",
     R"({"image": "characters/NOBODY", "position": [0, -120], "animations": [{"anim": "idle", "name": "idle", "fps": 24}]})", true,
     "its picture images/characters/NOBODY (.png and its sheet) does not load"},
    {"CharacterNumbersHuge", Path::MainMenu, "characters/dad.json",
     opponent(R"("scale": 1e999, "position": [1e999, -1e999], "camera_position": [-1e999, 1e999])", "1e9"), true, ""},
    {"CharacterNumbersNegative", Path::MainMenu, "characters/dad.json",
     opponent(R"("scale": -2, "position": [-99999999, -120], "sing_duration": -5)", "-24"), true, ""},
    {"CharacterMissing", Path::MainMenu, "chart", chart(R"("bpm": 150, "player2": "nobody")"), true, "Missing character file characters/nobody.json"},
    {"StageNotJson", Path::MainMenu, "stages/stage.json", "stage: week one\n", true, "ERROR ON LOADING stages/stage.json"},
    {"StageCutOff", Path::MainMenu, "stages/stage.json", R"({"defaultZoom": 0.9, "boyfriend": [770, )", true, "ERROR ON LOADING stages/stage.json"},
    {"StageNumbersHuge", Path::MainMenu, "stages/stage.json",
     R"({"defaultZoom": 1e999, "camera_speed": 1e999, "boyfriend": [1e999, "x"], "opponent": [-1e999, 100], "camera_boyfriend": [1e999, 0]})",
     true, ""},
    {"StageWrongTypes", Path::MainMenu, "stages/stage.json",
     R"({"defaultZoom": "near", "camera_speed": [], "boyfriend": 7, "girlfriend": "left", "hide_girlfriend": "no", "stageUI": 3})", true, ""},
};
INSTANTIATE_TEST_SUITE_P(PlayScreenFiles, BadModContent, ::testing::ValuesIn(kPlayScreenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Values that hold themselves, turned into text on the way (a stage's folder, a mod's
// presence id), and numbers far past what a stage can show. Bare digits are the lenient
// reader's way to write 1e308.
std::string ringOf(int refs) {
    std::string fields;
    for (int i = 0; i < refs; ++i) fields += std::string(i ? ", " : "") + "\"" + char('a' + i) + "\": \"@~obRef#1\"";
    return "{" + fields + "}";
}
const std::string kHuge = "1" + std::string(308, '0');

const BrokenFile kDataValues[] = {
    {"StageFolderHoldingItselfFourTimes", Path::MainMenu, "stages/stage.json", R"({"directory": )" + ringOf(4) + "}", true,
     "its \"directory\" is no text"},
    {"StageFolderHoldingItself", Path::StoryMenu, "stages/stage.json", R"({"directory": )" + ringOf(1) + "}", true, "its \"directory\" is no text"},
    {"StageNumbersPastTheStage", Path::MainMenu, "stages/stage.json",
     R"({"boyfriend": [)" + kHuge + ", " + kHuge + R"(], "girlfriend": [-)" + kHuge + R"(, 130], "opponent": [100, )" + kHuge +
         R"(], "camera_boyfriend": [)" + kHuge + R"(, 0], "camera_opponent": [0, -)" + kHuge + R"(], "defaultZoom": )" + kHuge +
         R"(, "camera_speed": )" + kHuge + "}",
     true, ""},
    {"CharacterScaleHuge", Path::MainMenu, "characters/dad.json", opponent(R"("scale": 1e9, "position": [1e308, 0], "camera_position": [0, -1e308])"),
     true, ""},
    {"ChartSpeedHuge", Path::MainMenu, "chart", chart(R"("bpm": 150, "speed": 1e308)"), true, ""},
    // Numbers that read but cannot be drawn: the limit plays and the file is named.
    {"CharacterScaleTiny", Path::MainMenu, "characters/dad.json", opponent(R"("scale": 0.0001)"), true,
     "ERROR ON LOADING characters/dad.json: its \"scale\" 0.0001 cannot be shown, 0.001 is used"},
    {"CharacterScaleVanishing", Path::StoryMenu, "characters/dad.json", opponent(R"("scale": 1e-9)"), true,
     "characters/dad.json: its \"scale\""},
    {"CharacterPlacedFarAway", Path::MainMenu, "characters/dad.json", opponent(R"("position": [-9e15, 0], "camera_position": [0, 5e15])"),
     true, "characters/dad.json: its \"position\" -9e+15 cannot be shown, -1e+15 is used"},
    {"StageOpponentFarLeft", Path::MainMenu, "stages/stage.json", R"({"opponent": [-2e16, 450]})", true,
     "stages/stage.json: its \"opponent\" -2e+16 cannot be shown, -1e+15 is used"},
    {"StageBoyfriendFarAway", Path::MainMenu, "stages/stage.json", R"({"boyfriend": [9000000000000000000, 9000000000000000000], "camera_boyfriend": [0, -3e15]})",
     true, "stages/stage.json: its \"boyfriend\" 9e+18 cannot be shown, 1e+15 is used"},
    {"StageZoomVanishing", Path::MainMenu, "stages/stage.json", R"({"defaultZoom": 0.00001})", true,
     "stages/stage.json: its \"defaultZoom\" 1e-05 cannot be shown, 0.001 is used"},
    {"ChartSpeedVanishing", Path::MainMenu, "chart", chart(R"("bpm": 150, "speed": 1e-9)"), true, "-hard.json: its \"speed\""},
    {"PackValuesHoldingThemselves", Path::MainMenu, "pack.json",
     R"({"name": )" + ringOf(4) + R"(, "discordRPC": {"id": )" + ringOf(4) + R"(}, "runsGlobally": true})", true, ""},
    // Chart events that would blank or mirror the view: held where it shows, and named.
    {"ShakeOfABillion", Path::MainMenu, "chart", chart(R"("bpm": 150)", oneSection("{}"), R"([[100, [["Screen Shake", "40, 1e9", ""]]]])"), true,
     "the \"Screen Shake\" event: its \"intensity in value 1\" 1000000000 cannot be shown, 1 is used"},
    {"ZoomSetToABillion", Path::MainMenu, "chart", chart(R"("bpm": 150)", oneSection("{}"), R"([[100, [["Set Property", "camGame.zoom", "1e9"]]]])"),
     true, "the \"Set Property\" event: its \"camGame.zoom\" 1000000000 cannot be shown, 1000 is used"},
    {"ZoomAddedToNothing", Path::MainMenu, "chart", chart(R"("bpm": 150)", oneSection("{}"), R"([[100, [["Add Camera Zoom", "-5", ""]]]])"), true,
     "the \"Add Camera Zoom\" event: its \"value 1\" -5 cannot be shown"},
    // A name of 20 MB: one line, and the game holds it once.
    {"StageUiSetOf20MB", Path::StoryMenu, "stages/stage.json", R"({"stageUI": ")" + std::string(20u << 20, 'u') + R"("})", true,
     "stages/stage.json: its \"stageUI\" \"uuuuu"},
};
INSTANTIATE_TEST_SUITE_P(DataValues, BadModContent, ::testing::ValuesIn(kDataValues), [](const auto& info) { return std::string(info.param.name); });

// 3.5 million lines of one setting, 52 MB, for 40 notes: read up to its limit, applied once.
TEST_F(BadModContent, ANoteTypeFileOfMillionsOfLinesIsReadInPart) {
    std::string lines;
    lines.reserve(3'500'000 * 16);
    for (int i = 0; i < 3'500'000; ++i) lines += "multAlpha: 0.5\n";
    write("mods/badmod/custom_notetypes/heavy.txt", lines);
    lines = std::string();
    std::string notes;
    for (int i = 0; i < 40; ++i) notes += (i ? ", [" : "[") + std::to_string(1000 + 150 * i) + ", " + std::to_string(i % 8) + R"(, 0, "heavy"])";
    write(chartFile(Path::MainMenu), chart(R"("bpm": 150)", R"([{"sectionNotes": [)" + notes + R"(], "mustHitSection": true}])"));
    playOrRefuse({"HeavyNoteType", Path::MainMenu, "", "", true, "custom_notetypes/heavy.txt: only its first 1000 lines are read"});
    EXPECT_EQ(backend::NoteTypesConfig::loadNoteTypeData("heavy")->length(), 1);
}

// The save that held a map keyed by an array of itself four times: damaged, kept beside the
// new one, and the game plays.
TEST_F(BadModContent, ASaveHoldingItselfIsDamagedAndTheGamePlays) {
    const std::string damaged = "LUMENSAVE 1\no1:s1:xmS1:a4:r2;r2;r2;r2;n";
    const std::string file = flixel::FlxG::save()->filePath();
    write(file, damaged);
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(flixel::FlxG::save()->bind("zestro", std::string("test")));
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("is damaged (bad map key"), std::string::npos) << log;
    EXPECT_TRUE(flixel::FlxG::save()->data.anonPtr()->fields().empty());
    playOrRefuse({"SaveHoldingItself", Path::MainMenu, "", "", true, ""});
    ASSERT_TRUE(flixel::FlxG::save()->flush(0));
    EXPECT_EQ(support::readText(file + ".bad"), damaged);
}

// ---- media and input ----

// A song whose music or voices do not read plays in silence on its own clock: the player is
// told which track, the clock never goes back to the time of music that does not play, the
// notes go by, and without music the song ends after its last note.
class BadModTrack : public BadModContent {};

TEST_P(BadModTrack, PlaysInSilenceWithTheClockRunning) {
    const BrokenFile& c = GetParam();
    write(chartFile(Path::MainMenu), chart(R"("bpm": 150, "speed": 1, "needsVoices": true)"));
    write("mods/badmod/" + c.file, c.text);
    ASSERT_TRUE(choose(Path::MainMenu)) << "on screen: " << allShown();
    const bool musicBroken = c.file.find("Inst") != std::string::npos;
    double reached = -1e9;
    bool wentBack = false, ended = false;
    // Twenty seconds of frames at most; the song's last note is at 2.2 s.
    for (int frame = 0; frame < 1200 && !ended && stateName() == "states.PlayState"; ++frame) {
        step();
        if (stateName() != "states.PlayState" || PlayState::instance->startingSong) continue;
        ended = PlayState::instance->endingSong;
        wentBack = wentBack || backend::Conductor::songPosition < reached - 1;
        reached = std::max(reached, backend::Conductor::songPosition);
        if (!musicBroken && reached > 4000) break;
    }
    EXPECT_FALSE(wentBack) << "the song's clock was set back";
    EXPECT_GT(reached, 2200) << "the notes go by";
    if (musicBroken) {
        EXPECT_TRUE(ended) << "the song ends after its last note";
        EXPECT_TRUE(waitFor("states.MainMenuState", 4)) << "and the game goes back to the menu";
    }
    EXPECT_TRUE(wasShown(c.shown)) << "wanted \"" << c.shown << "\", on screen: " << allShown();
}

const BrokenFile kTracks[] = {
    {"MusicEmpty", Path::MainMenu, "songs/tollgate/Inst.ogg", "", true, "the song's music (songs/tollgate/Inst.ogg)"},
    {"MusicIsText", Path::MainMenu, "songs/tollgate/Inst.ogg", "this is the instrumental\n", true, "the song's music (songs/tollgate/Inst.ogg)"},
    // The song has a track for each side and none shared: the broken one is named as it is.
    {"VoicesEmpty", Path::MainMenu, "songs/tollgate/Voices-Player.ogg", "", true, "the song's voices (songs/tollgate/Voices-Player.ogg)"},
    {"OpponentVoicesIsText", Path::MainMenu, "songs/tollgate/Voices-Opponent.ogg", "the opponent sings\n", true,
     "the song's opponent's voices (songs/tollgate/Voices-Opponent.ogg)"},
};
INSTANTIATE_TEST_SUITE_P(Tracks, BadModTrack, ::testing::ValuesIn(kTracks), [](const auto& info) { return std::string(info.param.name); });

// A valid grey PNG of one shade, written a row at a time: small on disk, `width` x `height`
// pixels decoded.
void writePlainPng(const std::string& file, uint32_t width, uint32_t height) {
    std::ofstream out(file, std::ios::binary);
    const auto word = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    const auto chunk = [&](const char* type, const std::string& body) {
        const std::string typed = type + body;
        out << word(static_cast<uint32_t>(body.size())) << typed
            << word(static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
    };
    out << "\x89PNG\r\n\x1a\n";
    chunk("IHDR", word(width) + word(height) + std::string{8, 0, 0, 0, 0});  // 8-bit grey
    z_stream z{};
    deflateInit(&z, 1);
    std::string row(width + 1, '\x80');
    row[0] = 0;  // no filter
    std::vector<unsigned char> packed(1 << 20);
    for (uint32_t y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = last ? 0 : static_cast<uInt>(row.size());
        do {
            z.next_out = packed.data();
            z.avail_out = static_cast<uInt>(packed.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            if (const size_t n = packed.size() - z.avail_out) chunk("IDAT", std::string(reinterpret_cast<char*>(packed.data()), n));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk("IEND", "");
}

// A stage picture of 16384 x 16384 pixels (1 GB decoded) is refused from its header and named
// on screen with the reason, and so is a picture file that holds no picture; the song plays
// and the game's memory stays near what it holds without them.
TEST_F(BadModContent, PicturesTooLargeOrNoPicturesAreRefusedAndNamed) {
    std::filesystem::create_directories("mods/badmod/images");
    writePlainPng("mods/badmod/images/stageback.png", 16384, 16384);
    write("mods/badmod/images/stagefront.png", "a picture of the stage floor\n");
    playOrRefuse({"HugeStagePicture", Path::MainMenu, "", "", true, "mods/badmod/images/stageback.png: too large"});
    EXPECT_TRUE(wasShown("mods/badmod/images/stagefront.png: not a picture")) << "on screen: " << allShown();
    // Below one decoded picture (1 GB), with room for the sanitizer build's own overhead.
    EXPECT_LT(peakMB_, 1000) << "a refused picture costs no image-sized buffer";
    std::printf("peak resident memory with the 16384 x 16384 picture: %ld MB\n", peakMB_);
}

// A picture within the limits but large (8192 x 4096, 128 MB decoded) loads, twice over: the
// second does not vanish, and the game holds about one decoded copy of each.
TEST_F(BadModContent, TwoLargePicturesWithinTheLimitsBothShow) {
    std::filesystem::create_directories("mods/badmod/images");
    writePlainPng("mods/badmod/images/stageback.png", 8192, 4096);
    writePlainPng("mods/badmod/images/stagefront.png", 8192, 4096);
    playOrRefuse({"TwoLargePictures", Path::MainMenu, "", "", true, ""});
    for (const char* key : {"stageback", "stagefront"}) {
        auto graphic = backend::Paths::image(key);
        ASSERT_TRUE(graphic) << key;
        EXPECT_EQ(graphic->get_width(), 8192) << key;
    }
    EXPECT_FALSE(wasShown("ERROR ON LOADING mods/badmod/images/")) << "on screen: " << allShown();
    std::printf("peak resident memory with two 8192 x 4096 pictures: %ld MB\n", peakMB_);
}

// One frame of the opponent's sheet a billion pixels wide: that sheet is refused and the
// opponent is the fallback figure; the stage and the other characters show as they are.
TEST_F(BadModContent, ASheetFrameFarLargerThanItsPictureRefusesOnlyThatSheet) {
    std::filesystem::create_directories("mods/badmod/images/characters");
    std::filesystem::copy_file(std::filesystem::path(LUMEN_SOURCE_DIR) / "assets/shared/images/characters/OPPONENT.png",
                               "mods/badmod/images/characters/WIDE.png", std::filesystem::copy_options::overwrite_existing);
    write("mods/badmod/images/characters/WIDE.xml",
          R"(<?xml version="1.0"?><TextureAtlas imagePath="WIDE.png">
             <SubTexture name="idle0000" x="0" y="0" width="400" height="400"/>
             <SubTexture name="idle0001" x="0" y="0" width="400" height="400" frameX="0" frameY="0" frameWidth="1000000000" frameHeight="400"/>
             </TextureAtlas>)");
    write("mods/badmod/characters/dad.json", R"({"image": "characters/WIDE", "animations": [{"anim": "idle", "name": "idle", "fps": 24}]})");
    playOrRefuse({"WideFrame", Path::MainMenu, "", "", true, "its picture images/characters/WIDE"});
    EXPECT_TRUE(wasShown("mods/badmod/images/characters/WIDE.xml: the sheet does not read, or a frame does not fit its picture"))
        << "on screen: " << allShown();
    EXPECT_TRUE(PlayState::instance->boyfriend->visible && PlayState::instance->boyfriend->get_frames());
    EXPECT_LT(std::abs(PlayState::instance->dad->get_width()), 16384);
}

// The opponent as an animation atlas that plays a billion frames a second: the atlas is
// refused and named, the opponent is the fallback figure, and the song plays.
TEST_F(BadModContent, AnAtlasBeyondTheLimitsIsRefusedAndNamed) {
    std::filesystem::create_directories("mods/badmod/images/characters/RACER");
    std::vector<uint32_t> pixels(16 * 16, 0xFF806040);
    const std::vector<uint8_t> picture = lime::graphics::encodePNG(pixels, 16, 16);
    write("mods/badmod/images/characters/RACER/spritemap1.png", std::string(picture.begin(), picture.end()));
    write("mods/badmod/images/characters/RACER/spritemap1.json",
          R"({"ATLAS": {"SPRITES": [{"SPRITE": {"name": "p", "x": 0, "y": 0, "w": 16, "h": 16}}]}, "meta": {"image": "spritemap1.png"}})");
    write("mods/badmod/images/characters/RACER/Animation.json",
          R"({"AN": {"N": "racer", "SN": "Main", "TL": {"L": [{"LN": "l", "FR": [{"I": 0, "DU": 2, "E": [{"ASI": {"N": "p"}}]}]}]}},
              "SD": {"S": []}, "MD": {"FRT": 1e9}})");
    write("mods/badmod/characters/dad.json", R"({"image": "characters/RACER", "animations": [{"anim": "idle", "name": "racer", "fps": 24}]})");
    playOrRefuse({"RacingAtlas", Path::MainMenu, "", "", true, "its atlas images/characters/RACER does not load"});
    EXPECT_TRUE(wasShown("ERROR ON LOADING mods/badmod/images/characters/RACER: the animation's frame rate (\"FRT\") is 1000000000"))
        << "on screen: " << allShown();
}

// A controls save with every action on one key: the menus' accept, back and moves get their
// defaults back and the main menu says so; Enter then starts a song.
TEST_F(BadModContent, ControlsThatStrandTheMenusGetTheirDefaultsBack) {
    // The bindings are the game's statics: the tests after this one get the defaults again.
    struct DefaultKeysAfter {
        ~DefaultKeysAfter() { backend::ClientPrefs::resetKeys(); }
    } defaultKeysAfter;
    {
        flixel::util::FlxSave binds;
        binds.bind("controls_v3", backend::CoolUtil::getSavePath());
        auto oneKey = runtime::makeMap(runtime::MapObj::Flavor::String);
        for (const runtime::Dynamic& action : backend::ClientPrefs::keyBinds->keys()) oneKey->set(action, runtime::Dynamic(runtime::makeArray({65})));
        runtime::setField(binds.data, "keyboard", runtime::Dynamic(oneKey));
        binds.flush(0);
    }
    ASSERT_TRUE(startAtTheTitleAndEnterTheMainMenu()) << "the title screen takes Enter";
    EXPECT_TRUE(wasShown("The saved controls left the menus without ui_up, ui_left, ui_down, ui_right, accept, back of their own keys"))
        << "on screen: " << allShown();
    EXPECT_EQ(runtime::toString(backend::ClientPrefs::keyBinds->get(runtime::Dynamic("accept"))), "[32,13]");
    EXPECT_EQ(runtime::toString(backend::ClientPrefs::keyBinds->get(runtime::Dynamic("note_left"))), "[65]") << "the song's keys stay as saved";
    EXPECT_TRUE(wasShown("The saved controls put pause, reset on keys that play notes")) << "on screen: " << allShown();
    EXPECT_EQ(runtime::toString(backend::ClientPrefs::keyBinds->get(runtime::Dynamic("pause"))), "[13,27]") << "a note key pauses nothing";
    EXPECT_EQ(runtime::toString(backend::ClientPrefs::keyBinds->get(runtime::Dynamic("reset"))), "[82]") << "nor ends the song";
    tap(KeyCode::DOWN);
    tap(KeyCode::UP);
    tap(KeyCode::RETURN);
    EXPECT_TRUE(waitFor("states.PlayState", 4)) << "Enter chooses on the main menu";
}

// The game's own save and controls save, damaged: the game starts on fresh settings, the main
// menu names both files, and saving the settings keeps each damaged file beside the new one.
TEST_F(BadModContent, DamagedSavesAreNamedOnTheMainMenuAndKept) {
    std::vector<std::string> files;
    for (const char* name : {"zestro", "controls_v3"}) {
        flixel::util::FlxSave slot;
        slot.bind(name, backend::CoolUtil::getSavePath());
        files.push_back(slot.filePath());
        write(files.back(), "LUMENSAVE 1\nthis is no save");
    }
    ASSERT_TRUE(startAtTheTitleAndEnterTheMainMenu()) << "the title screen takes Enter";
    for (const std::string& file : files)
        EXPECT_TRUE(wasShown("Your save data could not be read (" + file + "): the game started with fresh settings"))
            << "on screen: " << allShown();
    EXPECT_EQ(backend::ClientPrefs::data->noteOffset, 0);
    backend::ClientPrefs::saveSettings();
    for (const std::string& file : files) EXPECT_EQ(support::readText(file + ".bad"), "LUMENSAVE 1\nthis is no save") << file;
}

// The game's save holding an object that names a shader of the game, cut short after it (it
// crashed every start): the main menu names the damaged file, and a song plays.
TEST_F(BadModContent, ASaveNamingAGameClassIsDamagedAndTheGamePlays) {
    const std::string damaged = "LUMENSAVE 1\no1:s1:aOs17:shaders.ColorSwap0:x";
    flixel::util::FlxSave slot;
    slot.bind("zestro", backend::CoolUtil::getSavePath());
    write(slot.filePath(), damaged);
    ASSERT_TRUE(startAtTheTitleAndEnterTheMainMenu()) << "the title screen takes Enter";
    EXPECT_TRUE(wasShown("Your save data could not be read (" + slot.filePath() + "): the game started with fresh settings"))
        << "on screen: " << allShown();
    tap(KeyCode::RETURN);
    ASSERT_TRUE(waitFor("states.PlayState", 4)) << "Enter chooses on the main menu";
    step(240);
    EXPECT_EQ(stateName(), "states.PlayState");
    backend::ClientPrefs::saveSettings();
    EXPECT_EQ(support::readText(slot.filePath() + ".bad"), damaged) << "kept beside the new save";
}

// A song's script saves a destroyed sprite before an array it holds twice (that save once
// could not be read, and the next start lost every setting): the play screen names the
// sprite and the song plays on; the next start reads the save whole, every setting as the
// player left it and the array held twice.
TEST_F(BadModContent, ASaveHoldingADestroyedSpriteIsNamedAndTheNextStartKeepsEverySetting) {
    write("mods/badmod/scripts/save.hx", R"(import flixel.FlxSprite;
function onCreatePost() {
    var gone = new FlxSprite();
    gone.destroy();
    var twice = [1];
    FlxG.save.data.x = [gone, twice, twice];
    FlxG.save.flush();
})");
    const std::string leftAs = "settings-left.txt";
    ASSERT_EQ(inChild([&] {
                  if (!startAtTheTitleAndEnterTheMainMenu()) return std::string("the title screen did not lead to the main menu");
                  backend::SaveVariables& prefs = *backend::ClientPrefs::data;
                  prefs.downScroll = true;
                  prefs.noteOffset = 37;
                  prefs.hitsoundVolume = 0.3;
                  prefs.timeBarType = "Disabled";
                  prefs.comboOffset->items.at(1) = runtime::Dynamic(-12);
                  prefs.gameplaySettings->set(runtime::Dynamic("scrollspeed"), runtime::Dynamic(2.5));
                  backend::ClientPrefs::saveSettings();
                  write(leftAs, settingsText());
                  tap(KeyCode::RETURN);
                  if (!waitFor("states.PlayState", 4)) return "the song did not start; on screen: " + allShown();
                  step(240);
                  if (stateName() != "states.PlayState") return std::string("the song did not play on");
                  if (!wasShown("The save \"zestro\" could not keep all of its data (data.x[0]: a destroyed flixel.FlxSprite)"))
                      return "the sprite was not named; on screen: " + allShown();
                  return std::string();
              }),
              "");
    EXPECT_EQ(inChild([&] {
                  if (!startAtTheTitleAndEnterTheMainMenu()) return std::string("the title screen did not lead to the main menu");
                  if (wasShown("could not be read")) return "the save did not read; on screen: " + allShown();
                  const runtime::Dynamic x = runtime::getField(flixel::FlxG::save()->data, "x");
                  if (runtime::toString(x) != "[null,[1],[1]]") return "data.x read as " + runtime::toString(x);
                  if (!x.arrayPtr()->items.at(1).same(x.arrayPtr()->items.at(2))) return std::string("the array held twice read as two");
                  const std::string left = support::readText(leftAs);
                  const std::string found = settingsText();
                  return found == left ? std::string() : "the settings left:\n" + left + "found:\n" + found;
              }),
              "");
}

// Colours and flags of a week and a mod's pack far past their range: a colour channel reads
// its bound (a text where the pack wants a number reads the default), a frame rate the
// largest whole number, and a week hidden by a flag of 1e308 is hidden.
TEST_F(BadModContent, ColoursAndFlagsPastTheirRangeReadTheirBounds) {
    const struct {
        const char* name;
        std::string rgb;
        uint32_t rowColour, packColour;
    } cases[] = {
        {"Huge", "[" + kHuge + ", -" + kHuge + ", 20.7]", 0xFFFF0014, 0xFFFF0014},
        {"HugeTheOtherWay", "[-" + kHuge + ", " + kHuge + R"(, "0.5"])", 0xFF00FF00, 0xFF00FFFF},
        {"InfiniteAsText", R"(["1e999", "-1e999", "7"])", 0xFFFF0007, 0xFFAA00FF},
    };
    std::string songs;
    for (const auto& c : cases) {
        songs += std::string(songs.empty() ? "" : ", ") + R"([")" + c.name + R"(", "dad", )" + c.rgb + "]";
        write(std::string("mods/") + c.name + "/pack.json", R"({"color": )" + c.rgb + R"(, "iconFramerate": )" + kHuge + "}");
    }
    write("mods/badmod/weeks/weekList.txt", "broken\nhidden");
    write("mods/badmod/weeks/broken.json", R"({"songs": [)" + songs + R"(], "difficulties": "Normal", "startUnlocked": true, "weekName": "Broken"})");
    write("mods/badmod/weeks/hidden.json",
          R"({"songs": [["Hidden", "dad", [1, 2, 3]]], "startUnlocked": true, "hideFreeplay": )" + kHuge + "}");
    openMenu<states::FreeplayState>();
    auto& freeplay = dynamic_cast<states::FreeplayState&>(*flixel::FlxG::state());
    std::map<std::string, uint32_t> rows;
    for (const runtime::Dynamic& row : freeplay.songs->items)
        if (auto* song = row.as<states::SongMetadata>()) rows[song->songName] = static_cast<uint32_t>(song->color);
    EXPECT_EQ(rows.count("Hidden"), 0u);
    for (const auto& c : cases) {
        ASSERT_EQ(rows.count(c.name), 1u) << c.name;
        EXPECT_EQ(rows[c.name], c.rowColour) << c.name;
        auto item = runtime::make<states::ModItem>(c.name);
        EXPECT_EQ(static_cast<uint32_t>(item->bgColor), c.packColour) << c.name;
        EXPECT_EQ(item->iconFps, INT32_MAX) << c.name;
    }
}

// Scripts that never end a hook or fail in a callback they handed the game, with the time
// limit shortened: an endless hook costs the song the limit once (one frame that long, the
// hook not called again), every fault is an error line, and the song plays to its end.
class BadModScript : public BadModContent {
protected:
    static constexpr double kLimit = 1;
    static constexpr double kSongSeconds = 6;

    void SetUp() override {
        BadModContent::SetUp();
        runtime::ScriptWatch::timeLimit = kLimit;
        runtime::make<lumenlua::CallbackHandler>();  // the game's Lua functions, as the game's start installs them
        // A short instrumental of the mod's own, so the song ends in a test's time.
        std::filesystem::create_directories("mods/badmod/songs/tollgate");
        const std::string tone = "sox -q -n -r 22050 -c 1 mods/badmod/songs/tollgate/Inst.ogg synth " + std::to_string(kSongSeconds) + " sine 440";
        ASSERT_EQ(std::system(tone.c_str()), 0);
    }
    // The game thread's own CPU time per frame: other work on the machine does not count.
    static double cpuSeconds() {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec + t.tv_nsec * 1e-9;
    }
    void step(int frames = 1) override {
        for (int i = 0; i < frames; ++i) {
            const double start = cpuSeconds();
            BadModContent::step(1);
            const double seconds = cpuSeconds() - start;
            longestFrame_ = std::max(longestFrame_, seconds);
            framesAtTheLimit_ += seconds >= kLimit;
        }
    }
    void playsToItsEndWithTheErrorShown() {
        const BrokenFile& c = GetParam();
        write("mods/badmod/" + c.file, c.text);
        ASSERT_TRUE(choose(c.path)) << "on screen: " << allShown();
        // The song's length in frames, and as many again for a machine ten times slower to leave.
        for (int frames = 0; frames < static_cast<int>(kSongSeconds / frameTime) * 2 && stateName() == "states.PlayState"; ++frames) step();
        EXPECT_NE(stateName(), "states.PlayState") << "the song did not reach its end; on screen: " << allShown();
        EXPECT_TRUE(wasShown(c.shown)) << "wanted \"" << c.shown << "\", on screen: " << allShown();
        EXPECT_LE(framesAtTheLimit_, 1);
        EXPECT_LT(longestFrame_, kLimit + 2);
    }
    double longestFrame_ = 0;
    int framesAtTheLimit_ = 0;
};

TEST_P(BadModScript, CostsTheSongAtMostTheLimitShowsTheErrorAndTheSongPlaysToItsEnd) { playsToItsEndWithTheErrorShown(); }

// Faults that end on their own, by the stack's and the nesting's checks or a callback's error:
// the limit is out of their way, so a busy machine's clock cannot reach it first.
class BadModScriptFault : public BadModScript {
protected:
    void SetUp() override {
        BadModScript::SetUp();
        runtime::ScriptWatch::timeLimit = runtime::ScriptWatch::TimeLimit::kLongest;
    }
};

TEST_P(BadModScriptFault, ShowsTheErrorAndTheSongPlaysToItsEnd) { playsToItsEndWithTheErrorShown(); }

const BrokenFile kScripts[] = {
    {"EndlessLoopInUpdate", Path::MainMenu, "scripts/loop.hx", "function onUpdate(elapsed) { while (true) {} }", true,
     "ERROR (onUpdate) - "},
    {"EndlessLoopThatCatchesItsError", Path::MainMenu, "scripts/loop.hx",
     "function onUpdate(elapsed) { while (true) { try { while (true) {} } catch (e) {} } }", true, "script ran longer than"},
    {"SleepsInCreatePost", Path::MainMenu, "scripts/sleep.hx", "function onCreatePost() { Sys.sleep(1000); }", true,
     "ERROR (onCreatePost) - script would run longer than"},
    {"LongLuaPatternMatch", Path::MainMenu, "scripts/find.lua",
     "function onCreatePost() pcall(string.find, string.rep('a', 3000), '.-.-.-.-b') end", true, "script ran longer than"},
};
INSTANTIATE_TEST_SUITE_P(Scripts, BadModScript, ::testing::ValuesIn(kScripts), [](const auto& info) { return std::string(info.param.name); });

const BrokenFile kScriptFaults[] = {
    {"CallChainDeeperThanTheStack", Path::MainMenu, "scripts/chain.hx",
     "function f() return f;\nfunction onCreatePost() { var x = f" + [] {
         std::string calls;
         for (int i = 0; i < 50000; ++i) calls += "()";  // a few hundred bytes of stack each: past 8 MB
         return calls;
     }() + "; }",
     true, "Expression is nested too deeply"},
    {"EndlessRecursionOnBeat", Path::MainMenu, "scripts/recurse.hx", "function deeper(n) { return deeper(n + 1) + 1; }\nfunction onBeatHit() { deeper(0); }",
     true, "Stack overflow"},
    {"TimerCallbackThrows", Path::MainMenu, "scripts/timer.hx",
     "function onCreatePost() { new FlxTimer().start(0.5, function(t) { throw 'the timer broke'; }); }", true,
     "ERROR (callback) - mods/badmod/scripts/timer.hx:1: the timer broke"},
    {"TimerCallbackTakesTwo", Path::MainMenu, "scripts/timer.hx",
     "function onCreatePost() { new FlxTimer().start(0.5, function(a, b) {}); }", true,
     "ERROR (callback) - mods/badmod/scripts/timer.hx:1: Invalid number of parameters. Got 1, required 2"},
    {"TweenCompletionThrows", Path::MainMenu, "scripts/tween.hx",
     "function onCreatePost() { FlxTween.tween(boyfriend, {alpha: 0.5}, 0.3, {onComplete: function(t) { throw 'the tween broke'; }}); }",
     true, "ERROR (callback) - mods/badmod/scripts/tween.hx:1: the tween broke"},
    {"SignalListenerThrows", Path::MainMenu, "scripts/signal.hx",
     "function onCreatePost() { FlxG.signals.postUpdate.add(function() { throw 'the signal broke'; }); }", true,
     "ERROR (callback) - mods/badmod/scripts/signal.hx:1: the signal broke"},
    // A Lua function handed to the game (here through the script's HScript companion) and
    // called back later: its error is shown as HScript's are.
    {"LuaTimerCallbackErrors", Path::MainMenu, "scripts/timer.lua",
     "function onCreatePost()\n"
     "  runHaxeCode([[new FlxTimer().start(0.5, function(t) { broken.call([t.loops]); });]],\n"
     "              {broken = function(loops) error('the lua timer broke after ' .. loops .. ' loop', 0) end})\n"
     "end",
     true, "ERROR (callback) - the lua timer broke after 1 loop"},
    {"LuaSignalListenerErrors", Path::MainMenu, "scripts/signal.lua",
     "function onCreatePost()\n"
     "  runHaxeCode([[FlxG.signals.postUpdate.add(function() { broken.call(); });]], {broken = function() error('the lua signal broke', 0) end})\n"
     "end",
     true, "ERROR (callback) - the lua signal broke"},
};
INSTANTIATE_TEST_SUITE_P(Scripts, BadModScriptFault, ::testing::ValuesIn(kScriptFaults), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
