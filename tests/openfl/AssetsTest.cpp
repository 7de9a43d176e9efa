/*
 * Checks openfl's asset lookup against a small asset tree written to a temporary folder. Before a
 * fixture test runs, the tree is built and the static Assets::rootPath is pointed at it, so ids
 * such as "songs:assets/songs/kickoff/Inst.ogg" resolve there. The tests then ask for existence,
 * text, bytes, paths, sounds and fonts. Root and sound cache are static and outlive a test, so
 * tearing down has to reset both. The extension test needs no files and runs without the fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "openfl/utils/AssetType.h"
#include "openfl/utils/Assets.h"
#include "runtime/Access.h"
#include "runtime/Registry.h"
#include "support/TextFiles.h"

using openfl::utils::Assets;
using openfl::utils::AssetType;
namespace fs = std::filesystem;

namespace {

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs going on side by side apart; the removal below clears what an
        // earlier process with the same id may have left.
        root = fs::temp_directory_path() / ("lumen-assets-" + std::to_string(::getpid()));
        fs::remove_all(root);
        put("assets/shared/data/a.txt", "hello");
        put("assets/shared/images/pic.png", "png bytes");
        put("assets/week1/images/x.png", "png");
        put("assets/week1/data/x.txt", "week text");
        put("assets/videos/intro.mp4", "mp4");
        put("assets/fonts/round.ttf", "font");
        // Lies beside the assets folder, not in it. The file really exists, so a lookup that fails
        // on it was refused, not merely unlucky.
        put("secret.txt", "outside the assets");
        std::string cmd = "sox -q -n -r 22050 -c 2 " + (root / "assets/songs/kickoff").string() + "/Inst.ogg synth 0.1 sine 300";
        // The command above is only text so far; this folder must exist before it runs, as sox
        // creates none.
        fs::create_directories(root / "assets/songs/kickoff");
        // A fatal failure here skips the test body, but TearDown still runs and removes the
        // folder.
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        Assets::rootPath = root.string() + "/";
    }
    void TearDown() override {
        Assets::rootPath = "./";
        Assets::clearSoundCache();
        fs::remove_all(root);
    }
    // Paths are relative to the temporary root, so the assets folder is part of each one.
    void put(const std::string& rel, const std::string& content) { support::writeText(root / rel, content); }
    fs::path root;
};

}  // namespace

TEST_F(AssetsTest, ExistsByLibraryAndType) {
    struct Case {
        const char* id;
        const char* type;  // nullptr: any
        bool exists;
    };
    // An id is an optional library name, a colon and a path. One file can answer to several types:
    // a.txt counts as TEXT and as BINARY, and Inst.ogg as SOUND and as MUSIC. Spellings such as
    // "assets/shared//data/a.txt" would reach a real file through the file system, yet must be
    // refused.
    const Case cases[] = {
        {"assets/shared/data/a.txt", nullptr, true},
        {"assets/shared/data/a.txt", "TEXT", true},
        {"assets/shared/data/a.txt", "BINARY", true},
        {"assets/shared/data/a.txt", "IMAGE", false},
        {"default:assets/shared/images/pic.png", "IMAGE", true},
        {"assets/shared/images/pic.png", "TEXT", false},
        {"songs:assets/songs/kickoff/Inst.ogg", "SOUND", true},
        {"songs:assets/songs/kickoff/Inst.ogg", "MUSIC", true},
        {"songs:assets/songs/kickoff/Inst.ogg", "TEXT", false},
        {"songs:assets/shared/data/a.txt", nullptr, false},  // not in the library's folder
        {"week_assets:assets/week1/images/x.png", "IMAGE", true},
        {"week_assets:assets/week1/data/x.txt", "TEXT", true},
        {"videos:assets/videos/intro.mp4", nullptr, true},
        {"nolibrary:assets/shared/data/a.txt", nullptr, false},
        {"assets/shared/data/missing.txt", nullptr, false},
        {"assets/shared/data", nullptr, false},  // a folder is no asset
        // outside input never leaves the asset folders
        {"assets/../secret.txt", nullptr, false},
        {"secret.txt", nullptr, false},
        {"/etc/passwd", nullptr, false},
        {"assets/shared//data/a.txt", nullptr, false},
        {"assets/./shared/data/a.txt", nullptr, false},
        {"assets\\shared\\data\\a.txt", nullptr, false},
        {"songs:../secret.txt", nullptr, false},
        {"", nullptr, false},
    };
    for (const Case& c : cases) {
        std::optional<std::string> type;
        // Without a type the optional stays empty, which asks for any kind. The check also matters
        // because a std::string must not be assigned from a null pointer.
        if (c.type) type = c.type;
        EXPECT_EQ(Assets::exists(c.id, type), c.exists) << c.id << " " << (c.type ? c.type : "any");
    }
    EXPECT_TRUE(Assets::hasLibrary("week_assets"));
    // There is a folder assets/shared, but a folder alone makes no library.
    EXPECT_FALSE(Assets::hasLibrary("shared"));
}

TEST_F(AssetsTest, TextAndBytes) {
    EXPECT_EQ(Assets::getText("assets/shared/data/a.txt").stringValue(), "hello");
    EXPECT_EQ(Assets::getText("week_assets:assets/week1/data/x.txt").stringValue(), "week text");
    EXPECT_TRUE(Assets::getText("assets/shared/images/pic.png").isNull());  // not a text asset
    EXPECT_TRUE(Assets::getText("assets/shared/data/none.txt").isNull());
    // An empty optional turns into "", so a missing file fails the comparison instead of throwing.
    EXPECT_EQ(Assets::getBytes("assets/shared/images/pic.png").value_or(""), "png bytes");
    EXPECT_FALSE(Assets::getBytes("assets/../secret.txt"));
    EXPECT_EQ(Assets::getPath("songs:assets/songs/kickoff/Inst.ogg").value_or(""), (root / "assets/songs/kickoff/Inst.ogg").string());
    // The same calls by name through the runtime's class registry, which must give what the direct
    // C++ calls give.
    runtime::Dynamic cls(runtime::Registry::findClass("openfl.utils.Assets"));
    runtime::Dynamic args[] = {runtime::Dynamic("assets/shared/data/a.txt")};
    EXPECT_TRUE(runtime::callField(cls, "exists", args).boolValue());
    EXPECT_EQ(runtime::callField(cls, "getText", args).stringValue(), "hello");
    EXPECT_EQ(runtime::getField(runtime::Dynamic(runtime::Registry::findClass("openfl.utils.AssetType")), "SOUND").stringValue(), "SOUND");
}

TEST_F(AssetsTest, SoundsAreDecodedOnceAndCached) {
    auto s = Assets::getSound("songs:assets/songs/kickoff/Inst.ogg", true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->channels(), 2);
    EXPECT_EQ(s->sampleRate(), 22050);
    // The clip is 0.1 seconds long, 2205 frames at 22050 Hz, so the length is 100 milliseconds,
    // give or take one.
    EXPECT_NEAR(s->get_length(), 100, 1);
    EXPECT_TRUE(Assets::isSoundCached("songs:assets/songs/kickoff/Inst.ogg"));
    EXPECT_EQ(Assets::getSound("songs:assets/songs/kickoff/Inst.ogg", true).get(), s.get());
    // With false the cached sound is not handed out. Since s still holds the first sound, a new
    // one cannot sit at its address, and comparing pointers is enough.
    EXPECT_NE(Assets::getSound("songs:assets/songs/kickoff/Inst.ogg", false).get(), s.get());
    Assets::unloadSound("songs:assets/songs/kickoff/Inst.ogg");
    EXPECT_FALSE(Assets::isSoundCached("songs:assets/songs/kickoff/Inst.ogg"));
    EXPECT_FALSE(Assets::getSound("assets/shared/data/a.txt", true));  // not a sound
}

TEST_F(AssetsTest, FontsByNameOrId) {
    Assets::registerFont("Lumen Round Bold", "assets/fonts/round.ttf");
    // A registered name gives back the path just as it was registered, without the root; an asset
    // id, as on the next line, gives the full path below the root.
    EXPECT_EQ(Assets::fontPath("Lumen Round Bold").value_or(""), "assets/fonts/round.ttf");
    EXPECT_EQ(Assets::fontPath("assets/fonts/round.ttf").value_or(""), (root / "assets/fonts/round.ttf").string());
    EXPECT_FALSE(Assets::fontPath("No Such Font"));
}

TEST(AssetType, KindsByExtension) {
    // The extension decides, in either letter case, except that .ogg depends on its folder:
    // sounds/ gives SOUND, music/ gives MUSIC. The dot in "dir.v2/noext" belongs to a folder and
    // is no extension.
    const std::pair<const char*, const std::string*> cases[] = {
        {"a/b.png", &AssetType::IMAGE}, {"a/b.PNG", &AssetType::IMAGE}, {"sounds/x.ogg", &AssetType::SOUND},
        {"music/x.ogg", &AssetType::MUSIC}, {"data/x.json", &AssetType::TEXT}, {"x.lua", &AssetType::TEXT},
        {"shaders/a.frag", &AssetType::TEXT}, {"f.ttf", &AssetType::FONT}, {"v.mp4", &AssetType::BINARY},
        {"noext", &AssetType::BINARY}, {"dir.v2/noext", &AssetType::BINARY},
    };
    for (const auto& [path, kind] : cases) EXPECT_EQ(AssetType::ofPath(path), *kind) << path;
}
