/*
 * Turns tokens into runtime enum values and back, compares them and gives their text. The enum
 * that tokenEnum defines numbers its constructors as TokenKind does, so both conversions simply
 * cast between kind and index. Which kinds carry a payload is spelled out separately in tokenEnum,
 * operator== and the two conversions, and these have to agree.
 */
#include "hscriptBase/Token.h"

#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace hscriptBase {
namespace {

// Indexed by TokenKind, so the order must be that of the enum. A kind added after TPrepro also
// needs the loop bound in tokenEnum moved.
const char* const names[] = {"TEof",    "TConst",     "TId",      "TOp",     "TPOpen",   "TPClose",  "TBrOpen",
                             "TBrClose", "TDot",      "TComma",   "TStatement", "TEol",  "TBkOpen",  "TBkClose",
                             "TQDot",   "TQDouble",   "TQDoubleAssign", "TQuestion", "TDoubleDot", "TMeta", "TPrepro"};

// Calls tokenEnum during static initialization, so the enum is defined without waiting for a first
// conversion.
[[maybe_unused]] const bool registered = (tokenEnum(), true);

}  // namespace

const char* tokenKindName(TokenKind k) { return names[static_cast<int>(k)]; }

const runtime::EnumInfo& tokenEnum() {
    // Defined once, on the first call. Later calls return the same object, which tokenFromValue
    // needs because it compares enums by address.
    static const runtime::EnumInfo& e = [] () -> const runtime::EnumInfo& {
        std::vector<runtime::EnumInfo::Constructor> ctors;
        for (int i = 0; i <= static_cast<int>(TokenKind::TPrepro); ++i) {
            auto k = static_cast<TokenKind>(i);
            bool payload = k == TokenKind::TConst || k == TokenKind::TId || k == TokenKind::TOp || k == TokenKind::TMeta ||
                           k == TokenKind::TPrepro;
            // The number is the constructor's argument count: TId takes one, TDot none.
            ctors.push_back({runtime::Symbol(names[i]), payload ? 1 : 0});
        }
        return runtime::Registry::defineEnum("hscriptBase.Token", std::move(ctors));
    }();
    return e;
}

bool Token::operator==(const Token& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case TokenKind::TOp: return op == o.op;
        case TokenKind::TId:
        case TokenKind::TMeta:
        case TokenKind::TPrepro: return id == o.id;
        // The constant kinds are compared first, so an integer 1 and a float 1.0 differ whatever
        // equals makes of their values.
        case TokenKind::TConst: return constKind == o.constKind && runtime::equals(value, o.value);
        default: return true;
    }
}

runtime::Dynamic tokenToValue(const Token& t) {
    std::vector<runtime::Dynamic> args;
    switch (t.kind) {
        // A constant is nested: the argument is itself a value of the constant enum, which
        // tokenFromValue unwraps again.
        case TokenKind::TConst: args = {constToValue(t.constKind, t.value)}; break;
        case TokenKind::TOp: args = {runtime::Dynamic(opText(t.op))}; break;
        case TokenKind::TId:
        case TokenKind::TMeta:
        case TokenKind::TPrepro: args = {runtime::Dynamic(t.id.str())}; break;
        default: break;
    }
    return tokenEnum().create(static_cast<int>(t.kind), std::move(args));
}

Token tokenFromValue(const runtime::Dynamic& v) {
    const runtime::EnumValueObj* ev = v.enumValuePtr();
    // An enum value of another type is refused even if its constructors have the same names.
    if (ev == nullptr || ev->enumInfo != &tokenEnum()) runtime::throwError("Invalid Cast");
    Token t(static_cast<TokenKind>(ev->index));
    switch (t.kind) {
        case TokenKind::TConst: {
            const runtime::EnumValueObj* c = ev->args[0].enumValuePtr();
            if (c == nullptr || c->enumInfo != &constEnum()) runtime::throwError("Invalid Cast");
            t.constKind = static_cast<ConstKind>(c->index);
            t.value = c->args[0];
            break;
        }
        case TokenKind::TOp:
            t.op = opFromText(runtime::toString(ev->args[0]));
            // Text that gives no operator is refused here, so a TOp token made from a value has a
            // real one.
            if (t.op == Op::None) runtime::throwError("Invalid Cast");
            break;
        case TokenKind::TId:
        case TokenKind::TMeta:
        case TokenKind::TPrepro: t.id = runtime::Symbol(runtime::toString(ev->args[0])); break;
        default: break;
    }
    return t;
}

// A string constant comes back as its bare contents, with no quotes or escapes added.
std::string constString(ConstKind k, const runtime::Dynamic& v) {
    switch (k) {
        case ConstKind::CInt: return std::to_string(v.intValue());
        case ConstKind::CFloat: return runtime::formatFloat(v.floatValue());
        case ConstKind::CString: return v.stringValue();
    }
    return {};
}

std::string tokenString(const Token& t) {
    switch (t.kind) {
        case TokenKind::TEof: return "<eof>";
        case TokenKind::TConst: return constString(t.constKind, t.value);
        case TokenKind::TId: return t.id.str();
        case TokenKind::TOp: return opText(t.op);
        case TokenKind::TPOpen: return "(";
        case TokenKind::TPClose: return ")";
        case TokenKind::TBrOpen: return "{";
        case TokenKind::TBrClose: return "}";
        case TokenKind::TDot: return ".";
        case TokenKind::TComma: return ",";
        case TokenKind::TStatement: return ";";
        case TokenKind::TEol: return "null";
        case TokenKind::TBkOpen: return "[";
        case TokenKind::TBkClose: return "]";
        case TokenKind::TQDot: return "?.";
        case TokenKind::TQDouble: return "?\?";
        case TokenKind::TQDoubleAssign: return "?\?=";
        case TokenKind::TQuestion: return "?";
        case TokenKind::TDoubleDot: return ":";
        case TokenKind::TMeta: return "@" + t.id.str();
        case TokenKind::TPrepro: return "#" + t.id.str();
    }
    return {};
}

}  // namespace hscriptBase
