// Chart events: queueing while the song is generated, the preparation each event needs,
// firing on the song clock, and the built-in events; every event then reaches the stage
// objects and the scripts.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "backend/ChartCheck.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/DataField.h"
#include "backend/LoadFaults.h"
#include "backend/LumenCamera.h"
#include "backend/Paths.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxObject.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxAxes.h"
#include "lumenlua/LuaUtils.h"
#include "objects/Character.h"
#include "objects/HealthIcon.h"
#include "openfl/media/Sound.h"
#include "runtime/FunctionObj.h"
#include "runtime/StringTools.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"
#include "states/ScriptErrorText.h"

namespace states {

using backend::ClientPrefs;
using lumenlua::LuaUtils;
using objects::Character;
using runtime::ArrayObj;
using runtime::Dynamic;
using runtime::Ref;
using runtime::StringTools;

namespace {

// The number at the start of an event value; none when the text does not begin with one or
// it is no finite number ("1e999"), so the event takes its fallback as for an empty value.
std::optional<double> eventNumber(const std::string& value) {
    const double n = runtime::parseFloat(value);
    return std::isfinite(n) ? std::optional<double>(n) : std::nullopt;
}

// The whole number at the start of a value, 0 when it has none.
int32_t wholeNumber(const std::string& value) { return runtime::parseInt(value).value_or(0); }

// Saturates, so a huge event value gives the largest count instead of an undefined one.
int32_t roundHalfUp(double v) { return static_cast<int32_t>(std::clamp(std::floor(v + 0.5), -2147483648.0, 2147483647.0)); }

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A value that names a character is compared lower-cased and trimmed.
std::string characterWord(const std::string& value) { return StringTools::trim(lower(value)); }

bool isGirlfriendName(const std::string& name) { return StringTools::startsWith(name, "gf-") || name == "gf"; }

std::string valueText(const Dynamic& v) { return v.isNull() ? std::string() : runtime::toString(v); }

Ref<ArrayObj> pathParts(const std::string& path) {
    auto parts = runtime::makeArray();
    size_t start = 0;
    for (size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1) parts->items.emplace_back(path.substr(start, dot - start));
    parts->items.emplace_back(path.substr(start));
    return parts;
}

Dynamic numberOrNull(const std::optional<double>& n) { return n ? Dynamic(*n) : Dynamic(); }

// The name an event's numbers past what can be drawn are reported under, as a file's are.
std::string eventFile(const std::string& eventName) { return "the \"" + runtime::excerpt(eventName, 60) + "\" event"; }

// A camera target an event gives, held within the places that can be drawn.
double eventPlace(const std::string& eventName, const char* key, double v) {
    return backend::LoadFaults::clampNumber(eventFile(eventName), key, v, -backend::kMaxCoordinate, backend::kMaxCoordinate);
}

// `zoom` with an event's `added` amount, held within the magnification the drawing takes. A
// chart is data: its zoom never reaches nothing or mirrors the view (a script may do that).
double eventZoom(const std::string& eventName, const char* key, double zoom, double added) {
    using backend::kMaxMagnification;
    using backend::kMinMagnification;
    return zoom + backend::LoadFaults::clampNumber(eventFile(eventName), key, added, kMinMagnification - zoom, kMaxMagnification - zoom);
}

// A shake moves the view by up to its intensity times the view's size each frame: past 1 a
// frame can show none of it, so a chart's shake is held within 1 either way.
constexpr double kMaxShakeIntensity = 1;

void pose(const Ref<Character>& who, const std::string& anim, double seconds) {
    who->playAnim(anim, true);
    who->specialAnim = true;
    who->heyTimer = seconds;
}

// "0.5, 0.02" -> shake for 0.5 s at 0.02; a missing or unreadable piece counts as 0. A
// negative length is none, and named as the intensity past its limit is.
void shakeFrom(const std::string& value, const char* key, const Ref<flixel::FlxCamera>& camera) {
    const size_t comma = value.find(',');
    const std::string first = value.substr(0, comma);
    const std::string second = comma == std::string::npos ? std::string() : value.substr(comma + 1, value.find(',', comma + 1) - comma - 1);
    const std::string file = eventFile("Screen Shake");
    const double duration = backend::LoadFaults::clampNumber(file, std::string("length in ") + key, eventNumber(StringTools::trim(first)).value_or(0), 0,
                                                             INFINITY);
    const double intensity = backend::LoadFaults::clampNumber(file, std::string("intensity in ") + key, eventNumber(StringTools::trim(second)).value_or(0),
                                                              -kMaxShakeIntensity, kMaxShakeIntensity);
    if (camera && duration > 0 && intensity != 0) camera->shake(intensity, duration, Dynamic(), true, flixel::util::FlxAxes::XY);
}

// The text `value` that "Set Property" gives the field at `path` (split into `parts`), held
// where drawing takes it as the files' numbers are. A number field reads a text by its
// leading number (none reads 0), so that number is what is checked: a zoom within the
// magnification (never nothing or mirrored: a chart is data), a part of a scale within it
// either way (a negative one mirrors), any other number within the places that can be drawn.
// A zoom or scale of no number is not set (none is handed back); any other text is given as
// it is.
std::optional<std::string> drawableSetting(const std::string& path, const Ref<ArrayObj>& parts, const std::string& value) {
    using backend::kMaxCoordinate;
    using backend::kMaxMagnification;
    using backend::kMinMagnification;
    const std::string field = runtime::toString(parts->items.back());
    const std::string parent = parts->items.size() > 1 ? runtime::toString(parts->items[parts->items.size() - 2]) : std::string();
    const bool zoom = field == "zoom" || field == "defaultCamZoom";
    const bool scale = parent == "scale";
    const double n = runtime::parseFloat(value);
    const std::string file = eventFile("Set Property");
    const std::string key = runtime::excerpt(path, 60);
    if (std::isnan(n)) {
        if (!zoom && !scale) return value;
        backend::LoadFaults::refuse(file, "its \"" + key + "\" " + runtime::quoted(Dynamic(value), 60) + " is no number, it is not set");
        return std::nullopt;
    }
    double used;
    if (zoom)
        used = backend::LoadFaults::clampNumber(file, key, n, kMinMagnification, kMaxMagnification);
    else if (scale)
        used = backend::LoadFaults::clampSize(file, key, n, kMinMagnification, kMaxMagnification);
    else
        used = backend::LoadFaults::clampNumber(file, key, n, -kMaxCoordinate, kMaxCoordinate);
    return used == n ? value : runtime::toString(Dynamic(used));
}

void changeCharacter(PlayState& p, const std::string& side, const std::string& name) {
    const std::string who = characterWord(side);
    int32_t type;
    if (who == "gf" || who == "girlfriend")
        type = 2;
    else if (who == "dad" || who == "opponent")
        type = 1;
    else
        type = wholeNumber(who);

    // Swaps the side's character for the named one, loaded on demand; the old one stays in
    // its map, hidden, so a later event can swap it back.
    const auto swap = [&](Ref<Character>& current, const Ref<runtime::MapObj>& map, int32_t mapType) {
        if (!current || current->curCharacter == name) return false;
        if (!map->exists(Dynamic(name))) p.addCharacterToList(name, mapType);
        Ref<Character> next(map->get(Dynamic(name)).as<Character>());
        if (!next) return false;
        const double lastAlpha = current->get_alpha();
        current->set_alpha(0.00001);
        current = next;
        current->set_alpha(lastAlpha);
        return true;
    };

    switch (type) {
    case 0:
        if (swap(p.boyfriend, p.boyfriendMap, 0) && p.iconP1) p.iconP1->changeIcon(p.boyfriend->healthIcon);
        if (p.boyfriend) p.setOnScripts("boyfriendName", Dynamic(p.boyfriend->curCharacter));
        break;
    case 1: {
        const bool wasGf = p.dad && isGirlfriendName(p.dad->curCharacter);
        if (swap(p.dad, p.dadMap, 1) && p.iconP2) p.iconP2->changeIcon(p.dad->healthIcon);
        if (p.dad && !isGirlfriendName(p.dad->curCharacter)) {
            if (wasGf && p.gf) p.gf->visible = true;
        } else if (p.gf) {
            p.gf->visible = false;
        }
        if (p.dad) p.setOnScripts("dadName", Dynamic(p.dad->curCharacter));
        break;
    }
    case 2:
        if (p.gf) {
            swap(p.gf, p.gfMap, 2);
            p.setOnScripts("gfName", Dynamic(p.gf->curCharacter));
        }
        break;
    default:
        break;
    }
    p.reloadHealthBarColors();
}

}  // namespace

void PlayState::makeEvent(const Dynamic& event, int32_t i) {
    auto* entry = event.as<ArrayObj>();
    if (!entry || entry->items.size() < 2) return;
    auto* group = entry->items[1].as<ArrayObj>();
    auto* parts = group && i >= 0 && static_cast<size_t>(i) < group->items.size() ? group->items[i].as<ArrayObj>() : nullptr;
    if (!parts) return;
    const auto part = [&](size_t k) { return k < parts->items.size() ? parts->items[k] : Dynamic(); };
    const double strumTime = play::number(entry->items[0]) + ClientPrefs::data->noteOffset;
    const Dynamic subEvent(play::record({{"strumTime", Dynamic(strumTime)},
                                         {"event", Dynamic(valueText(part(0)))},
                                         {"value1", part(1)},
                                         {"value2", part(2)}}));
    eventNotes->items.push_back(subEvent);
    eventPushed(subEvent);
    callOnScripts("onEventPushed",
                  Dynamic(play::list({Dynamic(valueText(part(0))), Dynamic(valueText(part(1))), Dynamic(valueText(part(2))), Dynamic(strumTime)})));
}

void PlayState::eventPushed(const Dynamic& event) {
    eventPushedUnique(event);
    // Scripts may queue events after set-up dropped the list: start a fresh one.
    if (!eventsPushed) eventsPushed = runtime::makeArray();
    const Dynamic name = play::field(event, "event");
    for (const Dynamic& seen : eventsPushed->items)
        if (runtime::equals(seen, name)) return;
    stagesFunc([&](const Dynamic& stage) { runtime::callField(stage, runtime::Symbol("eventPushed"), runtime::Args(&event, 1)); });
    eventsPushed->items.push_back(name);
}

void PlayState::eventPushedUnique(const Dynamic& event) {
    const std::string name = valueText(play::field(event, "event"));
    const std::string value1 = valueText(play::field(event, "value1"));
    const std::string value2 = valueText(play::field(event, "value2"));
    if (name == "Change Character") {
        const std::string who = lower(value1);
        int32_t slot;
        if (who == "0" || who == "dad" || who == "opponent")
            slot = 1;
        else if (who == "1" || who == "gf" || who == "girlfriend")
            slot = 2;
        else
            slot = wholeNumber(who);
        addCharacterToList(value2, slot);
    } else if (name == "Play Sound") {
        backend::Paths::sound(value1);
    }
    stagesFunc([&](const Dynamic& stage) { runtime::callField(stage, runtime::Symbol("eventPushedUnique"), runtime::Args(&event, 1)); });
}

double PlayState::eventEarlyTrigger(const Dynamic& event) {
    const Dynamic answer = callOnScripts("eventEarlyTrigger",
                                         Dynamic(play::list({play::field(event, "event"), play::field(event, "value1"),
                                                             play::field(event, "value2"), play::field(event, "strumTime")})),
                                         true, Dynamic(play::list()), Dynamic(play::list({Dynamic(0)})));
    const bool isContinue = answer.isString() && answer.stringValue() == LuaUtils::Function_Continue;
    if (!answer.isNull() && !runtime::equals(answer, Dynamic(0)) && !isContinue) return runtime::toFloat(answer);
    if (valueText(play::field(event, "event")) == "Kill Henchmen") return 280;
    return 0;
}

void PlayState::checkEventNote() {
    while (eventNotes && !eventNotes->items.empty()) {
        const Dynamic first = eventNotes->items.front();
        const double time = play::number(play::field(first, "strumTime"));
        if (backend::Conductor::songPosition < time) return;
        triggerEvent(valueText(play::field(first, "event")), valueText(play::field(first, "value1")), valueText(play::field(first, "value2")),
                     time);
        // The event may have emptied or replaced the queue (KillNotes): drop just this one.
        auto& items = eventNotes->items;
        for (auto it = items.begin(); it != items.end(); ++it)
            if (it->same(first)) {
                items.erase(it);
                break;
            }
    }
}

void PlayState::triggerEvent(const std::string& eventName, const std::string& value1, const std::string& value2, double strumTime) {
    std::optional<double> flValue1 = eventNumber(value1);
    std::optional<double> flValue2 = eventNumber(value2);

    if (eventName == "Hey!") {
        const std::string who = characterWord(value1);
        const int32_t side = who == "bf" || who == "boyfriend" || who == "0" ? 0 : who == "gf" || who == "girlfriend" || who == "1" ? 1 : 2;
        if (!flValue2 || *flValue2 <= 0) flValue2 = 0.6;
        if (side != 0) {
            if (dad && StringTools::startsWith(dad->curCharacter, "gf"))
                pose(dad, "cheer", *flValue2);
            else if (gf)
                pose(gf, "cheer", *flValue2);
        }
        if (side != 1 && boyfriend) pose(boyfriend, "hey", *flValue2);
    } else if (eventName == "Set GF Speed") {
        if (!flValue1 || *flValue1 < 1) flValue1 = 1;
        gfSpeed = roundHalfUp(*flValue1);
    } else if (eventName == "Add Camera Zoom") {
        if (ClientPrefs::data->camZooms && camGame && camGame->get_zoom() < 1.35) {
            if (!flValue1) flValue1 = 0.015;
            if (!flValue2) flValue2 = 0.03;
            camGame->set_zoom(eventZoom(eventName, "value 1", camGame->get_zoom(), *flValue1));
            if (camHUD) camHUD->set_zoom(eventZoom(eventName, "value 2", camHUD->get_zoom(), *flValue2));
        }
    } else if (eventName == "Play Animation") {
        const std::string who = characterWord(value2);
        Ref<Character> target;
        if (who == "bf" || who == "boyfriend") {
            target = boyfriend;
        } else if (who == "gf" || who == "girlfriend") {
            target = gf;
        } else {
            if (!flValue2) flValue2 = 0;
            const int32_t n = roundHalfUp(*flValue2);
            target = n == 1 ? boyfriend : n == 2 ? gf : dad;
        }
        if (target) {
            target->playAnim(value1, true);
            target->specialAnim = true;
        }
    } else if (eventName == "Camera Follow Pos") {
        if (camFollow) {
            isCameraOnForcedPos = false;
            if (flValue1 || flValue2) {
                isCameraOnForcedPos = true;
                if (!flValue1) flValue1 = 0;
                if (!flValue2) flValue2 = 0;
                camFollow->x = eventPlace(eventName, "value 1", *flValue1);
                camFollow->y = eventPlace(eventName, "value 2", *flValue2);
            }
        }
    } else if (eventName == "Alt Idle Animation") {
        const std::string who = characterWord(value1);
        Ref<Character> target;
        if (who == "bf" || who == "boyfriend")
            target = boyfriend;
        else if (who == "gf" || who == "girlfriend")
            target = gf;
        else {
            const int32_t n = wholeNumber(who);
            target = n == 1 ? boyfriend : n == 2 ? gf : dad;
        }
        if (target) {
            target->idleSuffix = value2;
            target->recalculateDanceIdle();
        }
    } else if (eventName == "Screen Shake") {
        shakeFrom(value1, "value 1", camGame);
        shakeFrom(value2, "value 2", camHUD);
    } else if (eventName == "Change Character") {
        changeCharacter(*this, value1, value2);
    } else if (eventName == "Change Scroll Speed") {
        if (songSpeedType != "constant") {
            if (!flValue1) flValue1 = 1;
            if (!flValue2) flValue2 = 0;
            const double newValue = backend::LoadFaults::clampNumber(
                eventFile(eventName), "speed",
                backend::ChartCheck::scrollSpeed(play::field(SONG, "speed")) * runtime::toFloat(ClientPrefs::getGameplaySetting("scrollspeed")) * *flValue1,
                backend::ChartCheck::kMinPlayingScrollSpeed, backend::ChartCheck::kMaxPlayingScrollSpeed);
            if (*flValue2 <= 0) {
                set_songSpeed(newValue);
            } else {
                Ref<PlayState> self(this);
                const Dynamic onComplete(runtime::makeFunction([self](runtime::Args) {
                    self->songSpeedTween = nullptr;
                    return Dynamic();
                }, 1));
                songSpeedTween = flixel::tweens::FlxTween::tween(
                    Dynamic(this), Dynamic(play::record({{"songSpeed", Dynamic(newValue)}})), *flValue2 / get_playbackRate(),
                    Dynamic(play::record({{"ease", play::ease(&flixel::tweens::FlxEase::linear)}, {"onComplete", onComplete}})));
            }
        }
    } else if (eventName == "Set Property") {
        try {
            const Ref<ArrayObj> split = pathParts(value1);
            if (const std::optional<std::string> setting = drawableSetting(value1, split, value2)) {
                if (split->items.size() > 1)
                    LuaUtils::setVarInArray(LuaUtils::getPropertyLoop(split), runtime::toString(split->items.back()), Dynamic(*setting));
                else
                    LuaUtils::setVarInArray(Dynamic(this), value1, Dynamic(*setting));
            }
        } catch (const std::exception& e) {
            addTextToDebug("ERROR (\"Set Property\" Event) - " + play::firstLine(e.what()), play::kErrorRed);
        }
    } else if (eventName == "Play Sound") {
        if (!flValue2) flValue2 = 1;
        if (Ref<openfl::media::Sound> sound = backend::Paths::sound(value1))
            flixel::FlxG::sound()->play(Dynamic(sound), *flValue2, false, Dynamic(), true, Dynamic());
    }

    const Dynamic called[] = {Dynamic(eventName),      Dynamic(value1), Dynamic(value2), numberOrNull(flValue1),
                              numberOrNull(flValue2), Dynamic(strumTime)};
    stagesFunc([&](const Dynamic& stage) { runtime::callField(stage, runtime::Symbol("eventCalled"), called); });
    callOnScripts("onEvent", Dynamic(play::list({Dynamic(eventName), Dynamic(value1), Dynamic(value2), Dynamic(strumTime)})));
}

}  // namespace states
