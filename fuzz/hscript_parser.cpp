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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const std::unordered_map<std::string, std::string> defines{{"desktop", "1"}, {"ver", "1.2.3"}, {"x", "0"}};
    hscriptBase::Parser::defines = &defines;
    hscriptBase::Parser parser;
    parser.allowJSON = data[0] & 1;
    parser.resumeErrors = data[0] & 2;
    parser.allowTypes = !(data[0] & 4);
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        hscriptBase::Tree tree = parser.parseString(text);
        if (tree.root && tree.root->depth > hscriptBase::kMaxTreeDepth) __builtin_trap();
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
        if (parser.resumeErrors || hscriptBase::errorOf(ex.value()) == nullptr) __builtin_trap();
    }
    return 0;
}
