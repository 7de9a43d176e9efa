#pragma once
// A one-line text field. A click on it takes the keyboard focus (and places the caret); a
// click elsewhere gives it up; `hasFocus` can also be set from code. While it has the focus
// the keys edit the text: characters, Backspace, Delete, Left/Right/Home/End (with Shift to
// select), Ctrl+A, and Ctrl+C/X/V through the system clipboard. Enter calls `callback` with
// the text and "enter"; every edit calls `callback` with the text and the kind of edit
// ("input", "backspace", "delete") and then reports "change_input_text". Setting `text`
// from code reports nothing.
//
// The keys still reach FlxG.keys: a screen that must not act on typed keys checks
// `hasFocus` of its fields, as the editors do.
#include <string>
#include <vector>

#include "flixel/ui/UIStyle.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/text/FlxText.h"

namespace flixel::addons::ui {

class FlxUIInputText : public group::FlxSpriteGroup {
    LUMEN_OBJECT(FlxUIInputText)
    static const std::string CHANGE_EVENT;
    static const std::string INPUT_ACTION;
    static const std::string BACKSPACE_ACTION;
    static const std::string DELETE_ACTION;
    static const std::string ENTER_ACTION;

    FlxUIInputText(double x = 0, double y = 0, int32_t width = 150, const std::string& text = "", int32_t size = 8,
                   int32_t textColor = style::TEXT, int32_t backgroundColor = style::FIELD);
    ~FlxUIInputText() override;

    std::string name;
    bool broadcastToFlxUI = true;  // false: edits call `callback` only (a stepper's own field)
    runtime::Dynamic callback;  // (text, action)
    runtime::Dynamic params;
    runtime::Ref<text::FlxText> textField;

    std::string get_text() const { return text_; }
    std::string set_text(const std::string& text);
    bool get_hasFocus() const { return focused_ == this; }
    bool set_hasFocus(bool focus);
    // Caret and selection in characters; the selection runs between the two ends.
    int32_t get_caretIndex() const { return caret_; }
    int32_t set_caretIndex(int32_t index);
    int32_t get_selectionStart() const { return std::min(anchor_, caret_); }
    int32_t get_selectionEnd() const { return std::max(anchor_, caret_); }
    void setSelection(int32_t start, int32_t end);

    // The field with the keyboard focus, or null.
    static FlxUIInputText* focusedField() { return focused_; }

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    void onKey(int32_t code);
    void edit(const std::string& action);
    void callBack(const std::string& action);
    void insert(const std::string& chars);
    bool deleteSelection();
    int32_t length() const;
    double caretX(int32_t index);
    int32_t indexAt(double localX);
    void refresh();
    static void routeKeys();

    static FlxUIInputText* focused_;
    std::string text_;
    int32_t caret_ = 0, anchor_ = 0;
    int32_t fieldWidth_ = 150;
    int32_t background_;
    double scrollX_ = 0;  // how far the text is shifted left to keep the caret in view
    double blink_ = 0;
    bool dragging_ = false;
    runtime::Ref<FlxSprite> back_, selection_, caretSprite_;
    runtime::Ref<text::FlxText> measure_;
    std::vector<double> prefixWidths_;  // width of the first i characters; empty when stale
};

}  // namespace flixel::addons::ui
