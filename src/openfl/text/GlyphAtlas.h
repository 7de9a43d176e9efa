#pragma once
// Rasterised glyphs of one font face at one pixel size, packed into one coverage image
// (shelf by shelf) and cached for the program's life. Text fields lay out and blit from it.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace openfl::text {

struct Glyph {
    int32_t x = 0, y = 0, w = 0, h = 0;  // place in the atlas
    int32_t left = 0, top = 0;           // bearing from the pen position (top is up)
    double advance = 0;
};

class GlyphAtlas {
public:
    // The atlas of a file at a size and style; null when the file is no font.
    static GlyphAtlas* get(const std::string& path, int32_t pixelSize, bool bold, bool italic);
    ~GlyphAtlas();

    const Glyph& glyph(uint32_t codepoint);
    double kerning(uint32_t left, uint32_t right) const;
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }
    double lineHeight() const { return lineHeight_; }
    int32_t width() const { return width_; }
    const std::vector<uint8_t>& coverage() const { return pixels_; }

private:
    GlyphAtlas() = default;
    void grow();
    void* face_ = nullptr;
    bool bold_ = false;
    double ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    std::vector<uint8_t> pixels_;
    int32_t width_ = 512, height_ = 64;
    int32_t penX_ = 1, penY_ = 1, shelf_ = 0;
};

}  // namespace openfl::text
