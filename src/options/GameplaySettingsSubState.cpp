/*
 * Declares the gameplay options as a table and turns each entry into an Option bound to a
 * preference by its variable name. The constructor loops over the table, adds each option to the
 * base menu, gives the numeric ones their range and step, and attaches callbacks to two of them.
 * buildRows then runs once over the finished set. The callbacks take no value and read the
 * preference itself, so it must already hold the new value when they run.
 */
#include "options/GameplaySettingsSubState.h"

#include "backend/ClientPrefs.h"
#include "flixel/FlxG.h"
#include "runtime/FunctionObj.h"
#include "states/MenuSound.h"

namespace options {

namespace {

// One table entry, with fields in the order in which Option's constructor takes them. The variable
// doubles as the key for the extra settings in the loop below, so renaming one there means
// changing its comparison too.
struct Row {
    const char* name;
    const char* description;
    const char* variable;
    const char* type;
};

// A whole-number row in milliseconds.
void milliseconds(Option& option, double speed, int32_t min, int32_t max) {
    option.displayFormat = "%vms";
    option.scrollSpeed = speed;
    option.minValue = min;
    option.maxValue = max;
}

}  // namespace

GameplaySettingsSubState::GameplaySettingsSubState() {
    title = "";
    rpcTitle = "Gameplay Settings Menu";
    static constexpr Row kRows[] = {
        {"Downscroll", "If checked, notes go Down instead of Up, simple enough.", "downScroll", "bool"},
        {"Middlescroll", "If checked, your notes get centered.", "middleScroll", "bool"},
        {"Opponent Notes", "If unchecked, opponent notes get hidden.", "opponentStrums", "bool"},
        {"Ghost Tapping", "If checked, you won't get misses from pressing keys\nwhile there are no notes able to be hit.", "ghostTapping", "bool"},
        {"Auto Pause", "If checked, the game automatically pauses if the screen isn't on focus.", "autoPause", "bool"},
        {"Disable Reset Button", "If checked, pressing Reset won't do anything.", "noReset", "bool"},
        {"Hitsound Volume", "Funny notes does \"Tick!\" when you hit them.", "hitsoundVolume", "percent"},
        {"Rating Offset", "Changes how late/early you have to hit for a \"Sick!\"\nHigher values mean you have to hit later.", "ratingOffset", "int"},
        {"Sick! Hit Window", "Changes the amount of time you have\nfor hitting a \"Sick!\" in milliseconds.", "sickWindow", "int"},
        {"Good Hit Window", "Changes the amount of time you have\nfor hitting a \"Good\" in milliseconds.", "goodWindow", "int"},
        {"Bad Hit Window", "Changes the amount of time you have\nfor hitting a \"Bad\" in milliseconds.", "badWindow", "int"},
        {"Safe Frames", "Changes how many frames you have for\nhitting a note earlier or late.", "safeFrames", "float"},
        {"Sustains as One Note",
         "If checked, Hold Notes can't be pressed if you miss,\nand count as a single Hit/Miss.\nUncheck this if you prefer the old Input System.",
         "sustainsAsOneNote", "bool"},
    };
    // The order of the table is the order in which options are added. Variables that match none of
    // the branches, such as downScroll, need no range and keep Option's own settings.
    for (const Row& row : kRows) {
        Option& option = *addOption(runtime::make<Option>(row.name, std::string(row.description), row.variable, std::string(row.type)));
        const std::string variable = row.variable;
        if (variable == "autoPause") {
            // The callback captures this, so it must not be called once the menu is gone.
            option.onChange = runtime::makeAction([this] { onChangeAutoPause(); });
        } else if (variable == "hitsoundVolume") {
            option.scrollSpeed = 1.6;
            // Volume runs from 0 to 1 in ten steps of 0.1, and one decimal is enough to hold each
            // step.
            option.minValue = 0.0;
            option.maxValue = 1;
            option.changeValue = 0.1;
            option.decimals = 1;
            option.onChange = runtime::makeAction([this] { onChangeHitsoundVolume(); });
        } else if (variable == "ratingOffset") {
            milliseconds(option, 20, -30, 30);
        } else if (variable == "sickWindow") {
            // The three windows share a lower bound of 15, and their upper bounds rise by 45 each:
            // 45, 90, 135.
            milliseconds(option, 15, 15, 45);
        } else if (variable == "goodWindow") {
            milliseconds(option, 30, 15, 90);
        } else if (variable == "badWindow") {
            milliseconds(option, 60, 15, 135);
        } else if (variable == "safeFrames") {
            option.scrollSpeed = 5;
            option.minValue = 2;
            option.maxValue = 10;
            // Tenths of a frame are allowed, giving 80 steps between 2 and 10.
            option.changeValue = 0.1;
        }
    }
    // Runs after the loop, when ranges, formats and callbacks are all set.
    buildRows();
}

// Flixel keeps its own flag, so the changed preference has to be copied there to take effect in
// the running game.
void GameplaySettingsSubState::onChangeAutoPause() { flixel::FlxG::autoPause = backend::ClientPrefs::data->autoPause; }

void GameplaySettingsSubState::onChangeHitsoundVolume() { states::menuSound("hitsound", backend::ClientPrefs::data->hitsoundVolume); }

}  // namespace options

LUMEN_CLASS(options::GameplaySettingsSubState, "options.GameplaySettingsSubState", options::BaseOptionsMenu) {
    using options::GameplaySettingsSubState;
    b.constructor<>();
    b.method<&GameplaySettingsSubState::onChangeAutoPause>("onChangeAutoPause");
    b.method<&GameplaySettingsSubState::onChangeHitsoundVolume>("onChangeHitsoundVolume");
}
