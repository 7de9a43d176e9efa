#pragma once
// The module statements as the evaluator runs them: `import` and `using` bind what the parser
// found for them as globals ("using StringTools" turns on the string functions instead),
// `import pkg.*` binds every class of the package or every static of the class, and
// `package` hands its path to the script host.
#include "hscriptBase/Eval.h"

namespace hscriptBase {

class Interp;

class ModuleNode final : public Node {
public:
    explicit ModuleNode(const Expr* e) : Node(e) {}
    runtime::Dynamic eval(Frame& f) override;
    // Runs the statement e (the bytecode's Module instruction).
    static void run(Interp& in, const Expr* e);

private:
    static void importStar(Interp& in, const Expr* e);
};

}  // namespace hscriptBase
