/*
 * Runs one module statement against an interpreter, mostly by writing globals into its `variables`
 * map. Plain imports and usings bind the value already stored in the node, while a star import
 * looks its names up in the class registry or a table of class names. A package statement binds
 * nothing and calls the script host instead.
 */
#include "hscriptBase/ModuleStatement.h"

#include <algorithm>
#include <cctype>

#include "hscriptBase/Interp.h"
#include "hscriptBase/StringFunctionTools.h"
#include "hscriptBase/Tools.h"
#include "runtime/Access.h"
#include "runtime/Registry.h"

namespace hscriptBase {

using runtime::Args;
using runtime::Dynamic;
using runtime::MapObj;
using runtime::Symbol;

void ModuleStatement::run(Interp& in, const Expr* e) {
    // Set before anything can fail, so that an error raised below is reported at this statement.
    in.curExpr = e;
    switch (e->kind) {
        case ExprKind::EImport:
            if (!e->value.isNull() && e->name.id() && in.variables) in.variables->set(Dynamic(e->name.str()), e->value);
            break;
        case ExprKind::EUsing:
            // The null test keeps two missing classes from comparing equal. Another class under
            // this name takes the branch below and becomes an ordinary global.
            if (e->name.str() == "StringTools" && e->value.classPtr() && e->value.classPtr() == StringFunctionTools::stringToolsClass())
                in.usingStringTools = true;
            else if (!e->value.isNull() && e->name.id() && in.variables)
                in.variables->set(Dynamic(e->name.str()), e->value);
            break;
        case ExprKind::EImportStar: importStar(in, e); break;
        case ExprKind::EPackage: {
            const std::string& path = e->name.str();
            std::string lower = path;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // When errors resume, this call returns and the path still goes to the host unchanged.
            if (lower != path) in.error(ErrorKind::ECustom, {"Package path cannot have capital letters"});
            Dynamic arg(path);
            runtime::callField(in.script, "setPackagePath", Args(&arg, 1));
            break;
        }
        default: break;
    }
}

void ModuleStatement::importStar(Interp& in, const Expr* e) {
    std::string path = e->name.str();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!path.empty() && blank(path.back())) path.pop_back();
    size_t start = 0;
    while (start < path.size() && blank(path[start])) ++start;
    path.erase(0, start);
    if (!in.variables) return;
    // A class wins over a package of the same path: its non-null statics are bound and the package
    // search is skipped.
    if (const runtime::ClassInfo* c = runtime::Registry::findClass(path)) {
        Dynamic cls(c);
        for (const std::string& name : c->staticFieldNames()) {
            Dynamic v;
            if (runtime::tryGetField(cls, name, v) && !v.isNull()) in.variables->set(Dynamic(name), v);
        }
        return;
    }
    Dynamic table;
    if (const runtime::ClassInfo* macro = runtime::Registry::findClass("macro.Macro"))
        runtime::tryGetField(Dynamic(macro), "allClassesAvailable", table);
    if (!table.mapPtr()) table = Tools::names();
    auto split = [](const std::string& s) {
        std::vector<std::string> parts;
        size_t from = 0;
        for (size_t dot; (dot = s.find('.', from)) != std::string::npos; from = dot + 1) parts.push_back(s.substr(from, dot - from));
        parts.push_back(s.substr(from));
        return parts;
    };
    std::vector<std::string> pkg = split(path);
    std::vector<std::pair<std::string, Dynamic>> found;
    MapObj* m = table.mapPtr();
    for (const Dynamic& key : m->keys()) {
        std::vector<std::string> parts = split(runtime::toString(key));
        // Only direct members match: for `a.b.*`, `a.b.C` has three parts and is bound as `C`,
        // while `a.b.c.D` has four and is passed over.
        if (parts.size() != pkg.size() + 1) continue;
        if (!std::equal(pkg.begin(), pkg.end(), parts.begin())) continue;
        found.emplace_back(parts.back(), m->get(key));
    }
    for (auto& [name, cls] : found) in.variables->set(Dynamic(name), cls);
}

}  // namespace hscriptBase
