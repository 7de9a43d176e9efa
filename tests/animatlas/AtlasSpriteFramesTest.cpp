/*
 * Checks that atlas pages, JSON sprite lists that name their image, load into one frame collection
 * from a folder, a zip archive or a single parsed page. The cases write small fixtures into a test
 * folder, load them and compare a short text of frame names and image widths, so pages that must
 * be told apart get images of different widths. What the loader prints is captured and searched
 * for its messages. The static zip field is shared state: a load that finds entries there uses
 * them and clears it.
 */
#include <gtest/gtest.h>

#include "animatlas/AtlasFolder.h"
#include "animatlas/Json.h"
#include "animatlas/ZipBuilder.h"
#include "animatlas/data/Meta.h"
#include "animatlas/frames/AtlasSpriteFrames.h"
#include "animatlas/zip/Zip.h"
#include "runtime/Access.h"
#include "runtime/JsonPrinter.h"
#include "runtime/JsonReader.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

// The archive fixtures name only the header fields a case changes.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using animatlas::frames::AtlasSpriteFrames;
using flixel::graphics::frames::FlxFrame;
using runtime::Dynamic;
using testjson::arr;
using testjson::obj;

namespace {

struct Sprite {
    std::string name;
    double x = 0, y = 0, w = 4, h = 4;
    bool rotated = false;
};

// Each sprite gets its own SPRITE wrapper. The size in meta is 64 by 64 whatever PNG a case
// writes, so a width found by a test comes from the loaded image and not from this text.
std::string page(const std::string& image, const std::vector<Sprite>& sprites) {
    std::vector<Dynamic> items;
    for (const Sprite& s : sprites) {
        auto sprite = obj({{"name", s.name}, {"x", s.x}, {"y", s.y}, {"w", s.w}, {"h", s.h}});
        if (s.rotated) sprite.anonPtr()->set("rotated", true);
        items.push_back(obj({{"SPRITE", sprite}}));
    }
    return runtime::printJson(obj({{"ATLAS", obj({{"SPRITES", Dynamic(runtime::makeArray(items))}})},
                                   {"meta", obj({{"app", "tool"}, {"image", image}, {"size", obj({{"w", 64}, {"h", 64}})}})}}));
}

// Frame names in list order, and which page (by image width) each came from.
std::string names(const AtlasSpriteFrames& f) {
    std::string out;
    // The comma goes before each entry but the first, so a collection without frames gives an
    // empty text. The parent's width is read directly, so a frame without a graphic can't be
    // listed.
    for (const auto& frame : f.frames) out += (out.empty() ? "" : ",") + frame->name + "@" + std::to_string(frame->parent->get_width());
    return out;
}

class AtlasFrames : public testatlas::GameFolder {
protected:
    // Returns what f prints. googletest allows one stdout capture at a time, so f must not call
    // this again, and it must not throw, or the capture would stay open for the next test.
    std::string capture(const std::function<void()>& f) {
        testing::internal::CaptureStdout();
        f();
        return testing::internal::GetCapturedStdout();
    }
};

}  // namespace

// The pages are written as 2, 1, 10 so that the order of writing can't produce the expected order
// by chance.
TEST_F(AtlasFrames, FolderPagesInOrderOfTheirDigit) {
    write("assets/a/spritemap2.json", page("spritemap2.png", {{"two"}, {"shared"}}));
    write("assets/a/spritemap1.json", page("spritemap1.png", {{"one"}, {"shared"}}));
    write("assets/a/spritemap10.json", page("spritemap10.png", {{"ten"}}));
    write("assets/a/spritemap1.png", png(8, 8));
    write("assets/a/spritemap2.png", png(16, 16));
    write("assets/a/spritemap10.png", png(32, 32));
    auto f = AtlasSpriteFrames::fromTextureAtlas("assets/a");
    // 1 and 10 share the key 1 and keep the listing order between them.
    std::string got = names(*f);
    EXPECT_TRUE(got == "one@8,shared@8,ten@32,two@16,shared@16" || got == "ten@32,one@8,shared@8,two@16,shared@16") << got;
    // Both "shared" frames are in the list; the name finds the later page's.
    EXPECT_EQ(f->getByName("shared")->parent->get_width(), 16);
    EXPECT_EQ(f->parents.size(), 3u);
}

TEST_F(AtlasFrames, WhichFilesArePages) {
    // The spritemap prefix must match in letter case, while the extension may be upper case, so
    // just one of these three JSON files is a page.
    write("assets/b/Spritemap1.json", page("img.png", {{"capital"}}));
    write("assets/b/spritemap1.JSON", page("img.png", {{"upper"}}));
    write("assets/b/notes.json", page("img.png", {{"other"}}));
    write("assets/b/img.png", png(4, 4));
    EXPECT_EQ(names(*AtlasSpriteFrames::fromTextureAtlas("assets/b")), "upper@4");

    // A page needs no digit, and a leading UTF-8 byte order mark is skipped. Inside one page a
    // repeated name yields one frame, unlike the same name on two folder pages, which gives two.
    write("assets/c/spritemap.json", "\xEF\xBB\xBF" + page("img.png", {{"single"}, {"single"}, {"other"}}));
    write("assets/c/img.png", png(4, 4));
    EXPECT_EQ(names(*AtlasSpriteFrames::fromTextureAtlas("assets/c")), "single@4,other@4");
}

TEST_F(AtlasFrames, SpriteBecomesFrame) {
    for (bool rotated : {true, false}) {
        auto sprite = obj({{"name", "arm"}, {"x", 10}, {"y", 20}, {"w", 100}, {"h", 50}, {"rotated", rotated}});
        auto frame = AtlasSpriteFrames::textureAtlasHelper(nullptr, sprite, Dynamic());
        EXPECT_EQ(frame->name, "arm");
        EXPECT_EQ(frame->frame->x, 10);
        EXPECT_EQ(frame->frame->y, 20);
        EXPECT_EQ(frame->frame->width, 100);
        EXPECT_EQ(frame->frame->height, 50);
        // The frame rectangle keeps the packed 100 by 50, but a rotated sprite swaps its source
        // size to 50 by 100 and is turned by -90 degrees.
        EXPECT_EQ(frame->sourceSize->x, rotated ? 50 : 100);
        EXPECT_EQ(frame->sourceSize->y, rotated ? 100 : 50);
        EXPECT_EQ(frame->angle, rotated ? -90 : 0);
        EXPECT_EQ(frame->offset->x, 0);
        EXPECT_FALSE(frame->flipX);
    }
    // A rotated value of 1 counts as true. The source size is swapped and cut to whole numbers,
    // 3.2 to 3 and 10.7 to 10, while the rectangle keeps its fraction.
    auto fractional = AtlasSpriteFrames::textureAtlasHelper(nullptr, obj({{"w", 10.7}, {"h", 3.2}, {"rotated", 1}}), Dynamic());
    EXPECT_EQ(fractional->sourceSize->x, 3);
    EXPECT_EQ(fractional->sourceSize->y, 10);
    EXPECT_EQ(fractional->frame->width, 10.7);
}

TEST_F(AtlasFrames, MissingImagesAndEmptyAtlases) {
    write("assets/d/spritemap1.json", page("gone.png", {{"lost"}}));
    write("assets/d/spritemap2.json", page("here.png", {{"kept"}}));
    // The image exists one level up, yet it must be reported as missing: names that lead out of
    // the atlas folder aren't followed.
    write("assets/d/spritemap3.json", page("../outside.png", {{"escaped"}}));
    write("assets/d/here.png", png(4, 4));
    write("assets/outside.png", png(4, 4));
    Dynamic result;
    std::string log = capture([&] { result = Dynamic(AtlasSpriteFrames::fromTextureAtlas("assets/d")); });
    EXPECT_EQ(names(*result.as<AtlasSpriteFrames>()), "kept@4");
    EXPECT_NE(log.find("the image called \"gone.png\" does not exist in Path assets/d, maybe you changed the image Path somewhere else?"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("the image called \"../outside.png\" does not exist in Path assets/d"), std::string::npos) << log;

    // A folder without pages gives an empty collection and a message. A missing folder or
    // malformed JSON, further down, throws instead.
    write("assets/e/readme.txt", "no pages");
    log = capture([&] { result = Dynamic(AtlasSpriteFrames::fromTextureAtlas("assets/e")); });
    EXPECT_EQ(result.as<AtlasSpriteFrames>()->frames.size(), 0u);
    EXPECT_NE(log.find("the Frames parsing couldn't parse any of the frames, it's completely empty! \n Maybe you misspelled the Path?"),
              std::string::npos)
        << log;

    EXPECT_THROW(AtlasSpriteFrames::fromTextureAtlas("assets/none"), runtime::ScriptException);
    write("assets/f/spritemap1.json", "{ not json");
    EXPECT_THROW(AtlasSpriteFrames::fromTextureAtlas("assets/f"), runtime::ScriptException);
}

TEST_F(AtlasFrames, ZipPages) {
    std::string pageOne = page("spritemap1.png", {{"one"}, {"shared"}});
    std::string pageTwo = page("spritemap2.png", {{"two"}, {"shared"}});
    pageTwo.insert(pageTwo.size() / 2, "\xEF\xBB\xBF");  // a stray mark inside the text
    // Page one names a bare file and finds it under images/, so entries are matched by the last
    // part of their path. Page three names img/spritemap3.png and finds nothing, although an entry
    // has exactly that path. Method 0 stores the first image uncompressed.
    write("assets/z.zip", testzip::build({{.name = "Animation.json", .content = "{\"AN\":{}}"},
                                          {.name = "spritemap1.json", .content = "\xEF\xBB\xBF" + pageOne},
                                          {.name = "images/spritemap1.png", .content = png(8, 8), .method = 0},
                                          {.name = "spritemap2.json", .content = pageTwo},
                                          {.name = "spritemap2.png", .content = png(16, 16)},
                                          {.name = "spritemap3.json", .content = page("img/spritemap3.png", {{"three"}})},
                                          {.name = "img/spritemap3.png", .content = png(4, 4)}}));
    Dynamic result;
    std::string log = capture([&] { result = Dynamic(AtlasSpriteFrames::fromTextureAtlas("assets/z.zip")); });
    auto* f = result.as<AtlasSpriteFrames>();
    // Across the archive the first frame of a name wins.
    EXPECT_EQ(names(*f), "one@8,shared@8,two@16");
    // A zip load leaves parents empty, whereas the three-page folder load lists three graphics.
    EXPECT_TRUE(f->parents.empty());
    EXPECT_NE(log.find("the Image called \"img/spritemap3.png\" isnt in this zip file!"), std::string::npos) << log;

    // Entries handed over by the atlas player are used (once) instead of reading the file.
    AtlasSpriteFrames::zip = animatlas::zip::Zip::unzip(animatlas::zip::Zip::readZip(
        testzip::build({{.name = "spritemap1.json", .content = page("p.png", {{"handed"}})}, {.name = "p.png", .content = png(4, 4)}})));
    EXPECT_EQ(names(*AtlasSpriteFrames::fromTextureAtlas("assets/z.zip")), "handed@4");
    // Clearing the field matters for the next load: with entries left in it, the broken archive
    // below would not be read and nothing would throw.
    EXPECT_FALSE(AtlasSpriteFrames::zip);

    write("assets/bad.zip", "PK\x03\x04 broken");
    EXPECT_THROW(AtlasSpriteFrames::fromTextureAtlas("assets/bad.zip"), runtime::ScriptException);
}

TEST_F(AtlasFrames, OnePageWithItsImage) {
    write("assets/g/sheet.png", png(4, 4));
    Dynamic parsed = runtime::parseJson(page("ignored.png", {{"a"}, {"b"}}));
    auto first = AtlasSpriteFrames::fromAnimateAtlas(parsed, Dynamic("assets/g/sheet.png"));
    auto second = AtlasSpriteFrames::fromAnimateAtlas(runtime::parseJson(page("x.png", {{"c"}})), Dynamic("assets/g/sheet.png"));
    EXPECT_EQ(names(*first), "a@4,b@4");
    // The same graphic already carries its page collection: nothing is rebuilt.
    EXPECT_EQ(names(*second), "a@4,b@4");
    // Equal names could also come from a rebuilt collection, so the frame's address is compared
    // too.
    EXPECT_EQ(first->frames[0].get(), second->frames[0].get());

    EXPECT_EQ(AtlasSpriteFrames::fromAnimateAtlas(parsed, Dynamic("assets/g/none.png"))->frames.size(), 0u);
}

TEST_F(AtlasFrames, SmallStaticsAndScripts) {
    EXPECT_EQ(AtlasSpriteFrames::max(3, 3), 3);
    EXPECT_EQ(AtlasSpriteFrames::max(-1, 2), 2);
    using animatlas::data::Meta;
    // resolution wins over scale, a number is turned into text, and a record with neither gives an
    // empty optional.
    EXPECT_EQ(Meta::get_resolution(obj({{"resolution", "1"}, {"scale", "0.5"}})), "1");
    EXPECT_EQ(Meta::get_resolution(obj({{"scale", "0.5"}})), "0.5");
    EXPECT_EQ(Meta::get_resolution(obj({{"resolution", 2}})), "2");
    EXPECT_FALSE(Meta::get_resolution(obj({})));

    const runtime::ClassInfo* c = runtime::Registry::findClass("animatlas.frames.AtlasSpriteFrames");
    ASSERT_NE(c, nullptr);
    Dynamic made = Dynamic(c->create({}));
    EXPECT_EQ(runtime::getField(made, "parents").arrayPtr()->length(), 0);
    runtime::setField(Dynamic(c), "data", Dynamic(5));
    EXPECT_EQ(runtime::toInt(runtime::getField(Dynamic(c), "data")), 5);
    // Holds because a load clears the field after using it, so no entries remain from the zip case
    // whichever test runs first.
    EXPECT_TRUE(runtime::getField(Dynamic(c), "zip").isNull());
    EXPECT_EQ(runtime::toInt(runtime::callField(Dynamic(c), "max", std::vector<Dynamic>{Dynamic(1), Dynamic(9)})), 9);
    EXPECT_EQ(runtime::toString(runtime::callField(Dynamic(runtime::Registry::findClass("animatlas.data.Meta")), "get_resolution",
                                                   std::vector<Dynamic>{obj({{"scale", 3}})})),
              "3");
}
