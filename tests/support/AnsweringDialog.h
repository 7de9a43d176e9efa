#pragma once
// Answers every file dialog at once with one outcome, in place of a user, and keeps the name
// the game proposed; the dialog runner that was installed is back when it goes.
#include <string>

#include "openfl/net/FileReference.h"

namespace support {

class AnsweringDialog {
public:
    explicit AnsweringDialog(lime::ui::FileDialogResult answer) : saved_(openfl::net::FileReference::dialogRunner()) {
        openfl::net::FileReference::dialogRunner() = [this, answer](const lime::ui::FileDialogRequest& request,
                                                                    openfl::net::FileReference::Done done) {
            proposed = request.defaultName;
            filters = request.filters;
            done(answer);
        };
    }
    ~AnsweringDialog() { openfl::net::FileReference::dialogRunner() = saved_; }
    AnsweringDialog(const AnsweringDialog&) = delete;
    AnsweringDialog& operator=(const AnsweringDialog&) = delete;

    std::string proposed;
    std::vector<lime::ui::FileDialogFilter> filters;

private:
    openfl::net::FileReference::DialogRunner saved_;
};

}  // namespace support
