// Typed text, attached text and sprite, the check box and the story menu's week titles.
#include <cmath>

#include "MenuFixture.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "objects/AttachedSprite.h"
#include "objects/AttachedText.h"
#include "objects/CheckboxThingie.h"
#include "objects/MenuItem.h"
#include "objects/TypedAlphabet.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/Registry.h"

using objects::AttachedSprite;
using objects::AttachedText;
using objects::CheckboxThingie;
using objects::MenuItem;
using objects::TypedAlphabet;
using runtime::make;
using runtime::Ref;

namespace {

// Sounds started through the sound front end so far.
size_t soundsPlayed() { return flixel::FlxG::sound()->list->members.size(); }

// Each visible flag adds 0 or 1. Spaces have no entry in letters, so "ab cd" can reach 4 at most.
int visibleLetters(const TypedAlphabet& t) {
    int n = 0;
    for (auto& l : t.letters) n += l->visible;
    return n;
}

// Couples a typed text with a count of its finish callbacks, so a test can tell a text that
// finished once from one that keeps reporting it.
struct Typing {
    Ref<TypedAlphabet> text;
    int finished = 0;
    explicit Typing(const std::string& s, double delay = 0.05) : text(make<TypedAlphabet>(0, 0, s, delay)) {
        // The callback holds a plain pointer to this object. A Typing must therefore stay where it
        // was built: a copied or moved one would leave the text counting into the old object.
        text->onFinish = runtime::Dynamic(runtime::makeFunction([this](runtime::Args) -> runtime::Dynamic {
            ++finished;
            return nullptr;
        }));
    }
};

std::string animName(flixel::FlxSprite& s) { return s.get_animation()->curAnim() ? s.get_animation()->curAnim()->name : ""; }

}  // namespace

TEST_F(MenuTest, TypedTextShowsALetterEachDelay) {
    Typing typing("ab cd");
    auto& t = *typing.text;
    EXPECT_FALSE(t.bold);
    // Four letters for five characters: the space gets no letter, and the timing below shows that
    // it costs no delay either.
    ASSERT_EQ(t.letters.size(), 4u);
    EXPECT_EQ(visibleLetters(t), 0);
    const size_t before = soundsPlayed();
    // At 1/60 s a frame, a letter every third frame; the last one finishes in its own frame.
    for (int frame = 1; frame <= 12; ++frame) {
        t.update(1.0 / 60);
        // Three frames of 1/60 s make one delay of 0.05 s, and the integer division follows that:
        // frames 1 and 2 give 0, frame 3 gives 1, frame 12 gives 4.
        EXPECT_EQ(visibleLetters(t), frame / 3) << frame;
        EXPECT_EQ(t.finishedText, frame >= 12) << frame;
    }
    EXPECT_EQ(typing.finished, 1);
    EXPECT_EQ(soundsPlayed() - before, 4u);
    // A frame that overshoots the delay does not shorten the wait for the next letter.
    t.resetDialogue();
    // Runs 0.04 s over the delay. Were the surplus kept, the next 0.02 s would bring the wait to
    // 0.06 s and show a second letter. Instead the wait restarts at zero, and 0.02 + 0.03 s are
    // needed.
    t.update(0.09);
    t.update(0.02);
    EXPECT_EQ(visibleLetters(t), 1);
    t.update(0.03);
    EXPECT_EQ(visibleLetters(t), 2);
    // Goes on long after the last letter: the count rises by one for the second run and not once
    // for each later frame.
    for (int i = 0; i < 100; ++i) t.update(1.0 / 60);
    EXPECT_EQ(typing.finished, 2);
}

TEST_F(MenuTest, FastTypingSoundsEveryOtherLetter) {
    const struct {
        double delay;
        int frames;
        size_t sounds;
    } cases[] = {{0.02, 6, 3}, {0.0, 1, 0}};  // fast: letters 1, 3 and 5 sound; no delay: all at once, the first step is silent
    for (const auto& c : cases) {
        Typing typing("abcdef", c.delay);
        const size_t before = soundsPlayed();
        // At a delay of 0.02 s each update shows one letter, so six are needed. At delay 0 a
        // single update must show all six and also finish.
        for (int i = 0; i < c.frames; ++i) typing.text->update(0.02);
        EXPECT_TRUE(typing.text->finishedText) << c.delay;
        EXPECT_EQ(visibleLetters(*typing.text), 6) << c.delay;
        EXPECT_EQ(soundsPlayed() - before, c.sounds) << c.delay;
        EXPECT_EQ(typing.finished, 1);
    }
    // No letters: done at the first step, which sounds once at the default delay.
    Typing empty("");
    const size_t before = soundsPlayed();
    // The empty text still waits for one full delay: 0.04 s is too short and the further 0.01 s
    // completes the 0.05 s.
    empty.text->update(0.04);
    EXPECT_FALSE(empty.text->finishedText);
    empty.text->update(0.01);
    EXPECT_TRUE(empty.text->finishedText);
    EXPECT_EQ(soundsPlayed() - before, 1u);
}

TEST_F(MenuTest, TypedTextFinishesAndRestarts) {
    Typing typing("abc", 0.01);
    auto& t = *typing.text;
    size_t before = soundsPlayed();
    // Shows all the letters at once and sounds once for the lot, not once for each letter.
    t.finishText();
    EXPECT_EQ(visibleLetters(t), 3);
    EXPECT_TRUE(t.finishedText);
    EXPECT_EQ(soundsPlayed() - before, 1u);  // even at a fast delay
    // The text has already finished, so a second call neither plays the sound nor runs the
    // callback again.
    t.finishText();
    EXPECT_EQ(typing.finished, 1);
    EXPECT_EQ(soundsPlayed() - before, 1u);
    // A reset starts again from the first letter.
    t.resetDialogue();
    EXPECT_EQ(visibleLetters(t), 0);
    t.update(0.01);
    EXPECT_TRUE(t.letters[0]->visible);
    EXPECT_FALSE(t.letters[1]->visible);
    // A new text mid-typing hides the new letters and restarts typing.
    t.set_text("wxyz");
    // The letters are rebuilt for the new string, so t.letters must be read again after set_text
    // and not kept from before.
    EXPECT_EQ(t.letters.size(), 4u);
    EXPECT_EQ(visibleLetters(t), 0);
    EXPECT_FALSE(t.finishedText);
    // An index of -1 means that no letter has been shown yet; the first step moves it to letter 0.
    EXPECT_EQ(t._curLetter, -1);
    // A silent text types without sounds, also when finished at once.
    t.sound = "";
    // The count is taken afresh, since earlier parts of this test have already played sounds.
    before = soundsPlayed();
    t.update(0.01);
    t.finishText();
    EXPECT_EQ(soundsPlayed(), before);
    // Text assigned by name runs the typed override.
    runtime::setField(runtime::Dynamic(typing.text), runtime::Symbol("text"), "hi");
    // Checks that the write by name reaches the typed setter and not just the plain text one,
    // which would leave the new letters showing.
    EXPECT_EQ(visibleLetters(t), 0);
    EXPECT_FALSE(t.finishedText);
}

TEST_F(MenuTest, AttachedTextFollowsItsTracker) {
    auto tracker = make<flixel::FlxSprite>(100, 50);
    auto text = make<AttachedText>("on", 10, 5, false, 0.5);
    EXPECT_DOUBLE_EQ(text->get_scaleX(), 0.5);
    // Following needs an update but no elapsed time, so zero is enough to place the text
    // throughout this test.
    text->update(0);
    EXPECT_DOUBLE_EQ(text->x, 0);  // no tracker: stays
    text->sprTracker = tracker;
    tracker->set_alpha(0.3);
    text->update(0);
    // The tracker's position plus the offsets given at creation: 100 + 10 and 50 + 5. The letters
    // must move along with the group, which the first letter's x checks.
    EXPECT_DOUBLE_EQ(text->x, 110);
    EXPECT_DOUBLE_EQ(text->y, 55);
    EXPECT_DOUBLE_EQ(text->letters[0]->x, 110);
    EXPECT_DOUBLE_EQ(text->get_alpha(), 1);  // opacity is not copied by default
    tracker->visible = false;
    text->copyAlpha = true;
    text->update(0);
    // The hidden state is copied without the test switching it on, while opacity had to wait for
    // copyAlpha.
    EXPECT_FALSE(text->visible);
    EXPECT_DOUBLE_EQ(text->get_alpha(), 0.3);
    // Anything but a sprite written by name is stored as null.
    runtime::setField(runtime::Dynamic(text), runtime::Symbol("sprTracker"), "not a sprite");
    EXPECT_EQ(text->sprTracker, nullptr);
}

TEST_F(MenuTest, AttachedSpriteFollowsItsTracker) {
    auto sprite = make<AttachedSprite>("chart_quant", "chart_quant");
    // Guards the lines below, which dereference the current animation.
    ASSERT_NE(sprite->get_animation()->curAnim(), nullptr);
    EXPECT_EQ(animName(*sprite), "idle");
    EXPECT_FALSE(sprite->get_animation()->curAnim()->get_looped());
    EXPECT_DOUBLE_EQ(sprite->get_animation()->curAnim()->get_frameRate(), 24);
    // The fourth argument turns looping on; the first sprite left it out and plays once.
    EXPECT_TRUE(make<AttachedSprite>("chart_quant", "chart_quant", std::nullopt, true)->get_animation()->curAnim()->get_looped());
    // A still image is looked up without the library.
    EXPECT_GT(make<AttachedSprite>("chart_quant", std::nullopt, "nowhere")->frameWidth, 0);

    // With no tracker, nothing is copied and the sprite keeps its own scroll factor of 0.
    sprite->update(0);
    EXPECT_DOUBLE_EQ(sprite->scrollFactor().x, 0);
    auto tracker = make<flixel::FlxSprite>(40, 60);
    tracker->scrollFactor().set(0.5, 0.7);
    tracker->angle = 30;
    tracker->set_alpha(0.8);
    tracker->visible = false;
    sprite->sprTracker = tracker;
    sprite->xAdd = -5;
    sprite->yAdd = 7;
    sprite->angleAdd = 15;
    sprite->alphaMult = 0.5;
    // One update combines the tracker with the adjustments: x 40 - 5 = 35, y 60 + 7 = 67, angle 30
    // + 15 = 45, opacity 0.8 x 0.5 = 0.4. The scroll factor is copied as it is.
    sprite->update(0);
    EXPECT_DOUBLE_EQ(sprite->x, 35);
    EXPECT_DOUBLE_EQ(sprite->y, 67);
    EXPECT_DOUBLE_EQ(sprite->scrollFactor().y, 0.7);
    EXPECT_DOUBLE_EQ(sprite->angle, 45);
    EXPECT_DOUBLE_EQ(sprite->get_alpha(), 0.4);
    // The tracker is already hidden here, but unlike AttachedText this sprite ignores that until
    // copyVisible is set.
    EXPECT_TRUE(sprite->visible);
    sprite->copyVisible = true;
    sprite->update(0);
    EXPECT_FALSE(sprite->visible);
}

TEST_F(MenuTest, CheckBoxRestsAndTransitions) {
    for (bool value : {true, false}) {
        // A new box starts in its resting animation, without playing the transition. Each
        // animation has its own offset, so the offset must change whenever the animation does.
        auto box = make<CheckboxThingie>(0, 0, value);
        EXPECT_EQ(animName(*box), value ? "checked" : "unchecked");
        EXPECT_DOUBLE_EQ(box->offset().x, value ? 3 : 0);
        EXPECT_DOUBLE_EQ(box->offset().y, value ? 12 : 2);
        EXPECT_EQ(box->get_daValue(), value);
    }
    auto box = make<CheckboxThingie>(0, 0, false);
    auto frames = make<flixel::FlxSprite>();
    frames->set_frames(backend::Paths::getSparrowAtlas("checkboxanim"));
    // The hitbox is 0.9 of the sheet's frame width with the fraction cut off, hence trunc and not
    // rounding.
    EXPECT_DOUBLE_EQ(box->get_width(), std::trunc(0.9 * frames->get_width()));

    box->set_daValue(true);
    EXPECT_EQ(animName(*box), "checking");
    EXPECT_DOUBLE_EQ(box->offset().x, 34);
    // Moves the transition past frame 0, so that a restart by the repeated set_daValue(true) would
    // show.
    box->update(1.0 / 24);
    const int32_t frame = box->get_animation()->curAnim()->get_curFrame();
    EXPECT_GT(frame, 0);
    box->set_daValue(true);  // already heading there: no restart
    EXPECT_EQ(box->get_animation()->curAnim()->get_curFrame(), frame);
    // Changing the value during a transition does not wait for it to end: the opposite one starts
    // from its first frame.
    box->set_daValue(false);  // turns back at once
    EXPECT_EQ(animName(*box), "unchecking");
    EXPECT_EQ(box->get_animation()->curAnim()->get_curFrame(), 0);
    EXPECT_DOUBLE_EQ(box->offset().y, 28);
    // Twenty steps are enough for the transition to run out; its end then brings in the resting
    // animation together with that animation's offset.
    for (int i = 0; i < 20; ++i) box->update(1.0 / 24);
    EXPECT_EQ(animName(*box), "unchecked");
    EXPECT_DOUBLE_EQ(box->offset().y, 2);
    // Written by name as a property, the value animates too.
    runtime::setField(runtime::Dynamic(box), runtime::Symbol("daValue"), true);
    for (int i = 0; i < 20; ++i) box->update(1.0 / 24);
    EXPECT_EQ(animName(*box), "checked");
    EXPECT_TRUE(runtime::getField(runtime::Dynamic(box), runtime::Symbol("daValue")).boolValue());
}

TEST_F(MenuTest, CheckBoxFollowsItsTrackerButNotItsVisibility) {
    auto box = make<CheckboxThingie>(5, 6);
    box->update(0);
    EXPECT_DOUBLE_EQ(box->x, 5);
    auto tracker = make<flixel::FlxSprite>(200, 100);
    tracker->set_alpha(0.5);
    tracker->visible = false;
    box->sprTracker = tracker;
    box->update(0);
    // The box sits 130 left of and 30 below the tracker's corner: 200 - 130 = 70 and 100 + 30 =
    // 130. The offsets below are added to that, giving 80 and 126.
    EXPECT_DOUBLE_EQ(box->x, 70);
    EXPECT_DOUBLE_EQ(box->y, 130);
    EXPECT_DOUBLE_EQ(box->get_alpha(), 0.5);
    EXPECT_TRUE(box->visible);
    box->offsetX = 10;
    box->offsetY = -4;
    box->copyAlpha = false;
    tracker->set_alpha(1);
    box->update(0);
    EXPECT_DOUBLE_EQ(box->x, 80);
    EXPECT_DOUBLE_EQ(box->y, 126);
    // The tracker is now fully opaque, but with copyAlpha off the box keeps the 0.5 it copied
    // last.
    EXPECT_DOUBLE_EQ(box->get_alpha(), 0.5);
}

TEST_F(MenuTest, WeekTitleGlidesToItsRow) {
    auto item = make<MenuItem>(30, 0, "tollgate");
    EXPECT_GT(item->frameWidth, 0);
    item->update(1.0 / 60);
    // The title starts at y = 0 and nears its row at 480 exponentially. One frame of 1/60 s closes
    // 1 - exp(-0.17) of the gap, a rate of 10.2 a second.
    EXPECT_NEAR(item->y, 480 * (1 - std::exp(-0.17)), 1e-9);
    EXPECT_DOUBLE_EQ(item->x, 30);
    // Rows are 120 apart around 480: row 1 rests at 480 + 120 = 600 and row -2 at 480 - 240 = 240.
    // After 200 frames the remaining gap has shrunk by exp(-34), far below the tolerance.
    for (const auto& [target, settle] : {std::pair{0.0, 480.0}, {1.0, 600.0}, {-2.0, 240.0}}) {
        item->targetY = target;
        for (int i = 0; i < 200; ++i) item->update(1.0 / 60);
        EXPECT_NEAR(item->y, settle, 1e-6) << target;
    }
    // Without a picture it still glides.
    auto missing = make<MenuItem>(0, 0, "no-such-week");
    EXPECT_EQ(missing->get_graphic(), nullptr);
    missing->update(0.5);
    // Half a second in a single step leaves exp(-5.1), about 0.6 percent, of the 480 still to go.
    EXPECT_GT(missing->y, 400);
}

TEST_F(MenuTest, WeekTitleFlashes) {
    auto item = make<MenuItem>(0, 0, "tollgate");
    // These ARGB values do not fit a positive int32_t, so they are cast to the signed form that
    // get_color returns.
    const int32_t cyan = static_cast<int32_t>(0xFF33FFFF), white = static_cast<int32_t>(0xFFFFFFFF);
    EXPECT_EQ(item->get_color(), white);
    item->update(0.1);
    EXPECT_EQ(item->get_color(), white);  // not flashing: the tint is left alone
    // Called by name with no argument, the setter takes the flag as true, and the tint changes at
    // once without waiting for an update.
    runtime::callField(runtime::Dynamic(item), runtime::Symbol("set_isFlashing"), {});
    EXPECT_TRUE(item->get_isFlashing());
    EXPECT_EQ(item->get_color(), cyan);
    // Phases count elapsed time x update rate x flashes_ps: at 0.1 s, 60 and 6 that is 36, even.
    flixel::FlxG::set_updateFramerate(60);
    item->update(0.1);
    EXPECT_EQ(item->get_color(), cyan);
    // One 360th of a second adds exactly one phase at 60 x 6: 36 becomes 37, which is odd, so the
    // white half shows.
    item->update(1.0 / 360);
    EXPECT_EQ(item->get_color(), white);
    // Switching off clears the elapsed count as well, so the next flash starts from its first
    // phase.
    item->set_isFlashing(false);
    EXPECT_EQ(item->get_color(), white);
    EXPECT_DOUBLE_EQ(item->_flashingElapsed, 0);
}

TEST_F(MenuTest, WidgetsAreMadeByName) {
    const struct {
        const char* name;
        std::vector<runtime::Dynamic> args;
    } cases[] = {{"objects.TypedAlphabet", {}},
                 {"objects.TypedAlphabet", {1.0, 2.0, runtime::Dynamic("ab"), nullptr, nullptr}},
                 {"objects.AttachedText", {runtime::Dynamic("x"), nullptr, nullptr, nullptr, nullptr}},
                 {"objects.AttachedSprite", {}},
                 {"objects.CheckboxThingie", {}},
                 {"objects.MenuItem", {}}};
    // Besides empty argument lists, the table passes null for trailing arguments, as a caller by
    // name may do; creation must accept both.
    for (const auto& c : cases) {
        const runtime::ClassInfo* cls = runtime::Registry::findClass(c.name);
        ASSERT_NE(cls, nullptr) << c.name;
        EXPECT_NE(cls->create(c.args).get(), nullptr) << c.name;
    }
    // Created without arguments, the text must get the same defaults as the C++ constructor gives:
    // a delay of 0.05 s and a face that is not bold.
    runtime::Dynamic typed(runtime::Registry::findClass("objects.TypedAlphabet")->create({}));
    EXPECT_DOUBLE_EQ(typed.as<TypedAlphabet>()->delay, 0.05);
    EXPECT_FALSE(typed.as<TypedAlphabet>()->bold);
    const runtime::Dynamic textArgs[] = {runtime::Dynamic("x"), nullptr, nullptr, nullptr, nullptr};
    runtime::Dynamic attached(runtime::Registry::findClass("objects.AttachedText")->create(textArgs));
    // The null scale argument must become the default of 1; taken as a number it would shrink the
    // text to nothing.
    EXPECT_DOUBLE_EQ(attached.as<AttachedText>()->get_scaleX(), 1);
}
