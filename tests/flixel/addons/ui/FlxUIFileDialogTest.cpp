/*
 * Drives the in-app file dialog through FileReference with simulated clicks and keys, and checks
 * what lands on disk. A test calls save() or browse() on a reference, steps a frame so the dialog
 * is up, steers it through FlxUIFileDialog::current(), then reads the outcomes that the
 * reference's listeners pushed. Each fixture test starts in a prepared folder, and the lists of
 * outcomes build up over all the references a test makes. Failures that clicks cannot bring about
 * come from swapping the dialog runner for one that answers by itself.
 */
#include "flixel/addons/ui/FlxUIFileDialog.h"

#include <filesystem>
#include <fstream>

#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "openfl/net/FileFilter.h"
#include "openfl/net/FileReference.h"
#include "runtime/Access.h"
#include "UIFixture.h"

namespace {

namespace fs = std::filesystem;
using flixel::addons::ui::FlxUICheckBox;
using flixel::addons::ui::FlxUIFileDialog;
using openfl::net::FileFilter;
using openfl::net::FileReference;

// Binary mode keeps line ends as they were written, so the result can be compared byte for byte
// with the saved string. A file that cannot be opened reads as an empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A screen under the dialog: a check box where the dialog's Save button is, and a count of
// the W key as the editors would read it.
class ScreenBelow : public uitest::RecordingState {
public:
    int wPresses = 0;
    void update(double elapsed) override {
        // Counts the press itself, not the held key, so one typed "w" that leaked through would
        // add exactly one.
        if (flixel::FlxG::keys()->checkStatus('W', flixel::input::FlxInputState::JUST_PRESSED)) ++wPresses;
        RecordingState::update(elapsed);
    }
};

class FileDialogTest : public uitest::UITest {
protected:
    // Puts ScreenBelow in place of the fixture's own screen and steps so the switch is done before
    // a dialog opens. The folder gets one subfolder and one file that is not JSON, which gives the
    // listings something to filter out.
    void SetUp() override {
        UITest::SetUp();
        below = runtime::make<ScreenBelow>();
        flixel::FlxG::switchState(below);
        driver->step(2);
        dir = driver->folder() / "files";
        fs::create_directories(dir / "sub");
        std::ofstream(dir / "notes.txt") << "not json";
    }
    // Listens to all three outcomes of a file reference.
    runtime::Ref<FileReference> reference() {
        auto file = runtime::make<FileReference>();
        for (const char* type : {"select", "cancel", "ioError"}) {
            // The handler captures the fixture, so a reference must not fire after its test ends.
            // errorText changes on ioError alone and otherwise keeps the last failure's text.
            file->addEventListener(type, runtime::Dynamic(runtime::makeFunction([this](runtime::Args args) -> runtime::Dynamic {
                outcomes.push_back(runtime::toString(runtime::getField(args[0], "type")));
                if (outcomes.back() == "ioError") errorText = runtime::toString(runtime::getField(args[0], "text"));
                return {};
            })));
        }
        return file;
    }
    // Call it while a dialog is open: the expectation reports a null pointer but does not stop the
    // test before the dereference.
    FlxUIFileDialog& dialog() {
        EXPECT_NE(FlxUIFileDialog::current(), nullptr);
        return *FlxUIFileDialog::current();
    }
    // Clicks 10 pixels in from the button's top left corner, so the button has to be larger than
    // that both ways.
    void press(const runtime::Ref<flixel::FlxSprite>& button) {
        click(static_cast<int32_t>(button->x + 10), static_cast<int32_t>(button->y + 10));
    }

    runtime::Ref<ScreenBelow> below;
    fs::path dir;
    std::vector<std::string> outcomes;
    std::string errorText;
};

TEST_F(FileDialogTest, ASaveWritesTheFileAndAnOpenReadsItBack) {
    const std::string text = "{\n\t\"weekName\": \"Tollgate\"\n}";
    auto saving = reference();
    saving->save(runtime::Dynamic(text), std::string("week1.json"));
    driver->step();
    EXPECT_EQ(dialog().nameField->get_text(), "week1.json");
    EXPECT_TRUE(dialog().nameField->get_hasFocus());
    dialog().enter(dir);
    // The box starts 4 pixels inside the Save button and press() clicks 10 pixels inside it, so
    // the same click falls 6 pixels into the box. If the dialog let the press through, the box
    // would become checked.
    auto boxBelow = runtime::make<FlxUICheckBox>(dialog().confirmButton->x + 4, dialog().confirmButton->y + 4);
    below->add(boxBelow);
    type("w");  // typed into the name field, not seen by the screen below
    // Takes the typed "w" away again, so the name is back to week1.json before the save.
    tap(KeyCode::BACKSPACE);
    press(dialog().confirmButton);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"select"}));
    EXPECT_EQ(readAll(dir / "week1.json"), text);
    EXPECT_EQ(saving->name, "week1.json");
    EXPECT_EQ(saving->path, (dir / "week1.json").string());
    EXPECT_EQ(FlxUIFileDialog::current(), nullptr);
    EXPECT_EQ(below->wPresses, 0);
    EXPECT_FALSE(boxBelow->get_checked());  // the press that saved did not reach it

    auto opening = reference();
    auto filters = runtime::makeArray({runtime::Dynamic(runtime::make<FileFilter>("JSON", "json"))});
    EXPECT_TRUE(opening->browse(runtime::Dynamic(filters)));
    EXPECT_FALSE(opening->browse(runtime::Dynamic(filters)));  // one dialog at a time
    driver->step();
    EXPECT_EQ(dialog().folder(), fs::weakly_canonical(dir));  // where the last dialog was
    // notes.txt is in the folder too but the json filter hides it, while the subfolder stays
    // listed whatever the filter.
    EXPECT_EQ(dialog().listed(), (std::vector<std::string>{"sub/", "week1.json"}));
    double x = 0, y = 0;
    // Rows count from 0 in the order of listed(): 0 is "sub/" and 1 is "week1.json".
    dialog().rowCentre(1, x, y);
    click(static_cast<int32_t>(x), static_cast<int32_t>(y));
    EXPECT_EQ(dialog().nameField->get_text(), "week1.json");
    press(dialog().confirmButton);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"select", "select"}));
    EXPECT_EQ(opening->name, "week1.json");
    EXPECT_EQ(readAll(opening->path), text);
}

TEST_F(FileDialogTest, FoldersAreEnteredAndLeftAndAMissingFileIsNotChosen) {
    auto opening = reference();
    // With no filter given, notes.txt is listed as well.
    opening->browse(nullptr);
    driver->step();
    dialog().enter(dir);
    EXPECT_EQ(dialog().listed(), (std::vector<std::string>{"sub/", "notes.txt"}));
    double x = 0, y = 0;
    dialog().rowCentre(0, x, y);
    // One click on a folder's row enters it, unlike a file's row, which puts the name in the field
    // and waits for the confirm button.
    click(static_cast<int32_t>(x), static_cast<int32_t>(y));
    EXPECT_EQ(dialog().folder(), fs::weakly_canonical(dir / "sub"));
    press(dialog().upButton);
    EXPECT_EQ(dialog().folder(), fs::weakly_canonical(dir));
    type("gone");
    tap(KeyCode::RETURN);
    // A refused name fires no outcome and leaves the dialog open with a message, so Escape still
    // has something to cancel.
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(dialog().message->get_text(), "No such file: gone");
    tap(KeyCode::ESCAPE);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"cancel"}));
    EXPECT_EQ(FlxUIFileDialog::current(), nullptr);
}

TEST_F(FileDialogTest, SavingOverAFileAsksTwice) {
    std::ofstream(dir / "old.json") << "old";
    auto saving = reference();
    saving->save(runtime::Dynamic(std::string("new")), std::string("old.json"));
    driver->step();
    dialog().enter(dir);
    // The first Enter must leave both the file and the outcomes untouched; the second one writes.
    tap(KeyCode::RETURN);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(readAll(dir / "old.json"), "old");
    tap(KeyCode::RETURN);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"select"}));
    EXPECT_EQ(readAll(dir / "old.json"), "new");
}

// A dialog runner that answers at once, to reach the outcomes a dialog cannot be made to give.
class AnsweringRunner {
public:
    // The old runner is copied before the body replaces it. The new one calls done inside the
    // request, so the outcome is known when save() or browse() returns and no frame has to be
    // stepped.
    explicit AnsweringRunner(lime::ui::FileDialogResult answer) : saved_(FileReference::dialogRunner()) {
        FileReference::dialogRunner() = [answer](const lime::ui::FileDialogRequest&, FileReference::Done done) { done(answer); };
    }
    // Puts the shared runner back even when a test leaves early, or later tests would get the
    // canned answer instead of a dialog.
    ~AnsweringRunner() { FileReference::dialogRunner() = saved_; }

private:
    FileReference::DialogRunner saved_;
};

TEST_F(FileDialogTest, AWriteThatFailsIsAnIoErrorNeverASelect) {
    using Kind = lime::ui::FileDialogResult::Kind;
    {
        // The dialog's answer is a success here, but the path lies in a folder that does not
        // exist, so the write fails afterwards. The folder must not be created to make it work.
        AnsweringRunner runner({Kind::Selected, (dir / "no-such-folder" / "week.json").string(), ""});
        reference()->save(runtime::Dynamic(std::string("x")), std::string("week.json"));
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ioError"}));
    EXPECT_NE(errorText.find("no-such-folder"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
    {
        // Here the dialog itself fails, and its message has to arrive unchanged as the event's
        // text.
        AnsweringRunner runner({Kind::Failed, "", "zenity ended with status 5"});
        reference()->browse(nullptr);
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ioError", "ioError"}));
    EXPECT_EQ(errorText, "zenity ended with status 5");
}

TEST(FileFilterTest, ExtensionsComeWithOrWithoutTheirPattern) {
    EXPECT_EQ(FileFilter("JSON", "json").extensions(), (std::vector<std::string>{"json"}));
    // The "*." and the space after a semicolon are dropped while the case is kept, so "*.JPG"
    // gives "JPG". An empty pattern gives an empty list, not a list holding one empty string.
    EXPECT_EQ(FileFilter("Images", "*.png;*.JPG; *.gif").extensions(), (std::vector<std::string>{"png", "JPG", "gif"}));
    EXPECT_TRUE(FileFilter("None", "").extensions().empty());
}

}  // namespace
