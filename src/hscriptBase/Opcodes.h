/*
 * Defines the bytecode's instruction set as one macro list, then expands it into an enum and a
 * count that follow the list without further edits. The list does nothing until a user passes its
 * own X, which takes what it needs from the name, operand format and description. Some entries
 * work in groups: a JumpUnless form decides whether the Jump after it is taken, RangePrep and
 * IterPrep set up registers that RangeNext and IterNext advance, and TryBegin stays in force until
 * its TryEnd. Code that emits or moves instructions must keep such groups and their neighbouring
 * registers together.
 */
#pragma once
// Every instruction of the HScript bytecode, once. The opcode enum, the compiler's emitters,
// the dispatch loop's cases and the dumper's names are all made from this list.
//
//   X(name, format, what it does)
//
// An instruction is 32 bits: the opcode in the low 8, then A (8 bits) and either B and C
// (8 bits each) or Bx (16 bits, unsigned) or sBx (16 bits, signed: a jump's distance in
// instructions from the next one). R[x] is register x of the running frame, K[x] constant x
// of its function, S[x] its site x (a name or a member with its inline cache), U[x] the
// shared record x the function value captured. RK[x] is R[x] below 128 and K[x - 128] from
// there: the right operand of an operator may be a constant without a register of its own.
#define LUMEN_HSCRIPT_OPCODES(X)                                                              \
    X(LoadK, ABx, "R[A] = K[Bx]")                                                             \
    X(LoadNull, A, "R[A] = null")                                                             \
    X(Move, AB, "R[A] = R[B]")                                                                \
    X(LoadSelf, A, "R[A] = the running function value")                                      \
    X(GetGlobal, AS, "R[A] = the global named by S[B]")                                       \
    X(SetGlobal, ASC, "the global named by S[B] = R[A]; C: 0 assigns (it must exist and be no function), 1 updates, 2 defines") \
    X(NewBox, AB, "R[A] = a new shared record holding R[B]")                                  \
    X(GetBox, AB, "R[A] = the value of the shared record in R[B]")                            \
    X(SetBox, AB, "the shared record in R[A] = R[B]")                                         \
    X(GetUpval, AB, "R[A] = the value of U[B]")                                               \
    X(SetUpval, AB, "U[B] = R[A]")                                                            \
    X(Add, ABK, "R[A] = R[B] + RK[C]")                                                         \
    X(Sub, ABK, "R[A] = R[B] - RK[C]")                                                         \
    X(Mul, ABK, "R[A] = R[B] * RK[C]")                                                         \
    X(Div, ABK, "R[A] = R[B] / RK[C]")                                                         \
    X(Mod, ABK, "R[A] = R[B] % RK[C]")                                                         \
    X(BitAnd, ABK, "R[A] = R[B] & RK[C]")                                                      \
    X(BitOr, ABK, "R[A] = R[B] | RK[C]")                                                       \
    X(BitXor, ABK, "R[A] = R[B] ^ RK[C]")                                                      \
    X(Shl, ABK, "R[A] = R[B] << RK[C]")                                                        \
    X(Shr, ABK, "R[A] = R[B] >> RK[C]")                                                        \
    X(UShr, ABK, "R[A] = R[B] >>> RK[C]")                                                      \
    X(Range, ABK, "R[A] = the range R[B]...RK[C] as a value (an iterator)")                  \
    X(Eq, ABK, "R[A] = R[B] == RK[C]")                                                         \
    X(NotEq, ABK, "R[A] = R[B] != RK[C]")                                                      \
    X(Lt, ABK, "R[A] = R[B] < RK[C]")                                                          \
    X(LtEq, ABK, "R[A] = R[B] <= RK[C]")                                                       \
    X(Gt, ABK, "R[A] = R[B] > RK[C]")                                                          \
    X(GtEq, ABK, "R[A] = R[B] >= RK[C]")                                                       \
    X(Not, AB, "R[A] = !R[B]")                                                                \
    X(Truth, AB, "R[A] = whether R[B] is true")                                               \
    X(Coalesce, AB, "if R[A] is null, R[A] = R[B]")                                           \
    X(Neg, AB, "R[A] = -R[B]")                                                                \
    X(BitNot, AB, "R[A] = ~R[B]")                                                             \
    X(Step, ABN, "R[A] = R[B] stepped by C - 1 (++ and --)")                                  \
    X(StepItem, ABN, "R[B][R[B+1]] stepped as a whole number, up if C & 1; R[A] = the new value if C & 2, else the old") \
    X(Jump, AsBx, "pc += sBx")                                                                \
    X(JumpUnlessMatch, AB, "unless R[A] equals R[B] (a switch case), take the Jump that follows") \
    X(PickMatch, A, "R[A] = whichever of R[A+1], R[A+2] equals R[A] (a case `a | b`), else null") \
    X(JumpUnlessEq, AK, "unless R[A] == RK[B], take the Jump that follows; else skip it")    \
    X(JumpUnlessNotEq, AK, "unless R[A] != RK[B], take the Jump that follows; else skip it") \
    X(JumpUnlessLt, AK, "unless R[A] < RK[B], take the Jump that follows; else skip it")     \
    X(JumpUnlessLtEq, AK, "unless R[A] <= RK[B], take the Jump that follows; else skip it")  \
    X(JumpUnlessGt, AK, "unless R[A] > RK[B], take the Jump that follows; else skip it")     \
    X(JumpUnlessGtEq, AK, "unless R[A] >= RK[B], take the Jump that follows; else skip it")  \
    X(Loop, AsBx, "pc += sBx, backwards: the time limit is checked here")                     \
    X(JumpIfNot, AsBx, "if R[A] is not true, pc += sBx")                                      \
    X(JumpIf, AsBx, "if R[A] is true, pc += sBx")                                             \
    X(RangePrep, AsBx, "R[A], R[A+1] = the bounds of the range R[A]...R[A+1]; pc += sBx")    \
    X(RangeNext, AsBx, "if R[A] < R[A+1]: R[A+2] = R[A], R[A] += 1, pc += sBx (time checked)") \
    X(IterPrep, AsBx, "R[A] = R[A] made iterable, R[A+1] = 0; pc += sBx")                     \
    X(IterNext, AsBx, "if R[A] has more: R[A+2] = the next, pc += sBx (time checked)")        \
    X(GetIndex, ABR, "R[A] = R[B][R[C]]")                                                     \
    X(SetIndex, ABR, "R[A][R[B]] = R[C]")                                                     \
    X(NewArray, ABN, "R[A] = [R[B] ... R[B+C-1]]")                                            \
    X(NewMap, ABN, "R[A] = [R[B] => R[B+1], ...], C pairs")                                 \
    X(AppendItems, ABN, "R[A], an array, gets R[B] ... R[B+C-1] at its end (a long literal)")    \
    X(MapOfPairs, AB, "R[A] = the map of the keys and values that alternate in the array R[B]") \
    X(NewWide, ABx, "R[A] = the array of Bx wide locals (a function of more locals than registers)") \
    X(GetWide, ABx, "R[A] = wide local Bx")                                                   \
    X(SetWide, ABx, "wide local Bx = R[A]")                                                   \
    X(KeepLocals, ABx, "the locals of kept list Bx stay in the log: a continue leaves their block")       \
    X(ForgetKept, ABx, "the loop of span Bx begins: what its continues kept leaves the log")        \
    X(TableCall, A, "R[A] = the operator table's entry for this instruction's operator, given its operands' syntax trees") \
    X(NewObject, AN, "R[A] = {}, with room for the B fields to come")                                      \
    X(InitField, ABS, "R[A].S[C] = R[B] (a field of an object literal)")                      \
    X(CheckType, ABx, "fail unless R[A] is of the type of typed local check Bx")            \
    X(FinalAssign, ABx, "an assignment to the final local named K[Bx] fails (R[A] = null once errors resume)") \
    X(EmptyMap, AB, "R[A] = an empty map of flavor B (a var typed as a map, given [])")      \
    X(DynamicFunction, AS, "the function named S[B] is dynamic: assignments may replace it")   \
    X(InvalidOp, ABx, "the operator K[Bx] does not apply here: the error (R[A] stays once errors resume)") \
    X(ThrowK, ABx, "throw K[Bx]")                                                             \
    X(Module, A, "run the import, using or package statement of this instruction")           \
    X(Throw, ABN, "throw R[A]; a Stop marker takes the exits that follow: break, continue at +B, return at +C") \
    X(CatchMarker, ABN, "R[A], caught, is a Stop marker: take its exit as Throw does past the next; else go on") \
    X(StrayJump, A, "a break (A = 0) or continue (A = 1) outside any loop: the call fails with it") \
    X(JumpIfNotNull, AsBx, "if R[A] is not null, pc += sBx")                                 \
    X(TryBegin, AsBx, "until the matching TryEnd, a thrown value goes to R[A] and pc += sBx")  \
    X(TryEnd, A, "the innermost TryBegin of this frame is over")                              \
    X(GetFieldSafe, ABS, "R[A] = R[B]?.S[C]: null when R[B] is null")                        \
    X(Is, ABR, "R[A] = R[B] is R[C] (a value of that type or class)")                        \
    X(New, ANS, "R[A] = new S[C](R[A+1] ... R[A+B]), the class found by name")              \
    X(NewOf, ANS, "R[A] = new R[A](R[A+1] ... R[A+B]), R[A] the value of the local named S[C]") \
    X(GetField, ABS, "R[A] = R[B].S[C]")                                                      \
    X(SetField, ABS, "R[A].S[C] = R[B]")                                                      \
    X(Call, ANS, "R[A] = R[A](R[A+1] ... R[A+B]); S[C] caches the callee's body")             \
    X(CallField, ANS, "R[A] = R[A].S[C](R[A+1] ... R[A+B])")                                  \
    X(Closure, ABx, "R[A] = a function value of nested function Bx, capturing its records")   \
    X(Drop, AN, "R[A] ... R[A+B-1], locals whose scope ended, = null")                      \
    X(Return, A, "return R[A] to the caller")

namespace hscriptBase {

// Values follow list order from 0, so LoadK is 0, LoadNull 1 and Move 2, and inserting an entry
// renumbers each one after it. The underlying type matches the 8 opcode bits of an instruction: a
// 257th entry would need the value 256, which the compiler rejects. The operand fields set limits
// too. An RK operand of 5 means R[5] and 130 means K[2], so registers and constants past 127 can't
// be named that way. A signed 16-bit sBx spans -32768 to 32767 instructions.
enum class Opcode : uint8_t {
// Keeps the name and adds a comma, which an enum also allows after its last entry. The format and
// description are dropped, so names such as ABK need not be declared yet: OperandFormat comes
// later in this header, and an expansion that uses the format has to qualify it itself. The macro
// is undefined right after its use, so it doesn't leak into files that include this header.
#define LUMEN_OPCODE_ENUM(name, format, what) name,
    // A conditional jump takes two slots: with JumpUnlessLt at 10 and a Jump at 11 whose sBx is 5,
    // a failed comparison continues at 17 (12 + 5) and a true one at 12. Step holds its delta plus
    // one, so no sign is needed: C = 2 adds 1 and C = 0 subtracts 1. StepItem packs two bits: C =
    // 3 is a prefix ++, C = 0 a postfix --. For the range 0...3, RangeNext puts 0, 1 and 2 in
    // R[A+2], and the counter R[A] ends at 3.
    LUMEN_HSCRIPT_OPCODES(LUMEN_OPCODE_ENUM)
#undef LUMEN_OPCODE_ENUM
};
// Turns each entry into `+1` and ignores all three arguments. The sign has to come first, because
// the list puts no separator between entries and the whole expansion is appended to a starting 0.
#define LUMEN_OPCODE_COUNT(name, format, what) +1
// Expands to `0 +1 +1 ...`, a compile-time sum with one term for each entry. The result is one
// more than the value of the last opcode, Return, so a table indexed by Opcode needs this many
// elements and an opcode byte is in range only when it is below this number. It is an int because
// a full list would count 256, one more than a uint8_t can hold.
constexpr int kOpcodeCount = 0 LUMEN_HSCRIPT_OPCODES(LUMEN_OPCODE_COUNT);
#undef LUMEN_OPCODE_COUNT

// What an opcode's operands are, for the dumper: R a register, K a register or constant
// (RK), S a site, N a count, C a mode; x and sBx as above.
enum class OperandFormat : uint8_t { A, AB, AN, AK, AS, ASC, ABR, ABK, ABS, ABN, ANS, ABx, AsBx };

}  // namespace hscriptBase
