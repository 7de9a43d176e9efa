#pragma once
// What the play screen asks of a running HScript script: whether it defines a hook, the
// hook's call record, published variables, and its release. The HScript host's script
// object derives from this.
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/Dynamic.h"

namespace tea {

class HScriptHookTarget : public runtime::Object {
public:
    // The file path the script was created from.
    std::string origin;
    // The parse error of the source (its message is read as text), or null.
    runtime::Dynamic parsingException;

    virtual bool exists(const std::string& name) = 0;
    // Never throws: a record with `calledFunction`, `succeeded`, `returnValue` and
    // `exceptions` (each with a `message`).
    virtual runtime::Dynamic call(const std::string& func, const runtime::Ref<runtime::ArrayObj>& args) = 0;
    virtual void set(const std::string& name, const runtime::Dynamic& value) = 0;
    // Releases the script and takes it out of the host's registry of loaded files.
    virtual void destroy() = 0;
};

}  // namespace tea
