#pragma once
// The script host's form of an error: the standard exception itself (haxe::Exception), seen
// through static operations registered under the view's implementation class path.
#include <string>

#include "haxe/Exception.h"

namespace tea::backend {

class ScriptHostException : public runtime::Object {
    LUMEN_OBJECT(ScriptHostException)
    // The caught error as a value for a call record or a script's parsing exception.
    static runtime::Dynamic fromCaught(const std::exception& e);
    // Made from a message alone (the host's own failure texts).
    static runtime::Dynamic fromMessage(const std::string& message);
    // The message of a value of this kind; the null-object error for anything else.
    static std::string messageOf(const runtime::Dynamic& value);
};

}  // namespace tea::backend
