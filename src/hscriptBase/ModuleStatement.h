#pragma once
// The module statements as the bytecode's Module instruction runs them: `import` and `using`
// bind what the parser found for them as globals ("using StringTools" turns on the string
// functions instead), `import pkg.*` binds every class of the package or every static of the
// class, and `package` hands its path to the script host.
#include "hscriptBase/Expr.h"

namespace hscriptBase {

class Interp;

class ModuleStatement {
public:
    // Runs the statement e.
    static void run(Interp& in, const Expr* e);

private:
    static void importStar(Interp& in, const Expr* e);
};

}  // namespace hscriptBase
