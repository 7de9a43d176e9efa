#pragma once
#include <cstdint>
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

    // How two arguments that are not both enum values compare: as `==` compares them, or as
    // a map's keys, where a text equals only a text, so that equal keys hash alike.
    enum class Arguments { AsEquals, AsKeys };
    // Whether two values have one constructor and equal arguments. Values nest as deep as a
    // script likes and may share parts: the walk keeps the pairs still to compare in a list,
    // each pair once, instead of recursing.
    static bool equal(const EnumValueObj& a, const EnumValueObj& b, Arguments how);
    // The constructor and the first arguments met breadth first: bounded however large the
    // value, and the same for values equal as keys.
    uint64_t hash() const;

    const EnumInfo* const enumInfo;
    const int index;
    const std::vector<Dynamic> args;
};

}  // namespace runtime
