/*
 * Checks how week files are gathered from the assets and the mods, which copy of a name wins, and
 * how a week's difficulty text becomes the list of difficulties. The week tests write lists and
 * JSON files, call reloadWeekFiles and then read the statics it fills: weeksList for the order,
 * weeksLoaded for the records and loadErrors for rejected files. Its flag picks the story menu
 * (true) or free play (false), and so which hide flag counts. The difficulty tests skip the files
 * and work on the static Difficulty::list.
 */
#include "backend/WeekData.h"

#include "backend/Difficulty.h"
#include "backend/TempTree.h"
#include "runtime/Access.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"
#include "support/LinearTime.h"

using backend::WeekData;
using runtime::Dynamic;

namespace {

// The extra text lands just before the closing brace, so it has to begin with a comma, as in ",
// hideFreeplay: true".
std::string week(const std::string& storyName, const std::string& extra = "") {
    return "{storyName: '" + storyName + "', songs: [['Kickoff', 'dad', [1, 2, 3]]]" + extra + "}";
}
// The printed form, such as [week2,week1,extra], checks membership and order in one comparison.
std::string loadedNames() { return runtime::toString(Dynamic(WeekData::weeksList)); }
runtime::Ref<WeekData> loaded(const char* name) {
    return runtime::Ref<WeekData>(WeekData::weeksLoaded->get(Dynamic(name)).as<WeekData>());
}

class WeekDataTest : public TempTree {};

TEST_F(WeekDataTest, TheBaseListComesFirstThenEachFoldersListThenItsOtherFiles) {
    // week2 stands before week1 here because that order can come only from the list, not from
    // sorting the file names.
    write("assets/shared/weeks/weekList.txt", "week2\nweek1\n");
    write("assets/shared/weeks/week1.json", week("One"));
    write("assets/shared/weeks/week2.json", week("Two"));
    write("assets/shared/weeks/extra.json", week("Extra"));
    // The folder pass has to leave out the next three: a wrong extension, an empty file, and a
    // directory named like a week file.
    write("assets/shared/weeks/notes.txt", "not a week");
    write("assets/shared/weeks/empty.json", "");
    mkdir("assets/shared/weeks/folder.json");
    WeekData::reloadWeekFiles(false);
    EXPECT_EQ(loadedNames(), "[week2,week1,extra]");
    EXPECT_EQ(runtime::toString(loaded("extra")->storyName), "Extra");
    EXPECT_EQ(loaded("extra")->fileName, "extra");
}

TEST_F(WeekDataTest, TheModsRootOverridesTheAssetsAndModsAddTheirOwn) {
    // week1 is in the assets and in the mods root, and "shared" is in both mods, so each story
    // name tells which copy was taken: the first one found keeps the name.
    write("assets/shared/weeks/weekList.txt", "week1");
    write("assets/shared/weeks/week1.json", week("Assets"));
    write("mods/weeks/week1.json", week("Root"));
    write("mods/first/weeks/shared.json", week("First"));
    write("mods/second/weeks/shared.json", week("Second"));
    // "missing" has no file; it is passed over and leaves no gap in the order.
    write("mods/second/weeks/weekList.txt", "zeta\nmissing");
    write("mods/second/weeks/zeta.json", week("Zeta"));
    // The folder written in a mod's week gives way to the mod it was found in, so alpha ends up
    // with "second".
    write("mods/second/weeks/alpha.json", week("Alpha", ", folder: 'ignored'"));
    // The order of these lines puts "first" ahead of "second", which decides whose "shared" week
    // is kept.
    write("modsList.txt", "first|1\nsecond|1");
    WeekData::reloadWeekFiles(true);
    EXPECT_EQ(runtime::toString(loaded("week1")->storyName), "Root");
    EXPECT_EQ(loaded("week1")->folder, "");
    EXPECT_EQ(runtime::toString(loaded("shared")->storyName), "First");
    EXPECT_EQ(loaded("shared")->folder, "first");
    EXPECT_EQ(loaded("alpha")->folder, "second");
    std::string names = loadedNames();
    // Twenty-five characters reach exactly to the closing bracket, so a further week after alpha
    // would fail here too. zeta precedes alpha because the second mod's own list names it.
    EXPECT_EQ(names.substr(0, 25), "[week1,shared,zeta,alpha]") << names;

    WeekData::setDirectoryFromWeek(loaded("zeta"));
    EXPECT_EQ(backend::Mods::currentModDirectory, "second");
    // Going from zeta to week1 shows that a week outside the mod folders clears the directory the
    // last one set.
    WeekData::setDirectoryFromWeek(loaded("week1"));
    EXPECT_EQ(backend::Mods::currentModDirectory, "");
}

TEST_F(WeekDataTest, AHiddenWeekLeavesItsNameFreeForALaterFolder) {
    write("assets/shared/weeks/weekList.txt", "week1\nsecret");
    write("mods/weeks/week1.json", week("Root", ", hideFreeplay: true"));
    write("assets/shared/weeks/week1.json", week("Assets"));
    write("assets/shared/weeks/secret.json", week("Secret", ", hideStoryMode: true"));
    write("assets/shared/weeks/kept.json", week("Kept", ", folder: 'own'"));
    // In free play hideFreeplay counts: the root's week1 is dropped without claiming its name, so
    // the assets copy takes it. hideStoryMode has no say here, so "secret" loads.
    WeekData::reloadWeekFiles(false);
    EXPECT_EQ(runtime::toString(loaded("week1")->storyName), "Assets");
    EXPECT_NE(loaded("secret"), nullptr);
    // A week from the assets keeps the folder its file names, unlike one found inside a mod.
    EXPECT_EQ(loaded("kept")->folder, "own");
    // For the story menu the root's week1 is no longer hidden and wins over the assets copy again.
    WeekData::reloadWeekFiles(true);
    EXPECT_EQ(runtime::toString(loaded("week1")->storyName), "Root");
    // The base list left "secret" out; the folder pass filters by the play screen's flag
    // (free play, as no play screen runs), so it comes back there, after the listed weeks.
    EXPECT_EQ(WeekData::weeksList->items[0].stringValue(), "week1");
    EXPECT_NE(loaded("secret"), nullptr);
}

TEST_F(WeekDataTest, ARejectedFileIsLeftOutAndItsErrorKeptForTheMenu) {
    // The broken week stands in the middle, so "later" proves that one bad file does not end the
    // load.
    write("assets/shared/weeks/weekList.txt", "good\nbad\nlater");
    write("assets/shared/weeks/good.json", week("Good"));
    write("assets/shared/weeks/bad.json", "{storyName: 'open");
    write("assets/shared/weeks/later.json", week("Later"));
    WeekData::reloadWeekFiles(false);
    EXPECT_EQ(loadedNames(), "[good,later]");
    // The message holds the relative path, so it reads the same whatever temporary directory the
    // test runs in.
    EXPECT_EQ(WeekData::loadErrors,
              "ERROR ON LOADING assets/shared/weeks/bad.json on line 1: Unexpected end of data. Expected ( ' )\n");
    write("assets/shared/weeks/bad.json", week("Bad"));
    // A reload starts with no errors; the message from the last one must not linger once the file
    // is mended.
    WeekData::reloadWeekFiles(false);
    EXPECT_EQ(WeekData::loadErrors, "");
}

TEST_F(WeekDataTest, NamesFromListsStayInsideTheTrees) {
    // Three levels up from assets/shared/weeks is the working directory, so this entry would reach
    // the outside.json written next if it were followed.
    write("assets/shared/weeks/weekList.txt", "../../../outside");
    write("outside.json", week("Escaped"));
    write("modsList.txt", "..|1");
    WeekData::reloadWeekFiles(false);
    EXPECT_EQ(loadedNames(), "[]");
}

TEST(WeekRecord, TheDefaultFileAndTheRecordsFields) {
    Dynamic file = WeekData::createWeekFile();
    EXPECT_EQ(runtime::toString(runtime::getField(file, "songs")), "[[Kickoff,dad,[146,113,253]],[Breeze,dad,[146,113,253]],[Duel,dad,[146,113,253]]]");
    // The record is built by hand, without a reload: the second argument becomes fileName, and no
    // mod folder is assigned.
    WeekData w(file, "custom");
    EXPECT_EQ(runtime::toString(w.storyName), "Your New Week");
    EXPECT_TRUE(w.startUnlocked.boolValue());
    EXPECT_EQ(w.fileName, "custom");
    EXPECT_EQ(w.folder, "");
}

// These tests write no files; TempTree serves here for its reset of the statics around each test.
class DifficultyList : public TempTree {};

TEST_F(DifficultyList, EntriesAreTrimmedFromTheBackAndBlanksRemoved) {
    struct Case {
        const char* text;
        const char* list;
    };
    // The rows reflect a walk from the last entry down to the second, so the first is not trimmed
    // on its own: "Easy ,Hard" keeps the space after Easy. In ",Easy, ,Hard" the blank third entry
    // first drops the empty leading one, then itself, which leaves [Easy,Hard].
    const Case cases[] = {
        {"Easy, Normal ,Hard, Extra", "[Easy,Normal,Hard,Extra]"},
        {"", "[Easy,Normal,Hard]"},
        {"Easy ,Hard", "[Easy ,Hard]"},
        {",Easy,Hard", "[Previous]"},
        {",Easy, ,Hard", "[Easy,Hard]"},
        {"Hard,,Easy", "[Hard,Easy]"},
        {"  Solo  ", "[Solo]"},
        // An entry the walk leaves empty drops the earlier empty entries first, then itself.
        {"A,,B, ,C", "[A,B,C]"},
        {",, ,A", "[Previous]"},
        {"A, , ,,", "[A]"},
        {",A, ,", "[A]"},
        {"A ,, B,,,", "[A ,B]"},
        {", ,A,B", "[Previous]"},
        {"A,,,B,,  ,C, ", "[A,B,C]"},
    };
    for (const Case& c : cases) {
        // The list is refilled for each row, so [Previous] in the result means that it was left
        // alone, which happens when the first entry is still empty after the walk.
        backend::Difficulty::list = runtime::makeArray({"Previous"});
        auto w = runtime::make<WeekData>();
        w->difficulties = Dynamic(c.text);
        backend::Difficulty::loadFromWeek(w);
        EXPECT_EQ(runtime::toString(Dynamic(backend::Difficulty::list)), c.list) << c.text;
    }
}

TEST_F(DifficultyList, ReadingTakesTimeInProportionToTheText) {
    auto w = runtime::make<WeekData>();
    EXPECT_TRUE(support::growsLinearly(
        [&](size_t n) {
            std::string text = "Easy";
            // Two of three steps add a lone comma, so the text is rich in blank entries; searching
            // and shifting the whole array for each of them would take quadratic time.
            for (size_t i = 0; i < n; ++i) text += i % 3 ? "," : ", Hard ,";
            w->difficulties = Dynamic(text);
            backend::Difficulty::loadFromWeek(w);
        },
        2000));
    EXPECT_EQ(runtime::toString(Dynamic(backend::Difficulty::list)).substr(0, 14), "[Easy,Hard,Har");
}

TEST_F(DifficultyList, SuffixesFollowTheDefaultDifficulty) {
    using backend::Difficulty;
    // The suffix is a dash and the lower-case name with spaces turned into dashes, so "Easy "
    // gives "-easy-". The default has none, and the comparison is case-sensitive: "Normal" gives
    // nothing, "normal" gives "-normal".
    Difficulty::copyFrom(runtime::makeArray({"Easy", "Normal", "Hard", "Extra Mix", "normal", "Easy "}));
    EXPECT_EQ(Difficulty::getFilePath(0), "-easy");
    EXPECT_EQ(Difficulty::getFilePath(1), "");
    EXPECT_EQ(Difficulty::getFilePath(3), "-extra-mix");
    EXPECT_EQ(Difficulty::getFilePath(4), "-normal");
    EXPECT_EQ(Difficulty::getFilePath(5), "-easy-");
    // Without an index the play screen's storyDifficulty picks the entry (0 with no play screen).
    const runtime::ClassInfo* play = runtime::Registry::findClass("states.PlayState");
    // The field is set by hand so that no value left in it can pick another entry.
    if (play) runtime::setField(Dynamic(play), runtime::Symbol("storyDifficulty"), 0);
    EXPECT_EQ(Difficulty::getFilePath(), "-easy");
    // Index 9 is past the six entries and gives null instead of an error.
    EXPECT_TRUE(Difficulty::getString(9).isNull());
    // Changing the default moves the bare path with it: Hard loses its suffix and Normal gains
    // one.
    Difficulty::defaultDifficulty = "Hard";
    EXPECT_EQ(Difficulty::getFilePath(2), "");
    EXPECT_EQ(Difficulty::getFilePath(1), "-normal");
    Difficulty::resetList();
    EXPECT_EQ(runtime::toString(Dynamic(Difficulty::list)), "[Easy,Normal,Hard]");
    // The reset must hand out a copy; with a shared array, an edit to the current list would
    // change the defaults as well.
    EXPECT_NE(Difficulty::list.get(), Difficulty::defaultList.get());
}

}  // namespace
