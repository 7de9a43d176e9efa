#pragma once
// Interned names. Field and method names are interned once (when a class registers, or
// when a script is parsed) and then compared and hashed as small integers.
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

private:
    static uint32_t intern(std::string_view name);
    explicit Symbol(uint32_t id) : id_(id) {}
    uint32_t id_ = 0;  // 0 is the empty name
};

}  // namespace runtime

template <>
struct std::hash<runtime::Symbol> {
    size_t operator()(runtime::Symbol s) const noexcept { return s.id() * 0x9E3779B1u; }
};
