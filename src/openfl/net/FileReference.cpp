/*
 * Runs one file dialog at a time and turns its result into an event. browse() and save() fill in a
 * request and pass it to start(), which hands it to the installed runner; finish() receives the
 * outcome, writes the text of a save and dispatches. The flag pending_ spans the time from start()
 * to finish().
 */
#include "openfl/net/FileReference.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "openfl/events/IOErrorEvent.h"
#include "openfl/net/FileFilter.h"
#include "runtime/ArrayObj.h"
#include "runtime/File.h"
#include "runtime/Values.h"

namespace openfl::net {

FileReference::DialogRunner& FileReference::dialogRunner() {
    // Returned by reference so that a runner can be installed by assignment; until then it is
    // empty and start() reports a failure.
    static DialogRunner runner;
    return runner;
}

bool FileReference::browse(const runtime::Dynamic& typeFilter) {
    if (pending_) return false;
    lime::ui::FileDialogRequest request;
    // List items that are not a FileFilter are skipped.
    if (auto* list = typeFilter.as<runtime::ArrayObj>())
        for (const runtime::Dynamic& item : list->items)
            if (auto* filter = item.as<FileFilter>()) request.filters.push_back({filter->description, filter->extensions()});
    saving_ = false;
    start(request);
    return true;
}

void FileReference::save(const runtime::Dynamic& data, const std::optional<std::string>& defaultFileName) {
    if (pending_) return;
    lime::ui::FileDialogRequest request;
    request.save = true;
    request.defaultName = defaultFileName.value_or("");
    saving_ = true;
    // Converted now, so changes made to `data` while the dialog is open do not reach the file.
    text_ = runtime::toString(data);
    start(request);
}

void FileReference::start(const lime::ui::FileDialogRequest& request) {
    pending_ = true;
    if (!dialogRunner()) {
        // Dispatches before browse() or save() returns, so listeners have to be added before the
        // call.
        finish({lime::ui::FileDialogResult::Kind::Failed, "", "no file dialog is available"});
        return;
    }
    runtime::Ref<FileReference> self(this);  // kept until the dialog reports
    dialogRunner()(request, [self](const lime::ui::FileDialogResult& result) { self->finish(result); });
}

void FileReference::finish(const lime::ui::FileDialogResult& result) {
    using Kind = lime::ui::FileDialogResult::Kind;
    // Cleared before any event goes out, so a listener can open the next dialog from its handler.
    pending_ = false;
    // Keeps the object alive if a listener drops the last other reference during dispatch.
    runtime::Ref<FileReference> keep(this);
    if (result.kind == Kind::Cancelled) {
        text_.clear();
        dispatchEvent(runtime::Dynamic(runtime::make<events::Event>(events::Event::CANCEL)));
        return;
    }
    std::optional<std::string> error;
    if (result.kind == Kind::Failed) error = result.message;
    if (!error) {
        // Set before the write, so both name the chosen file even when the write fails and an
        // error event follows.
        path = result.path;
        name = std::filesystem::path(result.path).filename().string();
        if (saving_) error = runtime::File::replaceWhole(path, text_);
    }
    // Has to come before the dispatch: a listener that calls save() again stores new text here,
    // which a later clear would wipe.
    text_.clear();
    if (error) dispatchEvent(runtime::Dynamic(runtime::make<events::IOErrorEvent>(events::IOErrorEvent::IO_ERROR, false, false, *error)));
    else dispatchEvent(runtime::Dynamic(runtime::make<events::Event>(events::Event::SELECT)));
}


}  // namespace openfl::net

LUMEN_CLASS(openfl::net::FileReference, "openfl.net.FileReference", openfl::events::EventDispatcher) {
    using openfl::net::FileReference;
    b.constructor<>();
    b.var<&FileReference::name>("name");
    b.var<&FileReference::path>("__path");
    b.method<&FileReference::browse>("browse", {nullptr});
    b.method<&FileReference::save>("save", {nullptr});
}
