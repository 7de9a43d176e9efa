#pragma once
// Fonts by name: registered names map to files; anything else is taken as a file path.
// The framework's built-in names (and a missing file) fall back to a sans-serif face
// found on the system or under assets/fonts.
#include <string>

#include "runtime/ClassBuilder.h"

namespace openfl::text {

class Font : public runtime::Object {
    LUMEN_OBJECT(Font)
    static void registerFont(const std::string& path, const std::string& name);
    // The file to load for a font name or path.
    static std::string resolve(const std::string& nameOrPath);
    static std::string defaultFontPath();
};

}  // namespace openfl::text
