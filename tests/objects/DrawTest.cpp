// What the HUD objects put on screen, read back from an offscreen game.
#include "ObjectFixture.h"
#include "objects/StrumNote.h"

using objects::Note;
using objects::StrumNote;
using runtime::make;
using runtime::Ref;

namespace {

uint32_t laneColor(int lane, int channel) {
    return static_cast<uint32_t>(runtime::toInt(backend::ClientPrefs::data->arrowRGB->get(lane).as<runtime::ArrayObj>()->get(channel)));
}

}  // namespace

TEST_F(ObjectTest, EachLaneDrawsInItsPalette) {
    startGame();
    std::vector<Ref<Note>> notes;
    for (int lane = 0; lane < 4; ++lane) {
        auto n = make<Note>(0, lane);
        n->set_x(lane * 120 + 4);
        n->set_y(30);
        state->add(n);
        notes.push_back(n);
    }
    frame();
    for (int lane = 0; lane < 4; ++lane) {
        const int x0 = lane * 120, x1 = x0 + 120;
        // The sheet's red body takes the lane's first colour; no raw channel colour is left.
        EXPECT_GT(count(x0, 0, x1, H, laneColor(lane, 0) | 0xFF000000u), 1500) << "lane " << lane;
        EXPECT_EQ(count(x0, 0, x1, H, 0xFFFF0000, 2), 0) << "lane " << lane;
        EXPECT_EQ(count(x0, 0, x1, H, 0xFF00FF00, 2), 0) << "lane " << lane;
    }
    for (auto& n : notes) n->destroy();
}

TEST_F(ObjectTest, SustainChainIsClippedAtTheReceptorsCentre) {
    startGame();
    auto strum = make<StrumNote>(200, 50, 2, 0);
    auto head = make<Note>(1000, 2);
    auto piece = make<Note>(1000, 2, head, true);
    auto free = make<Note>(1000, 2, head, true);  // the same piece, not clipped, for comparison
    state->add(piece);
    state->add(free);
    piece->multAlpha = free->multAlpha = 1;  // opaque, so colours read back as they are
    // 20 pixels below the receptor: the piece spans its centre line (y 50 + 56).
    backend::Conductor::songPosition = 1000 - 20 / 0.45;
    piece->followStrumNote(strum, 0, 1);
    free->followStrumNote(strum, 0, 1);
    free->set_x(free->get_x() + 150);
    ASSERT_NEAR(piece->get_y(), 70, 1e-6);
    ASSERT_GT(piece->get_y() + piece->get_height(), 110);
    piece->clipToStrumNote(strum);
    frame();
    const uint32_t body = laneColor(2, 0) | 0xFF000000u;
    const int px = static_cast<int>(piece->get_x()), fx = static_cast<int>(free->get_x());
    EXPECT_EQ(count(px - 10, 60, px + 60, 105, body, 10), 0);    // above the centre line: cut
    EXPECT_GT(count(px - 10, 107, px + 60, 112, body, 10), 20);  // below: drawn
    EXPECT_GT(count(fx - 10, 72, fx + 60, 105, body, 10), 200);  // the unclipped piece is whole
    for (auto& n : {head, piece, free}) n->destroy();
    strum->destroy();
}

TEST_F(ObjectTest, ReceptorLightsUpOnlyWhenNotIdle) {
    startGame();
    auto strum = make<StrumNote>(0, 20, 1, 0);
    state->add(strum);
    strum->postAddedToGroup();
    const uint32_t blue = laneColor(1, 2) | 0xFF000000u;
    const int x0 = static_cast<int>(strum->get_x()) - 30, x1 = x0 + 180;
    frame();
    EXPECT_EQ(count(x0, 0, x1, H, blue, 4), 0);
    EXPECT_GT(count(x0, 0, x1, H, 0xFF87A3AD, 4), 1000);  // the idle arrow's own grey
    for (const char* state : {"pressed", "confirm"}) {
        strum->playAnim(state, true);
        frame();
        EXPECT_GT(count(x0, 0, x1, H, blue, 4), 500) << state;
        EXPECT_EQ(count(x0, 0, x1, H, 0xFF0000FF, 2), 0) << state;
    }
    strum->resetAnim = 0.25;
    strum->update(0.125);
    strum->update(0.125);
    frame();
    EXPECT_EQ(strum->animation().get_name(), "static");
    EXPECT_EQ(count(x0, 0, x1, H, blue, 4), 0);
    strum->destroy();
}
