#pragma once
// The zip reader for packed atlases. When the buffer holds an end-of-archive record (found
// back from the end, within its comment's reach, even with bytes after it: the nearest whose
// directory holds as many entries as it counts and ends where it starts; however many records
// point into one directory, each of its headers is read once), the
// central directory says where each entry's local header is and, for an entry whose local
// header defers its sizes to a data descriptor, what its CRC and sizes are: so a stored entry
// written to a stream, and an archive with data before its first entry (a self-extracting
// one), read right. Without that record the local headers are walked from the first byte.
// DEFLATE data is inflated with zlib. ZIP64 archives are refused as such.
//
// The archive comes from outside, so every size is checked before it is trusted: an entry's
// data must lie inside the buffer, an inflated entry may not exceed kMaxEntrySize nor differ
// from the size its header or data descriptor states, the entries together may not exceed
// kMaxArchiveSize, and every CRC-32 is verified. Any of these stops the reading with an error.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "animatlas/zip/ExtraField.h"
#include "animatlas/zip/ZipEntry.h"
#include "runtime/ArrayObj.h"

namespace animatlas::zip {

class Zip : public runtime::Object {
    LUMEN_OBJECT(Zip)

    // The largest uncompressed entry accepted (an atlas page image is far smaller).
    static constexpr uint32_t kMaxEntrySize = 256u << 20;
    static constexpr uint64_t kMaxArchiveSize = 512u << 20;

    Zip() = default;
    // A reader over the archive bytes, from their first byte.
    explicit Zip(std::string bytes) : bytes_(std::move(bytes)) {}

    // Every entry of the archive in order; deflated entries stay compressed, except those
    // written with a data descriptor, which come back inflated.
    static runtime::Ref<runtime::ArrayObj> readZip(std::string bytes);
    // Inflates every still-compressed ZipEntry of the list in place and returns the list.
    static runtime::Ref<runtime::ArrayObj> unzip(const runtime::Ref<runtime::ArrayObj>& list);

    runtime::Ref<runtime::ArrayObj> read();
    // One local header (its entry without data), or null at the central directory.
    runtime::Ref<ZipEntry> readEntryHeader();
    std::vector<ExtraField> readExtraFields(int32_t length);
    // An MS-DOS time word and date word, as local time.
    runtime::Ref<runtime::Date> readZipDate();

private:
    struct DirectoryEntry {
        uint32_t crc, compressedSize, size;
        size_t localHeader;
    };

    // The central directory's entries, or nothing when the buffer holds no end record.
    std::optional<std::vector<DirectoryEntry>> centralDirectory() const;
    runtime::Ref<ZipEntry> readDirectoryEntry(const DirectoryEntry& d);
    // Reads the entry's data after its header; an entry that still lacks its CRC reads its
    // data descriptor.
    void readData(ZipEntry& e);
    uint16_t u16();
    uint32_t u32();
    std::string take(size_t n);
    std::string inflateHere(const ZipEntry& e);

    std::string bytes_;
    size_t pos_ = 0;
};

}  // namespace animatlas::zip
