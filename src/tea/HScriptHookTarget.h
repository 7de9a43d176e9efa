#pragma once
// What the play screen asks of a running HScript script: whether it defines a hook, the
// hook's call record, published variables, and its release. The HScript host's script
// object derives from this.
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/Dynamic.h"
#include "runtime/HookName.h"

namespace tea {

class HScriptHookTarget : public runtime::Object {
public:
    // A hook call as the play screen reads it, with no record built.
    struct HookAnswer {
        enum class Outcome { Missing, Failed, Returned };
        Outcome outcome = Outcome::Missing;
        // What the hook returned; for a failed call its first error (with a `message`), or null.
        runtime::Dynamic value;
    };

    // The file path the script was created from.
    std::string origin;
    // The parse error of the source (its message is read as text), or null.
    runtime::Dynamic parsingException;

    virtual bool exists(const std::string& name) = 0;
    // Never throws: a record with `calledFunction`, `succeeded`, `returnValue` and
    // `exceptions` (each with a `message`).
    virtual runtime::Dynamic call(const std::string& func, const runtime::Ref<runtime::ArrayObj>& args) = 0;
    // Missing (and nothing called) when the script does not define the hook, else what
    // `call` would record. This one reads the record; a host may answer without one.
    virtual HookAnswer callHook(const runtime::HookName& hook, const runtime::Ref<runtime::ArrayObj>& args);
    virtual void set(const std::string& name, const runtime::Dynamic& value) = 0;
    // Releases the script and takes it out of the host's registry of loaded files.
    virtual void destroy() = 0;
};

}  // namespace tea
