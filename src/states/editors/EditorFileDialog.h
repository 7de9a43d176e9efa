#pragma once
// How the story and dialogue editors open and save their JSON files: an open dialog offering
// JSON files, whose choice is read whole, parsed strictly and handed over only when the
// editor's check says it is a file of its kind; and a save dialog, proposing a name, that
// receives the record as tab-indented JSON. The outcome of either arrives later on the game's
// loop; until then the editor stays live.
//
// The file reference of a pending dialog lives in the editor's own `_file` slot (class-level
// for the week editor, whose two screens share it), which this object fills and empties: set
// while a dialog is open, null again once it has ended, whatever the outcome.
//
// The three listeners capture this object by plain pointer: its owner closes it (close(), or
// the destructor) before it goes, and a dialog that reports after that finds no listener.
#include <array>
#include <functional>
#include <string>

#include "openfl/net/FileReference.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"

namespace states::editors {

class EditorFileDialog {
public:
    // Whether a parsed file is one of the editor's kind.
    using Accepts = std::function<bool(const runtime::Dynamic& record)>;
    // A good load: the record and the file's name without ".json".
    using Loaded = std::function<void(const runtime::Dynamic& record, const std::string& name)>;
    // A chosen file that could not be read, did not parse or was of another kind.
    using Refused = std::function<void()>;

    explicit EditorFileDialog(runtime::Ref<openfl::net::FileReference>& file) : file_(file) {}
    EditorFileDialog(const EditorFileDialog&) = delete;
    EditorFileDialog& operator=(const EditorFileDialog&) = delete;
    ~EditorFileDialog() { close(); }

    // Shows the open dialog; a dialog still pending is let go first.
    void open(Accepts accepts, Loaded loaded, Refused refused = {});
    // Shows the save dialog for `record` as tab-indented JSON, proposing `suggestedName`.
    void save(const runtime::Dynamic& record, const std::string& suggestedName);
    // Detaches a pending dialog's listeners and forgets it; false when none was pending.
    bool close();

    // The record as a saved file holds it.
    static std::string fileText(const runtime::Dynamic& record);
    // Whether `record` holds every one of `keys` with a value that is not null.
    static bool holds(const runtime::Dynamic& record, std::initializer_list<const char*> keys);

    // The dialog's outcomes, which editors also offer to scripts by these names; each does
    // nothing when no dialog is pending.
    void onLoadComplete(const runtime::Dynamic& event);
    void onLoadCancel(const runtime::Dynamic& event);
    void onLoadError(const runtime::Dynamic& event);
    void onSaveComplete(const runtime::Dynamic& event);
    void onSaveCancel(const runtime::Dynamic& event);
    void onSaveError(const runtime::Dynamic& event);

private:
    using Handler = void (EditorFileDialog::*)(const runtime::Dynamic& event);
    void listen(const std::array<Handler, 3>& handlers);

    runtime::Ref<openfl::net::FileReference>& file_;
    std::array<runtime::Dynamic, 3> listeners_;  // "select", "cancel", "ioError", kept to detach them
    Accepts accepts_;
    Loaded loaded_;
    Refused refused_;
};

namespace detail {

using FileOutcome = void (EditorFileDialog::*)(const runtime::Dynamic& event);

template <class Editor, auto Dialog, FileOutcome Outcome>
runtime::Dynamic callFileOutcome(runtime::Object* self, runtime::Args args) {
    ((static_cast<Editor*>(self)->*Dialog).*Outcome)(args.empty() ? runtime::Dynamic() : args[0]);
    return {};
}

template <EditorFileDialog& (*Dialog)(), FileOutcome Outcome>
runtime::Dynamic callClassFileOutcome(runtime::Object*, runtime::Args args) {
    (Dialog().*Outcome)(args.empty() ? runtime::Dynamic() : args[0]);
    return {};
}

// Hands each of the six outcomes, with the name scripts know it by, to `add`.
template <class Add>
void eachFileOutcome(Add add) {
    add.template operator()<&EditorFileDialog::onLoadComplete>("onLoadComplete");
    add.template operator()<&EditorFileDialog::onLoadCancel>("onLoadCancel");
    add.template operator()<&EditorFileDialog::onLoadError>("onLoadError");
    add.template operator()<&EditorFileDialog::onSaveComplete>("onSaveComplete");
    add.template operator()<&EditorFileDialog::onSaveCancel>("onSaveCancel");
    add.template operator()<&EditorFileDialog::onSaveError>("onSaveError");
}

}  // namespace detail

// Registers, on an editor whose dialog is its member `Dialog` (or a base's), the six outcomes,
// each taking the dialog's event.
template <class Editor, auto Dialog>
void describeFileOutcomes(runtime::ClassBuilder<Editor>& b) {
    detail::eachFileOutcome([&]<detail::FileOutcome Outcome>(const char* name) {
        b.method(name, &detail::callFileOutcome<Editor, Dialog, Outcome>, 0, 1, {nullptr});
    });
}

// The same as statics, on an editor whose one dialog belongs to the class.
template <class Editor, EditorFileDialog& (*Dialog)()>
void describeClassFileOutcomes(runtime::ClassBuilder<Editor>& b) {
    detail::eachFileOutcome([&]<detail::FileOutcome Outcome>(const char* name) {
        b.staticMethod(name, &detail::callClassFileOutcome<Dialog, Outcome>, 0, 1, {nullptr});
    });
}

}  // namespace states::editors
