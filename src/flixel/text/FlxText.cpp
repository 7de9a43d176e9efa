/*
 * Renders a string into a bitmap and shows it as the sprite's only frame. Setters store a value
 * and call changed(); the costly work waits until regenGraphic() runs, which drawing, hitbox
 * updates and the size getters trigger first. A rebuild decodes the UTF-8 text, breaks it into
 * lines with the glyph atlas's metrics, sizes the box, and then blits the glyphs once per border
 * or shadow copy and a last time for the text itself. Reading a size therefore may rebuild the
 * graphic.
 */
#include "flixel/text/FlxText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "flixel/text/FlxTextAlign.h"
#include "flixel/util/FlxColor.h"
#include "openfl/text/Font.h"
#include "openfl/text/GlyphAtlas.h"

namespace flixel::text {

using openfl::text::GlyphAtlas;

namespace {

// Decoding stops at this many characters, and the rest of the text is not shown.
constexpr size_t kMaxChars = 100000;
// Limit in pixels for each side of the bitmap; whatever lies beyond it is clipped.
constexpr int32_t kMaxSide = 8192;
// Empty margin in pixels between the box edge and the text, which is why sizes add or subtract it
// twice.
constexpr int32_t kGutter = 2;

// Picks the sequence length from the lead byte. The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9. A
// stray byte, or a sequence cut off by the end of the string, becomes U+FFFD and consumes one
// byte.
std::vector<uint32_t> decodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size() && out.size() < kMaxChars;) {
        const unsigned char c = s[i];
        uint32_t cp = 0xFFFD;
        size_t n = 1;
        if (c < 0x80) cp = c;
        else if ((c >> 5) == 6 && i + 1 < s.size()) cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F), n = 2;
        else if ((c >> 4) == 14 && i + 2 < s.size()) cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F), n = 3;
        else if ((c >> 3) == 30 && i + 3 < s.size())
            cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F), n = 4;
        out.push_back(cp);
        i += n;
    }
    return out;
}

struct Line {
    std::vector<uint32_t> chars;
    double width = 0;
};

// Adds up advances and pair kerning exactly as the drawing loop moves its pen, so alignment and
// underline match the drawn text. An empty line measures 0.
double measure(GlyphAtlas& a, const std::vector<uint32_t>& chars) {
    double w = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        w += a.glyph(chars[i]).advance;
        if (i > 0) w += a.kerning(chars[i - 1], chars[i]);
    }
    return w;
}

// Splits the text into paragraphs at line breaks, then fills each line with as many words as fit
// in `wrap`. An empty paragraph still yields a line, so "a\n\nb" gives three.
std::vector<Line> layout(GlyphAtlas& a, const std::vector<uint32_t>& text, double wrap) {
    std::vector<Line> lines;
    std::vector<std::vector<uint32_t>> paragraphs(1);
    for (size_t i = 0; i < text.size(); ++i) {
        // The CR of a CRLF pair is skipped so that the pair makes one break; a lone CR breaks the
        // line by itself.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n' || text[i] == '\r') paragraphs.emplace_back();
        else paragraphs.back().push_back(text[i]);
    }
    for (auto& p : paragraphs) {
        // An infinite width means no wrapping, so each paragraph becomes one line.
        if (!(wrap < std::numeric_limits<double>::infinity())) {
            lines.push_back({p, measure(a, p)});
            continue;
        }
        Line cur;
        size_t i = 0;
        while (i <= p.size()) {
            // The next word with the spaces before it.
            size_t j = i;
            while (j < p.size() && p[j] == ' ') ++j;
            while (j < p.size() && p[j] != ' ') ++j;
            // No progress means the end of the paragraph was reached; this is the loop's real
            // exit.
            if (j == i) break;
            std::vector<uint32_t> candidate = cur.chars;
            candidate.insert(candidate.end(), p.begin() + i, p.begin() + j);
            // The joined line is measured as a whole, so kerning across the seam counts.
            const double w = measure(a, candidate);
            if (w <= wrap) {
                cur.chars = std::move(candidate);
                cur.width = w;
            } else {
                // Spaces are dropped only when the word moves to a new line; at the start of a
                // paragraph they stay as indentation.
                size_t k = i;
                if (!cur.chars.empty()) {
                    // The word starts the next line, without the spaces before it.
                    lines.push_back(cur);
                    cur = Line();
                    while (k < j && p[k] == ' ') ++k;
                }
                cur.chars.assign(p.begin() + k, p.begin() + j);
                cur.width = measure(a, cur.chars);
                if (cur.width > wrap) {
                    // A word wider than the box breaks between characters, wherever it starts.
                    Line part;
                    // With 10-pixel characters and a wrap of 25, five characters split into 2, 2
                    // and 1. The last part stays in `cur`, so the next word can join it.
                    for (; k < j; ++k) {
                        std::vector<uint32_t> more = part.chars;
                        more.push_back(p[k]);
                        // A part takes at least one character even if that alone is too wide, so
                        // the loop makes no empty lines.
                        if (!part.chars.empty() && measure(a, more) > wrap) {
                            part.width = measure(a, part.chars);
                            lines.push_back(part);
                            part = Line();
                            // A space right at the break is swallowed instead of opening the next
                            // line.
                            if (p[k] == ' ') continue;
                        }
                        part.chars.push_back(p[k]);
                    }
                    cur = part;
                    cur.width = measure(a, cur.chars);
                }
            }
            i = j;
        }
        lines.push_back(cur);
    }
    return lines;
}

// Blends one glyph over the bitmap with non-premultiplied ARGB. Each pixel is checked against the
// bounds, so glyphs may hang over the edges.
void blit(openfl::display::BitmapData& dst, const GlyphAtlas& a, const openfl::text::Glyph& g, int32_t x, int32_t y, uint32_t color) {
    const auto& cov = a.coverage();
    auto& px = dst.pixels();
    const uint32_t ca = color >> 24;
    for (int32_t r = 0; r < g.h; ++r) {
        const int32_t yy = y + r;
        if (yy < 0 || yy >= dst.height) continue;
        for (int32_t c = 0; c < g.w; ++c) {
            const int32_t xx = x + c;
            if (xx < 0 || xx >= dst.width) continue;
            // The glyph's coverage scaled by the colour's alpha gives the source alpha.
            const uint32_t k = cov[static_cast<size_t>(g.y + r) * a.width() + g.x + c] * ca / 255;
            if (!k) continue;
            uint32_t& d = px[static_cast<size_t>(yy) * dst.width + xx];
            const uint32_t da = d >> 24;
            const uint32_t oa = k + da * (255 - k) / 255;
            if (!oa) continue;
            auto mix = [&](int s) {
                const uint32_t sc = (color >> s) & 0xFF, dc = (d >> s) & 0xFF;
                // Dividing by the resulting alpha keeps the stored colour non-premultiplied. White
                // at k = 128 over opaque black gives alpha 128 + 127 = 255 and channels of 128;
                // over a clear pixel the colour stays unchanged.
                return (sc * k + dc * da * (255 - k) / 255) / oa;
            };
            d = (oa << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
        }
    }
}

}  // namespace

FlxText::FlxText(double x, double y, double fieldWidth, const std::string& text, int32_t size, bool embeddedFont)
    : FlxSprite(x, y), embedded(embeddedFont), text_(text), size_(std::max(1, size)), shadowOffset_(runtime::make<math::FlxPoint>(1, 1)) {
    // Goes through the setter so that auto-size and word wrap are derived from the width.
    set_fieldWidth(fieldWidth);
    moves = false;
}

std::string FlxText::set_text(const std::string& t) {
    // Assigning the same text again does not call changed(), so doing it each frame asks for no
    // rebuild.
    if (t != text_) text_ = t, changed();
    return text_;
}

int32_t FlxText::set_size(int32_t s) {
    s = std::clamp(s, 1, 512);
    if (s != size_) size_ = s, changed();
    return size_;
}

std::string FlxText::set_font(const std::string& f) {
    if (f != font_) font_ = f, changed();
    return font_;
}

// Zero or less means the box fits the text, without wrapping. A positive width fixes the box and
// turns wrapping on.
double FlxText::set_fieldWidth(double w) {
    if (w <= 0) {
        fieldWidth_ = 0;
        autoSize_ = true;
        wordWrap_ = false;
    } else {
        fieldWidth_ = w;
        autoSize_ = false;
        wordWrap_ = true;
    }
    changed();
    return fieldWidth_;
}

double FlxText::set_fieldHeight(double h) {
    // Height 0 lets the box follow the text's height.
    fieldHeight_ = std::max(0.0, h);
    changed();
    return fieldHeight_;
}

bool FlxText::set_autoSize(bool v) {
    autoSize_ = v;
    // Turning auto-size on switches wrapping off, but turning it off does not switch wrapping back
    // on.
    if (v) wordWrap_ = false;
    changed();
    return v;
}

bool FlxText::set_wordWrap(bool v) {
    wordWrap_ = v;
    changed();
    return v;
}

bool FlxText::set_bold(bool v) {
    if (v != bold_) bold_ = v, changed();
    return v;
}

bool FlxText::set_italic(bool v) {
    if (v != italic_) italic_ = v, changed();
    return v;
}

bool FlxText::set_underline(bool v) {
    if (v != underline_) underline_ = v, changed();
    return v;
}

std::string FlxText::set_alignment(const std::string& a) {
    // Normalized before it is stored, because regenGraphic() compares against exact names;
    // anything but "center" and "right" is drawn from the left.
    const std::string n = FlxTextAlign::normalize(a);
    if (n != alignment_) alignment_ = n, changed();
    return alignment_;
}

runtime::Dynamic FlxText::set_borderStyle(const runtime::Dynamic& v) {
    const auto s = borderStyleFrom(v);
    if (s != borderStyle_) borderStyle_ = s, changed();
    return borderStyleValue(borderStyle_);
}

int32_t FlxText::set_borderColor(int32_t c) {
    if (static_cast<uint32_t>(c) != borderColor_) borderColor_ = static_cast<uint32_t>(c), changed();
    return c;
}

double FlxText::set_borderSize(double s) {
    if (s != borderSize_) borderSize_ = std::clamp(s, 0.0, 64.0), changed();
    return borderSize_;
}

double FlxText::set_borderQuality(double q) {
    if (q != borderQuality_) borderQuality_ = std::clamp(q, 0.0, 1.0), changed();
    return borderQuality_;
}

int32_t FlxText::set_color(int32_t c) {
    // The text colour is stored opaque: 0x00FF0000 becomes 0xFFFF0000.
    if (static_cast<uint32_t>(c) != textColor_) textColor_ = static_cast<uint32_t>(c) | 0xFF000000u, changed();
    return static_cast<int32_t>(textColor_);
}

double FlxText::get_textWidth() {
    regenGraphic();
    return textWidth_;
}

double FlxText::get_textHeight() {
    regenGraphic();
    return textHeight_;
}

runtime::Ref<FlxText> FlxText::setFormat(const runtime::Dynamic& font, int32_t size, int32_t color, const runtime::Dynamic& alignment,
                                         const runtime::Dynamic& borderStyle, int32_t borderColor, bool embeddedFont) {
    // A font or alignment that is not a string leaves the current one in place, while the border
    // style and colour are set on each call. The border size and quality are not touched.
    if (font.isString()) set_font(font.stringValue());
    set_size(size);
    set_color(color);
    if (alignment.isString()) set_alignment(alignment.stringValue());
    set_borderStyle(borderStyle);
    set_borderColor(borderColor);
    embedded = embeddedFont;
    return this;
}

runtime::Ref<FlxText> FlxText::setBorderStyle(const runtime::Dynamic& style, int32_t color, double size, double quality) {
    set_borderStyle(style);
    set_borderColor(color);
    set_borderSize(size);
    set_borderQuality(quality);
    return this;
}

double FlxText::get_width() const {
    // The getter is const but may have to rebuild first, since `width` is only current afterwards.
    const_cast<FlxText*>(this)->regenGraphic();
    return width;
}

double FlxText::get_height() const {
    const_cast<FlxText*>(this)->regenGraphic();
    return height;
}

void FlxText::updateHitbox() {
    // The graphic must be current before the base class derives the hitbox from it.
    regenGraphic();
    FlxSprite::updateHitbox();
}

void FlxText::draw() {
    regenGraphic();
    FlxSprite::draw();
}

void FlxText::regenGraphic() {
    if (!regen_ || isDestroyed()) return;
    // Cleared before the work starts, so a call below that leads back here returns at once instead
    // of recursing.
    regen_ = false;
    GlyphAtlas* atlas = GlyphAtlas::get(openfl::text::Font::resolve(font_), size_, bold_, italic_);
    std::vector<Line> lines;
    double lineHeight = size_;
    // Without an atlas there are no lines, but a transparent bitmap is still made, so the sprite
    // has a frame.
    if (atlas) {
        // Wrapping uses the width between the gutters: a field of 100 leaves 96.
        const double wrap = !autoSize_ && wordWrap_ && fieldWidth_ > 0 ? std::max(1.0, fieldWidth_ - 2 * kGutter)
                                                                       : std::numeric_limits<double>::infinity();
        lines = layout(*atlas, decodeUtf8(text_), wrap);
        lineHeight = atlas->lineHeight();
    }
    textWidth_ = 0;
    for (auto& l : lines) textWidth_ = std::max(textWidth_, l.width);
    // Empty text reports height 0 although layout() returned one empty line.
    textHeight_ = text_.empty() ? 0 : lines.size() * lineHeight;
    // A fitted box rounds up: a text width of 37.2 gives 38 + 4 = 42. The height below allows for
    // at least one line, so empty text keeps a usable box.
    const double boxW = !autoSize_ && fieldWidth_ > 0 ? fieldWidth_ : std::ceil(textWidth_) + 2 * kGutter;
    const double boxH = fieldHeight_ > 0 ? fieldHeight_ : std::ceil(std::max(textHeight_, lineHeight)) + 2 * kGutter;
    // Extra room on all four sides for the border or shadow. A 42-pixel box with pad 2 makes a
    // 46-pixel bitmap.
    int32_t pad = 0;
    if (borderStyle_ == FlxTextBorderStyle::SHADOW)
        pad = static_cast<int32_t>(std::ceil(borderSize_ * std::max(std::fabs(shadowOffset_->x), std::fabs(shadowOffset_->y))));
    else if (borderStyle_ != FlxTextBorderStyle::NONE)
        pad = static_cast<int32_t>(std::ceil(borderSize_));
    const int32_t w = std::clamp(static_cast<int32_t>(boxW) + 2 * pad, 1, kMaxSide);
    const int32_t h = std::clamp(static_cast<int32_t>(boxH) + 2 * pad, 1, kMaxSide);
    auto bitmap = runtime::make<openfl::display::BitmapData>(w, h, true, 0);
    if (atlas && !text_.empty()) {
        struct Pass {
            int32_t dx, dy;
            uint32_t color;
        };
        // Passes are painted in order, so the border copies come first and the text goes on top.
        std::vector<Pass> passes;
        if (borderStyle_ == FlxTextBorderStyle::SHADOW) {
            passes.push_back({static_cast<int32_t>(std::lround(borderSize_ * shadowOffset_->x)),
                              static_cast<int32_t>(std::lround(borderSize_ * shadowOffset_->y)), borderColor_});
        } else if (borderStyle_ != FlxTextBorderStyle::NONE && borderSize_ > 0) {
            // Quality sets how many rings fill the border. Size 3 at quality 1 draws rings at
            // distances 1, 2 and 3; at quality 0 a single ring at 3 remains.
            const int32_t steps = std::max(1, static_cast<int32_t>(std::lround(borderSize_ * borderQuality_)));
            for (int32_t i = 1; i <= steps; ++i) {
                const int32_t d = static_cast<int32_t>(std::lround(borderSize_ * i / steps));
                passes.push_back({-d, -d, borderColor_});
                passes.push_back({d, -d, borderColor_});
                passes.push_back({-d, d, borderColor_});
                passes.push_back({d, d, borderColor_});
                // The four diagonal copies serve the other styles too; an outline adds the four
                // straight ones, making eight per ring.
                if (borderStyle_ == FlxTextBorderStyle::OUTLINE) {
                    passes.push_back({0, -d, borderColor_});
                    passes.push_back({0, d, borderColor_});
                    passes.push_back({-d, 0, borderColor_});
                    passes.push_back({d, 0, borderColor_});
                }
            }
        }
        passes.push_back({0, 0, textColor_});
        const double inner = boxW - 2 * kGutter;
        for (const Pass& pass : passes) {
            for (size_t li = 0; li < lines.size(); ++li) {
                const Line& line = lines[li];
                double penX = pad + kGutter;
                // With 96 pixels inside and a 40-pixel line, centring shifts the pen by 28 and
                // right alignment by 56.
                if (alignment_ == "center") penX += (inner - line.width) / 2;
                else if (alignment_ == "right") penX += inner - line.width;
                const double baseline = pad + kGutter + atlas->ascent() + li * lineHeight;
                for (size_t i = 0; i < line.chars.size(); ++i) {
                    if (i > 0) penX += atlas->kerning(line.chars[i - 1], line.chars[i]);
                    const auto& g = atlas->glyph(line.chars[i]);
                    // Only the drawn position is rounded. The pen keeps its fraction, so rounding
                    // errors do not add up along the line.
                    blit(*bitmap, *atlas, g, static_cast<int32_t>(std::lround(penX)) + g.left + pass.dx,
                         static_cast<int32_t>(std::lround(baseline)) - g.top + pass.dy, pass.color);
                    penX += g.advance;
                }
                if (underline_) {
                    const int32_t uy = static_cast<int32_t>(std::lround(baseline)) + 1 + pass.dy;
                    // The pen now stands at the line's end, so subtracting the width returns to
                    // its start.
                    const int32_t ux = static_cast<int32_t>(std::lround(penX - line.width)) + pass.dx;
                    // Thickness grows with the font size: 1 pixel below size 32, 2 pixels from 32
                    // to 47.
                    bitmap->fillArea(ux, uy, static_cast<int32_t>(std::ceil(line.width)), std::max(1, size_ / 16), pass.color);
                }
            }
        }
    }
    auto graphic = runtime::make<graphics::FlxGraphic>("text", bitmap);
    auto frames = runtime::make<graphics::frames::FlxFramesCollection>(graphic);
    frames->pushFrame(graphic->get_imageFrame());
    // The offset is saved and put back around set_frames(), so a rebuild does not shift the
    // sprite.
    const double keepOffsetX = offset_->x, keepOffsetY = offset_->y;
    set_frames(frames);
    offset_->set(keepOffsetX, keepOffsetY);
}

}  // namespace flixel::text

LUMEN_CLASS(flixel::text::FlxText, "flixel.text.FlxText", flixel::FlxSprite) {
    using flixel::text::FlxText;
    b.constructor<double, double, double, std::string, int32_t, bool>({0.0, 0.0, 0.0, nullptr, 8, true});
    b.var<&FlxText::ogpos>("ogpos");
    b.var<&FlxText::bleh>("bleh");
    b.var<&FlxText::embedded>("embedded");
    b.property<&FlxText::get_text, &FlxText::set_text>("text");
    b.property<&FlxText::get_size, &FlxText::set_size>("size");
    b.property<&FlxText::get_font, &FlxText::set_font>("font");
    b.property<&FlxText::get_fieldWidth, &FlxText::set_fieldWidth>("fieldWidth");
    b.property<&FlxText::get_fieldHeight, &FlxText::set_fieldHeight>("fieldHeight");
    b.property<&FlxText::get_autoSize, &FlxText::set_autoSize>("autoSize");
    b.property<&FlxText::get_wordWrap, &FlxText::set_wordWrap>("wordWrap");
    b.property<&FlxText::get_bold, &FlxText::set_bold>("bold");
    b.property<&FlxText::get_italic, &FlxText::set_italic>("italic");
    b.property<&FlxText::get_underline, &FlxText::set_underline>("underline");
    b.property<&FlxText::get_alignment, &FlxText::set_alignment>("alignment");
    b.property<&FlxText::get_borderStyle, &FlxText::set_borderStyle>("borderStyle");
    b.property<&FlxText::get_borderColor, &FlxText::set_borderColor>("borderColor");
    b.property<&FlxText::get_borderSize, &FlxText::set_borderSize>("borderSize");
    b.property<&FlxText::get_borderQuality, &FlxText::set_borderQuality>("borderQuality");
    b.property<&FlxText::get_color, &FlxText::set_color>("color");
    b.property<&FlxText::get_textWidth>("textWidth");
    b.property<&FlxText::get_textHeight>("textHeight");
    b.property<&FlxText::get_shadowOffset>("shadowOffset");
    // The defaults begin at the second parameter, so a caller has to pass at least the font.
    b.method<&FlxText::setFormat>("setFormat", {8, static_cast<int32_t>(0xFFFFFFFF), nullptr, nullptr, 0, true});
    b.method<&FlxText::setBorderStyle>("setBorderStyle", {0, 1.0, 1.0});
    b.method<&FlxText::updateHitbox>("updateHitbox");
    b.method<&FlxText::regenGraphic>("regenGraphic");
}
