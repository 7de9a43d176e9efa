#pragma once
// A file type an open dialog offers: a description and its extensions ("*.json;*.txt" or
// just "json").
#include <string>
#include <vector>

#include "runtime/ClassBuilder.h"

namespace openfl::net {

class FileFilter : public runtime::Object {
    LUMEN_OBJECT(FileFilter)
    explicit FileFilter(std::string description = "", std::string extension = "", const runtime::Dynamic& macType = nullptr)
        : description(std::move(description)), extension(std::move(extension)), macType(macType) {}

    std::string description;
    std::string extension;
    runtime::Dynamic macType;

    // The extensions alone: "*.json;*.TXT" gives "json", "TXT".
    std::vector<std::string> extensions() const;
};

}  // namespace openfl::net
