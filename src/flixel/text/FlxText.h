#pragma once
// FlxText: a sprite whose image is text, laid out and rasterised on the CPU from a cached
// glyph atlas (FreeType) whenever a property changes, then drawn like any sprite.
//
// With `fieldWidth` 0 (or `autoSize`) the box fits the longest line; otherwise lines wrap
// at the width (with `wordWrap`). The box has a 2-pixel gutter on every side, and border
// styles add their size around it. `color` is the text colour, not a tint.
#include <string>
#include <vector>

#include "flixel/FlxSprite.h"
#include "flixel/text/FlxTextBorderStyle.h"

namespace flixel::text {

class FlxText : public FlxSprite {
    LUMEN_OBJECT(FlxText)
    FlxText(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "", int32_t size = 8, bool embeddedFont = true);

    // Fields the animated text of the game keeps on every text sprite.
    std::vector<double> ogpos;
    double bleh = 0;

    std::string get_text() const { return text_; }
    std::string set_text(const std::string& t);
    int32_t get_size() const { return size_; }
    int32_t set_size(int32_t s);
    std::string get_font() const { return font_; }
    std::string set_font(const std::string& f);
    double get_fieldWidth() const { return fieldWidth_; }
    double set_fieldWidth(double w);
    double get_fieldHeight() const { return fieldHeight_; }
    double set_fieldHeight(double h);
    bool get_autoSize() const { return autoSize_; }
    bool set_autoSize(bool v);
    bool get_wordWrap() const { return wordWrap_; }
    bool set_wordWrap(bool v);
    bool get_bold() const { return bold_; }
    bool set_bold(bool v);
    bool get_italic() const { return italic_; }
    bool set_italic(bool v);
    bool get_underline() const { return underline_; }
    bool set_underline(bool v);
    std::string get_alignment() const { return alignment_; }
    std::string set_alignment(const std::string& a);
    runtime::Dynamic get_borderStyle() const { return borderStyleValue(borderStyle_); }
    runtime::Dynamic set_borderStyle(const runtime::Dynamic& v);
    FlxTextBorderStyle borderStyle() const { return borderStyle_; }
    int32_t get_borderColor() const { return static_cast<int32_t>(borderColor_); }
    int32_t set_borderColor(int32_t c);
    double get_borderSize() const { return borderSize_; }
    double set_borderSize(double s);
    double get_borderQuality() const { return borderQuality_; }
    double set_borderQuality(double q);
    int32_t get_color() const { return static_cast<int32_t>(textColor_); }
    int32_t set_color(int32_t c) override;
    double get_textWidth();
    double get_textHeight();
    runtime::Ref<math::FlxPoint> get_shadowOffset() const { return shadowOffset_; }
    bool embedded = true;

    runtime::Ref<FlxText> setFormat(const runtime::Dynamic& font, int32_t size, int32_t color, const runtime::Dynamic& alignment,
                                    const runtime::Dynamic& borderStyle, int32_t borderColor, bool embeddedFont);
    runtime::Ref<FlxText> setBorderStyle(const runtime::Dynamic& style, int32_t color, double size, double quality);

    double get_width() const override;
    double get_height() const override;
    void draw() override;
    void updateHitbox() override;
    // Lays the text out and redraws its image now if anything changed.
    void regenGraphic();

private:
    void changed() { regen_ = true; }
    std::string text_;
    int32_t size_ = 8;
    std::string font_;
    double fieldWidth_ = 0, fieldHeight_ = 0;
    bool autoSize_ = true, wordWrap_ = true, bold_ = false, italic_ = false, underline_ = false;
    std::string alignment_ = "left";
    FlxTextBorderStyle borderStyle_ = FlxTextBorderStyle::NONE;
    uint32_t borderColor_ = 0;
    double borderSize_ = 1, borderQuality_ = 1;
    uint32_t textColor_ = 0xFFFFFFFF;
    runtime::Ref<math::FlxPoint> shadowOffset_;
    double textWidth_ = 0, textHeight_ = 0;
    bool regen_ = true;
};

}  // namespace flixel::text
