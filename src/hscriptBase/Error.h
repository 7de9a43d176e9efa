#pragma once
// The one error value of HScript. The parser and the interpreter both report every failure
// as an `Error` record, thrown as the value of a runtime::ScriptException (so a script's
// try/catch sees the record itself, and the host reads its text with toString()).
//
// The kinds and their order are fixed (scripts see them as the enum "hscriptBase.ErrorDef").
#include <string>
#include <vector>

#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"

namespace hscriptBase {

enum class ErrorKind : uint8_t {
    EDuplicate,            // (String field)
    EInvalidChar,          // (Int code)
    EUnexpected,           // (String found)
    EFunctionAssign,       // (String name)
    EUnterminatedString,   // ()
    EUnterminatedComment,  // ()
    EInvalidPreprocessor,  // (String detail)
    EUnknownVariable,      // (String name)
    EInvalidIterator,      // (String value text)
    EInvalidOp,            // (String operator)
    EInvalidAccess,        // (String name)
    EUnmatchingType,       // (String expected, String actual, String variable or null)
    ECustom,               // (String message)
    EInvalidFinal,         // (String name)
    EUnexistingField,      // (Dynamic field, Dynamic object)
    EUnknownIdentifier,    // (String name)
    EUpperCase,            // ()
};
constexpr int kErrorKindCount = 17;
const char* errorKindName(ErrorKind k);
int errorKindArity(ErrorKind k);

// An ErrorDef value: the kind and its arguments (exactly errorKindArity of them).
struct ErrorDef {
    ErrorKind kind = ErrorKind::ECustom;
    std::vector<runtime::Dynamic> args;

    static ErrorDef make(ErrorKind k, std::vector<runtime::Dynamic> args = {});
    // The message text of the kind (no position prefix).
    std::string message() const;
    // As a value of the reflective enum "hscriptBase.ErrorDef", and back (throws on a value of
    // another enum).
    runtime::Dynamic toValue() const;
    static ErrorDef fromValue(const runtime::Dynamic& v);
};

class Error : public runtime::Object {
    LUMEN_OBJECT(Error)
    Error(ErrorDef e, int32_t pmin, int32_t pmax, std::string origin, int32_t line)
        : e(std::move(e)), pmin(pmin), pmax(pmax), origin(std::move(origin)), line(line) {}

    ErrorDef e;
    int32_t pmin;
    int32_t pmax;
    std::string origin;
    int32_t line;

    // origin + ":" + line + ": " + message (Printer.errorToString gives the same text).
    std::string toString() const;

    // Throws a new record as a runtime::ScriptException.
    [[noreturn]] static void raise(ErrorDef e, int32_t pmin, int32_t pmax, std::string origin, int32_t line);
    // The error of a script that could not be loaded for want of memory, naming it.
    [[noreturn]] static void raiseOutOfMemory(std::string origin, int32_t line);
};

// The ECustom message of a script nested deeper than the native stack (or the parser's cap)
// allows, whichever step refuses it.
inline constexpr const char* kNestedTooDeeply = "Expression is nested too deeply";

// The Error record a caught exception carries, or null when it carries something else.
Error* errorOf(const runtime::Dynamic& thrown);

const runtime::EnumInfo& errorDefEnum();

}  // namespace hscriptBase
