#include "runtime/EnumValueObj.h"

#include "runtime/EnumInfo.h"

namespace runtime {

const std::string& EnumValueObj::name() const { return enumInfo->constructors[index].name.str(); }

}  // namespace runtime
