#pragma once
// The interpreter of one HScript script: its globals (`variables`), its local scope, the
// operator table, the switches and counters, and the link to the script host that owns it.
//
// Programs are compiled to bytecode (Bytecode.h) and run by the dispatch loop (VirtualMachine);
// `locals` and `declared` are the running frame's live locals and the log of declarations,
// offered to reflection and the host as maps and arrays built on demand. Failures are
// hscriptBase::Error records thrown as runtime::ScriptException values.
//
// Always held by a runtime::Ref (make<Interp>()): function values refer to it through a
// handle that goes null when it is destroyed, so an orphaned function fails cleanly.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "hscriptBase/Error.h"
#include "hscriptBase/LocalRecord.h"
#include "hscriptBase/RingBreaker.h"
#include "hscriptBase/VmStack.h"
#include "runtime/AnonObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/FunctionObj.h"
#include "runtime/MapObj.h"
#include "runtime/ScriptException.h"
#include "runtime/ScriptMemory.h"
#include "runtime/Symbol.h"

namespace hscriptBase {

struct Proto;

// Lets function values and operator entries outlive their interpreter safely.
class InterpHandle final : public runtime::Object {
public:
    Interp* interp = nullptr;
};

// A cached lookup of one global name in `variables`.
struct GlobalCache {
    const runtime::MapObj* map = nullptr;
    uint64_t stamp = 0;
    size_t pos = 0;
};

// A cached member of a registered class, for one field or method node. A plain slot's place
// in the object is kept too: it is the same in every object of the class, since the member
// reaches it through the class that registered it.
struct MemberCache {
    const runtime::ClassInfo* cls = nullptr;
    const runtime::Member* member = nullptr;
    runtime::Member::Plain plain = runtime::Member::Plain::None;
    uint32_t offset = 0;  // of a plain slot, from the object's address

    // Caches `m` (or nothing) for the class `c`, with the place of a plain slot in `obj`.
    void learn(const runtime::ClassInfo* c, const runtime::Member* m, runtime::Object* obj) {
        cls = c;
        member = m;
        plain = m ? m->plain : runtime::Member::Plain::None;
        offset = plain != runtime::Member::Plain::None
                     ? static_cast<uint32_t>(static_cast<char*>(m->address(obj)) - reinterpret_cast<char*>(obj))
                     : 0;
    }
    // The cached member's value in obj, read in place when it is a plain slot.
    [[gnu::always_inline]] runtime::Dynamic read(runtime::Object* obj) const {
        const char* at = reinterpret_cast<const char*>(obj) + offset;
        switch (plain) {
            case runtime::Member::Plain::Double: return runtime::Dynamic(*reinterpret_cast<const double*>(at));
            case runtime::Member::Plain::Int: return runtime::Dynamic(*reinterpret_cast<const int32_t*>(at));
            case runtime::Member::Plain::Bool: return runtime::Dynamic(*reinterpret_cast<const bool*>(at));
            case runtime::Member::Plain::None: break;
        }
        return member->get(obj);
    }
    // Whether write() stores v in place: a plain slot, and v of its type (what its setter
    // would store).
    [[gnu::always_inline]] bool writesInPlace(const runtime::Dynamic& v) const {
        switch (plain) {
            case runtime::Member::Plain::Double: return v.isNumber();
            case runtime::Member::Plain::Int: return v.isInt();
            case runtime::Member::Plain::Bool: return v.isBool();
            case runtime::Member::Plain::None: break;
        }
        return false;
    }
    // Writes the cached member of obj, in place when writesInPlace(v); through the setter
    // otherwise. Either way a cache watching the object sees the write.
    [[gnu::always_inline]] void write(runtime::Object* obj, const runtime::Dynamic& v) const {
        obj->noteWrite();
        if (!writesInPlace(v)) return member->set(obj, v);
        char* at = reinterpret_cast<char*>(obj) + offset;
        if (plain == runtime::Member::Plain::Double)
            *reinterpret_cast<double*>(at) = v.number();
        else if (plain == runtime::Member::Plain::Int)
            *reinterpret_cast<int32_t*>(at) = v.intValue();
        else
            *reinterpret_cast<bool*>(at) = v.boolValue();
    }
};

class Interp : public runtime::Object {
    LUMEN_OBJECT(Interp)
    using Dynamic = runtime::Dynamic;
    using Symbol = runtime::Symbol;

    // Deepest nesting of script function calls before the call fails with a clear error. The
    // calls also stop before they would use up the thread's stack (frames are larger in
    // instrumented builds), whichever comes first.
    static constexpr int32_t kMaxCallDepth = 2000;

    Interp();
    ~Interp() override;

    // Runs a whole program: fresh locals at depth 0, then the placement checks of package and
    // import declarations. Errors are thrown to the caller.
    Dynamic execute(const runtime::Ref<ExprArena>& arena, const Expr* program);
    Dynamic execute(const Tree& tree) { return execute(tree.arena, tree.root); }
    // The placement checks of package and import declarations, once a program has run.
    void checkModulePlacement(const Expr* root);

    // Name resolution: local, then the special object's fields, then `variables`.
    Dynamic resolve(Symbol name);
    // Writes a global, checked against the type of its current value when `typecheck` is on.
    void setVar(Symbol name, const Dynamic& value);
    Dynamic get(const Dynamic& o, Symbol name);
    Dynamic set(const Dynamic& o, Symbol name, const Dynamic& value);
    Dynamic fcall(const Dynamic& o, Symbol name, runtime::Args args);
    Dynamic call(const Dynamic& o, const Dynamic& fn, runtime::Args args);
    Dynamic cnew(std::string_view className, runtime::Args args);
    // `new` of what the class name was found to be (`known`: a local or variable, even null).
    Dynamic construct(std::string_view className, Dynamic found, bool known, runtime::Args args);
    // Map reads and writes run for every `m[k]`: kept inline.
    static bool isMap(const Dynamic& v) { return v.isMap() || isMapTypeName(v); }
    [[gnu::always_inline]] Dynamic getMapValue(const Dynamic& map, const Dynamic& key) {
        if (!map.isMap()) invalidCast();
        return static_cast<const runtime::MapObj*>(map.objectPtr())->get(key);
    }
    [[gnu::always_inline]] void setMapValue(const Dynamic& map, const Dynamic& key, const Dynamic& value) {
        if (!map.isMap()) invalidCast();
        static_cast<runtime::MapObj*>(map.objectPtr())->set(key, value);
    }
    // The value itself, made iterable: arrays, maps and range iterators pass as they are.
    Dynamic makeIterator(Dynamic v);
    // The string-tools call of `o.name(args)`, or null when it does not apply.
    Dynamic stringToolsFunction(const Dynamic& o, Symbol name, const Dynamic& args);
    void resetVariables();
    void initOps();
    Dynamic posInfos() const;
    // Undoes declarations until the log has `length` entries: the locals past it are emptied.
    void restore(int32_t length);
    // The values of the records in `records` (name -> {r}) for the locals of those names.
    void assignLocals(const runtime::MapObj& records);
    Dynamic setScr(const Dynamic& s);
    static runtime::Ref<runtime::MapObj> duplicate(const runtime::MapObj* m);
    // Raises a run-time error at curExpr, unless resumeError holds (then it returns).
    void error(ErrorKind kind, std::vector<Dynamic> args = {});

    // The host's view of the current scope: name -> local record {r, ...}, a new map each time.
    runtime::Ref<runtime::MapObj> localsMap();
    runtime::Ref<runtime::ArrayObj> declaredArray();
    // Empties the current scope and the log (the host's resetInterp).
    void resetLocals();
    // The locals of the last program's top level, which live on after it ran: its registers
    // as the run left them, and where.
    struct KeptTopLevel {
        runtime::Ref<runtime::Object> program;  // the BytecodeProgram that owns `proto`
        const Proto* proto = nullptr;
        uint32_t pc = 0;
        std::vector<Dynamic> regs;
    };
    KeptTopLevel keptTop;
    // Lets go of the kept top level, noting what it held for the ring breaker.
    void dropKeptTop();
    // A local of the current scope by name: the running script call's, else the top level's.
    bool findLocal(Symbol name, Dynamic& out);

    // Whether a call or a run of this interpreter is on the stack.
    bool busy() const { return depth > 0 || running_; }
    // Runs `work` once no call or run of this interpreter is on the stack: at the end of the
    // outermost one. A script host destroyed from inside its own call is torn down there.
    void whenIdle(std::function<void()> work) { idleWork_ = std::move(work); }
    bool hasIdleWork() const { return static_cast<bool>(idleWork_); }
    // At the end of each call and run: the waiting work, once idle. May free this interpreter,
    // so the caller touches it no more.
    void runIdleWork();
    // The interpreter's waiting work, once a call from outside the script's code has ended and
    // given its registers back (the work may free the interpreter and its stacks).
    struct IdleWorkAfterCall {
        Interp& in;
        ~IdleWorkAfterCall() {
            if (in.hasIdleWork()) [[unlikely]]
                in.runIdleWork();
        }
    };
    // What a function the game called back threw, as an error record: a thrown value or a
    // failure of native code gets the position of the node the interpreter last entered (where
    // it was thrown), so its line names the script and the line as a hook's error does.
    runtime::ScriptException positioned(const std::exception& e) const;

    // What the script's values hold is counted here, while its code runs (ScriptMemory).
    runtime::ScriptMemory::Account memoryAccount() const { return memoryAccount_; }

    // Script-visible state (reflection reads and writes these by name).
    runtime::Ref<runtime::MapObj> variables;
    runtime::Ref<runtime::MapObj> dynamicFuncs;
    runtime::Ref<runtime::MapObj> binops;
    int32_t depth = 0;
    bool inTry = false;
    Dynamic returnValue;
    bool typecheck = true;
    bool usingStringTools = false;
    Dynamic script;
    const Expr* curExpr = nullptr;
    Dynamic specialObject;
    bool resumeError = false;
    bool inFunc = false;

    // ---- what the dispatch loop uses ----
    runtime::Ref<InterpHandle> handle;
    VmStack vmStack;       // the frames and registers of the script calls in progress
    // The entries of the log that no frame's registers hold: the locals continues kept.
    std::vector<VmStack::KeptLocal> declared;
    size_t logFrames = 0;  // the first frame of the run under way: the log shows its locals on

    const Dynamic* lookupGlobal(const Dynamic& key, GlobalCache& cache) const;
    // The usual case, no special object and the cached position still good, kept inline.
    const Dynamic* cachedGlobal(const GlobalCache& cache) const {
        const runtime::MapObj* m = variables.get();
        if (m && cache.map == m && cache.stamp == m->layoutStamp() && !hasSpecialObject()) return &m->valueAt(cache.pos);
        return nullptr;
    }
    Dynamic resolveGlobal(Symbol name, const Dynamic& key, GlobalCache& cache) {
        if (const Dynamic* v = cachedGlobal(cache)) return *v;
        return resolveGlobalSlow(name, key, cache);
    }
    Dynamic resolveGlobalSlow(Symbol name, const Dynamic& key, GlobalCache& cache);
    void setGlobal(Symbol name, const Dynamic& key, const Dynamic& value, GlobalCache& cache);
    bool fromSpecialObject(Symbol name, Dynamic& out) const;
    // Read before every cached global, so kept inline: the default record has `obj` first.
    bool hasSpecialObject() const {
        if (specialObject.isAnon()) {
            const Dynamic* o = static_cast<const runtime::AnonObj*>(specialObject.objectPtr())->find(specialObjField_);
            return o && !o->isNull();
        }
        return !specialObject.isNull();
    }
    [[gnu::noinline]] void unknownVariable(const Dynamic& name);
    Dynamic getCached(const Dynamic& o, Symbol name, MemberCache& cache) {
        if (o.isObject()) {
            Object* obj = o.objectPtr();
            if (obj->classInfo() == cache.cls && cache.member && !obj->isDestroyed()) return cache.read(obj);
        }
        return getSlow(o, name, cache);
    }
    Dynamic getSlow(const Dynamic& o, Symbol name, MemberCache& cache);
    Dynamic fcallCached(const Dynamic& o, Symbol name, runtime::Args args, MemberCache& cache);
    Dynamic setCached(const Dynamic& o, Symbol name, const Dynamic& value, MemberCache& cache) {
        if (o.isObject()) {
            Object* obj = o.objectPtr();
            if (obj->classInfo() == cache.cls && cache.member && !obj->isDestroyed()) {
                cache.write(obj, value);
                return value;
            }
        }
        return setSlow(o, name, value, cache);
    }
    Dynamic setSlow(const Dynamic& o, Symbol name, const Dynamic& value, MemberCache& cache);
    // Whether a value may be stored under a declared type name (the typed-variable check).
    bool typeAccepts(const DeclType& t, const Dynamic& v);
    bool typeAccepts(const std::string& t, const Dynamic& v);
    // The bounds of a range, checked as "..." checks them.
    void rangeBounds(const Dynamic& lo, const Dynamic& hi, int32_t& min, int32_t& max);
    bool isOfType(const Dynamic& v, const Dynamic& type) const;
    [[noreturn]] void raise(ErrorKind kind, std::vector<Dynamic> args);

    // The operator table holds exactly the built-in entries (the operators compile as themselves).
    bool opsPristine() const { return binops.get() == pristineOps_ && pristineOps_->version() == pristineVersion_; }
    bool checkOps();
    runtime::Ref<runtime::FunctionObj> builtinOps[kOpCount];

    static bool isMapTypeName(const Dynamic& v);
    [[noreturn, gnu::noinline]] static void invalidCast();
    // Fallback classes for the basic type names when nothing else registered them.
    static const runtime::ClassInfo* basicType(const char* name);

private:
    friend struct ExecuteScope;
    const runtime::MapObj* pristineOps_ = nullptr;
    uint64_t pristineVersion_ = 0;
    const runtime::MapObj* failedOps_ = nullptr;  // the last table found not pristine
    uint64_t failedVersion_ = 0;
    bool running_ = false;  // inside execute
    const runtime::ScriptMemory::Account memoryAccount_ = runtime::ScriptMemory::open();  // the running script's when a script makes it
    std::function<void()> idleWork_;
    const Symbol specialObjField_{"obj"};
};

}  // namespace hscriptBase
