/*
 * Keeps a list of entries, shows the selected one in a header and handles the pointer for both the
 * header and the open list. The list's panel, row texts, highlight and arrows are not group
 * members: layoutList() places them and drawList() draws them, either from draw() or from the
 * parent page. Open menus register themselves in a shared list, through which
 * openListUnderPointer() tells whether one of them covers the pointer. Indices come in two kinds:
 * a row counts from the top of the visible part, and adding firstRow_ to it gives the entry.
 */
#include "flixel/addons/ui/FlxUIDropDownMenu.h"

#include <algorithm>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/addons/ui/UIPointer.h"
#include "flixel/ui/UIStyle.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "runtime/Access.h"

namespace flixel::addons::ui {

namespace {

constexpr int32_t HEADER_HEIGHT = 20;

// Holds plain pointers and owns nothing, so a menu has to leave the list before it dies; close()
// and the destructor both see to that.
std::vector<FlxUIDropDownMenu*>& openLists() {
    static std::vector<FlxUIDropDownMenu*> lists;
    return lists;
}

runtime::Ref<FlxSprite> spriteOf(const runtime::Ref<openfl::display::BitmapData>& bitmap) {
    auto sprite = runtime::make<FlxSprite>();
    sprite->loadGraphic(runtime::Dynamic(bitmap), false, 0, 0, false, "");
    return sprite;
}

// A small triangle, pointing down or up.
runtime::Ref<openfl::display::BitmapData> arrow(bool down, int32_t color) {
    auto bitmap = runtime::make<openfl::display::BitmapData>(7, 4, true, 0);
    for (int32_t row = 0; row < 4; ++row) {
        const int32_t y = down ? row : 3 - row;
        // Each row is two pixels narrower than the one before: row 0 is 7 wide at x 0, row 3 is 1
        // wide at x 3. Pointing up, the same rows are stacked from the bottom.
        bitmap->fillRect(runtime::make<openfl::geom::Rectangle>(row, y, 7 - 2 * row, 1), color);
    }
    return bitmap;
}

}  // namespace

FlxUIDropDownMenu::FlxUIDropDownMenu(double x, double y, const runtime::Dynamic& dataList, const runtime::Dynamic& callback,
                                     const runtime::Dynamic&, const runtime::Dynamic&, const runtime::Dynamic&, const runtime::Dynamic&)
    : FlxSpriteGroup(x, y), callback(callback) {
    header = spriteOf(style::box(WIDTH, HEADER_HEIGHT, style::FIELD));
    headerText = runtime::make<text::FlxText>(3, 4, WIDTH - 16, "", style::FONT_SIZE);
    headerText->set_wordWrap(false);
    headerText->set_color(style::TEXT);
    auto headerArrow = spriteOf(arrow(true, style::ACCENT));
    headerArrow->x = WIDTH - 11;
    headerArrow->y = (HEADER_HEIGHT - 4) / 2;
    add(header);
    add(headerText);
    add(headerArrow);
    // Its visibility is the open state itself, so it starts hidden. It must exist before
    // setData(), which sizes it.
    dropPanel = runtime::make<FlxSprite>();
    dropPanel->visible = false;
    rowHighlight_ = runtime::make<FlxSprite>()->makeGraphic(WIDTH - 2, ROW_HEIGHT, style::ITEM_HOVER, false, "");
    moreAbove_ = spriteOf(arrow(false, style::ACCENT));
    moreBelow_ = spriteOf(arrow(true, style::ACCENT));
    setData(dataList);
}

// Covers a menu that is released while open without destroy() having run.
FlxUIDropDownMenu::~FlxUIDropDownMenu() { std::erase(openLists(), this); }

// For "Easy" and "Hard" the identifiers are "0" and "1" with `useIndexID`, else "Easy" and "Hard".
// Anything but an array gives an empty result.
runtime::Ref<runtime::ArrayObj> FlxUIDropDownMenu::makeStrIdLabelArray(const runtime::Dynamic& stringArray, bool useIndexID) {
    auto out = runtime::makeArray();
    auto* list = stringArray.as<runtime::ArrayObj>();
    if (!list) return out;
    for (size_t i = 0; i < list->items.size(); ++i) {
        std::string label = runtime::toString(list->items[i]);
        out->push(runtime::Dynamic(runtime::make<StrNameLabel>(useIndexID ? std::to_string(i) : label, label)));
    }
    return out;
}

void FlxUIDropDownMenu::setData(const runtime::Dynamic& dataList) {
    // Hover, press and scroll positions refer to the old entries, so the list is closed before
    // they go.
    close();
    entries_.clear();
    if (auto* list = dataList.as<runtime::ArrayObj>()) {
        for (const runtime::Dynamic& item : list->items) {
            auto text = runtime::make<text::FlxText>(0, 0, WIDTH - 12, runtime::toString(runtime::getField(item, "label")), style::FONT_SIZE);
            text->set_wordWrap(false);
            text->set_color(style::TEXT);
            entries_.push_back({runtime::toString(runtime::getField(item, "name")), text});
        }
    }
    firstRow_ = 0;
    // The panel is as tall as the rows it shows plus a one pixel border above and below: 3 entries
    // give 3 * 18 + 2 = 56, 25 entries stop at 10 rows and give 182. An empty list still gets one
    // row, so the bitmap has a height.
    const int32_t rows = std::max(visibleRows(), 1);
    dropPanel->makeGraphic(WIDTH, rows * ROW_HEIGHT + 2, 0, false, "");
    dropPanel->set_pixels(style::box(WIDTH, rows * ROW_HEIGHT + 2, style::PANEL));
    select(entries_.empty() ? -1 : 0);
}

// An index past the end is ignored and a negative one clears the selection. It runs no callback;
// update() does that after a pick.
void FlxUIDropDownMenu::select(int32_t index) {
    if (index >= static_cast<int32_t>(entries_.size())) return;
    // The old selection may lie past the end when setData() has just put in a shorter list.
    if (selected_ >= 0 && selected_ < static_cast<int32_t>(entries_.size())) entries_[selected_].text->set_color(style::TEXT);
    selected_ = index;
    if (index < 0) {
        headerText->set_text("");
        return;
    }
    entries_[index].text->set_color(style::ACCENT);
    headerText->set_text(entries_[index].text->get_text());
}

std::optional<std::string> FlxUIDropDownMenu::get_selectedId() const {
    if (selected_ < 0) return std::nullopt;
    return entries_[selected_].id;
}

// An unknown or absent identifier leaves the selection alone; the argument is returned either way.
std::optional<std::string> FlxUIDropDownMenu::set_selectedId(const std::optional<std::string>& id) {
    for (size_t i = 0; id && i < entries_.size(); ++i)
        if (entries_[i].id == *id) select(static_cast<int32_t>(i));
    return id;
}

std::optional<std::string> FlxUIDropDownMenu::get_selectedLabel() const {
    if (selected_ < 0) return std::nullopt;
    return entries_[selected_].text->get_text();
}

std::optional<std::string> FlxUIDropDownMenu::set_selectedLabel(const std::optional<std::string>& label) {
    for (size_t i = 0; label && i < entries_.size(); ++i)
        if (entries_[i].text->get_text() == *label) {
            // Where labels repeat, the first match is taken.
            select(static_cast<int32_t>(i));
            break;
        }
    return label;
}

int32_t FlxUIDropDownMenu::visibleRows() const { return std::min(static_cast<int32_t>(entries_.size()), MAX_ROWS); }

void FlxUIDropDownMenu::open() {
    if (entries_.empty() || isOpen()) return;
    dropPanel->visible = true;
    // Start with the selected entry in view.
    firstRow_ = std::clamp(selected_ - visibleRows() / 2, 0, static_cast<int32_t>(entries_.size()) - visibleRows());
    // Registered only here, and isOpen() was tested above, so a menu is never in the list twice.
    openLists().push_back(this);
}

void FlxUIDropDownMenu::close() {
    // destroy() drops the panel, and a later close() must still work.
    if (dropPanel) dropPanel->visible = false;
    hoverRow_ = pressedRow_ = -1;
    std::erase(openLists(), this);
}

// Hidden menus and those that no longer exist are passed over even if their list was left open.
bool FlxUIDropDownMenu::openListUnderPointer(const FlxBasic* owner) {
    return std::any_of(openLists().begin(), openLists().end(), [owner](FlxUIDropDownMenu* menu) {
        return menu != owner && menu->visible && menu->exists && menu->pointerOverList();
    });
}

// Run before both hit tests and drawing, since the parts are outside the group and do not follow
// it by themselves. They take over the group's scroll factor and cameras here, so that the pointer
// is tested where the list is seen.
void FlxUIDropDownMenu::layoutList() {
    const double top = header->y + header->get_height();
    dropPanel->x = x;
    dropPanel->y = top;
    for (FlxSprite* s : {dropPanel.get(), rowHighlight_.get(), moreAbove_.get(), moreBelow_.get()}) {
        s->scrollFactor().set(scrollFactor().x, scrollFactor().y);
        s->setCameras(getCameras());
    }
    for (int32_t row = 0; row < visibleRows(); ++row) {
        // Only the visible entries are placed. With the header's lower edge at 120, row 2 begins
        // at 120 + 1 + 36 = 157, and a text 12 high is centred in its 18 pixels at 160.
        text::FlxText& text = *entries_[firstRow_ + row].text;
        text.x = x + 4;
        text.y = top + 1 + row * ROW_HEIGHT + (ROW_HEIGHT - text.get_height()) / 2;
    }
    moreAbove_->x = moreBelow_->x = x + WIDTH - 10;
    moreAbove_->y = top + 3;
    moreBelow_->y = top + visibleRows() * ROW_HEIGHT - 5;
}

bool FlxUIDropDownMenu::pointerOverList() {
    if (!isOpen()) return false;
    layoutList();
    auto* mouse = FlxG::mouse();
    return mouse && mouse->overlaps(runtime::Ref<FlxBasic>(dropPanel.get()), nullptr);
}

// Gives a row of the visible part, or -1 when the pointer is off the list or another open list
// covers it.
int32_t FlxUIDropDownMenu::rowUnderPointer() {
    if (!pointerOverList() || openListUnderPointer(this)) return -1;
    auto* mouse = FlxG::mouse();
    for (int32_t row = 0; row < visibleRows(); ++row) {
        // The highlight sprite serves as the probe: it is moved over each row and tested there.
        // drawList() puts it back on the hovered row before drawing it.
        rowHighlight_->x = x + 1;
        rowHighlight_->y = dropPanel->y + 1 + row * ROW_HEIGHT;
        if (mouse->overlaps(runtime::Ref<FlxBasic>(rowHighlight_.get()), nullptr)) return row;
    }
    return -1;
}

void FlxUIDropDownMenu::update(double elapsed) {
    // The callback below may release the last outside reference to this menu.
    runtime::Ref<FlxUIDropDownMenu> keep(this);
    FlxSpriteGroup::update(elapsed);
    const bool overHeader = pointer::over(header, this);
    if (isOpen()) {
        auto* mouse = FlxG::mouse();
        const int32_t maxFirst = static_cast<int32_t>(entries_.size()) - visibleRows();
        // A positive wheel value moves towards the start. With 25 entries maxFirst is 15, so the
        // last page shows entries 15 to 24.
        if (mouse && mouse->wheel != 0 && pointerOverList()) firstRow_ = std::clamp(firstRow_ - mouse->wheel, 0, maxFirst);
        // Found after scrolling, so that the row and firstRow_ belong together.
        hoverRow_ = rowUnderPointer();
        // An entry is picked on release, so the press and release both stay with the list
        // and never reach a widget under it; both may come in one frame.
        if (pointer::justPressed()) {
            pressedRow_ = hoverRow_ >= 0 ? firstRow_ + hoverRow_ : -1;
            // A press on the header leaves the list open, because the release below toggles it;
            // closing here would make that release open it again.
            if (pressedRow_ < 0 && !overHeader) close();
        }
        if (pointer::justReleased() && pressedRow_ >= 0) {
            // Entries are compared, not rows, as the wheel may turn between press and release. A
            // press on row 2 with firstRow_ 3 means entry 5; after scrolling to 4, releasing on
            // row 2 is entry 6 and picks nothing, and the list stays open.
            const int32_t picked = hoverRow_ >= 0 && firstRow_ + hoverRow_ == pressedRow_ ? pressedRow_ : -1;
            pressedRow_ = -1;
            if (picked >= 0) {
                // The list is closed and the selection made before the call, so the callback sees
                // the finished state.
                close();
                select(picked);
                if (!callback.isNull()) {
                    // Copied out first, since the callback may replace the entries.
                    runtime::Dynamic id(entries_[picked].id);
                    runtime::call(callback, runtime::Args(&id, 1));
                }
            }
            // This release belonged to the list, so the header must not take it as well.
            return;
        }
    }
    if (pointer::justPressed()) pressedOnHeader_ = overHeader;
    if (pointer::justReleased()) {
        // A click needs both press and release over the header.
        if (pressedOnHeader_ && overHeader) isOpen() ? close() : open();
        pressedOnHeader_ = false;
    }
}

void FlxUIDropDownMenu::draw() {
    FlxSpriteGroup::draw();
    if (!listDrawnByParent) drawList();
}

void FlxUIDropDownMenu::drawList() {
    // May be called for any menu, open or not, so the checks are made here rather than by the
    // caller.
    if (!isOpen() || !visible || !exists) return;
    layoutList();
    style::drawWith(*dropPanel, *this);
    if (hoverRow_ >= 0) {
        rowHighlight_->x = x + 1;
        rowHighlight_->y = dropPanel->y + 1 + hoverRow_ * ROW_HEIGHT;
        style::drawWith(*rowHighlight_, *this);
    }
    for (int32_t row = 0; row < visibleRows(); ++row) style::drawWith(*entries_[firstRow_ + row].text, *this);
    // The arrows tell that there are entries beyond the visible part on that side.
    if (firstRow_ > 0) style::drawWith(*moreAbove_, *this);
    if (firstRow_ + visibleRows() < static_cast<int32_t>(entries_.size())) style::drawWith(*moreBelow_, *this);
}

void FlxUIDropDownMenu::destroy() {
    // Needs the panel to hide it, so it comes before the references are dropped.
    close();
    // The row texts are not group members, so they are destroyed by hand.
    for (Entry& e : entries_) e.text->destroy();
    entries_.clear();
    callback = nullptr;
    header = nullptr;
    headerText = nullptr;
    dropPanel = rowHighlight_ = moreAbove_ = moreBelow_ = nullptr;
    FlxSpriteGroup::destroy();
}

}  // namespace flixel::addons::ui

LUMEN_CLASS(flixel::addons::ui::FlxUIDropDownMenu, "flixel.addons.ui.FlxUIDropDownMenu", flixel::group::FlxSpriteGroup) {
    using flixel::addons::ui::FlxUIDropDownMenu;
    b.constructor<double, double, runtime::Dynamic, runtime::Dynamic, runtime::Dynamic, runtime::Dynamic, runtime::Dynamic, runtime::Dynamic>(
        {0.0, 0.0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    b.staticMethod<&FlxUIDropDownMenu::makeStrIdLabelArray>("makeStrIdLabelArray", {false});
    b.var<&FlxUIDropDownMenu::callback>("callback");
    b.var<&FlxUIDropDownMenu::header>("header");
    b.var<&FlxUIDropDownMenu::headerText>("headerText");
    b.var<&FlxUIDropDownMenu::dropPanel>("dropPanel");
    b.method<&FlxUIDropDownMenu::setData>("setData");
    b.property<&FlxUIDropDownMenu::get_selectedId, &FlxUIDropDownMenu::set_selectedId>("selectedId");
    b.property<&FlxUIDropDownMenu::get_selectedLabel, &FlxUIDropDownMenu::set_selectedLabel>("selectedLabel");
    b.method<&FlxUIDropDownMenu::isOpen>("isOpen");
    b.method<&FlxUIDropDownMenu::close>("close");
    b.method<&FlxUIDropDownMenu::update>("update");
    b.method<&FlxUIDropDownMenu::draw>("draw");
    b.method<&FlxUIDropDownMenu::destroy>("destroy");
}
