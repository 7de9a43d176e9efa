/*
 * Publishes the entry's fields to scripts under their own names, as plain variables except for the
 * extra fields, which are handed out as a converted list.
 */
#include "animatlas/zip/ZipEntry.h"

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"

LUMEN_CLASS(animatlas::zip::ZipEntry, "animatlas.zip.ZipEntry", void) {
    using animatlas::zip::ZipEntry;
    using runtime::Dynamic;
    using runtime::Object;
    b.var<&ZipEntry::fileName>("fileName");
    b.var<&ZipEntry::fileSize>("fileSize");
    b.var<&ZipEntry::fileTime>("fileTime");
    b.var<&ZipEntry::compressed>("compressed");
    b.var<&ZipEntry::dataSize>("dataSize");
    b.var<&ZipEntry::data>("data");
    b.var<&ZipEntry::crc32>("crc32");
    // Each read builds a new array, so adding to it leaves the entry's own vector unchanged; there
    // is no setter.
    b.property(
        "extraFields",
        +[](Object* o) -> Dynamic {
            auto list = runtime::makeArray();
            for (const auto& f : static_cast<ZipEntry*>(o)->extraFields) list->items.push_back(f.toDynamic());
            return Dynamic(list);
        },
        nullptr);
}
