#pragma once
#include <initializer_list>
#include <vector>

#include "runtime/Dynamic.h"

namespace runtime {

// A script array: shared and mutable, so every holder sees the same elements.
class ArrayObj final : public Object {
public:
    ArrayObj() = default;
    explicit ArrayObj(std::vector<Dynamic> v) : items(std::move(v)) {}
    ArrayObj(std::initializer_list<Dynamic> v) : items(v) {}
    const ClassInfo* classInfo() const override;
    ValueKind valueKind() const override { return ValueKind::Array; }

    // Reading past the end gives null; writing past it grows the array with nulls.
    Dynamic get(int64_t i) const { return i >= 0 && static_cast<size_t>(i) < items.size() ? items[i] : Dynamic(); }
    void set(int64_t i, Dynamic v);
    int32_t length() const { return static_cast<int32_t>(items.size()); }

    std::vector<Dynamic> items;
};

inline Ref<ArrayObj> makeArray(std::vector<Dynamic> v = {}) { return make<ArrayObj>(std::move(v)); }

}  // namespace runtime
