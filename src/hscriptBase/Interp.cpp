/*
 * Runs a parsed script tree and supplies the rules the running program relies on for names, types,
 * fields, calls and iteration. `execute` compiles the tree to bytecode, hands it to the virtual
 * machine under an `ExecuteScope`, and then checks where imports stand. Names are looked up among
 * the locals first, then in the special object, then in the `variables` map. Locals have no map of
 * their own: `VmScope` rebuilds a view of them from the machine's registers, and the scope methods
 * read and write through that view. Problems go through `error`, which returns normally when
 * `resumeError` is set, so callers have to go on with a usable value. The registration at the end
 * exposes the same state and methods to scripts by name.
 */
#include "hscriptBase/Interp.h"

#include "hscriptBase/BuiltinOp.h"
#include "hscriptBase/BytecodeCompiler.h"
#include "hscriptBase/VirtualMachine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <optional>

#include "hscriptBase/InterpIterator.h"
#include "hscriptBase/InterpSteps.h"
#include "hscriptBase/StringFunctionTools.h"
#include "hscriptBase/Tools.h"
#include "hscriptBase/_Interp/Stop.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/EnumInfo.h"
#include "runtime/EnumValueObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/HeapPolicy.h"
#include "runtime/Log.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"
#include "runtime/ScriptWatch.h"
#include "runtime/Values.h"

namespace hscriptBase {

using runtime::AnonObj;
using runtime::Args;
using runtime::ArrayObj;
using runtime::Dynamic;
using runtime::MapObj;
using runtime::Ref;
using runtime::Symbol;

namespace {

// Interned once when the program starts, so the lookups below pass ready symbols instead of
// interning the text on each access.
const Symbol kObj("obj"), kIncludeFunctions("includeFunctions"), kExclusions("exclusions");
const Symbol kHasNext("hasNext"), kNext("next"), kIterator("iterator");

// The entries of the operator table, in the order initOps registers them.
constexpr size_t kTableOpCount = [] {
    // Counting starts at 1 because code 0 is `Op::None`. This loop and the one that fills
    // `kTableOps` must use the same test, since the count here is the size of the array written
    // there.
    size_t n = 0;
    for (int i = 1; i < kOpCount; ++i) n += isTableOp(static_cast<Op>(i));
    return n;
}();
constexpr auto kTableOps = [] {
    std::array<Op, kTableOpCount> ops{};
    size_t n = 0;
    for (int i = 1; i < kOpCount; ++i)
        if (isTableOp(static_cast<Op>(i))) ops[n++] = static_cast<Op>(i);
    return ops;
}();

Ref<AnonObj> record(std::initializer_list<std::pair<const char*, Dynamic>> fields) {
    auto r = runtime::makeAnon();
    for (const auto& [k, v] : fields) r->set(Symbol(k), v);
    return r;
}

// Builds the record that scripts see for one local. `r` is there in all cases, while `isFinal` and
// `t` appear just for locals flagged `VarRecord`. A final one leaves `t` out, and a non-final one
// without a declared type has `t` present but null. The record is new on each call, so writing to
// it does not change the local.
Dynamic recordOf(const LocalState& s) {
    auto r = runtime::makeAnon();
    r->set("r", s.r);
    if (s.flags & LocalState::VarRecord) {
        r->set("isFinal", Dynamic(bool(s.flags & LocalState::Final)));
        if (!(s.flags & LocalState::Final)) r->set("t", s.t && s.t->ct ? typeToValue(s.t->ct) : Dynamic());
    }
    if (s.flags & LocalState::DynamicFunc) r->set("dynamicFunc", true);
    return Dynamic(r);
}

// The locals a frame on the bytecode has at the instruction it is running, in the order the
// log shows them: the live ones, and before the body of a loop's live ones what its continues
// kept. The innermost script call's frame, else the top level the last run kept.
struct VmScope {
    struct Entry {
        const Proto::LocalName* name;
        // Points at the live storage: a register, the value inside a `Cell`, or a `KeptLocal` in
        // `declared`. Writing through it changes the local itself, and erasing from `declared`
        // leaves pointers to its elements dangling, so a scope's entries must not be used after
        // that.
        Dynamic* value;
    };
    // Stays null when there is neither a frame nor a kept top level. The bool conversion tests
    // this, and callers check it before they use the scope.
    const Proto* proto = nullptr;
    Dynamic* regs = nullptr;
    uint32_t pc = 0;
    std::vector<Entry> entries;

    explicit VmScope(Interp& in) {
        VmStack& st = in.vmStack;
        if (st.frames.size() > 0) {
            at(in, st.frames.size() - 1);
        } else if (in.keptTop.proto) {
            proto = in.keptTop.proto;
            regs = in.keptTop.regs.data();
            pc = in.keptTop.pc;
            // The kept top level has no frame number, so SIZE_MAX stands in for one, and `gather`
            // then takes the entries of `declared` that carry the same value.
            gather(in, SIZE_MAX);
        }
    }
    VmScope(Interp& in, size_t frame) { at(in, frame); }
    explicit operator bool() const { return proto != nullptr; }
    // The range is half open: a name with from 4 and to 9 is live at instructions 4 to 8 and gone
    // at 9.
    bool live(const Proto::LocalName& n) const { return n.from <= pc && pc < n.to; }
    // Where the local's value is (through its shared record), or null.
    Dynamic* value(const Proto::LocalName& n) const {
        // A boxed local's register holds a `Cell`, and the value is inside it. If the register
        // does not hold a `Cell` at this point, the register itself is returned, so the caller
        // still gets a place to read or write.
        Dynamic* r = proto->slot(regs, n.reg);
        if (r && n.boxed)
            if (Cell* c = r->as<Cell>()) return &c->s.r;
        return r;
    }
    // The entry of that name shown last, or null.
    const Entry* find(Symbol name) const {
        // Searches from the end so that an inner local hides an outer one with the same name.
        for (size_t k = entries.size(); k-- > 0;)
            if (entries[k].name->name == name) return &entries[k];
        return nullptr;
    }
    static Dynamic record(const Entry& e) { return recordOf(LocalState{*e.value, e.name->t, e.name->flags}); }

private:
    void at(Interp& in, size_t frame) {
        const VmStack::Frame& f = in.vmStack.frames[frame];
        proto = f.proto;
        regs = in.vmStack.regs.data() + f.base;
        // The frame's `pc` has already moved past the instruction being run, so one is taken off:
        // an offset of 5 means instruction 4 is running. A frame that has not started has offset 0
        // and stays at 0 instead of wrapping around.
        const auto now = f.pc - f.proto->code.data();
        pc = now > 0 ? static_cast<uint32_t>(now - 1) : 0;
        gather(in, frame);
    }
    // Collects the live names under the instruction where they begin, and the values kept by loops
    // under the start of their loop span. The sort places a kept value before a live one with the
    // same key: a name from 3, a live body local from 10 and a kept one of a span from 10 come out
    // as 3, kept, live. `find` depends on this order, because it takes the last match.
    void gather(Interp& in, size_t frame) {
        struct Keyed {
            uint32_t key;
            bool live;
            Entry e;
        };
        std::vector<Keyed> all;
        for (const Proto::LocalName& n : proto->names)
            if (Dynamic* v = live(n) ? value(n) : nullptr) all.push_back({n.from, true, {&n, v}});
        for (VmStack::KeptLocal& k : in.declared) {
            if (k.frame != frame || k.proto != proto) continue;
            const Proto::LoopSpan& span = proto->spans[k.span];
            if (span.from <= pc && pc < span.to) all.push_back({span.from, false, {&proto->names[k.name], &k.value}});
        }
        std::stable_sort(all.begin(), all.end(), [](const Keyed& x, const Keyed& y) { return x.key < y.key || (x.key == y.key && x.live && !y.live); });
        for (const Keyed& k : all) entries.push_back(k.e);
    }
};

// Values whose type names are surely equal (or an Int stored where a Float was).
bool sameType(const Dynamic& a, const Dynamic& b) {
    // This direction only: a Float global takes an Int without further checks. For an Int global
    // and a Float value the kinds differ, so the result is false and `setGlobal` goes on to the
    // slower comparison by type name.
    if (a.isFloat() && b.isInt()) return true;
    if (a.kind() != b.kind()) return false;
    if (a.isObject() || a.isMap()) return a.objectPtr()->classInfo() == b.objectPtr()->classInfo();
    if (a.isEnumValue()) return a.enumValuePtr()->enumInfo == b.enumValuePtr()->enumInfo;
    return true;
}

// The class or enum a member was looked up on, by its dotted name.
std::string ownerName(const Dynamic& o) {
    if (o.isClass()) return o.classPtr()->name;
    if (o.isEnum()) return o.enumPtr()->name;
    const runtime::ClassInfo* c = runtime::classOfValue(o);
    return c ? c->name : runtime::toString(o);
}

}  // namespace

// Gives the class registered under the name, adding a bare one when there is none. The static
// vector owns those it adds for as long as the process runs, and holds them by pointer, so their
// addresses stay fixed while the vector grows. A later call with the same name finds the
// registered class and adds nothing.
const runtime::ClassInfo* Interp::basicType(const char* name) {
    if (const runtime::ClassInfo* c = runtime::Registry::findClass(name)) return c;
    // Not registered by the standard classes: a class value of our own, created once.
    static std::vector<std::unique_ptr<runtime::ClassInfo>> own;
    own.push_back(std::make_unique<runtime::ClassInfo>(name, nullptr));
    runtime::Registry::addClass(own.back().get());
    return runtime::Registry::findClass(name);
}

Interp::Interp() : handle(runtime::make<InterpHandle>()) {
    // Scripts that build large arrays and maps again and again reuse the freed memory.
    runtime::HeapPolicy::apply();
    // A plain back pointer that does not own the interpreter. It has to be set before scripts can
    // run, because the `trace` function reaches the interpreter through it.
    handle->interp = this;
    runtime::ScriptWatch::hostOpened();  // the watch of the time limit runs while scripts exist
    inFunc = false;
    specialObject = Dynamic(record({{"obj", Dynamic()}, {"includeFunctions", Dynamic()}, {"exclusions", Dynamic()}}));
    typecheck = true;
    usingStringTools = false;
    dynamicFuncs = runtime::makeMap(MapObj::Flavor::String);
    resetVariables();
    initOps();
}

Interp::~Interp() {
    // The `trace` function holds the handle and may outlive the interpreter in some script value.
    // Clearing the pointer makes it fall back to the default position instead of reading freed
    // memory.
    handle->interp = nullptr;
    runtime::ScriptWatch::closeHost(nullptr, nullptr);
    runtime::ScriptMemory::close(memoryAccount_);
}

// Builds a fresh map and swaps it in at the end, so whatever globals the old map held are no
// longer visible to this interpreter, and anyone still holding the old map sees no change.
void Interp::resetVariables() {
    auto v = runtime::makeMap(MapObj::Flavor::String);
    v->set("null", Dynamic());
    v->set("true", true);
    v->set("false", false);
    // Captures the handle and not the interpreter. A counted reference to the interpreter would
    // form a ring through `variables` and this function, and neither would be released.
    Ref<InterpHandle> h = handle;
    v->set("trace", Dynamic(runtime::makeFunction([h](Args args) -> Dynamic {
        Dynamic pos = h->interp ? h->interp->posInfos() : Dynamic(record({{"fileName", "ScriptHost"}, {"lineNumber", 0}}));
        std::string text = args.empty() ? "null" : runtime::toString(args[0]);
        // The arguments after the first go both into the position record and into the text:
        // trace("a", 1, 2) logs "a, 1, 2" and sets `customParams` to [1, 2]. Without arguments the
        // text is "null".
        if (args.size() > 1) {
            std::vector<Dynamic> rest(args.begin() + 1, args.end());
            pos.anonPtr()->set("customParams", Dynamic(runtime::makeArray(rest)));
            for (const Dynamic& p : rest) text += ", " + runtime::toString(p);
        }
        std::string file = runtime::toString(pos.anonPtr()->get("fileName"));
        runtime::logLine(file.c_str(), runtime::toInt(pos.anonPtr()->get("lineNumber")), text);
        return Dynamic();
    })));
    for (const char* t : {"Bool", "Int", "Float", "String", "Dynamic", "Array"}) v->set(t, Dynamic(basicType(t)));
    variables = v;
}

void Interp::initOps() {
    auto table = runtime::makeMap(MapObj::Flavor::String);
    // The same object goes into the `builtinOps` slot and into the script-visible table.
    // `checkOps` compares the two by identity, so they must be filled together.
    for (Op op : kTableOps) {
        builtinOps[static_cast<int>(op)] = runtime::make<BuiltinOp>(op);
        table->set(Dynamic(opText(op)), Dynamic(builtinOps[static_cast<int>(op)]));
    }
    binops = table;
    checkOps();
}

// Tells whether the operator table still holds the built-in operators, entry by entry. Either
// outcome is remembered with the map and its version. A table that failed is refused at once until
// its version changes or another map takes its place, so repeated calls do not walk it again.
bool Interp::checkOps() {
    MapObj* m = binops.get();
    if (!m || (m == failedOps_ && m->version() == failedVersion_)) return false;
    for (Op op : kTableOps) {
        const Dynamic v = m->get(Dynamic(opText(op)));
        // The second test matters when both sides are null: a missing table entry would equal an
        // empty `builtinOps` slot and pass as built in.
        if (v.objectPtr() != builtinOps[static_cast<int>(op)].get() || !v.objectPtr()) {
            failedOps_ = m;
            failedVersion_ = m->version();
            return false;
        }
    }
    pristineOps_ = m;
    pristineVersion_ = m->version();
    return true;
}

Dynamic Interp::posInfos() const {
    if (!curExpr) return Dynamic(record({{"fileName", "ScriptHost"}, {"lineNumber", 0}}));
    return Dynamic(record({{"fileName", curExpr->origin.str()}, {"lineNumber", curExpr->line}}));
}

void Interp::raise(ErrorKind kind, std::vector<Dynamic> args) {
    ErrorDef e = ErrorDef::make(kind, std::move(args));
    // This call has to leave by throwing, because the next line reads `curExpr` and would
    // dereference null.
    if (!curExpr) Error::raise(std::move(e), 0, 0, "ScriptHost", 0);
    Error::raise(std::move(e), curExpr->pmin, curExpr->pmax, curExpr->origin.str(), curExpr->line);
}

void Interp::error(ErrorKind kind, std::vector<Dynamic> args) {
    // With `resumeError` set this does nothing and the caller carries on. Code after a call to
    // `error` must therefore cope with the failed state, as `get` does by giving null and `set` by
    // giving back the value.
    if (!resumeError) raise(kind, std::move(args));
}

Dynamic Interp::setScr(const Dynamic& s) {
    const runtime::ClassInfo* host = runtime::Registry::findClass("tea.ScriptHost");
    // Keeps the value when it is an instance of the host class and stores null otherwise, which
    // includes the case where that class is not registered.
    script = host && runtime::isOfClass(s, host) ? s : Dynamic();
    return script;
}

// ---- scopes ----

void Interp::restore(int32_t length) {
    // Sets to null the current frame's locals past the first `length` entries of the log. The log
    // counts from the lowest frame of this run, so the entries of the frames below are subtracted
    // first: with 4 below and a length of 6, the current frame keeps 2. A length under 4, or a
    // negative one, clears all of the current frame's entries, and the lower frames are not
    // touched.
    const VmScope vm{*this};
    if (!vm) return;
    size_t lower = 0;  // the entries of the frames below
    const size_t frames = vmStack.frames.size();
    // Written as `f + 1 < frames` because `frames - 1` would wrap around when there are no frames
    // and only a kept top level is shown.
    for (size_t f = std::min(logFrames, frames); f + 1 < frames; ++f) lower += VmScope(*this, f).entries.size();
    const size_t keep = length < 0 || static_cast<size_t>(length) < lower ? 0 : static_cast<size_t>(length) - lower;
    for (size_t k = keep; k < vm.entries.size(); ++k) {
        // The old value must be noted before it is overwritten, since afterwards nothing here can
        // reach it to look for rings.
        RingBreaker::noteDropped(*vm.entries[k].value);
        *vm.entries[k].value = Dynamic();
    }
    RingBreaker::collectWhenMany();
}

void Interp::assignLocals(const MapObj& records) {
    const VmScope vm{*this};
    if (!vm) return;
    for (const Dynamic& k : records.keys()) {
        const VmScope::Entry* e = vm.find(Symbol::existing(k.stringValue()));
        const Dynamic rec = records.get(k);
        // The field is read straight into the local's storage. Names in the map with no local in
        // view are skipped, as are null records.
        if (e && !rec.isNull()) runtime::tryGetField(rec, "r", *e->value);
    }
}

void Interp::resetLocals() {
    if (const VmScope vm{*this}) {
        // With no frame running, the locals in view are those of the kept top level, and that is
        // dropped as a whole.
        if (vmStack.frames.size() == 0) return dropKeptTop();
        // What they held may have been listed as a suspect already: gathered here, however it was.
        RingBreaker rings;
        for (const Proto::LocalName& n : vm.proto->names)
            if (Dynamic* r = vm.live(n) ? vm.proto->slot(vm.regs, n.reg) : nullptr) {
                // Clears the register itself and not the value inside a `Cell`. A closure that
                // shares the `Cell` keeps its value, unlike in `restore`, which writes null
                // through the `Cell`.
                rings.add(*r);
                *r = Dynamic();
            }
        const size_t frame = vmStack.frames.size() - 1;
        for (const VmStack::KeptLocal& k : declared)
            if (k.frame == frame) rings.add(k.value);
        // The kept values were handed to `rings` just before, because erasing them here gives up
        // this interpreter's hold on them. `vm.entries` may point into `declared`, so it must not
        // be read from here on.
        std::erase_if(declared, [&](const VmStack::KeptLocal& k) { return k.frame == frame; });
        rings.breakRings();
    }
}

void Interp::dropKeptTop() {
    if (keptTop.regs.empty()) return;
    // What they held may have been listed as a suspect already: gathered here, however it was.
    RingBreaker rings;
    // The registers are gathered before `keptTop` is reset and the rings are broken after it, when
    // the interpreter no longer holds the values itself.
    for (const Dynamic& r : keptTop.regs) rings.add(r);
    keptTop = KeptTopLevel{};
    rings.breakRings();
}

bool Interp::findLocal(Symbol name, Dynamic& out) {
    if (const VmScope vm{*this}) {
        const VmScope::Entry* n = vm.find(name);
        // `out` is written just when the name is found. The result tells a local that holds null
        // from a missing one, and `cnew` needs that difference.
        if (n) out = *n->value;
        return n != nullptr;
    }
    return false;
}

Ref<MapObj> Interp::localsMap() {
    auto m = runtime::makeMap(MapObj::Flavor::String);
    // Entries run from outer to inner, so for a repeated name the later `set` replaces the earlier
    // one and the map shows the innermost local. The map is a snapshot: changes to it reach the
    // locals only when it is assigned back to `locals`.
    if (const VmScope vm{*this})
        for (const VmScope::Entry& n : vm.entries) m->set(Dynamic(n.name->name.str()), VmScope::record(n));
    return m;
}

Ref<ArrayObj> Interp::declaredArray() {
    auto a = runtime::makeArray();
    if (const VmScope vm{*this}) {
        // One entry per local shown, from the frames of the run under way up: `old` is the
        // record of the name it hides, if any. Only the current frame names its own.
        auto add = [&](const VmScope& scope, bool named) {
            for (size_t k = 0; k < scope.entries.size(); ++k) {
                Dynamic old;
                // Looks back for the nearest earlier entry of the same name within the same frame.
                // For the locals x, y, x the third entry gets the record of the first x as `old`,
                // and the other two get null.
                for (size_t j = k; j-- > 0;)
                    if (scope.entries[j].name->name == scope.entries[k].name->name) {
                        old = VmScope::record(scope.entries[j]);
                        break;
                    }
                a->items.push_back(Dynamic(record({{"n", named ? Dynamic(scope.entries[k].name->name.str()) : Dynamic()}, {"old", old}})));
            }
        };
        const size_t frames = vmStack.frames.size();
        for (size_t f = std::min(logFrames, frames); f + 1 < frames; ++f) add(VmScope(*this, f), false);
        add(vm, true);
    }
    return a;
}

Ref<MapObj> Interp::duplicate(const MapObj* m) {
    auto copy = runtime::makeMap(MapObj::Flavor::String);
    // The copy is shallow: the new map has its own keys, but objects held as values are shared. A
    // null source gives an empty map.
    if (m)
        for (const Dynamic& k : m->keys()) copy->set(k, m->get(k));
    return copy;
}

// ---- names ----

const Dynamic* Interp::lookupGlobal(const Dynamic& key, GlobalCache& cache) const {
    const MapObj* m = variables.get();
    if (!m) return nullptr;
    // A hit compares the map and its layout stamp, not the key, so one cache must serve one key. A
    // missing key is not cached and is searched for again each time, and after a null result
    // `cache.pos` means nothing for this key.
    if (cache.map != m || cache.stamp != m->layoutStamp()) {
        size_t pos = m->position(key);
        if (pos == MapObj::npos) return nullptr;
        cache = GlobalCache{m, m->layoutStamp(), pos};
    }
    return &m->valueAt(cache.pos);
}

bool Interp::fromSpecialObject(Symbol name, Dynamic& out) const {
    if (specialObject.isNull()) return false;
    const Dynamic* objp = nullptr;
    Dynamic obj, include, exclusions;
    if (const AnonObj* so = specialObject.anonPtr()) {
        objp = so->find(kObj);
        // An absent or null `obj` means there is nothing to search, so the lookup goes on to the
        // globals.
        if (!objp || objp->isNull()) return false;
        include = so->get(kIncludeFunctions);
        exclusions = so->get(kExclusions);
    } else {
        if (!runtime::tryGetField(specialObject, kObj, obj) || obj.isNull()) return false;
        objp = &obj;
        runtime::tryGetField(specialObject, kIncludeFunctions, include);
        runtime::tryGetField(specialObject, kExclusions, exclusions);
    }
    Dynamic v;
    // A field that holds null counts as not found, so a global of the same name still shows.
    // Functions are refused unless `includeFunctions` is true, and names in `exclusions` are
    // refused whatever they hold. `out` is written only after all the tests pass.
    if (!runtime::tryGetField(*objp, name, v) || v.isNull()) return false;
    if (v.isFunction() && !runtime::isTrue(include)) return false;
    if (ArrayObj* ex = exclusions.arrayPtr())
        for (const Dynamic& x : ex->items)
            if (x.isString() && x.stringValue() == name.str()) return false;
    out = std::move(v);
    return true;
}

Dynamic Interp::resolveGlobalSlow(Symbol name, const Dynamic& key, GlobalCache& cache) {
    // The special object is asked before the globals, so its field hides a global of the same
    // name. If neither has the name and errors are resumed, the result is null.
    if (hasSpecialObject()) {
        Dynamic special;
        if (fromSpecialObject(name, special)) return special;
    }
    if (const Dynamic* v = lookupGlobal(key, cache)) return *v;
    unknownVariable(key);
    return Dynamic();
}

void Interp::unknownVariable(const Dynamic& name) { error(ErrorKind::EUnknownVariable, {name}); }

Dynamic Interp::resolve(Symbol name) {
    if (Dynamic local; findLocal(name, local)) return local;
    GlobalCache cache;
    return resolveGlobal(name, Dynamic(name.str()), cache);
}

std::unique_ptr<DeclType> DeclType::of(const CType* ct) {
    auto t = std::make_unique<DeclType>();
    t->ct = ct;
    t->name = Tools::ctToType(ct);
    using N = DeclType::Name;
    // Turns the type name into a small code once, so that later checks against this declaration
    // can mostly be settled by a kind test without comparing strings.
    t->quick = !t->name ? N::None
               : *t->name == "Int"     ? N::Int
               : *t->name == "Float"   ? N::Float
               : *t->name == "Bool"    ? N::Bool
               : *t->name == "String"  ? N::String
               : *t->name == "Dynamic" ? N::Dynamic
               : *t->name == "Anon"    ? N::Anon
                                       : N::Other;
    return t;
}

bool Interp::typeAccepts(const std::string& t, const Dynamic& v) {
    std::string s = Tools::getType(v);
    // The names are compared first. When that fails, the declared name is looked up among the
    // globals, so a class bound there under that name can still be matched against the value's
    // type.
    if (Tools::compatibleWithEachOther(t, s) || t == s || t == "Anon") return true;
    Dynamic cls;
    if (variables) cls = variables->get(Dynamic(t));
    return Tools::compatibleWithEachOtherObjects(cls, Dynamic(Tools::getType(v, true)));
}

bool Interp::typeAccepts(const DeclType& t, const Dynamic& v) {
    using N = DeclType::Name;
    if (v.isNull()) return true;
    // The quick code can accept a value but not refuse it. A Float offered to an Int declaration
    // leaves the switch and is decided by the name comparison below.
    switch (t.quick) {
        case N::Dynamic:
        case N::Anon: return true;
        case N::Int:
            if (v.isInt()) return true;
            break;
        case N::Float:
            if (v.isNumber()) return true;
            break;
        case N::Bool:
            if (v.isBool()) return true;
            break;
        case N::String:
            if (v.isString()) return true;
            break;
        default: break;
    }
    return typeAccepts(t.name ? *t.name : std::string("null"), v);
}

void Interp::setGlobal(Symbol name, const Dynamic& key, const Dynamic& value, GlobalCache& cache) {
    MapObj* m = variables.get();
    if (!m) runtime::throwError("Null Object Reference");
    const Dynamic* old = lookupGlobal(key, cache);
    // A global that holds nothing has no type to keep, so any value may be stored in it.
    if (typecheck && old && !old->isNull() && !value.isNull() && !sameType(*old, value)) {
        std::string t1 = Tools::getType(*old);
        // When errors are resumed this returns and the value is stored all the same.
        if (!typeAccepts(t1, value)) error(ErrorKind::EUnmatchingType, {Dynamic(t1), Dynamic(Tools::getType(value)), key});
    }
    if (old) {
        // `old` points into the map, so the value has to be noted before `setAt` replaces it.
        // `cache.pos` is valid here because `lookupGlobal` has just found this key.
        RingBreaker::noteDropped(*old);
        m->setAt(cache.pos, value);
    } else {
        m->set(key, value);
    }
}

void Interp::setVar(Symbol name, const Dynamic& value) {
    GlobalCache cache;
    setGlobal(name, Dynamic(name.str()), value, cache);
}

// ---- fields, maps, calls ----

Dynamic Interp::stringToolsFunction(const Dynamic& o, Symbol name, const Dynamic& args) {
    // Null means that no string tool applies, and `fcall` then goes on to the ordinary member
    // lookup.
    if (!o.isString() || !usingStringTools || !StringFunctionTools::inTable(name.str())) return Dynamic();
    Dynamic fn = StringFunctionTools::getStringToolsFunction(Dynamic(name.str()));
    if (fn.isNull()) return Dynamic();
    std::vector<Dynamic> list{o};
    if (ArrayObj* a = args.arrayPtr()) {
        // A single argument keeps its type, while two or more are each turned into text: [5]
        // passes the Int 5, but ["a", 5] passes "a" and "5".
        if (a->items.size() == 1)
            list.push_back(a->items[0]);
        else
            for (const Dynamic& x : a->items) list.emplace_back(runtime::toString(x));
    }
    return runtime::call(fn, list);
}

Dynamic Interp::get(const Dynamic& o, Symbol name) {
    if (o.isNull()) {
        error(ErrorKind::EInvalidAccess, {Dynamic(name.str())});
        return Dynamic();
    }
    if (o.isString() && usingStringTools && StringFunctionTools::inTable(name.str())) {
        Dynamic fn = StringFunctionTools::getStringToolsFunction(Dynamic(name.str()));
        if (!fn.isNull()) return fn;
    }
    Dynamic out;
    // A missing field gives null without an error, the same as a field that holds null. `fcall`
    // needs `hasField` to tell the two apart.
    if (!runtime::tryGetField(o, name, out)) return Dynamic();
    return out;
}

Dynamic Interp::getSlow(const Dynamic& o, Symbol name, MemberCache& cache) {
    if (o.isObject()) {
        Object* obj = o.objectPtr();
        const runtime::ClassInfo* c = obj->classInfo();
        if (c && !obj->isDestroyed()) {
            if (c != cache.cls) {
                const runtime::Member* m = c->findInstance(name);
                // A class without a readable field of this name is learned too, with a null
                // member, so the next object of that class skips the search and goes straight to
                // `get`.
                cache.learn(c, m && !m->isMethod() && m->get ? m : nullptr, obj);
            }
            if (cache.member) return cache.read(obj);
        }
    }
    return get(o, name);
}

Dynamic Interp::set(const Dynamic& o, Symbol name, const Dynamic& value) {
    if (o.isNull()) {
        error(ErrorKind::EInvalidAccess, {Dynamic(name.str())});
        return value;
    }
    runtime::setField(o, name, value);
    return value;
}

Dynamic Interp::setSlow(const Dynamic& o, Symbol name, const Dynamic& value, MemberCache& cache) {
    if (o.isObject()) {
        Object* obj = o.objectPtr();
        const runtime::ClassInfo* c = obj->classInfo();
        if (c && !obj->isDestroyed()) {
            if (c != cache.cls) {
                const runtime::Member* m = c->findInstance(name);
                cache.learn(c, m && !m->isMethod() && m->set ? m : nullptr, obj);
            }
            if (cache.member) {
                cache.write(obj, value);
                return value;
            }
        }
    }
    return set(o, name, value);
}

Dynamic Interp::call(const Dynamic&, const Dynamic& fn, Args args) { return runtime::call(fn, args); }

Dynamic Interp::fcall(const Dynamic& o, Symbol name, Args args) {
    if (o.isString() && usingStringTools) {
        // The arguments are copied into an array because `stringToolsFunction` takes them as one
        // script value.
        Dynamic r = stringToolsFunction(o, name, Dynamic(runtime::makeArray(std::vector<Dynamic>(args.begin(), args.end()))));
        if (!r.isNull()) return r;
    }
    Dynamic fn = get(o, name);
    // Calling what an anonymous object lacks is calling null; what a class, an enum or a
    // registered object lacks is named with its owner, since that is what a mod maker can fix.
    if (fn.isNull() && !o.isAnon() && !runtime::hasField(o, name))
        error(ErrorKind::EUnexistingField, {Dynamic(name.str()), Dynamic(ownerName(o))});
    return call(o, fn, args);
}

Dynamic Interp::fcallCached(const Dynamic& o, Symbol name, Args args, MemberCache& cache) {
    if (o.isObject()) {
        Object* obj = o.objectPtr();
        const runtime::ClassInfo* c = obj->classInfo();
        if (c && !obj->isDestroyed()) {
            if (c != cache.cls) {
                const runtime::Member* m = c->findInstance(name);
                // Learns methods, where `getSlow` learns readable fields and `setSlow` writable
                // ones. A cache must stay with one kind of use, because a matching class skips the
                // search and the member is then used as it stands.
                cache.learn(c, m && m->isMethod() ? m : nullptr, obj);
            }
            if (cache.member) return cache.member->invoke(obj, args);
        }
    } else if (o.isClass()) {
        // Static methods are looked up on each call. The cache is keyed by an instance's class and
        // plays no part here.
        if (const runtime::Member* m = o.classPtr()->findStatic(name); m && m->isMethod()) return m->invoke(nullptr, args);
    }
    return fcall(o, name, args);
}

bool Interp::isMapTypeName(const Dynamic& v) { return v.isString() && Tools::isMapTypeName(v.stringValue()); }

void Interp::invalidCast() { runtime::throwError("Invalid Cast"); }

Dynamic Interp::cnew(std::string_view className, Args args) {
    Dynamic found;
    Symbol name(className);
    // `known` records that the name is bound even if its value is null. `construct` uses it to
    // choose between the invalid access and the unknown variable error.
    bool known = findLocal(name, found);  // a local, a special-object field or a variable, even a null one
    if (!known) known = fromSpecialObject(name, found);
    if (!known) {
        GlobalCache cache;
        if (const Dynamic* v = lookupGlobal(Dynamic(name.str()), cache)) found = *v, known = true;
    }
    return construct(className, std::move(found), known, args);
}

Dynamic Interp::construct(std::string_view className, Dynamic found, bool known, Args args) {
    // A null value falls back to the registered class of that name, so a full class path works
    // without an import.
    if (found.isNull()) found = Dynamic(runtime::Registry::findClass(className));
    if (found.isNull()) {
        // A name that is nothing at all fails as its bare lookup does; a full class path still works.
        error(known ? ErrorKind::EInvalidAccess : ErrorKind::EUnknownVariable, {Dynamic(std::string(className))});
        return Dynamic();
    }
    if (!found.isClass()) return Dynamic();
    return Dynamic(found.classPtr()->create(args));
}

bool Interp::isOfType(const Dynamic& v, const Dynamic& type) const {
    if (v.isNull()) return false;
    if (const runtime::EnumInfo* e = type.enumPtr()) return v.isEnumValue() && v.enumValuePtr()->enumInfo == e;
    const runtime::ClassInfo* c = type.classPtr();
    if (!c) return false;
    const std::string& n = c->name;
    if (n == "Dynamic") return true;
    // A whole Float within range counts as Int: 3.0 does, while 3.5 and 3000000000.0 do not. NaN
    // fails because it is not equal to itself.
    if (n == "Int") return v.isInt() || (v.isFloat() && std::trunc(v.floatValue()) == v.floatValue() &&
                                         std::fabs(v.floatValue()) <= 2147483647.0);
    if (n == "Float") return v.isNumber();
    if (n == "Bool") return v.isBool();
    return runtime::isOfClass(v, c);
}

Dynamic Interp::makeIterator(Dynamic v) {
    if (v.isArray() || v.isMap() || v.as<InterpIterator>()) return v;
    try {
        Dynamic fn;
        // Calls `iterator()` at most once. Its result is not asked for another iterator; it has to
        // be a list, a map or an iterator already.
        if (!v.isNull() && runtime::tryGetField(v, kIterator, fn) && !fn.isNull()) v = runtime::call(fn, {});
    } catch (const runtime::ScriptException&) {
        // a failing iterator() leaves the value as it was
    }
    if (v.isArray() || v.isMap() || v.as<InterpIterator>()) return v;
    Dynamic hasNext, next;
    bool ok = runtime::tryGetField(v, kHasNext, hasNext) && !hasNext.isNull();
    // `ok` comes last so that `next` is looked up even when `hasNext` was missing. Both have to be
    // there and not null.
    ok = runtime::tryGetField(v, kNext, next) && !next.isNull() && ok;
    if (!ok) error(ErrorKind::EInvalidIterator, {Dynamic(runtime::toString(v))});
    return v;
}

void Interp::rangeBounds(const Dynamic& lo, const Dynamic& hi, int32_t& min, int32_t& max) {
    auto integral = [](const Dynamic& v) {
        // Accepts Ints and whole Floats in the 32-bit range: 3.0 passes, while 3.5 and
        // 3000000000.0 are reported as "Float should be Int".
        return v.isInt() || (v.isFloat() && std::trunc(v.floatValue()) == v.floatValue() && v.floatValue() >= -2147483648.0 &&
                             v.floatValue() <= 2147483647.0);
    };
    auto className = [](const Dynamic& v) {
        const runtime::ClassInfo* c = runtime::classOfValue(v);
        return c ? c->name : std::string("null");
    };
    if (lo.isNull()) error(ErrorKind::ECustom, {"null should be Int"});
    else if (hi.isNull()) error(ErrorKind::ECustom, {"null should be Int"});
    else if (lo.isFloat() && !integral(lo)) error(ErrorKind::ECustom, {"Float should be Int"});
    else if (hi.isFloat() && !integral(hi)) error(ErrorKind::ECustom, {"Float should be Int"});
    else if (!integral(lo)) error(ErrorKind::ECustom, {Dynamic(className(lo) + " should be Int")});
    else if (!integral(hi)) error(ErrorKind::ECustom, {Dynamic(className(hi) + " should be Int")});
    // Reached after an error too when errors are resumed, so the bounds are set in any case to
    // whatever `toInt` makes of the values.
    min = runtime::toInt(lo);
    max = runtime::toInt(hi);
}

// ---- programs ----

// Keeps a nested execute from disturbing the run it interrupts, and notes what a run left
// (it ended early) once the next run, or the end of a nested one, lets go of it. The rings
// among what the run let go of are broken once it ends, however it ends.
struct ExecuteScope {
    // Must stay the first member, since members are initialised in declaration order and
    // `charging` reads it.
    Interp& in;
    runtime::ScriptMemory::Charging charging{in.memoryAccount()};
    uint32_t mark = runtime::RingSuspects::mark();
    int32_t savedDepth;
    Interp::KeptTopLevel savedKeptTop;
    size_t savedLogFrames;
    bool nested;
    explicit ExecuteScope(Interp& i) : in(i), savedDepth(i.depth), savedLogFrames(i.logFrames), nested(i.running_) {
        in.running_ = true;
        // The log of this run starts above the frames that exist now, so `restore` and
        // `declaredArray` leave out those of the interrupted run.
        in.logFrames = in.vmStack.frames.size();
        if (nested) {
            // The outer run's kept top level is set aside and the current one emptied, so the
            // nested program neither sees nor drops it. The destructor puts it back.
            savedKeptTop = std::move(in.keptTop);
            in.keptTop = Interp::KeptTopLevel{};
        } else {
            in.dropKeptTop();
        }
    }
    ~ExecuteScope() {
        in.logFrames = savedLogFrames;
        if (nested) {
            in.dropKeptTop();
            in.keptTop = std::move(savedKeptTop);
            in.depth = savedDepth;
        } else {
            // An outermost run leaves `keptTop` in place, so its locals can still be read after it
            // ends. The next outermost run drops it.
            in.running_ = false;
        }
        // The destructor's body runs before the members are destroyed, so this collection still
        // happens while `charging` is in force.
        RingBreaker::collectSuspects(mark);
        if (in.hasIdleWork()) [[unlikely]]
            in.runIdleWork();
    }
};

void Interp::runIdleWork() {
    if (!idleWork_ || busy()) return;
    // Holds a reference during the call, because the work may release the last other one and would
    // otherwise destroy the interpreter while this method is still running.
    const Ref<Interp> keep(this);
    // The work is moved out and the slot emptied before it runs, so the work can set a new piece
    // without it being overwritten here. The explicit null is needed because a moved-from
    // `std::function` may hold anything.
    const std::function<void()> work = std::move(idleWork_);
    idleWork_ = nullptr;
    work();
}

runtime::ScriptException Interp::positioned(const std::exception& e) const {
    // An exception that already carries an `Error` keeps its own position. Others, including
    // script exceptions that hold a plain value, become an `ECustom` error with their message,
    // placed at the current expression.
    if (const auto* thrown = dynamic_cast<const runtime::ScriptException*>(&e); thrown && errorOf(thrown->value())) return *thrown;
    ErrorDef def = ErrorDef::make(ErrorKind::ECustom, {Dynamic(std::string(e.what()))});
    const Expr* at = curExpr;
    return runtime::ScriptException(Dynamic(at ? runtime::make<Error>(std::move(def), at->pmin, at->pmax, at->origin.str(), at->line)
                                               : runtime::make<Error>(std::move(def), 0, 0, "ScriptHost", 0)));
}

// Imports come first, after at most a package, which comes first of all.
void Interp::checkModulePlacement(const Expr* root) {
    if (root->kind != ExprKind::EBlock) return;
    int imports = 0, packages = 0;
    const List<Expr*>& body = root->exprs;
    for (uint32_t k = 0; k < body.size; ++k) {
        const Expr* s = body[k];
        if (s->kind != ExprKind::EImport && s->kind != ExprKind::EPackage) continue;
        if (s->kind == ExprKind::EImport) {
            // While nothing but packages and imports has come, the index equals their count. For
            // package, import, import the last has index 2 and count 2 and passes; for import,
            // var, import it has index 2 and count 1 and is refused.
            if (static_cast<int>(k) > imports + packages) error(ErrorKind::ECustom, {"Unexpected import"});
            ++imports;
        } else {
            if (k > 0) error(ErrorKind::ECustom, {"Unexpected package"});
            ++packages;
        }
    }
}

Dynamic Interp::execute(const Ref<ExprArena>& arena, const Expr* root) {
    if (!root) return Dynamic();
    std::optional<runtime::ScriptWatch::Call> watched;  // a top level run by the game counts its time
    // The time is counted only if no watched call is under way. A run started from inside one is
    // already covered by the outer call.
    if (runtime::ScriptWatch::idle()) watched.emplace();
    ExecuteScope scope(*this);
    Ref<BytecodeProgram> bytecode;
    try {
        bytecode = BytecodeCompiler::compile(arena, root, this);
    } catch (const std::bad_alloc&) {
        // Takes the position from the root, because `curExpr` is not yet tied to this program
        // while it is being compiled.
        Error::raiseOutOfMemory(root->origin.str(), root->line);
    }
    // The program starts counting from zero. For a nested run, `ExecuteScope` saved the outer
    // depth before this line and restores it at the end.
    depth = 0;
    Dynamic result;
    try {
        result = VirtualMachine::run(*this, *bytecode->main, nullptr, {});
    } catch (const std::bad_alloc&) {  // the machine's memory ran out before the script's limit: a refusal all the same
        runtime::ScriptMemory::noteRefusal(memoryAccount_);
        runtime::throwError("not enough memory");
    }
    // Comes after the run, so a misplaced import or package is reported when the program's effects
    // have already taken place. If the run throws, the check is not reached.
    checkModulePlacement(root);
    return result;
}

}  // namespace hscriptBase

namespace {
using hscriptBase::Interp;
using runtime::Args;
using runtime::Dynamic;
using runtime::Object;

// The cast is unchecked, so `o` must be an `Interp`. The functions that use it are registered for
// this class alone.
Interp* self(Object* o) { return static_cast<Interp*>(o); }
runtime::Ref<runtime::MapObj> mapOrNull(const Dynamic& v) {
    runtime::MapObj* m = v.mapPtr();
    // A map of another flavour is treated like a value that is no map and gives null. A null
    // `variables` makes global lookups find nothing and makes `setGlobal` throw.
    return m && m->flavor == runtime::MapObj::Flavor::String ? runtime::Ref<runtime::MapObj>(m) : nullptr;
}
}  // namespace

LUMEN_CLASS(hscriptBase::Interp, "hscriptBase.Interp", void) {
    b.constructor<>();
    b.property("variables", +[](Object* o) -> Dynamic { return Dynamic(self(o)->variables); },
               +[](Object* o, const Dynamic& v) { self(o)->variables = mapOrNull(v); });
    b.property("dynamicFuncs", +[](Object* o) -> Dynamic { return Dynamic(self(o)->dynamicFuncs); },
               +[](Object* o, const Dynamic& v) { self(o)->dynamicFuncs = mapOrNull(v); });
    b.property("locals", +[](Object* o) -> Dynamic { return Dynamic(self(o)->localsMap()); },
               +[](Object* o, const Dynamic& v) {
                   // A map replaces the scope: names the running code has locals for take the
                   // values of their records; any other name has no place and is dropped.
                   self(o)->resetLocals();
                   // Comes after the reset, so a local that the new map does not name ends up null
                   // instead of keeping its old value.
                   if (auto m = mapOrNull(v)) self(o)->assignLocals(*m);
               });
    b.property("binops", +[](Object* o) -> Dynamic { return Dynamic(self(o)->binops); },
               +[](Object* o, const Dynamic& v) { self(o)->binops = mapOrNull(v); });
    b.property("depth", +[](Object* o) -> Dynamic { return self(o)->depth; },
               +[](Object* o, const Dynamic& v) { self(o)->depth = runtime::toInt(v); });
    b.property("inTry", +[](Object* o) -> Dynamic { return self(o)->inTry; },
               +[](Object* o, const Dynamic& v) { self(o)->inTry = runtime::fromDynamic<bool>(v); });
    b.property("declared", +[](Object* o) -> Dynamic { return Dynamic(self(o)->declaredArray()); },
               +[](Object* o, const Dynamic& v) {
                   // Only shortening is meaningful: the log's entries are the frames' locals.
                   self(o)->restore(v.arrayPtr() ? static_cast<int32_t>(v.arrayPtr()->items.size()) : 0);
               });
    b.property("returnValue", +[](Object* o) -> Dynamic { return self(o)->returnValue; },
               +[](Object* o, const Dynamic& v) { self(o)->returnValue = v; });
    b.property("typecheck", +[](Object* o) -> Dynamic { return self(o)->typecheck; },
               +[](Object* o, const Dynamic& v) { self(o)->typecheck = runtime::fromDynamic<bool>(v); });
    b.property("usingStringTools", +[](Object* o) -> Dynamic { return self(o)->usingStringTools; },
               +[](Object* o, const Dynamic& v) { self(o)->usingStringTools = runtime::fromDynamic<bool>(v); });
    b.property("script", +[](Object* o) -> Dynamic { return self(o)->script; },
               +[](Object* o, const Dynamic& v) { self(o)->setScr(v); });
    b.property("curExpr", +[](Object* o) -> Dynamic { return hscriptBase::exprToValue(self(o)->curExpr); },
               +[](Object* o, const Dynamic& v) {
                   if (v.isNull()) self(o)->curExpr = nullptr;
               });
    b.property("specialObject", +[](Object* o) -> Dynamic { return self(o)->specialObject; },
               +[](Object* o, const Dynamic& v) { self(o)->specialObject = v; });
    b.property("resumeError", +[](Object* o) -> Dynamic { return self(o)->resumeError; },
               +[](Object* o, const Dynamic& v) { self(o)->resumeError = runtime::fromDynamic<bool>(v); });
    b.property("inFunc", +[](Object* o) -> Dynamic { return self(o)->inFunc; },
               +[](Object* o, const Dynamic& v) { self(o)->inFunc = runtime::fromDynamic<bool>(v); });

    // The functions index their arguments without checking, so the counts that end each entry have
    // to cover the highest index read.
    b.method("initOps", +[](Object* o, Args) -> Dynamic { self(o)->initOps(); return Dynamic(); }, 0, 0);
    b.method("posInfos", +[](Object* o, Args) -> Dynamic { return self(o)->posInfos(); }, 0, 0);
    b.method("resetVariables", +[](Object* o, Args) -> Dynamic { self(o)->resetVariables(); return Dynamic(); }, 0, 0);
    b.method("setScr", +[](Object* o, Args a) -> Dynamic { return self(o)->setScr(a[0]); }, 1, 1);
    b.method("restore", +[](Object* o, Args a) -> Dynamic { self(o)->restore(runtime::toInt(a[0])); return Dynamic(); }, 1, 1);
    // Throws the value just as it was given, without adding the current position.
    b.method("rethrow", +[](Object*, Args a) -> Dynamic { throw runtime::ScriptException(a[0]); }, 1, 1);
    b.method("resolve", +[](Object* o, Args a) -> Dynamic { return self(o)->resolve(runtime::Symbol(runtime::toString(a[0]))); }, 1, 1);
    b.method("duplicate", +[](Object*, Args a) -> Dynamic { return Dynamic(Interp::duplicate(a[0].mapPtr())); }, 1, 1);
    b.method("makeIterator", +[](Object* o, Args a) -> Dynamic { return self(o)->makeIterator(a[0]); }, 1, 1);
    b.method("get", +[](Object* o, Args a) -> Dynamic { return self(o)->get(a[0], runtime::Symbol(runtime::toString(a[1]))); }, 2, 2);
    b.method("cnew", +[](Object* o, Args a) -> Dynamic {
        // Takes a copy of the array's items, so a constructor that changes the array does not
        // disturb its own arguments. A value that is no array stands for no arguments.
        runtime::ArrayItems args = a[1].arrayPtr() ? a[1].arrayPtr()->items : runtime::ArrayItems{};
        return self(o)->cnew(runtime::toString(a[0]), args);
    }, 2, 2);
    b.method("error", +[](Object* o, Args a) -> Dynamic {
        hscriptBase::ErrorDef e = hscriptBase::ErrorDef::fromValue(a[0]);
        self(o)->error(e.kind, e.args);
        return Dynamic();
    }, 1, 2);
    b.method("setVar", +[](Object* o, Args a) -> Dynamic { self(o)->setVar(runtime::Symbol(runtime::toString(a[0])), a[1]); return Dynamic(); }, 2, 2);
    b.method("getMapValue", +[](Object* o, Args a) -> Dynamic { return self(o)->getMapValue(a[0], a[1]); }, 2, 2);
    b.method("set", +[](Object* o, Args a) -> Dynamic { return self(o)->set(a[0], runtime::Symbol(runtime::toString(a[1])), a[2]); }, 3, 3);
    b.method("call", +[](Object* o, Args a) -> Dynamic {
        runtime::ArrayItems args = a[2].arrayPtr() ? a[2].arrayPtr()->items : runtime::ArrayItems{};
        return self(o)->call(a[0], a[1], args);
    }, 3, 3);
    b.method("fcall", +[](Object* o, Args a) -> Dynamic {
        runtime::ArrayItems args = a[2].arrayPtr() ? a[2].arrayPtr()->items : runtime::ArrayItems{};
        return self(o)->fcall(a[0], runtime::Symbol(runtime::toString(a[1])), args);
    }, 3, 3);
    b.method("setMapValue", +[](Object* o, Args a) -> Dynamic { self(o)->setMapValue(a[0], a[1], a[2]); return Dynamic(); }, 3, 3);
    b.method("stringToolsFunction", +[](Object* o, Args a) -> Dynamic {
        return self(o)->stringToolsFunction(a[0], runtime::Symbol(runtime::toString(a[1])), a[2]);
    }, 3, 3);
    b.staticMethod("isMap", +[](Object*, Args a) -> Dynamic { return Interp::isMap(a[0]); }, 1, 1);
    // Adds further members to the same class description, so it has to run inside this block.
    hscriptBase::describeEvaluatorSteps(b);
}
