#pragma once
// One row of the gameplay modifiers menu, bound by its key (`variable`) to one entry of the
// settings' gameplay map. The row keeps no value of its own: it always reads and writes the
// map, and a missing entry is created with the row's default when the row is built.
#include <optional>
#include <string>

#include "objects/Alphabet.h"
#include "runtime/ArrayObj.h"

namespace substates {

class GameplayOption : public runtime::Object {
    LUMEN_OBJECT(GameplayOption)
    // The default stands for "none given": each type then picks its own.
    static const char* const NO_DEFAULT;

    GameplayOption(const std::string& name, const std::string& variable, const std::string& type = "bool",
                   const runtime::Dynamic& defaultValue = runtime::Dynamic(NO_DEFAULT), const runtime::Ref<runtime::ArrayObj>& options = nullptr);

    std::string name = "Unknown";
    std::string variable;
    runtime::Dynamic defaultValue;
    runtime::Ref<runtime::ArrayObj> options;
    int32_t curOption = 0;
    double changeValue = 1;
    std::optional<double> minValue;
    std::optional<double> maxValue;
    int32_t decimals = 1;
    std::string displayFormat = "%v";
    double scrollSpeed = 50;
    runtime::Dynamic onChange;
    runtime::Ref<objects::Alphabet> child;

    runtime::Dynamic getValue() const;
    void setValue(const runtime::Dynamic& value);
    void change();
    void setChild(const runtime::Dynamic& child);
    std::optional<std::string> get_text() const;
    std::optional<std::string> set_text(const std::optional<std::string>& text);
    // The type trimmed, lower-cased and mapped to one of the five known ones (stored back).
    std::string get_type();
    std::string set_type(const std::string& type) { return type_ = type; }

    // Index of the current value among `options`, or -1.
    int32_t indexOfValue() const;

private:
    std::string type_ = "bool";
};

}  // namespace substates
