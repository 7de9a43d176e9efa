#include "runtime/Dynamic.h"

#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/EnumValueObj.h"
#include "runtime/FunctionObj.h"
#include "runtime/MapObj.h"
#include "runtime/StringObj.h"

namespace runtime {
namespace {

// An object of a final class that nothing else holds: its blocks go back as operator delete
// would give them back (both creation paths take them from the pool at this size).
template <class T>
void destroyUnshared(T* o) noexcept {
    o->T::~T();
    SmallBlockPool::deallocate(o, sizeof(T));
}

}  // namespace

Dynamic::Dynamic(const char* s) : Dynamic(std::string_view(s ? s : "")) {}
Dynamic::Dynamic(std::string_view s) : Dynamic(makeValue<StringObj>(s)) {}
Dynamic::Dynamic(std::string&& s) : Dynamic(makeValue<StringObj>(std::move(s))) {}
Dynamic::Dynamic(const ClassInfo* c) noexcept : kind_(c ? ValueKind::Class : ValueKind::Null), i64_(0) { c_ = c; }
Dynamic::Dynamic(const EnumInfo* e) noexcept : kind_(e ? ValueKind::Enum : ValueKind::Null), i64_(0) { e_ = e; }
Dynamic::Dynamic(Object* o) noexcept : kind_(o ? o->valueKind() : ValueKind::Null), i64_(0) {
    o_ = o;
    if (o_) o_->retain();
}

void Dynamic::reset() noexcept {
    const ValueKind kind = kind_;
    Object* const o = o_;
    kind_ = ValueKind::Null;
    i64_ = 0;
    if (kind < ValueKind::String) return;
    if (o->refCount() != 1) return o->release();
    // Containers nest: once the stack runs low they are freed through release(), which
    // holds them back until there is room (Object::dispose).
    switch (kind) {
        case ValueKind::String: return destroyUnshared(static_cast<StringObj*>(o));
        case ValueKind::Array:
            if (StackRoom::low()) return o->release();
            destroyUnshared(static_cast<ArrayObj*>(o));
            return Object::afterFree();
        case ValueKind::Anon:
            if (StackRoom::low()) return o->release();
            destroyUnshared(static_cast<AnonObj*>(o));
            return Object::afterFree();
        default: return o->release();
    }
}

const std::string& Dynamic::stringValue() const noexcept {
    static const std::string empty;
    return kind_ == ValueKind::String ? static_cast<StringObj*>(o_)->text : empty;
}
ArrayObj* Dynamic::arrayPtr() const noexcept { return kind_ == ValueKind::Array ? static_cast<ArrayObj*>(o_) : nullptr; }
MapObj* Dynamic::mapPtr() const noexcept { return kind_ == ValueKind::Map ? static_cast<MapObj*>(o_) : nullptr; }
AnonObj* Dynamic::anonPtr() const noexcept { return kind_ == ValueKind::Anon ? static_cast<AnonObj*>(o_) : nullptr; }
FunctionObj* Dynamic::functionPtr() const noexcept {
    return kind_ == ValueKind::Function ? static_cast<FunctionObj*>(o_) : nullptr;
}
EnumValueObj* Dynamic::enumValuePtr() const noexcept {
    return kind_ == ValueKind::EnumValue ? static_cast<EnumValueObj*>(o_) : nullptr;
}

}  // namespace runtime
