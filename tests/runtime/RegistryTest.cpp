/*
 * Registers two small classes, Shape and its child Square, and checks what the registry makes of
 * them: lookup by dotted name, construction with defaults, field access, bound methods, statics
 * and error messages. Objects are made through construct() and then used by name as a script
 * would, while several tests also read the C++ members behind them to confirm what really changed.
 * The last test does the same for anonymous objects and an enum.
 */
#include <gtest/gtest.h>

#include "ScriptCall.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ClassBuilder.h"

using namespace runtime;
using testing_support::errorOf;

namespace fixture {

// The data members are public so that tests can compare them with what access by name reports;
// width_ is reached only through its getter and setter.
class Shape : public Object {
    LUMEN_OBJECT(Shape)
    Shape() = default;
    Shape(double x, double y, std::string name) : x(x), y(y), name(std::move(name)) {}

    double x = 0;
    double y = 0;
    std::string name = "shape";
    // Being const, it is registered like the other vars and can be read, but a write by name
    // raises "Invalid field:sides".
    const int sides = 0;
    int setCalls = 0;

    double get_width() const { return width_; }
    // Negative widths are stored as 0, and the count of calls lets a test tell a write through
    // this setter from a direct one.
    double set_width(double w) {
        ++setCalls;
        width_ = w < 0 ? 0 : w;
        return width_;
    }
    std::string describe(const std::string& prefix, int times) const {
        std::string s;
        for (int i = 0; i < times; ++i) s += prefix + name;
        return s;
    }
    // Only marks the object: its memory stays, so a test can still read x through the C++ pointer
    // afterwards.
    void destroy() { markDestroyed(); }

    static int created;
    static int twice(int v) { return v * 2; }

private:
    double width_ = 1;
};
int Shape::created = 0;

// Takes over Shape's constructors and adds toString(), which the runtime uses for the object's
// text form once it is registered.
class Square : public Shape {
    LUMEN_OBJECT(Square)
    using Shape::Shape;
    std::string toString() const { return "Square(" + name + ")"; }
};

}  // namespace fixture

LUMEN_CLASS(fixture::Shape, "test.geom.Shape", void) {
    using fixture::Shape;
    // Defaults belong to the last parameters, so x has none and must be given: {3} becomes (3,
    // 0.0, "unnamed"), and an empty list is refused.
    b.constructor<double, double, std::string>({0.0, "unnamed"});
    b.var<&Shape::x>("x");
    b.var<&Shape::y>("y");
    b.var<&Shape::name>("name");
    b.var<&Shape::sides>("sides");
    b.property<&Shape::get_width, &Shape::set_width>("width");
    // The single default is for times, so describe("-") on an object named q gives "-q".
    b.method<&Shape::describe>("describe", {1});
    b.method<&Shape::destroy>("destroy");
    b.staticVar<&Shape::created>("created");
    b.staticMethod<&Shape::twice>("twice");
}

LUMEN_CLASS(fixture::Square, "test.geom.Square", fixture::Shape) {
    b.constructor<double, double, std::string>({0.0, "square"});
    b.method<&fixture::Square::toString>("toString");
}

namespace {

Dynamic construct(const char* name, std::vector<Dynamic> args) {
    // The name must be that of a registered class, because the result of the lookup is used at
    // once.
    return Dynamic(Registry::findClass(name)->create(args));
}

}  // namespace

TEST(Registry, FindsClassesByDottedNameInRegistrationOrder) {
    const ClassInfo* shape = Registry::findClass("test.geom.Shape");
    const ClassInfo* square = Registry::findClass("test.geom.Square");
    // Stops the test here if either class is missing, since the lines below read through both
    // pointers.
    ASSERT_TRUE(shape && square);
    EXPECT_EQ(square->parent, shape);
    EXPECT_EQ(square->shortName(), "Square");
    EXPECT_TRUE(square->isA(shape));
    EXPECT_FALSE(shape->isA(square));
    EXPECT_EQ(Registry::findClass("test.geom.Missing"), nullptr);
    // Vars, properties and methods share one list in the order of registration, so reordering the
    // LUMEN_CLASS body changes this result.
    EXPECT_EQ(shape->instanceFieldNames(), (std::vector<std::string>{"x", "y", "name", "sides", "width", "describe", "destroy"}));
    EXPECT_EQ(shape->staticFieldNames(), (std::vector<std::string>{"created", "twice"}));
}

TEST(Registry, ConstructorFillsDefaults) {
    Dynamic s = construct("test.geom.Shape", {3});
    EXPECT_EQ(getField(s, "x").number(), 3);
    EXPECT_EQ(getField(s, "y").number(), 0);
    EXPECT_EQ(toString(getField(s, "name")), "unnamed");
    // Square's own default name is used, not Shape's "unnamed", although both run the same C++
    // constructor.
    Dynamic q = construct("test.geom.Square", {1, 2});
    EXPECT_EQ(toString(getField(q, "name")), "square");
    EXPECT_EQ(typeName(q), "Square");
    EXPECT_EQ(typeName(q, true), "test.geom.Square");
    EXPECT_EQ(errorOf([] { construct("test.geom.Shape", {}); }), "Invalid number of arguments for new test.geom.Shape");
}

TEST(Registry, VarsAndPropertiesAreKeptApart) {
    Dynamic s = construct("test.geom.Shape", {0});
    auto* shape = s.as<fixture::Shape>();
    setField(s, "x", 2.5);
    EXPECT_EQ(shape->x, 2.5);
    setField(s, "width", -4);  // through the setter, which clamps
    // Exactly one call shows that the write went through set_width, which turned -4 into 0.
    EXPECT_EQ(shape->setCalls, 1);
    EXPECT_EQ(getField(s, "width").number(), 0);
    setField(s, "name", 12);  // converted to its text
    EXPECT_EQ(shape->name, "12");
    const Member* width = s.objectPtr()->classInfo()->findInstance("width");
    const Member* x = s.objectPtr()->classInfo()->findInstance("x");
    EXPECT_EQ(width->kind, Member::Kind::Property);
    EXPECT_EQ(x->kind, Member::Kind::Var);
    EXPECT_EQ(errorOf([&] { setField(s, "sides", 4); }), "Invalid field:sides");
}

TEST(Registry, MethodsBindAndInherit) {
    Dynamic q = construct("test.geom.Square", {0, 0, "q"});
    Dynamic bound = getField(q, "describe");
    ASSERT_TRUE(bound.isFunction());
    std::vector<Dynamic> args{"-"};
    // The function remembers the object it was read from, so no target is passed here.
    EXPECT_EQ(toString(call(bound, args)), "-q");
    std::vector<Dynamic> two{"+", 3};
    EXPECT_EQ(toString(callField(q, "describe", two)), "+q+q+q");
    // A second read makes an equal function: the same method bound to the same object.
    EXPECT_TRUE(equals(getField(q, "describe"), bound));
    EXPECT_EQ(toString(q), "Square(q)");  // the text form uses toString()
}

TEST(Registry, StaticsLiveOnTheClass) {
    Dynamic cls(Registry::findClass("test.geom.Shape"));
    // The static belongs to the whole process and is not put back, so a later test should not
    // count on created being 0.
    setField(cls, "created", 5);
    EXPECT_EQ(fixture::Shape::created, 5);
    std::vector<Dynamic> args{21};
    EXPECT_EQ(callField(cls, "twice", args).intValue(), 42);
    // statics are not inherited, and instances do not see them
    EXPECT_FALSE(hasField(Dynamic(Registry::findClass("test.geom.Square")), "created"));
    EXPECT_FALSE(hasField(construct("test.geom.Shape", {0}), "created"));
}

TEST(Registry, DestroyedObjectsAreInert) {
    Dynamic s = construct("test.geom.Shape", {7});
    // From here on, access by name does nothing and raises nothing: reads and calls give null and
    // the write is dropped, which the C++ member, still 7, confirms.
    callField(s, "destroy", {});
    EXPECT_TRUE(getField(s, "x").isNull());
    setField(s, "x", 9);
    EXPECT_EQ(s.as<fixture::Shape>()->x, 7);
    EXPECT_TRUE(callField(s, "describe", {}).isNull());
}

TEST(Registry, ErrorTexts) {
    Dynamic s = construct("test.geom.Shape", {0});
    EXPECT_EQ(errorOf([&] { getField(Dynamic(), "x"); }), "Null Object Reference");
    EXPECT_EQ(errorOf([&] { setField(Dynamic(), "x", 1); }), "Null Object Reference");
    EXPECT_EQ(errorOf([&] { getField(s, "nope"); }), "Invalid field:nope");
    EXPECT_EQ(errorOf([&] { call(Dynamic(), {}); }), "Null Function Pointer");
    std::vector<Dynamic> args{Dynamic(makeArray())};
    // The value is an object, but an array is not a Shape, so the conversion fails instead of
    // giving null.
    EXPECT_EQ(errorOf([&] { fromDynamic<Ref<fixture::Shape>>(args[0]); }), "Invalid Cast");
}

TEST(Registry, AnonymousObjectsAndEnums) {
    Dynamic a(makeAnon());
    setField(a, "z", 1);
    setField(a, "a", 2);
    // Fields print in the order they were added, not sorted by name.
    EXPECT_EQ(toString(a), "{ z : 1, a : 2 }");
    Dynamic out;
    EXPECT_FALSE(tryGetField(a, "missing", out));

    const EnumInfo& e = Registry::defineEnum("test.Token", {{"TEof", 0}, {"TConst", 1}});
    Dynamic en(&e);
    // On an enum, a constructor without arguments is read like a field, while one with arguments
    // is called like a method, as TConst is below.
    EXPECT_TRUE(equals(getField(en, "TEof"), e.create(0)));
    std::vector<Dynamic> args{5};
    Dynamic v = callField(en, "TConst", args);
    EXPECT_EQ(toString(v), "TConst(5)");
    EXPECT_EQ(Registry::findEnum("test.Token"), &e);
    EXPECT_EQ(errorOf([&] { e.create(1, {}); }), "Invalid number of constructor arguments for test.Token.TConst");
}
