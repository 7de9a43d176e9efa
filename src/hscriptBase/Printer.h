#pragma once
// Turns a syntax tree or a type back into HScript text, and an error record into its line.
#include <string>

#include "hscriptBase/Error.h"
#include "hscriptBase/Expr.h"
#include "runtime/ClassBuilder.h"

namespace hscriptBase {

class Printer : public runtime::Object {
    LUMEN_OBJECT(Printer)
    Printer() = default;

    std::string exprToString(const Expr* e);
    std::string typeToString(const CType* t);
    static std::string toString(const Expr* e);
    static std::string errorToString(const Error& e);

    std::string buf;
    std::string tabs;

    // The steps of a conversion, open to scripts: each appends to buf.
    void add(const std::string& s) { buf += s; }
    void expr(const Expr* e);
    void type(const CType* t);
    // " : " and the type, or nothing for no type.
    void addType(const CType* t);

private:
    void list(const List<Expr*>& l);
};

}  // namespace hscriptBase
