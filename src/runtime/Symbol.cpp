#include "runtime/Symbol.h"

#include <deque>
#include <unordered_map>
#include <vector>

#include "runtime/ScriptMemory.h"

namespace runtime {
namespace {
struct Passing {
    std::string name;
    uint32_t holds = 0;
    bool kept = false;  // interned for good since
    ScriptMemory::Account account = ScriptMemory::kNone;
};
struct Table {
    std::deque<std::string> names{std::string()};  // deque: stable addresses for the views
    std::deque<Passing> passing;                    // by number without kPassing; freed ones are empty
    std::vector<uint32_t> freePassing;
    std::unordered_map<std::string_view, uint32_t> ids{{std::string_view(), 0}};
};
Table& table() {
    static Table* const t = new Table;  // never destroyed: values freed at exit still let go of their names
    return *t;
}

// What a name costs while it is kept: the text, its string, the table's node and bucket.
size_t bytesOf(std::string_view name) {
    constexpr size_t kTableBytes = 64;
    return sizeof(std::string) + kTableBytes + (name.size() > 15 ? name.size() + 1 : 0);
}
}  // namespace

uint32_t Symbol::intern(std::string_view name) {
    Table& t = table();
    if (auto it = t.ids.find(name); it != t.ids.end()) {
        if (it->second & kPassing) t.passing[it->second & ~kPassing].kept = true;
        return it->second;
    }
    auto id = static_cast<uint32_t>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(t.names.back(), id);
    // A name a script's code adds is kept for good, so it stays counted in that script's account.
    ScriptMemory::count(bytesOf(name));
    return id;
}

Symbol Symbol::holdText(std::string_view name) {
    Table& t = table();
    if (auto it = t.ids.find(name); it != t.ids.end()) {
        const Symbol found(it->second);
        found.hold();
        return found;
    }
    // Made for a script's write, so refused with it past the script's limit.
    const ScriptMemory::Account account = ScriptMemory::current();
    if (!ScriptMemory::take(account, bytesOf(name))) ScriptMemory::refuse();
    uint32_t index;
    if (t.freePassing.empty()) {
        index = static_cast<uint32_t>(t.passing.size());
        t.passing.emplace_back();
        t.freePassing.reserve(t.passing.size());  // so that freeing one never allocates
    } else {
        index = t.freePassing.back();
        t.freePassing.pop_back();
    }
    Passing& p = t.passing[index];
    p.name.assign(name);
    p.holds = 1;
    p.kept = false;
    p.account = account;
    t.ids.emplace(p.name, index | kPassing);
    return Symbol(index | kPassing);
}

void Symbol::holdPassing(uint32_t id) noexcept { ++table().passing[id & ~kPassing].holds; }

void Symbol::releasePassing(uint32_t id) noexcept {
    Table& t = table();
    const uint32_t index = id & ~kPassing;
    Passing& p = t.passing[index];
    if (--p.holds > 0 || p.kept) return;
    t.ids.erase(p.name);
    ScriptMemory::giveBack(p.account, bytesOf(p.name));
    std::string().swap(p.name);
    t.freePassing.push_back(index);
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

const std::string& Symbol::str() const {
    const Table& t = table();
    return id_ & kPassing ? t.passing[id_ & ~kPassing].name : t.names[id_];
}

}  // namespace runtime
