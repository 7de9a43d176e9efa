/*
 * Runs an editor's open and save dialogs on one file reference, so at most one is pending at a
 * time. Showing either goes through listen, which replaces whatever was pending and hooks three
 * outcome handlers to a fresh reference. Each handler calls close, whose result tells whether a
 * dialog was really pending, so a stray call from a script reports nothing. A loaded file then
 * goes on to the callbacks given to open.
 */
#include "states/editors/EditorFileDialog.h"

#include <exception>

#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "openfl/net/FileFilter.h"
#include "runtime/ArrayObj.h"
#include "runtime/File.h"
#include "runtime/FunctionObj.h"
#include "runtime/JsonPrinter.h"
#include "runtime/JsonReader.h"
#include "runtime/Log.h"
#include "states/PlaySupport.h"

namespace states::editors {

using flixel::FlxG;
using runtime::Dynamic;

namespace {

// The order is shared by three arrays: entry i names the event for handler i passed to listen and
// for slot i of listeners_. Reordering one alone would run, say, the cancel handler on a select.
constexpr const char* kEvents[] = {"select", "cancel", "ioError"};

}  // namespace

void EditorFileDialog::listen(const std::array<Handler, 3>& handlers) {
    // Must come before the new reference is stored: close removes the old listeners from the old
    // reference, and both are overwritten below.
    close();
    file_ = runtime::make<openfl::net::FileReference>();
    for (size_t i = 0; i < handlers.size(); ++i) {
        const Handler handler = handlers[i];
        listeners_[i] = Dynamic(runtime::makeFunction([this, handler](runtime::Args args) {
            (this->*handler)(args.empty() ? Dynamic() : args[0]);
            return Dynamic();
        }));
        file_->addEventListener(kEvents[i], listeners_[i]);
    }
}

bool EditorFileDialog::close() {
    if (!file_) return false;
    for (size_t i = 0; i < listeners_.size(); ++i)
        if (!listeners_[i].isNull()) file_->removeEventListener(kEvents[i], listeners_[i]);
    file_ = nullptr;
    listeners_ = {};
    return true;
}

void EditorFileDialog::open(Accepts accepts, Loaded loaded, Refused refused) {
    accepts_ = std::move(accepts);
    loaded_ = std::move(loaded);
    refused_ = std::move(refused);
    listen({&EditorFileDialog::onLoadComplete, &EditorFileDialog::onLoadCancel, &EditorFileDialog::onLoadError});
    // The local reference keeps the object alive through the browse call even if a handler runs
    // inside it and close() empties file_.
    const runtime::Ref<openfl::net::FileReference> file = file_;  // the answer may come before browse returns
    file->browse(Dynamic(runtime::makeArray({Dynamic(runtime::make<openfl::net::FileFilter>("JSON", "json"))})));
}

void EditorFileDialog::onLoadComplete(const Dynamic&) {
    if (!file_) return;
    // Path and name are copied out first because close() drops the reference they are read from.
    const std::string path = file_->path;
    const std::string fileName = file_->name;
    close();
    Dynamic record;
    if (!path.empty()) {
        try {
            record = runtime::parseJson(runtime::File::getContent(path), fileName);
        } catch (const std::exception& e) {
            // An unreadable or broken file loads nothing; the reason is worth a line.
            LUMEN_LOG(std::string("Problem loading file: ") + e.what());
        }
    }
    // An empty path, a failed read and a file whose whole content is null all leave the record
    // null and end in refused_, as does an accepts_ that was never set.
    if (!record.isNull() && accepts_ && accepts_(record)) {
        // Cuts five characters by length without looking at them: "week1.json" gives "week1", and
        // a name of five characters or fewer gives an empty one.
        const std::string name = fileName.substr(0, fileName.size() > 5 ? fileName.size() - 5 : 0);
        LUMEN_LOG("Successfully loaded file: " + name);
        if (loaded_) loaded_(record, name);
        return;
    }
    if (refused_) refused_();
}

void EditorFileDialog::onLoadCancel(const Dynamic&) {
    if (close()) LUMEN_LOG("Cancelled file loading.");
}

void EditorFileDialog::onLoadError(const Dynamic&) {
    if (close()) LUMEN_LOG("Problem loading file");
}

std::string EditorFileDialog::fileText(const Dynamic& record) { return runtime::printJson(record, "\t"); }

bool EditorFileDialog::holds(const Dynamic& record, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (play::field(record, key).isNull()) return false;
    return true;
}

void EditorFileDialog::save(const Dynamic& record, const std::string& suggestedName) {
    // The text is made before listen, so a record that prints to nothing leaves a dialog already
    // pending untouched.
    const std::string text = fileText(record);
    if (text.empty()) return;
    listen({&EditorFileDialog::onSaveComplete, &EditorFileDialog::onSaveCancel, &EditorFileDialog::onSaveError});
    const runtime::Ref<openfl::net::FileReference> file = file_;
    file->save(Dynamic(text), suggestedName);
}

void EditorFileDialog::onSaveComplete(const Dynamic&) {
    if (close()) FlxG::log()->notice(Dynamic("Successfully saved file."));
}

void EditorFileDialog::onSaveCancel(const Dynamic&) { close(); }

void EditorFileDialog::onSaveError(const Dynamic&) {
    if (close()) FlxG::log()->error(Dynamic("Problem saving file"));
}

}  // namespace states::editors
