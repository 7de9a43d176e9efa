// The hit pop-ups (the rating and the combo digits) where a player reads them: on the
// screen and off every receptor for their whole flight, in each scroll layout; the offsets a
// player sets in the calibration screen still move them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "SmallSong.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"

namespace {

using states::PlayState;

struct Layout {
    const char* name;
    bool downScroll, middleScroll;
};
[[maybe_unused]] void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

struct Box {
    double left, top, right, bottom;
};
Box boxOf(const flixel::FlxObject& o) { return {o.x, o.y, o.x + o.get_width(), o.y + o.get_height()}; }
bool overlap(const Box& a, const Box& b) { return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom; }
std::string describe(const Box& b) {
    std::ostringstream out;
    out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
    return out.str();
}

class PopUpPlacement : public SmallSong {
protected:
    // The bot plays the song's first note of the player (at 4 s), with the settings given;
    // frames without drawing, since only the places count.
    PlayState& playToTheHit(const Layout& layout) {
        backend::ClientPrefs::data->downScroll = layout.downScroll;
        backend::ClientPrefs::data->middleScroll = layout.middleScroll;
        setting("botplay", true);
        PlayState& p = startWith("[]", 8);
        for (int i = 0; i < 2000 && backend::Conductor::songPosition < 3900; ++i) frame();
        return p;
    }
    // The pop-ups seen on this frame.
    static std::vector<flixel::FlxSprite*> shown(PlayState& p) {
        std::vector<flixel::FlxSprite*> out;
        for (const auto& m : p.comboGroup->members())
            if (auto* s = dynamic_cast<flixel::FlxSprite*>(m.get()); s && s->exists && s->visible && s->get_alpha() > 0) out.push_back(s);
        return out;
    }
};

class PopUpPlacementIn : public PopUpPlacement, public ::testing::WithParamInterface<Layout> {};

TEST_P(PopUpPlacementIn, StaysOnTheScreenAndOffTheReceptors) {
    PlayState& p = playToTheHit(GetParam());
    const Box screen{0, 0, static_cast<double>(flixel::FlxG::width), static_cast<double>(flixel::FlxG::height)};
    int framesWithPopUps = 0;
    std::string fault;
    for (int f = 0; f < 120 && fault.empty(); ++f) {  // past the digits' fade
        frame();
        const std::vector<flixel::FlxSprite*> popUps = shown(p);
        framesWithPopUps += !popUps.empty();
        for (flixel::FlxSprite* popUp : popUps) {
            const Box box = boxOf(*popUp);
            if (box.left < screen.left || box.top < screen.top || box.right > screen.right || box.bottom > screen.bottom)
                fault = "a pop-up at " + describe(box) + " leaves the screen";
            for (const auto& m : p.strumLineNotes->members)
                if (auto* receptor = dynamic_cast<flixel::FlxObject*>(m.get()); receptor && fault.empty() && overlap(box, boxOf(*receptor)))
                    fault = "a pop-up at " + describe(box) + " lies under the receptor at " + describe(boxOf(*receptor));
        }
    }
    EXPECT_EQ(fault, "");
    EXPECT_GT(framesWithPopUps, 10) << "the hit shows no pop-up";
}

const Layout kLayouts[] = {
    {"Upscroll", false, false},
    {"Downscroll", true, false},
    {"Middlescroll", false, true},
    {"DownscrollMiddlescroll", true, true},
};
INSTANTIATE_TEST_SUITE_P(EachLayout, PopUpPlacementIn, ::testing::ValuesIn(kLayouts), [](const auto& info) { return std::string(info.param.name); });

// The rating is the group's first member and the first digit its second (the word "combo"
// is not shown by default); at the hit they stand where the offsets put them.
TEST_F(PopUpPlacement, APlayersOwnOffsetsMoveTheRatingAndTheDigits) {
    struct Places {
        double ratingX, ratingY, digitX, digitY;
    };
    auto placesWith = [this](std::vector<int> offsets) {
        backend::ClientPrefs::data->comboOffset = runtime::makeArray({});
        for (int o : offsets) backend::ClientPrefs::data->comboOffset->push(runtime::Dynamic(o));
        PlayState& p = playToTheHit(kLayouts[0]);
        Places at{};
        for (int f = 0; f < 60; ++f) {
            frame();
            const std::vector<flixel::FlxSprite*> popUps = shown(p);
            if (popUps.size() < 2) continue;
            at = {popUps[0]->x, popUps[0]->y, popUps[1]->x, popUps[1]->y};
            break;
        }
        driver.reset();
        resetGame();
        return at;
    };
    const Places plain = placesWith({0, 0, 0, 0});
    const Places moved = placesWith({30, 20, -40, -50});
    // Within the few pixels that a frame of their random flight moves them.
    EXPECT_NEAR(moved.ratingX - plain.ratingX, 30, 6);
    EXPECT_NEAR(moved.ratingY - plain.ratingY, -20, 6);  // a positive y offset moves up
    EXPECT_NEAR(moved.digitX - plain.digitX, -40, 6);
    EXPECT_NEAR(moved.digitY - plain.digitY, 50, 6);
}

}  // namespace
