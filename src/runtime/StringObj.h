#pragma once
#include <string>

#include "runtime/Object.h"

namespace runtime {

// An immutable script string (UTF-8 bytes).
class StringObj final : public Object {
public:
    explicit StringObj(std::string s) : text(std::move(s)) {}
    const ClassInfo* classInfo() const override;
    ValueKind valueKind() const override { return ValueKind::String; }
    const std::string text;
};

}  // namespace runtime
