/*
 * Renders a Proto as text by walking its instructions and then recursing into its children, all
 * appending to one string owned by the outermost call. A table indexed by opcode gives the printed
 * name and the operand format, and that format alone decides whether the remaining fields read as
 * registers, plain numbers, constants, sites or a jump target.
 */
#include "hscriptBase/BytecodeDumper.h"

#include <cstdio>

#include "runtime/Values.h"

namespace hscriptBase {

namespace {

struct OpcodeInfo {
    const char* name;
    OperandFormat format;
};

// Rows are looked up by an opcode's numeric value, so their order must match the opcode numbering.
constexpr OpcodeInfo kInfo[kOpcodeCount] = {
#define LUMEN_OPCODE_INFO(name, format, what) {#name, OperandFormat::format},
    LUMEN_HSCRIPT_OPCODES(LUMEN_OPCODE_INFO)
#undef LUMEN_OPCODE_INFO
};

// A register, or a constant operand with its value.
std::string rk(const Proto& p, uint32_t x) {
    if (x < bytecode::kConstantOperand) return "r" + std::to_string(x);
    // Operands from kConstantOperand upward index the constants once that base is subtracted:
    // kConstantOperand + 2 prints as k2 with its value in parentheses.
    return "k" + std::to_string(x - bytecode::kConstantOperand) + "(" + runtime::toString(p.constants[x - bytecode::kConstantOperand]) + ")";
}

void dumpInto(const Proto& p, const std::string& title, std::string& out) {
    out += title + ": " + std::to_string(p.params) + " params, " + std::to_string(p.registers) + " registers, " +
           std::to_string(p.constants.size()) + " constants, " + std::to_string(p.captures.size()) + " captured\n";
    for (size_t at = 0; at < p.code.size(); ++at) {
        const Instruction i = p.code[at];
        const OpcodeInfo& info = kInfo[static_cast<int>(bytecode::op(i))];
        // Every format starts with the a field as a register, so the cases below append only what
        // follows it.
        std::string operands = "r" + std::to_string(bytecode::a(i));
        const std::string b = std::to_string(bytecode::b(i)), c = std::to_string(bytecode::c(i));
        auto site = [&](uint32_t s) { return "'" + p.sites[s].name.str() + "'"; };
        switch (info.format) {
            case OperandFormat::A: break;
            case OperandFormat::AB: operands += " r" + b; break;
            case OperandFormat::AN: operands += " " + b; break;
            case OperandFormat::AK: operands += " " + rk(p, bytecode::b(i)); break;
            case OperandFormat::AS: operands += " " + site(bytecode::b(i)); break;
            case OperandFormat::ASC: operands += " " + site(bytecode::b(i)) + " " + c; break;
            case OperandFormat::ABR: operands += " r" + b + " r" + c; break;
            case OperandFormat::ABK: operands += " r" + b + " " + rk(p, bytecode::c(i)); break;
            case OperandFormat::ABS: operands += " r" + b + " " + site(bytecode::c(i)); break;
            case OperandFormat::ABN: operands += " r" + b + " " + c; break;
            case OperandFormat::ANS: operands += " " + b + " " + site(bytecode::c(i)); break;
            case OperandFormat::ABx: operands += " " + std::to_string(bytecode::bx(i)); break;
            // Offsets count from the instruction after the jump: at 7, an offset of -3 prints 5.
            // The signed cast keeps backward jumps out of unsigned arithmetic.
            case OperandFormat::AsBx: operands += " -> " + std::to_string(static_cast<int64_t>(at) + 1 + bytecode::sbx(i)); break;
        }
        char line[160];
        std::snprintf(line, sizeof line, "%5zu  %-16s %-28s line %d\n", at, info.name, operands.c_str(), p.where[at] ? p.where[at]->line : 0);
        out += line;
    }
    for (size_t k = 0; k < p.children.size(); ++k) {
        const Proto& c = *p.children[k];
        // Titles grow into paths, so an unnamed second child of the program is headed
        // "program/function 1".
        dumpInto(c, title + "/" + (c.fn && c.fn->name.id() ? c.fn->name.str() : "function " + std::to_string(k)), out);
    }
}

}  // namespace

std::string BytecodeDumper::dump(const Proto& proto) {
    std::string out;
    dumpInto(proto, proto.fn && proto.fn->name.id() ? proto.fn->name.str() : "program", out);
    return out;
}

}  // namespace hscriptBase
