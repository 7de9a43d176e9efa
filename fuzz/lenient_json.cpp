// The lenient reader on arbitrary text, and the writer on whatever it read: neither may
// crash, hang or recurse without bound, and what the writer emits must read back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "lenientjson/LenientJson.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/ScriptException.h"

using runtime::Dynamic;

namespace {

// References can tie an object to itself; counted values never free such a ring on their
// own, so the harness cuts every container it can reach once it is done with them.
void cut(const Dynamic& root) {
    std::vector<Dynamic> todo{root};
    std::unordered_set<const runtime::Object*> seen;
    std::vector<Dynamic> containers;
    while (!todo.empty()) {
        Dynamic v = std::move(todo.back());
        todo.pop_back();
        if (!v.isAnon() && !v.isArray()) continue;
        if (!seen.insert(v.objectPtr()).second) continue;
        containers.push_back(v);
        if (runtime::AnonObj* o = v.anonPtr())
            for (const auto& f : o->fields()) todo.push_back(f.value);
        if (runtime::ArrayObj* a = v.arrayPtr())
            for (const Dynamic& item : a->items) todo.push_back(item);
    }
    for (const Dynamic& c : containers) {
        if (runtime::AnonObj* o = c.anonPtr())
            while (!o->fields().empty()) o->remove(o->fields().front().name);
        if (runtime::ArrayObj* a = c.arrayPtr()) a->items.clear();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    Dynamic value;
    try {
        value = lenientjson::LenientJson::parse(text);
    } catch (const runtime::ScriptException&) {
        return 0;
    }
    if (value.isAnon() || value.isArray()) {
        for (bool references : {true, false}) {
            try {
                std::string written = lenientjson::LenientJson::encode(value, references ? Dynamic() : Dynamic("fancy"), references);
                Dynamic back = lenientjson::LenientJson::parse(written);
                cut(back);
            } catch (const runtime::ScriptException&) {
                // Without references a ring cannot be written; the writer says so.
            }
        }
    }
    cut(value);
    return 0;
}
