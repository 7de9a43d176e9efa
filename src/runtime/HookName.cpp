#include "runtime/HookName.h"

#include <memory>
#include <unordered_map>

namespace runtime {

const HookName& HookName::of(const std::string& text) {
    // Node-held, so references handed out stay valid as the table grows.
    static std::unordered_map<std::string, std::unique_ptr<HookName>> names;
    auto [at, added] = names.try_emplace(text);
    if (added) at->second.reset(new HookName(text, names.size() - 1));
    return *at->second;
}

}  // namespace runtime
