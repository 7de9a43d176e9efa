#pragma once
// Loading a chart to play it. Every screen that starts a song loads its chart through here
// (the main, story and free-play menus, the pause menu's difficulty change, the next song of
// a week): what the loader raises and what the chart check refuses comes back as one message
// for the screen to show, logged once, and the game goes on.
//
//   backend::PlayChart loaded = backend::PlayChart::load("duel-hard", "duel");
//   if (!loaded) showError(loaded.error);
#include <string>

#include "runtime/Dynamic.h"

namespace backend {

class PlayChart {
public:
    // data/<folder>/<file>.json, converted and checked (ChartCheck).
    static PlayChart load(const std::string& file, const std::string& folder);
    // A chart that cannot even be named (a week without songs): logged, and shown the same way.
    static PlayChart refused(const std::string& reason);

    runtime::Dynamic chart;  // null when it did not load
    // The text to show, empty when it loaded: a heading line, then the error (a failed
    // read of the assets' data folder as "Missing file: <name>").
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

}  // namespace backend
