/*
 * Edits one line of UTF-8 text from keys and the pointer, and lays out the text, selection
 * highlight and caret. A key press travels from a listener on the keyboard to the field in the
 * shared focused_ pointer, through onKey() to insert() or deleteSelection(), and then to edit(),
 * which redraws before it reports. Caret and anchor are counted in characters while the string is
 * cut in bytes, so byteOffset() stands between the two. Whatever changes text_, caret_ or anchor_
 * must end in refresh(), which also drops the cached widths that caretX() and indexAt() rely on.
 */
#include "flixel/addons/ui/FlxUIInputText.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/UIPointer.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/math/FlxRect.h"
#include "lime/system/Clipboard.h"
#include "runtime/Access.h"

namespace flixel::addons::ui {

// Callbacks tell edits apart by comparing these strings; the numeric stepper does so with
// ENTER_ACTION.
const std::string FlxUIInputText::CHANGE_EVENT = "change_input_text";
const std::string FlxUIInputText::INPUT_ACTION = "input";
const std::string FlxUIInputText::BACKSPACE_ACTION = "backspace";
const std::string FlxUIInputText::DELETE_ACTION = "delete";
const std::string FlxUIInputText::ENTER_ACTION = "enter";
// A plain pointer that owns nothing, so both destroy() and the destructor clear it when it points
// to the field going away.
FlxUIInputText* FlxUIInputText::focused_ = nullptr;

namespace {

namespace key {
constexpr int32_t BACKSPACE = 8, ENTER = 13, SHIFT = 16, CONTROL = 17, END = 35, HOME = 36, LEFT = 37, RIGHT = 39, DELETE = 46;
constexpr int32_t A = 65, C = 67, V = 86, X = 88;
}  // namespace key

// Pixels left free at each side of the text. Every change between field and text coordinates has
// to include it.
constexpr int32_t PAD = 2;

// The character a key types on a US layout, or 0.
char charFor(int32_t code, bool shift) {
    // Letters arrive as their capital's code, and adding 32 gives the small one: 65 is 'A' with
    // Shift and 97, 'a', without.
    if (code >= 65 && code <= 90) return static_cast<char>(shift ? code : code + 32);
    // The string is indexed by digit, so code 49 is '1' alone and '!' with Shift.
    if (code >= 48 && code <= 57) return shift ? ")!@#$%^&*("[code - 48] : static_cast<char>(code);
    // These codes ignore Shift: 98 gives '2' either way.
    if (code >= 96 && code <= 105) return static_cast<char>('0' + code - 96);
    switch (code) {
        case 32: return ' ';
        case 106: return '*';
        case 107: return '+';
        case 109: return '-';
        case 110: return '.';
        case 111: return '/';
        case 186: return shift ? ':' : ';';
        case 187: return shift ? '+' : '=';
        case 188: return shift ? '<' : ',';
        case 189: return shift ? '_' : '-';
        case 190: return shift ? '>' : '.';
        case 191: return shift ? '?' : '/';
        case 192: return shift ? '~' : '`';
        case 219: return shift ? '{' : '[';
        case 220: return shift ? '|' : '\\';
        case 221: return shift ? '}' : ']';
        case 222: return shift ? '"' : '\'';
        // Zero is false in onKey(), so a key without a character leaves the text alone and reports
        // nothing.
        default: return 0;
    }
}

// Byte offset of a character index in UTF-8 text (continuation bytes are not characters).
size_t byteOffset(const std::string& s, int32_t index) {
    size_t i = 0;
    for (int32_t n = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (n++ == index) return i;
    }
    return s.size();
}

// Counts the bytes that start a character, so "aé" is 2 although it holds 3 bytes.
int32_t charCount(const std::string& s) {
    return static_cast<int32_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Reads the key's present state, and is false while there is no keyboard.
bool held(int32_t code) {
    auto* keys = flixel::FlxG::keys();
    return keys && keys->checkStatus(code, flixel::input::FlxInputState::PRESSED);
}

// Ties the keyboard's key listener to whichever field has the focus. The listener holds the
// route; when the keyboard goes, the route expires and the next keyboard gets its own.
struct KeyRoute {
    input::keyboard::FlxKeyboard* keyboard;
};
// Weak on purpose: only the listener's copy keeps the route alive, so lock() fails once the
// keyboard and its listeners are gone. A strong pointer here would keep a dead keyboard's address,
// which a new keyboard might share.
std::weak_ptr<KeyRoute>& currentRoute() {
    static std::weak_ptr<KeyRoute> route;
    return route;
}

}  // namespace

// The "Ag" text sets the field's height before there is any real text, so an empty field is as
// tall as a filled one. measure_ is not added to the group and serves only for measuring.
FlxUIInputText::FlxUIInputText(double x, double y, int32_t width, const std::string& text, int32_t size, int32_t textColor, int32_t backgroundColor)
    : FlxSpriteGroup(x, y), fieldWidth_(std::max(width, 8)), background_(backgroundColor) {
    measure_ = runtime::make<text::FlxText>(0, 0, 0, "Ag", size);
    const int32_t height = static_cast<int32_t>(measure_->get_height());
    back_ = runtime::make<FlxSprite>();
    back_->loadGraphic(runtime::Dynamic(style::box(fieldWidth_, height, backgroundColor)), false, 0, 0, false, "");
    // One pixel wide, with its origin at the left edge, so that refresh() can use scale.x as the
    // width in pixels and the highlight grows to the right only.
    selection_ = runtime::make<FlxSprite>(PAD, 1)->makeGraphic(1, height - 2, style::SELECTION, false, "");
    selection_->origin().set(0, 0);
    textField = runtime::make<text::FlxText>(PAD, 0, 0, "", size);
    textField->set_wordWrap(false);
    textField->set_color(textColor);
    // Kept out of the group, so the group does not draw it; draw() places it and decides when it
    // shows.
    caretSprite_ = runtime::make<FlxSprite>()->makeGraphic(1, height - 4, textColor, false, "");
    // The order of adding is the drawing order: background, highlight, then text on top.
    add(back_);
    add(selection_);
    add(textField);
    // Has to come last, because refresh() uses the sprites made above.
    set_text(text);
}

// Covers a field released without destroy(); otherwise the key listener would call into a freed
// object.
FlxUIInputText::~FlxUIInputText() {
    if (focused_ == this) focused_ = nullptr;
}

int32_t FlxUIInputText::length() const { return charCount(text_); }

// Caret and anchor are pulled back to the new length, since a shorter text could leave them past
// its end. With "hello" and the caret at 5, setting "hi" moves it to 2.
std::string FlxUIInputText::set_text(const std::string& text) {
    text_ = text;
    caret_ = std::min(caret_, length());
    anchor_ = std::min(anchor_, length());
    refresh();
    return text_;
}

// Moves the focus and repaints the outline to match. Asking for the state the field already has
// does nothing, so the blink and the selection are kept.
bool FlxUIInputText::set_hasFocus(bool focus) {
    if (focus == get_hasFocus()) return focus;
    if (focus) {
        // The old owner gives up the focus first, so that it repaints its outline and drops its
        // selection. This call sets focused_ to null, so it must run before the assignment below.
        if (focused_) focused_->set_hasFocus(false);
        focused_ = this;
        routeKeys();
        blink_ = 0;
    } else {
        focused_ = nullptr;
        // Losing the focus collapses the selection to the caret.
        anchor_ = caret_;
        dragging_ = false;
    }
    if (back_) back_->set_pixels(style::box(fieldWidth_, static_cast<int32_t>(back_->get_height()), background_, focus ? style::ACCENT : style::OUTLINE));
    refresh();
    return focus;
}

// Adds a listener only when this keyboard has none from here. A second one would handle each key
// press twice and type double characters.
void FlxUIInputText::routeKeys() {
    auto* keys = FlxG::keys();
    if (!keys) return;
    auto route = currentRoute().lock();
    if (route && route->keyboard == keys) return;
    route = std::make_shared<KeyRoute>(KeyRoute{keys});
    // The listener looks up focused_ at the time of the key, so it needs no change when the focus
    // moves. Key releases are ignored.
    keys->listeners.push_back([route](int32_t code, bool down) {
        if (down && focused_) focused_->onKey(code);
    });
    currentRoute() = route;
}

int32_t FlxUIInputText::set_caretIndex(int32_t index) {
    caret_ = anchor_ = std::clamp(index, 0, length());
    refresh();
    return caret_;
}

// The caret goes to `end` and the anchor to `start`. They may be given in reverse, as the getters
// sort them; the next Shift+arrow then moves the `end` side.
void FlxUIInputText::setSelection(int32_t start, int32_t end) {
    anchor_ = std::clamp(start, 0, length());
    caret_ = std::clamp(end, 0, length());
    refresh();
}

void FlxUIInputText::onKey(int32_t code) {
    // A callback may drop the last other reference to this field, so one is held until the method
    // returns.
    runtime::Ref<FlxUIInputText> keep(this);
    const bool shift = held(key::SHIFT), ctrl = held(key::CONTROL);
    blink_ = 0;
    // Shared by the arrows, Home and End. With Shift the anchor stays behind and the selection
    // stretches; without it the anchor follows and the selection closes.
    auto moveCaret = [&](int32_t to) {
        caret_ = std::clamp(to, 0, length());
        if (!shift) anchor_ = caret_;
        refresh();
    };
    // Byte offsets into the text as it is now; they no longer apply once a branch below has
    // changed it.
    const size_t selStart = byteOffset(text_, get_selectionStart()), selEnd = byteOffset(text_, get_selectionEnd());
    if (ctrl) {
        switch (code) {
            case key::A: setSelection(0, length()); return;
            case key::C:
                if (selEnd > selStart) lime::system::Clipboard::set_text(text_.substr(selStart, selEnd - selStart));
                return;
            case key::X:
                if (selEnd == selStart) return;
                lime::system::Clipboard::set_text(text_.substr(selStart, selEnd - selStart));
                deleteSelection();
                // A cut is reported as "delete", and a paste as "input".
                edit(DELETE_ACTION);
                return;
            case key::V: {
                std::string pasted = lime::system::Clipboard::get_text();
                std::erase_if(pasted, [](char c) { return c == '\n' || c == '\r'; });  // one line
                // Returns before insert(), so pasting nothing, or only line breaks, leaves the
                // selection in place.
                if (pasted.empty()) return;
                insert(pasted);
                edit(INPUT_ACTION);
                return;
            }
            // Other keys held with Ctrl stop here, so Ctrl+S does not type an "s".
            default: return;
        }
    }
    switch (code) {
        // Without Shift, an arrow closes a selection at its edge instead of moving one further:
        // with 2 to 5 selected, Left goes to 2 and Right to 5.
        case key::LEFT: moveCaret(!shift && selEnd > selStart ? get_selectionStart() : caret_ - 1); return;
        case key::RIGHT: moveCaret(!shift && selEnd > selStart ? get_selectionEnd() : caret_ + 1); return;
        case key::HOME: moveCaret(0); return;
        case key::END: moveCaret(length()); return;
        case key::ENTER:
            callBack(ENTER_ACTION);
            return;
        case key::BACKSPACE:
            // A selection is removed whole; only without one does the character before the caret
            // go. Erasing between two character offsets takes all its bytes: in "aé" with the
            // caret at 2, bytes 1 and 2 are erased.
            if (!deleteSelection()) {
                if (caret_ == 0) return;
                const size_t from = byteOffset(text_, caret_ - 1);
                text_.erase(from, byteOffset(text_, caret_) - from);
                caret_ = anchor_ = caret_ - 1;
            }
            edit(BACKSPACE_ACTION);
            return;
        case key::DELETE:
            // The caret stays where it is, as the text after it moves up.
            if (!deleteSelection()) {
                if (caret_ >= length()) return;
                const size_t from = byteOffset(text_, caret_);
                text_.erase(from, byteOffset(text_, caret_ + 1) - from);
            }
            edit(DELETE_ACTION);
            return;
        default: break;
    }
    if (char c = charFor(code, shift)) {
        insert(std::string(1, c));
        edit(INPUT_ACTION);
    }
}

// Returns false, changing nothing, when the selection is empty, which tells Backspace and Delete
// to take a single character. It does not refresh; the caller does that through edit().
bool FlxUIInputText::deleteSelection() {
    const int32_t start = get_selectionStart(), end = get_selectionEnd();
    if (start == end) return false;
    const size_t from = byteOffset(text_, start);
    text_.erase(from, byteOffset(text_, end) - from);
    caret_ = anchor_ = start;
    return true;
}

// Replaces the selection, if any, and leaves the caret after the new text. The caret moves by
// characters, not bytes, because a paste may hold longer UTF-8 sequences.
void FlxUIInputText::insert(const std::string& chars) {
    deleteSelection();
    text_.insert(byteOffset(text_, caret_), chars);
    caret_ = anchor_ = caret_ + charCount(chars);
}

// Refreshes first, so the callback finds caret and layout up to date. The event is sent after the
// callback and carries text_ as the callback left it.
void FlxUIInputText::edit(const std::string& action) {
    refresh();
    runtime::Ref<FlxUIInputText> keep(this);
    callBack(action);
    if (broadcastToFlxUI) FlxUI::event(CHANGE_EVENT, runtime::Dynamic(keep), runtime::Dynamic(text_), params);
}

void FlxUIInputText::callBack(const std::string& action) {
    if (callback.isNull()) return;
    const runtime::Dynamic args[] = {runtime::Dynamic(text_), runtime::Dynamic(action)};
    runtime::call(callback, args);
}

// Gives the distance in pixels from the start of the text to a caret position, before scrolling.
// The first call after a text change measures every prefix, filling length() + 1 entries with
// entry 0 for the start; later calls only look up.
double FlxUIInputText::caretX(int32_t index) {
    if (prefixWidths_.empty()) {
        prefixWidths_.push_back(0);
        for (int32_t i = 1; i <= length(); ++i) {
            measure_->set_text(text_.substr(0, byteOffset(text_, i)));
            prefixWidths_.push_back(measure_->get_textWidth());
        }
    }
    return prefixWidths_[static_cast<size_t>(std::clamp(index, 0, length()))];
}

// Picks the caret position nearest to a point in the field. With prefix widths 0, 6 and 12, a
// target of 8 gives 1, being 2 from 6 and 4 from 12. A tie goes to the lower index.
int32_t FlxUIInputText::indexAt(double localX) {
    const double target = localX - PAD + scrollX_;
    int32_t best = 0;
    double bestDistance = std::abs(target);
    for (int32_t i = 1; i <= length(); ++i) {
        const double d = std::abs(caretX(i) - target);
        if (d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

// Lays out the shown text, selection and caret after any change, scrolling the text so the
// caret stays inside the field.
void FlxUIInputText::refresh() {
    if (!textField) return;
    // Only a changed text throws the widths away, so moving the caret or dragging does not measure
    // again.
    if (textField->get_text() != text_) {
        textField->set_text(text_);
        prefixWidths_.clear();
    }
    const double inner = fieldWidth_ - 2 * PAD;
    const double caret = caretX(caret_);
    // Scrolls just far enough to show the caret. A field 150 wide has 146 inside, so a caret at
    // 200 with no scroll gives 54.
    if (caret - scrollX_ > inner) scrollX_ = caret - inner;
    if (caret < scrollX_) scrollX_ = caret;
    // Pulls the text back when it gets shorter, so no gap is left at the right; text that fits has
    // scroll 0.
    scrollX_ = std::clamp(scrollX_, 0.0, std::max(0.0, textField->get_textWidth() - inner));
    textField->x = x + PAD - scrollX_;
    textField->y = y + (back_->get_height() - textField->get_height()) / 2;
    // The clip rectangle is in the text's own coordinates, so it starts at the scroll distance
    // while the sprite itself moves left by the same amount.
    textField->set_clipRect(runtime::make<math::FlxRect>(scrollX_, 0, inner + 1, textField->get_height()));
    const double from = caretX(get_selectionStart()) - scrollX_, to = caretX(get_selectionEnd()) - scrollX_;
    selection_->x = x + PAD + std::max(0.0, from);
    selection_->y = y + 1;
    // Cuts the highlight to the visible part, and makes it zero wide without the focus.
    selection_->scale().x = get_hasFocus() ? std::clamp(to, 0.0, inner) - std::max(0.0, from) : 0;
}

void FlxUIInputText::update(double elapsed) {
    runtime::Ref<FlxUIInputText> keep(this);
    FlxSpriteGroup::update(elapsed);
    blink_ += elapsed;
    // A hidden field does not count as under the pointer, so a press then takes its focus away.
    const bool over = visible && pointer::over(back_, nullptr);
    if (pointer::justPressed()) {
        if (over) {
            set_hasFocus(true);
            caret_ = indexAt(pointer::localX(*this));
            // A press with Shift keeps the old anchor and so selects from there to the pointer.
            if (!held(key::SHIFT)) anchor_ = caret_;
            dragging_ = true;
            blink_ = 0;
            refresh();
        } else if (get_hasFocus()) {
            set_hasFocus(false);
        }
    } else if (dragging_ && pointer::pressed()) {
        // Only the caret follows a drag, also outside the field; the anchor stays where the press
        // put it.
        caret_ = indexAt(pointer::localX(*this));
        refresh();
    } else {
        dragging_ = false;
    }
}

void FlxUIInputText::draw() {
    FlxSpriteGroup::draw();
    // The caret blinks, half a second on and half off, and shows at once after any key.
    if (!visible || !get_hasFocus() || std::fmod(blink_, 1.0) >= 0.5) return;
    caretSprite_->x = x + PAD + caretX(caret_) - scrollX_;
    caretSprite_->y = y + 2;
    style::drawWith(*caretSprite_, *this);
}

// Clears focused_ directly, as set_hasFocus(false) would repaint a field that is being taken
// apart. With textField null, a later refresh() returns at once.
void FlxUIInputText::destroy() {
    if (get_hasFocus()) focused_ = nullptr;
    callback = nullptr;
    params = nullptr;
    textField = nullptr;
    back_ = selection_ = caretSprite_ = nullptr;
    measure_ = nullptr;
    FlxSpriteGroup::destroy();
}

}  // namespace flixel::addons::ui

LUMEN_CLASS(flixel::addons::ui::FlxUIInputText, "flixel.addons.ui.FlxUIInputText", flixel::group::FlxSpriteGroup) {
    using flixel::addons::ui::FlxUIInputText;
    namespace style = flixel::ui::style;
    // These defaults repeat those of the C++ constructor, so change both together.
    b.constructor<double, double, int32_t, std::string, int32_t, int32_t, int32_t>({0.0, 0.0, 150, std::string(), 8, style::TEXT, style::FIELD});
    b.staticVar<&FlxUIInputText::CHANGE_EVENT>("CHANGE_EVENT");
    b.staticVar<&FlxUIInputText::INPUT_ACTION>("INPUT_ACTION");
    b.staticVar<&FlxUIInputText::BACKSPACE_ACTION>("BACKSPACE_ACTION");
    b.staticVar<&FlxUIInputText::DELETE_ACTION>("DELETE_ACTION");
    b.staticVar<&FlxUIInputText::ENTER_ACTION>("ENTER_ACTION");
    b.var<&FlxUIInputText::name>("name");
    b.var<&FlxUIInputText::broadcastToFlxUI>("broadcastToFlxUI");
    b.var<&FlxUIInputText::callback>("callback");
    b.var<&FlxUIInputText::params>("params");
    b.var<&FlxUIInputText::textField>("textField");
    b.property<&FlxUIInputText::get_text, &FlxUIInputText::set_text>("text");
    b.property<&FlxUIInputText::get_hasFocus, &FlxUIInputText::set_hasFocus>("hasFocus");
    b.property<&FlxUIInputText::get_caretIndex, &FlxUIInputText::set_caretIndex>("caretIndex");
    // The selection ends have no setter here; scripts change them through setSelection() or
    // caretIndex.
    b.property<&FlxUIInputText::get_selectionStart, nullptr>("selectionStart");
    b.property<&FlxUIInputText::get_selectionEnd, nullptr>("selectionEnd");
    b.method<&FlxUIInputText::setSelection>("setSelection");
    b.method<&FlxUIInputText::update>("update");
    b.method<&FlxUIInputText::draw>("draw");
    b.method<&FlxUIInputText::destroy>("destroy");
}
