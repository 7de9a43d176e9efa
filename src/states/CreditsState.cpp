/*
 * Lists credits from the enabled mods and then the game's own, with a highlight, a description and
 * a background colour that follow the selection. Everything is driven by `creditsStuff`: row i
 * there matches item i of `grpOptions` and of `texts`, so the three must keep the same length and
 * order. create() fills them and makes the first selection, changeSelection() sets the targets,
 * and update() reads input and glides the pictures towards those targets.
 */
#include "states/CreditsState.h"

#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/CoolUtil.h"
#include "backend/DiscordClient.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "flixel/FlxG.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/input/keyboard/FlxKeyList.h"
#include "flixel/input/keyboard/FlxKeyboard.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxAxes.h"
#include "objects/Alphabet.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/StringTools.h"
#include "shaders/EffectFilters.h"
#include "states/MainMenuState.h"
#include "states/MenuActions.h"
#include "states/MenuCallback.h"
#include "states/MenuPicture.h"
#include "states/MenuSound.h"

namespace states {

using flixel::FlxG;
using flixel::util::FlxAxes;

namespace {

// The highlight's y is this much less than its text's y. Both create() and update() use it, so the
// bar starts and settles by the same rule.
constexpr double kHighlightLift = 6.75;
// The frame picture's border, outline and a small gap: the description's box ends above it.
constexpr double kFrameBorder = 40;
// The description's box reaches this far below its text (AttachedSprite yAdd and height).
constexpr double kBoxBelowText = 13;

// The fields stand in the order of the row arrays: name 0, icon 1, description 2, link 3, colour
// 4. create() takes a null `icon` as the mark of a heading and then reads only the name. A row
// with an icon needs all five, because each becomes a string.
struct OwnRow {
    const char* name;
    const char* icon;
    const char* description;
    const char* link;
    const char* colour;
};

// The game's own people; an entry without a name is a heading.
constexpr OwnRow kOwnRows[] = {
    {"Saffra", "saffra", "Main Musician/Director/Charter", "https://saffra.example.org", "444444"},
    {"Vale", "vale", "Musician", "https://vale.example.org", "444444"},
    {"Juniper", "juniper", "Main Artist/Coder", "https://juniper.example.org", "14967B"},
    {"Oskar", "oskar", "Cutscene Animation help", "https://oskar.example.org", "14967B"},
    {"Mirela", "mirela", "Song events n stuff", "https://mirela.example.org", "14967B"},
    {"Tamsin", "tamsin", "Coder", "https://tamsin.example.org", "14967B"},
    {"Special Thanks", nullptr, nullptr, nullptr, nullptr},
    {"Bram", "missing_icon", "Music help", "https://bram.example.org", "444444"},
};

// Keeps empty parts: "a::" split by "::" gives "a" and "", and an empty text gives one empty part,
// so the result has at least one entry. `by` must not be empty, or the search would never move on.
std::vector<std::string> split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        size_t cut = text.find(by, start);
        parts.push_back(text.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) return parts;
        start = cut + by.size();
    }
}

runtime::Ref<runtime::ArrayObj> textsOf(const std::vector<std::string>& parts) {
    auto row = runtime::makeArray();
    for (const std::string& p : parts) row->items.emplace_back(p);
    return row;
}

}  // namespace

// Neither the index nor the type is checked, so it may be called only once create() has filled
// `texts`, with a row that exists.
flixel::text::FlxText& CreditsState::text(int32_t i) const { return *texts->items[i].as<flixel::text::FlxText>(); }

// Nothing is returned for a row that is not an array, an index past its end or a null entry. An
// empty string that is present comes back as an empty string, so callers that care must test for
// both. The row number itself has to be valid.
std::optional<std::string> CreditsState::rowText(int32_t row, size_t index) const {
    runtime::ArrayObj* texts = creditsStuff->items[row].arrayPtr();
    if (!texts || index >= texts->items.size() || texts->items[index].isNull()) return std::nullopt;
    return runtime::toString(texts->items[index]);
}

// Headings and spacer rows hold a single text, so anything under two entries cannot be selected.
bool CreditsState::unselectableCheck(int32_t num) const {
    runtime::ArrayObj* row = creditsStuff->items[num].arrayPtr();
    return !row || row->items.size() < 2;
}

// A null or blank folder reads the credits file at the root of the mods tree. A file that cannot
// be read adds nothing, not even the spacer.
void CreditsState::pushModCreditsToList(const std::optional<std::string>& folder) {
    const bool named = folder && !backend::CoolUtil::trim(*folder).empty();
    const std::string path = named ? backend::Paths::mods(*folder + "/data/credits.txt") : backend::Paths::mods("data/credits.txt");
    // SafePath keeps a folder name of the list file from reaching outside the mods tree.
    std::optional<std::string> contents = backend::SafePath::readText(path);
    if (!contents) return;
    for (const std::string& line : split(*contents, "\n")) {
        // The line is cut out first and only then is a written backslash and n turned into a real
        // line break, so a description can span lines without splitting its row.
        std::vector<std::string> parts = split(runtime::StringTools::replace(line, "\\n", "\n"), "::");
        // For a line of five parts the folder lands at index 5, where create() looks for it when
        // it loads the icon. Shorter lines get no folder.
        if (parts.size() >= 5) parts.push_back(named ? *folder : std::string());
        creditsStuff->items.emplace_back(textsOf(parts));
    }
    // A row with one empty text is the gap before the next group; it cannot be selected.
    creditsStuff->items.emplace_back(textsOf({""}));
}

// Sprites are drawn in the order they are added, so the highlight goes in before the texts it lies
// behind, and `bg2` last, over all of them.
void CreditsState::create() {
    backend::DiscordClient::changePresence(std::string("Checking credits"));
    camGame = initLumenCamera();
    persistentUpdate = true;
    const bool smooth = backend::ClientPrefs::data->antialiasing;

    bg = runtime::make<flixel::FlxSprite>();
    bg->loadGraphic(runtime::Dynamic(backend::Paths::image("menuBGs")), false, 0, 0, false, "");
    bg->antialiasing = smooth;
    add(bg);
    bg->screenCenterAxes(FlxAxes::XY);

    grpOptions = runtime::make<flixel::group::FlxTypedGroup>();
    add(grpOptions);

    runtime::Dynamic enabled = runtime::getField(backend::Mods::parseList(), "enabled");
    if (runtime::ArrayObj* folders = enabled.arrayPtr())
        for (const runtime::Dynamic& folder : folders->items) pushModCreditsToList(runtime::toString(folder));
    for (const OwnRow& own : kOwnRows) {
        if (!own.icon) creditsStuff->items.emplace_back(textsOf({own.name}));
        else creditsStuff->items.emplace_back(textsOf({own.name, own.icon, own.description, own.link, own.colour}));
    }

    const int32_t n = static_cast<int32_t>(creditsStuff->items.size());
    for (int32_t i = 0; i < n; ++i) {
        const bool selectable = !unselectableCheck(i);
        auto item = runtime::make<objects::Alphabet>(FlxG::width * 0.5, 300, rowText(i, 0).value_or(""), !selectable);
        item->isMenuItem = true;
        // The letters stay hidden; the names on the screen are the plain texts made further down.
        item->visible = false;
        item->targetY = i;
        item->changeX = false;
        item->snapToPosition();
        grpOptions->add(item);
        if (selectable) {
            // The mod directory is set just while this row's icon is looked up and made, and is
            // cleared again before the next row.
            if (std::optional<std::string> folder = rowText(i, 5))
                backend::Mods::currentModDirectory = *folder;
            // For an icon named "abc" this tries "credits/abc", then "credits/abc-pixel", and
            // keeps the placeholder when neither picture exists.
            std::string key = "credits/missing_icon";
            if (std::optional<std::string> icon = rowText(i, 1); icon && !icon->empty()) {
                const std::string k = "credits/" + *icon;
                if (backend::Paths::fileExists("images/" + k + ".png", "IMAGE")) key = k;
                else if (backend::Paths::fileExists("images/" + k + "-pixel.png", "IMAGE")) key = k + "-pixel";
            }
            auto icon = runtime::make<objects::AttachedSprite>(key);
            // Smoothing would blur the hard edges of pixel art.
            if (key.ends_with("-pixel")) icon->antialiasing = false;
            iconArray->items.emplace_back(icon);
            add(icon);
            icon->visible = false;
            backend::Mods::currentModDirectory.clear();
            // -1 means nothing is chosen yet, so the first selectable row wins. The game's own
            // rows provide at least one.
            if (curSelected == -1) curSelected = i;
        } else {
            item->set_alignment(objects::Alignment::CENTERED);
        }
    }

    s = fixedMenuPicture("s");
    add(s);

    const std::string font = backend::Paths::font("lefont.ttf");
    for (int32_t i = 0; i < n; ++i) {
        auto t = runtime::make<flixel::text::FlxText>(0, 0, 0, rowText(i, 0).value_or(""));
        t->setFormat(runtime::Dynamic(font), 116, static_cast<int32_t>(0xFFFFFFFF), runtime::Dynamic("center"), nullptr, 0, true);
        t->scrollFactor().set(0, 0);
        t->screenCenterAxes(FlxAxes::XY);
        // Rows stand 70 apart around the middle of the screen. With 10 rows, row 0 is moved by -5
        // * 70 + 8 = -342 and row 5 by 8.
        t->set_y(t->get_y() + (i - n * 0.5) * 70 + 8);
        add(t);
        texts->items.emplace_back(t);
    }
    // The bar starts at the first row, even if that is a heading, and update() glides it to the
    // selected one.
    s->set_y(text(0).get_y() - kHighlightLift);
    s->scale().set(1, 0.75);

    descBox = runtime::make<objects::AttachedSprite>();
    // One pixel is enough, since changeSelection() stretches it to fit each description.
    descBox->makeGraphic(1, 1, static_cast<int32_t>(0xFF770085), false, "");
    descBox->xAdd = -10;
    // The box is made 25 taller than the text and starts 12 above it, which leaves the 13 of
    // kBoxBelowText underneath. Likewise 20 wider and 10 to the left gives equal side margins.
    // Change these numbers together.
    descBox->yAdd = -12;
    descBox->alphaMult = 0.6;
    descBox->set_alpha(0.6);
    add(descBox);

    descText = runtime::make<flixel::text::FlxText>(50, FlxG::height + offsetThing - 5, 1180, "", 32);
    descText->setFormat(runtime::Dynamic(font), 40, static_cast<int32_t>(0xFFFFFFFF), runtime::Dynamic("center"), nullptr, 0, true);
    descText->scrollFactor().set(0, 0);
    descBox->sprTracker = descText;
    add(descText);

    // Sets the first description, colour and row targets without moving. It needs the background,
    // the rows, the description and its box, so it cannot run earlier; it also plays the scroll
    // sound.
    changeSelection();

    bg2 = runtime::make<flixel::FlxSprite>();
    bg2->loadGraphic(runtime::Dynamic(backend::Paths::image("creditsMenu")), false, 0, 0, false, "");
    bg2->antialiasing = smooth;
    add(bg2);
    bg2->screenCenterAxes(FlxAxes::XY);

    backend::MusicBeatState::create();
}

// Moves by `change` rows and repeats the same step until it reaches a selectable row, so a step of
// 3 from row 5 that meets a heading at 8 goes on to 11. With 0 the current row must already be
// selectable, or the loop would not end.
void CreditsState::changeSelection(int32_t change) {
    menuSound("scrollMenu", 0.4);
    const int32_t n = static_cast<int32_t>(creditsStuff->items.size());
    do {
        curSelected += change;
        // Wrapping goes to the very end or start and drops the remainder: with 20 rows, 3 up from
        // row 1 gives 19, and 3 down from row 18 gives 0.
        if (curSelected < 0) curSelected = n - 1;
        if (curSelected >= n) curSelected = 0;
    } while (unselectableCheck(curSelected));

    const int32_t newColor = backend::CoolUtil::colorFromString(rowText(curSelected, 4).value_or(""));
    // Rows that share a colour leave a running fade alone. Otherwise the old fade is cancelled
    // first, so that two do not write to the background at once, and the new one starts from the
    // colour reached so far.
    if (newColor != intendedColor) {
        if (colorTween) colorTween->cancel();
        intendedColor = newColor;
        auto options = runtime::makeAnon();
        // Clearing the field when the fade ends keeps later calls from cancelling a finished
        // tween.
        options->set("onComplete", menuCallback([this] { colorTween = nullptr; }));
        colorTween = flixel::tweens::FlxTween::color(runtime::Dynamic(bg), 1, bg->get_color(), intendedColor, runtime::Dynamic(options));
    }
    for (int32_t j = 0; j < grpOptions->get_length(); ++j) {
        auto* item = dynamic_cast<objects::Alphabet*>(grpOptions->members[j].get());
        // The signed distance to the selection: 0 is the selected row, negative ones lie above it.
        item->targetY = j - curSelected;
        if (!unselectableCheck(j)) item->set_alpha(item->targetY == 0 ? 1 : 0.6);
    }
    // The text is set before its height is read. On a 720 high screen a text 50 high gets y = 720
    // - 40 - 13 - 50 = 617, and its box runs from 605 to 680, just above the frame's 40.
    descText->set_text(rowText(curSelected, 2).value_or(""));
    // The description stands on the frame's lower border, a longer one growing upward.
    descText->set_y(FlxG::height - kFrameBorder - kBoxBelowText - descText->get_height());
    descBox->setGraphicSize(static_cast<int32_t>(descText->get_width() + 20), static_cast<int32_t>(descText->get_height() + 25));
    descBox->updateHitbox();
}

void CreditsState::update(double elapsed) {
    // Raises quiet music by 0.5 a second until it reaches 0.7, so from silence it takes about 1.4
    // seconds.
    if (auto& music = FlxG::sound()->music; music && music->get_volume() < 0.7) music->set_volume(music->get_volume() + 0.5 * FlxG::elapsed);

    // Once the player has gone back, input is ignored, but the movement below goes on until the
    // screen changes.
    if (!quitting) {
        if (creditsStuff->items.size() > 1) {
            const bool shift = FlxG::keys()->pressed->check(flixel::input::keyboard::FlxKey::fromString("SHIFT"));
            const int32_t shiftMult = shift ? 3 : 1;
            if (menuAction("UI_UP_P")) {
                changeSelection(-shiftMult);
                // A fresh press starts the hold timer again, so the repeat of a held key counts
                // from this press.
                holdTime = 0;
            }
            if (menuAction("UI_DOWN_P")) {
                changeSelection(shiftMult);
                holdTime = 0;
            }
            if (menuAction("UI_DOWN") || menuAction("UI_UP")) {
                // A result of 0 means no repeat is due in this frame. Several due rows are taken
                // as one jump: 2 rows with shift held move by 6.
                if (const int32_t rows = heldMenuRows(holdTime, elapsed)) changeSelection(rows * (menuAction("UI_UP") ? -shiftMult : shiftMult));
            }
        }
        // A row without a link opens nothing; the opener itself takes only web addresses.
        if (menuAction("ACCEPT"))
            if (std::optional<std::string> link = rowText(curSelected, 3); link && link->size() > 4) backend::CoolUtil::browserLoad(*link);
        if (menuAction("BACK")) {
            // The fade's callback points at this screen, so it is stopped before the screen is
            // replaced.
            if (colorTween) colorTween->cancel();
            menuSound("cancelMenu");
            switchState(runtime::make<MainMenuState>());
            quitting = true;
        }
    }

    // The share of the distance left after this frame. At 60 frames a second it is exp(-0.2),
    // about 0.82, and two frames at 120 leave the same, so the speed does not depend on the frame
    // rate.
    const double k = std::exp(-12 * elapsed);
    for (int32_t j = 0; j < grpOptions->get_length(); ++j) {
        auto* item = dynamic_cast<objects::Alphabet*>(grpOptions->members[j].get());
        if (item->bold) continue;
        if (item->targetY == 0) {
            // Centring overwrites x, so the old position is saved first; the glide then starts
            // from there and not from the centre.
            const double remembered = item->get_x();
            item->screenCenterAxes(FlxAxes::X);
            const double target = item->get_x() - 70;
            item->set_x(target + k * (remembered - target));
        } else {
            // Rows step to the left with distance: one row away aims for 160, two rows for 120.
            const double target = 200 - 40.0 * std::abs(item->targetY);
            item->set_x(target + k * (item->get_x() - target));
        }
    }
    const double k2 = std::exp(-10 * elapsed);
    // The target is read from the text every frame, so the bar also follows a text that has been
    // moved.
    const double bar = text(curSelected).get_y() - kHighlightLift;
    s->set_y(bar + k2 * (s->get_y() - bar));
    for (int32_t i = 0; i < static_cast<int32_t>(texts->items.size()); ++i) {
        flixel::text::FlxText& t = text(i);
        const bool selected = i == curSelected;
        const double scaleTarget = selected ? 0.65 : 0.6, alphaTarget = selected ? 1 : 0.4;
        // Only the gap to the target shrinks, so size and opacity come close to it without
        // overshooting.
        t.scale().set(scaleTarget + k2 * (t.scale().x - scaleTarget), scaleTarget + k2 * (t.scale().y - scaleTarget));
        t.set_alpha(alphaTarget + k2 * (t.get_alpha() - alphaTarget));
    }
    backend::MusicBeatState::update(elapsed);
}

void CreditsState::addCamEffect(const runtime::Ref<flixel::FlxCamera>& camera, const runtime::Dynamic& effect,
                                const runtime::Ref<runtime::ArrayObj>& effects) {
    // With shaders turned off in the preferences the call does nothing, and `effects` is left as
    // it was.
    if (backend::ClientPrefs::data->shaders) shaders::addCameraEffect(camera, effects, effect);
}

}  // namespace states

LUMEN_CLASS(states::CreditsState, "states.CreditsState", backend::MusicBeatState) {
    using states::CreditsState;
    b.constructor();
    b.var<&CreditsState::curSelected>("curSelected");
    b.var<&CreditsState::grpOptions>("grpOptions");
    b.var<&CreditsState::iconArray>("iconArray");
    b.var<&CreditsState::creditsStuff>("creditsStuff");
    b.var<&CreditsState::bg>("bg");
    b.var<&CreditsState::bg2>("bg2");
    b.var<&CreditsState::descText>("descText");
    b.var<&CreditsState::intendedColor>("intendedColor");
    b.var<&CreditsState::colorTween>("colorTween");
    b.var<&CreditsState::descBox>("descBox");
    b.var<&CreditsState::offsetThing>("offsetThing");
    b.var<&CreditsState::texts>("texts");
    b.var<&CreditsState::s>("s");
    b.var<&CreditsState::crt>("crt");
    b.var<&CreditsState::camGame>("camGame");
    b.var<&CreditsState::gameeff>("gameeff");
    b.var<&CreditsState::quitting>("quitting");
    b.var<&CreditsState::holdTime>("holdTime");
    b.var<&CreditsState::moveTween>("moveTween");
    b.method<&CreditsState::update>("update");
    b.method<&CreditsState::create>("create");
    // The default of 0 lets a script call it without arguments to refresh the current row.
    b.method<&CreditsState::changeSelection>("changeSelection", {0});
    b.method<&CreditsState::addCamEffect>("addCamEffect");
    // Without an argument the folder is null, which reads the credits file at the root of the mods
    // tree.
    b.method<&CreditsState::pushModCreditsToList>("pushModCreditsToList", {nullptr});
    b.method<&CreditsState::unselectableCheck>("unselectableCheck");
}
