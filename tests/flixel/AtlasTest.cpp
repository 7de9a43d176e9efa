/*
 * Reads texture atlas descriptions in Sparrow XML, packer text and TexturePacker JSON against
 * generated 64 x 64 sheets and checks the geometry of the resulting frames. A reader gives back a
 * collection of named frames, or null when the description cannot be read or does not fit the
 * picture. The later tests cut graphics into grid tiles and clip single frames. They compare
 * rectangles, sizes and angles, never pixels.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "flixel/graphics/frames/FlxTileFrames.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"

using flixel::graphics::frames::FlxAtlasFrames;
using flixel::graphics::frames::FlxFrame;
using runtime::make;

namespace {

// Callers pass a different key each time, which keeps the frames of one test's graphic apart from
// those of another.
runtime::Ref<flixel::graphics::FlxGraphic> sheet(const char* key) {
    return flixel::FlxG::bitmap()->create(64, 64, static_cast<int32_t>(0xFFFFFFFF), true, key);
}

// The region is measured as it lies on the sheet, while the source size is measured as the frame
// is shown, so the two swap width and height for a turned frame.
struct Expect {
    const char* name;
    double x, y, w, h;        // region
    double sw, sh, ox, oy;    // source size and offset
    double angle;
};

// A failed ASSERT_TRUE leaves only this function, which protects the reads below it; the calling
// test goes on to its next check.
void check(const FlxAtlasFrames& frames, const Expect& e) {
    SCOPED_TRACE(e.name);
    auto f = frames.getByName(e.name);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->frame->x, e.x);
    EXPECT_EQ(f->frame->y, e.y);
    EXPECT_EQ(f->frame->width, e.w);
    EXPECT_EQ(f->frame->height, e.h);
    EXPECT_EQ(f->sourceSize->x, e.sw);
    EXPECT_EQ(f->sourceSize->y, e.sh);
    EXPECT_EQ(f->offset->x, e.ox);
    EXPECT_EQ(f->offset->y, e.oy);
    EXPECT_EQ(f->angle, e.angle);
}

}  // namespace

TEST(AtlasFrames, SparrowPlainTrimmedRotatedAndFlipped) {
    const std::string xml = R"(<?xml version="1.0"?>
<TextureAtlas imagePath="x.png">
  <SubTexture name="plain0000" x="0" y="0" width="10" height="20"/>
  <SubTexture name="trim0000" x="10" y="0" width="8" height="6" frameX="-2" frameY="-3" frameWidth="12" frameHeight="10"/>
  <SubTexture name="turn0000" x="20" y="0" width="6" height="9" rotated="true"/>
  <SubTexture name="plain0000" x="40" y="40" width="1" height="1"/>
  <SubTexture name="flip0000" x="30" y="0" width="4" height="4" flipX="true"/>
</TextureAtlas>)";
    auto frames = FlxAtlasFrames::fromSparrow(runtime::Dynamic(sheet("sparrow")), xml);
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->get_numFrames(), 4);  // the repeated name keeps the first
    check(*frames, {"plain0000", 0, 0, 10, 20, 10, 20, 0, 0, 0});
    // Sparrow gives the trim as a negative frame position, so frameX -2 and frameY -3 become the
    // offset 2, 3. The source size 12 x 10 comes from frameWidth and frameHeight.
    check(*frames, {"trim0000", 10, 0, 8, 6, 12, 10, 2, 3, 0});
    // The 6 x 9 region is shown turned by -90 degrees, which makes the source 9 x 6.
    check(*frames, {"turn0000", 20, 0, 6, 9, 9, 6, 0, 0, -90});
    EXPECT_TRUE(frames->getByName("flip0000")->flipX);
    // The same sheet again is the same collection.
    EXPECT_EQ(FlxAtlasFrames::fromSparrow(runtime::Dynamic(frames->parent), xml), frames);
    EXPECT_EQ(FlxAtlasFrames::findFrame(frames->parent), frames);
}

TEST(AtlasFrames, BadDescriptionsGiveNull) {
    auto g = runtime::Dynamic(sheet("bad"));
    // Cut-off markup, a wrong root element, a missing file, a "frames" value of the wrong kind,
    // broken JSON and a null graphic each end in a null result rather than an exception.
    EXPECT_FALSE(FlxAtlasFrames::fromSparrow(g, "<TextureAtlas><SubTexture"));
    EXPECT_FALSE(FlxAtlasFrames::fromSparrow(g, "<other/>"));
    EXPECT_FALSE(FlxAtlasFrames::fromSparrow(g, "no/such/file.xml"));
    EXPECT_FALSE(FlxAtlasFrames::fromTexturePackerJson(g, "{\"frames\": 3}", false));
    EXPECT_FALSE(FlxAtlasFrames::fromTexturePackerJson(g, "{broken", false));
    EXPECT_FALSE(FlxAtlasFrames::fromSparrow(nullptr, "<TextureAtlas/>"));
}

// A frame far outside its 64 x 64 picture refuses the whole sheet, in every reader; a trimmed
// frame that stands for a larger picture than the sheet still reads.
TEST(AtlasFrames, FramesThatDoNotFitThePictureRefuseTheSheet) {
    auto g = runtime::Dynamic(sheet("misfit"));
    // Each row spoils one thing: the source width, the region height, the region's x, and the trim
    // position.
    const char* refused[] = {
        R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="8" height="8" frameX="0" frameY="0" frameWidth="1000000000" frameHeight="8"/></TextureAtlas>)",
        R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="8" height="1e9"/></TextureAtlas>)",
        R"(<TextureAtlas><SubTexture name="a" x="900000" y="0" width="8" height="8"/></TextureAtlas>)",
        R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="8" height="8" frameX="-1e300" frameY="0" frameWidth="8" frameHeight="8"/></TextureAtlas>)",
    };
    for (const char* xml : refused) EXPECT_FALSE(FlxAtlasFrames::fromSparrow(g, xml)) << xml;
    // The first line is a valid frame, but the second is too wide, and one misfit is enough to
    // refuse both.
    EXPECT_FALSE(FlxAtlasFrames::fromSpriteSheetPacker(g, "a = 0 0 8 8\nb = 0 0 1000000000 8\n"));
    EXPECT_FALSE(FlxAtlasFrames::fromTexturePackerJson(
        g, R"({"frames": {"a": {"frame": {"x": 0, "y": 0, "w": 8, "h": 8}, "sourceSize": {"w": 1e9, "h": 8}}}})", false));
    // The 8 x 8 region lies inside the sheet, and at offset 600, 300 it also fits the 1280 x 720
    // source.
    EXPECT_TRUE(FlxAtlasFrames::fromSparrow(
        g, R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="8" height="8" frameX="-600" frameY="-300" frameWidth="1280" frameHeight="720"/></TextureAtlas>)"));
}

TEST(AtlasFrames, PackerTextAndFileDescriptions) {
    const std::string path = "atlas_test_packer.txt";
    {
        std::ofstream out(path);
        // Both line endings, a blank line and a line without an equals sign: the last two are
        // skipped and two frames remain.
        out << "left = 0 0 8 8\r\nright = 8 0 8 8\n\ngarbage line\n";
    }
    auto frames = FlxAtlasFrames::fromSpriteSheetPacker(runtime::Dynamic(sheet("packer")), path);
    // Removed before the assertion, so that a failure does not leave the file behind.
    std::remove(path.c_str());
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->get_numFrames(), 2);
    check(*frames, {"right", 8, 0, 8, 8, 8, 8, 0, 0, 0});
}

TEST(AtlasFrames, TexturePackerHashAndArrayWithDurations) {
    const std::string hash = R"({"frames": {
        "a": {"frame": {"x": 0, "y": 0, "w": 10, "h": 4}, "rotated": false, "trimmed": true,
              "spriteSourceSize": {"x": 1, "y": 2, "w": 10, "h": 4}, "sourceSize": {"w": 12, "h": 8}, "duration": 250},
        "b": {"frame": {"x": 20, "y": 0, "w": 10, "h": 4}, "rotated": true,
              "spriteSourceSize": {"x": 0, "y": 0, "w": 10, "h": 4}, "sourceSize": {"w": 10, "h": 4}}}})";
    auto frames = FlxAtlasFrames::fromTexturePackerJson(runtime::Dynamic(sheet("hash")), hash, true);
    ASSERT_TRUE(frames);
    check(*frames, {"a", 0, 0, 10, 4, 12, 8, 1, 2, 0});
    // TexturePacker writes a rotated frame's size as it is shown, so w 10 and h 4 become a 4 x 10
    // region on the sheet. Sparrow's width and height above are the region itself.
    check(*frames, {"b", 20, 0, 4, 10, 10, 4, 0, 0, -90});
    // The description counts in milliseconds and the frame in seconds: 250 becomes 0.25.
    EXPECT_DOUBLE_EQ(frames->getByName("a")->duration, 0.25);
    const std::string array = R"({"frames": [{"filename": "only", "frame": {"x": 4, "y": 4, "w": 2, "h": 2}}]})";
    auto list = FlxAtlasFrames::fromTexturePackerJson(runtime::Dynamic(sheet("array")), array, false);
    ASSERT_TRUE(list);
    // The array form takes the name from "filename". Without a sourceSize the region's own 2 x 2
    // is used, with no offset.
    check(*list, {"only", 4, 4, 2, 2, 2, 2, 0, 0, 0});
}

TEST(AtlasFrames, GridsAndSpriteSizesFollowTheFrame) {
    auto g = sheet("grid");
    auto tiles = flixel::graphics::frames::FlxTileFrames::fromGraphic(g, 16, 32);
    // 64 / 16 gives four columns and 64 / 32 two rows. Tiles count along the rows, so index 5 is
    // the second tile of the second row, at 16, 32.
    EXPECT_EQ(tiles->get_numFrames(), 8);
    EXPECT_EQ(tiles->getByIndex(5)->frame->x, 16);
    EXPECT_EQ(tiles->getByIndex(5)->frame->y, 32);
    auto s = make<flixel::FlxSprite>();
    s->loadGraphic(runtime::Dynamic(g), true, 16, 32, false, "");
    EXPECT_EQ(s->get_numFrames(), 8);
    EXPECT_EQ(s->frameWidth, 16);
    EXPECT_EQ(s->width, 16);
    // The origin is the middle of one 16-wide frame, not of the whole sheet.
    EXPECT_EQ(s->origin().x, 8);
}

// Tiles are kept on the graphic for each size asked for; a graphic given a bitmap of another
// size is cut afresh, as a new graphic of that bitmap would be.
TEST(AtlasFrames, TilesKeptForAGraphicFollowItsBitmap) {
    auto g = sheet("regrid");
    ASSERT_EQ(flixel::graphics::frames::FlxTileFrames::fromGraphic(g, 16, 32)->get_numFrames(), 8);
    g->set_bitmap(make<openfl::display::BitmapData>(32, 32, true, 0));
    auto tiles = flixel::graphics::frames::FlxTileFrames::fromGraphic(g, 16, 32);
    // The new 32 x 32 bitmap holds two columns and one row. A result of 8 would mean the tiles cut
    // from the old bitmap were returned.
    EXPECT_EQ(tiles->get_numFrames(), 2);
    auto fresh = flixel::graphics::FlxGraphic::fromBitmapData(g->bitmap(), true, "regrid-fresh", false);
    EXPECT_EQ(tiles->get_numFrames(), flixel::graphics::frames::FlxTileFrames::fromGraphic(fresh, 16, 32)->get_numFrames());
    fresh->destroy();  // not in the cache: its kept tiles point back at it until it goes
}

TEST(AtlasFrames, ClipToCutsRegionsOfEveryOrientation) {
    auto g = sheet("clip");
    FlxFrame f(g);
    f.frame->set(10, 20, 8, 6);
    f.sourceSize->set(12, 10);
    f.offset->set(2, 3);
    auto c = f.clipTo(flixel::math::FlxRect(0, 0, 6, 100));  // left half of the source
    // The region covers 2 to 10 across the source, and the clip ends at 6, which leaves 4 columns.
    // The cut is on the right, so x stays 10 and the offset stays 2. A clip taller than the source
    // does no harm.
    EXPECT_EQ(c->frame->x, 10);
    EXPECT_EQ(c->frame->width, 4);
    EXPECT_EQ(c->offset->x, 2);
    // This clip ends before the region starts at 2, 3, so nothing is left to draw; the result is
    // an empty frame, not null.
    auto none = f.clipTo(flixel::math::FlxRect(0, 0, 1, 1));
    EXPECT_EQ(none->type, FlxFrame::Type::EMPTY);
    // Turned a quarter anticlockwise: shown 6 wide and 8 tall; the top 4 rows shown are
    // the region's 4 right-most columns.
    FlxFrame t(g, -90);
    t.frame->set(0, 0, 8, 6);
    t.sourceSize->set(6, 8);
    auto top = t.clipTo(flixel::math::FlxRect(0, 0, 6, 4));
    // The region is 8 wide, and keeping its last 4 columns moves x to 8 - 4 = 4. Its height of 6
    // is the shown width, which the clip leaves whole.
    EXPECT_EQ(top->frame->x, 4);
    EXPECT_EQ(top->frame->width, 4);
    EXPECT_EQ(top->frame->height, 6);
}
