#pragma once
// Connects the input and sound services to a starting game: window events go to
// FlxG.inputs (key events also to FlxG.stage's "keyDown" / "keyUp" listeners), inputs and sounds update at the start of every frame (before the tweens,
// timers and state), a state switch drops the old state's sounds, tweens, timers and held
// inputs, and losing the focus releases inputs and (with autoPause) pauses the sounds that
// were playing until the focus returns.
namespace flixel::system {

class GameServices {
public:
    // Called by FlxGame::start: the game's window gets an event listener; the rest is done once.
    static void attach();
};

}  // namespace flixel::system
