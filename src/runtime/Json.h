#pragma once
#include <string>

#include "runtime/ClassBuilder.h"

namespace runtime {

// haxe.Json for scripts: the strict reader and the printer (JsonReader.h, JsonPrinter.h).
class Json : public Object {
    LUMEN_OBJECT(Json)
    static Dynamic parse(const std::string& text);
    // space: the indent text (null for compact output).
    static std::string stringify(const Dynamic& value, const Dynamic& replacer, const Dynamic& space);

private:
    Json() = default;
};

}  // namespace runtime
