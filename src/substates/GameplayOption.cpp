/*
 * Ties a menu row to its entry in the settings' gameplay map and to the text that shows it. The
 * constructor settles the default, stores it if the entry is missing, and then derives the choice
 * index or percent limits from that. Later, setValue() only writes the map; refreshing the text
 * and calling change() are separate steps for the caller.
 */
#include "substates/GameplayOption.h"

#include <algorithm>

#include "backend/ClientPrefs.h"
#include "runtime/Access.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"

namespace substates {

using runtime::Dynamic;

const char* const GameplayOption::NO_DEFAULT = "null variable value";

GameplayOption::GameplayOption(const std::string& name, const std::string& variable, const std::string& type, const Dynamic& defaultValue,
                               const runtime::Ref<runtime::ArrayObj>& options)
    : name(name), variable(variable), defaultValue(defaultValue), options(options), type_(type) {
    // The raw type argument decides the defaults, letter for letter.
    if (defaultValue.isString() && runtime::toString(defaultValue) == NO_DEFAULT) {
        // The parameters hide the members of the same name, so this-> is needed to write the
        // member.
        if (type == "bool") this->defaultValue = false;
        else if (type == "int" || type == "float") this->defaultValue = 0;
        else if (type == "percent") this->defaultValue = 1;
        else if (type == "string") this->defaultValue = options && options->length() > 0 ? options->get(0) : Dynamic("");
    }
    // Must follow the choice of default and come before indexOfValue(), which reads the map.
    if (getValue().isNull()) setValue(this->defaultValue);
    if (type == "string") {
        // A stored value that is not among the choices gives -1 and starts at index 0; the map
        // keeps that value until the row is changed.
        curOption = std::max(0, indexOfValue());
    } else if (type == "percent") {
        // Percent values are stored from 0 to 1 and multiplied by 100 only for display. A step is
        // therefore one percent, and a hold crosses the whole range in about 2 s.
        displayFormat = "%v%";
        changeValue = 0.01;
        minValue = 0;
        maxValue = 1;
        scrollSpeed = 0.5;
        decimals = 2;
    }
}

// Gives null both for a missing map and for a missing key; the constructor takes null as the sign
// to store the default.
Dynamic GameplayOption::getValue() const {
    const auto& settings = backend::ClientPrefs::data->gameplaySettings;
    return settings && settings->exists(Dynamic(variable)) ? settings->get(Dynamic(variable)) : Dynamic();
}

// Needs the gameplay map to exist, while getValue() also copes without one.
void GameplayOption::setValue(const Dynamic& value) { backend::ClientPrefs::data->gameplaySettings->set(Dynamic(variable), value); }

// Only runs the callback, if there is one. Call it after setValue(), so that the callback reads
// the new value.
void GameplayOption::change() {
    if (!onChange.isNull()) runtime::call(onChange, {});
}

// Anything that is not an Alphabet clears the link, after which set_text() has no effect.
void GameplayOption::setChild(const Dynamic& value) {
    child = runtime::Ref<objects::Alphabet>(value.isObject() ? dynamic_cast<objects::Alphabet*>(value.objectPtr()) : nullptr);
}

std::optional<std::string> GameplayOption::get_text() const {
    if (!child) return std::nullopt;
    return child->get_text();
}

// A missing text blanks the label, yet the argument is returned unchanged.
std::optional<std::string> GameplayOption::set_text(const std::optional<std::string>& text) {
    if (child) child->set_text(text.value_or(""));
    return text;
}

// Cleans up the stored type and writes it back, hence not const: " Integer " becomes "int", "FL"
// becomes "float", and an unknown word becomes "bool".
std::string GameplayOption::get_type() {
    std::string t = runtime::StringTools::trim(type_);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "fl") t = "float";
    else if (t == "integer") t = "int";
    else if (t == "str") t = "string";
    else if (t != "float" && t != "int" && t != "percent" && t != "string") t = "bool";
    return type_ = t;
}

// Compares as text, so a number 1 matches a choice "1". The first match wins.
int32_t GameplayOption::indexOfValue() const {
    if (!options) return -1;
    const Dynamic value = getValue();
    for (int32_t i = 0; i < options->length(); ++i)
        if (runtime::toString(options->get(i)) == runtime::toString(value)) return i;
    return -1;
}

}  // namespace substates

LUMEN_CLASS(substates::GameplayOption, "substates.GameplayOption", void) {
    using substates::GameplayOption;
    // These defaults for the last three arguments repeat those in the header; keep them equal.
    b.constructor<std::string, std::string, std::string, runtime::Dynamic, runtime::Ref<runtime::ArrayObj>>(
        {"bool", GameplayOption::NO_DEFAULT, nullptr});
    b.var<&GameplayOption::name>("name");
    b.var<&GameplayOption::variable>("variable");
    // Reading the type through this property also normalises it, while writing stores the text as
    // given.
    b.property<&GameplayOption::get_type, &GameplayOption::set_type>("type");
    b.var<&GameplayOption::defaultValue>("defaultValue");
    b.var<&GameplayOption::options>("options");
    b.var<&GameplayOption::curOption>("curOption");
    b.var<&GameplayOption::changeValue>("changeValue");
    b.var<&GameplayOption::minValue>("minValue");
    b.var<&GameplayOption::maxValue>("maxValue");
    b.var<&GameplayOption::decimals>("decimals");
    b.var<&GameplayOption::displayFormat>("displayFormat");
    b.var<&GameplayOption::scrollSpeed>("scrollSpeed");
    b.var<&GameplayOption::onChange>("onChange");
    b.var<&GameplayOption::child>("child");
    b.property<&GameplayOption::get_text, &GameplayOption::set_text>("text");
    b.method<&GameplayOption::getValue>("getValue");
    b.method<&GameplayOption::setValue>("setValue");
    b.method<&GameplayOption::change>("change");
    b.method<&GameplayOption::setChild>("setChild");
    b.method<&GameplayOption::get_type>("get_type");
}
