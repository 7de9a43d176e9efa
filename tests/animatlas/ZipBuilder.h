#pragma once
// Builds zip archives in memory for the tests, deflating with zlib, with every header field
// open to tampering.
#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testzip {

inline std::string deflateRaw(const std::string& in) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, in.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

inline uint32_t crcOf(const std::string& s) {
    return static_cast<uint32_t>(crc32(crc32(0, Z_NULL, 0), reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

struct Entry {
    std::string name;
    std::string content;
    uint16_t method = 8;
    uint16_t flags = 0;
    bool descriptor = false;           // sets flag bit 3 and writes a data descriptor
    bool descriptorSignature = true;
    std::string extra;                 // raw extra-field block
    uint16_t time = 0x7D1C;
    uint16_t date = 0x5A9E;
    std::optional<uint32_t> crc;       // override of the true CRC
    std::optional<uint32_t> size;      // override of the uncompressed size
    std::optional<uint32_t> compressedSize;
    bool streamed = false;             // with a descriptor, the local header holds sizes 0 even when stored
};

inline void put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

inline std::string field(uint16_t tag, const std::string& payload) {
    std::string s;
    put16(s, tag);
    put16(s, static_cast<uint32_t>(payload.size()));
    return s + payload;
}

struct Written {
    uint32_t offset, crc, size, compressedSize;
    uint16_t flags;
};

// Local headers and data, after `prefix`; what each entry's directory record needs.
inline std::vector<Written> writeEntries(std::string& z, const std::vector<Entry>& entries) {
    std::vector<Written> written;
    for (const Entry& e : entries) {
        std::string data = e.method == 8 ? deflateRaw(e.content) : e.content;
        uint32_t crc = e.crc.value_or(crcOf(e.content));
        uint32_t size = e.size.value_or(static_cast<uint32_t>(e.content.size()));
        uint32_t csize = e.compressedSize.value_or(static_cast<uint32_t>(data.size()));
        uint16_t flags = e.flags | (e.descriptor ? 0x8 : 0);
        written.push_back({static_cast<uint32_t>(z.size()), crc, size, csize, flags});
        put32(z, 0x04034B50);
        put16(z, 20);
        put16(z, flags);
        put16(z, e.method);
        put16(z, e.time);
        put16(z, e.date);
        put32(z, e.descriptor ? 0 : crc);
        put32(z, e.descriptor ? (e.method == 8 || e.streamed ? 0 : csize) : csize);
        put32(z, e.descriptor ? 0 : size);
        put16(z, static_cast<uint32_t>(e.name.size()));
        put16(z, static_cast<uint32_t>(e.extra.size()));
        z += e.name;
        z += e.extra;
        z += data;
        if (e.descriptor) {
            if (e.descriptorSignature) put32(z, 0x08074B50);
            put32(z, crc);
            put32(z, csize);
            put32(z, size);
        }
    }
    return written;
}

// Local headers and data, then a central directory header. The directory is a bare
// signature and there is no end record, so the reader walks the local headers.
inline std::string build(const std::vector<Entry>& entries, bool withEnd = true) {
    std::string z;
    writeEntries(z, entries);
    if (withEnd) {
        put32(z, 0x02014B50);
        z += std::string(42, '\0');
    }
    return z;
}

// A whole archive as a zip tool writes it: `prefix` (a self-extracting stub, say), the
// entries, their central directory with offsets counted from the first entry, and the end
// record.
inline std::string buildWithDirectory(const std::vector<Entry>& entries, const std::string& prefix = "") {
    std::string z;
    std::vector<Written> written = writeEntries(z, entries);
    const uint32_t directory = static_cast<uint32_t>(z.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const Written& w = written[i];
        put32(z, 0x02014B50);
        put16(z, 20);  // made by
        put16(z, 20);  // needed
        put16(z, w.flags);
        put16(z, e.method);
        put16(z, e.time);
        put16(z, e.date);
        put32(z, w.crc);
        put32(z, w.compressedSize);
        put32(z, w.size);
        put16(z, static_cast<uint32_t>(e.name.size()));
        put16(z, 0);  // extra
        put16(z, 0);  // comment
        put16(z, 0);  // disk
        put16(z, 0);  // internal attributes
        put32(z, 0);  // external attributes
        put32(z, w.offset);
        z += e.name;
    }
    const uint32_t directorySize = static_cast<uint32_t>(z.size()) - directory;
    put32(z, 0x06054B50);
    put16(z, 0);
    put16(z, 0);
    put16(z, static_cast<uint32_t>(entries.size()));
    put16(z, static_cast<uint32_t>(entries.size()));
    put32(z, directorySize);
    put32(z, directory);
    put16(z, 0);  // comment length
    return prefix + z;
}

}  // namespace testzip
