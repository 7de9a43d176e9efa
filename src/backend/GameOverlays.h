#pragma once
// What Main lays over the whole game, held one layer below the screens: the frame counter
// and the whole-game screen effects. Main sets them up, and its script-visible statics
// (Main.fpsVar, Main.crt, Main.cameffs, Main.addCamEffect, Main.removeCamEffect) are these
// same variables and functions, so scripts see no difference; the settings and the menus
// reach them here by typed calls instead of looking Main up by name or including it.
#include "runtime/ArrayObj.h"
#include "runtime/Dynamic.h"

namespace debug {
class FPSCounter;
}

namespace backend {

struct GameOverlays {
    // The frame counter (Main.fpsVar): null before Main's set-up and after the game has closed.
    static runtime::Ref<debug::FPSCounter> fpsCounter;
    // Shows or hides the frame counter; nothing without one.
    static void showFpsCounter(bool shown);

    // The CRT effect Main makes (Main.crt), null where the game has none.
    static runtime::Dynamic crt;
    // The effects shown over the whole game (Main.cameffs).
    static runtime::Ref<runtime::ArrayObj> cameffs;
    // Adds the effect to the list once, while the shaders setting is on, and shows the list
    // over the whole game.
    static void addEffect(const runtime::Dynamic& effect, const runtime::Ref<runtime::ArrayObj>& list);
    // Takes the effect out of the list and shows what is left.
    static void removeEffect(const runtime::Dynamic& effect, const runtime::Ref<runtime::ArrayObj>& list);

    // An editor's small panel text is smeared by the CRT's curve and colour split: while an
    // editor is open the CRT is out of the game-wide list (other effects stay), and leaving
    // the editor puts it back when the editor took it out. An editor calls the first as it
    // is created and the second as it is destroyed; one editor's leaving comes before the
    // next one's opening.
    static void takeCrtOffForEditor();
    static void putCrtBackAfterEditor();
    // Whether the open editor took the CRT out.
    static bool crtTakenOffForEditor;
};

}  // namespace backend
