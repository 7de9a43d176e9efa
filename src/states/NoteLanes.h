#pragma once
// What the play screen and the chart editor's test play do alike with their lanes: find a
// side's receptor, put a side's four receptors in place, read the pads' lane buttons, burst a
// splash, and take a held note's pieces out of play.
#include <functional>
#include <vector>

#include "backend/Controls.h"
#include "flixel/group/FlxTypedGroup.h"
#include "objects/Note.h"
#include "objects/StrumNote.h"

namespace states::play {

// The receptor of a lane in a side's group, or null.
objects::StrumNote* strumOf(const runtime::Ref<flixel::group::FlxTypedGroup>& side, int32_t lane);

// Makes the four receptors of a side (0 opponent, 1 player) where the settings put them,
// into `side` and `all`; `show` gets each one with its lane and the alpha it should show.
void addReceptors(int32_t player, flixel::group::FlxTypedGroup& all, flixel::group::FlxTypedGroup& side,
                  const std::function<void(objects::StrumNote&, int32_t lane, double targetAlpha)>& show);

// Lane by lane, whether a gamepad button bound to the lane's action is in `state`
// (FlxInputState) this frame. Keys reach the lanes through their key events and pads through
// this poll alone, so each press is taken once, on its own lane, whichever device made it,
// and a player may mix the two.
std::vector<bool> padLanes(backend::Controls& controls, const runtime::ArrayObj& actions, int32_t state);

// Moves the waiting notes (ascending by time) that are due within the spawn window to the
// front of `notes`; `spawned` sees each one. The window is the base look-ahead scaled by the
// rate, and widened for slow scrolling and for a slow first note.
void spawnDueNotes(runtime::ArrayObj& waiting, flixel::group::FlxTypedGroup& notes, double spawnTime, double playbackRate,
                   double songSpeed, const std::function<void(const runtime::Ref<objects::Note>&)>& spawned = nullptr);

// A splash recycled from the group, set up at (x, y) for the lane.
void spawnSplash(flixel::group::FlxTypedGroup& splashes, double x, double y, int32_t lane, const runtime::Ref<objects::Note>& note);

// Takes a hold piece out of play for good: missed, ignored, too late and not hittable.
void dropPiece(objects::Note& piece);

// A head note missed with a tail: it and its pieces grey out and leave play. False (nothing
// done) for a note without a tail.
bool greyOutHold(objects::Note& head);

// Every piece of `piece`'s held note but `piece` itself, also once the hit head has left play
// (and its piece list with it): then the pieces still to come, which follow in the chain.
void forOtherPieces(const objects::Note& piece, const std::function<void(objects::Note&)>& fn);

}  // namespace states::play
