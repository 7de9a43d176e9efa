#include "openfl/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "runtime/RegularFile.h"

namespace openfl::text {

namespace {

FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        return l;
    }();
    return lib;
}

using Key = std::tuple<std::string, int32_t, bool, bool>;

std::map<Key, std::unique_ptr<GlyphAtlas>>& atlases() {
    static std::map<Key, std::unique_ptr<GlyphAtlas>> a;
    return a;
}

}  // namespace

GlyphAtlas* GlyphAtlas::get(const std::string& path, int32_t pixelSize, bool bold, bool italic) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    Key key{path, pixelSize, bold, italic};
    auto& all = atlases();
    auto it = all.find(key);
    if (it != all.end()) return it->second.get();
    FT_Face face = nullptr;
    // The font library opens the path itself: it is given only a regular file.
    if (!library() || !runtime::RegularFile::is(path) || FT_New_Face(library(), path.c_str(), 0, &face) != 0) return nullptr;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    if (italic) {
        FT_Matrix shear{0x10000, static_cast<FT_Fixed>(0.2 * 0x10000), 0, 0x10000};
        FT_Set_Transform(face, &shear, nullptr);
    }
    std::unique_ptr<GlyphAtlas> a(new GlyphAtlas());
    a->face_ = face;
    a->bold_ = bold;
    a->ascent_ = face->size->metrics.ascender / 64.0;
    a->descent_ = -face->size->metrics.descender / 64.0;
    a->lineHeight_ = face->size->metrics.height / 64.0;
    a->pixels_.assign(static_cast<size_t>(a->width_) * a->height_, 0);
    GlyphAtlas* raw = a.get();
    all.emplace(key, std::move(a));
    return raw;
}

GlyphAtlas::~GlyphAtlas() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

void GlyphAtlas::grow() {
    height_ *= 2;
    pixels_.resize(static_cast<size_t>(width_) * height_, 0);
}

const Glyph& GlyphAtlas::glyph(uint32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    // Fonts have no picture for a tab: it is blank space, as wide as a space.
    if (cp == '\t') {
        const Glyph space = glyph(' ');
        return glyphs_.emplace(cp, space).first->second;
    }
    Glyph g;
    FT_Face face = static_cast<FT_Face>(face_);
    if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT) == 0) {
        if (bold_ && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Embolden(&face->glyph->outline, face->size->metrics.x_ppem * 3);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& bm = face->glyph->bitmap;
            g.w = static_cast<int32_t>(bm.width);
            g.h = static_cast<int32_t>(bm.rows);
            g.left = face->glyph->bitmap_left;
            g.top = face->glyph->bitmap_top;
            // The hinted advance is rounded to whole pixels; summed over a line that error grows
            // by up to half a pixel a glyph, so the pen moves by the unhinted one (16.16).
            g.advance = face->glyph->linearHoriAdvance / 65536.0;
            if (g.w > 0 && g.h > 0 && g.w < width_ - 2) {
                if (penX_ + g.w + 1 > width_) {
                    penX_ = 1;
                    penY_ += shelf_ + 1;
                    shelf_ = 0;
                }
                while (penY_ + g.h + 1 > height_) grow();
                g.x = penX_;
                g.y = penY_;
                for (int32_t r = 0; r < g.h; ++r)
                    std::copy_n(bm.buffer + r * bm.pitch, g.w, pixels_.begin() + static_cast<size_t>(g.y + r) * width_ + g.x);
                penX_ += g.w + 1;
                shelf_ = std::max(shelf_, g.h);
            } else {
                g.w = g.h = 0;
            }
        }
    }
    return glyphs_.emplace(cp, g).first->second;
}

double GlyphAtlas::kerning(uint32_t l, uint32_t r) const {
    FT_Face face = static_cast<FT_Face>(face_);
    if (!FT_HAS_KERNING(face)) return 0;
    FT_Vector k;
    // Unfitted, like the advances: the pen is rounded once per glyph, not per pair.
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, l), FT_Get_Char_Index(face, r), FT_KERNING_UNFITTED, &k) != 0) return 0;
    return k.x / 64.0;
}

}  // namespace openfl::text
