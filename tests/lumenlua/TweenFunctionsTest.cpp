// The Lua tween, timer and mouse-button functions on the game's own song: the objects and
// receptors end where the tweens send them, the completion hooks reach every script, tags
// are replaced and cancelled, and degenerate timers keep the game running.
#include "flixel/FlxG.h"
#include "lumenlua/ScriptedSong.h"
#include "lumenlua/ModchartSprite.h"
#include "objects/StrumNote.h"

using runtime::Dynamic;

namespace {

// Every hook of the library, written down in the play screen's variables as it comes.
const char* const kRecorder = R"(
    local function note(name, s) setVar(name, (getVar(name) or '') .. s .. ';') end
    function onTweenCompleted(tag, path) note('tweens', tag .. '|' .. tostring(path)) end
    function onTimerCompleted(tag, loops, left)
      note('timer_' .. tag, loops .. '|' .. left)
      if tag == 'again' then runTimer('again', 10) end
    end
    function ended(tag, path) note('ended', tag .. '|' .. path) end
    function began(tag, path) note('began', tag .. '|' .. path) end
    function moved(tag) setVar('moved_' .. tag, (getVar('moved_' .. tag) or 0) + 1) end
    function onUpdatePost()
      setVar('mouse', tostring(mouseClicked()) .. ',' .. tostring(mousePressed()) .. ',' .. tostring(mouseReleased()) .. ','
        .. tostring(mousePressed('Right')) .. ',' .. tostring(mousePressed('right')) .. ',' .. tostring(mouseClicked('middle')))
    end
)";

// Every test here reads its results from the variables that the hooks of `kRecorder` write. Most
// hooks append entries ending in ';', so the tests can count them and check their order.
class TweenFunctions : public ScriptedSong {
protected:
    // Hides the base's start, so a test that needs other scripts calls `ScriptedSong::start` by
    // its full name.
    void start() { ScriptedSong::start({{"mods/scripts/hooks.lua", kRecorder}}); }
    // Throws for a slot past the end or a member that is no sprite, so a wrong slot fails the test
    // instead of reading something else.
    flixel::FlxSprite& strum(size_t slot) { return dynamic_cast<flixel::FlxSprite&>(*play().strumLineNotes->members.at(slot)); }
    bool tagged(const char* tag) { return play().modchartTweens->exists(Dynamic(tag)); }
};

}  // namespace

TEST_F(TweenFunctions, FieldAndReceptorTweensEndOnTheirTargetsAndReportToTheScripts) {
    start();
    ASSERT_EQ(play().strumLineNotes->members.size(), 8u);
    // Receptor numbers wrap around the eight receptors and lose their fraction: 9 is slot 1, -3
    // counts as slot 0 and 2.9 is slot 2. An unknown ease name still ends on the target. Receptor
    // tweens hand their hook no path, which the recorder writes as "nil".
    const struct {
        std::string call;
        // A function and not a number, because the value is read after the tweens have run.
        std::function<double()> value;
        double target;
        std::string hook;
    } cases[] = {
        {"doTweenX('tx', 'boyfriend', 321, 0.1)", [&] { return play().boyfriend->x; }, 321, "tx|boyfriend"},
        {"doTweenY('ty', 'dad', 55, 0.1, 'quadOut')", [&] { return play().dad->y; }, 55, "ty|dad"},
        {"doTweenAngle('ta', 'iconP1', 45, 0.1, 'no such ease')", [&] { return play().iconP1->angle; }, 45, "ta|iconP1"},
        {"doTweenAlpha('tal', 'timeTxt', 0.25, 0.1)", [&] { return play().timeTxt->get_alpha(); }, 0.25, "tal|timeTxt"},
        {"doTweenZoom('tz', 'camOther', 1.5, 0.1)", [&] { return play().camOther->get_zoom(); }, 1.5, "tz|camOther"},
        {"noteTweenX('nx', 9, 500, 0.1)", [&] { return strum(1).x; }, 500, "nx|nil"},
        {"noteTweenY('ny', -3, 40, 0.1)", [&] { return strum(0).y; }, 40, "ny|nil"},
        {"noteTweenAngle('nan', 2.9, 90, 0.1)", [&] { return strum(2).angle; }, 90, "nan|nil"},
        {"noteTweenDirection('nd', 4, 45, 0.1)", [&] { return dynamic_cast<objects::StrumNote&>(*play().strumLineNotes->members[4]).direction; }, 45, "nd|nil"},
        {"noteTweenAlpha('nal', 7, 0.5, 0.1)", [&] { return strum(7).get_alpha(); }, 0.5, "nal|nil"},
    };
    for (const auto& c : cases) run(c.call);
    // No frame has passed since the first call, so all the tags must be held at once.
    EXPECT_EQ(play().modchartTweens->keys().size(), std::size(cases));
    step(15);
    const std::string hooks = text("tweens");
    for (const auto& c : cases) {
        EXPECT_NEAR(c.value(), c.target, 1e-9) << c.call;
        EXPECT_NE(hooks.find(c.hook + ";"), std::string::npos) << c.call << " in " << hooks;
    }
    // A finished tween of this kind gives up its tag.
    EXPECT_TRUE(play().modchartTweens->keys().empty());
}

TEST_F(TweenFunctions, ATagNamesOneTweenAndFailedCallsStillCancelIt) {
    start();
    // The second call replaces the first tween before a frame runs. Only the tween to 20 may end,
    // so the hook comes once.
    run("doTweenY('twice', 'dad', 10, 0.05) doTweenY('twice', 'dad', 20, 0.1)");
    step(12);
    EXPECT_EQ(text("tweens"), "twice|dad;");
    EXPECT_NEAR(play().dad->y, 20, 1e-9);

    const std::pair<const char*, const char*> failing[] = {
        {"doTweenX('kept', 'nothing.here', 1, 1)", "doTweenX: Couldnt find object: nothing.here"},
        {"doTweenColor('kept', 'nothing', 'red', 1)", "doTweenColor: Couldnt find object: nothing"},
        {"startTween('kept', 'nothing', {x = 1}, 1, {})", "startTween: Couldnt find object: nothing"},
        {"startTween('kept', 'boyfriend', nil, 1, {})", "startTween: No values on 2nd argument!"},
    };
    // The running tween lasts 10 seconds, far longer than this test steps, so its tag can only go
    // because the failing call cancelled it. That holds for a missing object and for missing
    // values alike.
    for (const auto& [call, line] : failing) {
        run("doTweenX('kept', 'boyfriend', 0, 10)");
        ASSERT_TRUE(tagged("kept"));
        run(call);
        EXPECT_FALSE(tagged("kept")) << call;
        EXPECT_TRUE(shown(line)) << call << ::testing::PrintToString(debugLines());
    }
    // The options table is left out here, which raises an error instead of giving a line, and no
    // tween is kept under the tag.
    const Dynamic error = run("local ok, err = pcall(startTween, 'opts', 'boyfriend', {x = 1}, 1) return err");
    EXPECT_NE(runtime::toString(error).find("CALLBACK ERROR!"), std::string::npos) << runtime::toString(error);
    EXPECT_FALSE(tagged("opts"));
    run("doTweenX('gone', 'boyfriend', 900, 0.05) cancelTween('gone') cancelTween('never there')");
    step(6);
    EXPECT_FALSE(tagged("gone"));
    // Still the one entry from the start of the test: cancelled tweens, 'kept' and 'gone' alike,
    // report no completion.
    EXPECT_EQ(text("tweens"), "twice|dad;");
}

TEST_F(TweenFunctions, StartTweenCallsTheHooksItsOptionsNameAndKeepsTagsOfLastingTypes) {
    start();
    // The type is read in either case, 'loop' or 'PERSIST', and a field may be a path such as
    // 'scale.x'.
    run(R"(
        startTween('loop', 'dad', {alpha = 0.2}, 0.05, {type = 'loop', onComplete = 'ended', onStart = 'began', onUpdate = 'moved'})
        startTween('once', 'gf', {x = 10, ['scale.x'] = 2}, 0.05, {onComplete = 'ended', ease = 'sineInOut'})
        startTween('persist', 'boyfriend', {y = 5}, 0.05, {type = 'PERSIST', onComplete = 'ended', startDelay = 0.05})
    )");
    step(24);
    const std::string ended = text("ended");
    // 'once' and 'persist' add one entry each to the same variable; taking those 2 away leaves the
    // rounds of 'loop', at least 3.
    EXPECT_GE(std::count(ended.begin(), ended.end(), ';') - 2, 3) << ended;
    EXPECT_NE(ended.find("once|gf;"), std::string::npos);
    EXPECT_NE(ended.find("persist|boyfriend;"), std::string::npos);
    // First and last place being equal means that 'persist' ended exactly once, though its tag
    // stays below.
    EXPECT_EQ(ended.find("persist|boyfriend;"), ended.rfind("persist|boyfriend;"));
    // onStart comes once for the whole tween, not once for every round.
    EXPECT_EQ(text("began"), "loop|dad;");
    EXPECT_GE(number("moved_loop"), 1);
    EXPECT_NEAR(play().gf->x, 10, 1e-9);
    EXPECT_NEAR(play().gf->scale().x, 2, 1e-9);
    EXPECT_NEAR(play().boyfriend->y, 5, 1e-9);
    EXPECT_FALSE(tagged("once"));
    EXPECT_TRUE(tagged("loop"));
    EXPECT_TRUE(tagged("persist"));

    run("cancelTween('loop')");
    const std::string before = text("ended");
    step(10);
    EXPECT_EQ(text("ended"), before);
    EXPECT_FALSE(tagged("loop"));
}

TEST_F(TweenFunctions, ColourTweensStartFromTheObjectsAlphaAndReadColourTextsTolerantly) {
    start();
    auto sprite = runtime::make<lumenlua::ModchartSprite>(0, 0);
    sprite->makeGraphic(10, 10, static_cast<int32_t>(0xFFFFFFFF), false, "");
    sprite->set_alpha(0.5);
    play().modchartSprites->set(Dynamic("box"), Dynamic(sprite));
    play().add(sprite);

    run("doTweenColor('slow', 'box', 'blue', 100)");
    step();
    // Half alpha is 127.5 of 255, stored as 128. Over 100 seconds one step hardly moves the
    // colour, so a start from full alpha would show here as a value near 1.
    EXPECT_NEAR(sprite->get_alpha(), 128 / 255.0, 0.01);
    // The 0x80 in front of the first colour does not become the final alpha, since each tween must
    // end at 1. A text that is no colour counts as white.
    const struct {
        const char* colour;
        uint32_t rgb;
    } cases[] = {{"0x80FF0000", 0xFF0000}, {"00FF00", 0x00FF00}, {"#0000FF", 0x0000FF}, {"not a colour", 0xFFFFFF}};
    for (const auto& c : cases) {
        // The tag 'slow' is used again, so the first round also replaces the 100 second tween,
        // which would otherwise go on writing the colour.
        run(std::string("doTweenColor('slow', 'box', '") + c.colour + "', 0.05)");
        step(6);
        EXPECT_EQ(static_cast<uint32_t>(sprite->get_color()) & 0xFFFFFF, c.rgb) << c.colour;
        EXPECT_NEAR(sprite->get_alpha(), 1, 1e-9) << c.colour;
    }
    run("doTweenColor('camera', 'camGame', 'red', 0.05)");
    step(6);
    EXPECT_NE(text("tweens").find("camera|camGame;"), std::string::npos) << text("tweens");
}

TEST_F(TweenFunctions, ReceptorTweensBeforeTheCountdownFailAsCallbackErrors) {
    // onCreate runs before there are receptors, so wrapping the receptor number divides by a count
    // of 0. pcall hands the script the message, and no step is needed because the hook runs during
    // the start.
    ScriptedSong::start({{"mods/scripts/early.lua", "function onCreate() local ok, err = pcall(noteTweenX, 'n', 0, 10, 1) setVar('err', err) end"}});
    EXPECT_NE(text("err").find("CALLBACK ERROR! Mod by 0 Error."), std::string::npos) << text("err");
}

TEST_F(TweenFunctions, TimersReportEveryLoopAndAnEndlessZeroPeriodOneRunsOncePerFrame) {
    start();
    // 'one' relies on the default time and loop count. 'forever' has a period of 0 and a loop
    // count of 0, which means endless.
    run("runTimer('one') runTimer('three', 0.05, 3) runTimer('again', 0.05, 1) runTimer('forever', 0, 0)");
    step(10);
    const std::string endless = text("timer_forever");
    // Ten steps, ten reports: a period of 0 fires once in a frame and does not spin inside it.
    EXPECT_EQ(std::count(endless.begin(), endless.end(), ';'), 10) << endless;
    // What is left is the loop count minus the loops done, so an endless timer counts down from 0:
    // -1, -2, -3.
    EXPECT_EQ(endless.substr(0, 18), "0|-1;0|-2;0|-3;0|-");
    EXPECT_EQ(text("timer_three"), "3|2;3|1;3|0;");
    EXPECT_EQ(text("timer_again"), "1|0;");
    EXPECT_TRUE(play().modchartTimers->exists(Dynamic("again")));  // the tag went before the hook, so its new timer keeps it
    // Null and not an empty text, as the recorder has not yet written for this tag.
    EXPECT_TRUE(variable("timer_one").isNull());
    const double position = backend::Conductor::songPosition;
    step(55);
    EXPECT_EQ(text("timer_one"), "1|0;");
    EXPECT_GT(backend::Conductor::songPosition, position + 500);
    EXPECT_FALSE(play().modchartTimers->exists(Dynamic("one")));
    EXPECT_TRUE(play().modchartTimers->exists(Dynamic("forever")));
    run("cancelTimer('forever')");
    const std::string stopped = text("timer_forever");
    step(5);
    EXPECT_EQ(text("timer_forever"), stopped);
    run("cancelTimer('again')");
    // 'one' and 'three' dropped their tags when their loops ran out, so cancelling the other two
    // leaves nothing.
    EXPECT_TRUE(play().modchartTimers->keys().empty());
}

TEST_F(TweenFunctions, MouseButtonsAnswerForTheFrameTheyChangeIn) {
    start();
    driver->mouseButton(lime::ui::MouseButton::LEFT, true, 100, 100);
    step();
    // In the recorder's order: left clicked, pressed, released, then 'Right' pressed, 'right'
    // pressed, 'middle' clicked. The fourth is true because the button name is case-sensitive and
    // 'Right' is answered for the left button.
    EXPECT_EQ(text("mouse"), "true,true,false,true,false,false");
    step();
    // The button is still down, so only the click is over.
    EXPECT_EQ(text("mouse"), "false,true,false,true,false,false");
    driver->mouseButton(lime::ui::MouseButton::LEFT, false, 100, 100);
    driver->mouseButton(lime::ui::MouseButton::RIGHT, true, 100, 100);
    step();
    // 'Right' turns false with the left button while 'right' turns true, and the release is seen
    // in the frame it happens.
    EXPECT_EQ(text("mouse"), "false,false,true,false,true,false");
}
