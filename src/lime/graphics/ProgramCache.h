#pragma once
// Linked programs shared by every shader object with the same sources in the same context:
// sprites that differ only in uniform values (one palette per note lane) then draw with one
// program, so the driver does not rebind both shader stages between their quads.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "lime/graphics/Program.h"

namespace lime::graphics {

class ProgramCache {
public:
    // The program of these sources in the current context, built on first use; a failed build
    // is shared too (its log tells why), so a broken shader is not compiled once per object.
    static std::shared_ptr<Program> get(const std::string& vertexSource, const std::string& fragmentSource);

private:
    using Key = std::tuple<uint64_t, std::string, std::string>;
    static std::map<Key, std::weak_ptr<Program>>& entries();
};

}  // namespace lime::graphics
