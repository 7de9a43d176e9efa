/*
 * Checks how Paths picks the description file that belongs to an atlas image, and what it hands to
 * a sprite when it loads an animation atlas. The tests write small files into a temporary tree,
 * call a loader and then ask for frames by name, because each description carries a frame name
 * that tells which file was read. The animation tests pass a probe in place of the sprite and read
 * back the three arguments it received. Tear-down empties the Paths caches, so that no graphic
 * stays cached for a later test.
 */
#include "backend/Paths.h"

#include "backend/TempTree.h"
#include "backend/TinyPng.h"
#include "runtime/ScriptException.h"

using backend::Paths;
using runtime::Dynamic;

namespace {

// Stands in for the animation-atlas sprite: keeps what it was asked to load.
class AtlasProbe : public runtime::Object {
    LUMEN_OBJECT(AtlasProbe)
    AtlasProbe() = default;
    // Each call overwrites all three, so a test that loads twice reads the arguments of the later
    // call.
    Dynamic image, spriteMap, animation;
    void loadAtlasEx(const Dynamic& i, const Dynamic& s, const Dynamic& a) {
        image = i;
        spriteMap = s;
        animation = a;
    }
};

class PathsAtlasTest : public TempTree {
protected:
    void TearDown() override {
        // Destroying the graphics breaks the cycles between them and their atlases.
        Paths::clearStoredMemory();
        // The order matters: clearStoredMemory forgets what was asked for, and this call then
        // destroys the tracked graphics that were not asked for since.
        Paths::clearUnusedMemory();
        TempTree::TearDown();
    }
    static std::string sparrow(const char* frame) {
        return std::string("<TextureAtlas imagePath=\"x.png\"><SubTexture name=\"") + frame + "\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>";
    }
    static std::string texturePacker(const char* frame) {
        return std::string("{\"frames\": {\"") + frame +
               "\": {\"frame\": {\"x\": 0, \"y\": 0, \"w\": 1, \"h\": 1}, \"sourceSize\": {\"w\": 1, \"h\": 1}, "
               "\"spriteSourceSize\": {\"x\": 0, \"y\": 0, \"w\": 1, \"h\": 1}, \"duration\": 50}}}";
    }
    // The graphic's key, or "" for none.
    static std::string keyOf(const Dynamic& image) {
        auto* g = image.as<flixel::graphics::FlxGraphic>();
        return g ? g->key : "";
    }
    runtime::Ref<AtlasProbe> probe = runtime::make<AtlasProbe>();
};

}  // namespace

// The probe's type is local to this file, so Paths can only reach loadAtlasEx by name through the
// runtime; without this registration the call would find no method.
LUMEN_CLASS(AtlasProbe, "tests.AtlasProbe", void) {
    b.method<&AtlasProbe::loadAtlasEx>("loadAtlasEx");
}

TEST_F(PathsAtlasTest, DescriptionsArePreferredXmlThenJsonThenPackerText) {
    write("assets/shared/images/icon.png", tinyPng());
    write("assets/shared/images/icon.txt", "fromText = 0 0 1 1\n");
    write("mods/images/icon.json", texturePacker("fromJson"));
    write("assets/shared/images/icon.xml", sparrow("fromXml"));
    // The kind of file decides before the tree does: the XML in the assets wins although the JSON
    // lies in the mods folder. Each later step removes the winner, so the next kind in line is
    // found.
    auto frames = Paths::getAtlas("icon");
    ASSERT_TRUE(frames);
    EXPECT_TRUE(frames->exists("fromXml"));

    std::filesystem::remove("assets/shared/images/icon.xml");
    frames = Paths::getAtlas("icon");
    ASSERT_TRUE(frames);
    EXPECT_TRUE(frames->exists("fromJson"));  // found through the mods root
    // The description gives the duration in milliseconds and the frame holds seconds: 50 / 1000 =
    // 0.05.
    EXPECT_DOUBLE_EQ(frames->getByName("fromJson")->duration, 0.05);

    std::filesystem::remove("mods/images/icon.json");
    frames = Paths::getAtlas("icon");
    ASSERT_TRUE(frames);
    EXPECT_TRUE(frames->exists("fromText"));
    EXPECT_FALSE(Paths::getAtlas("missing"));
}

TEST_F(PathsAtlasTest, EachLoaderReadsItsOwnDescriptionModFirst) {
    write("assets/shared/images/icon.png", tinyPng());
    write("assets/shared/images/icon.json", texturePacker("asset"));
    write("mods/images/icon.json", texturePacker("mod"));
    write("assets/shared/images/icon.txt", "packed = 0 0 1 1\n");
    auto aseprite = Paths::getAsepriteAtlas("icon");
    ASSERT_TRUE(aseprite);
    EXPECT_TRUE(aseprite->exists("mod"));
    // The JSON files are still there, but this loader goes to the .txt and does not follow the
    // preference order of getAtlas.
    auto packed = Paths::getPackerAtlas("icon");
    ASSERT_TRUE(packed);
    EXPECT_TRUE(packed->exists("packed"));
    EXPECT_FALSE(Paths::getSparrowAtlas("icon"));  // no XML beside it
}

TEST_F(PathsAtlasTest, AnimationAtlasFolderLoadsTheFirstPageOnly) {
    write("assets/shared/images/dancer/spritemap1.json", "{\"page\": 1}");
    write("assets/shared/images/dancer/spritemap1.png", tinyPng());
    write("assets/shared/images/dancer/spritemap2.json", "{\"page\": 2}");
    write("assets/shared/images/dancer/spritemap2.png", tinyPng());
    write("assets/shared/images/dancer/Animation.json", "{\"anim\": true}");
    Paths::loadAnimateAtlas(Dynamic(probe), "dancer");
    EXPECT_EQ(keyOf(probe->image), "assets/shared/images/dancer/spritemap1.png");
    EXPECT_EQ(runtime::toString(probe->spriteMap), "{\"page\": 1}");
    EXPECT_EQ(runtime::toString(probe->animation), "{\"anim\": true}");

    // With the sprite map given, the page is chosen by its image alone.
    write("mods/given.json", "{\"given\": 1}");
    std::filesystem::remove("assets/shared/images/dancer/spritemap1.png");
    // Only the image of page 1 is gone and its JSON remains, so page 2 can win only if the choice
    // looks at images.
    Paths::loadAnimateAtlas(Dynamic(probe), "dancer", std::string("mods/given.json"));
    EXPECT_EQ(keyOf(probe->image), "assets/shared/images/dancer/spritemap2.png");
    EXPECT_EQ(runtime::toString(probe->spriteMap), "{\"given\": 1}");
}

TEST_F(PathsAtlasTest, AnimationAtlasWithoutPagesOrFromAnImage) {
    write("assets/shared/images/flat.png", tinyPng());
    // There is no folder named flat, so the key falls back to the plain image, and the sprite map
    // and the animation are passed on as null.
    Paths::loadAnimateAtlas(Dynamic(probe), "flat");
    EXPECT_EQ(keyOf(probe->image), "assets/shared/images/flat.png");
    EXPECT_TRUE(probe->spriteMap.isNull());
    EXPECT_TRUE(probe->animation.isNull());

    Dynamic picture(Paths::image("flat"));
    write("mods/anim.json", "{}");
    // A graphic given directly is handed on as the same object, with no lookup by key, while the
    // animation text is still read from its path.
    Paths::loadAnimateAtlas(Dynamic(probe), picture, std::nullopt, std::string("mods/anim.json"));
    EXPECT_EQ(probe->image.as<flixel::graphics::FlxGraphic>(), picture.as<flixel::graphics::FlxGraphic>());
    EXPECT_EQ(runtime::toString(probe->animation), "{}");

    // A description path given by the caller must be readable: both a file that does not exist and
    // one outside the two trees raise a script error instead of falling back to null.
    EXPECT_THROW(Paths::loadAnimateAtlas(Dynamic(probe), "flat", std::string("mods/none.json")), runtime::ScriptException);
    EXPECT_THROW(Paths::loadAnimateAtlas(Dynamic(probe), "flat", std::string("/etc/passwd")), runtime::ScriptException);
}
