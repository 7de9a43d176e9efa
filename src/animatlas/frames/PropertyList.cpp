/*
 * Turns property-list XML into script values. parse loads the text, finds the root element and
 * hands its first dict child to dictAt, which pairs keys with values; valueAt picks the conversion
 * by element name and goes back into dictAt or itself for nested containers. Both pass a depth
 * along, so that recursion ends with an error once it exceeds kMaxDepth. Leaf elements go through
 * dataOf, which accepts just one piece of text. The date pattern is static state shared with
 * scripts, and its compiled form is kept between calls.
 */
#include "animatlas/frames/PropertyList.h"

// This must stand before pcre2.h is included: it makes the unsuffixed pcre2 names mean the 8-bit
// functions, which read text as bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstring>
#include <memory>

#include "runtime/ArrayObj.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace animatlas::frames {

using runtime::Dynamic;

std::string PropertyList::_dateRegex = R"((\d{4}-\d{2}-\d{2})(?:T(\d{2}:\d{2}:\d{2})Z)?)";

namespace {

// CDATA never counts as blank, even when it holds just spaces, so dataOf cannot drop it as
// padding.
bool blank(const pugi::xml_node& n) {
    if (n.type() != pugi::node_pcdata) return false;
    for (const char* c = n.value(); *c; ++c)
        if (!std::strchr(" \t\r\n", *c)) return false;
    return true;
}

// The text of a leaf element: its one text or CDATA child, or a CDATA section with only
// white space around it.
std::string dataOf(const pugi::xml_node& node) {
    std::vector<pugi::xml_node> kids(node.begin(), node.end());
    // A string element with nothing inside ends up here: it is an error, not an empty text.
    if (kids.empty()) runtime::throwError(std::string(node.name()) + " does not have data");
    auto isText = [](const pugi::xml_node& n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; };
    // A lone text child is returned untouched, with its leading and trailing spaces.
    if (kids.size() == 1 && isText(kids[0])) return kids[0].value();
    // first and last bound what is left once one blank text at each end is dropped. For blank,
    // CDATA, blank they become 1 and 2, so exactly one child remains and it is the CDATA. Ordinary
    // text beside a CDATA section fails the test below.
    size_t first = blank(kids.front()) ? 1 : 0;
    size_t last = kids.size() > first && blank(kids.back()) ? kids.size() - 1 : kids.size();
    if (last == first + 1 && kids[first].type() == pugi::node_cdata) return kids[first].value();
    runtime::throwError(std::string(node.name()) + " does not only have data");
}

Dynamic stringValue(std::string text) {
    // The first character alone decides: a text with a space before its brace stays a plain
    // string.
    if (text.empty() || text[0] != '{') return Dynamic(std::move(text));
    std::string bare;
    // Dropping the braces flattens any nesting: {{2,4},{64,32}} becomes 2,4,64,32 and then four
    // texts, which are not converted to numbers.
    for (char c : text)
        if (c != '{' && c != '}') bare += c;
    auto parts = runtime::makeArray();
    size_t start = 0;
    for (size_t comma; (comma = bare.find(',', start)) != std::string::npos; start = comma + 1)
        parts->items.emplace_back(bare.substr(start, comma - start));
    // The last piece has no comma after it, so the loop leaves it over. For {} this adds one empty
    // text, so the list is never empty.
    parts->items.emplace_back(bare.substr(start));
    return Dynamic(parts);
}

struct CodeFree {
    void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};

// The compiled date pattern, rebuilt when a script has replaced the text.
pcre2_code* datePattern() {
    // Both statics outlive the call. The returned pointer still belongs to them and holds until
    // the pattern text changes and the next call compiles again, so callers must not free it.
    static std::string compiledFor;
    static std::unique_ptr<pcre2_code, CodeFree> code;
    if (!code || compiledFor != PropertyList::_dateRegex) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(PropertyList::_dateRegex.data()), PropertyList::_dateRegex.size(), 0,
                                 &error, &offset, nullptr));
        if (!code) runtime::throwError("Invalid date pattern " + PropertyList::_dateRegex);
        // Recorded after a successful compile only. A bad pattern leaves code null, so each later
        // call tries again and throws again.
        compiledFor = PropertyList::_dateRegex;
    }
    return code.get();
}

}  // namespace

runtime::Ref<runtime::Date> PropertyList::parseDate(const std::string& text) {
    pcre2_code* code = datePattern();
    // Sized from the pattern, so there is an offset pair for each group, also in a pattern
    // supplied by a script.
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(pcre2_match_data_create_from_pattern(code, nullptr),
                                                                               pcre2_match_data_free);
    int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, match.get(), nullptr);
    // The result is one more than the highest group that matched: 2 for a date alone, 3 with a
    // time, negative for no match. A result of 1 means that a replaced pattern matched without
    // capturing a date.
    if (rc < 2)
        runtime::throwError("Invalid date \"" + text + "\" (only yyyy-mm-dd and yyyy-mm-ddThh:mm:ssZ supported)");
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(match.get());
    // Groups lie in the offset vector as start and end pairs, group 2 at ov[4] and ov[5]. A group
    // that took no part yields an empty text, which is how a missing time is recognised below.
    auto group = [&](int g) -> std::string {
        if (g >= rc || ov[2 * g] == PCRE2_UNSET) return {};
        return text.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]);
    };
    // The Z is not applied: the time is read as local time.
    std::string time = group(2);
    return runtime::Date::fromString(time.empty() ? group(1) : group(1) + " " + time);
}

runtime::Ref<runtime::AnonObj> PropertyList::dictAt(const pugi::xml_node& node, int depth) {
    // The outermost container has depth 0, and dicts and arrays share the count, so depth 256
    // still passes and 257 throws.
    if (depth > kMaxDepth) runtime::throwError("Property list nested too deeply");
    auto dict = runtime::makeAnon();
    std::optional<std::string> key;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        // The parser keeps white space between elements as text nodes, so they have to be passed
        // over here.
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") == 0)
            key = dataOf(child);
        else if (key)
            dict->set(runtime::Symbol(*key), valueAt(child, depth + 1));
    }
    return dict;
}

Dynamic PropertyList::valueAt(const pugi::xml_node& node, int depth) {
    std::string_view name = node.name();
    if (name == "dict") return Dynamic(dictAt(node, depth));
    if (name == "array") {
        if (depth > kMaxDepth) runtime::throwError("Property list nested too deeply");
        auto list = runtime::makeArray();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element) list->items.push_back(valueAt(child, depth + 1));
        return Dynamic(list);
    }
    if (name == "string") return stringValue(dataOf(node));
    if (name == "integer") {
        // Text that parseInt cannot read becomes an empty value instead of an error.
        std::optional<int32_t> n = runtime::parseInt(dataOf(node));
        return n ? Dynamic(*n) : Dynamic();
    }
    if (name == "real") return Dynamic(runtime::parseFloat(dataOf(node)));
    if (name == "true") return Dynamic(true);
    if (name == "false") return Dynamic(false);
    if (name == "date") return Dynamic(parseDate(dataOf(node)));
    // The encoded text is handed on as it stands, without Base64 decoding.
    if (name == "data") return Dynamic(dataOf(node));
    // An element with an unknown name gives an empty value, so newer or foreign types do not stop
    // the parse.
    return {};
}

runtime::Ref<runtime::AnonObj> PropertyList::parseDict(const pugi::xml_node& node) { return dictAt(node, 0); }
Dynamic PropertyList::parseValue(const pugi::xml_node& node) { return valueAt(node, 0); }

runtime::Ref<runtime::AnonObj> PropertyList::parse(const std::string& text) {
    pugi::xml_document doc;
    // By default pugixml drops text that is all white space. Keeping it lets a string element of a
    // single space return that space instead of failing as one without data.
    pugi::xml_parse_result ok = doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    // A document without any element is no XML error of its own: there is no root to read.
    if (ok.status == pugi::status_no_document_element) runtime::throwError("Null Object Reference");
    if (!ok) runtime::throwError(std::string("Invalid XML: ") + ok.description() + " at offset " + std::to_string(ok.offset));
    pugi::xml_node root = doc.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (!root) runtime::throwError("Null Object Reference");
    // The root's own name is not checked, and only its direct children are searched for the dict.
    pugi::xml_node dict = root.child("dict");
    return dict ? parseDict(dict) : runtime::makeAnon();
}

}  // namespace animatlas::frames

LUMEN_CLASS(animatlas::frames::PropertyList, "animatlas.frames.PropertyList", void) {
    using animatlas::frames::PropertyList;
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return runtime::make<PropertyList>(); }, 0, 0);
    // A new pattern set by a script takes effect at the next parseDate, which compares the text
    // with the one last compiled.
    b.staticVar<&PropertyList::_dateRegex>("_dateRegex");
    b.staticMethod<&PropertyList::parse>("parse");
    b.staticMethod<&PropertyList::parseDate>("parseDate");
}
