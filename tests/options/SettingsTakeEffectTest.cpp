// Every setting of the gameplay, graphics and visuals lists, chosen through its entry as the
// options menu does it (the entry's value and change callback, saved when the list closes and
// read back when the menu is left), then seen where the game uses it: receptors, judged
// presses, sounds, pop-ups, the HUD, the camera, the stage and the frame rates.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Main.h"
#include "backend/ByClassName.h"
#include "backend/CoolUtil.h"
#include "backend/DiscordClient.h"
#include "backend/Paths.h"
#include "backend/Rating.h"
#include "debug/FPSCounter.h"
#include "flixel/FlxCamera.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/text/FlxText.h"
#include "flixel/util/FlxSave.h"
#include "lumenlua/ZestroLua.h"
#include "objects/BGSprite.h"
#include "objects/Bar.h"
#include "objects/NoteSplash.h"
#include "objects/StrumNote.h"
#include "options/BaseOptionsMenu.h"
#include "runtime/Values.h"
#include "shaders/Bloom.h"
#include "substates/PauseSubState.h"
#include "support/PlayHarness.h"

namespace {

using runtime::Dynamic;
using states::PlayState;

const KeyCode laneKey[] = {KeyCode::LEFT, KeyCode::DOWN, KeyCode::UP, KeyCode::RIGHT};

struct Choice {
    const char* screen;
    const char* label;
    Dynamic value;
};
class SettingsTakeEffect;

// A setting, what the game shows of it, and what that is at the default and once chosen.
struct SettingCase {
    Choice choice;
    std::function<double(SettingsTakeEffect&)> observe;
    double atDefault, chosen;
};
void PrintTo(const SettingCase& c, std::ostream* out) { *out << c.choice.label; }

class SettingsTakeEffect : public support::PlayHarness, public ::testing::WithParamInterface<SettingCase> {
public:
    void SetUp() override {
        PlayHarness::SetUp();
        // An opponent note at 1.5 s, the player's at 3, 4 and 4.3 s and a hold at 5 s; the
        // camera zooms in on each section after the opponent sings.
        write("mods/data/settings-song/settings-song.json",
              R"({"song": {"song": "Settings Song", "bpm": 100, "speed": 1, "needsVoices": false, "player1": "bf", "player2": "dad",
                 "gfVersion": "gf", "stage": "stage", "events": [], "notes": [
                 {"sectionNotes": [[1500, 4, 0], [3000, 0, 0], [4000, 1, 0], [4300, 2, 0], [5000, 3, 800]], "mustHitSection": true},
                 {"sectionNotes": [], "mustHitSection": true}, {"sectionNotes": [], "mustHitSection": true}]}})");
        std::filesystem::create_directories("mods/songs/settings-song");
        ASSERT_EQ(std::system("sox -q -n -r 22050 -c 1 mods/songs/settings-song/Inst.ogg synth 8 sine 440"), 0);
        // A second note skin and splash skin, offered by the lists' files.
        write("mods/images/noteSkins/list.txt", "Future\n");
        write("mods/images/noteSplashes/list.txt", "Electric\n");
        std::filesystem::copy_file(LUMEN_SOURCE_DIR "/assets/shared/images/noteSkins/NOTE_assets.png", "mods/images/noteSkins/NOTE_assets-future.png");
        std::filesystem::copy_file(LUMEN_SOURCE_DIR "/assets/shared/images/noteSkins/NOTE_assets.xml", "mods/images/noteSkins/NOTE_assets-future.xml");
        write("mods/scripts/flags.lua", "function flashes() return flashingLights end");
    }

    void TearDown() override {
        PlayHarness::TearDown();
        Main::fpsVar = nullptr;
    }

    // The game's save slot, the chosen value as the options menu leaves it (saved, then read
    // back), then the play screen.
    runtime::Ref<PlayState> makePlayScreen() override {
        flixel::FlxG::save()->bind("zestro", backend::CoolUtil::getSavePath());
        if (!Main::fpsVar) Main::fpsVar = runtime::make<debug::FPSCounter>(10, 3, 0xFFFFFF);  // as the game's start makes it
        if (choice) choose(*choice);
        backend::ClientPrefs::saveSettings();
        backend::ClientPrefs::loadPrefs();
        useSong("settings-song", "settings-song");
        return PlayHarness::makePlayScreen();
    }
    static void choose(const Choice& c) {
        auto list = backend::byname::create<options::BaseOptionsMenu>(c.screen);
        ASSERT_TRUE(list) << c.screen;
        bool found = false;
        for (int32_t i = 0; i < list->entryCount() && !found; ++i)
            if (options::Option& entry = list->entry(i); entry.name == c.label) {
                entry.store(c.value);
                entry.change();
                found = true;
            }
        list->destroy();
        ASSERT_TRUE(found) << c.label;
    }
    using PlayHarness::overlay;
    using PlayHarness::play;
    using PlayHarness::tap;

    // Starts the song and runs until its music plays.
    PlayState& startSong() {
        start();
        while (play().startingSong) frame();
        return play();
    }
    static double musicTime() { return flixel::FlxG::sound()->music ? flixel::FlxG::sound()->music->get_time() : -1e9; }
    void runTo(double ms) {
        while (musicTime() + 1000.0 / 120 < ms) frame();
    }
    void press(int lane, double at) {
        runTo(at);
        key(laneKey[lane], true);
        step();
    }
    void release(int lane, double at) {
        runTo(at);
        key(laneKey[lane], false);
        step();
    }
    // Which rating a press of the note at 3 s so many ms late (early when negative) gets:
    // 0 sick to 3 shit, or -1 when it hits nothing.
    double ratingOfAPress(double late) {
        PlayState& p = startSong();
        press(0, 3000 + late);
        for (int32_t i = 0; i < p.ratingsData->length(); ++i)
            if (p.ratingsData->items[i].as<backend::Rating>()->hits > 0) return i;
        return -1;
    }
    double playerReceptor(const std::function<double(objects::StrumNote&)>& read) {
        return read(*objects::StrumNote::of(startSong().playerStrums->members[0].get()));
    }
    double hitSoundVolume() {
        startSong();
        const runtime::Ref<openfl::media::Sound> hitsound = backend::Paths::sound("hitsound");
        press(0, 3000);
        for (const auto& s : flixel::FlxG::sound()->sounds())
            if (s->exists && s->get_sound() == hitsound) return s->get_volume();
        return 0;
    }
    double splashAfterAHit(const std::function<double(objects::NoteSplash&)>& read) {
        PlayState& p = startSong();
        press(0, 3000);
        for (const auto& m : p.grpNoteSplashes->members)
            if (auto* splash = dynamic_cast<objects::NoteSplash*>(m.get()); splash && splash->alive && splash->visible) return read(*splash);
        return -1;
    }
    // The most the game camera zooms in over the beats after the opponent sings.
    double zoomOverDefault() {
        PlayState& p = startSong();
        double most = 0;
        while (musicTime() < 4500) {
            frame();
            most = std::max(most, p.camGame->get_zoom() - p.defaultCamZoom);
        }
        return most;
    }
    double pauseSong() {
        startSong();
        tap(KeyCode::RETURN);
        auto* pause = dynamic_cast<substates::PauseSubState*>(overlay());
        if (!pause || !pause->pauseMusic) return -1;
        const runtime::Ref<openfl::media::Sound> playing = pause->pauseMusic->get_sound();
        if (!playing) return 0;
        return playing == backend::Paths::music("lull") ? 1 : playing == backend::Paths::music("interlude") ? 2 : -1;
    }

    std::optional<Choice> choice;
};

// Every setting of the three lists; made when the tests are registered.
std::vector<SettingCase> settingCases() {
    const char* gameplay = "options.GameplaySettingsSubState";
    const char* graphics = "options.GraphicsSettingsSubState";
    const char* visuals = "options.VisualsUISubState";
    return {
        {{gameplay, "Downscroll", true}, [](auto& t) { return t.playerReceptor([](auto& r) { return r.get_y(); }); }, 50, 570},
        // The player's four receptors centred on the screen.
        {{gameplay, "Middlescroll", true},
         [](auto& t) {
             auto& strums = *t.startSong().playerStrums;
             auto* first = objects::StrumNote::of(strums.members[0].get());
             auto* last = objects::StrumNote::of(strums.members[3].get());
             return std::abs((first->get_x() + last->get_x() + last->get_width()) / 2 - 640) < 10;
         },
         0, 1},
        {{gameplay, "Opponent Notes", false},
         [](auto& t) { return objects::StrumNote::of(t.startSong().opponentStrums->members[0].get())->get_alpha(); }, 1, 0},
        // A press with no note near: a miss of its own.
        {{gameplay, "Ghost Tapping", false},
         [](auto& t) {
             t.startSong();
             t.press(1, 2000);
             return t.play().songMisses;
         },
         0, 1},
        {{gameplay, "Auto Pause", false}, [](auto& t) {
             t.startSong();
             return flixel::FlxG::autoPause;
         }, 1, 0},
        {{gameplay, "Disable Reset Button", true},
         [](auto& t) {
             t.startSong();
             t.tap(KeyCode::R);
             return t.overlay() != nullptr;  // the game over
         },
         1, 0},
        {{gameplay, "Hitsound Volume", 0.5}, [](auto& t) { return t.hitSoundVolume(); }, 0, 0.5},
        {{gameplay, "Rating Offset", 30}, [](auto& t) { return t.ratingOfAPress(-40); }, 0, 1},
        {{gameplay, "Sick! Hit Window", 15}, [](auto& t) { return t.ratingOfAPress(30); }, 0, 1},
        {{gameplay, "Good Hit Window", 50}, [](auto& t) { return t.ratingOfAPress(70); }, 1, 2},
        {{gameplay, "Bad Hit Window", 100}, [](auto& t) { return t.ratingOfAPress(120); }, 2, 3},
        {{gameplay, "Safe Frames", 5}, [](auto& t) { return t.ratingOfAPress(-120); }, 2, -1},
        // A hold let go of early: one miss, or one for each piece left.
        {{gameplay, "Sustains as One Note", false},
         [](auto& t) {
             t.startSong();
             t.press(3, 5000);
             t.release(3, 5200);
             t.runTo(6200);
             return t.play().songMisses - 3 > 1;  // the three notes never pressed count too
         },
         0, 1},
        {{graphics, "Low Quality", true},
         [](auto& t) {
             int pictures = 0;
             for (const auto& m : t.startSong().members) pictures += dynamic_cast<objects::BGSprite*>(m.get()) != nullptr;
             return pictures;
         },
         5, 2},
        {{graphics, "Anti-Aliasing", false}, [](auto& t) { return t.playerReceptor([](auto& r) { return r.antialiasing; }); }, 1, 0},
        {{graphics, "Shaders", false},
         [](auto& t) {
             PlayState& p = t.startSong();
             p.addCamEffect(Dynamic(runtime::make<shaders::Bloom>()), p.camGame, p.gameeff);
             return p.gameeff->length();
         },
         1, 0},
        // Pictures kept on the graphics card alone have no pixels in memory.
        {{graphics, "GPU Caching", true},
         [](auto& t) {
             t.startSong();
             return backend::Paths::image("healthBar")->bitmap()->readable;
         },
         1, 0},
        {{graphics, "Framerate", 120}, [](auto& t) {
             t.startSong();
             return flixel::FlxG::get_drawFramerate() + flixel::FlxG::get_updateFramerate();
         }, 120, 240},
        {{visuals, "Note Skins:", "Future"},
         [](auto& t) { return t.playerReceptor([](auto& r) { return r.get_texture() == "noteSkins/NOTE_assets-future"; }); }, 0, 1},
        {{visuals, "Note Splashes:", "Electric"},
         [](auto& t) { return t.splashAfterAHit([](auto& s) { return s._textureLoaded == "noteSplashes/noteSplashes-electric"; }); }, 0, 1},
        {{visuals, "Note Splash Opacity", 0.3}, [](auto& t) { return t.splashAfterAHit([](auto& s) { return s.get_alpha(); }); }, 0.6, 0.3},
        {{visuals, "Hide HUD", true}, [](auto& t) { return t.startSong().healthBar->visible; }, 1, 0},
        {{visuals, "Time Bar:", "Song Name"}, [](auto& t) { return t.startSong().timeTxt->get_text() == "Settings Song"; }, 0, 1},
        {{visuals, "Flashing Lights", false},
         [](auto& t) {
             // What a mod's script is told, to leave out its flashes.
             auto* script = t.startSong().luaArray->items.at(0).template as<lumenlua::ZestroLua>();
             return runtime::isTrue(script->call("flashes", runtime::makeArray()));
         },
         1, 0},
        {{visuals, "Camera Zooms", false}, [](auto& t) { return t.zoomOverDefault() > 0.01; }, 1, 0},
        {{visuals, "Score Text Zoom on Hit", false},
         [](auto& t) {
             t.startSong();
             t.press(0, 3000);
             return t.play().scoreTxt->scale().x > 1;
         },
         1, 0},
        {{visuals, "Health Bar Opacity", 0.5}, [](auto& t) { return t.startSong().healthBar->get_alpha(); }, 1, 0.5},
        {{visuals, "FPS Counter", false},
         [](auto& t) {
             t.startSong();
             return Main::fpsVar->visible;
         },
         1, 0},
        // The pause menu's song: 0 none, 1 lull, 2 interlude.
        {{visuals, "Pause Screen Song:", "Lull"}, [](auto& t) { return t.pauseSong(); }, 2, 1},
        {{visuals, "Discord Rich Presence", false}, [](auto& t) {
             t.startSong();
             return backend::DiscordClient::isInitialized;
         }, 1, 0},
        // Two quick hits: the first one's pop-ups stay, or go when the second comes.
        {{visuals, "Combo Stacking", false},
         [](auto& t) {
             PlayState& p = t.startSong();
             t.press(1, 4000);
             t.release(1, 4100);
             const int32_t first = p.comboGroup->get_length();
             t.press(2, 4300);
             return p.comboGroup->get_length() > first;
         },
         1, 0},
    };
}

TEST_P(SettingsTakeEffect, ChangesWhatTheGameDoes) {
    const SettingCase& c = GetParam();
    for (bool chosen : {false, true}) {
        choice = chosen ? std::optional<Choice>(c.choice) : std::nullopt;
        EXPECT_NEAR(c.observe(*this), chosen ? c.chosen : c.atDefault, 1e-6) << (chosen ? "chosen" : "at its default");
        driver.reset();
        resetGame();
    }
}

// One test a setting, named by its label's letters and digits, so they run side by side.
INSTANTIATE_TEST_SUITE_P(EachSetting, SettingsTakeEffect, ::testing::ValuesIn(settingCases()),
                         [](const ::testing::TestParamInfo<SettingCase>& info) {
                             std::string name;
                             for (const char* c = info.param.choice.label; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
