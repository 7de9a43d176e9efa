/*
 * Calls the script-visible Reflect and Type classes by name through st(), against three classes
 * registered with LUMEN_CLASS and two enums. The enums are registered when colour() or nesting()
 * is first called, so a test has to call the helper before it looks the enum up by name. Results
 * are mostly compared as text and failures as the message errorOf() catches, so both wording and
 * field order are part of what is pinned. The last two tests turn to equality and hashing of enum
 * values, using chain() and shared() to build very deep or heavily shared ones.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/EnumValueObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/MapObj.h"
#include "runtime/Values.h"
#include "runtime/ScriptCall.h"
#include "support/LinearTime.h"

using namespace runtime;
using namespace testing_support;

namespace reflectfixture {

class Base : public Object {
    LUMEN_OBJECT(Base)
    explicit Base(int hp = 10) : hp(hp) {}
    int hp;
    int get_double() const { return hp * 2; }
    // Returns the new total, not the amount added: with hp at 1, heal(4) returns 5 and leaves hp
    // at 5.
    int heal(int by) { return hp += by; }
    static int count;
};
int Base::count = 0;

class Child : public Base {
    LUMEN_OBJECT(Child)
    using Base::Base;
    std::string tag = "child";
};

// Has no public default constructor, so it cannot be created empty.
class Sealed : public Object {
    LUMEN_OBJECT(Sealed)
    explicit Sealed(int) {}
};

}  // namespace reflectfixture

LUMEN_CLASS(reflectfixture::Base, "test.reflect.Base", void) {
    using reflectfixture::Base;
    b.constructor<int>({10});
    // Fields are listed in the order they are registered here, so moving these lines changes the
    // lists the tests expect.
    b.var<&Base::hp>("hp");
    // Registered with a getter alone: scripts can read "double", but writing it raises "Invalid
    // field:double".
    b.property<&Base::get_double>("double");
    b.method<&Base::heal>("heal");
    b.staticVar<&Base::count>("count");
}

LUMEN_CLASS(reflectfixture::Child, "test.reflect.Child", reflectfixture::Base) {
    // The default differs from Base's 10 on purpose of the checks: an instance made with no
    // arguments shows by its hp of 5 that Child's own defaults were used.
    b.constructor<int>({5});
    b.var<&reflectfixture::Child::tag>("tag");
}

// Nothing is registered in the body, so the class can be found by name but has no constructor that
// a script could call.
LUMEN_CLASS(reflectfixture::Sealed, "test.reflect.Sealed", void) {}

namespace {

const EnumInfo& colour() {
    // The static makes the definition run once, however many tests call this. Each number is how
    // many arguments that constructor takes, so Rgb needs three while Red and Blue take none.
    static const EnumInfo& e = Registry::defineEnum("test.reflect.Colour", {{"Red", 0}, {"Rgb", 3}, {"Blue", 0}});
    return e;
}

Dynamic anon(std::initializer_list<std::pair<const char*, Dynamic>> fields) {
    Ref<AnonObj> a = makeAnon();
    // Fields are set one by one in the order given, and the text form and Reflect.fields keep that
    // order.
    for (const auto& [k, v] : fields) a->set(k, v);
    return Dynamic(a);
}

Dynamic arr(std::vector<Dynamic> v) { return Dynamic(makeArray(std::move(v))); }

// Values that nest: Leaf(x), Wrap(inner), Pair(left, right).
const EnumInfo& nesting() {
    // leaf(), wrap() and pair() create by index 0, 1 and 2, so the order of this table must stay
    // in step with them.
    static const EnumInfo& e = Registry::defineEnum("test.reflect.Nesting", {{"Leaf", 1}, {"Wrap", 1}, {"Pair", 2}});
    return e;
}
Dynamic leaf(const Dynamic& x) { return nesting().create(0, {x}); }
Dynamic wrap(const Dynamic& inner) { return nesting().create(1, {inner}); }
Dynamic pair(const Dynamic& left, const Dynamic& right) { return nesting().create(2, {left, right}); }

// `depth` Wraps around a leaf.
Dynamic chain(int depth, const Dynamic& x) {
    Dynamic v = leaf(x);
    // Builds from the inside out in a loop, so depth costs no stack here: chain(2, x) is
    // Wrap(Wrap(Leaf(x))).
    for (int i = 0; i < depth; ++i) v = wrap(v);
    return v;
}

// `depth` Pairs whose two sides are one value: 2^depth leaves, depth + 1 values.
Dynamic shared(int depth, const Dynamic& x) {
    Dynamic v = leaf(x);
    // Both sides hold the same value, so each round adds one value but doubles the paths down:
    // shared(64, x) is 65 values with 2^64 ways to reach a leaf.
    for (int i = 0; i < depth; ++i) v = pair(v, v);
    return v;
}

}  // namespace

TEST(Reflect, FieldsReadWriteAndList) {
    Dynamic child = st("Type", "createInstance", {cls("test.reflect.Child"), arr({7})});
    Dynamic a = anon({{"b", 1}, {"a", "x"}});
    // One read: the field of target called name, and the text its value should have. A field that
    // is absent, or any field of null, reads as "null" instead of raising an error.
    struct Read {
        Dynamic target;
        const char* name;
        const char* value;
    };
    const Read reads[] = {
        {child, "hp", "7"},     {child, "double", "14"},   {child, "tag", "child"}, {child, "missing", "null"},
        {a, "a", "x"},          {a, "zz", "null"},         {Dynamic(), "x", "null"}, {Dynamic("abc"), "length", "3"},
        {cls("test.reflect.Base"), "count", "0"},
    };
    for (const Read& r : reads) {
        EXPECT_EQ(toString(st("Reflect", "field", {r.target, r.name})), r.value) << r.name;
        // Both ways of reading must agree on every row, including "double", which has no stored
        // value and is worked out by its getter: 7 * 2 = 14.
        EXPECT_EQ(toString(st("Reflect", "getProperty", {r.target, r.name})), r.value) << r.name;
    }
    // Reading a method's name gives the function itself and does not call it.
    EXPECT_TRUE(st("Reflect", "field", {child, "heal"}).isFunction());

    st("Reflect", "setField", {child, "hp", 3});
    st("Reflect", "setProperty", {a, "c", true});
    // Looks at the C++ member directly, to show that the write reached the object and not only
    // what scripts read back.
    EXPECT_EQ(toString(child.as<reflectfixture::Child>()->hp), "3");
    EXPECT_EQ(toString(a), "{ b : 1, a : x, c : true }");
    EXPECT_EQ(errorOf([&] { st("Reflect", "setField", {child, "double", 1}); }), "Invalid field:double");
    EXPECT_EQ(errorOf([&] { st("Reflect", "setField", {Dynamic(), "x", 1}); }), "Null Object Reference");

    EXPECT_EQ(toString(st("Reflect", "fields", {a})), "[b,a,c]");
    // A class's own fields come before its parent's. The method heal is left out here, though
    // hasField below answers true for it.
    EXPECT_EQ(toString(st("Reflect", "fields", {child})), "[tag,hp,double]");
    EXPECT_EQ(toString(st("Reflect", "fields", {cls("test.reflect.Base")})), "[count]");
    EXPECT_EQ(toString(st("Reflect", "fields", {Dynamic(4)})), "[]");
    EXPECT_TRUE(isTrue(st("Reflect", "hasField", {child, "heal"})));
    EXPECT_FALSE(isTrue(st("Reflect", "hasField", {a, "zz"})));
    EXPECT_TRUE(isTrue(st("Reflect", "deleteField", {a, "b"})));
    // The second delete finds nothing left to remove and so answers false. A registered field such
    // as hp cannot be removed from an instance at all.
    EXPECT_FALSE(isTrue(st("Reflect", "deleteField", {a, "b"})));
    EXPECT_FALSE(isTrue(st("Reflect", "deleteField", {child, "hp"})));
}

TEST(Reflect, CallsCopiesAndComparisons) {
    Dynamic child = st("Type", "createInstance", {cls("test.reflect.Child"), arr({1})});
    Dynamic heal = getField(child, "heal");
    // The array is spread into the call's arguments: hp starts at 1, and heal(4) makes it 5. The
    // copy further down relies on that 5.
    EXPECT_EQ(toString(st("Reflect", "callMethod", {child, heal, arr({4})})), "5");
    EXPECT_EQ(errorOf([&] { st("Reflect", "callMethod", {child, Dynamic(), arr({})}); }), "Null Function Pointer");
    EXPECT_TRUE(isTrue(st("Reflect", "isFunction", {heal})));
    EXPECT_FALSE(isTrue(st("Reflect", "isFunction", {child})));
    // Each read of "heal" is made separately, so equality has to rest on the object and the
    // method, not on one function value being reused.
    EXPECT_TRUE(isTrue(st("Reflect", "compareMethods", {heal, getField(child, "heal")})));

    // The wrapped function takes a single argument, an array of whatever the caller passed; three
    // loose arguments arrive as a[0] = [1,b,2.5].
    Dynamic joined = st("Reflect", "makeVarArgs", {Dynamic(makeFunction([](Args a) { return Dynamic(toString(a[0])); }))});
    EXPECT_EQ(toString(call(joined, std::vector<Dynamic>{1, "b", 2.5})), "[1,b,2.5]");

    Dynamic a = anon({{"x", 1}});
    Dynamic c = st("Reflect", "copy", {a});
    setField(c, "x", 2);
    EXPECT_EQ(toString(a), "{ x : 1 }");
    // Copying a class instance gives a plain set of its fields: the getter is read once and its
    // result, 5 * 2 = 10, is stored under "double", and the method is not carried over.
    EXPECT_EQ(toString(st("Reflect", "copy", {child})), "{ tag : child, hp : 5, double : 10 }");
    Dynamic list = arr({1});
    EXPECT_FALSE(st("Reflect", "copy", {list}).same(list));
    EXPECT_TRUE(st("Reflect", "copy", {Dynamic()}).isNull());

    struct Cmp {
        Dynamic a, b;
        int result;
    };
    // Numbers compare by value, so 1 and 1.0 give 0, but a number and its text are not equal: 1
    // against "1" gives -1. Two nulls compare as equal.
    const Cmp cmps[] = {{1, 2, -1}, {2, 1, 1}, {1, 1.0, 0}, {"a", "b", -1}, {"b", "a", 1}, {Dynamic(), Dynamic(), 0}, {1, "1", -1}};
    for (const Cmp& k : cmps) EXPECT_EQ(st("Reflect", "compare", {k.a, k.b}).intValue(), k.result) << toString(k.a) << " " << toString(k.b);

    struct Obj {
        Dynamic v;
        bool isObject;
    };
    // Strings, arrays and classes count as objects along with instances and anonymous objects;
    // functions and enum values do not, although both can be held in a Dynamic.
    const Obj objs[] = {{Dynamic("s"), true}, {list, true},  {a, true},           {child, true}, {cls("Std"), true},
                        {Dynamic(), false},   {Dynamic(1), false}, {Dynamic(true), false}, {heal, false}, {colour().create(0), false}};
    for (const Obj& o : objs) EXPECT_EQ(isTrue(st("Reflect", "isObject", {o.v})), o.isObject) << toString(o.v);
    EXPECT_TRUE(isTrue(st("Reflect", "isEnumValue", {colour().create(2)})));
}

TEST(Type, ClassesByNameAndCreation) {
    Dynamic base = cls("test.reflect.Base"), child = cls("test.reflect.Child");
    EXPECT_TRUE(st("Type", "resolveClass", {"test.reflect.Child"}).same(child));
    EXPECT_TRUE(st("Type", "resolveClass", {"test.reflect.Nope"}).isNull());
    EXPECT_TRUE(st("Type", "resolveClass", {"Int"}).isClass());
    EXPECT_EQ(toString(st("Type", "getClassName", {child})), "test.reflect.Child");
    EXPECT_TRUE(st("Type", "getClassName", {Dynamic()}).isNull());
    EXPECT_TRUE(st("Type", "getSuperClass", {child}).same(base));
    EXPECT_TRUE(st("Type", "getSuperClass", {base}).isNull());
    // Unlike Reflect.fields, this list includes methods, so heal appears after the fields
    // inherited from Base.
    EXPECT_EQ(toString(st("Type", "getInstanceFields", {child})), "[tag,hp,double,heal]");
    EXPECT_EQ(toString(st("Type", "getClassFields", {base})), "[count]");

    Dynamic made = st("Type", "createInstance", {child, arr({})});
    // An empty argument array falls back to Child's registered default of 5, not Base's 10.
    EXPECT_EQ(toString(getField(made, "hp")), "5");
    EXPECT_TRUE(st("Type", "getClass", {made}).same(child));
    EXPECT_EQ(toString(st("Type", "getClass", {Dynamic("s")})), "String");
    EXPECT_EQ(toString(st("Type", "getClass", {arr({})})), "Array");
    EXPECT_EQ(toString(st("Type", "getClass", {Dynamic(makeMap(MapObj::Flavor::Int))})), "haxe.ds.IntMap");
    // Anonymous objects and numbers have no class, and the answer is null, not an error.
    EXPECT_TRUE(st("Type", "getClass", {anon({})}).isNull());
    EXPECT_TRUE(st("Type", "getClass", {Dynamic(3)}).isNull());
    Dynamic empty = st("Type", "createEmptyInstance", {base});
    EXPECT_EQ(toString(getField(empty, "hp")), "10");

    // Three separate refusals: no class given, a value that is not a class, and a class that has
    // no constructor for scripts.
    EXPECT_EQ(errorOf([&] { st("Type", "createInstance", {Dynamic(), arr({})}); }), "Null Object Reference");
    EXPECT_EQ(errorOf([&] { st("Type", "createInstance", {Dynamic("x"), arr({})}); }), "Invalid Cast");
    EXPECT_EQ(errorOf([&] { st("Type", "createInstance", {cls("Std"), arr({})}); }), "Class Std cannot be constructed");
    EXPECT_EQ(errorOf([&] { st("Type", "createEmptyInstance", {cls("test.reflect.Sealed")}); }),
              "Class test.reflect.Sealed cannot be created empty");
}

TEST(Type, EnumsAndValueTypes) {
    // Calling colour() is what registers the enum, so this line has to come before the lookup by
    // name.
    Dynamic e(&colour());
    EXPECT_TRUE(st("Type", "resolveEnum", {"test.reflect.Colour"}).same(e));
    EXPECT_TRUE(st("Type", "resolveEnum", {"Nope"}).isNull());
    EXPECT_EQ(toString(st("Type", "getEnumName", {e})), "test.reflect.Colour");
    EXPECT_EQ(toString(st("Type", "getEnumConstructs", {e})), "[Red,Rgb,Blue]");
    // Rgb is missing because it cannot be made without arguments; only constructors that take none
    // are listed.
    EXPECT_EQ(toString(st("Type", "allEnums", {e})), "[Red,Blue]");

    Dynamic rgb = st("Type", "createEnum", {e, "Rgb", arr({1, 2, 3})});
    EXPECT_EQ(toString(rgb), "Rgb(1,2,3)");
    EXPECT_EQ(toString(st("Type", "enumConstructor", {rgb})), "Rgb");
    EXPECT_EQ(st("Type", "enumIndex", {rgb}).intValue(), 1);
    EXPECT_EQ(toString(st("Type", "enumParameters", {rgb})), "[1,2,3]");
    EXPECT_TRUE(st("Type", "getEnum", {rgb}).same(e));
    // The two values are built separately, one by name and one by index, so they are equal by
    // constructor and arguments, not by being one object.
    EXPECT_TRUE(isTrue(st("Type", "enumEq", {rgb, st("Type", "createEnumIndex", {e, 1, arr({1, 2, 3})})})));
    // A constructor without arguments yields the same value each time, which same() can check.
    EXPECT_TRUE(st("Type", "createEnumIndex", {e, 2}).same(colour().create(2)));
    // A constructor that does not exist, too few arguments and an index past the last one (valid
    // ones are 0 to 2) each have their own message.
    EXPECT_EQ(errorOf([&] { st("Type", "createEnum", {e, "Green"}); }), "Invalid enum constructor test.reflect.Colour.Green");
    EXPECT_EQ(errorOf([&] { st("Type", "createEnum", {e, "Rgb", arr({1})}); }),
              "Invalid number of constructor arguments for test.reflect.Colour.Rgb");
    EXPECT_EQ(errorOf([&] { st("Type", "createEnumIndex", {e, 9}); }), "Invalid enum index 9 for test.reflect.Colour");
    EXPECT_EQ(errorOf([&] { st("Type", "enumIndex", {Dynamic(3)}); }), "Invalid Cast");
    EXPECT_EQ(errorOf([&] { st("Type", "enumIndex", {Dynamic()}); }), "Null Object Reference");

    struct Case {
        Dynamic value;
        const char* type;
    };
    // A float with a whole value stays TFloat, and a class or enum used as a value is TObject.
    // Only instances and enum values carry their class or enum in the answer.
    const Case cases[] = {
        {Dynamic(), "TNull"},
        {Dynamic(1), "TInt"},
        {Dynamic(300.0), "TFloat"},
        {Dynamic(false), "TBool"},
        {anon({}), "TObject"},
        {cls("Std"), "TObject"},
        {e, "TObject"},
        {Dynamic(makeFunction([](Args) { return Dynamic(); })), "TFunction"},
        {Dynamic("s"), "TClass(String)"},
        {arr({}), "TClass(Array)"},
        {st("Type", "createInstance", {cls("test.reflect.Base"), arr({})}), "TClass(test.reflect.Base)"},
        {rgb, "TEnum(test.reflect.Colour)"},
    };
    for (const Case& c : cases) {
        Dynamic t = st("Type", "typeof", {c.value});
        EXPECT_EQ(toString(t), c.type);
        // The answer is itself a value of the registered enum ValueType, so matching text alone
        // would not be enough.
        EXPECT_TRUE(st("Type", "getEnum", {t}).same(Dynamic(Registry::findEnum("ValueType"))));
    }
}

// However deep values nest and however much of themselves they share, `==`, Type.enumEq and
// an EnumValueMap compare them in time and stack in proportion to their values.
TEST(Type, DeepAndSharedEnumValuesCompare) {
    // In each row a equals same and differs from other, with the difference placed as deep as
    // possible.
    struct Case {
        const char* what;
        Dynamic a, same, other;
    };
    // The chains are built apart and differ only in writing the number as 1 or 1.0, so the
    // comparison cannot stop at a shared object and must go down all 300,000 Wraps to the leaf.
    const Dynamic deep = chain(300000, 1), deepAgain = chain(300000, 1.0);
    // For the uneven depths the mismatch shows after 299,999 Wraps, where one side has a Leaf and
    // the other one more Wrap. For the shared halves, a comparison that followed every path would
    // visit 2^64 leaves and never finish.
    const Case cases[] = {
        {"chains", deep, deepAgain, chain(300000, 2)},
        {"chains of other depths", deep, deepAgain, chain(299999, 1)},
        {"shared halves", shared(64, "x"), shared(64, "x"), shared(64, "y")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(equals(c.a, c.same));
        EXPECT_FALSE(equals(c.a, c.other));
        EXPECT_TRUE(isTrue(st("Type", "enumEq", {c.a, c.same})));
        EXPECT_FALSE(isTrue(st("Type", "enumEq", {c.a, c.other})));
        // The map hashes the key before comparing it, so hashing has to cope with the same depth
        // and sharing, and equal values must hash alike for get() to find the entry.
        auto m = makeMap(MapObj::Flavor::EnumValue);
        m->set(c.a, "a");
        EXPECT_EQ(toString(m->get(c.same)), "a");
        EXPECT_FALSE(m->exists(c.other));
    }
}

// An EnumValueMap hashes its keys' arguments: keys of one constructor spread over the table,
// and keys that are one key hash alike (1, 1.0 and true are one key; "1" is another).
TEST(Type, EnumValueMapKeysOfOneConstructor) {
    EXPECT_TRUE(support::growsLinearly(
        [](size_t n) {
            auto m = makeMap(MapObj::Flavor::EnumValue);
            // These keys differ only two levels down, in the leaf's number. A hash that stopped at
            // the constructor or the first argument would put them all together, and filling the
            // map would take quadratic time.
            for (size_t i = 0; i < n; ++i) m->set(wrap(leaf(static_cast<int32_t>(i))), 0);
        },
        300));

    auto m = makeMap(MapObj::Flavor::EnumValue);
    Dynamic list = arr({});
    // A key's position here is the value stored for it. The two empty arrays make two keys, since
    // arrays are matched by identity.
    const Dynamic keys[] = {leaf(1), leaf("1"), leaf(Dynamic()), leaf(list), leaf(arr({})), chain(40, 1), chain(40, 2), pair(1, "1")};
    for (size_t i = 0; i < std::size(keys); ++i) m->set(keys[i], static_cast<int32_t>(i));
    struct Lookup {
        Dynamic key;
        int found;  // -1: none
    };
    // leaf(list) finds 3 because it holds the same array, while a new empty array finds nothing.
    // Depth and argument order matter too: chain(41, 1) and pair("1", 1) are absent.
    const Lookup lookups[] = {
        {leaf(1.0), 0},         {leaf(true), 0},        {leaf("1"), 1},  {leaf(Dynamic()), 2}, {leaf(list), 3},
        {leaf(arr({})), -1},    {chain(40, 1.0), 5},    {chain(40, 2), 6}, {chain(41, 1), -1},  {pair(1.0, "1"), 7},
        {pair("1", 1), -1},     {leaf(false), -1},
    };
    for (const Lookup& l : lookups) {
        if (l.found < 0)
            EXPECT_FALSE(m->exists(l.key)) << toString(l.key);
        else
            EXPECT_EQ(toInt(m->get(l.key)), l.found) << toString(l.key);
    }
}
