/*
 * Keeps the effects drawn over the whole game in step with a list: a change to the list is
 * followed by handing the game the filters made from it. Adding does nothing while the shaders
 * setting is off, but removing works either way. The editor pair shares one flag, set when the CRT
 * was really found in cameffs and taken out.
 */
#include "backend/GameOverlays.h"

#include <utility>

#include "backend/ClientPrefs.h"
#include "debug/FPSCounter.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "shaders/EffectFilters.h"

namespace backend {

runtime::Ref<debug::FPSCounter> GameOverlays::fpsCounter;
runtime::Dynamic GameOverlays::crt;
runtime::Ref<runtime::ArrayObj> GameOverlays::cameffs = runtime::makeArray();
bool GameOverlays::crtTakenOffForEditor = false;

namespace {

void showOverGame(const runtime::Ref<runtime::ArrayObj>& list) {
    if (auto* game = flixel::FlxG::game()) game->setFilters(runtime::Dynamic(shaders::effectFilters(list)));
}

}  // namespace

void GameOverlays::showFpsCounter(bool shown) {
    if (fpsCounter) fpsCounter->visible = shown;
}

void GameOverlays::addEffect(const runtime::Dynamic& effect, const runtime::Ref<runtime::ArrayObj>& list) {
    if (!ClientPrefs::data->shaders || !list) return;
    shaders::addEffectOnce(list, effect);
    showOverGame(list);
}

void GameOverlays::removeEffect(const runtime::Dynamic& effect, const runtime::Ref<runtime::ArrayObj>& list) {
    if (list)
        for (auto it = list->items.begin(); it != list->items.end(); ++it)
            if (it->same(effect)) {
                list->items.erase(it);
                break;
            }
    showOverGame(list);
}

void GameOverlays::takeCrtOffForEditor() {
    if (!cameffs || crt.isNull()) return;
    for (const runtime::Dynamic& effect : cameffs->items)
        if (effect.same(crt)) {
            // removeEffect erases from the very list this loop walks, so the loop must end here.
            removeEffect(crt, cameffs);
            crtTakenOffForEditor = true;
            return;
        }
}

void GameOverlays::putCrtBackAfterEditor() {
    // Reading and clearing the flag in one step makes a second call do nothing.
    if (!std::exchange(crtTakenOffForEditor, false)) return;
    addEffect(crt, cameffs);
}

}  // namespace backend
