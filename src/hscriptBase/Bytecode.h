#pragma once
// The compiled form of a program for the dispatch loop (VirtualMachine): one `Proto` per
// function body and one for the program itself, each with its instructions (Opcodes.h), its
// constants, its sites (a global name or an object member, each with its inline cache) and
// the tree node of every instruction (the position its errors give).
//
// A frame's registers hold its locals first, parameters from register 0, then the temporaries
// of the expressions being evaluated. A local that a nested function uses is "boxed": its
// register holds a shared record (a Cell) that the function value captures, so both see the
// same variable.
#include <cstdint>
#include <memory>
#include <vector>

#include "hscriptBase/LocalRecord.h"
#include "hscriptBase/Interp.h"
#include "hscriptBase/Opcodes.h"
#include "runtime/ArrayObj.h"

namespace hscriptBase {

using Instruction = uint32_t;

namespace bytecode {

constexpr Instruction make(Opcode op, uint32_t a, uint32_t b = 0, uint32_t c = 0) {
    return static_cast<uint32_t>(op) | (a << 8) | (b << 16) | (c << 24);
}
constexpr Instruction makeBx(Opcode op, uint32_t a, uint32_t bx) { return static_cast<uint32_t>(op) | (a << 8) | (bx << 16); }
constexpr Instruction makeSBx(Opcode op, uint32_t a, int32_t sbx) {
    return static_cast<uint32_t>(op) | (a << 8) | (static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(sbx))) << 16);
}
constexpr Opcode op(Instruction i) { return static_cast<Opcode>(i & 0xff); }
constexpr uint32_t a(Instruction i) { return (i >> 8) & 0xff; }
constexpr uint32_t b(Instruction i) { return (i >> 16) & 0xff; }
constexpr uint32_t c(Instruction i) { return i >> 24; }
constexpr uint32_t bx(Instruction i) { return i >> 16; }
constexpr int32_t sbx(Instruction i) { return static_cast<int16_t>(i >> 16); }
constexpr int32_t kMaxJump = 32767;
constexpr uint32_t kMaxRegisters = 128;
constexpr uint32_t kConstantOperand = 128;  // RK: operands from here are constants

}  // namespace bytecode

// A name or member an instruction looks up, with what it learned the last time.
struct Site {
    runtime::Symbol name;
    runtime::Dynamic key;  // the name as a text, the key of `variables`
    GlobalCache global;
    MemberCache read;
    MemberCache write;
    const Proto* callee = nullptr;  // the body a call site last entered in the loop
    uint32_t anonField = 0;         // where the member was in the anonymous object last read or written here
};

struct Proto {
    // Where a captured record comes from in the frame that makes the function value: one of
    // its registers (a boxed local) or one of its own captured records.
    struct Capture {
        bool fromUpval = false;
        uint8_t index = 0;
    };

    // A local's name for the locals view: register `reg` holds it from instruction `from` until
    // `to` (its scope's end); `flags` are the record's (LocalState).
    struct LocalName {
        runtime::Symbol name;
        uint32_t reg;
        uint32_t from, to;
        bool boxed;
        uint8_t flags;
        const DeclType* t = nullptr;  // a typed var's
    };
    // A typed local's check, for CheckType: its type and its name.
    struct TypeCheck {
        const DeclType* t;
        runtime::Dynamic name;
    };

    std::vector<Instruction> code;
    std::vector<const Expr*> where;  // per instruction
    std::vector<runtime::Dynamic> constants;
    std::vector<Site> sites;
    std::vector<Proto*> children;
    std::vector<Capture> captures;
    const Expr* fn = nullptr;  // the EFunction, or null for the program
    class BytecodeProgram* program = nullptr;  // the owner
    uint32_t params = 0;
    uint32_t minArgs = 0;             // the parameters not written optional ("?b")
    std::vector<uint8_t> optional;  // per parameter
    uint32_t registers = 0;
    std::vector<LocalName> names;  // in the order of their declarations
    // A `continue` leaves its block without ending it: the locals declared in the loop's body
    // so far stay in the log (KeepLocals) until the loop is entered again (ForgetKept) or ends.
    struct LoopSpan {
        uint32_t from = 0, to = 0;  // the loop's body, to its end
    };
    struct Kept {
        uint32_t span;
        std::vector<uint32_t> names;  // indices in `names`
    };
    std::vector<LoopSpan> spans;
    std::vector<Kept> kept;
    std::vector<TypeCheck> checks;
    uint64_t localRegs[2] = {0, 0};  // the registers that hold a local somewhere
    // A function of more locals than registers keeps the later `var`s in an array in register
    // wideReg, `wides` of them; their LocalName::reg is kWideBase + the index.
    static constexpr uint32_t kWideBase = 0x10000;
    static constexpr uint32_t kNoWide = UINT32_MAX;
    uint32_t wideReg = kNoWide;
    uint32_t wides = 0;
    bool holdsLocal(uint32_t reg) const { return (localRegs[reg / 64] >> (reg % 64)) & 1; }
    // The place of a local's value (its register, or its wide local) in a frame whose
    // registers begin at regs; null for a wide one once the array is gone.
    runtime::Dynamic* slot(runtime::Dynamic* regs, uint32_t reg) const {
        if (reg < kWideBase) return &regs[reg];
        runtime::ArrayObj* wide = regs[wideReg].arrayPtr();
        return wide && reg - kWideBase < wide->items.size() ? &wide->items[reg - kWideBase] : nullptr;
    }
};

// A compiled tree; kept alive by the interpreter and by every function value made from it.
class BytecodeProgram final : public runtime::Object {
public:
    runtime::Ref<ExprArena> arena;
    const Expr* root = nullptr;
    // Compiled from a replaced operator table (or none at all), as it was then: its
    // operators stand only while the interpreter has that table, unchanged.
    bool replacedOps = false;
    const runtime::MapObj* table = nullptr;
    uint64_t tableVersion = 0;
    bool tableHolds(const Interp& in) const {
        return replacedOps && in.binops.get() == table && (!table || table->version() == tableVersion);
    }
    Proto* main = nullptr;
    std::vector<std::unique_ptr<Proto>> protos;
    std::vector<std::unique_ptr<DeclType>> types;
};

}  // namespace hscriptBase
