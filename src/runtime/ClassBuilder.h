#pragma once
// Registration of a C++ class for scripts. At the end of a class's .cpp:
//
//   LUMEN_CLASS(flixel::FlxSprite, "flixel.FlxSprite", flixel::FlxObject) {
//       b.constructor<double, double, Dynamic>({0.0, 0.0, nullptr});
//       b.var<&FlxSprite::alpha>("alpha");
//       b.property<&FlxSprite::get_width, &FlxSprite::set_width>("width");
//       b.method<&FlxSprite::loadGraphic>("loadGraphic", {false, 0, 0});  // defaults of the last params
//       b.staticVar<&FlxSprite::defaultAntialiasing>("defaultAntialiasing");
//       b.staticMethod<&FlxSprite::create>("create");
//   }
//
// and LUMEN_OBJECT(FlxSprite) inside the class body. Every accessor is a plain function
// pointer generated from the member pointer, so a field read through the registry is one
// table probe and one indirect call. Writes, property sets and calls of non-const methods
// note the write on the object (Object::noteWrite); hand-written accessors that change
// something a watching cache reads call noteWrite themselves.
#include <tuple>
#include <type_traits>
#include <utility>

#include "runtime/ClassInfo.h"
#include "runtime/Convert.h"
#include "runtime/Registry.h"

namespace runtime {

template <class T>
class ClassBuilder;

// The member list of a registered class; LUMEN_CLASS defines it.
template <class T>
void describe(ClassBuilder<T>& b);

template <class P>
const ClassInfo* parentInfo() {
    if constexpr (std::is_void_v<P>)
        return nullptr;
    else
        return &classOf<P>();
}

namespace detail {

template <class M>
struct MemberPtr;
template <class C, class T>
struct MemberPtr<T C::*> {
    using Class = C;
    using Type = T;
};

template <class F>
struct Fn;
template <class R, class... A>
struct Fn<R (*)(A...)> {
    using Ret = R;
    using Params = std::tuple<A...>;
    static constexpr int arity = sizeof...(A);
    static constexpr bool isConst = false;
};
template <class C, class R, class... A>
struct Fn<R (C::*)(A...)> : Fn<R (*)(A...)> {
    using Class = C;
};
template <class C, class R, class... A>
struct Fn<R (C::*)(A...) const> : Fn<R (*)(A...)> {
    using Class = C;
    static constexpr bool isConst = true;
};
template <class C, class R, class... A>
struct Fn<R (C::*)(A...) noexcept> : Fn<R (*)(A...)> {
    using Class = C;
};
template <class C, class R, class... A>
struct Fn<R (C::*)(A...) const noexcept> : Fn<R (*)(A...)> {
    using Class = C;
    static constexpr bool isConst = true;
};

template <class R, class F>
Dynamic returning(F&& f) {
    if constexpr (std::is_void_v<R>) {
        f();
        return Dynamic();
    } else {
        return toDynamic(f());
    }
}

// Members are reached through the registered class T, so members of any base (also one
// that is not an Object) apply.
template <class T, auto M, size_t... I>
Dynamic callMethod(Object* self, Args args, std::index_sequence<I...>) {
    using F = Fn<decltype(M)>;
    using Params = typename F::Params;
    typename F::Class* obj = static_cast<T*>(self);
    return returning<typename F::Ret>(
        [&]() -> decltype(auto) { return (obj->*M)(fromDynamic<std::tuple_element_t<I, Params>>(args[I])...); });
}

template <auto M, size_t... I>
Dynamic callStatic(Args args, std::index_sequence<I...>) {
    using F = Fn<decltype(M)>;
    using Params = typename F::Params;
    return returning<typename F::Ret>([&]() -> decltype(auto) { return M(fromDynamic<std::tuple_element_t<I, Params>>(args[I])...); });
}

template <class T, class Params, size_t... I>
Ref<Object> construct([[maybe_unused]] Args args, std::index_sequence<I...>) {
    return Ref<Object>(adoptNew(new T(fromDynamic<std::tuple_element_t<I, Params>>(args[I])...)));
}

}  // namespace detail

template <class T>
class ClassBuilder {
public:
    static const ClassInfo& build(const char* name, const ClassInfo* parent) {
        static ClassInfo info(name, parent);
        ClassBuilder b(info);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.createEmpty = +[]() -> Ref<Object> { return Ref<Object>(adoptNew(new T())); };
        describe<T>(b);
        Registry::addClass(&info);
        return info;
    }

    template <class... A>
    ClassBuilder& constructor(std::vector<Dynamic> defaults = {}) {
        info_.construct = +[](Args args) -> Ref<Object> {
            return detail::construct<T, std::tuple<A...>>(args, std::index_sequence_for<A...>{});
        };
        info_.ctorMaxArgs = sizeof...(A);
        info_.ctorMinArgs = sizeof...(A) - static_cast<int>(defaults.size());
        info_.ctorDefaults = std::move(defaults);
        return *this;
    }
    // A constructor written by hand, for classes whose construction needs more than arguments.
    ClassBuilder& constructor(ClassInfo::Construct make, int minArgs, int maxArgs, std::vector<Dynamic> defaults = {}) {
        info_.construct = make;
        info_.ctorMinArgs = minArgs;
        info_.ctorMaxArgs = maxArgs;
        info_.ctorDefaults = std::move(defaults);
        return *this;
    }
    template <class I>
    ClassBuilder& implements() {
        info_.interfaces.push_back(&classOf<I>());
        return *this;
    }
    ClassBuilder& interface() {
        info_.isInterface = true;
        return *this;
    }

    // A plain slot.
    template <auto M>
    ClassBuilder& var(const char* name) {
        using P = detail::MemberPtr<decltype(M)>;
        using C = typename P::Class;
        Member m = base(Member::Kind::Var, false, name);
        m.get = slotGetter<M>();
        if constexpr (!std::is_const_v<typename P::Type>) {
            m.set = +[](Object* o, const Dynamic& v) {
                C* obj = static_cast<T*>(o);
                o->noteWrite();
                obj->*M = fromDynamic<typename P::Type>(v);
            };
            using V = typename P::Type;
            m.plain = std::is_same_v<V, double>    ? Member::Plain::Double
                      : std::is_same_v<V, int32_t> ? Member::Plain::Int
                      : std::is_same_v<V, bool>    ? Member::Plain::Bool
                                                   : Member::Plain::None;
            if (m.plain != Member::Plain::None)
                m.address = +[](Object* o) -> void* {
                    C* obj = static_cast<T*>(o);
                    return &(obj->*M);
                };
        }
        return add(std::move(m));
    }
    // A slot holding an object the class's own code reads without a check: a script's null
    // (or a value of another class) leaves it as it was.
    template <auto M>
    ClassBuilder& filledVar(const char* name) {
        using P = detail::MemberPtr<decltype(M)>;
        using C = typename P::Class;
        Member m = base(Member::Kind::Var, false, name);
        m.get = slotGetter<M>();
        m.set = +[](Object* o, const Dynamic& v) {
            C* obj = static_cast<T*>(o);
            typename P::Type value = fromDynamic<typename P::Type>(v);
            if (!value) return;
            o->noteWrite();
            obj->*M = std::move(value);
        };
        return add(std::move(m));
    }
    // A get/set property; pass nullptr as the setter for a read-only one.
    template <auto G, auto S = nullptr>
    ClassBuilder& property(const char* name) {
        Member m = base(Member::Kind::Property, false, name);
        m.get = +[](Object* o) -> Dynamic {
            typename detail::Fn<decltype(G)>::Class* obj = static_cast<T*>(o);
            return toDynamic((obj->*G)());
        };
        if constexpr (!std::is_null_pointer_v<decltype(S)>) {
            m.set = +[](Object* o, const Dynamic& v) {
                using F = detail::Fn<decltype(S)>;
                typename F::Class* obj = static_cast<T*>(o);
                o->noteWrite();
                (obj->*S)(fromDynamic<std::tuple_element_t<0, typename F::Params>>(v));
            };
        }
        return add(std::move(m));
    }
    // A property with hand-written accessors.
    ClassBuilder& property(const char* name, Member::Get get, Member::Set set) {
        Member m = base(Member::Kind::Property, false, name);
        m.get = get;
        m.set = set;
        return add(std::move(m));
    }
    template <auto M>
    ClassBuilder& method(const char* name, std::vector<Dynamic> defaults = {}) {
        using F = detail::Fn<decltype(M)>;
        Member m = base(Member::Kind::Method, false, name);
        m.call = +[](Object* o, Args args) -> Dynamic {
            if constexpr (!F::isConst) o->noteWrite();
            return detail::callMethod<T, M>(o, args, std::make_index_sequence<F::arity>{});
        };
        return add(withArity(std::move(m), F::arity, std::move(defaults)));
    }
    // A method with a hand-written body; maxArgs -1 takes any number of arguments.
    ClassBuilder& method(const char* name, Member::Call call, int minArgs, int maxArgs, std::vector<Dynamic> defaults = {}) {
        return add(handWritten(false, name, call, minArgs, maxArgs, std::move(defaults)));
    }

    template <auto P>
    ClassBuilder& staticVar(const char* name) {
        using V = std::remove_pointer_t<decltype(P)>;
        Member m = base(Member::Kind::Var, true, name);
        m.get = +[](Object*) -> Dynamic { return toDynamic(*P); };
        if constexpr (!std::is_const_v<V>)
            m.set = +[](Object*, const Dynamic& v) { *P = fromDynamic<V>(v); };
        return add(std::move(m));
    }
    template <auto G, auto S = nullptr>
    ClassBuilder& staticProperty(const char* name) {
        Member m = base(Member::Kind::Property, true, name);
        m.get = +[](Object*) -> Dynamic { return toDynamic(G()); };
        if constexpr (!std::is_null_pointer_v<decltype(S)>) {
            m.set = +[](Object*, const Dynamic& v) {
                using F = detail::Fn<decltype(S)>;
                S(fromDynamic<std::tuple_element_t<0, typename F::Params>>(v));
            };
        }
        return add(std::move(m));
    }
    ClassBuilder& staticProperty(const char* name, Member::Get get, Member::Set set) {
        Member m = base(Member::Kind::Property, true, name);
        m.get = get;
        m.set = set;
        return add(std::move(m));
    }
    template <auto M>
    ClassBuilder& staticMethod(const char* name, std::vector<Dynamic> defaults = {}) {
        using F = detail::Fn<decltype(M)>;
        Member m = base(Member::Kind::Method, true, name);
        m.call = +[](Object*, Args args) -> Dynamic { return detail::callStatic<M>(args, std::make_index_sequence<F::arity>{}); };
        return add(withArity(std::move(m), F::arity, std::move(defaults)));
    }
    ClassBuilder& staticMethod(const char* name, Member::Call call, int minArgs, int maxArgs, std::vector<Dynamic> defaults = {}) {
        return add(handWritten(true, name, call, minArgs, maxArgs, std::move(defaults)));
    }

private:
    // The getter of a plain slot.
    template <auto M>
    static Member::Get slotGetter() {
        return +[](Object* o) -> Dynamic {
            typename detail::MemberPtr<decltype(M)>::Class* obj = static_cast<T*>(o);
            return toDynamic(obj->*M);
        };
    }

    explicit ClassBuilder(ClassInfo& info) : info_(info) {}
    static Member base(Member::Kind kind, bool isStatic, const char* name) {
        Member m;
        m.kind = kind;
        m.isStatic = isStatic;
        m.name = Symbol(name);
        return m;
    }
    static Member handWritten(bool isStatic, const char* name, Member::Call call, int minArgs, int maxArgs, std::vector<Dynamic> defaults) {
        Member m = base(Member::Kind::Method, isStatic, name);
        m.call = call;
        m.minArgs = minArgs;
        m.maxArgs = maxArgs;
        m.defaults = std::move(defaults);
        return m;
    }
    static Member withArity(Member m, int arity, std::vector<Dynamic> defaults) {
        m.maxArgs = arity;
        m.minArgs = arity - static_cast<int>(defaults.size());
        m.defaults = std::move(defaults);
        return m;
    }
    ClassBuilder& add(Member m) {
        info_.members.push_back(std::move(m));
        return *this;
    }
    ClassInfo& info_;
};

}  // namespace runtime

#define LUMEN_CONCAT_INNER(a, b) a##b
#define LUMEN_CONCAT(a, b) LUMEN_CONCAT_INNER(a, b)

// Use at global scope, followed by the member list in braces (see the top of this file).
#define LUMEN_CLASS(T, NAME, PARENT)                                                             \
    template <>                                                                                  \
    void runtime::describe<T>(::runtime::ClassBuilder<T> & b);                                  \
    template <>                                                                                  \
    const ::runtime::ClassInfo& runtime::classOf<T>() {                                         \
        static const ::runtime::ClassInfo& info = ::runtime::ClassBuilder<T>::build(NAME, ::runtime::parentInfo<PARENT>()); \
        return info;                                                                             \
    }                                                                                            \
    const ::runtime::ClassInfo* T::classInfo() const {                                           \
        /* kept here, so that the interpreters' test of it at every field access is one load */ \
        static const ::runtime::ClassInfo* const info = &::runtime::classOf<T>();               \
        return info;                                                                             \
    }                                                                                            \
    namespace {                                                                                  \
    [[maybe_unused]] const bool LUMEN_CONCAT(lumenRegistered, __LINE__) = (::runtime::classOf<T>(), true); \
    }                                                                                            \
    template <>                                                                                  \
    void runtime::describe<T>([[maybe_unused]] ::runtime::ClassBuilder<T> & b)

// Inside the class body: reports the registered class to reflection (LUMEN_CLASS defines it).
// Leaves access public.
#define LUMEN_OBJECT(T) \
public:                 \
    const ::runtime::ClassInfo* classInfo() const override;
