#pragma once
// Conversions between Dynamic and the C++ types that registered members use. Numbers and
// texts follow the script conversions (Values.h); an object of the wrong class is
// "Invalid Cast", never a wild pointer.
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/ArrayObj.h"
#include "runtime/Dynamic.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace runtime {

template <class T, class = void>
struct Convert;

template <>
struct Convert<Dynamic> {
    static Dynamic to(const Dynamic& v) { return v; }
    static Dynamic from(const Dynamic& v) { return v; }
};

template <>
struct Convert<bool> {
    static Dynamic to(bool v) { return Dynamic(v); }
    static bool from(const Dynamic& v) { return v.isBool() ? v.boolValue() : v.isNumber() ? v.number() != 0 : false; }
};

template <class I>
struct Convert<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static Dynamic to(I v) { return Dynamic(v); }
    static I from(const Dynamic& v) { return static_cast<I>(v.isInt() ? v.intValue() : toInt(v)); }
};

template <class E>
struct Convert<E, std::enable_if_t<std::is_enum_v<E>>> {
    static Dynamic to(E v) { return Dynamic(static_cast<int32_t>(v)); }
    static E from(const Dynamic& v) { return static_cast<E>(toInt(v)); }
};

template <class F>
struct Convert<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static Dynamic to(F v) { return Dynamic(static_cast<double>(v)); }
    // Numbers inline (the common case of a field write), the rest by the script conversion.
    static F from(const Dynamic& v) {
        return static_cast<F>(v.isFloat() ? v.floatValue() : v.isInt() ? v.intValue() : toFloat(v));
    }
};

template <>
struct Convert<std::string> {
    static Dynamic to(const std::string& v) { return Dynamic(v); }
    // null reads as the empty text; other kinds by their text form
    static std::string from(const Dynamic& v) { return v.isNull() ? std::string() : v.isString() ? v.stringValue() : toString(v); }
};

template <class T>
struct Convert<Ref<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static Dynamic to(const Ref<T>& v) { return Dynamic(v); }
    static Ref<T> from(const Dynamic& v) {
        if (v.isNull()) return nullptr;
        if (T* p = v.as<T>()) return Ref<T>(p);
        throwError("Invalid Cast");
    }
};

template <class T>
struct Convert<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static Dynamic to(T* v) { return Dynamic(static_cast<Object*>(v)); }
    static T* from(const Dynamic& v) { return Convert<Ref<T>>::from(v).get(); }
};

// A nullable value crosses as null when empty.
template <class T>
struct Convert<std::optional<T>> {
    static Dynamic to(const std::optional<T>& v) { return v ? Convert<T>::to(*v) : Dynamic(); }
    static std::optional<T> from(const Dynamic& v) {
        if (v.isNull()) return std::nullopt;
        return Convert<T>::from(v);
    }
};

// A C++ vector crosses as a fresh script array (copied both ways).
template <class T>
struct Convert<std::vector<T>> {
    static Dynamic to(const std::vector<T>& v) {
        std::vector<Dynamic> items;
        items.reserve(v.size());
        for (const T& x : v) items.push_back(Convert<T>::to(x));
        return makeArray(std::move(items));
    }
    static std::vector<T> from(const Dynamic& v) {
        std::vector<T> out;
        if (ArrayObj* a = v.arrayPtr())
            for (const Dynamic& x : a->items) out.push_back(Convert<T>::from(x));
        return out;
    }
};

template <class T>
using ConvertOf = Convert<std::remove_cv_t<std::remove_reference_t<T>>>;

template <class T>
Dynamic toDynamic(const T& v) {
    return ConvertOf<T>::to(v);
}
template <class T>
auto fromDynamic(const Dynamic& v) {
    return ConvertOf<T>::from(v);
}

}  // namespace runtime
