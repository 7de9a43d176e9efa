/*
 * Lays a string out as rows of AlphaCharacter sprites and keeps them aligned and scaled. set_text
 * drops the old letters, builds new ones and then aligns them, in that order, because alignment
 * needs the finished row widths. Scaling keeps the existing letters and moves them by the ratio of
 * new to old scale. The scale is held both in the sprite and in scaleX_ and scaleY_, which the
 * setters change together. For menu items, update eases the position toward a target computed from
 * targetY, and snapToPosition jumps to it.
 */
#include "objects/Alphabet.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "flixel/FlxG.h"
#include "openfl/display/ShaderParameter.h"
#include "runtime/ArrayObj.h"
#include "shaders/White.h"

namespace objects {

double Alphabet::Y_PER_ROW = 85;

Alphabet::Alphabet(double x, double y, const std::string& text, std::optional<bool> bold) : FlxTypedSpriteGroup(x, y, 0) {
    startPosition->x = x;
    startPosition->y = y;
    // Must be set before set_text, as createLetters reads it. Leaving the argument out selects the
    // bold font, although the field itself starts as false.
    this->bold = bold.value_or(true);
    // A derived text that adds to set_text finishes its own part in its constructor.
    set_text(text);
}

Alphabet::~Alphabet() {
    // Someone else may still hold a letter, and its parent pointer is not counted. The comparison
    // spares a letter that has since been given to another text.
    for (auto& letter : letters)
        if (letter && letter->parent == this) letter->parent = nullptr;
}

void Alphabet::destroy() {
    for (auto& letter : letters)
        if (letter && letter->parent == this) letter->parent = nullptr;
    FlxTypedSpriteGroup::destroy();
}

std::string Alphabet::set_text(const std::string& newText) {
    std::string t;
    t.reserve(newText.size());
    for (size_t i = 0; i < newText.size(); ++i) {
        // Scanning single bytes is fine in UTF-8, where a backslash or "n" cannot occur inside a
        // longer character. A lone backslash at the end is kept.
        if (newText[i] == '\\' && i + 1 < newText.size() && newText[i + 1] == 'n') {
            t += '\n';
            ++i;
        } else {
            t += newText[i];
        }
    }
    // createLetters appends to the list, so the old letters have to go first.
    clearLetters();
    createLetters(t);
    updateAlignment();
    text_ = t;
    return t;
}

void Alphabet::clearLetters() {
    // Walks backwards so that erasing an entry does not shift those still to be visited. The local
    // reference keeps the letter alive after the list has dropped it.
    for (size_t i = letters.size(); i-- > 0;) {
        runtime::Ref<AlphaCharacter> letter = letters[i];
        if (!letter) continue;
        letter->kill();
        letters.erase(letters.begin() + static_cast<std::ptrdiff_t>(i));
        remove(letter, false);
        // A dropped letter outlives nothing of ours: it must not point back.
        letter->parent = nullptr;
    }
    // Removes the null entries that the loop skipped.
    letters.clear();
    rows = 0;
}

void Alphabet::createLetters(const std::string& newText) {
    std::vector<double> rowWidths;
    // Rows that get no width of their own, such as blank lines, are filled in with 0.
    const auto setRowWidth = [&rowWidths](int32_t row, double width) {
        if (rowWidths.size() <= static_cast<size_t>(row)) rowWidths.resize(static_cast<size_t>(row) + 1, 0);
        rowWidths[static_cast<size_t>(row)] = width;
    };
    rows = 0;
    double xPos = 0;
    int32_t spaces = 0;
    // On a screen 1280 wide, a normal-font row wraps from x = 832.
    const double wrapAt = flixel::FlxG::width * 0.65;
    for (size_t i = 0; i < newText.size();) {
        const size_t len = AlphaCharacter::characterLength(newText, i);
        const std::string ch = newText.substr(i, len);
        i += len;
        if (ch == "\n") {
            ++rows;
            xPos = 0;
            continue;
        }
        const bool isSpace = ch == " " || (bold && ch == "_");
        if (isSpace) ++spaces;
        // A blank is not in the table, so it is counted above and skipped here. "_" is in the
        // table, which is why the bold font needs the next check as well.
        if (!AlphaCharacter::allLetters->exists(runtime::Dynamic(AlphaCharacter::lowerCase(ch)))) continue;
        if (bold && isSpace) continue;
        if (spaces > 0) {
            // The pending spaces are applied when the next drawable character arrives: two spaces
            // at scale 0.5 advance by 28 pixels.
            xPos += 28 * spaces * scaleX_;
            setRowWidth(rows, xPos);
            // Only a run of spaces wraps, so a word is never split.
            if (!bold && xPos >= wrapAt) {
                ++rows;
                xPos = 0;
            }
        }
        spaces = 0;

        auto letter = runtime::make<AlphaCharacter>();
        // Set by hand because the letter has no parent yet, and setupAlphaCharacter copies the
        // scale from the parent alone.
        letter->scale().set(scaleX_, scaleY_);
        letter->rowWidth = 0;
        if (!bold) {
            auto white = runtime::make<shaders::White>();
            if (auto* p = white->parameter("progress")) p->value = runtime::makeArray({1.0});
            letter->shader = white;
        }
        // The position is relative to the text; adding the letter to the group below turns it into
        // a world position. Row 2 at scale 1 starts at y = 170.
        letter->setupAlphaCharacter(xPos, rows * Y_PER_ROW * scale().y, ch, bold);
        letter->parent = this;
        letter->row = rows;
        const double offsetX = letter->letterOffset.empty() ? 0 : letter->letterOffset[0];
        xPos += letter->get_width() + (offsetX + (bold ? 0 : 2)) * scale().x;
        setRowWidth(rows, xPos);
        add(letter);
        letters.push_back(letter);
    }
    // A row's full width is known after its last letter, hence this second pass.
    for (auto& letter : letters) {
        const auto r = static_cast<size_t>(letter->row);
        letter->rowWidth = r < rowWidths.size() ? rowWidths[r] : 0;
    }
    // Turns the index of the last row into a number of rows.
    if (!letters.empty()) ++rows;
}

void Alphabet::updateAlignment() {
    for (auto& letter : letters) {
        double shift = 0;
        if (alignment_ == Alignment::CENTERED) shift = letter->rowWidth / 2;
        else if (alignment_ == Alignment::RIGHT) shift = letter->rowWidth;
        // Taking the previous shift off first lets this run repeatedly without adding up. A
        // centred row 200 wide at scale 1 gets 100 added to offset.x and is drawn 100 pixels
        // further left, while x stays unchanged.
        letter->offset().x -= letter->alignOffset;
        letter->alignOffset = shift * scale().x;
        letter->offset().x += letter->alignOffset;
    }
}

void Alphabet::setAlignmentFromString(const std::string& align) {
    std::string s = align;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    // base() of the reverse search points just past the last non-blank character. " Center " thus
    // becomes "center"; a blank string ends up empty and selects LEFT.
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    if (s == "center" || s == "centered") set_alignment(Alignment::CENTERED);
    else if (s == "right") set_alignment(Alignment::RIGHT);
    else set_alignment(Alignment::LEFT);
}

Alignment Alphabet::set_alignment(Alignment align) {
    alignment_ = align;
    updateAlignment();
    return align;
}

void Alphabet::setScale(double newX, std::optional<double> newY) {
    // The old scale is read before it is overwritten, since the letters move by the ratio between
    // the two.
    const double lastX = scale().x, lastY = scale().y;
    const double ny = newY.value_or(newX);
    scaleX_ = newX;
    scaleY_ = ny;
    scale().set(newX, ny);
    sync();
    softReloadLetters(newX / lastX, ny / lastY);
}

double Alphabet::set_scaleX(double value) {
    if (value == scaleX_) return value;
    const double ratio = value / scale().x;
    scale().x = value;
    scaleX_ = value;
    sync();
    softReloadLetters(ratio, 1);
    return value;
}

double Alphabet::set_scaleY(double value) {
    if (value == scaleY_) return value;
    const double ratio = value / scale().y;
    scale().y = value;
    scaleY_ = value;
    sync();
    softReloadLetters(1, ratio);
    return value;
}

// Scales each letter's distance from the text's origin. With a ratio of 2, a letter 30 pixels
// right of x ends up 60 pixels right of it. No character is passed, so the animations stay as they
// are.
void Alphabet::softReloadLetters(double ratio, std::optional<double> ratioY) {
    const double ry = ratioY.value_or(ratio);
    for (auto& letter : letters)
        if (letter) letter->setupAlphaCharacter((letter->x - x) * ratio + x, (letter->y - y) * ry + y);
}

void Alphabet::update(double elapsed) {
    if (isMenuItem) {
        // Exponential decay makes the glide independent of the frame rate: two half steps equal
        // one whole. At 1/60 s the factor is about 0.85, so some 15% of the remaining distance is
        // covered.
        const double factor = std::exp(-elapsed * 9.6);
        if (changeX) {
            const double target = targetY * distancePerItem->x + startPosition->x;
            set_x(target + (x - target) * factor);
        }
        if (changeY) {
            const double target = targetY * 1.3 * distancePerItem->y + startPosition->y;
            set_y(target + (y - target) * factor);
        }
    }
    FlxTypedSpriteGroup::update(elapsed);
}

void Alphabet::snapToPosition() {
    if (!isMenuItem) return;
    // These targets must match the ones in update, or the text would drift after snapping. With
    // the default spacing, targetY = 2 gives 40 right of and 312 below startPosition.
    if (changeX) set_x(targetY * distancePerItem->x + startPosition->x);
    if (changeY) set_y(targetY * 1.3 * distancePerItem->y + startPosition->y);
}

}  // namespace objects

LUMEN_CLASS(objects::Alphabet, "objects.Alphabet", flixel::group::FlxTypedSpriteGroup) {
    using objects::Alphabet;
    b.constructor<double, double, std::string, std::optional<bool>>({"", nullptr});
    b.property<&Alphabet::get_text, &Alphabet::set_text>("text");
    // A plain field: assigning it does not rebuild the letters, so the font changes with the next
    // text.
    b.var<&Alphabet::bold>("bold");
    b.var<&Alphabet::letters>("letters");
    b.var<&Alphabet::isMenuItem>("isMenuItem");
    b.var<&Alphabet::targetY>("targetY");
    b.var<&Alphabet::changeX>("changeX");
    b.var<&Alphabet::changeY>("changeY");
    // Goes through the conversions in Alignment.cpp, so a script may assign an enum value or its
    // index.
    b.property(
        "alignment", +[](runtime::Object* o) { return objects::alignmentValue(static_cast<Alphabet*>(o)->get_alignment()); },
        +[](runtime::Object* o, const runtime::Dynamic& v) { static_cast<Alphabet*>(o)->set_alignment(objects::alignmentFrom(v)); });
    b.property<&Alphabet::get_scaleX, &Alphabet::set_scaleX>("scaleX");
    b.property<&Alphabet::get_scaleY, &Alphabet::set_scaleY>("scaleY");
    b.var<&Alphabet::rows>("rows");
    b.var<&Alphabet::distancePerItem>("distancePerItem");
    b.var<&Alphabet::startPosition>("startPosition");
    b.staticVar<&Alphabet::Y_PER_ROW>("Y_PER_ROW");
    b.method<&Alphabet::set_text>("set_text");
    b.method<&Alphabet::setAlignmentFromString>("setAlignmentFromString");
    b.method(
        "set_alignment",
        +[](runtime::Object* o, runtime::Args args) {
            return objects::alignmentValue(static_cast<Alphabet*>(o)->set_alignment(objects::alignmentFrom(args[0])));
        },
        1, 1);
    b.method<&Alphabet::updateAlignment>("updateAlignment");
    b.method<&Alphabet::setScale>("setScale", {nullptr});
    b.method<&Alphabet::set_scaleX>("set_scaleX");
    b.method<&Alphabet::set_scaleY>("set_scaleY");
    b.method<&Alphabet::softReloadLetters>("softReloadLetters", {1.0, nullptr});
    b.method<&Alphabet::clearLetters>("clearLetters");
    b.method<&Alphabet::createLetters>("createLetters");
    b.method<&Alphabet::snapToPosition>("snapToPosition");
}
