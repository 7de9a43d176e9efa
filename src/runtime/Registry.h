#pragma once
#include <string_view>
#include <vector>

#include "runtime/ClassInfo.h"
#include "runtime/EnumInfo.h"

namespace runtime {

// Every registered class and enum by dotted name. Registration happens during static
// initialisation (LUMEN_CLASS) or at start-up; afterwards the registry is read only.
class Registry {
public:
    static void addClass(const ClassInfo* c);
    static const EnumInfo& defineEnum(std::string name, std::vector<EnumInfo::Constructor> constructors);
    static const ClassInfo* findClass(std::string_view dottedName);
    static const EnumInfo* findEnum(std::string_view dottedName);
    static const std::vector<const ClassInfo*>& classes();  // registration order
    // Sets every registered static slot that holds a counted value other than a string to
    // null. The shutdown path calls it once the game is down, so that no game object is left
    // for a static destructor, whose order across files the language leaves open.
    static void releaseStatics();
};

}  // namespace runtime
