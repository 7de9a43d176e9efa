#pragma once
// A bitmap-font text laid out at once and shown letter by letter, one more each `delay`
// seconds, with a short typing sound; `onFinish` runs once when the last letter shows.
#include "objects/Alphabet.h"

namespace objects {

class TypedAlphabet : public Alphabet {
    LUMEN_OBJECT(TypedAlphabet)
    TypedAlphabet(double x = 0, double y = 0, const std::string& text = "", std::optional<double> delay = std::nullopt,
                  std::optional<bool> bold = std::nullopt);

    runtime::Dynamic onFinish;
    bool finishedText = false;
    double delay = 0.05;
    std::string sound = "dialogue";
    double volume = 1;
    int32_t _curLetter = -1;
    double _timeToUpdate = 0;

    void update(double elapsed) override;
    void showCharacterUpTo(int32_t upTo);
    void resetDialogue();
    void finishText();
    std::string set_text(const std::string& newText) override;

private:
    void playTypingSound();
    void finish();
};

}  // namespace objects
