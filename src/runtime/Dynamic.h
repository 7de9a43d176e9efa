#pragma once
// Dynamic: the one value type shared by JSON data, both script languages and reflection.
//
// A Dynamic is 16 bytes: a kind tag and an 8-byte payload. Null, Bool, Int (32-bit, wrapping),
// Float (double), Class and Enum live inline; Class and Enum point at registry entries that
// live for the whole program. The other kinds (String, Array, Map, Anon, Function, EnumValue,
// Object) hold a counted reference to an Object, so copying a Dynamic is one increment.
//
// Int and Float are distinct kinds. Arithmetic that yields a double goes through
// fromNumber(), which keeps a whole result from -1 to 255 as an Int: scripts' type checks see
// that difference, so every operator result must be made that way.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "runtime/Object.h"
#include "runtime/ValueKind.h"

namespace runtime {

class ClassInfo;
class EnumInfo;
class StringObj;
class ArrayObj;
class MapObj;
class AnonObj;
class FunctionObj;
class EnumValueObj;

class Dynamic {
public:
    // Small payloads fill all 8 bytes: copies read them whole, and a narrower store would
    // stall that read (and leave same() comparing stale bytes).
    Dynamic() noexcept : kind_(ValueKind::Null), i64_(0) {}
    Dynamic(std::nullptr_t) noexcept : Dynamic() {}
    Dynamic(bool b) noexcept : kind_(ValueKind::Bool), i64_(b) {}
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    Dynamic(I i) noexcept : kind_(ValueKind::Int), i64_(static_cast<int32_t>(static_cast<uint32_t>(i))) {}
    Dynamic(double f) noexcept : kind_(ValueKind::Float), f_(f) {}
    Dynamic(float f) noexcept : Dynamic(static_cast<double>(f)) {}
    Dynamic(const char* s);
    Dynamic(std::string_view s);
    Dynamic(const std::string& s) : Dynamic(std::string_view(s)) {}
    Dynamic(std::string&& s);
    Dynamic(const ClassInfo* c) noexcept;
    Dynamic(const EnumInfo* e) noexcept;
    // Any counted object; its kind comes from the object itself.
    Dynamic(Object* o) noexcept;
    template <class T>
    Dynamic(const Ref<T>& r) noexcept : Dynamic(static_cast<Object*>(r.get())) {}
    // Takes the reference over: no count traffic, and a final class's kind is known here.
    template <class T>
    Dynamic(Ref<T>&& r) noexcept : kind_(r ? r->valueKind() : ValueKind::Null), o_(r.detach()) {}

    // Copies, moves and destruction are on every hot path of the interpreters: always inline.
    [[gnu::always_inline]] Dynamic(const Dynamic& o) noexcept : kind_(o.kind_), i64_(o.i64_) {
        if (counted()) o_->retain();
    }
    [[gnu::always_inline]] Dynamic(Dynamic&& o) noexcept : kind_(o.kind_), i64_(o.i64_) { o.kind_ = ValueKind::Null; }
    [[gnu::always_inline]] Dynamic& operator=(const Dynamic& o) noexcept {
        Dynamic tmp(o);
        swap(tmp);
        return *this;
    }
    [[gnu::always_inline]] Dynamic& operator=(Dynamic&& o) noexcept {
        Dynamic tmp(std::move(o));
        swap(tmp);
        return *this;
    }
    [[gnu::always_inline]] ~Dynamic() {
        if (counted()) o_->release();
    }
    // Leaves null. A value held only here is destroyed at once, told apart by its kind when
    // that names one of the runtime's own final classes: freeing a tree of values (arrays and
    // anonymous objects dropping their elements) then takes no virtual call per value.
    void reset() noexcept;
    [[gnu::always_inline]] void swap(Dynamic& o) noexcept {
        std::swap(kind_, o.kind_);
        std::swap(i64_, o.i64_);
    }

    // A number result: whole values from -1 to 255 become Int, everything else Float.
    static Dynamic fromNumber(double f) noexcept {
        if (f >= -1 && f <= 255 && f == static_cast<double>(static_cast<int32_t>(f)))
            return Dynamic(static_cast<int32_t>(f));
        return Dynamic(f);
    }

    ValueKind kind() const noexcept { return kind_; }
    bool isNull() const noexcept { return kind_ == ValueKind::Null; }
    bool isBool() const noexcept { return kind_ == ValueKind::Bool; }
    bool isInt() const noexcept { return kind_ == ValueKind::Int; }
    bool isFloat() const noexcept { return kind_ == ValueKind::Float; }
    bool isNumber() const noexcept { return kind_ == ValueKind::Int || kind_ == ValueKind::Float; }
    bool isString() const noexcept { return kind_ == ValueKind::String; }
    bool isArray() const noexcept { return kind_ == ValueKind::Array; }
    bool isMap() const noexcept { return kind_ == ValueKind::Map; }
    bool isAnon() const noexcept { return kind_ == ValueKind::Anon; }
    bool isFunction() const noexcept { return kind_ == ValueKind::Function; }
    bool isClass() const noexcept { return kind_ == ValueKind::Class; }
    bool isEnum() const noexcept { return kind_ == ValueKind::Enum; }
    bool isEnumValue() const noexcept { return kind_ == ValueKind::EnumValue; }
    bool isObject() const noexcept { return kind_ == ValueKind::Object; }
    // Anything held by reference (string, array, map, anon, function, enum value, object).
    bool counted() const noexcept { return kind_ >= ValueKind::String; }

    // Raw payloads: only valid for the matching kind.
    bool boolValue() const noexcept { return b_; }
    int32_t intValue() const noexcept { return i_; }
    double floatValue() const noexcept { return f_; }
    // Int or Float as a double (0 for anything else).
    double number() const noexcept { return kind_ == ValueKind::Int ? i_ : kind_ == ValueKind::Float ? f_ : 0.0; }
    const std::string& stringValue() const noexcept;  // "" unless a String
    Object* objectPtr() const noexcept { return counted() ? o_ : nullptr; }
    const ClassInfo* classPtr() const noexcept { return kind_ == ValueKind::Class ? c_ : nullptr; }
    const EnumInfo* enumPtr() const noexcept { return kind_ == ValueKind::Enum ? e_ : nullptr; }
    ArrayObj* arrayPtr() const noexcept;
    MapObj* mapPtr() const noexcept;
    AnonObj* anonPtr() const noexcept;
    FunctionObj* functionPtr() const noexcept;
    EnumValueObj* enumValuePtr() const noexcept;
    // The held object as T (any counted kind), or null when it is not one. A final class has
    // no subclasses, so its exact type answers without the walk of a cast (hot in tree walks).
    template <class T>
    T* as() const noexcept {
        if (!counted() || !o_) return nullptr;
        if constexpr (std::is_final_v<T>)
            return typeid(*o_) == typeid(T) ? static_cast<T*>(o_) : nullptr;
        else
            return dynamic_cast<T*>(o_);
    }

    // Identity: same inline value or same object. (Value equality is runtime::equals.)
    bool same(const Dynamic& o) const noexcept { return kind_ == o.kind_ && i64_ == o.i64_; }

private:
    ValueKind kind_;
    union {
        bool b_;
        int32_t i_;
        double f_;
        int64_t i64_;
        Object* o_;
        const ClassInfo* c_;
        const EnumInfo* e_;
    };
};

static_assert(sizeof(Dynamic) == 16);

using Args = std::span<const Dynamic>;

}  // namespace runtime
