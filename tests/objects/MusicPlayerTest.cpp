// The free-play preview panel, driven by a stand-in menu that has the free-play menu's fields.
#include <cmath>

#include "MenuFixture.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxStringUtil.h"
#include "objects/MusicPlayer.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/Registry.h"

using flixel::sound::FlxSound;
using objects::MusicPlayer;
using runtime::Dynamic;
using runtime::make;
using runtime::Ref;
using runtime::Symbol;

namespace {

Dynamic curSelected = 0, vocals;

// The menu's class with its two statics: the real one when it is linked in, else a stand-in.
const runtime::ClassInfo* freeplay() {
    // A real class takes precedence, so the player and the tests always share the same statics.
    if (auto* real = runtime::Registry::findClass("states.FreeplayState")) return real;
    // Static because the registry is given its address and keeps using it after this function
    // returns.
    static runtime::ClassInfo info("states.FreeplayState", nullptr);
    auto var = [](const char* name, runtime::Member::Get get, runtime::Member::Set set) {
        runtime::Member m;
        m.kind = runtime::Member::Kind::Var;
        m.isStatic = true;
        m.name = Symbol(name);
        m.get = get;
        m.set = set;
        return m;
    };
    info.members.push_back(var("curSelected", +[](runtime::Object*) { return curSelected; }, +[](runtime::Object*, const Dynamic& v) { curSelected = v; }));
    info.members.push_back(var("vocals", +[](runtime::Object*) { return vocals; }, +[](runtime::Object*, const Dynamic& v) { vocals = v; }));
    runtime::Registry::addClass(&info);
    return &info;
}

void setStatic(const char* name, const Dynamic& v) { runtime::setField(Dynamic(freeplay()), Symbol(name), v); }

// Builds a menu out of anonymous objects that holds the fields the player reads by name, then
// drives the player one update at a time. Tests steer it through frame() and see its effects in
// the menu, the panel and the music.
class MusicPlayerTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The panel is laid out from the right screen edge, so the width is pinned before the
        // player is made. ShortNamesShiftThePanel relies on this same 1280.
        flixel::FlxG::width = 1280;
        keys = runtime::makeAnon();
        menu = runtime::makeAnon();
        auto row = runtime::makeAnon();
        row->set(Symbol("songName"), "tollgate");
        menu->set(Symbol("songs"), Dynamic(runtime::makeArray({Dynamic(row)})));
        menu->set(Symbol("controls"), Dynamic(keys));
        for (const char* part : {"scoreBG", "scoreText", "diffText"}) menu->set(Symbol(part), Dynamic(make<flixel::FlxSprite>()));
        bottomText = make<flixel::text::FlxText>(0, 0, 0, "help", 16);
        menu->set(Symbol("bottomText"), Dynamic(bottomText));
        menu->set(Symbol("bottomString"), "the help line");
        menu->set(Symbol("holdTime"), 0.0);
        // Only counts its calls, so a test can tell when the player asked the menu to lay out its
        // score box.
        menu->set(Symbol("positionHighscore"), Dynamic(runtime::makeFunction([this](runtime::Args) -> Dynamic {
                      ++highscoreLaidOut;
                      return nullptr;
                  })));
        setStatic("curSelected", 0);
        setStatic("vocals", nullptr);
        // Comes last: creating the player already switches the menu to its normal state, which
        // needs the fields and statics set above.
        player = make<MusicPlayer>(Dynamic(menu));
    }
    // The player is destroyed while the game still exists. The vocals static outlives the fixture,
    // so it is cleared here or it would hold the sound into the next test.
    void TearDown() override {
        player->destroy();
        player = nullptr;
        setStatic("vocals", nullptr);
        MenuTest::TearDown();
    }
    // Starts the preview as the free-play menu does.
    void start(bool withVocals = false) {
        // The music must be there before switchPlayMusic, which takes the progress bar's upper end
        // from its length.
        flixel::FlxG::sound()->playMusic(Dynamic(backend::Paths::music("menuTheme")), 1, true, nullptr);
        if (withVocals) {
            auto v = make<FlxSound>();
            // The vocals use the same track as the music, so both have the same length and any
            // time set on one is valid for the other.
            v->loadEmbedded(Dynamic(backend::Paths::music("menuTheme")), true, false, nullptr);
            v->play(false, 0, std::nullopt);
            setStatic("vocals", Dynamic(v));
        }
        // switchPlayMusic reads this flag to know which way to switch, so the flag must be set
        // first.
        player->playingMusic = true;
        player->curTime = 0;
        player->switchPlayMusic();
    }
    // One frame with these actions on (every other action off).
    void frame(std::initializer_list<const char*> on = {}, double elapsed = 1.0 / 60) {
        for (const char* k : {"UI_LEFT", "UI_RIGHT", "UI_UP", "UI_DOWN", "UI_LEFT_P", "UI_RIGHT_P", "UI_UP_P", "UI_DOWN_P", "UI_LEFT_R",
                              "UI_RIGHT_R", "RESET"})
            keys->set(Symbol(k), false);
        for (const char* k : on) keys->set(Symbol(k), true);
        player->update(elapsed);
    }
    // Dereferences the current music, so it can be used only once start() has run.
    FlxSound& music() { return *flixel::FlxG::sound()->music; }
    bool shown(const char* part) { return runtime::getField(runtime::getField(Dynamic(menu), Symbol(part)), Symbol("visible")).boolValue(); }

    Ref<runtime::AnonObj> keys, menu;
    Ref<flixel::text::FlxText> bottomText;
    Ref<MusicPlayer> player;
    int highscoreLaidOut = 0;
};

}  // namespace

TEST_F(MusicPlayerTest, SwitchesThePanelAndTheMenu) {
    // Nothing has been started yet: the player creates itself switched off and has already laid
    // out the score box once.
    EXPECT_FALSE(player->visible);
    EXPECT_FALSE(player->active);
    EXPECT_FALSE(player->songTxt->visible);
    EXPECT_TRUE(shown("scoreBG"));
    EXPECT_EQ(highscoreLaidOut, 1);
    start();
    EXPECT_TRUE(player->visible && player->active && player->songTxt->visible && player->playbackSymbols[1]->visible);
    EXPECT_FALSE(shown("scoreBG") || shown("diffText") || shown("scoreText"));
    EXPECT_FALSE(flixel::FlxG::autoPause);
    EXPECT_EQ(bottomText->get_text(), "Press SPACE to Pause / Press ESCAPE to Exit / Press R to Reset the Song");
    EXPECT_DOUBLE_EQ(player->progressBar->get_max(), music().get_length());
    EXPECT_EQ(player->progressBar->get_numDivisions(), 1600);
    EXPECT_EQ(player->playbackTxt->get_text(), "1.00x");
    // The title is written during an update, so one frame has to pass before it can be read.
    frame();
    EXPECT_EQ(player->songTxt->get_text(), "PLAYING: tollgate");
    music().set_time(20000);
    // Updates the bar alone, without the player, to show that the bar reads the music's time
    // itself.
    player->progressBar->update(0);
    EXPECT_NEAR(player->progressBar->get_value(), 20000, 1);  // follows the music by itself
    player->updateTimeTxt();
    EXPECT_EQ(player->timeTxt->get_text(), "< 0:20 / " + flixel::util::FlxStringUtil::formatTime(music().get_length() / 1000) + " >");
    // Off again: the help line and the score box come back; a new preview starts at 1.00x.
    player->set_playbackRate(1.5);
    player->playingMusic = false;
    player->switchPlayMusic();
    EXPECT_EQ(bottomText->get_text(), "the help line");
    EXPECT_TRUE(shown("scoreBG"));
    EXPECT_EQ(highscoreLaidOut, 2);
    EXPECT_FALSE(player->visible);
    EXPECT_DOUBLE_EQ(player->get_playbackRate(), 1);
    EXPECT_TRUE(std::isinf(player->progressBar->get_max()));
}

TEST_F(MusicPlayerTest, ShortNamesShiftThePanel) {
    start();
    const double W = 1280;
    for (const auto& [name, n] : {std::pair{"abcd", 4.0}, {"abcde", 0.0}}) {
        runtime::setField(runtime::getField(Dynamic(menu), Symbol("songs")).arrayPtr()->items[0], Symbol("songName"), name);
        // The title is held to the same string for both names, so its width stays equal and the
        // differences come from the name's length alone.
        player->songTxt->set_text("PLAYING: same width");
        player->positionSong();
        const double w = player->songTxt->get_width();
        // For the four-letter name the title moves 4 x 9 = 36 further left, to 1280 - w - 42; for
        // five letters it stands at 1280 - w - 6.
        EXPECT_DOUBLE_EQ(player->songTxt->x, W - w - 6 - n * 9) << name;
        // Traced through: four letters give 42 + w + 12 + 24 = w + 78, five give w + 18.
        EXPECT_DOUBLE_EQ(player->songBG->scale().x, W - player->songTxt->x + 12 + n * 6) << name;
        // The background is scaled about its centre, so placing it half its width from the right
        // edge makes it end exactly at that edge.
        EXPECT_DOUBLE_EQ(player->songBG->x, W - player->songBG->scale().x / 2);
        const double timeX = std::floor(player->songBG->x + player->songBG->get_width() / 2) - player->timeTxt->get_width() / 2;
        EXPECT_DOUBLE_EQ(player->timeTxt->x, n ? timeX + 1 : timeX) << name;
        EXPECT_DOUBLE_EQ(player->progressBar->x, player->songTxt->x + w / 2 - 15 + (n ? 6 : 0)) << name;
        // n is a double, so n / 2 adds 2 to the scale for the four-letter name and nothing for the
        // longer one.
        EXPECT_DOUBLE_EQ(player->progressBar->scale().x, std::floor(w) / player->progressBar->frameWidth + n / 2) << name;
        EXPECT_DOUBLE_EQ(player->playbackSymbols[0]->y, player->playbackTxt->y - player->playbackTxt->get_height());
        EXPECT_DOUBLE_EQ(player->playbackSymbols[1]->y, player->playbackTxt->y + player->playbackTxt->get_height());
    }
}

TEST_F(MusicPlayerTest, SeekKeysStayInsideTheSong) {
    start();
    music().set_time(400);
    // A press seeks back by 1000 ms; from 400 that would be -600, so it stops at 0.
    frame({"UI_LEFT_P", "UI_LEFT"});
    EXPECT_DOUBLE_EQ(player->curTime, 0);
    EXPECT_NEAR(music().get_time(), 0, 1);
    // Pressed while sounding: paused during the hold without the mark, resumed on release.
    EXPECT_TRUE(music().get_paused());
    // Remembers that the music was sounding before the press, which is what lets the release
    // resume it.
    EXPECT_TRUE(player->wasPlaying);
    // The title is checked during the hold: the music is paused, but not by the user, so no
    // (PAUSED) appears.
    frame({"UI_LEFT"});
    EXPECT_EQ(player->songTxt->get_text(), "PLAYING: tollgate");
    frame({"UI_LEFT_R"});
    EXPECT_FALSE(music().get_paused());
    EXPECT_FALSE(player->wasPlaying);
    // Pressed while paused: still paused after the release, with the mark.
    player->pauseOrResume();
    // Half a second before the end, a step of 1000 ms would pass it, so the time stops at the
    // song's length.
    music().set_time(music().get_length() - 500);
    frame({"UI_RIGHT_P", "UI_RIGHT"});
    EXPECT_DOUBLE_EQ(player->curTime, music().get_length());
    frame({"UI_RIGHT_R"});
    // A further frame after the release, so that the title is written again with the key no longer
    // held.
    frame();
    EXPECT_TRUE(music().get_paused());
    EXPECT_EQ(player->songTxt->get_text(), "PLAYING: tollgate (PAUSED)");
}

TEST_F(MusicPlayerTest, HoldingASeekKeyRunsFastAfterHalfASecond) {
    start();
    music().set_time(10000);
    frame({"UI_RIGHT_P", "UI_RIGHT"}, 0.1);
    const double pressed = player->curTime;
    EXPECT_NEAR(pressed, 11000, 1);
    // The press frame counts towards the hold: 0.1 s plus four more frames make 0.5 s, and the
    // fast seek needs more than that.
    for (int i = 0; i < 4; ++i) frame({"UI_RIGHT"}, 0.1);
    EXPECT_DOUBLE_EQ(player->curTime, pressed);  // 0.5 s held: not yet
    frame({"UI_RIGHT"}, 0.1);
    // Beyond the threshold a frame of 0.1 s moves 4000 ms, four times the step of a single press.
    EXPECT_NEAR(player->curTime, pressed + 4000, 1e-6);
    EXPECT_NEAR(music().get_time(), player->curTime, 1);
    EXPECT_EQ(runtime::toFloat(runtime::getField(Dynamic(menu), Symbol("holdTime"))) > 0.5, true);
}

TEST_F(MusicPlayerTest, RateStepsRoundAndStopAtTheBounds) {
    start();
    // With zero elapsed time the hold never builds up, so each press gives exactly one step: 1.00
    // + 10 x 0.05 = 1.50.
    for (int i = 0; i < 10; ++i) frame({"UI_UP_P", "UI_UP"}, 0);
    EXPECT_EQ(player->playbackTxt->get_text(), "1.50x");
    EXPECT_DOUBLE_EQ(music().get_pitch(), 1.5);
    frame({"UI_UP"}, 0.6);
    EXPECT_EQ(player->playbackTxt->get_text(), "1.50x");  // 0.6 s held: not yet
    // This makes 0.61 s, just past the 0.6 s limit, and gives one step of 0.05.
    frame({"UI_UP"}, 0.01);
    EXPECT_EQ(player->playbackTxt->get_text(), "1.55x");
    // 29 steps lead from 1.55 to 3.00; the remaining frames must leave it there.
    for (int i = 0; i < 60; ++i) frame({"UI_UP"}, 0.01);
    EXPECT_EQ(player->playbackTxt->get_text(), "3.00x");
    // From 3.00 down to 0.25 takes 55 steps. There is no press frame here, so the hold time
    // carries over from the up key; a fresh hold would spend the first 0.6 s of these 0.8 s
    // waiting.
    for (int i = 0; i < 80; ++i) frame({"UI_DOWN"}, 0.01);
    EXPECT_EQ(player->playbackTxt->get_text(), "0.25x");
    // Covers the padding to two decimals, the rounding of 1.004, and the limits: 9 is held to 3
    // and 0.1 to 0.25.
    const std::pair<double, const char*> shown[] = {{2, "2.00x"}, {1.1, "1.10x"}, {0.95, "0.95x"}, {1.05, "1.05x"}, {9, "3.00x"}, {0.1, "0.25x"},
                                                    {1.004, "1.00x"}};
    for (const auto& [rate, text] : shown) {
        player->set_playbackRate(rate);
        // Setting the rate does not rewrite the label in this test, as no update runs between; the
        // label is refreshed by hand.
        player->updatePlaybackTxt();
        EXPECT_EQ(player->playbackTxt->get_text(), text) << rate;
    }
}

TEST_F(MusicPlayerTest, VocalsAreKeptInStep) {
    start(true);
    // The reference stays valid because the vocals static goes on holding the sound after this
    // temporary value is gone.
    FlxSound& voice = *runtime::getField(Dynamic(freeplay()), Symbol("vocals")).as<FlxSound>();
    const struct {
        double music, voice;
        bool paused, realigned;
    } cases[] = {{1000, 1004, false, false}, {1000, 1005, false, true}, {1000, 1200, true, false}, {3, 200, false, false}};
    // A gap of 4 ms is tolerated and one of 5 ms is corrected by moving the voice to the music's
    // time. Nothing is moved while paused, nor when the music has barely begun: at 3 ms a gap of
    // 197 ms stays.
    for (const auto& c : cases) {
        music().set_time(c.music);
        voice.set_time(c.voice);
        if (c.paused) player->pauseOrResume();
        frame();
        EXPECT_NEAR(voice.get_time(), c.realigned ? c.music : c.voice, 1) << c.music << " " << c.voice;
        EXPECT_EQ(music().get_paused(), c.paused);
        // Passing true resumes, so the next case starts with the music sounding again.
        if (c.paused) player->pauseOrResume(true);
    }
    // Reset: normal speed, both at the start, still sounding.
    player->set_playbackRate(2);
    player->setPlaybackRate();
    music().set_time(5000);
    // The reset must restore the rate, both pitches and both times together; leaving out the voice
    // would put it 5000 ms apart from the music or at double speed.
    frame({"RESET"});
    EXPECT_DOUBLE_EQ(player->get_playbackRate(), 1);
    EXPECT_DOUBLE_EQ(music().get_pitch(), 1);
    EXPECT_DOUBLE_EQ(voice.get_pitch(), 1);
    EXPECT_NEAR(music().get_time(), 0, 1);
    EXPECT_NEAR(voice.get_time(), 0, 1);
    EXPECT_FALSE(music().get_paused());
    frame();  // the rate line is written before the reset key is read
    EXPECT_EQ(player->playbackTxt->get_text(), "1.00x");
}
