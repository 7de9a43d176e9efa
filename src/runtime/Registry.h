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
};

}  // namespace runtime
