// Health icons and bars.
#include <stb_image_write.h>

#include "ObjectFixture.h"
#include "objects/Bar.h"
#include "objects/HealthIcon.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"

using objects::Bar;
using objects::HealthIcon;
using runtime::make;
using runtime::Ref;

namespace {

// A PNG of w x h: left half red, right half blue.
void png(const std::string& path, int w, int h) {
    // The writer expects bytes in the order R, G, B, A, which a little-endian machine reads as
    // 0xAABBGGRR; 0xFF0000FF is therefore red here, although it means blue in the drawing checks.
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = x < w / 2 ? 0xFF0000FF : 0xFFFF0000;  // ABGR in memory
    // The PNG writer does not create folders, so without this the file could not be opened on a
    // first run.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4);
}

// Wraps a fixed number as a callable that ignores its arguments, which gives a bar a value to poll
// without any game behind it.
runtime::Dynamic constant(double v) {
    return runtime::Dynamic(runtime::makeFunction([v](runtime::Args) -> runtime::Dynamic { return v; }));
}

}  // namespace

TEST_F(ObjectTest, IconFramesAndOffsets) {
    // 256 x 128 splits into two frames of 128, and centring those in a 150 box gives (128 - 150) /
    // 2 = -11. The 301-pixel image still yields two frames of 150, with the odd column left over.
    // One file has the "icon-" prefix and the other does not, so both ways of naming are looked
    // up.
    png("mods/images/icons/icon-small.png", 256, 128);
    png("mods/images/icons/wide.png", 301, 150);
    const struct {
        const char* name;
        int frameW;
        double offX, offY;
    } cases[] = {{"bf", 150, 0, 0}, {"small", 128, -11, -11}, {"wide", 150, 0, 0}};
    for (const auto& c : cases) {
        auto icon = make<HealthIcon>(c.name);
        EXPECT_EQ(icon->frameWidth, c.frameW) << c.name;
        EXPECT_DOUBLE_EQ(icon->offset().x, c.offX) << c.name;
        EXPECT_DOUBLE_EQ(icon->offset().y, c.offY) << c.name;
        EXPECT_EQ(icon->getCharacter(), c.name);
        EXPECT_EQ(icon->get_numFrames(), 2);
    }
    // A name without any image falls back to the face.
    auto nobody = make<HealthIcon>("nobody");
    EXPECT_EQ(nobody->getCharacter(), "nobody");
    EXPECT_EQ(nobody->frameWidth, 150);
    // The empty name equals the initial one: nothing is loaded.
    auto empty = make<HealthIcon>("");
    EXPECT_EQ(empty->get_numFrames(), 0);
    // Scaling for a bop keeps the unscaled offset.
    auto small = make<HealthIcon>("small");
    // The usual hitbox update would work the offset out from the scaled size, (128 - 128 x 1.2) /
    // 2 = -12.8, and the icon would drift while bopping.
    small->scale().set(1.2, 1.2);
    small->updateHitbox();
    EXPECT_DOUBLE_EQ(small->offset().x, -11);
}

TEST_F(ObjectTest, IconsReloadOnlyForANewNameAndFollowTheirTracker) {
    auto icon = make<HealthIcon>("bf", true);
    // Kept to compare by identity: the same frames object afterwards means that nothing was loaded
    // again.
    auto frames = icon->get_frames();
    icon->changeIcon("bf");
    EXPECT_EQ(icon->get_frames(), frames);
    icon->changeIcon("dad");
    EXPECT_NE(icon->get_frames(), frames);
    EXPECT_TRUE(icon->checkFlipX());  // the player's side is mirrored

    // Smoothing is switched on first, so the false below can only come from the icon's name.
    backend::ClientPrefs::data->antialiasing = true;
    png("mods/images/icons/icon-bf-pixel.png", 300, 150);
    auto pixel = make<HealthIcon>("bf-pixel");
    EXPECT_FALSE(pixel->antialiasing);
    EXPECT_TRUE(make<HealthIcon>("bf")->antialiasing);
    EXPECT_TRUE(make<HealthIcon>("bf-old")->isOldIcon);

    auto tracked = make<flixel::FlxSprite>(100, 200);
    // The width is forced to 50 to give round numbers: x is 100 + 50 + 12 = 162 and y is 200 - 30
    // = 170. An update of zero seconds is enough to follow.
    tracked->set_width(50);
    icon->sprTracker = tracked;
    icon->update(0);
    EXPECT_DOUBLE_EQ(icon->get_x(), 162);
    EXPECT_DOUBLE_EQ(icon->get_y(), 170);
}

TEST_F(ObjectTest, IconsDrawMirroredForThePlayer) {
    startGame();
    png("mods/images/icons/icon-halves.png", 300, 150);
    auto opp = make<HealthIcon>("halves", false);
    auto player = make<HealthIcon>("halves", true);
    opp->setPosition(0, 20);
    player->setPosition(200, 20);
    state->add(opp);
    state->add(player);
    frame();
    // Frame 0 is the left half of the image (all red); mirrored, the left column stays red.
    EXPECT_GT(count(0, 20, 150, 170, 0xFFFF0000, 2), 20000);
    EXPECT_GT(count(200, 20, 350, 170, 0xFFFF0000, 2), 20000);
    opp->animation().set_frameIndex(1);  // the losing face: the blue half
    frame();
    EXPECT_GT(count(0, 20, 150, 170, 0xFF0000FF, 2), 20000);
}

TEST_F(ObjectTest, BarPercentFromItsValue) {
    const struct {
        double value, min, max, percent;
    } cases[] = {{1, 0, 2, 50}, {3, 0, 2, 100}, {-1, 0, 2, 0}, {0.25, 0, 1, 25}, {5, 5, 5, 100}, {4, 5, 5, 100}};
    for (const auto& c : cases) {
        auto bar = make<Bar>(0, 0, "healthBar", constant(c.value), c.min, c.max);
        bar->update(0);
        EXPECT_DOUBLE_EQ(bar->get_percent(), c.percent) << c.value << " in " << c.min << ".." << c.max;
    }
    auto none = make<Bar>(0, 0);
    // Set beforehand to show that the update overwrites it rather than leaving it alone.
    none->set_percent(40);
    none->update(0);
    EXPECT_DOUBLE_EQ(none->get_percent(), 0);  // no function: 0

    auto off = make<Bar>(0, 0, "healthBar", constant(1));
    off->set_percent(30);
    // A disabled bar does not poll its function, so the 30 set by hand stays.
    off->enabled = false;
    off->update(0);
    EXPECT_DOUBLE_EQ(off->get_percent(), 30);
}

TEST_F(ObjectTest, BarClipsItsFills) {
    auto bar = make<Bar>(10, 20);
    EXPECT_EQ(bar->get_barWidth(), 595);
    EXPECT_EQ(bar->get_barHeight(), 13);
    bar->set_percent(25);
    // The fill area starts 3 pixels in. A quarter of 595 is 148.75, which puts the split at 3 +
    // 148.75 = 151.75 and leaves 446.25 for the right side; the bar's centre adds its own x of 10.
    EXPECT_DOUBLE_EQ(bar->leftBar->get_clipRect()->x, 3);
    EXPECT_DOUBLE_EQ(bar->leftBar->get_clipRect()->width, 148.75);
    EXPECT_DOUBLE_EQ(bar->rightBar->get_clipRect()->x, 151.75);
    EXPECT_DOUBLE_EQ(bar->rightBar->get_clipRect()->width, 446.25);
    EXPECT_DOUBLE_EQ(bar->barCenter, 10 + 151.75);

    // Filling from the other side swaps the shares: at 100 percent the left fill has no width and
    // the right one takes all 595.
    bar->set_leftToRight(false);
    bar->set_percent(100);
    EXPECT_DOUBLE_EQ(bar->leftBar->get_clipRect()->width, 0);
    EXPECT_DOUBLE_EQ(bar->rightBar->get_clipRect()->width, 595);

    // The same percent again leaves the rectangles alone; a new width re-cuts at once.
    bar->leftBar->get_clipRect()->width = 7;
    // The 7 written above is a marker: had the clips been computed again, it would have been
    // replaced by 0.
    bar->set_percent(100);
    EXPECT_DOUBLE_EQ(bar->leftBar->get_clipRect()->width, 7);
    bar->set_barWidth(400);
    EXPECT_DOUBLE_EQ(bar->rightBar->get_clipRect()->width, 400);

    bar->bg->scale().set(2, 1);
    bar->bg->updateHitbox();
    // The fills are resized to the frame picture, which is 595 + 2 x 3 = 601 wide and 1202 once
    // doubled.
    bar->regenerateClips();
    EXPECT_DOUBLE_EQ(bar->leftBar->get_width(), 1202);

    // A missing frame image is logged; the bar still works.
    auto lost = make<Bar>(0, 0, "noSuchBar", constant(0.5));
    lost->update(0);
    EXPECT_DOUBLE_EQ(lost->get_percent(), 50);
}

TEST_F(ObjectTest, BarDrawsBothColours) {
    startGame();
    auto bar = make<Bar>(0, 50, "timeBar", constant(0.5));
    // Two colours with no channel in common, so a fill that crosses the split shows up as the
    // wrong colour.
    bar->setColors(static_cast<int32_t>(0xFF00FF00), static_cast<int32_t>(0xFFFF00FF));
    state->add(bar);
    frame();
    // timeBar is 400 wide: fill area x 3..397, split at 200.
    EXPECT_DOUBLE_EQ(bar->barCenter, 200);
    // The sampled areas stop 10 pixels short of the split on each side, which keeps blended pixels
    // at the seam out of the counts.
    EXPECT_TRUE(count(50, 55, 190, 63, 0xFF00FF00, 4) > 500);
    EXPECT_TRUE(count(210, 55, 390, 63, 0xFFFF00FF, 4) > 500);
    EXPECT_EQ(count(210, 55, 390, 63, 0xFF00FF00, 4), 0);
    // A null colour leaves that side as it was, so the left half must still be green afterwards.
    bar->setColors(nullptr, static_cast<int32_t>(0xFF0000FF));
    frame();
    EXPECT_TRUE(count(210, 55, 390, 63, 0xFF0000FF, 4) > 500);
    EXPECT_TRUE(count(50, 55, 190, 63, 0xFF00FF00, 4) > 500);
}
