// What the options change, seen on the play screen they lead back to: a key and a pad button
// rebound from the pause menu play the build's song, and a note colour picked in the editor
// draws on the notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "flixel/FlxGame.h"
#include "flixel/sound/FlxSound.h"
#include "objects/Note.h"
#include "options/NotesSubState.h"
#include "options/OptionsFixture.h"
#include "options/OptionsState.h"
#include "runtime/Values.h"
#include "shaders/RGBPalette.h"
#include "states/PlayState.h"
#include "substates/PauseSubState.h"

namespace {

using backend::Conductor;
using objects::Note;
using runtime::Ref;
using states::PlayState;

class OptionsInPlayTest : public OptionsTest {
protected:
    static double musicTime() { return flixel::FlxG::sound()->music ? flixel::FlxG::sound()->music->get_time() : -1e9; }

    // The game started on the build's song, run until the song itself plays.
    void startSong() {
        start([this] {
            useSong("tollgate-hard", "tollgate");
            return makePlayScreen();
        });
        untilTheSongPlays();
    }
    // Updates alone: no pixel of the countdown is looked at, and drawing it at this size
    // took most of the tests' time.
    void untilTheSongPlays() {
        for (int i = 0; i < 600 && (!PlayState::instance || play().startingSong); ++i) driver->update();
    }
    // Pause, then "Options": "" once the options menu is up.
    std::string optionsFromThePauseMenu() {
        tap(KeyCode::RETURN);
        auto* pause = dynamic_cast<substates::PauseSubState*>(play().subState.get());
        if (!pause) return "the pause menu did not open";
        step(20);
        for (int32_t i = 0; i < pause->menuItems->length() && runtime::toString(pause->menuItems->get(pause->curSelected)) != "Options"; ++i)
            tap(KeyCode::DOWN);
        tap(KeyCode::RETURN);
        if (!waitFor("options.OptionsState")) return "\"Options\" did not open the options menu";
        for (int i = 0; i < 120 && flixel::FlxG::state()->subState; ++i) step();  // its fade-in
        return "";
    }
    // Back from the options menu into a new play screen of the same song, until it plays.
    std::string backIntoTheSong() {
        tap(KeyCode::ESCAPE);
        if (!waitFor("states.PlayState")) return "back did not lead into the song";
        untilTheSongPlays();
        return play().startingSong ? "the song did not start again" : "";
    }
};

TEST_F(OptionsInPlayTest, AKeyAndAPadButtonReboundFromThePauseMenuPlayTheBuildsSong) {
    startSong();
    auto pad = driver->attachPad();
    step(2);
    ASSERT_EQ(optionsFromThePauseMenu(), "");
    openCategory(1);  // Controls: the first row is the left note
    tap(KeyCode::RETURN);
    tap(KeyCode::J);
    tap(KeyCode::LEFT_CTRL);  // the pad's binds
    tap(KeyCode::RETURN);
    pad->button(GamepadButton::LEFT_SHOULDER, true);
    step(2);
    pad->button(GamepadButton::LEFT_SHOULDER, false);
    step(2);
    tap(KeyCode::ESCAPE);
    ASSERT_EQ(backIntoTheSong(), "");

    // Every note of the player's, pressed when it is due: the left lane by turns with the
    // new key and the new pad button, once with the key it had before; the others with the
    // arrow keys. Holds are held to their ends.
    enum class Way { NewKey, PadButton, OldKey, Arrow };
    struct Press {
        double at;
        int lane;
        bool down;
        Way way;
    };
    std::vector<Ref<Note>> heads;
    for (const runtime::Dynamic& n : play().unspawnNotes->items)
        if (auto* note = n.as<Note>(); note->mustPress && !note->isSustainNote) heads.emplace_back(note);
    ASSERT_GT(heads.size(), 100u);
    std::vector<Press> presses;
    int leftNotes = 0;
    Ref<Note> pressedWithTheOldKey;
    for (size_t i = 0; i < heads.size(); ++i) {
        const Note& n = *heads[i];
        Way way = Way::Arrow;
        if (n.noteData == 0) {
            way = leftNotes == 0 ? Way::OldKey : leftNotes % 2 ? Way::NewKey : Way::PadButton;
            if (leftNotes++ == 0) pressedWithTheOldKey = heads[i];
        }
        double release = n.strumTime + std::max(60.0, n.sustainLength + 30);
        for (size_t j = i + 1; j < heads.size(); ++j)
            if (heads[j]->noteData == n.noteData) {
                release = std::min(release, heads[j]->strumTime - 30);
                break;
            }
        presses.push_back({n.strumTime, n.noteData, true, way});
        presses.push_back({release, n.noteData, false, way});
    }
    ASSERT_GT(leftNotes, 20);
    std::stable_sort(presses.begin(), presses.end(), [](const Press& a, const Press& b) { return a.at < b.at; });

    const KeyCode arrows[] = {KeyCode::LEFT, KeyCode::DOWN, KeyCode::UP, KeyCode::RIGHT};
    const double lastNote = presses.back().at;
    size_t next = 0;
    for (int frames = 0; frames < 60 * 400 && next < presses.size(); ++frames) {
        // Input arrives in the frame nearest its time.
        for (; next < presses.size() && presses[next].at <= musicTime() + 1000.0 / 120; ++next) {
            const Press& p = presses[next];
            switch (p.way) {
                case Way::NewKey: driver->key(KeyCode::J, p.down); break;
                case Way::OldKey: driver->key(KeyCode::A, p.down); break;
                case Way::PadButton: pad->button(GamepadButton::LEFT_SHOULDER, p.down); break;
                case Way::Arrow: driver->key(arrows[p.lane], p.down); break;
            }
        }
        driver->update();
    }
    ASSERT_EQ(next, presses.size()) << "the song stopped before its last note";
    ASSERT_GE(musicTime(), lastNote - 20);

    int hit = 0;
    for (const auto& n : heads) hit += n->wasGoodHit;
    EXPECT_FALSE(pressedWithTheOldKey->wasGoodHit) << "the key the left note had before still plays it";
    EXPECT_EQ(hit, static_cast<int>(heads.size()) - 1);
    EXPECT_EQ(play().songMisses, 1);
    for (auto& n : heads) n->destroy();
}

TEST_F(OptionsInPlayTest, ANoteColourPickedInTheEditorDrawsOnTheNotesOfTheSong) {
    startSong();
    ASSERT_EQ(optionsFromThePauseMenu(), "");
    openCategory(0);  // Note Colors: the left lane's body colour is selected
    ASSERT_NE(overlay<options::NotesSubState>(), nullptr);
    step(2);
    clickAt(917, 50);  // typing into the hex text
    for (KeyCode digit : {KeyCode::NUMBER_2, KeyCode::NUMBER_0, KeyCode::D, KeyCode::NUMBER_0, KeyCode::A, KeyCode::NUMBER_0}) tap(digit);
    const uint32_t picked = 0xFF20D0A0u;
    ASSERT_EQ(static_cast<uint32_t>(runtime::toInt(backend::ClientPrefs::data->arrowRGB->get(0).arrayPtr()->get(0))), picked);
    tap(KeyCode::LEFT_CTRL);  // the editor is left showing the pixel-art set
    tap(KeyCode::ESCAPE);
    ASSERT_EQ(backIntoTheSong(), "");
    // The lane's shared palette, which splashes take, is the normal set's too.
    auto* leftPalette = Note::globalRgbShaders->get(0).as<shaders::RGBPalette>();
    ASSERT_NE(leftPalette, nullptr);
    EXPECT_EQ(static_cast<uint32_t>(leftPalette->get_r()), picked);

    // The picked colour fills the bodies of the left lane's notes, and no other lane's.
    auto matches = [](uint32_t a, uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 3) return false;
        return true;
    };
    int leftLooks = 0, otherLooks = 0, fewestOnLeft = 1 << 30, onOthers = 0;
    for (int looks = 0; looks < 300 && (leftLooks < 5 || otherLooks < 5); ++looks) {
        driver->update(5);
        step();
        int32_t w = 0, h = 0;
        const std::vector<uint32_t> pixels = driver->game().readPixels(w, h);
        for (const auto& member : play().notes->members) {
            auto* note = dynamic_cast<Note*>(member.get());
            if (!note || !note->visible || note->isSustainNote || note->get_y() < 0 || note->get_y() + note->get_height() > h) continue;
            const int x0 = std::max(0, static_cast<int>(note->get_x())), y0 = static_cast<int>(note->get_y());
            const int x1 = std::min(w, static_cast<int>(note->get_x() + note->get_width())), y1 = static_cast<int>(note->get_y() + note->get_height());
            int same = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) same += matches(pixels[static_cast<size_t>(y) * w + x], picked);
            if (note->noteData == 0) {
                ++leftLooks;
                fewestOnLeft = std::min(fewestOnLeft, same);
            } else {
                ++otherLooks;
                onOthers += same;
            }
        }
    }
    ASSERT_GE(leftLooks, 5) << "too few left notes came on screen";
    ASSERT_GE(otherLooks, 5);
    EXPECT_GT(fewestOnLeft, 1000);
    EXPECT_EQ(onOthers, 0);
}

}  // namespace
