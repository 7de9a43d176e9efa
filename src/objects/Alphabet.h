#pragma once
// The text of every menu: a text spelled with bitmap-font letters (`AlphaCharacter`), in the
// bold font (the atlas colours) or the normal font (drawn white). The letters are laid out in
// rows (line breaks, and a word wrap for the normal font), every row aligned on the text's x,
// and rescaled in place. As an entry of a vertical menu (`isMenuItem`) the text glides toward
// the place its `targetY` gives.
//
// The letters are members of this group and belong to the text: every new `text` kills and
// drops them and builds new ones. Letter positions are world positions (the group moves them).
#include <optional>
#include <string>
#include <vector>

#include "flixel/group/FlxTypedSpriteGroup.h"
#include "flixel/math/FlxPoint.h"
#include "objects/AlphaCharacter.h"
#include "objects/Alignment.h"

namespace objects {

class Alphabet : public flixel::group::FlxTypedSpriteGroup {
    LUMEN_OBJECT(Alphabet)
    Alphabet(double x = 0, double y = 0, const std::string& text = "", std::optional<bool> bold = std::nullopt);
    ~Alphabet() override;

    bool bold = false;
    std::vector<runtime::Ref<AlphaCharacter>> letters;
    bool isMenuItem = false;
    int32_t targetY = 0;
    bool changeX = true;
    bool changeY = true;
    int32_t rows = 0;
    runtime::Ref<flixel::math::FlxPoint> distancePerItem = runtime::make<flixel::math::FlxPoint>(20, 120);
    runtime::Ref<flixel::math::FlxPoint> startPosition = runtime::make<flixel::math::FlxPoint>(0, 0);

    // Height of one row at scale 1; read at every layout.
    static double Y_PER_ROW;

    const std::string& get_text() const { return text_; }
    // Rebuilds every letter; "\n" written as two characters breaks the line too.
    virtual std::string set_text(const std::string& newText);
    Alignment get_alignment() const { return alignment_; }
    Alignment set_alignment(Alignment align);
    void setAlignmentFromString(const std::string& align);
    void updateAlignment();
    double get_scaleX() const { return scaleX_; }
    double set_scaleX(double value);
    double get_scaleY() const { return scaleY_; }
    double set_scaleY(double value);
    void setScale(double newX, std::optional<double> newY = std::nullopt);
    void softReloadLetters(double ratio = 1, std::optional<double> ratioY = std::nullopt);
    void clearLetters();
    void createLetters(const std::string& newText);
    void snapToPosition();

    void update(double elapsed) override;
    void destroy() override;

protected:
    std::string text_;

private:
    Alignment alignment_ = Alignment::LEFT;
    double scaleX_ = 1, scaleY_ = 1;
};

}  // namespace objects
