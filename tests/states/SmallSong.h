#pragma once
// A song of our own in the mods folder of the test's working folder: the week-one stage with
// bf, dad and gf, two notes, the chart events a test gives, and (when asked) a sine tone as
// its instrumental, so the song can start and run.
#include <cstdlib>
#include <fstream>

#include "states/FakeScripts.h"
#include "support/PlayHarness.h"

class SmallSong : public support::PlayHarness {
protected:
    // events: a JSON list of [time, [[name, value 1, value 2], ...]]; stage: the stage's name.
    states::PlayState& startWith(const std::string& events, double instSeconds = 0, const std::string& stage = "stage") {
        write("mods/data/evtest/evtest.json",
              R"({"song": {"song": "Evtest", "bpm": 120, "speed": 1, "needsVoices": false, "player1": "bf", "player2": "dad",
                 "gfVersion": "gf", "stage": ")" + stage + R"(", "events": )" +
                  events + R"(, "notes": [{"sectionNotes": [[4000, 0, 0], [4500, 5, 0]], "mustHitSection": true}]}})");
        if (instSeconds > 0) {
            std::filesystem::create_directories("mods/songs/evtest");
            const std::string cmd = "sox -q -n -r 22050 -c 1 mods/songs/evtest/Inst.ogg synth " + std::to_string(instSeconds) + " sine 440";
            EXPECT_EQ(std::system(cmd.c_str()), 0);
        }
        useSong("evtest", "evtest");
        states::PlayState& p = start();
        // Without an instrumental the screen says so in a line of its own; the tests here
        // look at the lines their own case makes.
        if (instSeconds <= 0) {
            auto members = p.luaDebugGroup->members;
            for (const auto& m : members)
                if (auto* t = dynamic_cast<lumenlua::DebugLuaText*>(m.get()); t && t->get_text().starts_with("ERROR ON LOADING the song's music"))
                    p.luaDebugGroup->remove(m, true);
        }
        return p;
    }
    // Moves the song clock and lets the queue fire what is due.
    void clockTo(double ms) {
        backend::Conductor::songPosition = ms;
        play().checkEventNote();
    }

    // Outlives the play screen, which may still call the stand-in scripts while it goes.
    HookLog log;
};
