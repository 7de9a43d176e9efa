/*
 * Turns the text file of a note type into a list of property paths with typed values, and writes
 * them onto notes. applyNoteTypeData() gets the list from loadNoteTypeData(), which parses the
 * file on the first request and then answers from noteTypesData. Each path is followed by
 * _propCheckArray(), one dotted name at a time. The cache and loadErrors are static and are
 * emptied together by clearNoteTypesData().
 */
#include "backend/NoteTypesConfig.h"

#include <algorithm>
#include <unordered_map>

#include "backend/CoolUtil.h"
#include "backend/Paths.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"

namespace backend {

using runtime::Dynamic;

runtime::Ref<runtime::MapObj> NoteTypesConfig::noteTypesData = runtime::makeMap(runtime::MapObj::Flavor::String);
std::string NoteTypesConfig::loadErrors;

namespace {

// Empty parts are kept, so "a..b" gives "a", "" and "b", and an empty string gives one empty part.
// Callers rely on there being at least one part.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

int32_t indexOf(const std::string& piece) {
    // "2]" -> 2: the closing bracket goes, the rest reads as an integer (0 when none).
    std::string text = CoolUtil::trim(piece.empty() ? piece : piece.substr(0, piece.size() - 1));
    return runtime::parseInt(text).value_or(0);
}

// The reference is borrowed: it stays valid only while something else, here the caller's value,
// keeps the array alive.
runtime::ArrayObj& listAt(const Dynamic& v) {
    runtime::ArrayObj* a = v.arrayPtr();
    if (!a) runtime::throwError("Cannot index " + runtime::typeName(v));
    return *a;
}

}  // namespace

runtime::Ref<runtime::ArrayObj> NoteTypesConfig::loadNoteTypeData(const std::string& name) {
    if (!noteTypesData) noteTypesData = runtime::makeMap(runtime::MapObj::Flavor::String);
    if (noteTypesData->exists(Dynamic(name))) {
        // The cached list itself is handed out, not a copy, so a change made to it shows in every
        // later use of the type.
        if (auto* cached = noteTypesData->get(Dynamic(name)).arrayPtr()) return runtime::Ref<runtime::ArrayObj>(cached);
    }
    const std::string file = "custom_notetypes/" + name + ".txt";
    // A missing file reads as empty text, and its empty list is cached as well, so the disk is not
    // searched again for each note.
    const std::string text = CoolUtil::trim(Paths::getTextFromFile(file).value_or(""));
    // Every entry is applied to every note of the type: a property set again replaces its
    // earlier line (the last value wins, in the first line's place), and only the first
    // kMaxLines lines count.
    auto entries = runtime::makeArray();
    std::unordered_map<std::string, size_t> entryOfPath;
    size_t start = 0, lines = 0;
    for (; start < text.size() && lines < kMaxLines; ++lines) {
        // Without a further line feed find() gives npos, and min() turns that into the end of the
        // text, so the last line needs no line feed.
        const size_t lf = std::min(text.find('\n', start), text.size());
        const std::string line = CoolUtil::trim(std::string_view(text).substr(start, lf - start));
        start = lf + 1;
        // A colon wins even when an equals sign comes first: "a=b:c" sets the path "a=b" to "c".
        // Lines with neither are skipped but still count towards kMaxLines.
        size_t sep = line.find(':');
        if (sep == std::string::npos) sep = line.find('=');
        if (sep == std::string::npos) continue;
        auto names = runtime::makeArray();
        std::string pathText;
        for (const std::string& part : split(CoolUtil::trim(line.substr(0, sep)), '.')) {
            names->items.emplace_back(CoolUtil::trim(part));
            // The key is built from the trimmed names, so "a . b" and "a.b" are the same property.
            pathText += names->items.back().stringValue() + '.';
        }
        auto entry = runtime::makeAnon();
        entry->set("property", Dynamic(names));
        entry->set("value", _interpretValue(CoolUtil::trim(line.substr(sep + 1))));
        // try_emplace keeps the index of the first line for a path. The lines "x: 1", "y: 2", "x:
        // 3" leave two entries, x with 3 and then y with 2.
        auto [at, fresh] = entryOfPath.try_emplace(pathText, entries->items.size());
        if (fresh)
            entries->items.emplace_back(entry);
        else
            entries->items[at->second] = Dynamic(entry);
    }
    // Text is left over only when the line limit ended the loop; a file of exactly kMaxLines lines
    // reports nothing.
    if (start < text.size()) {
        const std::string line = "ERROR ON LOADING " + file + ": only its first " + std::to_string(kMaxLines) + " lines are read";
        LUMEN_LOG(line);
        loadErrors += line + "\n";
    }
    noteTypesData->set(Dynamic(name), Dynamic(entries));
    return entries;
}

void NoteTypesConfig::applyNoteTypeData(const Dynamic& note, const std::string& name) {
    runtime::Ref<runtime::ArrayObj> entries = loadNoteTypeData(name);
    for (const Dynamic& entry : entries->items) {
        // The try block is inside the loop, so an entry that fails is logged and the entries after
        // it still apply.
        try {
            runtime::AnonObj* e = entry.anonPtr();
            if (!e) continue;
            runtime::ArrayObj* names = e->get("property").arrayPtr();
            Dynamic value = e->get("value");
            if (!names || names->items.empty()) continue;
            std::vector<std::string> path;
            for (const Dynamic& n : names->items) path.push_back(runtime::toString(n));
            if (path[0] == "noteType") continue;  // setting the type again would re-apply it
            if (path.size() == 1) {
                _propCheckArray(note, path[0], true, value);
            } else if (path[0] == "extraData") {
                // extraData may be a map or a plain object, and the two are written in different
                // ways.
                Dynamic extra = runtime::getField(note, "extraData");
                if (runtime::MapObj* map = extra.mapPtr())
                    map->set(Dynamic(path[1]), value);
                else
                    runtime::setField(extra, path[1], value);
            } else {
                Dynamic obj = note;
                // For "a.b[1].c" this reads a, then b[1], and the line below writes c on the
                // object reached.
                for (size_t i = 0; i + 1 < path.size(); ++i) obj = _propCheckArray(obj, path[i], false);
                _propCheckArray(obj, path.back(), true, value);
            }
        } catch (const std::exception& ex) {
            LUMEN_LOG(std::string("Error on note type \"") + name + "\": " + ex.what());
        }
    }
}

void NoteTypesConfig::clearNoteTypesData() {
    noteTypesData = runtime::makeMap(runtime::MapObj::Flavor::String);
    loadErrors.clear();
}

// Quotes are tested first, so 'true' in quotes stays text. Otherwise a dot decides the type: "5"
// becomes an integer, "0.5" a float, and a word without a dot that is no number becomes null.
// Closing quotes are not compared; the last character is dropped whatever it is.
Dynamic NoteTypesConfig::_interpretValue(const std::string& value) {
    if (!value.empty() && (value[0] == '\'' || value[0] == '"')) return Dynamic(value.size() < 2 ? std::string() : value.substr(1, value.size() - 2));
    if (value == "true") return Dynamic(true);
    if (value == "false") return Dynamic(false);
    if (value == "null") return Dynamic();
    if (value.find('.') == std::string::npos) {
        std::optional<int32_t> n = runtime::parseInt(value);
        return n ? Dynamic(*n) : Dynamic();
    }
    return Dynamic(runtime::parseFloat(value));
}

// "a[2][0]" splits into "a", "2]" and "0]": the field a is read first, then each index goes one
// list deeper. When writing, only the last index is set and the earlier ones are read.
Dynamic NoteTypesConfig::_propCheckArray(const Dynamic& obj, const std::string& slice, bool setProp, const Dynamic& valueToSet) {
    std::vector<std::string> pieces = split(slice, '[');
    if (pieces.size() == 1) {
        if (setProp) return runtime::setField(obj, pieces[0], valueToSet);
        return runtime::getField(obj, pieces[0]);
    }
    Dynamic cur = runtime::getField(obj, pieces[0]);
    const size_t last = pieces.size() - 1;
    for (size_t i = 1; i < pieces.size(); ++i) {
        int32_t index = indexOf(pieces[i]);
        runtime::ArrayObj& list = listAt(cur);
        if (setProp && i == last) {
            // Data may replace or append an element, never grow a list by a jump.
            if (index < 0 || index > list.length()) runtime::throwError("Index " + std::to_string(index) + " is out of bounds");
            // In a list of 3, index 3 appends; 4 and -1 have already thrown above.
            list.set(index, valueToSet);
            return valueToSet;
        }
        cur = list.get(index);
    }
    return cur;
}

}  // namespace backend

LUMEN_CLASS(backend::NoteTypesConfig, "backend.NoteTypesConfig", void) {
    using backend::NoteTypesConfig;
    b.staticVar<&NoteTypesConfig::noteTypesData>("noteTypesData");
    b.staticMethod<&NoteTypesConfig::loadNoteTypeData>("loadNoteTypeData");
    b.staticMethod<&NoteTypesConfig::applyNoteTypeData>("applyNoteTypeData");
    b.staticMethod<&NoteTypesConfig::clearNoteTypesData>("clearNoteTypesData");
    b.staticMethod<&NoteTypesConfig::_interpretValue>("_interpretValue");
    b.staticMethod<&NoteTypesConfig::_propCheckArray>("_propCheckArray", {false, nullptr});
}
