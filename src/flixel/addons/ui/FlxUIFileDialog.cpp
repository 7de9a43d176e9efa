/*
 * Draws a file chooser inside the game for when no desktop dialog is available, and installs the
 * function through which FileReference picks between the two. show() builds the window and adds it
 * as a plugin; update() then turns keys, presses and the wheel into enter(), confirm() or
 * finish(). enter() lists a folder, confirm() checks the typed name, and finish() closes the
 * window and hands over the result. One dialog is current at a time, and the folder it ends in is
 * where the next one opens.
 */
#include "flixel/addons/ui/FlxUIFileDialog.h"

#include <algorithm>
#include <cctype>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/addons/ui/DesktopFileDialog.h"
#include "flixel/addons/ui/UIPointer.h"
#include "flixel/ui/UIStyle.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/system/frontEnds/PluginFrontEnd.h"

namespace flixel::addons::ui {

namespace fs = std::filesystem;

// Owns nothing: the plugin list holds the dialog. finish(), destroy() and the destructor clear it,
// so it does not outlive the object.
FlxUIFileDialog* FlxUIFileDialog::current_ = nullptr;

namespace {

constexpr int32_t ENTER = 13, ESCAPE = 27;

// Where the next dialog opens: the folder the last one was in.
fs::path& lastFolder() {
    static fs::path folder;
    return folder;
}

std::string lower(std::string s) {
    // Through unsigned char because tolower is undefined for negative values, which bytes above
    // 127 can be in a plain char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

runtime::Ref<text::FlxText> label(double x, double y, double width, const std::string& text) {
    auto t = runtime::make<text::FlxText>(x, y, width, text, style::FONT_SIZE);
    t->set_wordWrap(false);
    t->set_color(style::TEXT);
    return t;
}

bool pressedOn(const runtime::Ref<FlxSprite>& sprite) { return pointer::justPressed() && pointer::over(sprite); }

// FileReference shows its dialogs through the kit.
const bool runnerInstalled = [] {
    // Installed during static initialisation. Availability is asked inside the function, so the
    // choice is made anew for each request.
    openfl::net::FileReference::dialogRunner() = [](const lime::ui::FileDialogRequest& request, openfl::net::FileReference::Done done) {
        if (lime::ui::FileDialog::available()) DesktopFileDialog::show(request, std::move(done));
        else FlxUIFileDialog::show(request, std::move(done));
    };
    return true;
}();

}  // namespace

FlxUIFileDialog::~FlxUIFileDialog() {
    if (current_ == this) current_ = nullptr;
}

runtime::Ref<FlxUIFileDialog> FlxUIFileDialog::show(const lime::ui::FileDialogRequest& request, openfl::net::FileReference::Done done) {
    auto dialog = runtime::make<FlxUIFileDialog>();
    dialog->request_ = request;
    dialog->done_ = std::move(done);
    // Built before the old dialog finishes, so it opens in the folder remembered until then, not
    // in the one the old dialog is showing.
    dialog->build();
    // The replaced dialog's caller still gets an answer, a cancellation.
    if (current_) current_->finish({lime::ui::FileDialogResult::Kind::Cancelled, "", ""});
    current_ = dialog.get();
    FlxG::plugins()->addPlugin(dialog);
    return dialog;
}

void FlxUIFileDialog::build() {
    // At most 520 by 360, with 8 pixels left free on each side of a smaller screen. On 1280 by 720
    // the window lies at (380, 180).
    const double w = std::min(520, FlxG::width - 16), h = std::min(360, FlxG::height - 16);
    const double px = (FlxG::width - w) / 2, py = (FlxG::height - h) / 2;
    // Added first so that it lies under the rest; the order of the add() calls is the drawing
    // order, which also puts the highlight below the row texts.
    add(runtime::make<FlxSprite>()->makeGraphic(FlxG::width, FlxG::height, static_cast<int32_t>(0x99000000), false, ""));
    auto panel = runtime::make<FlxSprite>(px, py);
    panel->loadGraphic(runtime::Dynamic(style::box(static_cast<int32_t>(w), static_cast<int32_t>(h), style::PANEL)), false, 0, 0, false, "");
    add(panel);
    add(label(px + 8, py + 6, 0, request_.save ? "Save file" : "Open file"));
    folderText_ = label(px + 8, py + 22, w - 100, "");
    add(folderText_);
    upButton = runtime::make<flixel::ui::FlxButton>(px + w - 88, py + 6, std::string("Up"));
    add(upButton);
    listX_ = px + 8;
    listY_ = py + 40;
    listWidth_ = w - 16;
    // 40 pixels above the list go to the title and folder, 62 below it to the name field, message
    // and buttons. A window 360 high leaves 258.
    const double listHeight = h - 40 - 62;
    auto list = runtime::make<FlxSprite>(listX_, listY_);
    list->loadGraphic(runtime::Dynamic(style::box(static_cast<int32_t>(listWidth_), static_cast<int32_t>(listHeight), style::FIELD)), false, 0, 0,
                      false, "");
    add(list);
    highlight_ = runtime::make<FlxSprite>()->makeGraphic(static_cast<int32_t>(listWidth_) - 2, ROW_HEIGHT, style::SELECTION, false, "");
    add(highlight_);
    // Only whole rows are made. The labels stay where they are, and scrolling changes their texts.
    for (int32_t i = 0; i < static_cast<int32_t>((listHeight - 2) / ROW_HEIGHT); ++i) {
        rows_.push_back(label(listX_ + 4, listY_ + 1 + i * ROW_HEIGHT, listWidth_ - 8, ""));
        add(rows_.back());
    }
    nameField = runtime::make<FlxUIInputText>(px + 8, py + h - 56, static_cast<int32_t>(w - 16), request_.defaultName, style::FONT_SIZE);
    add(nameField);
    message = label(px + 8, py + h - 36, w - 200, "");
    add(message);
    confirmButton = runtime::make<flixel::ui::FlxButton>(px + w - 176, py + h - 28, std::string(request_.save ? "Save" : "Open"));
    cancelButton = runtime::make<flixel::ui::FlxButton>(px + w - 88, py + h - 28, std::string("Cancel"));
    add(confirmButton);
    add(cancelButton);
    scrollFactor().set(0, 0);
    if (!FlxG::cameras()->list.empty()) setCameras({FlxG::cameras()->list.back()});  // over every camera of the screen
    // A field of the screen below must let go of the keyboard before the name field takes it.
    if (FlxUIInputText* typing = FlxUIInputText::focusedField()) typing->set_hasFocus(false);
    nameField->set_hasFocus(true);
    nameField->set_caretIndex(static_cast<int32_t>(request_.defaultName.size()));
    std::error_code ec;
    // Falls back to the working directory for the first dialog and when the remembered folder has
    // gone.
    enter(lastFolder().empty() || !fs::is_directory(lastFolder(), ec) ? fs::current_path(ec) : lastFolder());
}

// Only the last extension counts, in any case: "song.OGG" is tested as "ogg" and "a.tar.gz" as
// "gz". No filters admit every file; with filters, a file without an extension is refused.
bool FlxUIFileDialog::allowed(const fs::path& file) const {
    if (request_.filters.empty()) return true;
    std::string ext = file.extension().string();
    if (ext.empty()) return false;
    ext = lower(ext.substr(1));
    for (const auto& filter : request_.filters)
        for (const std::string& e : filter.extensions)
            if (lower(e) == ext) return true;
    return false;
}

void FlxUIFileDialog::enter(const fs::path& folder) {
    std::error_code ec;
    // Resolves ".." and links so that the shown path is plain and Up has a real parent; if that
    // fails the path is used as given.
    fs::path target = fs::weakly_canonical(folder, ec);
    if (ec) target = folder;
    std::vector<Entry> folders, files;
    fs::directory_iterator it(target, ec);
    // Nothing has been changed yet, so after a failure the dialog keeps its current folder and
    // rows.
    if (ec) {
        message->set_text("Cannot open " + target.string());
        return;
    }
    for (const fs::directory_entry& e : it) {
        const std::string name = e.path().filename().string();
        // Names beginning with a dot are left out, though they can still be typed.
        if (name.empty() || name[0] == '.') continue;
        if (e.is_directory(ec)) folders.push_back({name, true});
        else if (allowed(e.path())) files.push_back({name, false});
    }
    auto byName = [](const Entry& a, const Entry& b) { return lower(a.name) < lower(b.name); };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    // Folders come first, each part sorted without regard to case.
    entries_ = std::move(folders);
    entries_.insert(entries_.end(), files.begin(), files.end());
    folder_ = target;
    folderText_->set_text(folder_.string());
    firstRow_ = 0;
    selected_ = -1;
    // A pending question about replacing a file ends with the folder change, and its message goes
    // too.
    replacing_.clear();
    message->set_text("");
    layoutRows();
}

std::vector<std::string> FlxUIFileDialog::listed() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) out.push_back(e.folder ? e.name + "/" : e.name);
    return out;
}

// Scrolls only as far as needed to show the entry, then gives the middle of its row. With 12 rows
// and firstRow_ 0, entry 20 moves firstRow_ to 9 and lands in the last row.
void FlxUIFileDialog::rowCentre(int32_t index, double& x, double& y) {
    const int32_t rows = static_cast<int32_t>(rows_.size());
    if (index < firstRow_) firstRow_ = index;
    if (index >= firstRow_ + rows) firstRow_ = index - rows + 1;
    layoutRows();
    x = listX_ + listWidth_ / 2;
    y = listY_ + 1 + (index - firstRow_) * ROW_HEIGHT + ROW_HEIGHT / 2.0;
}

void FlxUIFileDialog::layoutRows() {
    for (size_t i = 0; i < rows_.size(); ++i) {
        const size_t entry = firstRow_ + i;
        // Rows past the last entry are blanked, or they would keep names from a longer folder.
        rows_[i]->set_text(entry < entries_.size() ? (entries_[entry].folder ? entries_[entry].name + "/" : entries_[entry].name) : "");
        rows_[i]->set_color(entry < entries_.size() && entries_[entry].folder ? style::ACCENT : style::TEXT);
    }
    // Negative when nothing is selected or the selection is scrolled off above, which hides the
    // highlight.
    const int32_t shown = selected_ - firstRow_;
    highlight_->visible = shown >= 0 && shown < static_cast<int32_t>(rows_.size());
    highlight_->x = listX_ + 1;
    highlight_->y = listY_ + 1 + shown * ROW_HEIGHT;
}

// Acts on the text of the name field, not on the selected row. A folder is entered, while a file
// ends the dialog once it passes the checks for opening or saving.
void FlxUIFileDialog::confirm() {
    std::string name = nameField->get_text();
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    if (name.empty()) {
        message->set_text("Choose or type a file name");
        return;
    }
    const fs::path target = folder_ / name;  // a typed absolute path stands for itself
    std::error_code ec;
    if (fs::is_directory(target, ec)) {
        enter(target);
        // The field held the folder's name, which would mean something else inside that folder.
        nameField->set_text(request_.save ? request_.defaultName : "");
        return;
    }
    if (!request_.save) {
        if (!fs::is_regular_file(target, ec)) message->set_text("No such file: " + name);
        else finish({lime::ui::FileDialogResult::Kind::Selected, target.string(), ""});
        return;
    }
    // The dialog creates no folders, so the one to save in has to exist.
    if (!fs::is_directory(target.parent_path(), ec)) {
        message->set_text("No such folder: " + target.parent_path().string());
        return;
    }
    // The first Save on an existing file only remembers its path and asks; a second with the same
    // path goes through. Typing the name of another existing file asks again.
    if (fs::exists(target, ec) && replacing_ != target) {
        replacing_ = target;
        message->set_text(target.filename().string() + " exists: Save again to replace it");
        return;
    }
    finish({lime::ui::FileDialogResult::Kind::Selected, target.string(), ""});
}

void FlxUIFileDialog::finish(const lime::ui::FileDialogResult& result) {
    // Removal from the plugins may drop the last other reference while members are still in use.
    runtime::Ref<FlxUIFileDialog> keep(this);
    if (current_ == this) current_ = nullptr;
    // Remembered after a cancellation as well.
    lastFolder() = folder_;
    FlxG::plugins()->remove(keep);
    // destroy() clears done_, so it is moved out first. It is called last, when the dialog is gone
    // and another may be shown.
    auto done = std::move(done_);
    destroy();
    if (done) done(result);
}

void FlxUIFileDialog::update(double elapsed) {
    runtime::Ref<FlxUIFileDialog> keep(this);
    // The group goes first, so the name field gets this frame's typing before the keys are reset
    // below.
    FlxSpriteGroup::update(elapsed);
    auto* keys = FlxG::keys();
    auto* mouse = FlxG::mouse();
    const int32_t rows = static_cast<int32_t>(rows_.size());
    // Every action here acts on the press: the press and the key are then taken from the
    // screen below, whose update comes after this one.
    if (keys && keys->checkStatus(ESCAPE, input::FlxInputState::JUST_PRESSED)) {
        finish({lime::ui::FileDialogResult::Kind::Cancelled, "", ""});
    } else if (keys && keys->checkStatus(ENTER, input::FlxInputState::JUST_PRESSED)) {
        confirm();
    } else if (pressedOn(cancelButton)) {
        finish({lime::ui::FileDialogResult::Kind::Cancelled, "", ""});
    } else if (pressedOn(confirmButton)) {
        confirm();
    } else if (pressedOn(upButton)) {
        // At the root the parent is the root itself, so this only lists it again.
        enter(folder_.parent_path());
    } else if (pointer::justPressed()) {
        for (int32_t i = 0; i < rows; ++i) {
            const int32_t entry = firstRow_ + i;
            if (entry >= static_cast<int32_t>(entries_.size()) || !pointer::over(rows_[i])) continue;
            if (entries_[entry].folder) {
                enter(folder_ / entries_[entry].name);
            } else if (selected_ == entry) {
                // A second press on the selected file confirms, as the button does.
                confirm();
            } else {
                selected_ = entry;
                nameField->set_text(entries_[entry].name);
                nameField->set_caretIndex(static_cast<int32_t>(entries_[entry].name.size()));
                layoutRows();
            }
            // Needed because enter() replaces the entries and finish(), reached through confirm(),
            // clears the rows this loop walks.
            break;
        }
    } else if (mouse && mouse->wheel != 0) {
        // With 30 entries and 12 rows the first row ranges from 0 to 18; a folder that fits stays
        // at 0.
        firstRow_ = std::clamp(firstRow_ - mouse->wheel, 0, std::max(0, static_cast<int32_t>(entries_.size()) - rows));
        layoutRows();
    }
    // Typing always goes to the name field while the dialog is open.
    if (nameField && !nameField->get_hasFocus()) nameField->set_hasFocus(true);
    // Done on every frame, even after finish(), so the key or press that closed the dialog does
    // not also act on the screen below.
    if (keys) keys->reset();
    if (mouse) mouse->reset();
}

void FlxUIFileDialog::destroy() {
    if (current_ == this) current_ = nullptr;
    // Dropped without being called: only finish() reports a result.
    done_ = nullptr;
    nameField = nullptr;
    message = nullptr;
    upButton = confirmButton = cancelButton = nullptr;
    rows_.clear();
    highlight_ = nullptr;
    folderText_ = nullptr;
    FlxSpriteGroup::destroy();
}

}  // namespace flixel::addons::ui

LUMEN_CLASS(flixel::addons::ui::FlxUIFileDialog, "flixel.addons.ui.FlxUIFileDialog", flixel::group::FlxSpriteGroup) {
    using flixel::addons::ui::FlxUIFileDialog;
    b.var<&FlxUIFileDialog::nameField>("nameField");
    b.var<&FlxUIFileDialog::message>("message");
    b.method<&FlxUIFileDialog::update>("update");
    b.method<&FlxUIFileDialog::destroy>("destroy");
}
