#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "MagicText.h"
#include "backend/Conductor.h"
#include "backend/Song.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/animation/FlxAnimationController.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/text/FlxText.h"
#include "objects/BGSprite.h"
#include "objects/Note.h"
#include "runtime/Access.h"
#include "states/PlayState.h"
#include "states/stages/SaffraStage.h"
#include "support/PlayHarness.h"

using backend::Conductor;
using runtime::Dynamic;
using states::stages::SaffraStage;

namespace {

// The real play screen's set-up for the build's song, with the song clock in the test's
// hands: each frame runs only the base state's update (timed events, stage hooks, members).
class ClockedPlayScreen : public states::PlayState {
public:
    void update(double elapsed) override { backend::MusicBeatState::update(elapsed); }
};

// The lengths of the show's words, in order, as the schedule gives them.
constexpr size_t kWordLengths[] = {5, 5, 3, 4, 3, 1, 3, 4, 3, 3, 3, 5, 7, 2, 5, 3, 4, 2, 5, 4, 3, 5, 4, 3, 1,
                                   3, 5, 4, 2, 4, 4, 4, 2, 5, 5, 4, 3, 4, 4, 2, 3, 4, 3, 4, 4, 4, 5, 4, 5};

class SaffraShowTest : public support::PlayHarness {
protected:
    template <class T>
    using Ref = runtime::Ref<T>;

    void SetUp() override {
        PlayHarness::SetUp();
        useSong("tollgate-hard", "tollgate");
        launch(support::GameDriver::Audio::NoDevice, 320, 180);
        play = Ref(dynamic_cast<ClockedPlayScreen*>(states::PlayState::instance.get()));
        Conductor::songPosition = 0;
        step(180);  // the countdown and the receptors' arrival, before the first entry is due
        for (const Dynamic& s : play->stages->items)
            if (auto* found = s.as<SaffraStage>()) stage = Ref(found);
    }
    void TearDown() override {
        stage = nullptr;
        play = nullptr;
        PlayHarness::TearDown();
    }
    runtime::Ref<states::PlayState> makePlayScreen() override { return runtime::make<ClockedPlayScreen>(); }

    // Puts the song at `step` (plus some seconds) and runs one frame.
    void at(double step, double seconds = 0) {
        Conductor::songPosition = Conductor::stepToSeconds(step) + seconds * 1000;
        PlayHarness::step();
    }
    Ref<flixel::animation::FlxAnimation> strip() const { return stage->tvAnimations->animation().get_curAnim(); }
    bool videoPaused() const { return stage->videoSprite->bitmap->paused; }
    // The alpha of a side's receptors (all alike) and of its first pending note.
    double receptors(bool player) const {
        auto& strums = (player ? play->playerStrums : play->opponentStrums)->members;
        return strums.empty() ? -1 : dynamic_cast<flixel::FlxSprite*>(strums[0].get())->get_alpha();
    }
    double pendingNote(bool player) const {
        for (const Dynamic& n : play->unspawnNotes->items)
            if (auto* note = n.as<objects::Note>(); note && note->mustPress == player) return note->get_alpha();
        return -1;
    }
    std::vector<std::string> shownWords() const {
        std::vector<std::string> out;
        for (const auto& m : stage->mTexts->members)
            if (auto* t = dynamic_cast<MagicText*>(m.get()); t && !t->isDestroyed()) out.push_back(t->text);
        return out;
    }

    Ref<ClockedPlayScreen> play;
    Ref<SaffraStage> stage;
};

}  // namespace

TEST_F(SaffraShowTest, TheWholeShowAgainstTheSongClock) {
    ASSERT_TRUE(stage) << "the play screen builds the stage of the song";
    EXPECT_TRUE(stage->onPlayState);
    EXPECT_EQ(stage->blackUI->getCameras().at(0), play->camOther);  // above the HUD
    EXPECT_EQ(play->events->items.size(), 68u);
    ASSERT_TRUE(strip());
    ASSERT_FALSE(play->playerStrums->members.empty());
    ASSERT_GE(pendingNote(true), 0);

    // the curtain lifts from beat 5, on the song clock
    at(19);
    EXPECT_EQ(stage->blackUI->get_alpha(), 1);
    at(20);
    at(20, 2);
    EXPECT_GT(stage->blackUI->get_alpha(), 0.9);  // a slow start, eased in
    step(10);  // the song stands still: so does the fade
    EXPECT_GT(stage->blackUI->get_alpha(), 0.9);
    at(20, 4);
    EXPECT_EQ(stage->blackUI->get_alpha(), 0);

    // the television strip plays short runs and stops on set frames
    struct Run {
        int step;
        double hold;
        int frame;
    } runs[] = {{240, 0.9, 23}, {504, 0.6, 40}, {1024, 0.37, 50}, {1527, 0.39, 62}, {1824, 0.38, 73}, {2080, 0.38, 83}, {2208, 0.39, 95}};
    for (const Run& r : runs) {
        SCOPED_TRACE(r.step);
        at(r.step - 1);
        EXPECT_TRUE(strip()->get_paused());
        at(r.step);
        EXPECT_FALSE(strip()->get_paused());
        at(r.step, r.hold / 2);
        EXPECT_FALSE(strip()->get_paused());
        at(r.step, r.hold + 0.01);
        EXPECT_TRUE(strip()->get_paused());
        EXPECT_EQ(strip()->get_curFrame(), r.frame);
    }
    // the second shading layer came in with the run at step 1527
    EXPECT_EQ(stage->secondMult->get_alpha(), 1);

    // the video starts behind a flash of static; the HUD leaves
    at(2298);
    EXPECT_TRUE(videoPaused());
    EXPECT_EQ(stage->statics->get_alpha(), 0);
    at(2299);
    EXPECT_EQ(strip()->get_curFrame(), 40);
    EXPECT_TRUE(strip()->get_paused());
    EXPECT_EQ(stage->statics->get_alpha(), 1);
    EXPECT_FALSE(videoPaused());
    EXPECT_EQ(stage->videoSprite->get_alpha(), 1);
    EXPECT_EQ(stage->videoSprite->bitmap->startPos, static_cast<int32_t>(Conductor::songPosition));
    at(2300);
    at(2300, 1);
    for (bool player : {false, true}) {
        EXPECT_EQ(receptors(player), 0) << player;
        EXPECT_EQ(pendingNote(player), 0) << player;
    }
    at(2303);
    EXPECT_EQ(stage->statics->get_alpha(), 0);
    if (play->vocals) {
        play->vocals->set_volume(0);
        at(2332);
        EXPECT_EQ(play->vocals->get_volume(), 1);
    }

    // the words come one by one and leave line by line
    at(2336);
    EXPECT_EQ(shownWords(), (std::vector<std::string>{"Every"}));
    auto* first = stage->chosenMagic.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->letters.front()->ogpos[0], 795);
    EXPECT_EQ(first->letters.front()->ogpos[1], 1042);
    at(2362);
    EXPECT_EQ(shownWords().size(), 5u);
    EXPECT_TRUE(stage->leftverse->items.empty());  // the last word of the line fades with it
    at(2362, 0.29);
    EXPECT_EQ(first->MainAlpha, -1);  // waiting out the delay
    at(2362, 1.01);
    EXPECT_TRUE(shownWords().empty());
    at(2378);
    EXPECT_EQ(shownWords(), (std::vector<std::string>{"I"}));
    at(2513);
    EXPECT_EQ(stage->leftverse->items.size(), 10u);
    at(2518);
    EXPECT_TRUE(stage->leftverse->items.empty());  // cleared
    at(2521);
    EXPECT_EQ(stage->leftverse->items.size(), 1u);

    // the HUD comes back side by side while the last line runs
    at(2572);
    at(2572, 0.5);
    EXPECT_EQ(receptors(true), 1);
    EXPECT_EQ(receptors(false), 0);
    at(2589);
    at(2589, 1);  // the static's fade runs on frame time: the song's jump does not finish it
    EXPECT_LT(stage->statics->get_alpha(), 0.5);
    step(61);
    EXPECT_EQ(stage->statics->get_alpha(), 1);
    at(2591);
    EXPECT_EQ(stage->chosenMagic->text, "OPEN!");
    at(2608);
    at(2608, 0.5);
    EXPECT_EQ(receptors(false), 1);
    at(2611);
    EXPECT_EQ(stage->videoSprite->get_alpha(), 0);
    EXPECT_EQ(stage->statics->get_alpha(), 0);
    EXPECT_EQ(strip()->get_curFrame(), 95);

    // the end: the opponent's side leaves, the strip rewinds and the screen goes black
    at(2880);
    EXPECT_FALSE(strip()->get_paused());
    EXPECT_TRUE(strip()->reversed);
    at(2880, 1.5);
    EXPECT_EQ(receptors(false), 0);
    EXPECT_EQ(receptors(true), 1);
    at(2880, 9.01);
    EXPECT_LT(stage->blackUI->get_alpha(), 0.5);
    step(250);
    EXPECT_EQ(stage->blackUI->get_alpha(), 1);
    EXPECT_TRUE(play->events->items.empty());

    // every word was shown, in order, with the lengths of the schedule; the last one stays
    std::vector<size_t> lengths;
    for (const auto& m : stage->mTexts->members)
        if (auto* t = dynamic_cast<MagicText*>(m.get())) lengths.push_back(t->text.size());
    EXPECT_EQ(lengths, std::vector<size_t>(std::begin(kWordLengths), std::end(kWordLengths)));
    EXPECT_EQ(shownWords(), (std::vector<std::string>{"OPEN!"}));
}

TEST_F(SaffraShowTest, AJumpPastTheWholeShowRunsItInRegistrationOrder) {
    ASSERT_TRUE(stage);
    at(2880);  // a late start: everything falls due in one frame
    EXPECT_TRUE(play->events->items.empty());
    EXPECT_EQ(stage->chosenMagic->text, "OPEN!");
    EXPECT_EQ(strip()->get_curFrame(), 11);  // the rewind ran after the other frame settings
    EXPECT_EQ(stage->videoSprite->get_alpha(), 0);  // started at step 2299, hidden at 2611
    EXPECT_FALSE(videoPaused());
    // each line's fade took the words added before it in that frame: once the fades end only
    // the word the show never fades is left
    EXPECT_EQ(stage->mTexts->members.size(), std::size(kWordLengths));
    at(2880, 1.01);
    EXPECT_EQ(shownWords(), (std::vector<std::string>{"OPEN!"}));
}
