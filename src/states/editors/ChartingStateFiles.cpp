// The chart editor's files: the chart and the events file written through the save dialog
// (tab-indented JSON), the autosave in the save slot (compact JSON), and the three ways back
// in (the song's chart file, the autosave, the song's events file). A load that fails shows
// why and leaves the chart in the editor as it was.
#include <cctype>

#include "backend/CoolUtil.h"
#include "backend/Difficulty.h"
#include "backend/Paths.h"
#include "backend/SafePath.h"
#include "backend/Song.h"
#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxSave.h"
#include "flixel/util/FlxTimerManager.h"
#include "runtime/FunctionObj.h"
#include "runtime/JsonPrinter.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"
#include "states/PlayState.h"
#include "states/PlaySupport.h"
#include "states/editors/ChartingState.h"

namespace states::editors {

using runtime::Dynamic;
using runtime::Ref;

namespace {

Dynamic fileOf(const Dynamic& song) { return Dynamic(play::record({{"song", song}})); }

// The form in which a file read failed, as the loader reports it.
constexpr std::string_view kFailedRead = "[file_contents,assets/data/";

}  // namespace

// Sorts the chart's own list in place before it is written, as addNote appends events in the order
// they were made, not by time. The entries are moved and not rebuilt, so a selected event stays
// selected.
void ChartingState::sortEvents() {
    auto* events = play::field(_song, "events").as<runtime::ArrayObj>();
    if (!events || events->length() <= 1) return;
    events->sort(Dynamic(runtime::makeFunction([](runtime::Args a) {
        return Dynamic(sortByTime(a.size() > 0 ? a[0] : Dynamic(), a.size() > 1 ? a[1] : Dynamic()));
    }, 2)));
}

void ChartingState::saveLevel() {
    sortEvents();
    // The file of the difficulty being edited, so that keeping the proposed name replaces no other chart.
    const std::string file = backend::Paths::formatToSongPath(runtime::toString(play::field(_song, "song"))) + backend::Difficulty::getFilePath();
    saveText(runtime::printJson(fileOf(_song), "\t"), file + ".json");
}

void ChartingState::saveEvents() {
    sortEvents();
    // The events are put in a record of their own and then wrapped by fileOf, giving {"song":
    // {"events": [...]}}, the same outer shape as a full chart.
    const Dynamic events = Dynamic(play::record({{"events", play::field(_song, "events")}}));
    saveText(runtime::printJson(fileOf(events), "\t"), "events.json");
}

// Opens the save dialog and returns without waiting for the answer; one of the three outcome
// methods runs later. Text that is empty after trimming opens no dialog.
void ChartingState::saveText(const std::string& data, const std::string& fileName) {
    const std::string text = backend::CoolUtil::trim(data);
    if (text.empty()) return;
    // Held in a member so that the file reference outlives this call while the dialog is open. The
    // outcome methods let go of it.
    _file = runtime::make<openfl::net::FileReference>();
    Ref<ChartingState> self(this);
    // Wraps a method of the editor as a callback of one argument. The callback holds a reference
    // to the editor, so leaving the state while the dialog is open does not leave it pointing at a
    // dead object.
    auto listener = [self](void (ChartingState::*outcome)(const Dynamic&)) {
        return Dynamic(runtime::makeFunction([self, outcome](runtime::Args a) {
            ((*self).*outcome)(a.empty() ? Dynamic() : a[0]);
            return Dynamic();
        }, 1));
    };
    // The listeners go on before save is called, so that no outcome can come before there is
    // something to receive it.
    _file->addEventListener("select", listener(&ChartingState::onSaveComplete));
    _file->addEventListener("cancel", listener(&ChartingState::onSaveCancel));
    _file->addEventListener("ioError", listener(&ChartingState::onSaveError));
    _file->save(Dynamic(text), fileName);
}

void ChartingState::onSaveComplete(const Dynamic&) {
    _file = nullptr;
    flixel::FlxG::log()->notice(Dynamic("Successfully saved LEVEL DATA."));
}

void ChartingState::onSaveCancel(const Dynamic&) { _file = nullptr; }

void ChartingState::onSaveError(const Dynamic&) {
    _file = nullptr;
    flixel::FlxG::log()->error(Dynamic("Problem saving Level data"));
}

void ChartingState::autosaveSong() {
    auto* save = flixel::FlxG::save();
    // Stored as JSON text and not as the chart object, so later edits do not alter the autosave,
    // and loadAutosave can insist on a string.
    runtime::setField(save->data, runtime::Symbol("autosave"), Dynamic(runtime::printJson(fileOf(_song))));
    save->flush(0);
}

// Builds the names from the song and the current difficulty: "My Song" on "Hard" looks for chart
// "my song-Hard" in folder "my song", while the default difficulty adds no suffix.
void ChartingState::loadJson(const std::string& song) {
    std::string folder = song;
    // The cast to unsigned char is needed because tolower has no defined result for a negative
    // value, which a byte of a non-ASCII name can be.
    for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Dynamic difficulty = backend::Difficulty::getString();
    std::string chart = folder;
    if (difficulty.isString() && difficulty.stringValue() != backend::Difficulty::getDefault()) chart += "-" + difficulty.stringValue();
    try {
        // The result goes to a local first, so when loading throws, PlayState::SONG still holds
        // the old chart and the state is not reset.
        const Dynamic loaded = backend::Song::loadFromJson(chart, folder);
        PlayState::SONG = loaded;
        MusicBeatState::resetState();
    } catch (const runtime::ScriptException& e) {
        LUMEN_LOG(std::string("ERROR! ") + e.what());
        std::string message = e.what();
        // Cuts the loader's prefix and the closing character:
        // "[file_contents,assets/data/foo/foo.json]" is shown as "Missing file: foo/foo.json". The
        // size test keeps the unsigned subtraction below from wrapping when nothing follows the
        // prefix.
        if (message.rfind(kFailedRead, 0) == 0 && message.size() > kFailedRead.size())
            message = "Missing file: " + message.substr(kFailedRead.size(), message.size() - kFailedRead.size() - 1);
        showLoadError(message);
    }
}

void ChartingState::loadAutosave() {
    const Dynamic stored = play::field(flixel::FlxG::save()->data, "autosave");
    // Without an autosave, or with one that is not a chart, the editor keeps its chart.
    try {
        // Thrown here to be caught a few lines down, so that a missing autosave is logged and
        // shown in the same way as one that does not parse.
        if (!stored.isString()) runtime::throwError("There is no autosaved chart");
        const Dynamic song = backend::Song::parseJSONshit(stored.stringValue());
        // Text can be valid JSON and still be a number, a list or null; only an object may become
        // the song.
        if (!song.isAnon()) runtime::throwError("The autosave holds no chart");
        PlayState::SONG = song;
        MusicBeatState::resetState();
    } catch (const runtime::ScriptException& e) {
        LUMEN_LOG(std::string("ERROR! ") + e.what());
        showLoadError(e.what());
    }
}

void ChartingState::loadEvents() {
    const std::string folder = backend::Paths::formatToSongPath(runtime::toString(play::field(_song, "song")));
    // A song without an events file, in the mods or in the game's data, is an ordinary case and
    // ends without a message.
    if (!backend::SafePath::exists(backend::Paths::modsJson(folder + "/events")) &&
        !backend::SafePath::exists(backend::Paths::json(folder + "/events")))
        return;
    // Read before anything is cleared: a file that does not load leaves the events as they are.
    Dynamic events;
    try {
        events = play::field(backend::Song::loadFromJson("events", folder), "events");
        // The later steps put this value straight into the chart, so anything but a list is turned
        // into a load error first.
        if (!events.isArray()) runtime::throwError("The events file of " + folder + " has no event list");
    } catch (const runtime::ScriptException& e) {
        LUMEN_LOG(std::string("ERROR! ") + e.what());
        showLoadError(e.what());
        return;
    }
    clearEvents();
    runtime::setField(_song, runtime::Symbol("events"), events);
    // clearEvents has drawn the grid without events, so the section is shown again with the loaded
    // ones.
    changeSection(curSec);
}

// Shows one message at a time: a second error while the first is still up reuses its text and
// starts the five seconds anew.
void ChartingState::showLoadError(const std::string& message) {
    if (!missingText) {
        missingText = runtime::make<flixel::text::FlxText>(50, 0, flixel::FlxG::width - 100, "", 24);
        missingText->setFormat(Dynamic(backend::Paths::font("mono.ttf")), 24, static_cast<int32_t>(0xFFFFFFFF), Dynamic("center"),
                               Dynamic("outline"), static_cast<int32_t>(0xFF000000), true);
        missingText->scrollFactor().set(0, 0);
        add(missingText);
    } else if (missingTextTimer) {
        // Left running, the old timer would take the new message away early: an error four seconds
        // after another would vanish after one.
        missingTextTimer->cancel();
    }
    missingText->set_text("ERROR WHILE LOADING CHART:\n" + message);
    // Must follow set_text, because the height depends on how many lines the message takes.
    missingText->y = (flixel::FlxG::height - missingText->get_height()) / 2;
    Ref<ChartingState> self(this);
    missingTextTimer = runtime::make<flixel::util::FlxTimer>();
    missingTextTimer->start(5, Dynamic(runtime::makeFunction([self](runtime::Args) {
        if (self->missingText) {
            // Taken out of the state before it is destroyed, so the state does not go on drawing
            // it. The null pointer then tells the next error to build a new text.
            self->remove(self->missingText, false);
            self->missingText->destroy();
            self->missingText = nullptr;
        }
        return Dynamic();
    }, 1)), 1);
    flixel::FlxG::sound()->play(Dynamic(backend::Paths::sound("cancelMenu")), 1, false, nullptr, true, nullptr);
}

}  // namespace states::editors
