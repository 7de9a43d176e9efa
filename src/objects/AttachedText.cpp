/*
 * Copies position and chosen properties from a tracked sprite before the normal text update.
 */
#include "objects/AttachedText.h"

#include "objects/TrackerField.h"

namespace objects {

AttachedText::AttachedText(const std::string& text, double offsetX, double offsetY, bool bold, std::optional<double> scale)
    : Alphabet(0, 0, text, bold) {
    // The base constructor has already laid the letters out at scale 1, so this rescales them in
    // place.
    setScale(scale.value_or(1));
    // With the menu glide on, Alphabet::update would move the text away from the tracked position.
    isMenuItem = false;
    this->offsetX = offsetX;
    this->offsetY = offsetY;
}

void AttachedText::update(double elapsed) {
    if (sprTracker) {
        setPosition(sprTracker->x + offsetX, sprTracker->y + offsetY);
        if (copyVisible) visible = sprTracker->visible;
        if (copyAlpha) set_alpha(sprTracker->get_alpha());
    }
    Alphabet::update(elapsed);
}

}  // namespace objects

LUMEN_CLASS(objects::AttachedText, "objects.AttachedText", objects::Alphabet) {
    using objects::AttachedText;
    // Omitting bold gives the normal font here, unlike in Alphabet.
    b.constructor<std::string, double, double, bool, std::optional<double>>({"", 0.0, 0.0, false, 1.0});
    b.var<&AttachedText::offsetX>("offsetX");
    b.var<&AttachedText::offsetY>("offsetY");
    b.property("sprTracker", objects::trackerGetter<AttachedText>(), objects::trackerSetter<AttachedText>());
    b.var<&AttachedText::copyVisible>("copyVisible");
    b.var<&AttachedText::copyAlpha>("copyAlpha");
}
