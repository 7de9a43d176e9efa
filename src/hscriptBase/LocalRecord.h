#pragma once
// A local's record as the locals view shows it ({r, isFinal, t, dynamicFunc}), the declared
// type of a typed `var`, and the shared record of a local that nested functions use.
#include <memory>
#include <optional>
#include <string>

#include "hscriptBase/Expr.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace hscriptBase {

// The declared type of a `var`, with its type name worked out once.
struct DeclType {
    enum class Name : uint8_t { None, Int, Float, Bool, String, Dynamic, Anon, Other };
    const CType* ct = nullptr;
    std::optional<std::string> name;  // Tools::ctToType
    Name quick = Name::None;
    // The declared type `ct` names.
    static std::unique_ptr<DeclType> of(const CType* ct);
};

struct LocalState {
    enum : uint8_t { Present = 1, Final = 2, VarRecord = 4, DynamicFunc = 8 };
    runtime::Dynamic r;
    const DeclType* t = nullptr;
    uint8_t flags = 0;
    bool present() const { return flags & Present; }
};

// A local shared with nested functions: the function values capture the record itself.
class Cell final : public runtime::Object {
public:
    LocalState s;
};

}  // namespace hscriptBase
