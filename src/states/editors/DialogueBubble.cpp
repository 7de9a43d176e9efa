/*
 * Builds the speech bubble sprite and switches it between looks: make() registers four animation
 * names and show() picks one of them, so the two functions must agree on those names.
 */
#include "states/editors/DialogueBubble.h"

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "cutscenes/DialogueBoxLumen.h"
#include "flixel/animation/FlxAnimationController.h"

namespace states::editors {

runtime::Ref<flixel::FlxSprite> DialogueBubble::make() {
    auto box = runtime::make<flixel::FlxSprite>(70, 370);
    box->antialiasing = backend::ClientPrefs::data->antialiasing;
    box->set_frames(backend::Paths::getSparrowAtlas("speech_bubble"));
    box->scrollFactor().set(0, 0);
    box->animation().addByPrefix("normal", "speech bubble normal", 24, true, false, false);
    box->animation().addByPrefix("angry", "loud speech bubble", 24, true, false, false);
    box->animation().addByPrefix("center", "speech bubble middle", 24, true, false, false);
    box->animation().addByPrefix("center-angry", "loud Speech Bubble middle", 24, true, false, false);
    box->animation().play("normal", true, false, 0);
    // Height 0 makes setGraphicSize() keep the proportions; the hitbox is then refreshed, since
    // scaling alone leaves it at the old size.
    box->setGraphicSize(static_cast<int32_t>(box->get_width() * 0.9), 0);
    box->updateHitbox();
    return box;
}

void DialogueBubble::show(const runtime::Ref<flixel::FlxSprite>& box, const std::string& side, bool angry) {
    const bool center = side == "center";
    box->set_flipX(side == "left");
    // A side that is neither "center" nor "left" plays unflipped; "center" with angry set plays
    // "center-angry".
    box->animation().play(center ? (angry ? "center-angry" : "center") : (angry ? "angry" : "normal"), true, false, 0);
    cutscenes::DialogueBoxLumen::updateBoxOffsets(box);
}

}  // namespace states::editors
