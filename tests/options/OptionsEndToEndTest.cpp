// The options as a player uses them: from the main menu into every screen, settings changed
// with keys (and a pad), the game started again and the settings found kept.
#include <gtest/gtest.h>

#include <sstream>

#include "backend/ClientPrefs.h"
#include "options/OptionsFixture.h"
#include "options/OptionsState.h"
#include "runtime/Values.h"
#include "states/MainMenuState.h"

namespace {

using backend::ClientPrefs;

// Plays two sessions, each in its own inChild call, and passes the outcome back as a string in
// which empty means success. The first session walks the menus and changes settings by key and
// pad; the second only starts the game. Both end in differences(), so the same expectations check
// first that the changes were made and then that they were kept.
class OptionsEndToEndTest : public OptionsTest {
protected:
    // Copies an action's codes into plain integers in their stored order, so a comparison covers
    // both the codes and which slot each is in.
    static std::vector<int32_t> codes(const runtime::Ref<runtime::MapObj>& map, const char* action) {
        std::vector<int32_t> out;
        for (const auto& code : map->get(runtime::Dynamic(action)).arrayPtr()->items) out.push_back(runtime::toInt(code));
        return out;
    }
    // Checks every group and lists all that fail instead of stopping at the first. The expected
    // values are the result of the key presses in the test below, so the two must be changed
    // together.
    static std::string differences() {
        const backend::SaveVariables& p = *ClientPrefs::data;
        std::ostringstream out;
        auto expect = [&out](bool ok, const char* what) {
            if (!ok) out << what << "; ";
        };
        expect(p.downScroll && p.middleScroll && !p.ghostTapping, "gameplay toggles");
        // Two steps of 0.1 are added up in floating point, hence a tolerance instead of equality.
        expect(std::abs(p.hitsoundVolume - 0.2) < 1e-9, "hit sound volume");
        expect(p.lowQuality, "low quality");
        expect(p.framerate == 80, "frame rate");
        expect(p.hideHud && p.timeBarType == "Time Elapsed" && p.pauseMusic == "None", "visuals");
        // The first code in each pair is the one bound during the run, J here and the left
        // shoulder button on the pad. The second is the other slot, which the run leaves alone.
        expect(codes(ClientPrefs::keyBinds, "note_left") == std::vector<int32_t>{74, 37}, "keyboard bind");
        expect(codes(ClientPrefs::gamepadBinds, "note_left") == std::vector<int32_t>{4, 2}, "pad bind");
        // Measured against the default record because the run moves the rating one pixel left from
        // wherever it starts.
        expect(p.noteOffset == 5 && runtime::toInt(p.comboOffset->get(0)) == runtime::toInt(ClientPrefs::defaultData->comboOffset->get(0)) - 1,
               "calibration");
        return out.str();
    }
};

TEST_F(OptionsEndToEndTest, EveryScreensSettingsAreKeptAfterARestart) {
    const std::string first = inChild([this] {
        start([] { return runtime::make<states::MainMenuState>(); });
        // The pad is attached before any screen opens and kept for the whole session, since the
        // controls screen needs it for the gamepad binding.
        auto pad = driver->attachPad();
        step(20);
        tap(KeyCode::DOWN, 2);
        tap(KeyCode::RETURN);
        if (!waitFor("options.OptionsState")) return std::string("\"options\" did not open the options menu");

        openCategory(5);  // Gameplay
        // Rows are reached by counting presses: 0 and 1 are the scroll toggles, 3 is ghost tapping
        // and 6 the hit sound volume. Adding or moving a row shifts what these presses change.
        tap(KeyCode::SPACE);
        tap(KeyCode::DOWN);
        tap(KeyCode::SPACE);
        tap(KeyCode::DOWN, 2);
        tap(KeyCode::SPACE);     // ghost tapping off
        tap(KeyCode::DOWN, 3);   // hit sound volume
        tap(KeyCode::RIGHT, 2);
        tap(KeyCode::ESCAPE);

        openCategory(3);  // Graphics
        tap(KeyCode::SPACE);
        tap(KeyCode::DOWN, 4);
        // Twenty single steps from 60 give the 80 that differences() expects.
        tap(KeyCode::RIGHT, 20);
        tap(KeyCode::ESCAPE);

        openCategory(4);  // Visuals and UI
        tap(KeyCode::DOWN);
        tap(KeyCode::SPACE);  // hide the HUD
        tap(KeyCode::DOWN);
        tap(KeyCode::RIGHT);  // Time Elapsed
        tap(KeyCode::DOWN, 6);
        tap(KeyCode::RIGHT);  // pause song: Interlude -> None
        tap(KeyCode::ESCAPE);

        openCategory(1);  // Controls
        tap(KeyCode::RETURN);
        tap(KeyCode::J);
        tap(KeyCode::LEFT_CTRL);  // gamepad mode
        tap(KeyCode::RETURN);
        // Held for two frames and then released for two, so that the binding screen sees both the
        // press and the release before Escape.
        pad->button(lime::ui::GamepadButton::LEFT_SHOULDER, true);
        step(2);
        pad->button(lime::ui::GamepadButton::LEFT_SHOULDER, false);
        step(2);
        tap(KeyCode::ESCAPE);

        openCategory(2);  // Adjust Delay and Combo
        if (!waitFor("options.NoteOffsetState")) return std::string("the calibration did not open");
        step(2);
        // The screen opens in combo mode, so Left moves the rating; after Space the arrows change
        // the delay, and five presses make it 5.
        tap(KeyCode::LEFT);
        tap(KeyCode::SPACE);
        tap(KeyCode::RIGHT, 5);
        tap(KeyCode::ESCAPE);
        if (!waitFor("options.OptionsState")) return std::string("the calibration did not lead back");
        step(60);  // its fade-in
        tap(KeyCode::ESCAPE);
        if (!waitFor("states.MainMenuState")) return std::string("back did not reach the main menu");
        // Checked before the restart, so that a setting that was never changed isn't mistaken for
        // one that was not saved.
        const std::string changed = differences();
        return changed.empty() ? std::string() : "not changed in the first run: " + changed;
    });
    // Stops here on failure, as the second session would have nothing meaningful to compare.
    ASSERT_EQ(first, "");
    EXPECT_EQ(inChild([this] {
                  // This session touches no setting, so whatever differences() accepts here must
                  // have been loaded from the save.
                  start([] { return runtime::make<states::MainMenuState>(); });
                  return differences();
              }),
              "");
}

}  // namespace
