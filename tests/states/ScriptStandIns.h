#pragma once
// Until the HScript host is linked in, a stand-in under its class name. It enters the
// host's registry of loaded files and reads its file for what to do: a first line
// "parse error: <message>" fails to parse, a line "onCreate fails: <message>" defines an
// "onCreate" that fails with that message (a backslash and n in it stand for a line break).
#include <fstream>
#include <sstream>

#include "runtime/AnonObj.h"
#include "runtime/MapObj.h"
#include "runtime/Registry.h"
#include "states/FakeScripts.h"
#include "states/PlayState.h"

namespace standin {

inline HookLog hscriptLog;
inline runtime::Dynamic hscriptGlobal = runtime::Dynamic(runtime::makeMap(runtime::MapObj::Flavor::String));

class StandInHScript : public FakeHScript {
public:
    explicit StandInHScript(const std::string& file) : FakeHScript(file, hscriptLog) {
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const auto after = [&](const std::string& key) {
            const size_t at = text.find(key);
            if (at == std::string::npos) return std::optional<std::string>();
            std::string rest = text.substr(at + key.size());
            rest = rest.substr(0, rest.find('\n'));
            for (size_t i; (i = rest.find("\\n")) != std::string::npos;) rest.replace(i, 2, "\n");
            return std::optional<std::string>(rest);
        };
        if (auto message = after("parse error: ")) {
            auto error = runtime::makeAnon();
            error->set(runtime::Symbol("message"), runtime::Dynamic(*message));
            parsingException = runtime::Dynamic(error);
        }
        if (auto message = after("onCreate fails: ")) failures["onCreate"] = *message;
        hscriptGlobal.mapPtr()->set(runtime::Dynamic(file), runtime::Dynamic(this));
    }
    void destroy() override {
        FakeHScript::destroy();
        hscriptGlobal.mapPtr()->remove(runtime::Dynamic(origin));
    }
};

inline void linkHScript() {
    hscriptGlobal.mapPtr()->clear();
    if (runtime::Registry::findClass("lumenlua.HScript")) return;
    static runtime::ClassInfo host("tea.ScriptHost", nullptr);
    runtime::Member global;
    global.kind = runtime::Member::Kind::Var;
    global.isStatic = true;
    global.name = runtime::Symbol("global");
    global.get = +[](runtime::Object*) { return hscriptGlobal; };
    global.set = +[](runtime::Object*, const runtime::Dynamic&) {};
    host.members.push_back(global);
    runtime::Registry::addClass(&host);
    static runtime::ClassInfo info("lumenlua.HScript", &host);
    info.construct = +[](runtime::Args a) { return runtime::Ref<runtime::Object>(runtime::adoptNew(new StandInHScript(runtime::toString(a[1])))); };
    info.ctorMinArgs = info.ctorMaxArgs = 3;
    runtime::Registry::addClass(&info);
}

}  // namespace standin
