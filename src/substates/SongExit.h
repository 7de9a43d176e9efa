#pragma once
// The road from a song back to the menus, shared by the pause menu's "Exit to menu" and the
// game-over screen's back action.

namespace substates {

// Restores the presence identifier, clears the run's death count, cutscene and charting
// flags, makes the top mod current, switches to the story menu in a story run (else the
// main menu) and starts the menu music.
void leaveSongForMenus();

}  // namespace substates
