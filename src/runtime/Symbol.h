#pragma once
// Interned names. Field and method names are interned once (when a class registers, or
// when a script is parsed) and then compared and hashed as small integers.
//
// A name a script makes at run time only to name a field of an anonymous object (a write by
// a name given as text, a Lua table's key) is a passing name instead: it lives while some
// field holds it (FieldName), then it is freed and its number reused, so a script that
// gives each throw-away object a new name keeps nothing once the objects go. Its number
// carries kPassing, so it never equals a name that classes or code use; interning the same
// text for good (Symbol(text)) keeps the passing name for good, under the same number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

class Symbol {
public:
    constexpr Symbol() = default;
    explicit Symbol(std::string_view name) : id_(intern(name)) {}
    Symbol(const char* name) : Symbol(std::string_view(name)) {}
    Symbol(const std::string& name) : Symbol(std::string_view(name)) {}

    // The symbol of a name interned already, else the empty one: a lookup that adds nothing.
    static Symbol existing(std::string_view name);
    // The symbol of a name interned already, or none (the empty name is one).
    static std::optional<Symbol> interned(std::string_view name);

    uint32_t id() const { return id_; }
    const std::string& str() const;
    bool operator==(const Symbol&) const = default;

protected:
    static constexpr uint32_t kPassing = uint32_t{1} << 31;
    explicit Symbol(uint32_t id) : id_(id) {}
    // The name as a passing one when it is not interned yet, holding it once either way.
    static Symbol holdText(std::string_view name);
    // Passing names count the fields that hold them; other names are kept for good.
    void hold() const noexcept {
        if (id_ & kPassing) [[unlikely]]
            holdPassing(id_);
    }
    void release() const noexcept {
        if (id_ & kPassing) [[unlikely]]
            releasePassing(id_);
    }
    uint32_t id_ = 0;  // 0 is the empty name

private:
    static uint32_t intern(std::string_view name);
    static void holdPassing(uint32_t id) noexcept;
    static void releasePassing(uint32_t id) noexcept;
};

}  // namespace runtime

template <>
struct std::hash<runtime::Symbol> {
    size_t operator()(runtime::Symbol s) const noexcept { return s.id() * 0x9E3779B1u; }
};
