// The editors' way of opening and saving their files, answered by a stand-in for the user:
// what a good file hands over, what every kind of bad file keeps out, and what each ending
// of a dialog leaves behind and logs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/Access.h"
#include "runtime/JsonPrinter.h"
#include "runtime/JsonReader.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/EditorFileDialog.h"
#include "support/AnsweringDialog.h"
#include "support/GameFolder.h"

namespace {

using Kind = lime::ui::FileDialogResult::Kind;
using runtime::Dynamic;
using states::editors::EditorFileDialog;
using support::AnsweringDialog;
using ::testing::HasSubstr;
using ::testing::Not;

class EditorFileDialogTest : public ::testing::Test {
protected:
    // Opens `path` as a week file, as the week editor checks one; returns the log.
    std::string openWeek(const std::string& path, Kind kind = Kind::Selected) {
        AnsweringDialog dialog({kind, path, kind == Kind::Failed ? "broken pipe" : ""});
        testing::internal::CaptureStdout();
        // The check decides between the next two callbacks: a record with both keys goes to the
        // loading one, anything else to the refusal.
        files.open([](const Dynamic& r) { return EditorFileDialog::holds(r, {"weekCharacters", "weekName"}); },
                   [this](const Dynamic& r, const std::string& name) {
                       loaded = r;
                       loadedName = name;
                   },
                   [this] { ++refused; });
        filters = dialog.filters;
        return testing::internal::GetCapturedStdout();
    }

    support::GameFolder folder;
    runtime::Ref<openfl::net::FileReference> _file;
    // Bound to the slot above, so `_file` must stay declared before it: members are built in
    // declaration order and destroyed in reverse.
    EditorFileDialog files{_file};
    Dynamic loaded;
    std::string loadedName;
    // Counts chosen files that were turned down. A cancelled or failed dialog leaves it at 0.
    int refused = 0;
    std::vector<lime::ui::FileDialogFilter> filters;
};

TEST_F(EditorFileDialogTest, AWeekFileOfItsKindIsHandedOverUnderItsNameWithoutExtension) {
    folder.write("week7.json", R"({"weekCharacters": ["dad", "bf", "gf"], "weekName": "Seventh", "extra": 1})");
    const std::string log = openWeek((folder.root() / "week7.json").string());
    EXPECT_THAT(log, HasSubstr("Successfully loaded file: week7\n"));
    EXPECT_EQ(loadedName, "week7");
    EXPECT_EQ(runtime::toString(states::play::field(loaded, "weekName")), "Seventh");
    // The whole record is handed over, including keys the check never asks for.
    EXPECT_EQ(runtime::toInt(states::play::field(loaded, "extra")), 1);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(_file, nullptr);
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].description, "JSON");
    EXPECT_EQ(filters[0].extensions, std::vector<std::string>{"json"});
}

TEST_F(EditorFileDialogTest, AFileThatIsNotOneOfTheEditorsIsRefusedAndNothingIsHandedOver) {
    struct Case {
        const char* what;
        const char* text;  // null: no file at the path
        // True where the file cannot be read or parsed, which logs a reason. False where it parses
        // but fails the check, which must log nothing at all.
        bool logsWhy;
    };
    // A key present with a null value counts as missing, and a list is refused even when its first
    // entry would pass the check.
    const Case cases[] = {
        {"a week without a name", R"({"weekCharacters": ["dad", "bf", "gf"]})", false},
        {"a name that is null", R"({"weekCharacters": ["dad", "bf", "gf"], "weekName": null})", false},
        {"a character file", R"({"image": "x", "idle_anim": "idle", "confirm_anim": "ok"})", false},
        {"a list", R"([{"weekCharacters": [], "weekName": "x"}])", false},
        {"text that is not JSON", R"({"weekCharacters": ["dad"], "weekName": "x",})", true},
        {"an empty file", "", true},
        {"no file at all", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so the results of the case before are cleared first.
        refused = 0;
        loaded = nullptr;
        // The earlier cases leave chosen.json behind, so the case without a file has to delete it.
        if (c.text) folder.write("chosen.json", c.text);
        else std::filesystem::remove(folder.root() / "chosen.json");
        const std::string log = openWeek((folder.root() / "chosen.json").string());
        EXPECT_EQ(refused, 1);
        EXPECT_TRUE(loaded.isNull());
        EXPECT_EQ(_file, nullptr);
        EXPECT_THAT(log, Not(HasSubstr("Successfully")));
        if (c.logsWhy) EXPECT_THAT(log, HasSubstr("Problem loading file: "));
        else EXPECT_EQ(log, "");
    }
}

TEST_F(EditorFileDialogTest, AnOpenDialogClosedOrFailedLogsSoAndLoadsNothing) {
    EXPECT_THAT(openWeek("", Kind::Cancelled), HasSubstr("Cancelled file loading.\n"));
    EXPECT_EQ(_file, nullptr);
    // The line ends right after "file", with no colon and reason as a file that cannot be read
    // gets.
    EXPECT_THAT(openWeek("", Kind::Failed), HasSubstr("Problem loading file\n"));
    EXPECT_EQ(_file, nullptr);
    EXPECT_EQ(refused, 0);
    EXPECT_TRUE(loaded.isNull());
}

TEST_F(EditorFileDialogTest, SavingWritesTheRecordAsTabIndentedJsonUnderTheProposedName) {
    // Covers escaped quotes, nested arrays, a boolean and the order of the keys.
    const Dynamic record = runtime::parseJson(R"({"weekName": "A \"quoted\" week", "songs": [["Kickoff", "dad", [1, 2, 3]]], "hideFreeplay": false})");
    const std::string target = (folder.root() / "picked.json").string();
    {
        AnsweringDialog dialog({Kind::Selected, target, ""});
        testing::internal::CaptureStdout();
        files.save(record, "week1.json");
        EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("[notice] Successfully saved file.\n"));
        EXPECT_EQ(dialog.proposed, "week1.json");
    }
    EXPECT_EQ(_file, nullptr);
    const std::string written = support::readText(target);
    // The match is exact: one tab per level, each array element on its own line, and no line break
    // after the last brace.
    EXPECT_EQ(written,
              "{\n\t\"weekName\": \"A \\\"quoted\\\" week\",\n\t\"songs\": [\n\t\t[\n\t\t\t\"Kickoff\",\n\t\t\t\"dad\",\n\t\t\t[\n\t\t\t\t1,\n\t\t\t\t2,"
              "\n\t\t\t\t3\n\t\t\t]\n\t\t]\n\t],\n\t\"hideFreeplay\": false\n}");
    EXPECT_EQ(runtime::printJson(runtime::parseJson(written)), runtime::printJson(record));

    // Removed so that the existence check below can only find a file written by the cancelled
    // save.
    std::filesystem::remove(target);
    {
        AnsweringDialog dialog({Kind::Cancelled, "", ""});
        testing::internal::CaptureStdout();
        files.save(record, "week1.json");
        // Unlike a cancelled open, a cancelled save logs nothing.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(_file, nullptr);
    {
        // A folder that is not there: the write fails and says so.
        AnsweringDialog dialog({Kind::Selected, (folder.root() / "gone" / "picked.json").string(), ""});
        testing::internal::CaptureStdout();
        files.save(record, "week1.json");
        EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("[error] Problem saving file\n"));
    }
    EXPECT_EQ(_file, nullptr);
}

TEST_F(EditorFileDialogTest, ADialogLetGoBeforeItEndsReachesNoOne) {
    openfl::net::FileReference::Done later;
    const auto saved = openfl::net::FileReference::dialogRunner();
    // Keeps the completion callback instead of calling it, so the dialog stays pending until the
    // test answers it.
    openfl::net::FileReference::dialogRunner() = [&later](const lime::ui::FileDialogRequest&, openfl::net::FileReference::Done done) {
        later = std::move(done);
    };
    folder.write("week7.json", R"({"weekCharacters": [], "weekName": "Seventh"})");
    {
        // Slot and dialog object both end with this block, the dialog object first, while the
        // answer is still outstanding.
        runtime::Ref<openfl::net::FileReference> slot;
        EditorFileDialog gone(slot);
        // Accepts any record, so a refusal cannot be the reason `loaded` stays null.
        gone.open([](const Dynamic&) { return true; }, [this](const Dynamic& r, const std::string&) { loaded = r; });
        EXPECT_NE(slot, nullptr);  // pending while the dialog is open
    }
    // The runner outlives this test, and the lambda refers to the local `later`. It is put back
    // before the assertion, which would leave the function early on failure.
    openfl::net::FileReference::dialogRunner() = saved;
    ASSERT_TRUE(later);
    // A late answer naming a readable file: had it still reached the callback, `loaded` would hold
    // the week.
    later({Kind::Selected, (folder.root() / "week7.json").string(), ""});
    EXPECT_TRUE(loaded.isNull());
}

}  // namespace
