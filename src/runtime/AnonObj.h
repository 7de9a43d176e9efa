#pragma once
#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/CountedAllocator.h"
#include "runtime/FieldName.h"

namespace runtime {

// An anonymous object: named fields kept in insertion order (JSON objects, `{a: 1}` literals).
// Most have few fields, so lookup is a linear scan over interned ids, and their storage
// comes from the small-block pool. Each field holds its name (FieldName), so a passing name
// goes with the last field that has it.
class AnonObj final : public Object {
public:
    struct Field {
        FieldName name;
        Dynamic value;
    };
    using Fields = std::vector<Field, CountedAllocator<Field>>;

    // The object's own bytes are counted here, its fields by their allocator.
    AnonObj() noexcept { countOwnBytes(sizeof(AnonObj)); }
    ~AnonObj() override;
    ValueKind valueKind() const override { return ValueKind::Anon; }

    // Inline: the interpreters look up fields of small records on hot paths.
    const Dynamic* find(Symbol name) const {
        for (const Field& f : fields_)
            if (f.name == name) return &f.value;
        return nullptr;
    }
    Dynamic* find(Symbol name) { return const_cast<Dynamic*>(static_cast<const AnonObj*>(this)->find(name)); }
    bool has(Symbol name) const { return find(name) != nullptr; }
    Dynamic get(Symbol name) const {
        const Dynamic* v = find(name);
        return v ? *v : Dynamic();
    }
    void set(Symbol name, Dynamic v);
    // Room for n fields (an object literal knows how many it will set).
    void reserve(size_t n) { fields_.reserve(n); }
    // Appends a field the caller knows is new (readers that index the names themselves).
    void add(Symbol name, Dynamic v) { fields_.push_back({name, std::move(v)}); }
    // Replaces the fields with [first, last), names the caller knows are distinct, in one
    // allocation of their size (readers gather an object's fields before making it).
    template <class It>
    void assignFields(It first, It last) {
        fields_.assign(first, last);
    }
    // The value of the i-th field (i < fields().size()).
    Dynamic& valueAt(size_t i) { return fields_[i].value; }
    bool remove(Symbol name);
    // Drops every field at once; the values go after the object is already empty.
    void clear();
    const Fields& fields() const { return fields_; }

private:
    Fields fields_;
};

inline Ref<AnonObj> makeAnon() { return makeValue<AnonObj>(); }

}  // namespace runtime
