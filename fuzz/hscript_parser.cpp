// Lexer, preprocessor and parser on arbitrary text: every input either parses or throws an
// hscriptBase::Error; the tree then prints and converts to its reflective form.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "hscriptBase/Error.h"
#include "hscriptBase/Parser.h"
#include "hscriptBase/Printer.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace {

// The refusal of a walk over a tree nested deeper than the stack left allows.
bool refusedAsTooDeep(const runtime::ScriptException& ex) {
    if (const hscriptBase::Error* err = hscriptBase::errorOf(ex.value())) return err->e.message() == hscriptBase::kNestedTooDeeply;
    return runtime::toString(ex.value()) == "Stack overflow";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const std::unordered_map<std::string, std::string> defines{{"desktop", "1"}, {"ver", "1.2.3"}, {"x", "0"}};
    hscriptBase::Parser::defines = &defines;
    hscriptBase::Parser parser;
    parser.allowJSON = data[0] & 1;
    parser.resumeErrors = data[0] & 2;
    parser.allowTypes = !(data[0] & 4);
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    hscriptBase::Tree tree;
    try {
        tree = parser.parseString(text);
    } catch (const runtime::ScriptException& ex) {
        if (parser.resumeErrors || hscriptBase::errorOf(ex.value()) == nullptr) __builtin_trap();
        return 0;
    }
    if (tree.root && tree.root->depth > hscriptBase::kMaxTreeDepth) __builtin_trap();
    try {
        runtime::Dynamic value = hscriptBase::exprToValue(tree.root);
        auto arena = runtime::make<hscriptBase::ExprArena>();
        const hscriptBase::Expr* back = hscriptBase::exprFromValue(value, *arena);
        try {
            // The reflective form prints exactly like the tree it came from.
            if (hscriptBase::Printer::toString(tree.root) != hscriptBase::Printer::toString(back)) __builtin_trap();
        } catch (const runtime::ScriptException&) {
            // a function type with an untyped argument has no text
        }
    } catch (const runtime::ScriptException& ex) {
        // A tree within the parser's cap may still be deeper than the walks have stack for.
        if (!refusedAsTooDeep(ex)) __builtin_trap();
    }
    return 0;
}
