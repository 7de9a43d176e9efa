/*
 * Checks receptors through the animation they play: it decides whether the palette shader is
 * attached, and a countdown in update() brings it back to "static". The other tests cover lane
 * positions, the choice of texture and the pixel sheet. Stage, chart and screen width are static
 * and are set before the receptors that depend on them are built.
 */
#include "ObjectFixture.h"
#include "objects/StrumNote.h"

using objects::StrumNote;
using runtime::make;
using runtime::Symbol;

namespace {

// Owns one receptor and destroys it at the end of the scope, also when an ASSERT leaves the test
// early.
struct Strum {
    runtime::Ref<StrumNote> s;
    Strum(double x, double y, int lane, int player) : s(make<StrumNote>(x, y, lane, player)) {}
    ~Strum() { s->destroy(); }
    StrumNote* operator->() const { return s.get(); }
};

}  // namespace

TEST_F(ObjectTest, ReceptorPaletteFollowsTheAnimation) {
    Strum s(0, 0, 0, 0);
    EXPECT_FALSE(s->shader);
    s->playAnim("pressed");
    EXPECT_TRUE(s->shader);
    s->playAnim("static");
    EXPECT_FALSE(s->shader);

    chart()->set(Symbol("disableNoteRGB"), true);
    Strum off(0, 0, 1, 0);
    for (const char* a : {"static", "pressed", "confirm"}) {
        off->playAnim(a);
        EXPECT_FALSE(off->shader) << a;
    }
}

TEST_F(ObjectTest, ReceptorReturnsToIdleWhenResetRunsOut) {
    Strum s(0, 0, 3, 1);
    s->playAnim("confirm", true);
    // 0.25 and its halves are exact in binary, so the second step lands on 0 exactly.
    s->resetAnim = 0.25;
    s->update(0.125);
    EXPECT_EQ(s->animation().get_name(), "confirm");
    s->update(0.125);
    EXPECT_EQ(s->animation().get_name(), "static");
    EXPECT_EQ(s->resetAnim, 0);
    s->playAnim("pressed");
    // A value that is not positive means no countdown, so "pressed" stays.
    s->resetAnim = -1;
    s->update(1);
    EXPECT_EQ(s->animation().get_name(), "pressed");
}

TEST_F(ObjectTest, ReceptorsStandInTheirLanes) {
    flixel::FlxG::width = 1280;
    for (int player = 0; player < 2; ++player)
        for (int lane = 0; lane < 4; ++lane) {
            Strum s(42, 50, lane, player);
            s->postAddedToGroup();
            // Player 1 starts half of the 1280 width further right: lane 3 gives 42 + 336 + 50 +
            // 640 = 1068.
            EXPECT_DOUBLE_EQ(s->get_x(), 42 + 112 * lane + 50 + 640 * player);
            EXPECT_EQ(s->ID, lane);
            EXPECT_EQ(s->animation().get_name(), "static");
        }
}

TEST_F(ObjectTest, ReceptorTexturesAndSkins) {
    Strum s(0, 0, 2, 0);
    EXPECT_EQ(s->get_texture().value_or(""), "noteSkins/NOTE_assets");
    s->playAnim("confirm");
    s->animation().set_frameIndex(s->animation().get_frameIndex());
    auto frames = s->get_frames();
    s->set_texture(std::string("noteSkins/NOTE_assets"));  // same value: no reload
    EXPECT_EQ(s->get_frames(), frames);
    EXPECT_EQ(s->animation().get_name(), "confirm");

    // One character of chart skin is not a skin for receptors.
    chart()->set(Symbol("arrowSkin"), "x");
    Strum d(0, 0, 0, 0);
    EXPECT_EQ(d->get_texture().value_or(""), "noteSkins/NOTE_assets");
}

TEST_F(ObjectTest, PixelReceptors) {
    pixelStage(true);
    for (int lane = 0; lane < 4; ++lane) {
        Strum s(0, 0, lane, 0);
        EXPECT_FALSE(s->antialiasing);
        EXPECT_EQ(s->frameWidth, 17);
        auto confirm = s->animation().getByName("confirm");
        ASSERT_TRUE(confirm);
        EXPECT_NEAR(confirm->get_frameRate(), lane == 2 ? 12 : 24, 1e-9) << lane;
        // The sheet has four frames per row, one column per lane, so lane 2 confirms with frames
        // 14 and 18.
        EXPECT_EQ(confirm->frameList(), (std::vector<int32_t>{lane + 12, lane + 16}));
    }
}
