#pragma once
// How script errors become lines of the on-screen debug list: one line per error, cut after
// the first line break of the message (the break kept).
#include <cstdint>
#include <string>

#include "runtime/Access.h"
#include "runtime/Values.h"

namespace states::play {

// The colour of error lines in the debug list.
inline constexpr int32_t kErrorRed = static_cast<int32_t>(0xFFFF0000);

inline std::string firstLine(const std::string& message) {
    const size_t cut = message.find('\n');
    return cut == std::string::npos ? message : message.substr(0, cut + 1);
}

// The line of an error raised in a script function: where it was raised, and the message.
inline std::string errorLine(const std::string& where, const std::string& message) {
    return "ERROR (" + where + ") - " + firstLine(message);
}

// The text of an exception value: its `message` field when it has one, else its text form.
inline std::string messageOf(const runtime::Dynamic& exception) {
    runtime::Dynamic message;
    if (exception.isObject() || exception.isAnon()) {
        if (runtime::tryGetField(exception, runtime::Symbol("message"), message)) return runtime::toString(message);
    }
    return runtime::toString(exception);
}

}  // namespace states::play
