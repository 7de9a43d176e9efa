#pragma once
// The game's statics back at their start values: the song being played and the play
// screen's statics, the loaded mod and level, the asset caches, the settings and high scores,
// the shared note colours, the input actions and the screen transitions. A process that plays more than one
// game (the tests do, one per case) runs it between them, so no game starts with what an
// earlier one left behind.
struct GameStatics {
    static void reset();
};
