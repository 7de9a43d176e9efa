#pragma once
// What the play screen asks of a running Lua script: hooks called by name, variables
// published by name, and the stop at tear-down. The Lua host's script object derives from
// this, so the play screen's hook distribution knows nothing of the Lua state behind it.
#include <string>

#include "runtime/HookName.h"
#include "runtime/ArrayObj.h"
#include "runtime/Dynamic.h"

namespace lumenlua {

class LuaHookTarget : public runtime::Object {
public:
    // The path the script was started from.
    std::string scriptName;
    // Set when the script stopped itself; the next hook walk drops it.
    bool closed = false;

    // Never null: a missing function, a failed call or no result answer Function_Continue.
    virtual runtime::Dynamic call(const std::string& func, const runtime::Ref<runtime::ArrayObj>& args) = 0;
    // The same call with the name interned, where a script may keep what it resolved for the
    // name; null stands for Function_Continue, so the hot path compares no marker text.
    virtual runtime::Dynamic callHook(const runtime::HookName& hook, const runtime::Ref<runtime::ArrayObj>& args) {
        return call(hook.text, args);
    }
    // Ignored once the script's state is gone.
    virtual void set(const std::string& variable, const runtime::Dynamic& data) = 0;
    virtual void stop() = 0;
};

}  // namespace lumenlua
