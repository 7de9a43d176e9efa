#include "lumenlua/FamilySupport.h"

#include "backend/ByClassName.h"
#include "llua/Lua_helper.h"
#include "lumenlua/ZestroLua.h"
#include "runtime/FunctionObj.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

namespace lumenlua {

using runtime::Dynamic;

const Dynamic& CallbackArgs::at(size_t i) const {
    static const Dynamic none;
    return i < args_.size() ? args_[i] : none;
}

std::string CallbackArgs::text(size_t i) const { return runtime::toString(at(i)); }

int32_t CallbackArgs::whole(size_t i) const { return at(i).isNumber() ? runtime::toInt(at(i)) : 0; }

double CallbackArgs::number(size_t i, double fallback) const { return at(i).isNumber() ? at(i).number() : fallback; }

bool CallbackArgs::flag(size_t i, bool fallback) const {
    const Dynamic& v = at(i);
    if (v.isBool()) return v.boolValue();
    if (v.isNumber()) return runtime::toInt(v) != 0;
    return v.isNull() ? fallback : false;
}

runtime::Ref<runtime::ArrayObj> CallbackArgs::list(size_t i) const { return runtime::Ref<runtime::ArrayObj>(at(i).arrayPtr()); }

void addFamilyFunction(ZestroLua& script, const char* name, FamilyFunction body, bool local) {
    const Dynamic function(runtime::makeFunction([body = std::move(body)](runtime::Args args) { return body(CallbackArgs(args)); }));
    if (local) script.addLocalCallback(name, function);
    else if (lua_State* L = script.state()) llua::Lua_helper::add_callback(L, name, function);
}

Dynamic runningPlayScreen() {
    Dynamic game = backend::byname::staticOf("states.PlayState", "instance");
    if (game.isNull()) runtime::throwError("Null Object Reference");
    return game;
}

std::vector<std::string> splitText(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == separator) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return pieces;
}

}  // namespace lumenlua
