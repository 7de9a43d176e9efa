// The character editor's keys and mouse: camera, animation choice, offsets with copy,
// paste, reset and undo, frame stepping, the silhouettes, the help screen and leaving.
#include <gtest/gtest.h>

#include "backend/Paths.h"
#include "flixel/FlxCamera.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/math/FlxMath.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "states/PlayState.h"
#include "backend/Song.h"
#include "states/editors/CharacterEditorFixture.h"

namespace {

using chareditor::CharacterEditorTest;
using states::editors::CharacterEditorState;
using runtime::Dynamic;
using states::play::field;

// Adds held keys and short readers to the editor fixture. The readers go through the current state
// on each call, so they work only while the character editor is the screen on show.
class CharacterEditorKeys : public CharacterEditorTest {
protected:
    // Keeps the key down for the given frames, then steps once more so the release is seen; a hold
    // of 30 therefore takes 31 frames.
    void hold(KeyCode key, int frames) {
        driver->key(key, true);
        driver->step(frames);
        driver->key(key, false);
        driver->step();
    }
    double zoom() { return flixel::FlxG::camera()->get_zoom(); }
    // Reads the pair from the animation's record, which holds whole numbers, and not from the
    // sprite, which may hold fractions.
    std::string offsets(const std::string& anim) { return runtime::toString(field(record(anim), "offsets")); }
    // Needs a current animation, so it can't be used on a character without any.
    int frame() { return editor().character->animation().get_curAnim()->get_curFrame(); }
};

TEST_F(CharacterEditorKeys, TheCameraPansAndZoomsWithinItsBounds) {
    CharacterEditorState& screen = open("dad");
    EXPECT_EQ(screen.cameraZoomText->get_text(), "Zoom: 1x");
    const double x = flixel::FlxG::camera()->scroll().x;
    // Half a second at 60 frames a second moves the view 250 px to the left.
    hold(KeyCode::J, 30);  // 500 px a second
    EXPECT_NEAR(flixel::FlxG::camera()->scroll().x, x - 500.0 * 30 / 60, 1e-6);

    hold(KeyCode::E, 30);
    EXPECT_GT(zoom(), 1.4);
    // The label shows the zoom rounded to two decimals, while the camera keeps the full value.
    EXPECT_EQ(screen.cameraZoomText->get_text(), "Zoom: " + runtime::formatFloat(flixel::math::FlxMath::roundDecimal(zoom(), 2)) + "x");
    // Far more frames than needed, so an exact 3 shows that the zoom is held at its upper bound;
    // the long Q below does the same for 0.1.
    hold(KeyCode::E, 120);
    EXPECT_EQ(zoom(), 3);
    chord(KeyCode::LEFT_CTRL, KeyCode::R);  // resets the offset, not the zoom
    EXPECT_EQ(zoom(), 3);
    tap(KeyCode::R);
    EXPECT_EQ(zoom(), 1);
    EXPECT_EQ(screen.cameraZoomText->get_text(), "Zoom: 1x");
    hold(KeyCode::Q, 200);
    EXPECT_DOUBLE_EQ(zoom(), 0.1);
}

TEST_F(CharacterEditorKeys, OffsetsMoveByKeysAndMouseAndAreCopiedPastedResetAndUndone) {
    CharacterEditorState& screen = open("dad");
    objects::Character& dad = *screen.character;
    ASSERT_EQ(screen.curAnim, 0);
    chord(KeyCode::LEFT_CTRL, KeyCode::Z);  // nothing to undo yet
    EXPECT_EQ(offsets("idle"), "[0,0]");
    EXPECT_TRUE(screen.undoOffsets.isNull());

    // Fractions stay on the sprite and in the table; the file gets whole numbers.
    dad.offset().set(-3.7, 0);
    // Moving the picture right lowers its offset by one, from -3.7 to -4.7. The record drops the
    // fraction and gets -4, where rounding would give -5, and animOffsets keeps -4.7.
    tap(KeyCode::RIGHT);
    EXPECT_DOUBLE_EQ(dad.offset().x, -4.7);
    EXPECT_EQ(offsets("idle"), "[-4,0]");
    EXPECT_EQ(line(0), "idle: [-4,0]");
    EXPECT_DOUBLE_EQ(runtime::toFloat(dad.animOffsets->get(Dynamic("idle")).arrayPtr()->get(0)), -4.7);

    chord(KeyCode::LEFT_CTRL, KeyCode::C);
    tap(KeyCode::S);  // singLEFT
    EXPECT_EQ(screen.curAnim, 1);
    EXPECT_EQ(dad.getAnimationName(), "singLEFT");
    // With Shift one press counts for ten pixels, so y goes from 0 to -10.
    chord(KeyCode::LEFT_SHIFT, KeyCode::DOWN);
    EXPECT_EQ(offsets("singLEFT"), "[0,-10]");
    // Puts the pair copied from idle over singLEFT's own [0,-10], which becomes the value undo
    // returns to.
    chord(KeyCode::LEFT_CTRL, KeyCode::V);
    EXPECT_EQ(offsets("singLEFT"), "[-4,0]");
    for (int i = 0; i < 2; ++i) {  // undo goes back to before the paste, as often as asked
        chord(KeyCode::LEFT_CTRL, KeyCode::Z);
        EXPECT_EQ(offsets("singLEFT"), "[0,-10]");
    }
    // Moves the offset away from [0,-10], so the undo that follows has a key move to take back.
    tap(KeyCode::UP);
    chord(KeyCode::LEFT_CTRL, KeyCode::Z);
    EXPECT_EQ(offsets("singLEFT"), "[0,-10]");
    // W goes to the previous animation, here from index 1 to 0; the second press wraps from 0 to
    // 4, the last of dad's five.
    tap(KeyCode::W);  // another animation forgets the undo
    EXPECT_TRUE(screen.undoOffsets.isNull());
    tap(KeyCode::W);  // wraps round to the last
    EXPECT_EQ(screen.curAnim, 4);

    // Held: one step at once, then 60 a second after 0.6 s.
    const double before = dad.offset().x;
    // The first press gives 1. The delay takes 36 of the 59 frames, which leaves about 24 single
    // steps; the tolerance of 1 covers the frame on which the delay ends.
    hold(KeyCode::LEFT, 59);
    EXPECT_NEAR(dad.offset().x - before, 1 + 24, 1);

    // The right mouse button drags the picture along.
    const double x = dad.offset().x, y = dad.offset().y;
    // The pointer is brought to its start and stepped before the button goes down, so only the
    // later move of 30 right and 10 down counts as dragging. Both offsets fall by that much.
    driver->mouseMove(300, 300);
    driver->step();
    driver->mouseButton(MouseButton::RIGHT, true, 300, 300);
    driver->step();
    driver->mouseMove(330, 310);
    driver->step();
    driver->mouseButton(MouseButton::RIGHT, false, 330, 310);
    driver->step();
    EXPECT_EQ(dad.offset().x, x - 30);
    EXPECT_EQ(dad.offset().y, y - 10);
}

TEST_F(CharacterEditorKeys, FramesStepBackAndForthWrappingAndSpaceReplays) {
    CharacterEditorState& screen = open("dad");
    objects::Character& dad = *screen.character;
    const int last = dad.animation().get_curAnim()->get_numFrames() - 1;
    ASSERT_EQ(frame(), last);  // the editor opens on the last frame
    tap(KeyCode::D);
    EXPECT_EQ(frame(), 0);
    EXPECT_TRUE(dad.get_animPaused());
    tap(KeyCode::A);
    EXPECT_EQ(frame(), last);
    // One frame on from the last is frame 0, so landing on 3 means that Shift steps four frames at
    // a time.
    chord(KeyCode::LEFT_SHIFT, KeyCode::D);
    EXPECT_EQ(frame(), 3);
    EXPECT_EQ(screen.frameAdvanceText->get_text(), "Frames: ( 3 / " + std::to_string(last) + " )");
    driver->step(10);
    EXPECT_EQ(frame(), 3);  // still paused
    tap(KeyCode::SPACE);
    EXPECT_FALSE(dad.get_animPaused());
    // The replay starts at frame 0, but the tap itself lets some time pass, so frame 1 is allowed
    // too.
    EXPECT_LE(frame(), 1);
}

TEST_F(CharacterEditorKeys, WithoutAnimationsTheReadOutSaysSoAndTheKeysDoNothing) {
    folder->write("mods/characters/empty.json", R"({"image": "characters/OPPONENT", "animations": [], "healthicon": "dad"})");
    CharacterEditorState& screen = open("empty");
    EXPECT_TRUE(screen.character->isAnimationNull());
    EXPECT_EQ(screen.frameAdvanceText->get_text(), "ERROR: No Animation Found");
    // Opaque red. The cast is needed because the value is above the largest int32_t and get_color
    // returns a signed number.
    EXPECT_EQ(screen.frameAdvanceText->get_color(), static_cast<int32_t>(0xFFFF0000));
    // Replay, frame step, animation change and offset move each act on a current animation, and
    // here there is none to act on.
    tap(KeyCode::SPACE);
    tap(KeyCode::D);
    tap(KeyCode::S);
    tap(KeyCode::LEFT);
    EXPECT_TRUE(screen.character->isAnimationNull());
    EXPECT_EQ(screen.animationDropDown->get_selectedLabel(), "NO ANIMATIONS");
}

TEST_F(CharacterEditorKeys, TheHelpScreenAndSilhouettesToggleAndEscapeLeavesForTheMenus) {
    CharacterEditorState& screen = open("dad");
    EXPECT_TRUE(flixel::FlxG::mouse()->get_visible());
    int texts = 0;
    // Counts only the filled slots, since a group may hold null members.
    for (const auto& m : screen.helpTexts->members()) texts += m != nullptr;
    EXPECT_EQ(texts, 35);
    tap(KeyCode::F12);
    EXPECT_FALSE(screen.silhouettes->visible);
    tap(KeyCode::F1);
    EXPECT_TRUE(screen.helpBg->visible);
    EXPECT_TRUE(screen.helpTexts->visible);
    tap(KeyCode::ESCAPE);  // closes the help first
    EXPECT_FALSE(screen.helpTexts->visible);
    ASSERT_EQ(stateName(), "states.editors.CharacterEditorState");

    // Keys typed into a field stay there, and the volume keys are off meanwhile.
    click(*screen.imageInputText);
    tap(KeyCode::ESCAPE);
    tap(KeyCode::F1);
    driver->step();
    EXPECT_EQ(stateName(), "states.editors.CharacterEditorState");
    EXPECT_FALSE(screen.helpBg->visible);
    EXPECT_TRUE(flixel::FlxG::sound()->muteKeys->items.empty());
    // Clicking an empty spot takes the focus away and brings the volume keys back. Without it the
    // Escape below would still belong to the field.
    click(640, 700);
    driver->step();
    EXPECT_FALSE(flixel::FlxG::sound()->muteKeys->items.empty());

    // Opened from the menus, Escape goes back to them with the menu music.
    tap(KeyCode::ESCAPE);
    // The change of state may take a few frames; the loop ends at the first new state and gives up
    // after ten.
    for (int i = 0; i < 10 && stateName() == "states.editors.CharacterEditorState"; ++i) driver->step();
    EXPECT_EQ(stateName(), "states.editors.MasterEditorMenu");
    EXPECT_FALSE(flixel::FlxG::mouse()->get_visible());
    ASSERT_TRUE(flixel::FlxG::sound()->music);
    EXPECT_EQ(flixel::FlxG::sound()->music->get_sound(), backend::Paths::music("menuTheme"));
}

TEST_F(CharacterEditorKeys, OpenedFromThePlayScreenEscapeGoesBackToIt) {
    // The song is set before the editor opens because the play screen takes it from this static
    // when Escape returns there. The second argument of open asks for that return.
    states::PlayState::SONG = backend::Song::loadFromJson("tollgate-hard", "tollgate");
    open(runtime::toString(field(states::PlayState::SONG, "player2")), true);
    tap(KeyCode::ESCAPE);
    for (int i = 0; i < 10 && stateName() == "states.editors.CharacterEditorState"; ++i) driver->step();
    EXPECT_EQ(stateName(), "states.PlayState");
}

}  // namespace
