/*
 * Checks that script errors keep their exact wording and can be used both from C++ and by name.
 * One test formats a table of error definitions, another raises an error and reads it back through
 * the exception, through reflection and through a class created by name. The last one pins the
 * order and argument counts of the syntax enums, which callers may address by index as well as by
 * name.
 */
#include <gtest/gtest.h>

#include "hscriptBase/Error.h"
#include "hscriptBase/Expr.h"
#include "runtime/Access.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"

using namespace hscriptBase;
using runtime::Dynamic;

TEST(ErrorMessages, EveryKind) {
    struct Case {
        ErrorKind kind;
        // Arguments are positional and their order depends on the kind. EUnmatchingType takes the
        // wanted type first, so "Int", "String", "x" reads "String should be Int for variable
        // "x"", and a null third argument drops the variable part. Character codes are numbers: 0
        // prints as EOF, and 0xE9 prints as its two UTF-8 bytes followed by 233.
        std::vector<Dynamic> args;
        const char* text;
    } cases[] = {
        {ErrorKind::EDuplicate, {"x"}, "Duplicate class field declaration (x)."},
        {ErrorKind::EInvalidChar, {0}, "Invalid character: 'EOF' (0)"},
        {ErrorKind::EInvalidChar, {64}, "Invalid character: '@' (64)"},
        {ErrorKind::EInvalidChar, {0xE9}, "Invalid character: '\xC3\xA9' (233)"},
        {ErrorKind::EUnexpected, {"}"}, "Unexpected }"},
        {ErrorKind::EFunctionAssign, {"f"}, "Cannot rebind this method (f) : please use 'dynamic' before method declaration"},
        {ErrorKind::EUnterminatedString, {}, "Unterminated string"},
        {ErrorKind::EUnterminatedComment, {}, "Unterminated comment"},
        {ErrorKind::EInvalidPreprocessor, {"Unclosed"}, "Invalid preprocessor (Unclosed)"},
        {ErrorKind::EUnknownVariable, {"v"}, "Unknown variable: v"},
        {ErrorKind::EInvalidIterator, {"5"}, "Invalid iterator: 5"},
        {ErrorKind::EInvalidOp, {"+"}, "Invalid operator: +"},
        {ErrorKind::EInvalidAccess, {"a"}, "Tried to access a null variable a"},
        {ErrorKind::EUnmatchingType, {"Int", "String", "x"}, "String should be Int for variable \"x\"."},
        {ErrorKind::EUnmatchingType, {"Int", "String", Dynamic()}, "String should be Int."},
        {ErrorKind::ECustom, {"anything at all"}, "anything at all"},
        {ErrorKind::EInvalidFinal, {"k"}, "You cannot reassign a value to the final variable \"k\"."},
        {ErrorKind::EUnexistingField, {"y", 5}, "5 has no field y"},
        {ErrorKind::EUnknownIdentifier, {"q"}, "Unknown identifier: q."},
        {ErrorKind::EUpperCase, {}, "Package name cannot have capital letters."},
        {ErrorKind::EUnknownVariable, {Dynamic()}, "Unknown variable: null"},
    };
    for (const Case& c : cases) {
        // The cases share one position, so each expected text is the fixed prefix "ScriptHost:3: "
        // plus the text of the row. The offsets 1 and 2 do not appear in the message.
        Error err(ErrorDef::make(c.kind, c.args), 1, 2, "ScriptHost", 3);
        EXPECT_EQ(err.toString(), std::string("ScriptHost:3: ") + c.text) << errorKindName(c.kind);
    }
}

TEST(ErrorRecord, ThrownAndReflected) {
    try {
        // If raise returned, FAIL on the next line would end the test, so a missing throw cannot
        // pass unnoticed.
        Error::raise(ErrorDef::make(ErrorKind::EUnexpected, {"}"}), 4, 4, "main.hx", 7);
        FAIL();
    } catch (const runtime::ScriptException& ex) {
        Error* err = errorOf(ex.value());
        // An assertion that ends the test, because the pointer is dereferenced right after.
        ASSERT_NE(err, nullptr);
        EXPECT_EQ(err->pmin, 4);
        EXPECT_STREQ(ex.what(), "main.hx:7: Unexpected }");
        // by name: fields and toString
        EXPECT_EQ(runtime::getField(ex.value(), "line").intValue(), 7);
        // Read by name, the definition arrives as an enum value, so its kind is checked before
        // enumValuePtr is used.
        Dynamic e = runtime::getField(ex.value(), "e");
        ASSERT_TRUE(e.isEnumValue());
        EXPECT_EQ(e.enumValuePtr()->name(), "EUnexpected");
        EXPECT_EQ(runtime::callField(ex.value(), "toString", {}).stringValue(), "main.hx:7: Unexpected }");
    }
    const runtime::ClassInfo* c = runtime::Registry::findClass("hscriptBase.Error");
    ASSERT_NE(c, nullptr);
    // Builds the same record without C++ types: the definition comes from the reflected enum, and
    // the constructor takes it with the two offsets, the origin and the line, hence "s:2: boom".
    Dynamic def = errorDefEnum().create(runtime::Symbol("ECustom"), {"boom"});
    Dynamic made(c->create(std::vector<Dynamic>{def, 0, 3, "s", 2}));
    EXPECT_EQ(runtime::callField(made, "toString", {}).stringValue(), "s:2: boom");
}

TEST(SyntaxEnums, OrderArityAndByName) {
    const runtime::EnumInfo* def = runtime::Registry::findEnum("hscriptBase.ExprDef");
    ASSERT_NE(def, nullptr);
    ASSERT_EQ(def->constructors.size(), 35u);
    // Positions count from 0, so 34 is the last of 35. Checking one in the middle and the last
    // catches an insertion or a swap that moves either of them.
    EXPECT_EQ(def->constructors[8].name.str(), "ESwitchBinop");
    EXPECT_EQ(def->constructors[34].name.str(), "ECheckType");
    // Three arguments are refused and four accepted, even when the extra ones are null: missing
    // arguments are not filled in.
    EXPECT_THROW(def->create(runtime::Symbol("EVar"), {"x", Dynamic(), Dynamic()}), runtime::ScriptException);
    EXPECT_NO_THROW(def->create(runtime::Symbol("EVar"), {"x", Dynamic(), Dynamic(), Dynamic()}));
    EXPECT_THROW(def->create(runtime::Symbol("EBreak"), {1}), runtime::ScriptException);
    // Creating by name and by position 16 must give the same value, which ties EBreak to its place
    // in the order.
    EXPECT_TRUE(def->create(runtime::Symbol("EBreak")).same(def->create(16)));
    EXPECT_THROW(def->create(runtime::Symbol("ENoSuch")), runtime::ScriptException);
    for (const char* name : {"hscriptBase.Const", "hscriptBase.CType", "hscriptBase.FieldKind", "hscriptBase.FieldAccess",
                             "hscriptBase.ModuleDecl", "hscriptBase.ErrorDef"})
        EXPECT_NE(runtime::Registry::findEnum(name), nullptr) << name;
    EXPECT_EQ(runtime::Registry::findEnum("hscriptBase.ErrorDef")->constructors.size(), 17u);
}
