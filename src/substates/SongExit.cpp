#include "substates/SongExit.h"

#include "backend/DiscordClient.h"
#include "backend/Mods.h"
#include "backend/MusicBeatState.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/Log.h"
#include "runtime/Registry.h"
#include "states/PlayState.h"

namespace substates {

runtime::Ref<flixel::FlxState> screenByName(const char* className) {
    const runtime::ClassInfo* c = runtime::Registry::findClass(className);
    runtime::Ref<runtime::Object> made = c ? c->create({}) : nullptr;
    auto* screen = dynamic_cast<flixel::FlxState*>(made.get());
    if (!screen) LUMEN_LOG(std::string("No screen ") + className + " to go to");
    return runtime::Ref<flixel::FlxState>(screen);
}

void leaveSongForMenus() {
    using states::PlayState;
    backend::DiscordClient::resetClientID();
    PlayState::deathCounter = 0;
    PlayState::seenCutscene = false;
    PlayState::chartingMode = false;
    backend::Mods::loadTopMod();
    if (runtime::Ref<flixel::FlxState> menu = screenByName(PlayState::isStoryMode ? "states.StoryMenuState" : "states.MainMenuState"))
        backend::MusicBeatState::switchState(menu);
    flixel::FlxG::sound()->playMusic(runtime::Dynamic(backend::Paths::music("menuTheme")), 1, true, nullptr);
}

}  // namespace substates
