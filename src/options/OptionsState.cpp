/*
 * Shows the category menu, eases its highlight towards the selected row and opens the chosen
 * screen. The constructor fills the list of labels, create() builds two parallel sets of rows from
 * it, and update() animates them before it reads the controls. The selected index ties these
 * together: it addresses the labels, the visible texts and the hidden rows alike, so all three
 * must keep the same order and length. Leaving goes through leave(), while closeSubState() and
 * destroy() save and reload the settings.
 */
#include "options/OptionsState.h"

#include <algorithm>
#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "backend/Controls.h"
#include "backend/DiscordClient.h"
#include "backend/StageData.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxAxes.h"
#include "objects/Alphabet.h"
#include "options/OptionsLook.h"
#include "runtime/Values.h"
#include "shaders/EffectFilters.h"
#include "backend/ByClassName.h"
#include "states/PlaySupport.h"
#include "states/LoadingState.h"
#include "states/MainMenuState.h"
#include "states/MenuSound.h"
#include "states/PlayState.h"

namespace options {

using flixel::FlxG;
using flixel::util::FlxAxes;

// Static, so the selected row is remembered when the menu is built again.
int32_t OptionsState::curSelected = 0;
runtime::Ref<flixel::FlxSprite> OptionsState::menuBG;
bool OptionsState::onPlayState = false;

namespace {

constexpr double kSelectedScale = 1.05;
// Pixels from the top of the bar down to the top of the label it lies under.
constexpr double kBarLift = 6.75;

struct Category {
    const char* label;
    const char* screen;  // the class it opens
    bool overlay;        // opened over this menu, or switched to in its place
};
// The order here is the order on screen. A label is also the key openSelectedSubstate() searches
// by, so two entries must not share one.
constexpr Category kCategories[] = {
    {"Note Colors", "options.NotesSubState", true},
    {"Controls", "options.ControlsSubState", true},
    {"Adjust Delay and Combo", "options.NoteOffsetState", false},
    {"Graphics", "options.GraphicsSettingsSubState", true},
    {"Visuals and UI", "options.VisualsUISubState", true},
    {"Gameplay", "options.GameplaySettingsSubState", true},
};

// The labels' rows: 100 pixels apart around the screen's middle.
double rowOffset(int32_t i, int32_t count) { return 100 * (i - count / 2.0) + 50; }

}  // namespace

OptionsState::OptionsState(runtime::Dynamic transIn, runtime::Dynamic transOut)
    : backend::MusicBeatState(std::move(transIn), std::move(transOut)), texts(runtime::makeArray()), gameeff(runtime::makeArray()) {
    options = runtime::makeArray();
    for (const Category& category : kCategories) options->push(runtime::Dynamic(category.label));
}

// Does no checking: the index must lie inside texts, and that list may hold nothing but FlxText
// objects.
flixel::text::FlxText& OptionsState::label(int32_t i) const { return *texts->items[i].as<flixel::text::FlxText>(); }

void OptionsState::create() {
    backend::DiscordClient::changePresence(std::string("Options Menu"));
    camGame = initLumenCamera();
    add(look::backdrop("menuBGs"));

    const int32_t count = options->length();
    grpOptions = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpOptions);
    for (int32_t i = 0; i < count; ++i) {
        auto row = runtime::make<objects::Alphabet>(0, 0, runtime::toString(options->get(i)), true);
        row->screenCenterAxes(FlxAxes::XY);
        // Six rows get offsets of -250, -150, -50, 50, 150 and 250 from the centred position, so
        // the block as a whole stays centred.
        row->set_y(row->get_y() + rowOffset(i, count));
        grpOptions->add(row);
        // These rows are not drawn; changeSelection() uses them to track each row's distance and
        // to place the selectors. The texts made further down are what the player sees.
        row->visible = false;
    }

    s = runtime::make<flixel::FlxSprite>();
    s->loadGraphic(runtime::Dynamic(backend::Paths::image("s")), false, 0, 0, false, "");
    s->antialiasing = backend::ClientPrefs::data->antialiasing;
    s->scrollFactor().set(0, 0);
    s->updateHitbox();
    s->screenCenterAxes(FlxAxes::XY);
    // Added before the texts so that the bar is drawn beneath them.
    add(s);

    const std::string font = backend::Paths::font("lefont.ttf");
    for (int32_t i = 0; i < count; ++i) {
        auto text = runtime::make<flixel::text::FlxText>(0, 0, 0, runtime::toString(options->get(i)));
        text->setFormat(runtime::Dynamic(font), 116, static_cast<int32_t>(0xFFFFFFFF), runtime::Dynamic("center"), nullptr, 0, true);
        text->scrollFactor().set(0, 0);
        text->screenCenterAxes(FlxAxes::XY);
        text->set_y(text->get_y() + rowOffset(i, count));
        add(text);
        texts->push(runtime::Dynamic(text));
    }
    // Needs both the bar and the finished texts, while the labels still have scale 1.
    fitHighlightToLabels();
    // The bar starts at the first row even when another one is remembered; update() then slides it
    // there.
    s->set_y(label(0).get_y() - kBarLift);

    selectorLeft = runtime::make<objects::Alphabet>(0, 0, ">", true);
    selectorRight = runtime::make<objects::Alphabet>(0, 0, "<", true);
    // The selectors must exist by now, since changeSelection() positions them. A change of 0 keeps
    // the remembered row but still plays the scroll sound.
    changeSelection(0);
    backend::ClientPrefs::saveSettings();

    bg2 = look::backdrop("optionsMenu");
    // Added last, so this image lies over the bar and the labels.
    add(bg2);
    backend::MusicBeatState::create();
}

void OptionsState::fitHighlightToLabels() {
    constexpr double kMargin = 40;  // on each side of the widest label, at its selected size
    double widest = 0;
    for (int32_t i = 0; i < texts->length(); ++i) widest = std::max(widest, label(i).get_width() * kSelectedScale);
    // Stretched only across: the bar keeps its height and so its place under the label.
    const double wanted = widest + 2 * kMargin;
    // The width test avoids a division by zero in the next step. A widest label of 1000 pixels
    // asks for 1000 * 1.05 + 80 = 1130, and a bar at least that wide is left alone.
    if (s->frameWidth <= 0 || wanted <= s->get_width()) return;
    s->scale().x = wanted / s->frameWidth;
    // The hitbox has to follow the new scale before centring, because centring uses its width.
    s->updateHitbox();
    s->screenCenterAxes(FlxAxes::X);
}

void OptionsState::changeSelection(int32_t change) {
    const int32_t count = options->length();
    curSelected += change;
    // Stepping past an end wraps round: with six rows, -1 becomes 5 and 6 becomes 0. A larger step
    // also lands on the opposite end and not further in.
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;
    int32_t k = 0;
    for (const auto& member : grpOptions->members) {
        auto* row = dynamic_cast<objects::Alphabet*>(member.get());
        if (!row) continue;
        // The signed distance from the selection: with row 2 selected, row 0 gets -2 and row 3
        // gets 1. Only distance 0 gets full opacity and the selectors.
        row->targetY = k++ - curSelected;
        row->set_alpha(0.6);
        if (row->targetY != 0) continue;
        row->set_alpha(1);
        selectorLeft->setPosition(row->get_x() - 63, row->get_y());
        selectorRight->setPosition(row->get_x() + row->get_width() + 15, row->get_y());
    }
    states::menuSound("scrollMenu");
}

void OptionsState::update(double elapsed) {
    backend::MusicBeatState::update(elapsed);
    // The share of the gap that remains after this frame. At 60 frames a second it is exp(-1/6),
    // about 0.85; two frames of half the length leave the same share, so the speed does not depend
    // on the frame rate.
    const double k = std::exp(-10 * elapsed);
    auto ease = [k](double value, double target) { return target + (value - target) * k; };
    s->set_y(ease(s->get_y(), label(curSelected).get_y() - kBarLift));
    for (int32_t i = 0; i < texts->length(); ++i) {
        flixel::text::FlxText& text = label(i);
        const bool selected = i == curSelected;
        const double scale = ease(text.scale().x, selected ? kSelectedScale : 1);
        text.scale().set(scale, scale);
        text.set_alpha(ease(text.get_alpha(), selected ? 1 : 0.4));
    }

    backend::Controls& controls = *backend::Controls::instance;
    if (controls.get_UI_UP_P()) changeSelection(-1);
    if (controls.get_UI_DOWN_P()) changeSelection(1);
    // Back is tested first, so pressing both keys in one frame leaves the menu and opens nothing.
    if (controls.get_BACK()) {
        states::menuSound("cancelMenu");
        leave();
    } else if (controls.get_ACCEPT()) {
        openSelectedSubstate(runtime::toString(options->get(curSelected)));
    }
}

void OptionsState::leave() {
    if (!onPlayState) {
        switchState(runtime::make<states::MainMenuState>());
        return;
    }
    backend::StageData::loadDirectory(states::PlayState::SONG);
    switchState(states::LoadingState::getNextState(runtime::make<states::PlayState>(), false));
    // The current music is muted, not stopped, and there may be none.
    if (auto& music = FlxG::sound()->music) music->set_volume(0);
}

void OptionsState::openSelectedSubstate(const std::string& label) {
    for (const Category& category : kCategories) {
        if (label != category.label) continue;
        if (category.overlay) {
            // The screen is created from its class name; when that yields nothing, the menu simply
            // stays as it is. A label that matches no category has no effect either.
            if (auto overlay = backend::byname::create<flixel::FlxSubState>(category.screen)) openSubState(overlay);
        } else {
            backend::byname::switchTo(category.screen);
        }
        return;
    }
}

void OptionsState::closeSubState() {
    backend::MusicBeatState::closeSubState();
    backend::ClientPrefs::saveSettings();
    // An overlay can set a presence text of its own, so the menu's text is put back.
    backend::DiscordClient::changePresence(std::string("Options Menu"));
}

void OptionsState::destroy() {
    // Takes back what the save holds, so a change made outside an overlay needs its own save
    // before this point.
    backend::ClientPrefs::loadPrefs();
    backend::MusicBeatState::destroy();
}

void OptionsState::addCamEffect(const runtime::Dynamic& effect, const runtime::Ref<flixel::FlxCamera>& camera,
                                const runtime::Ref<runtime::ArrayObj>& effects) {
    // Does nothing when shaders are switched off, or without a list or a camera.
    if (!backend::ClientPrefs::data->shaders || !effects || !camera) return;
    shaders::addEffectOnce(effects, effect);
    // The filters are rebuilt from the whole list, so the caller should pass the same list each
    // time to keep earlier effects on the camera.
    camera->setFilters(runtime::Dynamic(shaders::effectFilters(effects)));
}

}  // namespace options

LUMEN_CLASS(options::OptionsState, "options.OptionsState", backend::MusicBeatState) {
    using options::OptionsState;
    b.constructor<runtime::Dynamic, runtime::Dynamic>({nullptr, nullptr});
    b.var<&OptionsState::options>("options");
    b.var<&OptionsState::grpOptions>("grpOptions");
    b.var<&OptionsState::bg2>("bg2");
    b.var<&OptionsState::texts>("texts");
    b.var<&OptionsState::s>("s");
    b.var<&OptionsState::crt>("crt");
    b.var<&OptionsState::camGame>("camGame");
    b.var<&OptionsState::gameeff>("gameeff");
    b.var<&OptionsState::selectorLeft>("selectorLeft");
    b.var<&OptionsState::selectorRight>("selectorRight");
    b.staticVar<&OptionsState::curSelected>("curSelected");
    b.staticVar<&OptionsState::menuBG>("menuBG");
    b.staticVar<&OptionsState::onPlayState>("onPlayState");
    b.method<&OptionsState::destroy>("destroy");
    b.method<&OptionsState::update>("update");
    b.method<&OptionsState::create>("create");
    b.method<&OptionsState::closeSubState>("closeSubState");
    // The default is repeated here because a pointer to a method carries no default arguments.
    b.method<&OptionsState::changeSelection>("changeSelection", {0});
    b.method<&OptionsState::openSelectedSubstate>("openSelectedSubstate");
    b.method<&OptionsState::addCamEffect>("addCamEffect");
}
