/*
 * Turns a font name or path into a file to load, through a process-wide table of registered names.
 */
#include "openfl/text/Font.h"

#include <map>

#include "runtime/RegularFile.h"

namespace openfl::text {

namespace {
std::map<std::string, std::string>& registry() {
    static std::map<std::string, std::string> r;
    return r;
}
}  // namespace

// Registering a name again replaces its path; the file is not checked until resolve().
void Font::registerFont(const std::string& path, const std::string& name) { registry()[name] = path; }

std::string Font::defaultFontPath() {
    static const char* candidates[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "assets/fonts/round.ttf", "assets/fonts/mono.ttf",
                                       "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"};
    // The first candidate that exists wins, so the order is the preference. The assets paths are
    // relative to the working directory.
    for (const char* c : candidates)
        if (runtime::RegularFile::is(c)) return c;
    return "";
}

std::string Font::resolve(const std::string& nameOrPath) {
    auto it = registry().find(nameOrPath);
    // A registered name whose file is gone falls through, is tried as a path and then gets the
    // default face.
    if (it != registry().end() && runtime::RegularFile::is(it->second)) return it->second;
    if (runtime::RegularFile::is(nameOrPath)) return nameOrPath;
    return defaultFontPath();
}

}  // namespace openfl::text

LUMEN_CLASS(openfl::text::Font, "openfl.text.Font", void) {
    using openfl::text::Font;
    b.staticMethod<&Font::registerFont>("registerFont");
    b.staticMethod<&Font::resolve>("resolve");
}
