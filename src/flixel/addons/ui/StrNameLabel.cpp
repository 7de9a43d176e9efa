/*
 * Registers the entry class with the runtime, with both strings optional and exposed as plain
 * fields.
 */
#include "flixel/addons/ui/StrNameLabel.h"

LUMEN_CLASS(flixel::addons::ui::StrNameLabel, "flixel.addons.ui.StrNameLabel", void) {
    using flixel::addons::ui::StrNameLabel;
    b.constructor<std::string, std::string>({std::string(), std::string()});
    b.var<&StrNameLabel::name>("name");
    b.var<&StrNameLabel::label>("label");
}
