/*
 * Builds a settings row and carries its value to and from the settings record. The constructor
 * installs the default getValue and setValue first, then picks a default value by the type, and
 * last reads the current value back through those functions, storing the default where it finds
 * null. Later reads and writes go through value() and store() too, so replacing the two functions
 * redirects indexOfValue() as well.
 */
#include "options/Option.h"

#include <algorithm>

#include "backend/ClientPrefs.h"
#include "backend/Controls.h"
#include "runtime/Access.h"
#include "runtime/FunctionObj.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"

namespace options {

using runtime::Dynamic;

namespace {

// A missing record or field gives null, which lets the constructor test for null when it chooses a
// fallback.
Dynamic settingsField(const runtime::Ref<backend::SaveVariables>& record, const std::string& name) {
    Dynamic out;
    if (record && runtime::tryGetField(Dynamic(record), name, out)) return out;
    return Dynamic();
}

// Builds a new record on each call, so defaultKeys and keys can be changed independently.
runtime::Ref<runtime::AnonObj> noKeys() {
    auto record = runtime::makeAnon();
    record->set("keyboard", "NONE");
    record->set("gamepad", "NONE");
    return record;
}

}  // namespace

Option::Option(const std::string& name, const std::optional<std::string>& description, const std::string& variable,
               const std::optional<std::string>& type, const runtime::Ref<runtime::ArrayObj>& options)
    : variable(variable), options(options), description(description.value_or("")), name(name), type_(type.value_or("bool")) {
    // The default functions act on the settings record; they reach the entry by a plain
    // pointer, since a reference from a field back to its owner would never be freed.
    getValue = Dynamic(runtime::makeFunction([this](runtime::Args) { return readSetting(); }, 0));
    setValue = Dynamic(runtime::makeFunction([this](runtime::Args args) {
        writeSetting(args.size() > 0 ? args[0] : Dynamic());
        return Dynamic();
    }, 1));

    // Calling get_type() also rewrites type_, so the alias "key" already reads "keybind" here.
    if (get_type() != "keybind") defaultValue = settingsField(backend::ClientPrefs::defaultData, variable);
    // The type as given decides the defaults, letter for letter: an alias gets none.
    const std::string given = type.value_or("bool");
    if (given == "bool") {
        if (defaultValue.isNull()) defaultValue = false;
    } else if (given == "int" || given == "float") {
        if (defaultValue.isNull()) defaultValue = 0;
    } else if (given == "percent") {
        if (defaultValue.isNull()) defaultValue = 1;
        // Steps of 0.01 from 0 to 1 need the two decimals set below to stay distinct when shown.
        displayFormat = "%v%";
        changeValue = 0.01;
        minValue = 0;
        maxValue = 1;
        scrollSpeed = 0.5;
        decimals = 2;
    } else if (given == "string") {
        if (defaultValue.isNull()) defaultValue = "";
        // When choices are given, the first one replaces even the default from the settings
        // record, so a list has to start with the value meant as its default.
        if (options && options->length() > 0) defaultValue = options->get(0);
    } else if (given == "keybind") {
        defaultValue = "";
        defaultKeys = noKeys();
        keys = noKeys();
    }

    // An entry whose value lives elsewhere (the mod settings list) names no settings field:
    // the store fails here and the list replaces both functions afterwards.
    try {
        // Only null is replaced: a saved false, 0 or empty text stays. A text value that is not
        // among the choices gives -1, which max turns into index 0.
        if (value().isNull()) store(defaultValue);
        if (given == "string") curOption = std::max(0, indexOfValue());
    } catch (const std::exception&) {
    }
}

Dynamic Option::value() const { return runtime::call(getValue, {}); }

void Option::store(const Dynamic& value) const {
    Dynamic args[] = {value};
    runtime::call(setValue, args);
}

const char* Option::modeKey() {
    // Without a controls instance the keyboard name is used.
    const backend::Controls* controls = backend::Controls::instance.get();
    return controls && controls->controllerMode ? "gamepad" : "keyboard";
}

Dynamic Option::readSetting() {
    Dynamic field = settingsField(backend::ClientPrefs::data, variable);
    if (get_type() != "keybind") return field;
    Dynamic name;
    // If the field holds anything but a record, the name stays null.
    if (field.isAnon() || field.isObject()) runtime::tryGetField(field, modeKey(), name);
    return name;
}

void Option::writeSetting(const Dynamic& value) {
    const Dynamic record(backend::ClientPrefs::data);
    // Changes one name inside the field's record; the name for the other input mode keeps its
    // value.
    if (get_type() == "keybind") runtime::setField(runtime::getField(record, variable), modeKey(), value);
    else runtime::setField(record, variable, value);
}

void Option::change() {
    // The handler gets no arguments, so one that needs the new value has to read it itself, and
    // store() must have run before this.
    if (!onChange.isNull()) runtime::call(onChange, {});
}

std::optional<std::string> Option::get_text() const {
    if (!child) return std::nullopt;
    return child->get_text();
}

std::optional<std::string> Option::set_text(const std::optional<std::string>& text) {
    // Null becomes empty text, and without a child the text is dropped.
    if (child) child->set_text(text.value_or(""));
    return std::nullopt;
}

std::string Option::get_type() {
    // For example " FL " is cut to "fl" and stored as "float", while an unknown word such as
    // "slider" ends up as "bool".
    std::string t = runtime::StringTools::trim(type_);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "fl") type_ = "float";
    else if (t == "integer") type_ = "int";
    else if (t == "key" || t == "keybind") type_ = "keybind";
    else if (t == "str") type_ = "string";
    // A known kind keeps the text as stored, capitals and all.
    else if (t != "float" && t != "int" && t != "percent" && t != "string") type_ = "bool";
    return type_;
}

int32_t Option::indexOfValue() const {
    if (!options) return -1;
    // Values are compared by their text, and of duplicate choices the first index wins.
    const std::string current = runtime::toString(value());
    for (int32_t i = 0; i < options->length(); ++i)
        if (runtime::toString(options->get(i)) == current) return i;
    return -1;
}

}  // namespace options

LUMEN_CLASS(options::Option, "options.Option", void) {
    using options::Option;
    // The four defaults belong to the last four parameters, so the name has none and must be
    // given.
    b.constructor<std::string, std::optional<std::string>, std::string, std::optional<std::string>, runtime::Ref<runtime::ArrayObj>>(
        {nullptr, std::string(""), nullptr, nullptr});
    b.var<&Option::child>("child");
    b.var<&Option::onChange>("onChange");
    b.property<&Option::get_type, &Option::set_type>("type");
    b.var<&Option::scrollSpeed>("scrollSpeed");
    b.var<&Option::variable>("variable");
    b.var<&Option::defaultValue>("defaultValue");
    b.var<&Option::curOption>("curOption");
    b.var<&Option::options>("options");
    b.var<&Option::changeValue>("changeValue");
    b.var<&Option::minValue>("minValue");
    b.var<&Option::maxValue>("maxValue");
    b.var<&Option::decimals>("decimals");
    b.var<&Option::displayFormat>("displayFormat");
    b.var<&Option::description>("description");
    b.var<&Option::name>("name");
    b.var<&Option::defaultKeys>("defaultKeys");
    b.var<&Option::keys>("keys");
    b.var<&Option::getValue>("getValue");
    b.var<&Option::setValue>("setValue");
    b.property<&Option::get_text, &Option::set_text>("text");
    b.method<&Option::change>("change");
    b.method<&Option::get_text>("get_text");
    b.method<&Option::set_text>("set_text");
    b.method<&Option::get_type>("get_type");
}
