#pragma once
// One row of a settings list: its label, help text, kind of value and how that value is
// stepped, bounded, shown and reset. The entry keeps no value of its own: `getValue` and
// `setValue` (function values a list may replace, as the mod settings list does) read and
// write the settings record's field named `variable` by default. A "keybind" entry's field
// holds a record {keyboard, gamepad} of key names; its value is the name for the current
// input mode.
#include <optional>
#include <string>

#include "objects/Alphabet.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"

namespace options {

class Option : public runtime::Object {
    LUMEN_OBJECT(Option)
    Option(const std::string& name, const std::optional<std::string>& description = std::nullopt, const std::string& variable = "",
           const std::optional<std::string>& type = std::nullopt, const runtime::Ref<runtime::ArrayObj>& options = nullptr);

    runtime::Ref<objects::Alphabet> child;  // the row's value text, when it has one
    runtime::Dynamic onChange;
    double scrollSpeed = 50;
    std::string variable;
    runtime::Dynamic defaultValue;
    int32_t curOption = 0;
    runtime::Ref<runtime::ArrayObj> options;
    runtime::Dynamic changeValue = 1;
    runtime::Dynamic minValue;
    runtime::Dynamic maxValue;
    int32_t decimals = 1;
    std::string displayFormat = "%v";
    std::string description;
    std::string name = "Unknown";
    runtime::Ref<runtime::AnonObj> defaultKeys;
    runtime::Ref<runtime::AnonObj> keys;
    runtime::Dynamic getValue;  // () -> value
    runtime::Dynamic setValue;  // (value) -> nothing

    // Through the two replaceable functions.
    runtime::Dynamic value() const;
    void store(const runtime::Dynamic& value) const;

    void change();
    std::optional<std::string> get_text() const;
    std::optional<std::string> set_text(const std::optional<std::string>& text);
    // The type lower-cased, trimmed and mapped to a known kind, stored back.
    std::string get_type();
    std::string set_type(const std::string& type) { return type_ = type; }

    // Index of the current value among `options` (by text), or -1.
    int32_t indexOfValue() const;
    // The current input mode's name in a {keyboard, gamepad} record.
    static const char* modeKey();

private:
    runtime::Dynamic readSetting();
    void writeSetting(const runtime::Dynamic& value);
    std::string type_ = "bool";
};

}  // namespace options
