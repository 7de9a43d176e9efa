#pragma once
// One letter of a bitmap-font text. The letter's animation is cut by frame-name prefix from
// an atlas ("alphabet" unless `image` names another) and chosen from the character, the font
// and the letter case; `allLetters` says which characters the font has, which animation a
// symbol uses and how far it sits off the common baseline.
//
// `parent` is the text that owns the letter; it is not counted (the text holds its letters,
// and clears this pointer when it goes away).
#include <string>
#include <vector>

#include "flixel/FlxSprite.h"
#include "runtime/MapObj.h"

namespace objects {

class Alphabet;

class AlphaCharacter : public flixel::FlxSprite {
    LUMEN_OBJECT(AlphaCharacter)
    AlphaCharacter();

    Alphabet* parent = nullptr;
    double alignOffset = 0;
    std::vector<double> letterOffset{0, 0};
    int32_t row = 0;
    double rowWidth = 0;
    std::string character = "?";
    runtime::Dynamic curLetter;  // the table entry in use (a record of anim, offsets, offsetsBold) or null

    // Character (one UTF-8 character) -> letter record, or null for a plain letter.
    static runtime::Ref<runtime::MapObj> allLetters;

    const std::string& get_image() const { return image_; }
    std::string set_image(const std::string& name);

    void setupAlphaCharacter(double x, double y, const std::optional<std::string>& character = std::nullopt,
                             std::optional<bool> bold = std::nullopt);
    void updateHitbox() override;
    void updateLetterOffset();

    static bool isTypeAlphabet(const std::string& c);
    // Lower case for the letters the font knows (ASCII, Latin-1 and the few Latin Extended ones).
    static std::string lowerCase(const std::string& text);
    // Byte length of the UTF-8 character that starts with this byte (1 for a stray byte).
    static size_t characterLength(const std::string& text, size_t at);

private:
    std::string image_;
};

}  // namespace objects
