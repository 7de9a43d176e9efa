#pragma once
// The game's statics back at their start values: the song being played and the play
// screen's statics, the song clock, the loaded mod, weeks, difficulties and level, the asset
// caches, the settings and high scores, the shared note colours, the input actions, the
// screen transitions, what the menus had selected and shown, and the script hosts' shared
// state. A process that plays more than one game (the tests do, one per case) runs it
// between them, so no game starts with what an earlier one left behind.
struct GameStatics {
    static void reset();
};
