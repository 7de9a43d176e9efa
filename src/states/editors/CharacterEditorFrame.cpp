// The character editor's frame loop: camera, animation choice, offsets by keys and mouse,
// frame stepping, the silhouettes, the help screen and leaving; and the three operations
// that keep the picture in step with the character.
#include <algorithm>
#include <cmath>

#include "animatlas/AtlasSprite.h"
#include "backend/ByClassName.h"
#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/animation/FlxAnimation.h"
#include "flixel/input/FlxInputState.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "flixel/math/FlxMath.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/CharacterEditorState.h"
#include "states/editors/MasterEditorMenu.h"

namespace states::editors {

using flixel::FlxG;
using flixel::input::FlxInputState;
using runtime::Dynamic;

namespace {

constexpr int32_t kShift = 16, kCtrl = 17, kEscape = 27, kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kF1 = 112,
                  kF12 = 123;

// held is true on every frame while the key is down, pressed only on the frame it goes down. Both
// have the same signature, so moveByArrows can take either one.
bool held(int32_t code) { return FlxG::keys()->checkStatus(code, FlxInputState::PRESSED); }
bool pressed(int32_t code) { return FlxG::keys()->checkStatus(code, FlxInputState::JUST_PRESSED); }
int32_t count(bool on) { return on ? 1 : 0; }

}  // namespace

// Reports whether a text field has the focus. Fields that do not exist yet are passed over.
bool CharacterEditorState::typing() const {
    for (const auto* field : {animationInputText.get(), animationNameInputText.get(), animationIndicesInputText.get(), imageInputText.get(),
                              healthIconInputText.get(), vocalsInputText.get()})
        if (field && field->get_hasFocus()) return true;
    return false;
}

void CharacterEditorState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    if (typing()) {
        // Letters and digits typed into a field must not change the volume or trigger shortcuts,
        // so the keys are switched off and the rest of the frame is skipped. They come back on the
        // first frame without focus.
        backend::ClientPrefs::toggleVolumeKeys(false);
        return;
    }
    backend::ClientPrefs::toggleVolumeKeys(true);

    const bool shift = held(kShift), ctrl = held(kCtrl);
    // Shift speeds up and Ctrl slows down. For the camera they multiply, so both together give 4 *
    // 0.25 = 1, the normal speed. The offset step uses Shift alone.
    const int32_t cameraStep = shift ? 4 : 1;
    const double offsetStep = shift ? 10 : 1;
    const double fine = ctrl ? 0.25 : 1;
    flixel::FlxCamera& camera = *FlxG::camera();

    // Scaling by elapsed makes the speed independent of the frame rate: 500 units a second, 2000
    // with Shift, 125 with Ctrl.
    const double pan = elapsed * 500 * cameraStep * fine;
    if (held('J')) camera.scroll().x -= pan;
    if (held('K')) camera.scroll().y += pan;
    if (held('L')) camera.scroll().x += pan;
    if (held('I')) camera.scroll().y -= pan;

    const double zoom = camera.get_zoom();
    // The step grows with the current zoom, so zooming feels even at every level: in a frame of
    // 0.02 s it is 0.02 at zoom 1 and 0.04 at zoom 2.
    const double zoomStep = elapsed * zoom * cameraStep * fine;
    // R with Ctrl is left out because that combination clears the offset further down. The other
    // branches clamp, so a large step cannot pass 3 or 0.1.
    if (pressed('R') && !ctrl)
        camera.set_zoom(1);
    else if (held('E') && zoom < 3)
        camera.set_zoom(std::min(zoom + zoomStep, 3.0));
    else if (held('Q') && zoom > 0.1)
        camera.set_zoom(std::max(zoom - zoomStep, 0.1));
    // Compared with the zoom read before the keys, so the text is rebuilt only when the value
    // changed.
    if (camera.get_zoom() != zoom)
        cameraZoomText->set_text("Zoom: " + runtime::formatFloat(flixel::math::FlxMath::roundDecimal(camera.get_zoom(), 2)) + "x");

    const int32_t animCount = anims ? static_cast<int32_t>(anims->items.size()) : 0;
    if (animCount > 1 && (pressed('W') || pressed('S'))) {
        curAnim += pressed('W') ? -1 : 1;
        // The saved offset belongs to the animation being left and must not be restored onto
        // another one.
        undoOffsets = nullptr;
        // Both ends are inclusive: W on the first of five animations goes from -1 to 4, and S on
        // the last goes from 5 to 0.
        curAnim = flixel::math::FlxMath::wrap(curAnim, 0, animCount - 1);
        character->playAnim(play::text(play::field(anims->items[curAnim], "anim")), true);
        updateTextColors();
    }

    // This is a reference to the live offset, so the changes below show at once. storeOffset then
    // writes them into the animation's record.
    flixel::math::FlxPoint& offset = character->offset();
    bool changed = false;
    auto moveByArrows = [&](bool (*state)(int32_t)) {
        // A sprite is drawn at its position minus its offset, so the left arrow raises the offset
        // to move the picture left. Opposite keys held together cancel out.
        offset.x += (count(state(kLeft)) - count(state(kRight))) * offsetStep;
        offset.y += (count(state(kUp)) - count(state(kDown))) * offsetStep;
        changed = true;
    };
    // The first press moves at once; repeating starts only after the keys have been held for more
    // than 0.6 s, so a short tap gives a single step.
    if (pressed(kLeft) || pressed(kRight) || pressed(kUp) || pressed(kDown)) moveByArrows(pressed);
    if (held(kLeft) || held(kRight) || held(kUp) || held(kDown)) {
        holdingArrowsTime += elapsed;
        if (holdingArrowsTime > 0.6) {
            holdingArrowsElapsed += elapsed;
            // Repeats at 60 steps a second whatever the frame rate. With nothing left over, a
            // frame of 0.04 s gives two steps and carries about 0.0067 s into the next frame.
            while (holdingArrowsElapsed > 1.0 / 60) {
                moveByArrows(held);
                holdingArrowsElapsed -= 1.0 / 60;
            }
        }
    } else {
        holdingArrowsTime = 0;
    }

    flixel::input::mouse::FlxMouse& mouse = *FlxG::mouse();
    if (mouse.get_pressedRight() && (mouse.deltaScreenX != 0 || mouse.deltaScreenY != 0)) {
        // Subtracted for the same reason as with the arrows, so the picture follows the dragging
        // mouse.
        offset.x -= mouse.deltaScreenX;
        offset.y -= mouse.deltaScreenY;
        changed = true;
    }

    if (ctrl) {
        if (pressed('C')) {
            copiedOffset = runtime::makeArray({offset.x, offset.y});
            changed = true;
        } else if (pressed('V')) {
            // The current offset is saved before it is overwritten. There is one level of undo,
            // and the arrows and the mouse do not fill it.
            undoOffsets = Dynamic(runtime::makeArray({offset.x, offset.y}));
            offset.set(play::element(Dynamic(copiedOffset), 0), play::element(Dynamic(copiedOffset), 1));
            changed = true;
        } else if (pressed('R')) {
            undoOffsets = Dynamic(runtime::makeArray({offset.x, offset.y}));
            offset.set(0, 0);
            changed = true;
        } else if (pressed('Z') && !undoOffsets.isNull()) {
            offset.set(play::element(undoOffsets, 0), play::element(undoOffsets, 1));
            changed = true;
        }
    }
    // All the ways of moving the offset meet here, so the record is written at most once in a
    // frame.
    if (changed) storeOffset();

    stepAnimation(elapsed, cameraStep);

    if (pressed(kF12)) silhouettes->visible = !silhouettes->visible;
    // Escape closes the help screen while it is open, and only leaves the editor when it is
    // hidden. The texts copy the background's visibility so that the two cannot drift apart.
    if (pressed(kF1) || (pressed(kEscape) && helpBg->visible)) {
        helpBg->visible = !helpBg->visible;
        helpTexts->visible = helpBg->visible;
    } else if (pressed(kEscape)) {
        FlxG::mouse()->set_visible(false);
        if (_goToPlayState) {
            switchState(backend::byname::screen("states.PlayState"));
        } else {
            switchState(runtime::make<MasterEditorMenu>());
            FlxG::sound()->playMusic(Dynamic(backend::Paths::music("menuTheme")), 1, true, nullptr);
        }
    }
}

// Writes the live offset into the selected animation's record, its line in the list and the
// character's offset table. It does nothing without a valid selection or when the record has no
// offsets array.
void CharacterEditorState::storeOffset() {
    if (!anims || curAnim < 0 || curAnim >= static_cast<int32_t>(anims->items.size())) return;
    const Dynamic record = anims->items[curAnim];
    // The pointer leads to the array inside the record, so the entries are changed in place. The
    // local copy of the record keeps that array alive.
    runtime::ArrayObj* offsets = play::field(record, "offsets").as<runtime::ArrayObj>();
    if (!offsets) return;
    const flixel::math::FlxPoint& offset = character->offset();
    while (offsets->items.size() < 2) offsets->push(Dynamic(0));
    // The record takes whole numbers cut towards zero, so 12.75 becomes 12 and -3.5 becomes -3,
    // while addOffset below receives the uncut values.
    offsets->items[0] = Dynamic(static_cast<int32_t>(std::trunc(offset.x)));
    offsets->items[1] = Dynamic(static_cast<int32_t>(std::trunc(offset.y)));
    // The text lines are matched to the animations by index, so the list may be shorter than the
    // selection expects and is checked first.
    if (curAnim < static_cast<int32_t>(animsTxtGroup->members.size()))
        if (auto* line = dynamic_cast<flixel::text::FlxText*>(animsTxtGroup->members[curAnim].get())) line->set_text(animLine(record));
    character->addOffset(play::text(play::field(record, "anim")), offset.x, offset.y);
}

// Handles replaying and stepping through frames, and refreshes the frame text. The error text and
// red colour are set up first and stay in place when the character has no animation.
void CharacterEditorState::stepAnimation(double elapsed, int32_t cameraStep) {
    std::string text = "ERROR: No Animation Found";
    int32_t colour = static_cast<int32_t>(0xFFFF0000);
    if (!character->isAnimationNull()) {
        const bool back = held('A'), forward = held('D');
        if (back || forward) {
            holdingFrameTime += elapsed;
            // Time for repeating is gathered only after the key has been held for more than half a
            // second.
            if (holdingFrameTime > 0.5) holdingFrameElapsed += elapsed;
        } else {
            holdingFrameTime = 0;
        }
        if (pressed(kSpace)) character->playAnim(character->getAnimationName(), true);

        const bool atlas = character->isAnimateAtlas;
        // Atlas characters keep their frames in their own player and the others in the sprite's
        // animation, so sheet is null for an atlas and every use below chooses by the flag.
        auto* sheet = atlas ? nullptr : character->animation().curAnim();
        int32_t frame = atlas ? character->atlas->anim->get_curFrame() : sheet->get_curFrame();
        const int32_t frames = atlas ? character->atlas->anim->get_length() : sheet->get_numFrames();
        if (pressed('A') || pressed('D') || holdingFrameTime > 0.5) {
            const bool backwards = (holdingFrameTime > 0.5 && back) || pressed('A');
            // Paused first, since a running animation would move on from the chosen frame.
            character->set_animPaused(true);
            // A fresh press steps at once, while a held key waits for more than 0.1 s of gathered
            // time between steps.
            if (holdingFrameTime <= 0.5 || holdingFrameElapsed > 0.1) {
                // Wraps within the animation: with 12 frames, going back 4 from frame 0 lands on
                // frame 8.
                frame = flixel::math::FlxMath::wrap(frame + (backwards ? -cameraStep : cameraStep), 0, frames - 1);
                if (atlas)
                    character->atlas->anim->set_curFrame(frame);
                else
                    sheet->set_curFrame(frame);
                holdingFrameElapsed -= 0.1;
            }
        }
        text = "Frames: ( " + std::to_string(frame) + " / " + std::to_string(frames - 1) + " )";
        colour = static_cast<int32_t>(0xFFFFFFFF);
    }
    if (frameAdvanceText->get_text() != text) frameAdvanceText->set_text(text);
    frameAdvanceText->set_color(colour);
}

// Places the pointer at the spot the camera would aim at for this character. The horizontal part
// is mirrored by side: with the middle at 400 and a camera value of 20, a player gives 400 - 100 -
// 20 = 280 and an opponent 400 + 150 + 20 = 570. The vertical part is the same for both.
void CharacterEditorState::updatePointerPos(bool snap) {
    const double midX = character->get_x() + character->get_width() / 2, midY = character->get_y() + character->get_height() / 2;
    const double c0 = play::element(character->cameraPosition, 0), c1 = play::element(character->cameraPosition, 1);
    const double x = character->isPlayer ? midX - 100 - c0 : midX + 150 + c0;
    cameraFollowPointer->setPosition(x, midY - 100 + c1);
    if (!snap) return;
    // Half the screen is subtracted from the pointer's centre, which brings that centre to the
    // middle of the view.
    FlxG::camera()->scroll().set(cameraFollowPointer->get_x() + cameraFollowPointer->get_width() / 2 - FlxG::width / 2.0,
                                 cameraFollowPointer->get_y() + cameraFollowPointer->get_height() / 2 - FlxG::height / 2.0);
}

// The stored position is relative to an anchor chosen by side, so this must run again whenever the
// side or the position changes.
void CharacterEditorState::updateCharacterPositions() {
    const flixel::math::FlxPoint& anchor = character->isPlayer ? *bfPosition : *dadPosition;
    character->setPosition(anchor.x + play::element(character->positionArray, 0), anchor.y + play::element(character->positionArray, 1));
}

// Brings the steppers, both halves of the bar, the icon and the presence in line with the
// character. The colour array is the source, so callers change it first and then call this.
void CharacterEditorState::updateHealthBar() {
    const double r = play::element(character->healthColorArray, 0), g = play::element(character->healthColorArray, 1),
                 b = play::element(character->healthColorArray, 2);
    healthColorStepperR->set_value(r);
    healthColorStepperG->set_value(g);
    healthColorStepperB->set_value(b);
    // Each channel is limited to one byte before packing, as a larger value would spill into the
    // neighbouring channel. 49, 176 and 209 pack to 0xFF31B0D1, with the top byte making the
    // colour opaque.
    auto channel = [](double v) { return static_cast<uint32_t>(std::clamp(static_cast<int32_t>(v), 0, 255)); };
    const auto colour = static_cast<int32_t>(0xFF000000u | channel(r) << 16 | channel(g) << 8 | channel(b));
    healthBar->leftBar->set_color(colour);
    healthBar->rightBar->set_color(colour);
    healthIcon->changeIcon(character->healthIcon, false);
    updatePresence();
}

}  // namespace states::editors
