#pragma once
// The parser's own steps as scripts reach them by name on a parser: the lexer (`token`,
// `push`, `readChar`, ...), the token tests (`maybe`, `ensure`, ...), the node maker `mk` and
// each grammar rule (`parseExpr`, `parseStructure`, `parseType`, ...), with the lexer and
// preprocessor state as fields. They work on the text that the `input` field was given
// (setting it starts that text, as a parse does) and hand trees, types and tokens over in
// their reflective forms (Expr.h, Token.h). Like the parse itself, they raise the parser's
// errors unless `resumeErrors` is set.
#include "runtime/ClassBuilder.h"

namespace hscriptBase {

class Parser;

// A friend of the parser, whose steps are private to every other caller.
struct ParserSteps {
    static void describe(runtime::ClassBuilder<Parser>& b);
};

}  // namespace hscriptBase
