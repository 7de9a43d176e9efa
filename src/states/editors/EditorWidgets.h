#pragma once
// Small builders the story and dialogue editors share: a label above a widget, the typing
// rule (the first focused field of a screen's blockPressWhileTypingOn list takes the keyboard
// and turns the volume keys off), and the file name a save dialog proposes from part of an
// image name.
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>

#include "backend/ClientPrefs.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/text/FlxText.h"
#include "runtime/ArrayObj.h"

namespace states::editors::widgets {

// A text of the default size, placed 18 pixels above the widget at `y`.
inline runtime::Ref<flixel::text::FlxText> labelAbove(double x, double y, const std::string& text) {
    return runtime::make<flixel::text::FlxText>(x, y - 18, 0, text);
}

// Adds the widgets to a tab's page in the order given: a later one covers an earlier one.
inline void addAll(flixel::addons::ui::FlxUI& page, std::initializer_list<runtime::Ref<flixel::FlxSprite>> widgets) {
    for (const runtime::Ref<flixel::FlxSprite>& widget : widgets) page.add(widget);
}

// The first field of `fields` that has the keyboard focus, or null. The volume hot keys are
// off while one has it and on otherwise.
inline flixel::addons::ui::FlxUIInputText* typingField(const runtime::ArrayObj& fields) {
    for (const runtime::Dynamic& item : fields.items)
        if (auto* field = item.as<flixel::addons::ui::FlxUIInputText>(); field && field->get_hasFocus()) {
            backend::ClientPrefs::toggleVolumeKeys(false);
            return field;
        }
    backend::ClientPrefs::toggleVolumeKeys(true);
    return nullptr;
}

// `name` lower-cased, without spaces, plus ".json".
inline std::string plainFileName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name + ".json";
}

}  // namespace states::editors::widgets
