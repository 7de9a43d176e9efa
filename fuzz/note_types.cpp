// The ".txt" files beside a mod's note types and events: a note-type file ("path: value"
// lines) applied to notes of that type, and an event's description as the chart editor
// shows it, laid out in a text field.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "backend/NoteTypesConfig.h"
#include "backend/SafePath.h"
#include "flixel/text/FlxText.h"
#include "objects/Note.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder("notetypes", [] {
        ScratchFolder::linkAssets();
        std::filesystem::create_directories("mods/custom_notetypes");
        std::filesystem::create_directories("mods/custom_events");
    });
    ScratchFolder::Inside inside(folder);
    for (const char* path : {"mods/custom_notetypes/fuzz.txt", "mods/custom_events/fuzz.txt"})
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    backend::NoteTypesConfig::clearNoteTypesData();
    auto head = runtime::make<objects::Note>(0, 1);
    head->set_noteType(std::string("fuzz"));
    auto hold = runtime::make<objects::Note>(0, 1, head, true);
    hold->set_noteType(std::string("fuzz"));
    auto description = runtime::make<flixel::text::FlxText>(20, 200, 300, backend::SafePath::readText("mods/custom_events/fuzz.txt").value_or(""));
    description->regenGraphic();
    description->destroy();
    hold->destroy();
    head->destroy();
    return 0;
}
