// What the bytecode compiler makes of small programs, read through the dumper.
#include <gtest/gtest.h>

#include "hscriptBase/BytecodeCompiler.h"
#include "hscriptBase/BytecodeDumper.h"
#include "hscriptBase/Parser.h"

namespace {

std::string dumped(const std::string& source) {
    auto parser = runtime::make<hscriptBase::Parser>();
    hscriptBase::Tree tree = parser->parseString(source, "test");
    runtime::Ref<hscriptBase::BytecodeProgram> p = hscriptBase::BytecodeCompiler::compile(tree.arena, tree.root);
    return p ? hscriptBase::BytecodeDumper::dump(*p->main) : "(not compiled)";
}

}  // namespace

// A recursive function: the comparison jumps in one instruction with its literal as a
// constant operand, the calls find the function by its global name.
TEST(Bytecode, RecursionComparesAndCallsInPlace) {
    const std::string d = dumped("function fib(n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); } fib(20);");
    EXPECT_NE(d.find("JumpUnlessLt     r0 k0(2)"), std::string::npos) << d;
    EXPECT_NE(d.find("GetGlobal        r3 'fib'"), std::string::npos) << d;
    EXPECT_NE(d.find("Call             r3 1"), std::string::npos) << d;
    EXPECT_EQ(d.find("Move"), std::string::npos) << d;
    EXPECT_NE(d.find("program/fib: 1 params"), std::string::npos) << d;
}

// A local that a nested function uses lives in a shared record; others stay in registers.
TEST(Bytecode, SharedLocalsAreBoxed) {
    const std::string d = dumped("var n = 0; var m = 1; var f = function() n++; f(); m;");
    EXPECT_NE(d.find("NewBox           r1 r1"), std::string::npos) << d;
    EXPECT_EQ(d.find("NewBox           r2"), std::string::npos) << d;
    EXPECT_NE(d.find("GetUpval"), std::string::npos) << d;
}
