// A conversation in the dialogue box before the countdown or after the song, and the
// answer to a video request.
#include "flixel/FlxCamera.h"
#include "backend/ByClassName.h"
#include "flixel/FlxG.h"
#include "flixel/FlxObject.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "runtime/FunctionObj.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"

namespace states {

using runtime::Dynamic;
using runtime::Ref;

namespace {

Dynamic method(PlayState& p, void (*body)(PlayState&)) {
    Ref<PlayState> self(&p);
    return Dynamic(runtime::makeFunction([self, body](runtime::Args) {
        body(*self);
        return Dynamic();
    }, 0));
}

}  // namespace

void PlayState::startDialogue(const Dynamic& dialogueFile, const Dynamic& song) {
    if (!lumenDialogue.isNull()) return;
    auto* lines = play::field(dialogueFile, "dialogue").as<runtime::ArrayObj>();
    if (!lines || lines->items.empty()) {
        flixel::FlxG::log()->warn(Dynamic("Your dialogue file is badly formatted!"));
        startAndEnd();
        return;
    }
    const Dynamic args[] = {dialogueFile, song};
    Ref<flixel::FlxBasic> box = backend::byname::create<flixel::FlxBasic>("cutscenes.DialogueBoxLumen", args);
    if (!box) return;
    inCutscene = true;
    lumenDialogue = Dynamic(box);
    if (auto* placed = dynamic_cast<flixel::FlxObject*>(box.get())) placed->scrollFactor().set(0, 0);
    // What follows the conversation is decided now: the song's end, or the countdown.
    const Dynamic finish = endingSong ? method(*this, [](PlayState& p) {
        p.lumenDialogue = nullptr;
        p.endSong();
    })
                                      : method(*this, [](PlayState& p) {
                                            p.lumenDialogue = nullptr;
                                            p.startCountdown();
                                        });
    runtime::setField(lumenDialogue, runtime::Symbol("finishThing"), finish);
    runtime::setField(lumenDialogue, runtime::Symbol("nextDialogueThing"), method(*this, [](PlayState& p) { p.startNextDialogue(); }));
    runtime::setField(lumenDialogue, runtime::Symbol("skipDialogueThing"), method(*this, [](PlayState& p) { p.skipDialogue(); }));
    // On the top camera, added after all that is on it: no curtain a stage lays over the
    // screen before the song can hide the conversation.
    box->setCameras({camOther});
    add(box);
}

void PlayState::startNextDialogue() {
    ++dialogueCount;
    callOnScripts("onNextDialogue", Dynamic(play::list({Dynamic(dialogueCount)})));
}

void PlayState::skipDialogue() { callOnScripts("onSkipDialogue", Dynamic(play::list({Dynamic(dialogueCount)}))); }

void PlayState::startVideo(const std::string&) {
    flixel::FlxG::log()->warn(Dynamic("Platform not supported!"));
    startAndEnd();
}

}  // namespace states
