/*
 * Asks whether to erase the score of one song or a whole week and does so on a confirmed Yes. The
 * constructor builds the question, the optional icon and the two answers, update fades them in and
 * reads the controls, and updateOptions redraws the highlight. The week value picks the mode
 * throughout: -1 means a single song, and a higher value is an index into the week list.
 */
#include "substates/ResetScoreSubState.h"

#include <algorithm>

#include "backend/Controls.h"
#include "backend/Difficulty.h"
#include "backend/Highscore.h"
#include "backend/Paths.h"
#include "backend/WeekData.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxAxes.h"
#include "runtime/Values.h"
#include "states/MenuSound.h"

namespace substates {

using runtime::Dynamic;

namespace {

// Only x is centred; y is used as given. The constructor then moves the answers 200 pixels to
// either side.
runtime::Ref<objects::Alphabet> centredText(double y, const std::string& text) {
    auto line = runtime::make<objects::Alphabet>(0, y, text, true);
    line->screenCenterAxes(flixel::util::FlxAxes::X);
    return line;
}

}  // namespace

ResetScoreSubState::ResetScoreSubState(const std::string& song, int32_t difficulty, const std::string& character, int32_t week)
    : song(song), difficulty(difficulty), week(week) {
    std::string name = song;
    if (week > -1) {
        auto* record = backend::WeekData::weeksLoaded->get(Dynamic(weekFileName())).as<backend::WeekData>();
        // A week with no loaded record is shown as "null" instead of failing.
        name = record ? runtime::toString(record->weekName) : std::string("null");
    }
    name += " (" + runtime::toString(backend::Difficulty::list->get(difficulty)) + ")?";

    bg = runtime::make<flixel::FlxSprite>();
    bg->makeGraphic(flixel::FlxG::width, flixel::FlxG::height, static_cast<int32_t>(0xFF000000), false, "");
    bg->set_alpha(0);
    bg->scrollFactor().set(0, 0);
    add(bg);

    // The length includes the difficulty suffix. A nine letter name with " (Normal)?" makes 19
    // characters and shrinks to 0.8, while an eight letter one makes 18 and keeps full size.
    const double tooLong = name.size() > 18 ? 0.8 : 1;
    runtime::Ref<objects::Alphabet> title = centredText(180, "Reset the score of");
    title->set_alpha(0);
    alphabetArray.push_back(title);
    add(title);

    auto text = runtime::make<objects::Alphabet>(0, title->y + 90, name, true);
    text->set_scaleX(tooLong);
    text->screenCenterAxes(flixel::util::FlxAxes::X);
    // Shifts the name right by 60 pixels, or 48 when shrunk, to make room for the icon on its
    // left.
    if (week == -1) text->set_x(text->x + 60 * tooLong);
    text->set_alpha(0);
    alphabetArray.push_back(text);
    add(text);

    if (week == -1) {
        icon = runtime::make<objects::HealthIcon>(character, false);
        icon->setGraphicSize(static_cast<int32_t>(icon->get_width() * tooLong), 0);
        // Refreshes the width after resizing, which the placement on the next line depends on.
        icon->updateHitbox();
        icon->setPosition(text->x - icon->get_width() + 10 * tooLong, text->y - 30);
        icon->set_alpha(0);
        add(icon);
    }

    yesText = centredText(text->y + 150, "Yes");
    yesText->set_x(yesText->x - 200);
    add(yesText);
    noText = centredText(text->y + 150, "No");
    noText->set_x(noText->x + 200);
    add(noText);
    // Comes last because it touches both answers and the icon, if there is one.
    updateOptions();
}

void ResetScoreSubState::updateOptions() {
    // Index 1 is the highlighted look and index 0 the dimmed one. Yes uses c and No uses 1 - c, so
    // exactly one is highlighted. The sprite limits the alpha of 1.25 to 1.
    static const double scales[2] = {0.75, 1}, alphas[2] = {0.6, 1.25};
    const int c = onYes ? 1 : 0;
    yesText->set_alpha(alphas[c]);
    yesText->scale().set(scales[c], scales[c]);
    noText->set_alpha(alphas[1 - c]);
    noText->scale().set(scales[1 - c], scales[1 - c]);
    if (icon) icon->animation().set_frameIndex(c);
}

void ResetScoreSubState::update(double elapsed) {
    // The backdrop reaches its limit of 0.6 after 0.4 seconds, the same time the texts and icon
    // need to go from 0 to 1.
    bg->set_alpha(std::min(0.6, bg->get_alpha() + 1.5 * elapsed));
    for (const auto& text : alphabetArray) text->set_alpha(text->get_alpha() + 2.5 * elapsed);
    if (icon) icon->set_alpha(icon->get_alpha() + 2.5 * elapsed);

    if (backend::Controls* controls = backend::Controls::instance.get()) {
        if (controls->get_UI_LEFT_P() || controls->get_UI_RIGHT_P()) {
            states::menuSound("scrollMenu");
            // With two answers, left and right both simply switch to the other one.
            onYes = !onYes;
            updateOptions();
        }
        // Back is tested first, so pressing it together with accept cancels without erasing
        // anything.
        if (controls->get_BACK()) {
            states::menuSound("cancelMenu");
            close();
        } else if (controls->get_ACCEPT()) {
            if (onYes) {
                // Weeks are reset by file name, not by the display name shown in the question.
                if (week == -1) backend::Highscore::resetSong(song, difficulty);
                else backend::Highscore::resetWeek(weekFileName(), difficulty);
            }
            states::menuSound("cancelMenu");
            close();
        }
    }
    MusicBeatSubstate::update(elapsed);
}

// Valid only in week mode, as week is used as an index; both callers rule out -1 first.
std::string ResetScoreSubState::weekFileName() const { return runtime::toString(backend::WeekData::weeksList->get(week)); }

}  // namespace substates

LUMEN_CLASS(substates::ResetScoreSubState, "substates.ResetScoreSubState", backend::MusicBeatSubstate) {
    using substates::ResetScoreSubState;
    b.constructor<std::string, int32_t, std::string, int32_t>({-1});
    b.var<&ResetScoreSubState::song>("song");
    b.var<&ResetScoreSubState::difficulty>("difficulty");
    b.var<&ResetScoreSubState::week>("week");
    b.var<&ResetScoreSubState::onYes>("onYes");
    b.var<&ResetScoreSubState::bg>("bg");
    b.var<&ResetScoreSubState::alphabetArray>("alphabetArray");
    b.var<&ResetScoreSubState::icon>("icon");
    b.var<&ResetScoreSubState::yesText>("yesText");
    b.var<&ResetScoreSubState::noText>("noText");
    b.method<&ResetScoreSubState::updateOptions>("updateOptions");
    b.method<&ResetScoreSubState::update>("update");
}
