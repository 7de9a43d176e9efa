/*
 * Keeps one HookName per text in a table whose entries are never removed. Once kMaxKept names are
 * held, a new text is built in the caller's spare, if one was passed, and lasts only as long as
 * that.
 */
#include "runtime/HookName.h"

#include <memory>
#include <unordered_map>

namespace runtime {

const HookName* HookName::find(const std::string& text, bool keepAlways) {
    // Node-held, so references handed out stay valid as the table grows.
    static std::unordered_map<std::string, std::unique_ptr<HookName>> names;
    if (auto at = names.find(text); at != names.end()) return at->second.get();
    if (!keepAlways && names.size() >= kMaxKept) return nullptr;
    auto& added = names[text];
    // The entry is already in the table here, so the first name gets 0.
    added.reset(new HookName(text, names.size() - 1));
    return added.get();
}

const HookName& HookName::of(const std::string& text) { return *find(text, true); }

const HookName& HookName::of(const std::string& text, std::optional<HookName>& spare) {
    if (const HookName* kept = find(text, false)) return *kept;
    return spare.emplace(text);
}

}  // namespace runtime
