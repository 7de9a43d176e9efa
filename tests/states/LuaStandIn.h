#pragma once
// Until the Lua host is linked in, a stand-in under its class name: created with a script
// path, it joins the running play screen's scripts as the real one does and answers hooks
// from a table shared by all stand-ins.
#include "runtime/Registry.h"
#include "states/FakeScripts.h"
#include "states/PlayState.h"

namespace standin {

inline HookLog luaLog;
inline std::map<std::string, runtime::Dynamic> luaAnswers;

class StandInLua : public FakeLua {
public:
    explicit StandInLua(const std::string& path) : FakeLua(path, luaLog) {
        answers = luaAnswers;
        states::PlayState::instance->luaArray->items.emplace_back(this);
        call("onCreate", runtime::makeArray());
    }
};

inline void linkLua() {
    luaLog.clear();
    luaAnswers.clear();
    if (runtime::Registry::findClass("lumenlua.ZestroLua")) return;
    static runtime::ClassInfo info("lumenlua.ZestroLua", nullptr);
    info.construct = +[](runtime::Args a) { return runtime::Ref<runtime::Object>(new StandInLua(runtime::toString(a[0]))); };
    info.ctorMinArgs = info.ctorMaxArgs = 1;
    runtime::Registry::addClass(&info);
}

}  // namespace standin
