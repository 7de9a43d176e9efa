/*
 * Shows a full-screen text about the newer version and waits for one answer. create() builds a
 * black backdrop and the text from the two version strings; update() polls the menu actions until
 * one is taken, then starts a fade whose completion switches to the main menu. The static
 * `leftState` closes the input as soon as an answer is in, so the fade and the switch are started
 * once.
 */
#include "states/OutdatedState.h"

#include "backend/CoolUtil.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxAxes.h"
#include "runtime/AnonObj.h"
#include "states/MainMenuState.h"
#include "states/MenuActions.h"
#include "states/MenuCallback.h"
#include "states/MenuSound.h"
#include "states/TitleState.h"

namespace states {

bool OutdatedState::leftState = false;
std::string OutdatedState::releasesPage = "https://lumen-engine.example.org/releases";

OutdatedState::OutdatedState(runtime::Dynamic transIn, runtime::Dynamic transOut)
    : backend::MusicBeatState(std::move(transIn), std::move(transOut)) {}

void OutdatedState::create() {
    backend::MusicBeatState::create();
    auto bg = runtime::make<flixel::FlxSprite>();
    bg->makeGraphic(flixel::FlxG::width, flixel::FlxG::height, static_cast<int32_t>(0xFF000000), false, "");
    // Added before the text, so it is drawn behind it.
    add(bg);
    const std::string text = "Sup bro, looks like you're running an   \n\n\t\t\toutdated version of Lumen Engine (" + MainMenuState::lumenEngineVersion +
                             "),\n\n\t\t\tplease update to " + TitleState::updateVersion +
                             "!\n\n\t\t\tPress ESCAPE to proceed anyway.\n\n\t\t\t\n\n\t\t\tThank you for using the Engine!";
    warnText = runtime::make<flixel::text::FlxText>(0, 0, flixel::FlxG::width, text, 32);
    warnText->setFormat(runtime::Dynamic("Lumen Mono"), 32, static_cast<int32_t>(0xFFFFFFFF), runtime::Dynamic("center"), nullptr, 0, true);
    // Centred on the vertical axis alone; the text box already spans the screen's width and
    // centres its lines.
    warnText->screenCenterAxes(flixel::util::FlxAxes::Y);
    add(warnText);
}

void OutdatedState::update(double elapsed) {
    if (!leftState) {
        if (menuAction("ACCEPT")) {
            leftState = true;
            backend::CoolUtil::browserLoad(releasesPage);
        } else if (menuAction("BACK")) {
            leftState = true;
        }
        // Tested in the same frame as the input above, so accepting and going back share the sound
        // and the fade. On later frames the outer test skips this block.
        if (leftState) {
            menuSound("cancelMenu");
            auto values = runtime::makeAnon();
            values->set("alpha", 0);
            auto options = runtime::makeAnon();
            // The switch waits for the end of the one-second tween; until then this state keeps
            // updating through the base call below.
            options->set("onComplete", menuCallback([] { switchState(runtime::make<MainMenuState>()); }));
            flixel::tweens::FlxTween::tween(runtime::Dynamic(warnText), runtime::Dynamic(values), 1, runtime::Dynamic(options));
        }
    }
    backend::MusicBeatState::update(elapsed);
}

}  // namespace states

LUMEN_CLASS(states::OutdatedState, "states.OutdatedState", backend::MusicBeatState) {
    using states::OutdatedState;
    b.constructor<runtime::Dynamic, runtime::Dynamic>({nullptr, nullptr});
    b.var<&OutdatedState::warnText>("warnText");
    b.staticVar<&OutdatedState::leftState>("leftState");
    b.staticVar<&OutdatedState::releasesPage>("releasesPage");
    b.method<&OutdatedState::update>("update");
    b.method<&OutdatedState::create>("create");
}
