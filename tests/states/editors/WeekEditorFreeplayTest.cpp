// The week editor's free-play view: the song list and its wrapping selection, colours by the
// steppers, the clipboard and its odd texts, the icon field and its keys, the hand-over of
// the record to and from the week editor, and a file loaded from the view.
#include <gtest/gtest.h>

#include "lime/system/Clipboard.h"
#include "objects/Alphabet.h"
#include "objects/HealthIcon.h"
#include "runtime/AnonObj.h"
#include "runtime/JsonReader.h"
#include "states/editors/WeekEditorFixture.h"
#include "support/AnsweringDialog.h"

namespace {

using Kind = lime::ui::FileDialogResult::Kind;
using runtime::Dynamic;
using support::AnsweringDialog;
using weekeditor::WeekEditorFreeplayState;
using weekeditor::WeekEditorState;
using WeekEditorFreeplayTest = weekeditor::WeekEditorTest;

constexpr double kAwayX = 640, kAwayY = 600;  // no widget there

Dynamic threeSongs() {
    return runtime::parseJson(R"({"songs": [["Kickoff", "dad", [146, 113, 253]], ["A Very Long Song Name That Runs Past The Screen", "bf", [10, 20, 30]],
        ["Duel", "gf", [0, 0, 0]]], "weekCharacters": ["dad", "bf", "gf"], "weekName": "W", "hideFreeplay": false})");
}

uint32_t colourOf(const flixel::FlxSprite& sprite) { return static_cast<uint32_t>(sprite.get_color()); }

TEST_F(WeekEditorFreeplayTest, TheSelectedSongsColourAndIconAreEditedInTheRecord) {
    const Dynamic week = threeSongs();
    WeekEditorFreeplayState& view = start(runtime::make<WeekEditorFreeplayState>(week));
    ASSERT_EQ(view.grpSongs->members.size(), 3u);
    auto* shortName = dynamic_cast<objects::Alphabet*>(view.grpSongs->members[0].get());
    auto* longName = dynamic_cast<objects::Alphabet*>(view.grpSongs->members[1].get());
    EXPECT_EQ(shortName->get_scaleX(), 1);
    EXPECT_LT(longName->get_scaleX(), 1);
    EXPECT_NEAR(longName->get_width(), 980, 1);
    EXPECT_EQ(view.iconArray->get(2).as<objects::HealthIcon>()->getCharacter(), "gf");
    EXPECT_EQ(view.iconInputText->get_text(), "dad");
    EXPECT_EQ(colourOf(*view.bg), 0xFF9271FDu);

    tap(KeyCode::UP);  // from the first to the last
    EXPECT_EQ(view.curSelected, 2);
    EXPECT_EQ(view.iconArray->get(2).as<flixel::FlxSprite>()->get_alpha(), 1);
    EXPECT_DOUBLE_EQ(view.iconArray->get(0).as<flixel::FlxSprite>()->get_alpha(), 0.6);
    tap(KeyCode::DOWN);
    EXPECT_EQ(view.curSelected, 0);
    tap(KeyCode::DOWN);
    EXPECT_EQ(view.bgColorStepperG->get_value(), 20);

    // The steppers write the selected row's colour and tint the background at once.
    typeOver(*view.bgColorStepperR->text_field, "200");
    tap(KeyCode::RETURN);
    click(kAwayX, kAwayY);
    EXPECT_EQ(songs(week)[1], "A Very Long Song Name That Runs Past The Screen bf [200,20,30]");
    EXPECT_EQ(songs(week)[0], "Kickoff dad [146,113,253]");
    EXPECT_EQ(colourOf(*view.bg), 0xFFC8141Eu);

    click(button(*view.UI_box->getGroup("Freeplay"), "Copy Color"));
    EXPECT_EQ(lime::system::Clipboard::get_text(), "200,20,30");
    struct Paste {
        const char* text;
        uint32_t colour;
    };
    const Paste pastes[] = {
        {"300, 40,50,60", 0xFFFF2832u},  // above 255 is 255; a fourth number is not used
        {"-5,0x10, 7 apples", 0xFF051007u},
        {"1,2", 0xFF051007u},  // fewer than three: nothing changes
        {"none,at,all", 0xFF000000u},
    };
    for (const Paste& p : pastes) {
        SCOPED_TRACE(p.text);
        lime::system::Clipboard::set_text(p.text);
        click(button(*view.UI_box->getGroup("Freeplay"), "Paste Color"));
        EXPECT_EQ(colourOf(*view.bg), p.colour);
    }

    // The icon as typed, blanks kept; the keys of the view wait while it is typed in.
    typeOver(*view.iconInputText, " gf");
    EXPECT_EQ(runtime::toString(states::play::field(week, "songs").as<runtime::ArrayObj>()->get(1).as<runtime::ArrayObj>()->get(1)), " gf");
    tap(KeyCode::DOWN);
    tap(KeyCode::ESCAPE);
    driver->step(3);
    EXPECT_EQ(view.curSelected, 1);
    EXPECT_EQ(stateName(), "states.editors.WeekEditorFreeplayState");
    tap(KeyCode::RETURN);
    EXPECT_FALSE(view.iconInputText->get_hasFocus());

    click(*dynamic_cast<flixel::FlxSprite*>(view.UI_box->getGroup("Freeplay")->members().back().get()));  // the hide box
    EXPECT_EQ(key(week, "hideFreeplay"), "true");
}

TEST_F(WeekEditorFreeplayTest, BothScreensEditOneRecordAndAFileLoadedHereReopensTheView) {
    WeekEditorState& editor = start(runtime::make<WeekEditorState>());
    const Dynamic week = editor.weekFile;
    click(button(editor, "Freeplay"));
    ASSERT_TRUE(waitFor("states.editors.WeekEditorFreeplayState"));
    driver->step(60);  // past the fade-in
    auto& view = screen<WeekEditorFreeplayState>();
    EXPECT_EQ(view.weekFile.as<runtime::AnonObj>(), week.as<runtime::AnonObj>());
    typeInto(*view.iconInputText, "bf", kAwayX, kAwayY);
    click(button(view, "Story Mode"));
    ASSERT_TRUE(waitFor("states.editors.WeekEditorState"));
    driver->step(60);
    auto& back = screen<WeekEditorState>();
    EXPECT_EQ(back.weekFile.as<runtime::AnonObj>(), week.as<runtime::AnonObj>());
    EXPECT_EQ(songs(back.weekFile)[0], "Kickoff bf [146,113,253]");

    click(button(back, "Freeplay"));
    ASSERT_TRUE(waitFor("states.editors.WeekEditorFreeplayState"));
    driver->step(60);
    const WeekEditorFreeplayState* before = &screen<WeekEditorFreeplayState>();
    folder->write("harbour.json", R"({"songs": [["Tide", "gf", [0, 128, 255]], ["Gull", "bf", [9, 9, 9]]], "weekCharacters": ["bf", "", "gf"],
        "weekName": "Harbour Week"})");
    {
        AnsweringDialog dialog({Kind::Selected, (folder->root() / "harbour.json").string(), ""});
        click(button(screen<WeekEditorFreeplayState>(), "Load Week"));
    }
    driver->step(2);  // no fade between the two views
    auto& reopened = screen<WeekEditorFreeplayState>();
    EXPECT_NE(&reopened, before);
    EXPECT_EQ(songs(reopened.weekFile), (std::vector<std::string>{"Tide gf [0,128,255]", "Gull bf [9,9,9]"}));
    EXPECT_EQ(reopened.grpSongs->members.size(), 2u);
    EXPECT_EQ(colourOf(*reopened.bg), 0xFF0080FFu);
    EXPECT_TRUE(WeekEditorState::loadedWeek.isNull());
    EXPECT_EQ(WeekEditorState::weekFileName, "harbour");
}

}  // namespace
