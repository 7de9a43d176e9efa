#pragma once
// One reading of a lenient JSON text (see LenientJson.h). The scanner hands out tokens as
// views into the text where it can and only copies when an escape or a comment interrupts
// a token; arrays and the fields of anonymous objects are gathered on scratch stacks and
// allocated once at their "]" or "}".
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"

namespace lenientjson {

class LenientJsonParser : public runtime::Object {
    LUMEN_OBJECT(LenientJsonParser)

    // Objects and arrays nest at most this deep; deeper text fails instead of exhausting the stack.
    static constexpr int kMaxDepth = 512;

    LenientJsonParser(std::string json, const runtime::Dynamic& fileName = nullptr,
                      const runtime::Dynamic& stringProcessor = nullptr);

    runtime::Dynamic doParse();
    // The same for a text the caller keeps alive through the call, read where it lies
    // instead of copied into `json` (a chart is megabytes).
    runtime::Dynamic doParseOf(const std::string& source);
    runtime::Dynamic doObject();
    runtime::Dynamic doArray();
    std::string getNextSymbol();
    runtime::Dynamic convertSymbolToProperType(const std::string& symbol);
    bool looksLikeFloat(const std::string& symbol) const;
    bool looksLikeInt(const std::string& symbol) const;
    runtime::Dynamic defaultStringProcessor(const std::string& s) const { return runtime::Dynamic(s); }

    int32_t get_pos() const { return static_cast<int32_t>(pos_); }
    int32_t set_pos(int32_t p);

    std::string json;
    bool lastSymbolQuoted = false;
    std::string fileName;
    int32_t currentLine = 1;
    // Every object in the order its "{" was read: the targets of references.
    runtime::Ref<runtime::ArrayObj> cache;
    const std::string floatRegex = "^-?[0-9]*\\.[0-9]+$";
    const std::string intRegex = "^-?[0-9]+$";
    // Applied to every string value read; null keeps strings as read.
    runtime::Dynamic strProcessor;
    // A reference to an object still being read (one that encloses it) reads as null: the
    // game's data files, whose records have no use for a ring that counting never frees.
    bool cutsRings = false;
    // A bare word of a number with an exponent ("2.55e2") reads as that number: the game's data
    // files, whose every number is read by one rule. The dialect itself keeps such a word as text.
    bool readsExponents = false;

private:
    struct Token {
        std::string_view text;
        bool quoted;
        bool is(char c) const { return !quoted && text.size() == 1 && text[0] == c; }
    };
    Token next();
    Token quotedString(char quote);
    Token bareWord(size_t start);
    size_t skipLineComment(size_t p, bool inWord);
    size_t skipBlockComment(size_t p, bool inWord);
    void appendEscape(std::string& out, size_t& p, char quote);
    runtime::Dynamic convert(const Token& t);
    runtime::Dynamic stringValue(std::string_view s);
    runtime::Dynamic readObject();
    runtime::Dynamic readArray();
    runtime::Dynamic closeArray(size_t base);
    void enter();
    bool plainKey(Token& key);
    bool plainSeparator();
    runtime::Dynamic readValue();
    bool plainValue(size_t p, runtime::Dynamic& out);
    bool numberWord(size_t p, runtime::Dynamic& out);
    void dropPartial();
    void dropUnreachable(const runtime::Dynamic& result);
    void flushFields(runtime::AnonObj& object, size_t base);
    runtime::Symbol keyName(std::string_view key, size_t index);

    const std::string& text() const { return borrowed_ ? *borrowed_ : json; }

    const std::string* borrowed_ = nullptr;  // the text being read by doParseOf
    size_t pos_ = 0;
    int depth_ = 0;
    bool referenced_ = false;  // whether this reading resolved a reference
    std::vector<bool> open_;   // by reference index: whether that object's "}" is still to come
    std::string buf_;                    // token text when it cannot be a view
    std::vector<runtime::Dynamic> stack_;  // elements of the arrays being read
    std::vector<runtime::AnonObj::Field> fieldStack_;  // fields of the objects being read
    runtime::Dynamic empty_;             // the empty string, shared
    // Sibling objects repeat their keys in order (every section of a chart has the same
    // ones): the key met last at each depth and position keeps its interned name, so most
    // keys skip the name table.
    struct KeySlot {
        std::string text;
        runtime::Symbol name;
    };
    static constexpr int kKeyDepths = 16;
    static constexpr size_t kSearchedFields = 16;
    std::array<std::vector<KeySlot>, kKeyDepths> keys_;
};

}  // namespace lenientjson
