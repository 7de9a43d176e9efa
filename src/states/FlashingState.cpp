/*
 * Puts a full-screen notice up and takes one answer to it. `create` builds the black backdrop and
 * the text, and `update` polls the two menu actions until one of them fires. That sets
 * `leftState`, plays an exit effect on the text, and the effect's completion callback switches to
 * the title. The class block at the end registers the members with the runtime by name.
 */
#include "states/FlashingState.h"

#include "backend/ByClassName.h"
#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/effects/FlxFlicker.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "runtime/AnonObj.h"
#include "states/MenuActions.h"
#include "states/MenuCallback.h"
#include "states/MenuSound.h"

namespace states {

using flixel::addons::transition::FlxTransitionableState;

bool FlashingState::leftState = false;

const char* const FlashingState::kWarning =
    "Hey, watch out!\n\n\t\t\tThis Mod contains some flashing lights!\n\n\t\t\tPress ENTER to disable them now or go to Options Menu.\n\n\t\t\t"
    "Press ESCAPE to ignore this message.\n\n\t\t\tYou've been warned!";

namespace {
void backToTitle() { backend::MusicBeatState::switchState(backend::byname::screen("states.TitleState")); }
}  // namespace

void FlashingState::create() {
    backend::MusicBeatState::create();
    auto bg = runtime::make<flixel::FlxSprite>(0, 0);
    bg->makeGraphic(flixel::FlxG::width, flixel::FlxG::height, static_cast<int32_t>(0xFF000000), false, "");
    add(bg);

    warnText = runtime::make<flixel::text::FlxText>(0, 0, flixel::FlxG::width, kWarning, 32);
    warnText->setFormat(runtime::Dynamic("Lumen Mono"), 32, static_cast<int32_t>(0xFFFFFFFF), runtime::Dynamic("center"), nullptr, 0, true);
    // Centred only after `setFormat`, because the height depends on the font and size.
    warnText->set_y((flixel::FlxG::height - warnText->get_height()) * 0.5);
    add(warnText);
}

void FlashingState::update(double elapsed) {
    // The exit effect lasts a second or more while `update` keeps running, so without this latch a
    // second press would start another effect and another switch.
    if (!leftState) {
        bool back = menuAction("BACK");
        bool accept = menuAction("ACCEPT");
        if (back || accept) {
            leftState = true;
            FlxTransitionableState::skipNextTransIn = true;
            FlxTransitionableState::skipNextTransOut = true;
            // When both actions arrive in the same frame, back wins and the settings stay
            // untouched.
            if (!back) {
                backend::ClientPrefs::data->flashing = false;
                backend::ClientPrefs::saveSettings();
                menuSound("confirmMenu");
                // The text blinks for 1 second and ends hidden, then the timer waits 0.5 more, so
                // the title opens about 1.5 seconds after the press.
                flixel::effects::FlxFlicker::flicker(warnText, 1, 0.1, false, true, menuCallback([] {
                    runtime::make<flixel::util::FlxTimer>()->start(0.5, menuCallback(backToTitle), 1);
                }), nullptr);
            } else {
                menuSound("cancelMenu");
                auto values = runtime::makeAnon();
                values->set("alpha", 0);
                auto options = runtime::makeAnon();
                options->set("onComplete", menuCallback(backToTitle));
                flixel::tweens::FlxTween::tween(runtime::Dynamic(warnText), runtime::Dynamic(values), 1, runtime::Dynamic(options));
            }
        }
    }
    backend::MusicBeatState::update(elapsed);
}

}  // namespace states

LUMEN_CLASS(states::FlashingState, "states.FlashingState", backend::MusicBeatState) {
    using states::FlashingState;
    b.constructor();
    b.var<&FlashingState::warnText>("warnText");
    b.staticVar<&FlashingState::leftState>("leftState");
    b.method<&FlashingState::update>("update");
    b.method<&FlashingState::create>("create");
}
