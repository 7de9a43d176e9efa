#pragma once
// The script library's version as one integer: the decimal texts of major, minor and patch
// written one after another and read back as a number (7.7.0 is 770). Scripts see the
// operations as statics of the view's implementation class.
#include <optional>
#include <string>

#include "lime/net/HttpsGet.h"
#include "runtime/ClassBuilder.h"

namespace tea::backend {

class ScriptHostVer : public runtime::Object {
    LUMEN_OBJECT(ScriptHostVer)
    static int32_t make(int32_t major, int32_t minor, int32_t patch);
    static int32_t fromString(const std::string& text);
    static std::string toString(const runtime::Dynamic& value);
    static int32_t toInt(const runtime::Dynamic& value);
    // Whether this version is the latest published one: false when the published file names a
    // newer one, null when it cannot be fetched (also when a script's call has less time left
    // than the answer takes).
    static std::optional<bool> checkVer(const runtime::Dynamic& value);

    // Where the published version file is, and how it is fetched.
    static std::string versionAddress;
    static lime::net::HttpsGet::Options fetchOptions;
};

}  // namespace tea::backend
