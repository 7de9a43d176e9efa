/*
 * Keeps classes and enums findable by dotted name. Class pointers are stored as given, while enums
 * are built and owned here. For both, the first registration of a name wins and a later one
 * changes nothing.
 */
#include "runtime/Registry.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace runtime {
namespace {
struct Tables {
    std::vector<const ClassInfo*> classes;
    std::unordered_map<std::string, const ClassInfo*> classByName;
    // A deque, since emplace_back must not move the entries that enumByName and returned
    // references point to.
    std::deque<EnumInfo> enums;
    std::unordered_map<std::string, const EnumInfo*> enumByName;
};
Tables& tables() {
    // Built on the first call, so static initialisers in other files can register whatever their
    // order.
    static Tables t;
    return t;
}
}  // namespace

void Registry::addClass(const ClassInfo* c) {
    Tables& t = tables();
    if (t.classByName.emplace(c->name, c).second) t.classes.push_back(c);
}

const EnumInfo& Registry::defineEnum(std::string name, std::vector<EnumInfo::Constructor> constructors) {
    Tables& t = tables();
    if (auto it = t.enumByName.find(name); it != t.enumByName.end()) return *it->second;
    // Copies name, which the next line still needs for the key.
    const EnumInfo& e = t.enums.emplace_back(name, std::move(constructors));
    t.enumByName.emplace(std::move(name), &e);
    return e;
}

// A slot lacking get or set is skipped, as are kinds up to String.
void Registry::releaseStatics() {
    for (const ClassInfo* c : tables().classes)
        for (const Member& m : c->members)
            if (m.isStatic && m.kind == Member::Kind::Var && m.get && m.set && m.get(nullptr).kind() > ValueKind::String) m.set(nullptr, Dynamic());
}

const ClassInfo* Registry::findClass(std::string_view dottedName) {
    Tables& t = tables();
    auto it = t.classByName.find(std::string(dottedName));
    return it == t.classByName.end() ? nullptr : it->second;
}

const EnumInfo* Registry::findEnum(std::string_view dottedName) {
    Tables& t = tables();
    auto it = t.enumByName.find(std::string(dottedName));
    return it == t.enumByName.end() ? nullptr : it->second;
}

const std::vector<const ClassInfo*>& Registry::classes() { return tables().classes; }

}  // namespace runtime
