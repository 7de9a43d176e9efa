#pragma once
#include <vector>

#include "runtime/Dynamic.h"

namespace runtime {

class EnumInfo;

// One value of an enum: its constructor index and arguments.
class EnumValueObj final : public Object {
public:
    EnumValueObj(const EnumInfo* e, int index, std::vector<Dynamic> args) : enumInfo(e), index(index), args(std::move(args)) {}
    ValueKind valueKind() const override { return ValueKind::EnumValue; }
    const std::string& name() const;

    const EnumInfo* const enumInfo;
    const int index;
    const std::vector<Dynamic> args;
};

}  // namespace runtime
