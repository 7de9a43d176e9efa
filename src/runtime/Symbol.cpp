#include "runtime/Symbol.h"

#include <deque>
#include <unordered_map>

#include "runtime/ScriptMemory.h"

namespace runtime {
namespace {
struct Table {
    std::deque<std::string> names{std::string()};  // deque: stable addresses for the views
    std::unordered_map<std::string_view, uint32_t> ids{{std::string_view(), 0}};
};
Table& table() {
    static Table t;
    return t;
}
}  // namespace

uint32_t Symbol::intern(std::string_view name) {
    Table& t = table();
    if (auto it = t.ids.find(name); it != t.ids.end()) return it->second;
    auto id = static_cast<uint32_t>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(t.names.back(), id);
    // A name a script's write adds is kept for good, so it stays counted in that script's
    // account: the text, its string, the table's node and bucket.
    constexpr size_t kTableBytes = 64;
    ScriptMemory::count(sizeof(std::string) + kTableBytes + (name.size() > 15 ? name.size() + 1 : 0));
    return id;
}

Symbol Symbol::existing(std::string_view name) {
    const Table& t = table();
    auto it = t.ids.find(name);
    return Symbol(it == t.ids.end() ? 0 : it->second);
}

std::optional<Symbol> Symbol::interned(std::string_view name) {
    const Table& t = table();
    auto it = t.ids.find(name);
    if (it == t.ids.end()) return std::nullopt;
    return Symbol(it->second);
}

const std::string& Symbol::str() const { return table().names[id_]; }

}  // namespace runtime
