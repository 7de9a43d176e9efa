#pragma once
#include <optional>
#include <string>
#include <vector>

#include "runtime/ClassBuilder.h"

namespace runtime {

// StringTools for scripts. Positions and lengths count bytes of the UTF-8 text, as the String
// methods do (StringObj.h).
class StringTools : public Object {
    LUMEN_OBJECT(StringTools)
    static bool contains(const std::string& s, const std::string& value);
    static bool startsWith(const std::string& s, const std::string& start);
    static bool endsWith(const std::string& s, const std::string& end);
    static std::string htmlEscape(const std::string& s, bool quotes);
    // Entities are replaced one kind at a time, &amp; last, so "&amp;lt;" gives "&lt;".
    static std::string htmlUnescape(const std::string& s);
    // Whole copies of c before s until the length is at least l (an empty c changes nothing).
    static std::string lpad(const std::string& s, const std::string& c, int32_t l);
    static std::string rpad(const std::string& s, const std::string& c, int32_t l);
    // The 32-bit value in upper-case hexadecimal, zero-padded to at least `digits` digits.
    static std::string hex(int32_t n, std::optional<int32_t> digits);
    static int32_t unsafeCodeAt(const std::string& s, int32_t index);
    static std::optional<int32_t> fastCodeAt(const std::string& s, int32_t index);
    static bool isEof(const Dynamic& c);
    // Whether the byte at pos is a blank: space, tab, line feed, carriage return, 11 or 12.
    static bool isSpace(const std::string& s, int32_t pos);
    static std::string ltrim(const std::string& s);
    static std::string rtrim(const std::string& s);
    static std::string trim(const std::string& s);
    // The pieces between the separators, empty ones kept: "a,,b" gives three, "" one.
    static std::vector<std::string> splitOn(const std::string& s, char separator);
    // Every occurrence of sub replaced by by; an empty sub puts by between all bytes.
    static std::string replace(const std::string& s, const std::string& sub, const std::string& by);
    // Percent-encodes everything but letters, digits and "-_.~" (as a URI component).
    static std::string urlEncode(const std::string& s);
    static std::string urlDecode(const std::string& s);
    static Dynamic iterator(const std::string& s);
    static Dynamic keyValueIterator(const std::string& s);

private:
    StringTools() = default;
};

}  // namespace runtime
