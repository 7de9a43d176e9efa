#pragma once
// A drop-down list: a header showing the selected entry; a click on it opens the list below
// it (`dropPanel` is visible while it is open). A click on an entry selects it, closes the
// list and calls `callback` with the entry's identifier; a press anywhere else closes it.
// A list longer than MAX_ROWS scrolls with the mouse wheel. Setting the selection from code
// calls nothing.
//
// The open list is drawn after the header and, inside an FlxUI, after all the page's
// widgets; while it is open no other widget takes a click on the area it covers.
#include <optional>
#include <string>
#include <vector>

#include "flixel/addons/ui/StrNameLabel.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/text/FlxText.h"
#include "runtime/ArrayObj.h"

namespace flixel::addons::ui {

class FlxUIDropDownMenu : public group::FlxSpriteGroup {
    LUMEN_OBJECT(FlxUIDropDownMenu)
    static constexpr int32_t WIDTH = 120;
    static constexpr int32_t ROW_HEIGHT = 18;
    static constexpr int32_t MAX_ROWS = 10;

    // `dataList`: StrNameLabel entries. The header, panel and button arguments would replace
    // the kit's own graphics; they are taken for the callers' sake and not used.
    FlxUIDropDownMenu(double x = 0, double y = 0, const runtime::Dynamic& dataList = nullptr, const runtime::Dynamic& callback = nullptr,
                      const runtime::Dynamic& header = nullptr, const runtime::Dynamic& dropPanel = nullptr,
                      const runtime::Dynamic& buttonList = nullptr, const runtime::Dynamic& uiControlCallback = nullptr);
    ~FlxUIDropDownMenu() override;

    // Entries for a list of texts: the label is the text, the identifier its index ("0",
    // "1", ...) with `useIndexID`, else the text itself.
    static runtime::Ref<runtime::ArrayObj> makeStrIdLabelArray(const runtime::Dynamic& stringArray, bool useIndexID = false);

    runtime::Dynamic callback;
    runtime::Ref<FlxSprite> header;
    runtime::Ref<text::FlxText> headerText;
    runtime::Ref<FlxSprite> dropPanel;

    // Replaces the entries; the first becomes selected.
    void setData(const runtime::Dynamic& dataList);
    std::optional<std::string> get_selectedId() const;
    std::optional<std::string> set_selectedId(const std::optional<std::string>& id);
    std::optional<std::string> get_selectedLabel() const;
    std::optional<std::string> set_selectedLabel(const std::optional<std::string>& label);
    bool isOpen() const { return dropPanel && dropPanel->visible; }
    void close();

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;
    // Draws the open list (FlxUI calls it after its other widgets).
    void drawList();
    // Set by FlxUI while it draws its members, so the list is drawn once, on top.
    bool listDrawnByParent = false;

    // Whether an open list, other than `owner`'s, covers the pointer.
    static bool openListUnderPointer(const FlxBasic* owner);

private:
    struct Entry {
        std::string id;
        runtime::Ref<text::FlxText> text;
    };
    void open();
    void select(int32_t index);
    void layoutList();
    int32_t rowUnderPointer();
    int32_t visibleRows() const;
    bool pointerOverList();

    std::vector<Entry> entries_;
    int32_t selected_ = -1;
    int32_t firstRow_ = 0;
    int32_t hoverRow_ = -1;
    int32_t pressedRow_ = -1;  // the entry a press on the open list began on
    runtime::Ref<FlxSprite> rowHighlight_;
    runtime::Ref<FlxSprite> moreAbove_, moreBelow_;
    bool pressedOnHeader_ = false;
};

}  // namespace flixel::addons::ui
