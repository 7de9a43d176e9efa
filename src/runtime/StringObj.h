#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace runtime {

// An immutable script string (UTF-8 bytes).
//
// The script methods index bytes: length, charAt, charCodeAt, indexOf, substr and the rest
// count bytes of the UTF-8 text, so every index is O(1) and agrees with the regular
// expressions' positions. Text outside ASCII therefore spans several indices; charCodeAt
// gives a byte there, and fromCharCode writes a code point as UTF-8. Case mapping is ASCII.
class StringObj final : public Object {
public:
    // A text that would take the running script past its memory limit is refused as it is made.
    explicit StringObj(std::string&& s) : text(std::move(s)) { countOrRefuse(); }
    explicit StringObj(std::string_view s) : text(s) { countOrRefuse(); }
    ~StringObj() override { giveBackOwnBytes(bytesHeld()); }
    const ClassInfo* classInfo() const override;
    ValueKind valueKind() const override { return ValueKind::String; }
    const std::string text;

    // The longest text a script can build by joining, padding or replacing: an operation that
    // would pass it fails instead of taking the machine's memory (`s += s` in a loop doubles).
    static constexpr size_t kMaxBytes = size_t(1) << 27;
    // Fails when text of this many bytes would pass kMaxBytes,
    // and when the running script would pass its memory limit (ScriptMemory).
    static void checkLength(size_t bytes) {
        if (bytes > kMaxBytes) [[unlikely]]
            tooLong(bytes);
        ScriptMemory::require(bytes);
    }
    // Appends a piece to text being built, failing first when the whole would pass kMaxBytes.
    static void append(std::string& out, std::string_view piece) {
        checkLength(out.size() + piece.size());
        out.append(piece);
    }

    // "" outside the text.
    std::string charAt(int32_t index) const;
    // null outside the text.
    std::optional<int32_t> charCodeAt(int32_t index) const;
    // -1 when absent; a start before 0 counts as 0.
    int32_t indexOf(const std::string& sub, std::optional<int32_t> start) const;
    // The last occurrence starting at or before `start` (default: the end); -1 when absent.
    int32_t lastIndexOf(const std::string& sub, std::optional<int32_t> start) const;
    // An empty delimiter splits into single bytes.
    Dynamic split(const std::string& delimiter) const;
    // A negative pos counts from the end; a missing len takes the rest; a negative len gives "".
    std::string substr(int32_t pos, std::optional<int32_t> len) const;
    // Negative bounds count as 0, bounds past the end as the end, and swapped bounds are swapped.
    std::string substring(int32_t start, std::optional<int32_t> end) const;
    std::string toLowerCase() const;
    std::string toUpperCase() const;
    [[noreturn, gnu::noinline]] static void tooLong(size_t bytes);
    // The code point as UTF-8; "" for a negative or out-of-range code.
    static std::string fromCharCode(int32_t code);

private:
    void countOrRefuse() {
        ScriptMemory::require(bytesHeld());
        countOwnBytes(bytesHeld());
    }
    // The object and its text, where the text does not fit inside the string itself.
    size_t bytesHeld() const noexcept {
        constexpr size_t kInlineText = 15;
        return sizeof(StringObj) + (text.capacity() > kInlineText ? text.capacity() + 1 : 0);
    }
};

}  // namespace runtime
