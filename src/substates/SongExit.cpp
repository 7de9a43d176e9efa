/*
 * Ends a song run by resetting the play state's shared statics first, so that the menu and the
 * next song start without them, then picking the menu from the story flag.
 */
#include "substates/SongExit.h"

#include "backend/ByClassName.h"
#include "backend/DiscordClient.h"
#include "backend/Mods.h"
#include "backend/MusicBeatState.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "states/PlayState.h"

namespace substates {

void leaveSongForMenus() {
    using states::PlayState;
    backend::DiscordClient::resetClientID();
    PlayState::deathCounter = 0;
    PlayState::seenCutscene = false;
    PlayState::chartingMode = false;
    backend::Mods::loadTopMod();
    // The menus sit above the overlays, so they are reached by class name.
    if (runtime::Ref<flixel::FlxState> menu = backend::byname::screen(PlayState::isStoryMode ? "states.StoryMenuState" : "states.MainMenuState"))
        backend::MusicBeatState::switchState(menu);
    // Stands outside the check above, so the music starts even when no menu screen was made.
    flixel::FlxG::sound()->playMusic(runtime::Dynamic(backend::Paths::music("menuTheme")), 1, true, nullptr);
}

}  // namespace substates
