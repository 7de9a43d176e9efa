/*
 * Reduces free-form alignment text to one of four lower-case names and publishes those same names
 * to scripts as static properties.
 */
#include "flixel/text/FlxTextAlign.h"

#include <algorithm>
#include <cctype>

namespace flixel::text {

std::string FlxTextAlign::normalize(const std::string& v) {
    std::string s = v;
    s.erase(0, s.find_first_not_of(" \t"));
    // For blank input the first erase has emptied the string and this index wraps from npos to 0,
    // so the result is "left"; " Center " becomes "center".
    s.erase(s.find_last_not_of(" \t") + 1);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    if (s == "center" || s == "right" || s == "justify") return s;
    return "left";
}

}  // namespace flixel::text

LUMEN_CLASS(flixel::text::FlxTextAlign, "flixel.text.FlxTextAlign", void) {
    using flixel::text::FlxTextAlign;
    b.staticProperty("LEFT", +[](runtime::Object*) -> runtime::Dynamic { return "left"; }, nullptr);
    b.staticProperty("CENTER", +[](runtime::Object*) -> runtime::Dynamic { return "center"; }, nullptr);
    b.staticProperty("RIGHT", +[](runtime::Object*) -> runtime::Dynamic { return "right"; }, nullptr);
    b.staticProperty("JUSTIFY", +[](runtime::Object*) -> runtime::Dynamic { return "justify"; }, nullptr);
}
