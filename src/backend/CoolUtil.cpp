/*
 * Gathers independent helpers for text, numbers, colours and opening things on the platform, most
 * of them also offered to scripts. Input that does not fit mostly gets a plain fallback, such as
 * an empty list, white or no border; a text file that exists but cannot be read raises an error
 * instead. The text helpers build on trim and on an ASCII-only lower-casing. None of them keeps
 * state between calls.
 */
#include "backend/CoolUtil.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "flixel/text/FlxTextBorderStyle.h"
#include "flixel/util/FlxSave.h"
#include "lime/app/Application.h"
#include "flixel/util/FlxColor.h"
#include "lime/system/System.h"
#include "runtime/Log.h"
#include "runtime/RegularFile.h"

namespace backend {

namespace fs = std::filesystem;

namespace {

// The cast matters: isalnum is undefined for negative values, which bytes above 127 are where char
// is signed.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the address starts like "^.\w+?:/*": any character, word characters, a colon.
bool hasScheme(const std::string& s) {
    if (s.size() < 3) return false;
    size_t i = 1;
    while (i < s.size() && isWordChar(s[i])) ++i;
    // At least one word character must stand between the first character and the colon, so
    // "https:" counts, but a single letter before the colon, as in "C:/x", does not.
    return i > 1 && i < s.size() && s[i] == ':';
}

// Changes A to Z only, whatever the locale, so the bytes of UTF-8 letters pass through untouched.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

std::string CoolUtil::trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || (c >= 9 && c <= 13); };
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

// `snap` is the number of steps in one unit, not the step's size: 1.13 with 10 gives 11 / 10 =
// 1.1. Halves go up, also below zero.
double CoolUtil::quantize(double f, double snap) { return std::floor(f * snap + 0.5) / snap; }

// Lowers the rest of the text as well: "hELLO World" becomes "Hello world".
std::string CoolUtil::capitalize(const std::string& text) {
    if (text.empty()) return text;
    std::string out = lower(text);
    if (out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

runtime::Ref<runtime::ArrayObj> CoolUtil::coolTextFile(const std::string& path) {
    size_t colon = path.rfind(':');
    fs::path file = colon == std::string::npos ? path : path.substr(colon + 1);
    // A missing file is an ordinary case and gives an empty list; only a file that is there and
    // fails to read throws.
    if (!runtime::RegularFile::is(file.string())) return runtime::makeArray();
    const std::optional<std::string> text = runtime::RegularFile::read(file.string());
    if (!text) runtime::throwError("Could not read " + file.string());
    return listFromString(*text);
}

runtime::Ref<runtime::ArrayObj> CoolUtil::listFromString(const std::string& string) {
    // Trimming the whole text first keeps line breaks at either end from adding empty entries.
    // Blank lines in between stay: "a\r\n\r\nb\n" gives "a", "" and "b". An empty text gives one
    // empty entry, not an empty list.
    std::string text = trim(string);
    auto lines = runtime::makeArray();
    size_t start = 0;
    for (;;) {
        size_t lf = text.find('\n', start);
        // Trimming each line also removes the carriage return of Windows line ends.
        lines->items.emplace_back(trim(std::string_view(text).substr(start, lf == std::string::npos ? std::string::npos : lf - start)));
        if (lf == std::string::npos) return lines;
        start = lf + 1;
    }
}

// `max` is left out: 5 and 2 give 2, 3, 4. The list is empty when `min` is not below `max`.
runtime::Ref<runtime::ArrayObj> CoolUtil::numberArray(int32_t max, int32_t min) {
    auto list = runtime::makeArray();
    for (int64_t i = min; i < max; ++i) list->items.emplace_back(static_cast<int32_t>(i));
    return list;
}

double CoolUtil::floorDecimal(double value, int32_t decimals) {
    // Keeps the low 32 bits of the floored number, so the value times its power of ten has to stay
    // within the int32 range or it wraps around.
    auto floorInt = [](double v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(std::floor(v)))); };
    if (decimals < 1) return floorInt(value);
    double mult = 1;
    for (int32_t i = 0; i < decimals; ++i) mult *= 10;
    // Rounds towards minus infinity: with 2 decimals 3.14159 gives 3.14 and -1.255 gives -1.26.
    return floorInt(value * mult) / mult;
}

int32_t CoolUtil::dominantColor(const runtime::Ref<flixel::FlxSprite>& sprite) {
    std::map<uint32_t, int64_t> counts;  // ordered, so ties always go the same way
    if (sprite) {
        runtime::Ref<openfl::display::BitmapData> pixels = sprite->get_pixels();
        for (int32_t x = 0; pixels && x < sprite->frameWidth; ++x)
            for (int32_t y = 0; y < sprite->frameHeight; ++y)
                if (uint32_t c = static_cast<uint32_t>(pixels->getPixel32(x, y)); c != 0) ++counts[c];
    }
    // Set after the counting, so black pixels lose their votes. It also makes sure the map has an
    // entry, which is why a null sprite or one without visible pixels gives opaque black.
    counts[0xFF000000u] = 0;
    uint32_t best = 0;
    int64_t bestCount = 0;
    for (const auto& [color, count] : counts) {
        // With >= the later key wins a tie, so of red 0xFFFF0000 and blue 0xFF0000FF with equal
        // counts red is chosen. The comparison also lets black win with its count of 0 when it
        // stands alone.
        if (count >= bestCount) {
            best = color;
            bestCount = count;
        }
    }
    return static_cast<int32_t>(best);
}

int32_t CoolUtil::colorFromString(const std::string& color) {
    std::string text;
    for (char c : color)
        if (c != '\t' && c != '\n' && c != '\r') text += c;
    text = trim(text);
    // Keeps the last six digits, so the alpha in "0x80FF0000" is dropped. The "#" form is not cut
    // and keeps its alpha.
    if (text.starts_with("0x") && text.size() > 6) text = text.substr(text.size() - 6);
    if (auto c = flixel::util::FlxColor::parse(text)) return *c;
    // The second try is for bare digits such as "FF0000"; names and complete forms have been tried
    // as they stand.
    if (auto c = flixel::util::FlxColor::parse("#" + text)) return *c;
    return static_cast<int32_t>(0xFFFFFFFF);
}

void CoolUtil::setTextBorderFromString(const runtime::Ref<flixel::text::FlxText>& text, const std::string& border) {
    using flixel::text::FlxTextBorderStyle;
    std::string name = trim(lower(border));
    // An unknown name leaves NONE, so it removes a border the text already had.
    FlxTextBorderStyle style = FlxTextBorderStyle::NONE;
    if (name == "shadow")
        style = FlxTextBorderStyle::SHADOW;
    else if (name == "outline")
        style = FlxTextBorderStyle::OUTLINE;
    else if (name == "outline_fast" || name == "outlinefast")
        style = FlxTextBorderStyle::OUTLINE_FAST;
    if (text) text->set_borderStyle(flixel::text::borderStyleValue(style));
}

std::string CoolUtil::browserAddress(const std::string& site) { return hasScheme(site) ? site : "https://" + site; }

void CoolUtil::browserLoad(const std::string& site) { lime::system::System::openURL(browserAddress(site), "_blank"); }

void CoolUtil::openFolder(const std::string& folder, bool absolute) {
    std::string path = folder;
    if (!absolute) {
        std::error_code ec;
        std::string cwd = fs::current_path(ec).string();
        if (!cwd.ends_with('/')) cwd += '/';
        path = cwd + folder;
    }
    // Drops one closing slash, but the size test keeps the root "/" whole.
    if (path.size() > 1 && path.ends_with('/')) path.pop_back();
    std::error_code ec;
    // Platform calls end a path at its first zero byte, so a text holding one would be tested as a
    // shorter path than it spells. The error code makes a failed lookup count as no folder instead
    // of throwing.
    if (path.find('\0') != std::string::npos || !fs::is_directory(path, ec)) {
        LUMEN_LOG("Refused to open " + path + ": not an existing folder");
        return;
    }
    LUMEN_LOG(lime::system::System::opener + " " + path);
    lime::system::System::openFile(path);
}

std::string CoolUtil::getSavePath() {
    const runtime::Ref<runtime::MapObj>& meta = lime::app::Application::meta;
    auto entry = [&](const char* key) { return meta ? runtime::toString(meta->get(runtime::Dynamic(key))) : std::string(); };
    // Only the file name goes through validate; the company is used as it is.
    return entry("company") + "/" + flixel::util::FlxSave::validate(entry("file"));
}

}  // namespace backend

// trim and browserAddress are not registered here and serve C++ callers.
LUMEN_CLASS(backend::CoolUtil, "backend.CoolUtil", void) {
    using backend::CoolUtil;
    b.staticMethod<&CoolUtil::quantize>("quantize");
    b.staticMethod<&CoolUtil::capitalize>("capitalize");
    b.staticMethod<&CoolUtil::coolTextFile>("coolTextFile");
    b.staticMethod<&CoolUtil::listFromString>("listFromString");
    // The default is repeated because a function pointer carries no default arguments; keep it
    // equal to the header's.
    b.staticMethod<&CoolUtil::numberArray>("numberArray", {0});
    b.staticMethod<&CoolUtil::floorDecimal>("floorDecimal");
    b.staticMethod<&CoolUtil::dominantColor>("dominantColor");
    b.staticMethod<&CoolUtil::colorFromString>("colorFromString");
    b.staticMethod<&CoolUtil::setTextBorderFromString>("setTextBorderFromString");
    b.staticMethod<&CoolUtil::browserLoad>("browserLoad");
    b.staticMethod<&CoolUtil::openFolder>("openFolder", {false});
    b.staticMethod<&CoolUtil::getSavePath>("getSavePath");
}
