/*
 * Checks how the mod list file is reconciled with the folders under mods, and how the enabled,
 * current and global mods then decide which packs and data files are read. Tests build a small
 * tree, call into Mods and compare the rewritten list or the returned arrays as text. The static
 * updatedOnState flag links the steps: while it is true, parseList reads the file as it stands,
 * and updateModList sets it.
 */
#include "backend/Mods.h"

#include "backend/TempTree.h"
#include "runtime/AnonObj.h"
#include "runtime/Values.h"
#include "support/LinearTime.h"

using backend::Mods;
using runtime::Dynamic;

namespace {

std::string listOf(const Dynamic& parsed, const char* which) { return runtime::toString(parsed.anonPtr()->get(which)); }

class ModsTest : public TempTree {};

TEST_F(ModsTest, TheListKeepsOrderAndFlagsDropsMissingAndAppendsNewFolders) {
    for (const char* m : {"alpha", "beta", "gamma", "delta", "Images", "scripts"}) mkdir(std::string("mods/") + m);
    // The first "gamma" line wins over the later one, "gone" has no folder, and the blank line is
    // skipped. In "beta| 1" the space keeps the flag from equalling "1", so beta comes out
    // disabled.
    write("modsList.txt",
          "gamma|0\r\n"
          "gone|1\n"
          "\n"
          "alpha|1\n"
          "gamma|1\n"
          "beta| 1\n"
          "scripts|1\n");
    Mods::updateModList();
    EXPECT_TRUE(Mods::updatedOnState);
    std::string text = read("modsList.txt");
    // delta was found by the scan; Images is an ignored folder; scripts stays as it was listed.
    EXPECT_EQ(text, "gamma|0\nalpha|1\nbeta|0\nscripts|1\ndelta|1");

    Dynamic parsed = Mods::parseList();
    EXPECT_EQ(listOf(parsed, "all"), "[gamma,alpha,beta,scripts,delta]");
    EXPECT_EQ(listOf(parsed, "enabled"), "[alpha,scripts,delta]");
    EXPECT_EQ(listOf(parsed, "disabled"), "[gamma,beta]");
}

TEST_F(ModsTest, ALineWithoutABarIsADisabledMod) {
    mkdir("mods/solo");
    write("modsList.txt", "solo");
    Mods::updatedOnState = true;  // read the file as it is
    EXPECT_EQ(listOf(Mods::parseList(), "disabled"), "[solo]");
    Mods::updateModList();
    EXPECT_EQ(read("modsList.txt"), "solo|0");
}

TEST_F(ModsTest, AMissingListLeavesNoTopModAndAMissingRootAnEmptyFile) {
    Mods::loadTopMod();
    EXPECT_EQ(Mods::currentModDirectory, "");
    EXPECT_EQ(read("modsList.txt"), "");
    mkdir("mods/first");
    mkdir("mods/second");
    write("modsList.txt", "second|1\nfirst|1");
    // The first loadTopMod may have left the flag true; clearing it lets the new folders be
    // scanned. "second" wins by its place in the list, not by name.
    Mods::updatedOnState = false;
    Mods::loadTopMod();
    EXPECT_EQ(Mods::currentModDirectory, "second");
}

TEST_F(ModsTest, ListedNamesThatClimbOutAreDropped) {
    mkdir("mods/real");
    // This folder exists, so "../outside" would pass a plain existence check; it must be dropped
    // for its path.
    mkdir("outside");
    write("modsList.txt", "../outside|1\nreal|1\n/tmp|1");
    Mods::updateModList();
    EXPECT_EQ(read("modsList.txt"), "real|1");
}

TEST_F(ModsTest, GlobalModsAreTheEnabledOnesWhosePackSaysSo) {
    // True and the number 1 both count, but the string "true" does not, nor does a pack that fails
    // to parse. "off" has a valid pack and is left out for being disabled.
    write("mods/yes/pack.json", "{runsGlobally: true}");
    write("mods/one/pack.json", "{\"runsGlobally\": 1}");
    write("mods/text/pack.json", "{runsGlobally: \"true\"}");
    write("mods/broken/pack.json", "{runsGlobally: true");
    write("mods/off/pack.json", "{runsGlobally: true}");
    mkdir("mods/nopack");
    write("modsList.txt", "yes|1\none|1\ntext|1\nbroken|1\noff|0\nnopack|1");
    EXPECT_EQ(runtime::toString(Dynamic(Mods::pushGlobalMods())), "[yes,one]");
    // The getter hands out the stored array itself, so a caller that changes it changes the global
    // list.
    EXPECT_EQ(Mods::getGlobalMods().get(), Mods::globalMods.get());
}

TEST_F(ModsTest, PackWithoutFolderReadsTheCurrentModOrTheRoot) {
    write("mods/pack.json", "{name: root}");
    write("mods/m/pack.json", "{name: mine}");
    EXPECT_EQ(runtime::toString(Mods::getPack()), "{ name : root }");
    Mods::currentModDirectory = "m";
    EXPECT_EQ(runtime::toString(Mods::getPack()), "{ name : mine }");
    write("mods/empty/pack.json", "");
    EXPECT_TRUE(Mods::getPack(std::string("empty")).isNull());
    EXPECT_TRUE(Mods::getPack(std::string("../..")).isNull());
}

TEST_F(ModsTest, FilesAreGatheredFromEveryFolderInOrder) {
    write("assets/shared/data/list.txt", "a\n\nb");
    write("mods/g/data/list.txt", "b\nc");
    write("mods/data/list.txt", "d\na");
    write("mods/cur/data/list.txt", "e");
    setGlobalMods({"g"});
    Mods::currentModDirectory = "cur";
    // The order is the base path, the global mods, the mods root, then the current mod; passing
    // false keeps only the base path.
    EXPECT_EQ(runtime::toString(Dynamic(Mods::directoriesWithFile("assets/shared/", "data/list.txt"))),
              "[assets/shared/data/list.txt,mods/g/data/list.txt,mods/data/list.txt,mods/cur/data/list.txt]");
    EXPECT_EQ(runtime::toString(Dynamic(Mods::directoriesWithFile("assets/shared/", "data/list.txt", false))),
              "[assets/shared/data/list.txt]");
    // Merging reads a b, b c, d a, e in that order. Without duplicates the first occurrence keeps
    // its place; with them allowed, only the blank line is lost.
    EXPECT_EQ(runtime::toString(Dynamic(Mods::mergeAllTextsNamed("data/list.txt", std::string("shared")))), "[a,b,c,d,e]");
    EXPECT_EQ(runtime::toString(Dynamic(Mods::mergeAllTextsNamed("data/list.txt", std::nullopt, true))), "[a,b,b,c,d,a,e]");
}

TEST_F(ModsTest, LongTextListsMergeInTimeInProportionToTheirLength) {
    // Lines repeat, so the duplicates are found while the list still grows.
    EXPECT_TRUE(support::growsLinearly(
        [&](size_t n) {
            std::string text;
            for (size_t i = 0; i < n; ++i) text += "line" + std::to_string(i % (n / 2 + 1)) + "--words\n";
            write("assets/shared/data/introText.txt", text);
            ASSERT_EQ(Mods::mergeAllTextsNamed("data/introText.txt")->items.size(), n / 2 + 1);
        },
        600));
}

}  // namespace
