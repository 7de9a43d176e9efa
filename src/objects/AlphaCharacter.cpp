/*
 * Turns one UTF-8 character into an atlas animation and places it on a common baseline. A static
 * table built at start-up tells which characters exist and which need another animation name or an
 * offset. setupAlphaCharacter looks the character up in lower case, adds a suffix for font and
 * case, plays the result and refreshes the hitbox. updateHitbox then calls updateLetterOffset,
 * which reads the record left in curLetter and the name of the playing animation, so both must be
 * in place before it runs.
 */
#include "objects/AlphaCharacter.h"

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "objects/Alphabet.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/Log.h"
#include "runtime/StringObj.h"
#include "runtime/Values.h"

namespace objects {

namespace {

// These symbols must stay above allLetters: statics of one source file are initialised in order of
// definition, and buildLetters uses them.
const runtime::Symbol kAnim("anim"), kOffsets("offsets"), kOffsetsBold("offsetsBold");

// The font's characters in table order; most are plain (null), the rest name their
// animation and how far they sit off the baseline in each font.
runtime::Ref<runtime::MapObj> buildLetters() {
    struct Entry {
        const char* key;
        const char* anim = nullptr;
        std::vector<double> offsets{}, offsetsBold{};
    };
    const auto at = [](double x, double y) { return std::vector<double>{x, y}; };
    // Columns are key, animation name, normal offsets and bold offsets. at(0, 0) is not the same
    // as an empty list: it yields a record with explicit zero offsets.
    const Entry entries[] = {
        {"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}, {"g"}, {"h"}, {"i"}, {"j"}, {"k"}, {"l"}, {"m"}, {"n"}, {"o"}, {"p"}, {"q"}, {"r"},
        {"s"}, {"t"}, {"u"}, {"v"}, {"w"}, {"x"}, {"y"}, {"z"},
        {"á"}, {"é"}, {"í"}, {"ó"}, {"ú"}, {"à"}, {"è"}, {"ì"}, {"ò"}, {"ù"}, {"â"}, {"ê"}, {"î"}, {"ô"}, {"û"}, {"ã"}, {"ë"}, {"ï"},
        {"õ"}, {"ü"}, {"ä"}, {"ö"}, {"å"}, {"ø"}, {"æ"}, {"ñ"}, {"ç", nullptr, {}, at(0, -11)}, {"š"}, {"ž"}, {"ý"}, {"ÿ"}, {"ß"},
        {"0"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}, {"9"},
        {"&", nullptr, {}, at(0, 2)},
        {"(", nullptr, {}, at(0, 0)},
        {")", nullptr, {}, at(0, 0)},
        {"["},
        {"]", nullptr, at(0, -1), {}},
        {"*", nullptr, at(0, 28), at(0, 40)},
        {"+", nullptr, at(0, 7), at(0, 12)},
        {"-", nullptr, at(0, 16), at(0, 16)},
        {"<", nullptr, {}, at(0, -2)},
        {">", nullptr, {}, at(0, -2)},
        {"'", "apostrophe", at(0, 32), at(0, 40)},
        {"\"", "quote", at(0, 32), at(0, 40)},
        {"!", "exclamation"},
        {"?", "question"},
        {".", "period"},
        {"\u275D", "start quote", at(0, 24), at(0, 40)},
        {"\u275E", "end quote", at(0, 24), at(0, 40)},
        {"_"}, {"#"}, {"$"}, {"%"},
        {":", nullptr, at(0, 2), at(0, 8)},
        {";", nullptr, at(0, -2), at(0, 4)},
        {"@"},
        {"^", nullptr, at(0, 28), at(0, 38)},
        {",", "comma", at(0, -6), at(0, -4)},
        {"\\", "back slash", at(0, 0), {}},
        {"/", "forward slash", at(0, 0), {}},
        {"|"},
    };
    auto table = runtime::make<runtime::MapObj>(runtime::MapObj::Flavor::String);
    for (const Entry& e : entries) {
        // A plain character is stored as a null value, so exists() reports it as known while its
        // record reads as null and the character itself serves as animation name.
        if (!e.anim && e.offsets.empty() && e.offsetsBold.empty()) {
            table->set(e.key, nullptr);
            continue;
        }
        // A side without offsets is left out, so that it reads as null.
        auto r = runtime::makeAnon();
        if (e.anim) r->set(kAnim, e.anim);
        if (!e.offsets.empty()) r->set(kOffsets, runtime::Dynamic(runtime::makeArray({e.offsets[0], e.offsets[1]})));
        if (!e.offsetsBold.empty()) r->set(kOffsetsBold, runtime::Dynamic(runtime::makeArray({e.offsetsBold[0], e.offsetsBold[1]})));
        table->set(e.key, runtime::Dynamic(r));
    }
    return table;
}

// Returns the code point of a character whose length came from characterLength. For "é", bytes C3
// A9, it computes (0x03 << 6) | 0x29 = 0xE9. A stray byte has length 1 and yields its own value.
int32_t decode(const std::string& text, size_t at, size_t len) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    switch (len) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return b(0);
    }
}

// Latin-1 capitals lie 0x20 below their small forms, so 0xC9 (É) becomes 0xE9 (é). 0xD7 is the
// multiplication sign in the middle of that range and has no case.
int32_t lowerCode(int32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c == 0x160 || c == 0x17D) return c + 1;  // Š, Ž
    if (c == 0x178) return 0xFF;                   // Ÿ
    return c;
}

// A list entry of a letter record as a number; a missing one counts as 0.
double element(const runtime::Dynamic& list, int i) {
    runtime::ArrayObj* a = list.arrayPtr();
    if (!a || static_cast<size_t>(i) >= a->items.size()) return 0;
    return runtime::toFloat(a->items[static_cast<size_t>(i)]);
}

// Gives null both for a plain letter, whose entry is null, and for a record that lacks the field.
runtime::Dynamic entryField(const runtime::Dynamic& entry, runtime::Symbol name) {
    if (entry.isNull()) return nullptr;
    runtime::Dynamic out;
    return runtime::tryGetField(entry, name, out) ? out : runtime::Dynamic();
}

}  // namespace

runtime::Ref<runtime::MapObj> AlphaCharacter::allLetters = buildLetters();

AlphaCharacter::AlphaCharacter() : FlxSprite(0, 0) {
    set_image("alphabet");
    antialiasing = backend::ClientPrefs::data->antialiasing;
}

// The result is at least 1, so loops that step by it advance even over malformed text. A lead byte
// of 0xC3 asks for 2 bytes; if the text ends there or the next byte is no continuation byte, the
// lead counts as a single character.
size_t AlphaCharacter::characterLength(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (at + len > text.size()) return 1;
    for (size_t i = 1; i < len; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return len;
}

std::string AlphaCharacter::lowerCase(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t len = characterLength(text, i);
        const int32_t c = decode(text, i, len);
        const int32_t lower = lowerCode(c);
        // Unchanged characters are copied as their original bytes instead of being encoded again.
        if (lower == c)
            out.append(text, i, len);
        else
            out += runtime::StringObj::fromCharCode(lower);
        i += len;
    }
    return out;
}

// Looks at the first character alone. The gaps at 215 and 247 leave out the signs × and ÷. Letters
// above 255, such as "š" (353), give false and so take the " normal" suffix in
// setupAlphaCharacter.
bool AlphaCharacter::isTypeAlphabet(const std::string& c) {
    if (c.empty()) return false;
    const int32_t code = decode(c, 0, characterLength(c, 0));
    return (code >= 65 && code <= 90) || (code >= 97 && code <= 122) || (code >= 192 && code <= 214) || (code >= 216 && code <= 246) ||
           (code >= 248 && code <= 255);
}

std::string AlphaCharacter::set_image(const std::string& name) {
    // Without frames there is no animation to carry over, so loading the atlas is enough.
    if (!frames_) {
        image_ = name;
        set_frames(backend::Paths::getSparrowAtlas(name));
        return name;
    }
    // The name is copied before the frames are replaced, because the same animation is added again
    // from the new atlas below.
    const std::string last = animation().curAnim() ? animation().curAnim()->name : std::string();
    const bool hadAnim = animation().curAnim() != nullptr;
    image_ = name;
    set_frames(backend::Paths::getSparrowAtlas(name));
    if (parent) scale().set(parent->get_scaleX(), parent->get_scaleY());
    // updateAlignment subtracts this value before it applies a new shift; at zero, its next run
    // takes nothing away.
    alignOffset = 0;
    if (hadAnim) {
        animation().addByPrefix(last, last, 24, true, false, false);
        // The new atlas may have no frames for this prefix, in which case nothing is played.
        if (animation().exists(last)) animation().play(last, true, false, 0);
        updateHitbox();
    }
    return name;
}

// Without a character this just moves and rescales the letter and refreshes its hitbox, which is
// how softReloadLetters uses it. With one, it also chooses the table record and the animation.
void AlphaCharacter::setupAlphaCharacter(double x, double y, const std::optional<std::string>& character, std::optional<bool> bold) {
    set_x(x);
    set_y(y);
    if (parent) {
        // An explicit argument wins over the parent's font; with neither, the letter is treated as
        // normal.
        if (!bold) bold = parent->bold;
        scale().set(parent->get_scaleX(), parent->get_scaleY());
    }
    if (character) {
        this->character = *character;
        curLetter = nullptr;
        const std::string lower = lowerCase(*character);
        const runtime::Dynamic key(lower);
        // An unknown character borrows the record of "?", and with it the animation name
        // "question".
        curLetter = allLetters->exists(key) ? allLetters->get(key) : allLetters->get(runtime::Dynamic("?"));
        std::string suffix;
        // The bold font has one form per letter, so "É" becomes "é bold" there, but "é uppercase"
        // in the normal font. A digit such as "7" becomes "7 normal".
        if (bold.value_or(false))
            suffix = " bold";
        else if (isTypeAlphabet(lower))
            suffix = lower != *character ? " uppercase" : " lowercase";
        else
            suffix = " normal";
        const runtime::Dynamic anim = entryField(curLetter, kAnim);
        const std::string base = anim.isNull() ? lower : runtime::toString(anim);
        // Added, then played only when some frame matched: a name without frames is not an error here.
        auto show = [this](const std::string& name) {
            animation().addByPrefix(name, name, 24, true, false, false);
            if (animation().exists(name)) animation().play(name, true, false, 0);
        };
        show(base + suffix);
        if (!animation().curAnim()) {
            // The question mark has no case, so a letter suffix is swapped for " normal" before
            // the fallback name is built; bold keeps its own.
            if (suffix != " bold") suffix = " normal";
            show("question" + suffix);
        }
    }
    updateHitbox();
}

void AlphaCharacter::updateHitbox() {
    // The base call has to come first, since updateLetterOffset adds to the offset instead of
    // setting it.
    FlxSprite::updateHitbox();
    updateLetterOffset();
}

// Lines up the bottoms of letters of different height. A normal "*" at scale 1 with height 60 adds
// 28 - (110 - 60) = -22 to offset.y, so it is drawn 22 pixels lower and ends 28 above the
// baseline. Each further call adds again, so it belongs after a hitbox refresh.
void AlphaCharacter::updateLetterOffset() {
    const flixel::animation::FlxAnimation* anim = animation().curAnim();
    if (!anim) {
        LUMEN_LOG("No letter animation for \"" + character + "\"");
        return;
    }
    double add = 110;
    const std::string& name = anim->name;
    // The font is read from the end of the animation name, not from a flag, so animation names
    // must keep the "bold" ending.
    const bool isBold = name.size() >= 4 && name.compare(name.size() - 4, 4, "bold") == 0;
    const runtime::Dynamic offsets = entryField(curLetter, isBold ? kOffsetsBold : kOffsets);
    // A record without offsets for this font leaves letterOffset as it was.
    if (!offsets.isNull()) letterOffset = {element(offsets, 0), element(offsets, 1)};
    if (isBold) add = 70;
    add *= scale().y;
    // Scripts can write letterOffset too, so a list with fewer than two numbers is read as zero
    // where entries are missing.
    const double ox = letterOffset.size() > 0 ? letterOffset[0] : 0, oy = letterOffset.size() > 1 ? letterOffset[1] : 0;
    offset().x += ox * scale().x;
    offset().y += oy * scale().y - (add - get_height());
}

}  // namespace objects

LUMEN_CLASS(objects::AlphaCharacter, "objects.AlphaCharacter", flixel::FlxSprite) {
    using objects::AlphaCharacter;
    b.constructor<>();
    b.property<&AlphaCharacter::get_image, &AlphaCharacter::set_image>("image");
    b.var<&AlphaCharacter::parent>("parent");
    b.var<&AlphaCharacter::alignOffset>("alignOffset");
    b.var<&AlphaCharacter::letterOffset>("letterOffset");
    b.var<&AlphaCharacter::row>("row");
    b.var<&AlphaCharacter::rowWidth>("rowWidth");
    b.var<&AlphaCharacter::character>("character");
    b.var<&AlphaCharacter::curLetter>("curLetter");
    // The table is consulted at every setup, so an entry added at run time applies to letters set
    // up afterwards.
    b.staticVar<&AlphaCharacter::allLetters>("allLetters");
    b.staticMethod<&AlphaCharacter::isTypeAlphabet>("isTypeAlphabet");
    b.method<&AlphaCharacter::setupAlphaCharacter>("setupAlphaCharacter", {nullptr, nullptr});
    b.method<&AlphaCharacter::set_image>("set_image");
    b.method<&AlphaCharacter::updateHitbox>("updateHitbox");
    b.method<&AlphaCharacter::updateLetterOffset>("updateLetterOffset");
}
