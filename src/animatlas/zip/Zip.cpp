#include "animatlas/zip/Zip.h"

#include <zlib.h>

#include <algorithm>
#include <unordered_map>

#include "runtime/ClassBuilder.h"
#include "runtime/ScriptException.h"

namespace animatlas::zip {
namespace {

constexpr uint32_t kLocalHeader = 0x04034B50;
constexpr uint32_t kCentralHeader = 0x02014B50;
constexpr uint32_t kEndOfCentral = 0x06054B50;
constexpr uint32_t kDescriptor = 0x08074B50;
constexpr uint32_t kZip64EndLocator = 0x07064B50;
constexpr uint16_t kUnsupportedFlags = 0xF7F1;  // encryption and the other options we cannot read
constexpr uint16_t kFlagDescriptor = 1 << 3;
constexpr uint16_t kFlagUtf8 = 1 << 11;
constexpr uint16_t kUnicodePathTag = 0x7075;

[[noreturn]] void fail(const std::string& what, const std::string& name) { runtime::throwError(what + ": " + name); }

// A 32-bit size or offset at its largest stands for one stored in a ZIP64 record.
constexpr uint32_t kZip64Mark32 = 0xFFFFFFFF;
[[noreturn]] void refuseZip64() { runtime::throwError("ZIP64 archives are not read"); }

uint32_t crcOf(const std::string& s) {
    uLong crc = ::crc32(0L, Z_NULL, 0);
    // zlib takes a 32-bit length; our entries are capped well below that.
    return static_cast<uint32_t>(::crc32(crc, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

// Raw DEFLATE from `in` up to the end of its last block. Output past `limit` bytes is an
// error, as is input that ends before the last block. `consumed` gets the input bytes used.
std::string inflateRaw(std::string_view in, size_t limit, const std::string& name, size_t& consumed) {
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) runtime::throwError("Cannot start inflating " + name);
    std::string out;
    char chunk[65536];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(std::min<size_t>(in.size(), UINT32_MAX));
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        size_t got = sizeof chunk - z.avail_out;
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&z);
            fail(rc == Z_BUF_ERROR ? "Truncated compressed data" : "Invalid compressed data", name);
        }
        if (out.size() + got > limit) {
            inflateEnd(&z);
            fail(limit >= Zip::kMaxEntrySize ? "Zip entry too large" : "Zip entry size mismatch", name);
        }
        out.append(chunk, got);
    }
    consumed = z.total_in;
    inflateEnd(&z);
    return out;
}

void checkCrc(const ZipEntry& e) {
    if (e.crc32 && static_cast<uint32_t>(*e.crc32) != crcOf(e.data)) fail("Zip entry CRC mismatch", e.fileName);
}

void checkSize(const ZipEntry& e, uint64_t expected) {
    if (e.data.size() != expected) fail("Zip entry size mismatch", e.fileName);
}

// Inflates a still-compressed entry in place, checking its size and CRC.
void inflateEntry(ZipEntry& e) {
    size_t consumed = 0;
    e.data = inflateRaw(e.data, static_cast<uint32_t>(e.fileSize), e.fileName, consumed);
    checkSize(e, static_cast<uint64_t>(e.fileSize));
    checkCrc(e);
    e.compressed = false;
    e.dataSize = e.fileSize;
}

}  // namespace

uint16_t Zip::u16() {
    if (bytes_.size() - pos_ < 2) runtime::throwError("Eof");
    auto b = reinterpret_cast<const uint8_t*>(bytes_.data() + pos_);
    pos_ += 2;
    return static_cast<uint16_t>(b[0] | b[1] << 8);
}

uint32_t Zip::u32() {
    uint32_t lo = u16();
    return lo | static_cast<uint32_t>(u16()) << 16;
}

std::string Zip::take(size_t n) {
    if (bytes_.size() - pos_ < n) runtime::throwError("Eof");
    std::string s = bytes_.substr(pos_, n);
    pos_ += n;
    return s;
}

runtime::Ref<runtime::Date> Zip::readZipDate() {
    uint16_t time = u16();
    uint16_t date = u16();
    return runtime::make<runtime::Date>((date >> 9) + 1980, ((date >> 5) & 0xF) - 1, date & 0x1F, time >> 11, (time >> 5) & 0x3F,
                                        (time & 0x1F) * 2);
}

std::vector<ExtraField> Zip::readExtraFields(int32_t length) {
    std::vector<ExtraField> fields;
    while (length > 0) {
        // Writers that align entry data pad the block with up to three bytes that are no field.
        if (length < 4) {
            take(static_cast<size_t>(length));
            break;
        }
        uint16_t tag = u16();
        uint16_t size = u16();
        if (4 + size > length) runtime::throwError("Invalid extra fields data");
        ExtraField f;
        std::string payload = take(size);
        if (tag == kUnicodePathTag && size >= 5 && payload[0] == 1) {
            f.kind = ExtraField::Kind::FInfoZipUnicodePath;
            auto p = reinterpret_cast<const uint8_t*>(payload.data());
            f.crc = p[1] | p[2] << 8 | p[3] << 16 | static_cast<uint32_t>(p[4]) << 24;
            f.name = payload.substr(5);
        } else {
            f.kind = ExtraField::Kind::FUnknown;
            f.tag = tag;
            f.bytes = std::move(payload);
        }
        fields.push_back(std::move(f));
        length -= 4 + size;
    }
    return fields;
}

runtime::Ref<ZipEntry> Zip::readEntryHeader() {
    uint32_t signature = u32();
    if (signature == kCentralHeader || signature == kEndOfCentral) return nullptr;
    if (signature != kLocalHeader) runtime::throwError("Invalid Zip Data");
    u16();  // version needed to extract
    uint16_t flags = u16();
    if (flags & kUnsupportedFlags) runtime::throwError("Unsupported flags " + std::to_string(flags));
    uint16_t method = u16();
    if (method != 0 && method != 8) runtime::throwError("Unsupported compression " + std::to_string(method));
    auto e = runtime::make<ZipEntry>();
    e->compressed = method != 0;
    e->fileTime = readZipDate();
    uint32_t crc = u32();
    uint32_t compressedSize = u32();
    uint32_t size = u32();
    uint16_t nameLength = u16();
    uint16_t extraLength = u16();
    if (compressedSize == kZip64Mark32 || size == kZip64Mark32) refuseZip64();
    e->fileName = take(nameLength);
    e->extraFields = readExtraFields(extraLength);
    if (flags & kFlagUtf8) e->extraFields.insert(e->extraFields.begin(), ExtraField{.kind = ExtraField::Kind::FUtf8, .tag = 0, .bytes = {}, .name = {}, .crc = 0});
    if (size > kMaxEntrySize) fail("Zip entry too large", e->fileName);
    e->fileSize = static_cast<int32_t>(size);
    // A size beyond the buffer is caught when the data is taken.
    e->dataSize = static_cast<int32_t>(std::min<uint32_t>(compressedSize, INT32_MAX));
    if (!(flags & kFlagDescriptor)) e->crc32 = static_cast<int32_t>(crc);
    return e;
}

std::string Zip::inflateHere(const ZipEntry& e) {
    size_t consumed = 0;
    std::string out = inflateRaw(std::string_view(bytes_).substr(pos_), kMaxEntrySize, e.fileName, consumed);
    pos_ += consumed;
    return out;
}

void Zip::readData(ZipEntry& e) {
    if (e.crc32) {
        e.data = take(static_cast<size_t>(e.dataSize));
        if (!e.compressed) {
            checkSize(e, static_cast<uint64_t>(e.fileSize));
            checkCrc(e);
        }
        return;
    }
    size_t start = pos_;
    bool deflated = e.compressed;
    e.data = deflated ? inflateHere(e) : take(static_cast<size_t>(e.dataSize));
    size_t used = pos_ - start;
    uint32_t crc = u32();
    if (crc == kDescriptor) crc = u32();
    uint32_t compressedSize = u32();
    uint32_t size = u32();
    if (deflated && compressedSize != used) fail("Zip entry size mismatch", e.fileName);
    checkSize(e, size);
    e.crc32 = static_cast<int32_t>(crc);
    e.fileSize = static_cast<int32_t>(size);
    e.dataSize = e.fileSize;
    e.compressed = false;
    checkCrc(e);
}

std::optional<std::vector<Zip::DirectoryEntry>> Zip::centralDirectory() const {
    constexpr size_t kEndRecordSize = 22;
    constexpr size_t kHeaderSize = 46;
    const size_t available = bytes_.size() - pos_;
    if (available < kEndRecordSize) return std::nullopt;
    auto at16 = [&](size_t at) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at]) | static_cast<uint8_t>(bytes_[at + 1]) << 8); };
    auto at32 = [&](size_t at) { return at16(at) | at16(at + 2) << 16; };
    auto isHeader = [&](size_t at) { return at <= bytes_.size() && bytes_.size() - at >= kHeaderSize && at32(at) == kCentralHeader; };
    auto nextHeader = [&](size_t at) { return at + kHeaderSize + at16(at + 28) + at16(at + 30) + at16(at + 32); };
    // The headers that follow one another from a place, up to the first place that holds
    // none: many end records may point into the same directory (decoys in a comment), so
    // each header is walked once and what its run holds is kept for the next record.
    struct Run {
        size_t end;              // where the last header ends
        size_t headers;
        uint32_t furthestLocal;  // the largest local header offset among them
        bool zip64;              // one of them defers a size or its offset to ZIP64
    };
    std::unordered_map<size_t, Run> runs;
    auto runFrom = [&](size_t start) {
        std::vector<size_t> walked;
        size_t at = start;
        Run run{at, 0, 0, false};
        for (;; at = nextHeader(at)) {
            if (auto known = runs.find(at); known != runs.end()) {
                run = known->second;
                break;
            }
            if (!isHeader(at)) {
                run.end = at;
                break;
            }
            walked.push_back(at);
        }
        for (auto h = walked.rbegin(); h != walked.rend(); ++h) {
            const uint32_t compressedSize = at32(*h + 20), entrySize = at32(*h + 24), local = at32(*h + 42);
            ++run.headers;
            run.furthestLocal = std::max(run.furthestLocal, local);
            run.zip64 = run.zip64 || compressedSize == kZip64Mark32 || entrySize == kZip64Mark32 || local == kZip64Mark32;
            runs.emplace(*h, run);
        }
        return run;
    };
    // The end record's entries, or nothing when its fields do not lead to a directory of as
    // many entries that ends where the record starts; `zip64` tells a record that defers to
    // ZIP64 ones. A count of 65,535 is a count: only the locator of a ZIP64 record says that
    // the count is kept there.
    bool zip64 = false;
    auto entriesOf = [&](size_t end) -> std::optional<std::vector<DirectoryEntry>> {
        const uint32_t count = at16(end + 10);
        const uint32_t size = at32(end + 12);
        const uint32_t offset = at32(end + 16);
        if (size == kZip64Mark32 || offset == kZip64Mark32 || (end - pos_ >= 20 && at32(end - 20) == kZip64EndLocator)) {
            zip64 = true;
            return std::nullopt;
        }
        if (size > end - pos_ || offset > end - size - pos_) return std::nullopt;
        // Bytes before the first entry (a self-extracting stub) move every offset by as much.
        const size_t start = end - size;
        const size_t shift = start - offset - pos_;
        const Run run = runFrom(start);
        if (run.end != end || run.headers != count) return std::nullopt;
        if (run.zip64) {
            zip64 = true;
            return std::nullopt;
        }
        if (run.furthestLocal > offset) return std::nullopt;
        std::vector<DirectoryEntry> entries;
        for (size_t at = start; at != end; at = nextHeader(at))
            entries.push_back({at32(at + 16), at32(at + 20), at32(at + 24), pos_ + shift + at32(at + 42)});
        return entries;
    };
    // The end record is the last thing in the archive but for its comment (at most 65,535
    // bytes), though some writers leave bytes after it: the record nearest the end whose
    // comment fits in the data and whose fields are consistent is the one.
    const size_t last = bytes_.size() - kEndRecordSize;
    const size_t first = last - std::min<size_t>(last - pos_, 0xFFFF);
    bool recordSeen = false;
    for (size_t end = last + 1; end-- > first;) {
        if (at32(end) != kEndOfCentral || at16(end + 20) > last - end) continue;
        recordSeen = true;
        if (auto entries = entriesOf(end)) return entries;
    }
    if (zip64) refuseZip64();
    if (recordSeen) runtime::throwError("Invalid Zip Data");
    return std::nullopt;
}

runtime::Ref<ZipEntry> Zip::readDirectoryEntry(const DirectoryEntry& d) {
    pos_ = d.localHeader;
    runtime::Ref<ZipEntry> e = readEntryHeader();
    if (!e) runtime::throwError("Invalid Zip Data");
    const bool deferred = !e->crc32;
    if (deferred) {
        if (d.size > kMaxEntrySize) fail("Zip entry too large", e->fileName);
        e->crc32 = static_cast<int32_t>(d.crc);
        e->fileSize = static_cast<int32_t>(d.size);
        e->dataSize = static_cast<int32_t>(std::min<uint32_t>(d.compressedSize, INT32_MAX));
    }
    readData(*e);
    // Entries written with a data descriptor come back inflated, as from the local walk.
    if (deferred && e->compressed) inflateEntry(*e);
    return e;
}

runtime::Ref<runtime::ArrayObj> Zip::read() {
    auto list = runtime::makeArray();
    uint64_t total = 0;  // uncompressed bytes of the entries so far
    auto append = [&](runtime::Ref<ZipEntry> e) {
        total += static_cast<uint32_t>(e->fileSize);
        if (total > kMaxArchiveSize) runtime::throwError("Zip archive too large");
        list->items.emplace_back(std::move(e));
    };
    if (auto directory = centralDirectory()) {
        for (const DirectoryEntry& d : *directory) append(readDirectoryEntry(d));
    } else {
        while (runtime::Ref<ZipEntry> e = readEntryHeader()) {
            readData(*e);
            append(std::move(e));
        }
    }
    return list;
}

runtime::Ref<runtime::ArrayObj> Zip::readZip(std::string bytes) { return Zip(std::move(bytes)).read(); }

runtime::Ref<runtime::ArrayObj> Zip::unzip(const runtime::Ref<runtime::ArrayObj>& list) {
    if (!list) return list;
    for (const runtime::Dynamic& item : list->items) {
        ZipEntry* e = item.as<ZipEntry>();
        if (e && e->compressed) inflateEntry(*e);
    }
    return list;
}

}  // namespace animatlas::zip

LUMEN_CLASS(animatlas::zip::Zip, "animatlas.zip.Zip", void) {
    using animatlas::zip::Zip;
    using runtime::Args;
    using runtime::Dynamic;
    using runtime::Object;
    b.constructor<std::string>();
    b.staticMethod<&Zip::readZip>("readZip");
    b.staticMethod<&Zip::unzip>("unzip");
    b.method<&Zip::read>("read");
    b.method<&Zip::readEntryHeader>("readEntryHeader");
    b.method(
        "readExtraFields",
        +[](Object* self, Args args) -> Dynamic {
            auto list = runtime::makeArray();
            for (const auto& f : static_cast<Zip*>(self)->readExtraFields(runtime::toInt(args[0]))) list->items.push_back(f.toDynamic());
            return Dynamic(list);
        },
        1, 1);
    b.method<&Zip::readZipDate>("readZipDate");
}
