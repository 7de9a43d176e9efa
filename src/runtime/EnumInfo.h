#pragma once
#include <string>
#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/Symbol.h"

namespace runtime {

// A script-visible enum: constructors in declaration order, each with a fixed argument
// count. Constructors without arguments have one shared value each.
class EnumInfo {
public:
    struct Constructor {
        Symbol name;
        int argCount;
    };

    EnumInfo(std::string name, std::vector<Constructor> constructors);

    const std::string name;
    const std::vector<Constructor> constructors;

    int indexOf(Symbol name) const;  // -1 when there is no such constructor
    // Builds a value; throws when the index or the argument count is wrong.
    Dynamic create(int index, std::vector<Dynamic> args = {}) const;
    Dynamic create(Symbol name, std::vector<Dynamic> args = {}) const;

private:
    std::vector<Dynamic> plain_;  // the shared value of each argument-less constructor
};

}  // namespace runtime
