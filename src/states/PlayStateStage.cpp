// The three characters on the stage and the game camera that turns between them.
#include <algorithm>
#include <cmath>
#include <utility>

#include "backend/Conductor.h"
#include "backend/LoadFaults.h"
#include "backend/LumenCamera.h"
#include "flixel/FlxObject.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "objects/Bar.h"
#include "objects/Character.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"
#include "states/ScriptErrorText.h"

namespace states {

using backend::Conductor;
using objects::Character;
using runtime::Dynamic;
using runtime::Ref;
using namespace play;

namespace {

// The tutorial's one-beat zoom; the field is cleared when it ends so the next turn may zoom.
void tweenCameraZoom(PlayState& p, double zoom) {
    // Captured by the callback below, this reference keeps the play screen alive until the tween
    // lets go of its callback.
    Ref<PlayState> keep(&p);
    auto done = Dynamic(runtime::makeFunction([keep](runtime::Args) {
        keep->cameraTwn = nullptr;
        return Dynamic();
    }));
    // Four steps make a beat, and the division turns milliseconds into seconds: a step of 150 ms
    // gives 0.6 s.
    p.cameraTwn = flixel::tweens::FlxTween::tween(Dynamic(p.camGame), Dynamic(record({{"zoom", zoom}})), Conductor::stepCrochet * 4 / 1000,
                                                  Dynamic(record({{"ease", ease(flixel::tweens::FlxEase::elasticInOut)}, {"onComplete", done}})));
}

}  // namespace

// Adds the character's own offsets to wherever it stands, so a second call shifts it again unless
// the gf branch resets the position first. A load fault is taken out of the character as it is
// reported.
void PlayState::startCharacterPos(const Ref<Character>& char_, bool gfCheck) {
    if (!char_) return;
    // Through the load faults, which show a message once: the song's events may load the same
    // broken file again for a later change of character.
    if (!char_->loadFault.empty()) backend::LoadFaults::report(play::firstLine(std::exchange(char_->loadFault, std::string())));
    // Matches names that begin with "gf", not those that merely contain it. Such a character in
    // the opponent's place is moved to the girlfriend's spot.
    if (gfCheck && char_->curCharacter.rfind("gf", 0) == 0) {
        char_->setPosition(GF_X, GF_Y);
        char_->scrollFactor().set(0.95, 0.95);
        char_->danceEveryNumBeats = 2;
    }
    // An offset missing from the array reads 0 and leaves that axis alone.
    char_->set_x(char_->get_x() + element(char_->positionArray, 0));
    char_->set_y(char_->get_y() + element(char_->positionArray, 1));
}

// Loads a character ahead of a later change. Type 0 is the player's side, 1 the opponent's, 2 the
// girlfriend's; other types do nothing.
void PlayState::addCharacterToList(const std::string& newCharacter, int32_t type) {
    const Dynamic key(newCharacter);
    const auto preload = [&](const Ref<runtime::MapObj>& map, const Ref<flixel::group::FlxSpriteGroup>& group, bool player, bool gfCheck,
                             bool gfScroll) {
        // A name already in the map is left as it is, so its offsets are not added twice.
        if (map->exists(key)) return;
        auto c = runtime::make<Character>(0, 0, newCharacter, player);
        if (gfScroll) c->scrollFactor().set(0.95, 0.95);
        // Entered before its scripts start, so a script that asks for the same character again
        // stops at the check above.
        map->set(key, Dynamic(c));
        group->add(c);
        startCharacterPos(c, gfCheck);
        // Practically invisible but not 0, since Flixel does not draw a sprite whose alpha is 0.
        c->set_alpha(0.00001);
        startCharacterScripts(c->curCharacter);
    };
    switch (type) {
        case 0:
            preload(boyfriendMap, boyfriendGroup, true, false, false);
            break;
        case 1:
            preload(dadMap, dadGroup, false, true, false);
            break;
        case 2:
            // Without a girlfriend on the stage there is nobody to change, so nothing is loaded.
            if (gf) preload(gfMap, gfGroup, false, false, true);
            break;
        default:
            break;
    }
}

// Inserting at the group's index moves the group one place up. Members are drawn in order, so the
// object appears just behind that character; the two methods below do the same for their groups.
void PlayState::addBehindBF(const Ref<flixel::FlxBasic>& obj) { insert(indexOf(boyfriendGroup), obj); }
void PlayState::addBehindDad(const Ref<flixel::FlxBasic>& obj) { insert(indexOf(dadGroup), obj); }
void PlayState::addBehindGF(const Ref<flixel::FlxBasic>& obj) { insert(indexOf(gfGroup), obj); }

void PlayState::reloadHealthBarColors() {
    if (!healthBar) return;
    const auto colorOf = [](const Ref<Character>& c) {
        const auto channel = [&](size_t i) {
            // Clamped before the cast, because converting a negative double to an unsigned integer
            // is undefined and a value above 255 would spill into the next channel. The channels
            // 255, 0, 128 give 0xFFFF0080; a missing character gives black.
            return static_cast<uint32_t>(std::clamp(c ? element(c->healthColorArray, i) : 0.0, 0.0, 255.0));
        };
        return static_cast<int32_t>(0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2));
    };
    healthBar->setColors(Dynamic(colorOf(dad)), Dynamic(colorOf(boyfriend)));
}

// ---- camera ----

void PlayState::moveCameraSection(const std::optional<int32_t>& sec) {
    // No section given means the current one, and a negative index, as before the song's start,
    // means the first.
    const int32_t index = std::max(0, sec.value_or(curSection));
    const Dynamic section = sectionAt(index);
    // An index without a section leaves the camera where it is and sends no hook.
    if (section.isNull()) return;
    // The girlfriend's flag goes before mustHitSection. Without a girlfriend the flag is ignored
    // and the section is treated like any other.
    if (gf && flag(section, "gfSection")) {
        auto mid = gf->getGraphicMidpoint(nullptr);
        camFollow->setPosition(mid->x + element(gf->cameraPosition, 0) + element(Dynamic(girlfriendCameraOffset), 0),
                               mid->y + element(gf->cameraPosition, 1) + element(Dynamic(girlfriendCameraOffset), 1));
        tweenCamIn();
        callOnScripts("onMoveCamera", Dynamic(list({"gf"})));
        return;
    }
    const bool isDad = !flag(section, "mustHitSection");
    moveCamera(isDad);
    // Sent after the target is set, so a script can still move camFollow in this hook.
    callOnScripts("onMoveCamera", Dynamic(list({isDad ? "dad" : "boyfriend"})));
}

// Sets only the follow target and the tutorial's zoom; the script hook is left to
// moveCameraSection. With no offsets, a midpoint of (400, 300) gives (550, 200) for the opponent
// and (300, 200) for the player.
void PlayState::moveCamera(bool isDad) {
    if (isDad) {
        if (!dad) return;
        auto mid = dad->getGraphicMidpoint(nullptr);
        camFollow->setPosition(mid->x + 150 + element(Dynamic(opponentCameraOffset), 0) + element(dad->cameraPosition, 0),
                               mid->y - 100 + element(Dynamic(opponentCameraOffset), 1) + element(dad->cameraPosition, 1));
        tweenCamIn();
        return;
    }
    if (!boyfriend) return;
    auto mid = boyfriend->getGraphicMidpoint(nullptr);
    // The player's own x offset is subtracted, the mirror of the opponent's, while the stage's
    // offset is added. Midpoint 900, own offset 20 and stage offset 5 give 900 - 100 - (20 - 5) =
    // 785.
    camFollow->setPosition(mid->x - 100 - (element(boyfriend->cameraPosition, 0) - element(Dynamic(boyfriendCameraOffset), 0)),
                           mid->y - 100 + element(boyfriend->cameraPosition, 1) + element(Dynamic(boyfriendCameraOffset), 1));
    // Undoes the zoom of tweenCamIn on the player's turn. A zoom still running is left to finish,
    // as cameraTwn is then set.
    if (songName == "tutorial" && !cameraTwn && camGame->get_zoom() != 1) tweenCameraZoom(*this, 1);
}

// The tutorial's zoom in, for the opponent's and the girlfriend's turns; other songs keep their
// zoom.
void PlayState::tweenCamIn() {
    if (songName == "tutorial" && !cameraTwn && camGame->get_zoom() != 1.3) tweenCameraZoom(*this, 1.3);
}

}  // namespace states
