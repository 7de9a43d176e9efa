/*
 * Compares and hashes nested enum values, both without recursion. Comparison works through a list
 * of value pairs and stops at the first difference; hashing reads a bounded number of arguments
 * breadth first. The two must agree: values that compare equal as keys have to give the same hash,
 * so a change to one rule may need a change to the other.
 */
#include "runtime/EnumValueObj.h"

#include <functional>
#include <string>
#include <unordered_set>
#include <utility>

#include "runtime/EnumInfo.h"
#include "runtime/Values.h"

namespace runtime {
namespace {

using Pair = std::pair<const EnumValueObj*, const EnumValueObj*>;
struct PairHash {
    size_t operator()(const Pair& p) const { return std::hash<const void*>()(p.first) * 31 ^ std::hash<const void*>()(p.second); }
};

uint64_t mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull; }

// Equal arguments other than enum values hash alike: numbers by value (1 == 1.0 == true),
// texts by their text; other values compare by identity or not at all, and add nothing.
uint64_t argumentHash(const Dynamic& v) {
    if (v.isBool()) return std::hash<double>()(v.boolValue() ? 1.0 : 0.0);
    // Both zeros compare equal, so -0.0 is hashed as 0.0.
    if (v.isNumber()) return std::hash<double>()(v.number() == 0 ? 0.0 : v.number());
    if (v.isString()) return std::hash<std::string>()(v.stringValue());
    return v.isNull() ? 1 : 2;
}

}  // namespace

const std::string& EnumValueObj::name() const { return enumInfo->constructors[index].name.str(); }

bool EnumValueObj::equal(const EnumValueObj& a, const EnumValueObj& b, Arguments how) {
    std::vector<Pair> todo;
    std::unordered_set<Pair, PairHash> queued;
    for (Pair next{&a, &b};;) {
        const auto [x, y] = next;
        if (x != y) {
            if (x->enumInfo != y->enumInfo || x->index != y->index || x->args.size() != y->args.size()) return false;
            for (size_t i = 0; i < x->args.size(); ++i) {
                const Dynamic &u = x->args[i], &v = y->args[i];
                if (u.isEnumValue() && v.isEnumValue()) {
                    const Pair inner{u.enumValuePtr(), v.enumValuePtr()};
                    // When each value holds one shared child twice, 30 levels deep, there are 2^30
                    // paths but only about 30 pairs; the set keeps the work to the pairs.
                    if (inner.first != inner.second && queued.insert(inner).second) todo.push_back(inner);
                } else if (how == Arguments::AsKeys && (u.isString() != v.isString() || u.isEnumValue() != v.isEnumValue())) {
                    return false;
                } else if (!equals(u, v)) {
                    return false;
                }
            }
        }
        if (todo.empty()) return true;
        next = todo.back();
        todo.pop_back();
    }
}

uint64_t EnumValueObj::hash() const {
    constexpr size_t kHashed = 32;  // arguments looked at
    // One slot for this value and one for each of the 32 arguments that can be looked at.
    const EnumValueObj* queue[kHashed + 1];
    size_t head = 0, tail = 0, looked = 0;
    queue[tail++] = this;
    uint64_t h = 0;
    while (head < tail) {
        const EnumValueObj* e = queue[head++];
        // enumInfo is hashed by address, so a hash is good only within this run of the process.
        h = mix(h, std::hash<const void*>()(e->enumInfo) ^ static_cast<uint64_t>(e->index));
        for (const Dynamic& arg : e->args) {
            // The 33rd argument ends the hash; values that differ only from there on collide, and
            // equal() tells them apart.
            if (looked++ == kHashed) return h;
            if (!arg.isEnumValue()) h = mix(h, argumentHash(arg));
            else if (tail <= kHashed) queue[tail++] = arg.enumValuePtr();
        }
    }
    return h;
}

}  // namespace runtime
