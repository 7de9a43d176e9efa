// The HUD where a player reads it, in each scroll layout: the hit pop-ups (the rating and the
// combo digits) on the screen for their whole flight whatever the offsets, and off every
// receptor at their own places and at the default offsets, the offsets a player sets in the calibration screen still
// moving them; the score line on a dark ground.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "SmallSong.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/text/FlxText.h"
#include "openfl/display/BitmapData.h"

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

// The middle pixel of a sprite's picture, under its tint, is dark in every channel.
bool looksDark(flixel::FlxSprite& s) {
    const auto picture = s.get_pixels();
    if (!picture) return false;
    const uint32_t pixel = static_cast<uint32_t>(picture->getPixel32(picture->width / 2, picture->height / 2));
    const uint32_t tint = static_cast<uint32_t>(s.get_color());
    for (int shift : {16, 8, 0})
        if (((pixel >> shift) & 0xFF) * ((tint >> shift) & 0xFF) / 255 >= 64) return false;
    return true;
}

class HudLayout : public SmallSong {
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
    // What goes wrong in the pop-ups' flight: one leaving the screen or, when asked, one lying
    // under a receptor; "" when nothing does. Counts the frames that show any.
    std::string flightFault(PlayState& p, bool offTheReceptors, int& framesWithPopUps) {
        const Box screen{0, 0, static_cast<double>(flixel::FlxG::width), static_cast<double>(flixel::FlxG::height)};
        framesWithPopUps = 0;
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
                    if (auto* receptor = dynamic_cast<flixel::FlxObject*>(m.get()); offTheReceptors && receptor && fault.empty() && overlap(box, boxOf(*receptor)))
                        fault = "a pop-up at " + describe(box) + " lies under the receptor at " + describe(boxOf(*receptor));
            }
        }
        return fault;
    }
};

class HudLayoutIn : public HudLayout, public ::testing::WithParamInterface<Layout> {};

// At the default offsets the rating stands low on the left, partly past the screen's edge:
// it is drawn held inside the screen. In downscroll, where the opponent's receptors take that
// corner, the pop-ups turn upside down with the HUD and stand high on the left.
TEST_P(HudLayoutIn, PopUpsAtTheDefaultOffsetsStayOnTheScreenAndOffTheReceptors) {
    PlayState& p = playToTheHit(GetParam());
    int framesWithPopUps = 0;
    EXPECT_EQ(flightFault(p, true, framesWithPopUps), "");
    EXPECT_GT(framesWithPopUps, 10) << "the hit shows no pop-up";
}

// Offsets of zero leave the pop-ups at their own places, between the receptor rows.
TEST_P(HudLayoutIn, PopUpsAtZeroOffsetsStayOnTheScreenAndOffTheReceptors) {
    backend::ClientPrefs::data->comboOffset = runtime::makeArray({0, 0, 0, 0});
    PlayState& p = playToTheHit(GetParam());
    int framesWithPopUps = 0;
    EXPECT_EQ(flightFault(p, true, framesWithPopUps), "");
    EXPECT_GT(framesWithPopUps, 10) << "the hit shows no pop-up";
}

const Layout kLayouts[] = {
    {"Upscroll", false, false},
    {"Downscroll", true, false},
    {"Middlescroll", false, true},
    {"DownscrollMiddlescroll", true, true},
};

// The score line sits at the bottom in upscroll and at the top in downscroll, over whatever
// the stage shows there: a dark strip, drawn before it, lies behind its whole line of text,
// and goes when a script hides the text.
TEST_P(HudLayoutIn, TheScoreLineHasADarkGround) {
    PlayState& p = playToTheHit(GetParam());
    flixel::text::FlxText& score = *p.scoreTxt;
    const double textWidth = score.get_textWidth(), lineHeight = score.get_size() * 1.25;
    const Box line{score.x + (score.get_width() - textWidth) / 2, score.y, score.x + (score.get_width() + textWidth) / 2, score.y + lineHeight};
    auto groundsShown = [&] {
        int grounds = 0;
        for (const auto& m : p.uiGroup->members()) {
            if (m.get() == &score) break;  // only what is drawn before the text
            auto* s = dynamic_cast<flixel::FlxSprite*>(m.get());
            if (!s || !s->exists || !s->visible || s->get_alpha() < 0.4) continue;
            const Box b = boxOf(*s);
            grounds += looksDark(*s) && b.left <= line.left && b.right >= line.right && b.top <= line.top && b.bottom >= line.bottom;
        }
        return grounds;
    };
    ASSERT_GT(textWidth, 100) << "no score line";
    EXPECT_EQ(groundsShown(), 1) << "behind the score line at " << describe(line);
    score.visible = false;
    frame();
    EXPECT_EQ(groundsShown(), 0) << "the ground stays without its text";
}

INSTANTIATE_TEST_SUITE_P(EachLayout, HudLayoutIn, ::testing::ValuesIn(kLayouts), [](const auto& info) { return std::string(info.param.name); });

// Offsets that would carry the pop-ups past each edge leave them drawn at that edge.
TEST_F(HudLayout, OffsetsPastAnEdgeHoldThePopUpsAtIt) {
    const std::vector<int> cases[] = {{-3000, 0, -3000, 0}, {3000, 0, 3000, 0}, {0, 3000, 0, 3000}, {0, -3000, 0, -3000}};
    for (const std::vector<int>& offsets : cases) {
        SCOPED_TRACE(offsets[0] + offsets[1]);
        backend::ClientPrefs::data->comboOffset = runtime::makeArray({});
        for (int o : offsets) backend::ClientPrefs::data->comboOffset->push(runtime::Dynamic(o));
        PlayState& p = playToTheHit(kLayouts[0]);
        int framesWithPopUps = 0;
        EXPECT_EQ(flightFault(p, false, framesWithPopUps), "");
        EXPECT_GT(framesWithPopUps, 10) << "the hit shows no pop-up";
        driver.reset();
        resetGame();
    }
}

// The song timer stands as far from the bottom edge in downscroll as from the top in upscroll,
// so no part of it is cut at the edge.
TEST_F(HudLayout, TheTimerKeepsItsMarginToTheEdgeInDownscroll) {
    auto marginsIn = [this](const Layout& layout) {
        PlayState& p = playToTheHit(layout);
        const Box box = boxOf(*p.timeTxt);
        driver.reset();
        resetGame();
        return std::pair{box.top, flixel::FlxG::height - box.bottom};
    };
    const auto [upscrollTop, upscrollBottom] = marginsIn(kLayouts[0]);
    const auto [downscrollTop, downscrollBottom] = marginsIn(kLayouts[1]);
    EXPECT_GT(upscrollTop, 10);
    EXPECT_NEAR(downscrollBottom, upscrollTop, 1);
    EXPECT_NEAR(downscrollTop, upscrollBottom, 1);
}

// The rating is the group's first member and the first digit its second (the word "combo"
// is not shown by default); at the hit they stand where the offsets put them.
TEST_F(HudLayout, APlayersOwnOffsetsMoveTheRatingAndTheDigits) {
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
