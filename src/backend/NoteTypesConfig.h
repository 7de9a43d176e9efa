#pragma once
// Note-type configuration files (custom_notetypes/<type>.txt): one "path: value" or
// "path = value" per line, setting fields of every note of that type. Files are read once
// per type and cached until the screen that used them ends.
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"

namespace backend {

class NoteTypesConfig : public runtime::Object {
    LUMEN_OBJECT(NoteTypesConfig)

    // Note type to its entries: objects {property: [names], value}, one per property.
    static runtime::Ref<runtime::MapObj> noteTypesData;
    // A file longer than this is read up to here, and says so in `loadErrors` (one line per
    // file, for the screen that loads the notes; emptied with the cache).
    static constexpr size_t kMaxLines = 1000;
    static std::string loadErrors;

    static runtime::Ref<runtime::ArrayObj> loadNoteTypeData(const std::string& name);
    static void applyNoteTypeData(const runtime::Dynamic& note, const std::string& name);
    static void clearNoteTypesData();
    static runtime::Dynamic _interpretValue(const std::string& value);
    // Reads or writes one path segment such as "a" or "a[2][0]" on obj.
    static runtime::Dynamic _propCheckArray(const runtime::Dynamic& obj, const std::string& slice, bool setProp = false,
                                            const runtime::Dynamic& valueToSet = nullptr);
};

}  // namespace backend
