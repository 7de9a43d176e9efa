#pragma once
// A panel with a row of tabs over it; each tab shows the FlxUI page of the same name
// (handed over with addGroup) and hides the others. A click on a tab selects it, as do
// `selected_tab` (by index) and `selected_tab_id` / showTabId (by name). Stretched tabs share
// the panel's width; otherwise each is as wide as its label. The panel's size is what
// resize() gave (tabs included), whatever its pages hold.
#include <string>
#include <vector>

#include "flixel/addons/ui/FlxUI.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/text/FlxText.h"

namespace flixel::addons::ui {

class FlxUITabMenu : public group::FlxSpriteGroup {
    LUMEN_OBJECT(FlxUITabMenu)
    static constexpr int32_t TAB_HEIGHT = 20;

    // `tabs`: a list of {name, label}. `back` would replace the panel's own graphic; it is
    // taken for the callers' sake and not used.
    explicit FlxUITabMenu(const runtime::Dynamic& back = nullptr, const runtime::Dynamic& tabs = nullptr, bool stretchTabs = false);

    void addGroup(const runtime::Ref<FlxUI>& group);
    void resize(double width, double height);
    void showTabId(const std::string& name);
    int32_t get_selected_tab() const { return selected_; }
    int32_t set_selected_tab(int32_t index);
    std::string get_selected_tab_id() const;
    std::string set_selected_tab_id(const std::string& name);
    // The page of that name, or null.
    runtime::Ref<FlxUI> getGroup(const std::string& name) const;

    double get_width() const override { return width_; }
    double get_height() const override { return height_; }
    void update(double elapsed) override;
    void destroy() override;

private:
    struct Tab {
        std::string name;
        runtime::Ref<FlxSprite> face;
        runtime::Ref<text::FlxText> label;
    };
    void layoutTabs();
    void showPages();

    std::vector<Tab> tabs_;
    std::vector<runtime::Ref<FlxUI>> pages_;
    runtime::Ref<FlxSprite> panel_;
    bool stretch_ = false;
    double width_ = 200, height_ = 200;
    int32_t selected_ = 0;
    int32_t hovered_ = -1;
    int32_t pressed_ = -1;
};

}  // namespace flixel::addons::ui
