#pragma once
// The pause menu over the play screen: it dims the song, shows the song, difficulty, deaths
// and the practice and charting labels in the corners, plays a pause music that fades in
// slowly, and offers a vertical menu (resume, restart, difficulty, options, exit, plus the
// editing items in charting mode) with a second list of the song's difficulties.
//
// `menuItems` is one of the two list objects, `menuItemsOG` or `difficultyChoices`, and is
// told apart by identity. The overlay draws only on the topmost camera.
#include <optional>
#include <string>

#include "backend/MusicBeatSubstate.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/text/FlxText.h"
#include "objects/Alphabet.h"
#include "runtime/ArrayObj.h"

namespace substates {

class PauseSubState : public backend::MusicBeatSubstate {
    LUMEN_OBJECT(PauseSubState)
    PauseSubState();

    // A song's own pause music by name; the play screen's set-up clears it.
    static std::optional<std::string> songName;

    runtime::Ref<flixel::group::FlxTypedGroup> grpMenuShit;
    runtime::Ref<runtime::ArrayObj> menuItems;
    runtime::Ref<runtime::ArrayObj> menuItemsOG;
    runtime::Ref<runtime::ArrayObj> difficultyChoices;
    int32_t curSelected = 0;
    runtime::Ref<flixel::sound::FlxSound> pauseMusic;
    runtime::Ref<flixel::text::FlxText> practiceText;
    runtime::Ref<flixel::text::FlxText> skipTimeText;
    runtime::Ref<objects::Alphabet> skipTimeTracker;
    double curTime = 0;  // ms
    runtime::Ref<flixel::FlxSprite> missingTextBG;
    runtime::Ref<flixel::text::FlxText> missingText;
    double holdTime = 0;      // s
    double cantUnpause = 0.1;  // s

    void create() override;
    void update(double elapsed) override;
    void regenMenu();
    void changeSelection(int32_t change = 0);
    std::optional<std::string> getPauseSong() const;
    static void restartSong(bool noTrans = false);
    void deleteSkipTimeText();
    void updateSkipTextStuff();
    void updateSkipTimeText();
    void destroy() override;

private:
    void act(const std::string& item);
    // Loads the chart of the chosen difficulty and restarts; false (with the error shown) when it fails.
    bool loadDifficulty(double elapsed);
    // Brings a list no menu prepared (a script's, the chart editor's) to the choices the menus
    // offer for the songs of this run.
    void keepChartedDifficulties();
    bool isDifficultyList() const { return menuItems == difficultyChoices; }
    runtime::Ref<flixel::text::FlxText> infoText(double y, const std::string& text);
    double songLength() const;
    // The frame the menu opened in: the key that paused is still down and must not act here.
    bool openingFrame_ = true;
};

}  // namespace substates
