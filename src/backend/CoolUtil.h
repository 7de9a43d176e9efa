#pragma once
// Small shared utilities without state: text files as trimmed lines, number helpers,
// colours from texts and sprites, text borders by name, and opening web links and folders
// through the platform's opener (never a shell).
#include <optional>
#include <string>

#include "flixel/FlxSprite.h"
#include "flixel/text/FlxText.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

namespace backend {

class CoolUtil : public runtime::Object {
    LUMEN_OBJECT(CoolUtil)

    static double quantize(double f, double snap);
    static std::string capitalize(const std::string& text);
    // The trimmed lines of a file; a prefix up to the last ":" (a library name) is dropped.
    static runtime::Ref<runtime::ArrayObj> coolTextFile(const std::string& path);
    static runtime::Ref<runtime::ArrayObj> listFromString(const std::string& string);
    static runtime::Ref<runtime::ArrayObj> numberArray(int32_t max, int32_t min = 0);
    static double floorDecimal(double value, int32_t decimals);
    // The most frequent colour of a sprite's frame, opaque black never winning over another.
    static int32_t dominantColor(const runtime::Ref<flixel::FlxSprite>& sprite);
    // A colour from "FF0000", "0xFF0000", "#80FF0000" or a colour name; opaque white when none.
    static int32_t colorFromString(const std::string& color);
    static void setTextBorderFromString(const runtime::Ref<flixel::text::FlxText>& text, const std::string& border);
    // Opens an http or https address in the browser; the platform refuses anything else.
    static void browserLoad(const std::string& site);
    // Opens an existing folder in the file manager, without waiting for it.
    static void openFolder(const std::string& folder, bool absolute = false);
    // Where the saves live: the application's company, "/", and its file name made safe.
    static std::string getSavePath();

    // Trimming as the text files need it: characters 9 to 13 and spaces at both ends.
    static std::string trim(std::string_view s);
    // The address browserLoad hands on: the site, with "https://" in front when it names no scheme.
    static std::string browserAddress(const std::string& site);
};

}  // namespace backend
