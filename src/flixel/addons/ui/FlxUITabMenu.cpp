/*
 * Builds the tab row and panel, and keeps one selected index that decides both how the tabs are
 * drawn and which pages show. A selection, by click or from code, ends in set_selected_tab, which
 * redraws the row with layoutTabs and then matches page names against the selected tab's name in
 * showPages. Pages and tabs are tied by name alone, so they may be added in any order. update
 * turns pointer presses into selections and tracks the hovered tab.
 */
#include "flixel/addons/ui/FlxUITabMenu.h"

#include <algorithm>

#include "flixel/FlxCamera.h"
#include "flixel/addons/ui/FlxUIDropDownMenu.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/UIPointer.h"
#include "flixel/ui/UIStyle.h"
#include "runtime/Access.h"

namespace flixel::addons::ui {

namespace {

constexpr int32_t MIN_TAB_WIDTH = 40;

// A page being hidden lets go of the keyboard and closes its lists.
void releaseInput(FlxSprite& sprite) {
    if (auto* field = dynamic_cast<FlxUIInputText*>(&sprite); field && field->get_hasFocus()) field->set_hasFocus(false);
    if (auto* menu = dynamic_cast<FlxUIDropDownMenu*>(&sprite)) menu->close();
    // Groups are searched to any depth, since a field or list may sit in a group within the page.
    // The checks are separate because one widget can pass several of them.
    if (auto* group = dynamic_cast<group::FlxTypedSpriteGroup*>(&sprite))
        for (const auto& member : group->members())
            if (auto* child = dynamic_cast<FlxSprite*>(member.get())) releaseInput(*child);
}

}  // namespace

FlxUITabMenu::FlxUITabMenu(const runtime::Dynamic&, const runtime::Dynamic& tabs, bool stretchTabs) : stretch_(stretchTabs) {
    panel_ = runtime::make<FlxSprite>(0, TAB_HEIGHT);
    add(panel_);
    if (auto* list = tabs.as<runtime::ArrayObj>()) {
        for (const runtime::Dynamic& t : list->items) {
            Tab tab{runtime::toString(runtime::getField(t, "name")), runtime::make<FlxSprite>(),
                    runtime::make<text::FlxText>(0, 0, 0, runtime::toString(runtime::getField(t, "label")), style::FONT_SIZE)};
            tab.label->set_color(style::TEXT);
            add(tab.face);
            add(tab.label);
            tabs_.push_back(std::move(tab));
        }
    }
    // The tabs get their first graphics and positions here, through layoutTabs.
    resize(width_, height_);
    showPages();
}

void FlxUITabMenu::resize(double width, double height) {
    width_ = std::max(width, 2.0);
    // The floor of TAB_HEIGHT + 2 leaves the panel at least 2 pixels tall once the tab row is
    // taken off.
    height_ = std::max(height, static_cast<double>(TAB_HEIGHT + 2));
    panel_->set_pixels(style::box(static_cast<int32_t>(width_), static_cast<int32_t>(height_) - TAB_HEIGHT, style::PANEL));
    panel_->updateHitbox();
    layoutTabs();
}

void FlxUITabMenu::layoutTabs() {
    double left = 0;
    const int32_t count = static_cast<int32_t>(tabs_.size());
    for (int32_t i = 0; i < count; ++i) {
        Tab& tab = tabs_[i];
        int32_t w = std::max(MIN_TAB_WIDTH, static_cast<int32_t>(tab.label->get_width()) + 8);
        // Stretched tabs split the width; the last takes what rounding left over.
        if (stretch_) w = i == count - 1 ? static_cast<int32_t>(width_ - left) : static_cast<int32_t>(width_ / count);
        const bool selected = i == selected_;
        const int32_t face = selected ? style::PANEL : i == hovered_ ? style::TAB_HOVER : style::TAB;
        // The selected tab has no outline at its foot, so it opens into the panel.
        const int32_t tall = selected ? TAB_HEIGHT + 1 : TAB_HEIGHT;
        tab.face->set_pixels(style::box(w, tall, face));
        tab.face->updateHitbox();
        // The fill covers rows 19 and 20 between the side outlines. Row 20 lies on the panel's top
        // edge, so the panel has to be added before the faces to be drawn beneath them.
        if (selected) tab.face->get_pixels()->fillRect(runtime::make<openfl::geom::Rectangle>(1, TAB_HEIGHT - 1, w - 2, 2), style::PANEL);
        tab.face->x = x + left;
        tab.face->y = y;
        tab.label->x = x + left + (w - tab.label->get_width()) / 2;
        tab.label->y = y + (TAB_HEIGHT - tab.label->get_height()) / 2;
        left += w;
    }
}

void FlxUITabMenu::addGroup(const runtime::Ref<FlxUI>& group) {
    if (!group) return;
    // The position is relative to the menu and set before add, which shifts a new member by the
    // group's own place.
    group->set_x(0);
    group->set_y(TAB_HEIGHT);
    add(group);
    pages_.push_back(group);
    // A page for a tab that is not selected is hidden at once. Its name must be set before
    // addGroup, as it is compared here.
    showPages();
}

void FlxUITabMenu::showPages() {
    const std::string shown = get_selected_tab_id();
    for (const auto& page : pages_) {
        const bool on = page->name == shown;
        // Only a page that was showing gives up its input, so pages already hidden are not
        // searched again.
        if (!on && page->visible) releaseInput(*page);
        page->visible = page->active = on;
    }
}

std::string FlxUITabMenu::get_selected_tab_id() const {
    if (selected_ < 0 || selected_ >= static_cast<int32_t>(tabs_.size())) return "";
    return tabs_[selected_].name;
}

int32_t FlxUITabMenu::set_selected_tab(int32_t index) {
    // An index out of range changes nothing; the returned index tells the caller what is still
    // selected.
    if (index < 0 || index >= static_cast<int32_t>(tabs_.size())) return selected_;
    selected_ = index;
    layoutTabs();
    showPages();
    return selected_;
}

std::string FlxUITabMenu::set_selected_tab_id(const std::string& name) {
    showTabId(name);
    return get_selected_tab_id();
}

void FlxUITabMenu::showTabId(const std::string& name) {
    // An unknown name leaves the selection alone. When tabs share a name, the last of them ends up
    // selected.
    for (size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i].name == name) set_selected_tab(static_cast<int32_t>(i));
}

runtime::Ref<FlxUI> FlxUITabMenu::getGroup(const std::string& name) const {
    for (const auto& page : pages_)
        if (page->name == name) return page;
    return nullptr;
}

void FlxUITabMenu::update(double elapsed) {
    runtime::Ref<FlxUITabMenu> keep(this);
    FlxSpriteGroup::update(elapsed);
    int32_t over = -1;
    for (size_t i = 0; i < tabs_.size(); ++i)
        if (pointer::over(tabs_[i].face)) over = static_cast<int32_t>(i);
    // The press is recorded before the release is tested, so a click that begins and ends within
    // one frame still counts. Pressing one tab and releasing over another selects nothing.
    if (pointer::justPressed()) pressed_ = over;
    if (pointer::justReleased()) {
        if (over >= 0 && over == pressed_) set_selected_tab(over);
        pressed_ = -1;
    }
    // layoutTabs makes new graphics for the whole row, so it runs only when the hovered tab
    // changes, not each frame.
    if (over != hovered_) {
        hovered_ = over;
        layoutTabs();
    }
}

void FlxUITabMenu::destroy() {
    tabs_.clear();
    pages_.clear();
    panel_ = nullptr;
    FlxSpriteGroup::destroy();
}

}  // namespace flixel::addons::ui

LUMEN_CLASS(flixel::addons::ui::FlxUITabMenu, "flixel.addons.ui.FlxUITabMenu", flixel::group::FlxSpriteGroup) {
    using flixel::addons::ui::FlxUITabMenu;
    b.constructor<runtime::Dynamic, runtime::Dynamic, bool>({nullptr, nullptr, false});
    b.method<&FlxUITabMenu::addGroup>("addGroup");
    b.method<&FlxUITabMenu::resize>("resize");
    b.method<&FlxUITabMenu::showTabId>("showTabId");
    b.method<&FlxUITabMenu::getGroup>("getGroup");
    b.property<&FlxUITabMenu::get_selected_tab, &FlxUITabMenu::set_selected_tab>("selected_tab");
    b.property<&FlxUITabMenu::get_selected_tab_id, &FlxUITabMenu::set_selected_tab_id>("selected_tab_id");
    b.method<&FlxUITabMenu::update>("update");
    b.method<&FlxUITabMenu::destroy>("destroy");
}
