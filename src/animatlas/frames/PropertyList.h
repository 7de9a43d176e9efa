#pragma once
// Reads XML property lists (the subset sprite-sheet tools write) into script values: a
// dict becomes an anonymous object, an array a script array, a brace text such as
// {{2,4},{64,32}} a list of its number texts. Every malformed input is an error.
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "runtime/AnonObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Date.h"

namespace animatlas::frames {

class PropertyList : public runtime::Object {
    LUMEN_OBJECT(PropertyList)

    // Dicts and arrays nested deeper than this are rejected rather than recursed into.
    static constexpr int kMaxDepth = 256;

    // The date pattern: group 1 the date, group 2 the optional time of day. Scripts may
    // replace it.
    static std::string _dateRegex;

    // The top dictionary of the document (an empty object when the root holds no dict).
    static runtime::Ref<runtime::AnonObj> parse(const std::string& text);
    static runtime::Ref<runtime::AnonObj> parseDict(const pugi::xml_node& node);
    static runtime::Dynamic parseValue(const pugi::xml_node& node);
    // The local date and time a date text names.
    static runtime::Ref<runtime::Date> parseDate(const std::string& text);

private:
    static runtime::Ref<runtime::AnonObj> dictAt(const pugi::xml_node& node, int depth);
    static runtime::Dynamic valueAt(const pugi::xml_node& node, int depth);
};

}  // namespace animatlas::frames
