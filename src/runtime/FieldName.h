#pragma once
// The name of an anonymous object's field: a Symbol that holds its name while the field
// exists, so that a passing name (Symbol.h) is freed with the last field that has it.
// Copies hold it once more, moves hand the hold over.
#include <string_view>
#include <utility>

#include "runtime/Symbol.h"

namespace runtime {

class FieldName : public Symbol {
public:
    FieldName() = default;
    FieldName(Symbol name) noexcept : Symbol(name) { hold(); }
    FieldName(const FieldName& other) noexcept : Symbol(other) { hold(); }
    FieldName(FieldName&& other) noexcept : Symbol(std::exchange(other.id_, 0)) {}
    FieldName& operator=(const FieldName& other) noexcept {
        other.hold();
        release();
        id_ = other.id_;
        return *this;
    }
    FieldName& operator=(FieldName&& other) noexcept {
        if (this != &other) {
            release();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~FieldName() { release(); }

    // A field's name given as text at run time: a name interned already, else a passing one.
    static FieldName fromText(std::string_view name) {
        FieldName held;
        held.id_ = holdText(name).id();
        return held;
    }
};

}  // namespace runtime
