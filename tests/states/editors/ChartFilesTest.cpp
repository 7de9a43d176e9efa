// The editor's files in the running game: the chart and events files written through the
// save dialog, the autosave, loads that fail, and the round trip from the pause menu into
// the editor, through an edit and a save, back into the play screen played by the bot.
#include <fstream>
#include <sstream>

#include "backend/Conductor.h"
#include "backend/Difficulty.h"
#include "flixel/FlxG.h"
#include "flixel/util/FlxSave.h"
#include "runtime/Access.h"
#include "runtime/JsonPrinter.h"
#include "runtime/JsonReader.h"
#include "states/PlayState.h"
#include "states/editors/ChartEditorFixture.h"
#include "substates/PauseSubState.h"
#include "support/AnsweringDialog.h"

using runtime::Dynamic;
using states::PlayState;
using states::editors::ChartingState;
using support::AnsweringDialog;

namespace {

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ChartFiles : public ChartEditorFixture {
protected:
    using Kind = lime::ui::FileDialogResult::Kind;
    std::filesystem::path saved() const { return folder->root() / "chosen.json"; }
    std::string errorShown(ChartingState& e) { return e.missingText ? e.missingText->get_text() : ""; }
};

}  // namespace

TEST_F(ChartFiles, SaveProposesTheFileOfTheDifficultyBeingEdited) {
    writeSong();
    backend::Difficulty::copyFrom(runtime::makeArray({"Easy", "Normal", "Hard", "Extra Mix"}));
    const struct {
        int32_t difficulty;
        const char* proposed;
    } cases[] = {{0, "chartest-easy.json"}, {1, "chartest.json"}, {2, "chartest-hard.json"}, {3, "chartest-extra-mix.json"}};
    for (const auto& c : cases) {
        PlayState::storyDifficulty = c.difficulty;
        ChartingState& e = openEditor();
        AnsweringDialog dialog({Kind::Cancelled, "", ""});
        e.saveLevel();
        EXPECT_EQ(std::filesystem::path(dialog.proposed).filename().string(), c.proposed) << c.difficulty;
        driver.reset();
    }
}

TEST_F(ChartFiles, SaveWritesTheWholeChartTabIndentedWithItsEventsInTimeOrder) {
    writeSong();
    ChartingState& e = openEditor();
    e.addNote(750.0, -1, 0);  // an event before the chart's own
    {
        AnsweringDialog dialog({Kind::Selected, saved().string(), ""});
        e.saveLevel();
        EXPECT_NE(dialog.proposed.find("chartest.json"), std::string::npos);
    }
    EXPECT_TRUE(e._file == nullptr);
    const std::string text = readAll(saved());
    EXPECT_EQ(text.substr(0, 12), "{\n\t\"song\": {");
    EXPECT_EQ(text.back(), '}');
    EXPECT_NE(text.find("\t\t\t\t\t[\n\t\t\t\t\t\t0,\n\t\t\t\t\t\t0,\n\t\t\t\t\t\t0\n\t\t\t\t\t]"), std::string::npos) << text;
    const Dynamic chart = runtime::getField(runtime::parseJson(text), runtime::Symbol("song"));
    EXPECT_EQ(runtime::printJson(runtime::getField(chart, runtime::Symbol("keptByTheEditor"))), "{\"a\":[1,2]}");
    auto& events = eventsOf(chart);
    ASSERT_EQ(events.length(), 2);
    EXPECT_EQ(runtime::toFloat(events.items[0].as<runtime::ArrayObj>()->get(0)), 750);
    EXPECT_EQ(runtime::toFloat(eventsOf(e._song).items[0].as<runtime::ArrayObj>()->get(0)), 750);  // sorted in place

    {
        AnsweringDialog dialog({Kind::Selected, saved().string(), ""});
        e.saveEvents();
        EXPECT_NE(dialog.proposed.find("events.json"), std::string::npos);
    }
    const Dynamic eventsFile = runtime::getField(runtime::parseJson(readAll(saved())), runtime::Symbol("song"));
    EXPECT_EQ(runtime::printJson(eventsFile), "{\"events\":[[750,[[\"\",\"\",\"\"]]],[1500,[[\"Hey!\",\"BF\",\"0.5\"]]]]}");

    // A write that fails leaves the old file and is no success; a cancel writes nothing.
    {
        AnsweringDialog dialog({Kind::Selected, (folder->root() / "no-such-folder" / "x.json").string(), ""});
        e.saveLevel();
    }
    {
        AnsweringDialog dialog({Kind::Cancelled, "", ""});
        e.saveLevel();
    }
    EXPECT_EQ(runtime::printJson(runtime::getField(runtime::parseJson(readAll(saved())), runtime::Symbol("song"))),
              runtime::printJson(eventsFile));
    EXPECT_FALSE(std::filesystem::exists(folder->root() / "no-such-folder"));
    EXPECT_TRUE(e._file == nullptr);
}

TEST_F(ChartFiles, LoadsThatFailShowWhyAndKeepTheChart) {
    writeSong();
    ChartingState& e = openEditor();
    const Dynamic before = e._song;
    e.loadJson("nosuchsong");
    EXPECT_EQ(errorShown(e).rfind("ERROR WHILE LOADING CHART:\n", 0), 0u);
    EXPECT_EQ(PlayState::SONG.as<runtime::Object>(), before.as<runtime::Object>());

    // A foreign file under the song's name, an autosave that is no chart, an events file that
    // does not parse.
    write("mods/data/other/other.json", R"({"title": "not a chart"})");
    e.loadJson("other");
    EXPECT_NE(errorShown(e).find("\"song\""), std::string::npos);
    runtime::setField(flixel::FlxG::save()->data, runtime::Symbol("autosave"), Dynamic("{\"song\": 4"));
    e.loadAutosave();
    write("mods/data/chartest/events.json", "{\"song\": {\"events\": [[0, [[\"Hey!\"");
    e.loadEvents();
    EXPECT_EQ(eventsOf(e._song).length(), 1);
    step(2);
    ASSERT_TRUE(editorShown());
    EXPECT_EQ(&editor(), &e);
    EXPECT_EQ(e._song.as<runtime::Object>(), before.as<runtime::Object>());
    int labels = 0;
    for (const auto& m : e.members) labels += m && m == e.missingText;
    EXPECT_EQ(labels, 1);  // one label however many failures

    // Five seconds after the last failure the label goes.
    for (int i = 0; i < 5 * 60 + 5; ++i) step();
    EXPECT_TRUE(e.missingText == nullptr);

    // An events file that loads replaces the events and leaves the notes.
    write("mods/data/chartest/events.json", R"({"song": {"events": [[250, [["Play Sound", "hitsound", "1"]]]]}})");
    e.loadEvents();
    ASSERT_EQ(eventsOf(e._song).length(), 1);
    EXPECT_EQ(runtime::toFloat(eventsOf(e._song).items[0].as<runtime::ArrayObj>()->get(0)), 250);
    EXPECT_EQ(notesOf(e._song, 0).length(), 3);
}

TEST_F(ChartFiles, FromThePauseMenuIntoTheEditorAndBackToThePlayScreenWithTheSavedChart) {
    writeSong();
    useSong("chartest", "chartest");
    PlayState::chartingMode = true;
    start();
    for (int i = 0; i < 200 && play().startingSong; ++i) step();
    // The pause menu in charting mode: "End Song" leaves for the editor.
    tap(KeyCode::RETURN);
    auto* pause = dynamic_cast<substates::PauseSubState*>(overlay());
    ASSERT_NE(pause, nullptr);
    for (int i = 0; i < 10 && runtime::toString(pause->menuItems->get(pause->curSelected)) != "End Song"; ++i) tap(KeyCode::DOWN);
    ASSERT_EQ(runtime::toString(pause->menuItems->get(pause->curSelected)), "End Song");
    tap(KeyCode::RETURN);
    for (int i = 0; i < 120 && !editorShown(); ++i) step();
    ASSERT_TRUE(editorShown());
    step(60);  // the screen's fade-in
    ChartingState& e = editor();

    // An edit, a save to the song's own chart file, an autosave on the way out.
    clickGrid(cellX(3), cellY(12));  // lane 2 at 1500 ms, the player's
    ASSERT_EQ(notesOf(e._song, 0).length(), 4);
    const auto file = folder->root() / "mods/data/chartest/chartest-edited.json";
    {
        AnsweringDialog dialog({Kind::Selected, file.string(), ""});
        e.saveLevel();
    }
    tap(KeyCode::RETURN);
    const Dynamic autosave = runtime::getField(flixel::FlxG::save()->data, runtime::Symbol("autosave"));
    ASSERT_TRUE(autosave.isString());
    EXPECT_EQ(autosave.stringValue().find_first_of("\n\t"), std::string::npos);
    EXPECT_EQ(autosave.stringValue().rfind("{\"song\":{\"song\":\"Chartest\"", 0), 0u);
    for (int i = 0; i < 120 && !PlayState::instance; ++i) step();
    ASSERT_TRUE(PlayState::instance);
    driver.reset();
    resetGame();

    // The saved file, played by the bot: every note hit, none missed.
    useSong("chartest-edited", "chartest");
    setting("botplay", true);
    PlayState& p = start();
    std::vector<runtime::Ref<objects::Note>> notes;
    for (const Dynamic& n : p.unspawnNotes->items)
        if (n.as<objects::Note>()->mustPress) notes.emplace_back(n.as<objects::Note>());
    ASSERT_EQ(notes.size(), 3u);
    for (int i = 0; i < 60 * 10 && backend::Conductor::songPosition < 2500; ++i) frame();
    for (const auto& n : notes) EXPECT_TRUE(n->wasGoodHit) << n->strumTime;
    EXPECT_EQ(p.songMisses, 0);
    for (auto& n : notes) n->destroy();
}

// The build's chart (holds of whole steps at 160 BPM, such as 281.25 ms, every note with the
// empty type), every section shown once, saved without an edit: the file comes back equal,
// value for value.
TEST_F(ChartFiles, AnUneditedChartIsSavedAsItWasRead) {
    const std::filesystem::path original = folder->root() / "assets/shared/data/tollgate/tollgate-hard.json";
    useSong("tollgate-hard", "tollgate");
    driver = std::make_unique<support::GameDriver>([] { return runtime::make<ChartingState>(); }, 1280, 720);
    step(2);
    ChartingState& e = editor();
    const int32_t sections = static_cast<int32_t>(runtime::getField(e._song, runtime::Symbol("notes")).as<runtime::ArrayObj>()->length());
    for (int32_t s = 0; s < sections; ++s) e.changeSection(s, true);
    e.changeSection(0, true);
    step(2);
    {
        AnsweringDialog dialog({Kind::Selected, saved().string(), ""});
        e.saveLevel();
    }
    const std::string read = runtime::printJson(runtime::parseJson(readAll(original))), written = runtime::printJson(runtime::parseJson(readAll(saved())));
    ASSERT_FALSE(written.empty());
    if (read == written) return;
    size_t at = 0;
    while (at < read.size() && at < written.size() && read[at] == written[at]) ++at;
    const size_t from = at < 80 ? 0 : at - 80;
    ADD_FAILURE() << "the saved chart differs at character " << at << ":\n read:    " << read.substr(from, 160) << "\n written: " << written.substr(from, 160);
}
