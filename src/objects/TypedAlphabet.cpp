/*
 * Reveals laid-out text by making its letters visible one after another. update gathers time and
 * steps _curLetter, the index of the last letter reached, until finish sets finishedText and calls
 * onFinish. A new text goes through resetDialogue, which hides the letters and starts again, while
 * finishText skips to the end.
 */
#include "objects/TypedAlphabet.h"

#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/Access.h"

namespace objects {

TypedAlphabet::TypedAlphabet(double x, double y, const std::string& text, std::optional<double> delay, std::optional<bool> bold)
    : Alphabet(x, y, text, bold.value_or(false)) {
    // Alphabet's constructor laid the text out; this class's half of set_text runs here.
    resetDialogue();
    // The parameter hides the member of the same name, so this-> is needed.
    this->delay = delay.value_or(0.05);
}

std::string TypedAlphabet::set_text(const std::string& newText) {
    const std::string t = Alphabet::set_text(newText);
    resetDialogue();
    return t;
}

void TypedAlphabet::update(double elapsed) {
    if (!finishedText) {
        _timeToUpdate += elapsed;
        // With a positive delay at most one letter appears per frame, however long the frame was,
        // since the gathered time goes back to 0. A delay of 0 or less loops until the whole text
        // is shown.
        if (_timeToUpdate >= delay) {
            bool stepped = false;
            do {
                showCharacterUpTo(_curLetter + 1);
                // Fast typing sounds every other letter, and a frame never sounds twice.
                if (!stepped && !sound.empty() && (delay > 0.025 || _curLetter % 2 == 0)) playTypingSound();
                stepped = true;
                ++_curLetter;
                // For three letters the index runs -1, 0, 1, 2 and typing ends at 2. An empty text
                // ends on its first step.
                if (_curLetter >= static_cast<int32_t>(letters.size()) - 1) {
                    finish();
                    break;
                }
                _timeToUpdate = 0;
            } while (delay <= 0);
        }
    }
    Alphabet::update(elapsed);
}

void TypedAlphabet::showCharacterUpTo(int32_t upTo) {
    // Starts at the last letter reached, which is already visible; indices past the end and null
    // entries are skipped.
    for (int32_t i = std::max(0, _curLetter); i <= upTo; ++i)
        if (i < static_cast<int32_t>(letters.size()) && letters[static_cast<size_t>(i)]) letters[static_cast<size_t>(i)]->visible = true;
}

void TypedAlphabet::resetDialogue() {
    _curLetter = -1;
    finishedText = false;
    _timeToUpdate = 0;
    for (auto& letter : letters)
        if (letter) letter->visible = false;
}

void TypedAlphabet::finishText() {
    if (finishedText) return;
    showCharacterUpTo(static_cast<int32_t>(letters.size()) - 1);
    if (!sound.empty()) playTypingSound();
    finish();
}

void TypedAlphabet::finish() {
    // Set before the callback, so a finishText called from inside onFinish returns at once.
    finishedText = true;
    if (!onFinish.isNull()) runtime::call(onFinish, {});
    _timeToUpdate = 0;
}

void TypedAlphabet::playTypingSound() {
    flixel::FlxG::sound()->play(runtime::Dynamic(backend::Paths::sound(sound)), volume, false, nullptr, true, nullptr);
}

}  // namespace objects

LUMEN_CLASS(objects::TypedAlphabet, "objects.TypedAlphabet", objects::Alphabet) {
    using objects::TypedAlphabet;
    b.constructor<double, double, std::string, std::optional<double>, std::optional<bool>>({0.0, 0.0, "", nullptr, nullptr});
    b.var<&TypedAlphabet::finishedText>("finishedText");
    b.var<&TypedAlphabet::delay>("delay");
    b.var<&TypedAlphabet::sound>("sound");
    b.var<&TypedAlphabet::volume>("volume");
    b.var<&TypedAlphabet::_curLetter>("_curLetter");
    b.var<&TypedAlphabet::_timeToUpdate>("_timeToUpdate");
    b.var<&TypedAlphabet::onFinish>("onFinish");
    b.method<&TypedAlphabet::showCharacterUpTo>("showCharacterUpTo");
    b.method<&TypedAlphabet::resetDialogue>("resetDialogue");
    b.method<&TypedAlphabet::finishText>("finishText");
    b.method<&TypedAlphabet::set_text>("set_text");
}
