#include "animatlas/data/AnimationData.h"

#include <algorithm>
#include <vector>

#include "runtime/AnonObj.h"
#include "runtime/Values.h"

namespace animatlas::data {

using runtime::Dynamic;
using runtime::Symbol;

Dynamic AnimationData::setFieldBool(const Dynamic& record, std::span<const Symbol> names, const Dynamic& value) {
    runtime::AnonObj* obj = record.anonPtr();
    if (!obj) return {};
    for (Symbol name : names) {
        if (!value.isNull()) {
            obj->set(name, value);
            return value;
        }
        if (const Dynamic* found = obj->find(name)) return *found;
    }
    return {};
}

std::optional<std::string> AnimationData::asText(const Dynamic& v) {
    if (v.isNull()) return std::nullopt;
    return v.isString() ? v.stringValue() : runtime::toString(v);
}

int32_t AnimationData::asInt(const Dynamic& v) {
    if (!v.isString()) return runtime::toInt(v);
    const std::string& s = v.stringValue();
    size_t i = s.find_first_not_of(" \t\r\n");
    if (i == std::string::npos) return 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
    uint32_t n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) n = n * 10 + static_cast<uint32_t>(s[i] - '0');
    return static_cast<int32_t>(negative ? 0u - n : n);
}

double AnimationData::asNumber(const Dynamic& v) { return runtime::toFloat(v); }

bool AnimationData::asFlag(const Dynamic& v) { return asInt(v) != 0; }

Dynamic AnimationData::asList(const Dynamic& v) { return v.isArray() ? v : Dynamic(); }

std::optional<std::array<double, 16>> AnimationData::matrixOf(const Dynamic& m3d) {
    std::array<double, 16> m{};
    if (runtime::ArrayObj* list = m3d.arrayPtr()) {
        for (size_t i = 0; i < m.size() && i < list->items.size(); ++i) m[i] = asNumber(list->items[i]);
        return m;
    }
    runtime::AnonObj* obj = m3d.anonPtr();
    if (!obj) return std::nullopt;
    // Keyed form ("m00" ... "m33"): values go in the order of the number after the letter.
    std::vector<std::pair<int32_t, const Dynamic*>> keyed;
    for (const auto& f : obj->fields()) {
        const std::string& key = f.name.str();
        keyed.emplace_back(key.empty() ? 0 : asInt(Dynamic(std::string_view(key).substr(1))), &f.value);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < m.size() && i < keyed.size(); ++i) m[i] = asNumber(*keyed[i].second);
    return m;
}

}  // namespace animatlas::data

LUMEN_CLASS(animatlas::data::AnimationData, "animatlas.data.AnimationData", void) {
    using animatlas::data::AnimationData;
    using runtime::Dynamic;
    b.staticMethod(
        "setFieldBool",
        +[](runtime::Object*, runtime::Args args) -> Dynamic {
            std::vector<runtime::Symbol> names;
            if (runtime::ArrayObj* list = args[1].arrayPtr())
                for (const Dynamic& n : list->items) names.emplace_back(runtime::fromDynamic<std::string>(n));
            return AnimationData::setFieldBool(args[0], names, args[2]);
        },
        2, 3, {Dynamic()});
}
