// A mod's week file (weeks/<name>.json, listed in weeks/weekList.txt) through the week
// loader of both menus, then the fields the menus read: the songs and their characters, the
// names, the lock and the difficulty list.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "ScratchFolder.h"
#include "backend/Difficulty.h"
#include "backend/WeekData.h"
#include "runtime/ValueRings.h"
#include "runtime/Values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder("week", [] {
        ScratchFolder::linkAssets();
        std::filesystem::create_directories("mods/weeks");
        std::ofstream("mods/weeks/weekList.txt") << "fuzz\n";
    });
    ScratchFolder::Inside inside(folder);
    std::ofstream("mods/weeks/fuzz.json", std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (bool story : {false, true}) {
        backend::WeekData::reloadWeekFiles(story);
        for (const runtime::Dynamic& name : backend::WeekData::weeksList->items) {
            runtime::Ref<backend::WeekData> week(backend::WeekData::weeksLoaded->get(name).as<backend::WeekData>());
            backend::WeekData::setDirectoryFromWeek(week);
            backend::Difficulty::loadFromWeek(week);
            if (runtime::ArrayObj* songs = week->songs.arrayPtr())
                for (const runtime::Dynamic& entry : songs->items)
                    if (runtime::ArrayObj* song = entry.arrayPtr()) {
                        runtime::toString(song->get(0));
                        runtime::toString(song->get(1));
                    }
            for (const runtime::Dynamic* text : {&week->storyName, &week->weekName, &week->weekBefore, &week->weekBackground}) runtime::toString(*text);
            runtime::isTrue(week->startUnlocked);
            runtime::isTrue(week->hiddenUntilUnlocked);
        }
    }
    // The loaded weeks hold the file's values, which references may have tied into rings.
    for (const runtime::Dynamic& week : backend::WeekData::weeksLoaded->values()) runtime::emptyReachable(week);
    backend::WeekData::weeksLoaded->clear();
    backend::Difficulty::resetList();
    backend::WeekData::setDirectoryFromWeek();
    return 0;
}
