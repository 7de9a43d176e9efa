/*
 * Checks how names and keys become file paths, and which paths may be read at all. The first
 * suites cover the text form of song names and the SafePath rule, first on the path's text and
 * then on real links. The rest write files into a temporary tree, choose the current mod, the
 * global mods or the level, and compare the path or text that Paths gives back. The search goes
 * from the current mod to the global mods, the mods root and at last the game's own assets.
 */
#include "backend/Paths.h"

#include "backend/SafePath.h"
#include "backend/TempTree.h"
#include "support/GameFolder.h"

using backend::Paths;
using backend::SafePath;

namespace {

TEST(PathsFormat, SongNamesTakeTheirPathForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"Duel", "duel"},
        {"Test: A & B", "test--a-&-b"},
        {"a.b.c", "ab.c"},
        {"What?!", "what!"},
        {"a?b?c", "ab?c"},
        {"City Lights", "city-lights"},
        {"Duel-Hard", "duel-hard"},
        {"#1 Fan's Song", "-1-fans-song"},
        {"", ""},
    };
    // Letters are lowered, and spaces, the colon and # turn into dashes, so ": " gives two of
    // them. Of the dots, question marks and apostrophes only the first one met is dropped here:
    // "a.b.c" gives "ab.c", and "What?!" keeps its "!".
    for (const auto& [in, out] : cases) EXPECT_EQ(Paths::formatToSongPath(in), out) << in;
}

TEST(SafePathRule, OnlyPathsInsideTheTwoTreesAreAllowed) {
    const std::pair<const char*, bool> cases[] = {
        {"assets/shared/data/x.txt", true},
        {"mods/mymod/pack.json", true},
        {"mods//pack.json", true},
        {"mods/a..b/file", true},
        {"mods/../secret", false},
        {"assets/shared/../../etc/passwd", false},
        {"mods/x/..", false},
        {"mods\\..\\..\\x", false},
        {"mods/x\\..\\..\\y", false},
        {"/etc/passwd", false},
        {"C:/Windows/win.ini", false},
        {"mods/C:/x", false},
        {"mods/x:stream", false},
        {"other/file", false},
        {"modsfake/file", false},
        {"", false},
    };
    // The two dots are refused only as a whole segment, so "a..b" passes, but "mods/x/.." fails
    // even though it would end inside mods. A backslash counts as a separator, a colon is refused
    // wherever it stands, and a tree's name must match a whole segment, which rules out
    // "modsfake".
    for (const auto& [path, ok] : cases) EXPECT_EQ(SafePath::allowed(path), ok) << path;
    // The length of 8 keeps the zero byte and the "b" after it in the string; built from the
    // literal alone it would end at "mods/a" and test nothing.
    EXPECT_FALSE(SafePath::allowed(std::string("mods/a\0b", 8)));
}

TEST(SafePathRule, LinksAreFollowedBeforeTheTreesAreChecked) {
    namespace fs = std::filesystem;
    support::GameFolder game;  // its assets/ is itself a link to the game's folder
    game.write("outside/secret.json", "{\"image\": \"secret\"}");
    game.write("mods/m/characters/own.json", "{}");
    const fs::path root = game.root();
    fs::create_directories(root / "mods/m/stages");
    fs::create_symlink(root / "outside/secret.json", root / "mods/m/characters/linked.json");
    // Here the folder is the link and secret.json below it is a plain file, so looking at the last
    // segment alone would not notice that the path leaves the tree.
    fs::create_directory_symlink(root / "outside", root / "mods/m/images");
    fs::create_symlink(root / "mods/m/characters/own.json", root / "mods/m/stages/same.json");
    // A link from one tree into the other is fine, since its target is still inside the two.
    fs::create_symlink(root / "assets/shared/images/alphabet.png", root / "mods/m/alphabet.png");
    // A relative link counts from the folder that holds it: from mods/m/stages three steps up lead
    // to the root, and so to outside/secret.json.
    fs::create_symlink("../../../outside/secret.json", root / "mods/m/stages/relative.json");
    const std::pair<const char*, bool> cases[] = {
        {"mods/m/characters/own.json", true},
        {"mods/m/stages/same.json", true},
        {"mods/m/alphabet.png", true},
        {"assets/shared/images/alphabet.png", true},
        {"mods/m/characters/linked.json", false},
        {"mods/m/stages/relative.json", false},
        {"mods/m/images/secret.json", false},
    };
    for (const auto& [path, readable] : cases) {
        EXPECT_EQ(SafePath::isFile(path), readable) << path;
        EXPECT_EQ(SafePath::exists(path), readable) << path;
        EXPECT_EQ(SafePath::readText(path).has_value(), readable) << path;
    }
    // A folder that leads outside is treated as if it were not there: the listing comes back empty
    // rather than failing.
    EXPECT_FALSE(SafePath::isDirectory("mods/m/images"));
    EXPECT_TRUE(SafePath::list("mods/m/images").empty());
    EXPECT_TRUE(SafePath::isDirectory("assets/shared"));
}

class PathsTest : public TempTree {};

TEST_F(PathsTest, TheCurrentModWinsOverGlobalModsWhichWinOverTheRoot) {
    write("mods/cur/data/x.txt", "current");
    write("mods/g1/data/x.txt", "global one");
    write("mods/g2/data/x.txt", "global two");
    write("mods/g2/data/y.txt", "only in g2");
    setGlobalMods({"g1", "g2"});
    backend::Mods::currentModDirectory = "cur";
    EXPECT_EQ(Paths::modFolders("data/x.txt"), "mods/cur/data/x.txt");
    EXPECT_EQ(Paths::modFolders("data/y.txt"), "mods/g2/data/y.txt");
    // When no mod has the file, the path under the mods root is returned without a check that it
    // exists, so a caller has to test for it.
    EXPECT_EQ(Paths::modFolders("data/none.txt"), "mods/data/none.txt");
    backend::Mods::currentModDirectory = "";
    // With no current mod the global mods are tried in list order, so g1 comes before g2.
    EXPECT_EQ(Paths::modFolders("data/x.txt"), "mods/g1/data/x.txt");
}

TEST_F(PathsTest, TextIsReadFromModsBeforeTheSharedAssets) {
    write("assets/shared/data/t.txt", "asset");
    EXPECT_EQ(Paths::getTextFromFile("data/t.txt"), "asset");
    write("mods/data/t.txt", "root");
    EXPECT_EQ(Paths::getTextFromFile("data/t.txt"), "root");
    write("mods/m/data/t.txt", "mod");
    setGlobalMods({"m"});
    EXPECT_EQ(Paths::getTextFromFile("data/t.txt"), "mod");
    // The second argument leaves the mods out, which brings the shared file back although two mod
    // copies exist.
    EXPECT_EQ(Paths::getTextFromFile("data/t.txt", true), "asset");
    EXPECT_EQ(Paths::getTextFromFile("data/missing.txt"), std::nullopt);
}

TEST_F(PathsTest, GetPathFallsBackToTheSharedFolder) {
    EXPECT_EQ(Paths::getPath("data/x.txt"), "assets/shared/data/x.txt");
    Paths::setCurrentLevel(std::string("shared"));
    EXPECT_EQ(Paths::getPath("data/x.txt"), "assets/shared/data/x.txt");
    Paths::setCurrentLevel(std::string("Week1"));
    EXPECT_EQ(Paths::currentLevel, "week1");
    // The level is set, but its folder does not hold the file yet, so the shared path is still the
    // answer.
    EXPECT_EQ(Paths::getPath("data/x.txt"), "assets/shared/data/x.txt");
    write("assets/week1/data/x.txt", "level");
    // A file found in the level's folder comes back with a library prefix, which shared paths do
    // not have. The text read below shows that such a key still leads to the file.
    EXPECT_EQ(Paths::getPath("data/x.txt"), "week_assets:assets/week1/data/x.txt");
    EXPECT_EQ(Paths::getTextFromFile("data/x.txt"), "level");
    EXPECT_EQ(Paths::getPath("images/a.png", "IMAGE", std::string("shared")), "assets/shared/images/a.png");
    // A library named by the caller is used as it is: no such file has been written at this point,
    // and the path is returned all the same.
    EXPECT_EQ(Paths::getPath("kickoff/Inst.ogg", "SOUND", std::string("songs")), "songs:assets/songs/kickoff/Inst.ogg");
    write("mods/m/songs/kickoff/Inst.ogg", "");
    backend::Mods::currentModDirectory = "m";
    // The last argument lets mods take part. The library then becomes a folder inside the mod, and
    // the path has no prefix.
    EXPECT_EQ(Paths::getPath("kickoff/Inst.ogg", "SOUND", std::string("songs"), true), "mods/m/songs/kickoff/Inst.ogg");
}

TEST_F(PathsTest, FileExistsSkipsModsWhenAsked) {
    write("mods/m/data/only.txt", "x");
    backend::Mods::currentModDirectory = "m";
    EXPECT_TRUE(Paths::fileExists("data/only.txt", "TEXT"));
    EXPECT_FALSE(Paths::fileExists("data/only.txt", "TEXT", true));
    write("assets/shared/data/shared.txt", "x");
    EXPECT_TRUE(Paths::fileExists("data/shared.txt", "TEXT", true));
}

TEST_F(PathsTest, FontsAndVideosFallBackToTheGamesFolders) {
    EXPECT_EQ(Paths::font("a.ttf"), "assets/fonts/a.ttf");
    EXPECT_EQ(Paths::video("CS"), "assets/videos/CS.mp4");
    write("mods/m/videos/CS.mp4", "");
    backend::Mods::currentModDirectory = "m";
    EXPECT_EQ(Paths::video("CS"), "mods/m/videos/CS.mp4");
}

TEST_F(PathsTest, KeysThatClimbOutOfTheTreesFindNothing) {
    write("secret.txt", "do not read");
    // Both starting folders must exist: then mods/../secret.txt really names the file written
    // above, and the empty result comes from the path rule and not from a missing folder.
    mkdir("mods");
    mkdir("assets/shared");
    for (const char* key : {"../../secret.txt", "../secret.txt", "/tmp/../etc/passwd"}) {
        EXPECT_EQ(Paths::getTextFromFile(key), std::nullopt) << key;
        EXPECT_FALSE(Paths::fileExists(key, "TEXT")) << key;
    }
    // Used as a mod folder this would give mods/../secret.txt, so the entry has to be passed over
    // and the path falls back to the mods root.
    backend::Mods::currentModDirectory = "..";
    EXPECT_EQ(Paths::getTextFromFile("secret.txt"), std::nullopt);
    EXPECT_EQ(Paths::modFolders("secret.txt"), "mods/secret.txt");
}

}  // namespace
