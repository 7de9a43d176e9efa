/*
 * Turns script failures into values that can be thrown, and back. An ErrorDef pairs a kind with
 * its arguments, and message() words them. raise() wraps the pair and its position in an Error
 * record, throws it inside a ScriptException, and errorOf() gets the record back from the caught
 * value. The kinds table drives the reflective enum, so toValue() and fromValue() can use a kind's
 * number as its constructor index. The block at the end exposes the record to scripts and converts
 * its ErrorDef on every read and write.
 */
#include "hscriptBase/Error.h"

#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/Utf8.h"
#include "runtime/Values.h"

namespace hscriptBase {
namespace {

struct KindRow {
    const char* name;
    int arity;
};
// Indexed by the number of the ErrorKind, so the rows must keep the order of that enum. The arity
// also sets how many arguments make() keeps.
const KindRow kinds[kErrorKindCount] = {
    {"EDuplicate", 1},       {"EInvalidChar", 1},      {"EUnexpected", 1},     {"EFunctionAssign", 1},
    {"EUnterminatedString", 0}, {"EUnterminatedComment", 0}, {"EInvalidPreprocessor", 1}, {"EUnknownVariable", 1},
    {"EInvalidIterator", 1}, {"EInvalidOp", 1},        {"EInvalidAccess", 1},  {"EUnmatchingType", 3},
    {"ECustom", 1},          {"EInvalidFinal", 1},     {"EUnexistingField", 2}, {"EUnknownIdentifier", 1},
    {"EUpperCase", 0},
};

// Calls errorDefEnum() during static initialisation, so the enum is registered before a first
// error is raised. The table holds only literals and is therefore ready by then.
[[maybe_unused]] const bool registered = (errorDefEnum(), true);

}  // namespace

const char* errorKindName(ErrorKind k) { return kinds[static_cast<int>(k)].name; }
int errorKindArity(ErrorKind k) { return kinds[static_cast<int>(k)].arity; }

const runtime::EnumInfo& errorDefEnum() {
    // The static reference makes the registration run once. fromValue() compares addresses, so it
    // needs this one EnumInfo.
    static const runtime::EnumInfo& e = [] () -> const runtime::EnumInfo& {
        std::vector<runtime::EnumInfo::Constructor> ctors;
        for (const KindRow& r : kinds) ctors.push_back({runtime::Symbol(r.name), r.arity});
        return runtime::Registry::defineEnum("hscriptBase.ErrorDef", std::move(ctors));
    }();
    return e;
}

ErrorDef ErrorDef::make(ErrorKind k, std::vector<runtime::Dynamic> args) {
    // Pads a short list with empty values and cuts a long one. EUnmatchingType given {"Int",
    // "String"} gets an empty third argument, and its message then names no variable.
    args.resize(errorKindArity(k));
    return ErrorDef{k, std::move(args)};
}

std::string ErrorDef::message() const {
    using runtime::toString;
    // fromValue() takes the argument list as it comes, so a missing argument reads as "null"
    // instead of indexing past the end.
    auto arg = [&](size_t i) { return i < args.size() ? toString(args[i]) : std::string("null"); };
    switch (kind) {
        case ErrorKind::EDuplicate: return "Duplicate class field declaration (" + arg(0) + ").";
        case ErrorKind::EInvalidChar: {
            int32_t code = args.empty() ? 0 : runtime::toInt(args[0]);
            std::string c;
            // Code 0 stands for the end of the input. Otherwise the mask limits what is encoded,
            // while the number printed stays unmasked: -1 is encoded as 0x10FFFF but shown as
            // (-1).
            if (code == 0)
                c = "EOF";
            else
                runtime::appendUtf8(c, static_cast<uint32_t>(code) & 0x10FFFF);
            return "Invalid character: '" + c + "' (" + std::to_string(code) + ")";
        }
        case ErrorKind::EUnexpected: return "Unexpected " + arg(0);
        case ErrorKind::EFunctionAssign:
            return "Cannot rebind this method (" + arg(0) + ") : please use 'dynamic' before method declaration";
        case ErrorKind::EUnterminatedString: return "Unterminated string";
        case ErrorKind::EUnterminatedComment: return "Unterminated comment";
        case ErrorKind::EInvalidPreprocessor: return "Invalid preprocessor (" + arg(0) + ")";
        case ErrorKind::EUnknownVariable: return "Unknown variable: " + arg(0);
        case ErrorKind::EInvalidIterator: return "Invalid iterator: " + arg(0);
        case ErrorKind::EInvalidOp: return "Invalid operator: " + arg(0);
        case ErrorKind::EInvalidAccess: return "Tried to access a null variable " + arg(0);
        case ErrorKind::EUnmatchingType: {
            bool named = args.size() > 2 && !args[2].isNull();
            // The arguments are stored as expected, actual, variable, but the text starts with the
            // actual one: {"Int", "String", "x"} gives: String should be Int for variable "x".
            return arg(1) + " should be " + arg(0) + (named ? " for variable \"" + arg(2) + "\"." : ".");
        }
        case ErrorKind::ECustom: return arg(0);
        case ErrorKind::EInvalidFinal: return "You cannot reassign a value to the final variable \"" + arg(0) + "\".";
        case ErrorKind::EUnexistingField: return arg(1) + " has no field " + arg(0);
        case ErrorKind::EUnknownIdentifier: return "Unknown identifier: " + arg(0) + ".";
        case ErrorKind::EUpperCase: return "Package name cannot have capital letters.";
    }
    return {};
}

runtime::Dynamic ErrorDef::toValue() const { return errorDefEnum().create(static_cast<int>(kind), args); }

ErrorDef ErrorDef::fromValue(const runtime::Dynamic& v) {
    runtime::EnumValueObj* ev = v.enumValuePtr();
    // The address test also proves that the index comes from the kinds table, which makes the cast
    // to ErrorKind below valid.
    if (ev == nullptr || ev->enumInfo != &errorDefEnum()) runtime::throwError("Invalid Cast");
    return ErrorDef{static_cast<ErrorKind>(ev->index), ev->args};
}

std::string Error::toString() const { return origin + ":" + std::to_string(line) + ": " + e.message(); }

void Error::raise(ErrorDef e, int32_t pmin, int32_t pmax, std::string origin, int32_t line) {
    throw runtime::ScriptException(runtime::Dynamic(runtime::make<Error>(std::move(e), pmin, pmax, std::move(origin), line)));
}

void Error::raiseOutOfMemory(std::string origin, int32_t line) {
    // No source position applies to a script that was never loaded, so pmin and pmax are 0.
    raise(ErrorDef::make(ErrorKind::ECustom, {runtime::Dynamic("Not enough memory to load the script")}), 0, 0, std::move(origin), line);
}

Error* errorOf(const runtime::Dynamic& thrown) { return thrown.as<Error>(); }

}  // namespace hscriptBase

LUMEN_CLASS(hscriptBase::Error, "hscriptBase.Error", void) {
    using hscriptBase::Error;
    using hscriptBase::ErrorDef;
    using runtime::Dynamic;
    b.constructor(
        +[](runtime::Args a) -> runtime::Ref<runtime::Object> {
            return runtime::make<Error>(ErrorDef::fromValue(a[0]), runtime::toInt(a[1]), runtime::toInt(a[2]),
                                        runtime::fromDynamic<std::string>(a[3]), runtime::toInt(a[4]));
        },
        5, 5);
    // The field is a C++ struct, not a Dynamic, so it needs conversion both ways. A wrong value
    // makes fromValue() throw before the assignment, which leaves the old error in place.
    b.property(
        "e", +[](runtime::Object* o) -> Dynamic { return static_cast<Error*>(o)->e.toValue(); },
        +[](runtime::Object* o, const Dynamic& v) { static_cast<Error*>(o)->e = ErrorDef::fromValue(v); });
    b.var<&Error::pmin>("pmin");
    b.var<&Error::pmax>("pmax");
    b.var<&Error::origin>("origin");
    b.var<&Error::line>("line");
    b.method<&Error::toString>("toString");
}
