/*
 * Builds small zip archives in memory, with one property bent at a time, and checks what the
 * reader makes of them: entry fields, inflated content or the exact error text. An archive goes
 * from testzip::build, which has no end record and so makes the reader walk the local headers, or
 * from testzip::buildWithDirectory, which gives it a central directory, into Zip::readZip and,
 * where the data must be inflated, on to Zip::unzip. Cases that patch bytes by hand rely on the
 * fixed zip layouts: a 30-byte local header, a 46-byte directory header and a 22-byte end record.
 * The data is generated the same way on each run, so expected bytes and checksums are recomputed
 * instead of stored.
 */
#include <gtest/gtest.h>

// The archive fixtures name only the header fields a case changes.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "animatlas/ZipBuilder.h"
#include "support/LinearTime.h"
#include "animatlas/zip/Zip.h"
#include "runtime/Access.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"

using animatlas::zip::ExtraField;
using animatlas::zip::Zip;
using animatlas::zip::ZipEntry;
using runtime::Dynamic;
using runtime::Ref;

namespace {

// Keeps the order of the list. The refs point at the list's own entries, so a later Zip::unzip of
// that list shows through refs taken before it.
std::vector<Ref<ZipEntry>> entriesOf(const Ref<runtime::ArrayObj>& list) {
    std::vector<Ref<ZipEntry>> out;
    for (const Dynamic& d : list->items) out.emplace_back(d.as<ZipEntry>());
    return out;
}

// Stops short of Zip::unzip: a deflated entry comes back still compressed unless it has a data
// descriptor.
std::vector<Ref<ZipEntry>> read(const std::vector<testzip::Entry>& entries) {
    return entriesOf(Zip::readZip(testzip::build(entries)));
}

// With inflate false, an error must come from reading the archive; with true it may also come from
// unzip. A case that passes with false therefore pins the check to the reading step. Exceptions
// that are not ScriptException are not caught here and fail the test.
std::string errorOf(const std::string& bytes, bool inflate = false) {
    try {
        auto list = Zip::readZip(bytes);
        if (inflate) Zip::unzip(list);
    } catch (const runtime::ScriptException& e) {
        return e.what();
    }
    // Table cases expect this text for an archive that should read, so sound and damaged archives
    // can share one comparison.
    return "no error";
}

// A linear congruential generator with a fixed seed: each call yields the same bytes, and a
// shorter run is a prefix of a longer one. Tests can thus call noise(700) once to build an archive
// and again to check it. The top byte of the state is used because the low bits of such a
// generator repeat after short periods. The result barely deflates, which keeps compressed data
// long.
std::string noise(size_t n) {
    std::string s(n, '\0');
    uint32_t x = 12345;
    for (char& c : s) {
        x = x * 1103515245 + 12345;
        c = static_cast<char>(x >> 24);
    }
    return s;
}

// The archive holds the entries a.json, {"x":1}, and b.png, 700 bytes of noise, and they read
// whole and inflated.
void expectAJsonAndAPicture(const std::string& bytes) {
    std::vector<Ref<ZipEntry>> entries;
    // A fatal assertion leaves this helper but not the test that called it, so the remaining cases
    // of a table still run.
    ASSERT_NO_THROW(entries = entriesOf(Zip::unzip(Zip::readZip(bytes))));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->fileName, "a.json");
    EXPECT_EQ(entries[0]->data, "{\"x\":1}");
    EXPECT_EQ(entries[1]->fileName, "b.png");
    EXPECT_EQ(entries[1]->data, noise(700));
    EXPECT_FALSE(entries[1]->compressed);
    EXPECT_EQ(entries[1]->dataSize, 700);
    // The entry holds its checksum as a signed 32-bit value that may be absent, hence the
    // dereference and the cast before comparing it with the unsigned one from zlib.
    EXPECT_EQ(static_cast<uint32_t>(*entries[1]->crc32), testzip::crcOf(noise(700)));
}

}  // namespace

// The smallest zip there is: 4 bytes of signature and 18 zero bytes make the 22-byte end record,
// with zero entries and a comment of length zero.
TEST(Zip, EndRecordAloneIsAnEmptyArchive) {
    std::string z;
    testzip::put32(z, 0x06054B50);
    z += std::string(18, '\0');
    EXPECT_EQ(Zip::readZip(z)->length(), 0);
}

// The run of 300 equal letters guarantees that the deflated form is shorter than the 325-byte
// text, so dataSize and fileSize must differ before unzip and agree after it.
TEST(Zip, DeflatedEntryStaysCompressedUntilUnzip) {
    std::string text = "{\"ATLAS\":{\"SPRITES\":[]}} " + std::string(300, 'x');
    auto list = Zip::readZip(testzip::build({{.name = "spritemap1.json", .content = text}}));
    auto e = entriesOf(list).at(0);
    EXPECT_TRUE(e->compressed);
    EXPECT_EQ(e->fileSize, static_cast<int32_t>(text.size()));
    EXPECT_LT(e->dataSize, e->fileSize);
    EXPECT_EQ(e->dataSize, static_cast<int32_t>(e->data.size()));
    EXPECT_EQ(e->crc32, static_cast<int32_t>(testzip::crcOf(text)));

    // unzip hands back the very list it was given and changes the entries in place, which is why
    // e, taken earlier, shows the inflated data below.
    EXPECT_EQ(Zip::unzip(list).get(), list.get());
    EXPECT_FALSE(e->compressed);
    EXPECT_EQ(e->data, text);
    EXPECT_EQ(e->dataSize, e->fileSize);
}

TEST(Zip, StoredEntryIsLeftAsItIs) {
    auto list = Zip::readZip(testzip::build({{.name = "a/b.png", .content = "PNGDATA", .method = 0}}));
    auto e = entriesOf(list).at(0);
    EXPECT_FALSE(e->compressed);
    EXPECT_EQ(e->fileName, "a/b.png");
    EXPECT_EQ(e->dataSize, 7);
    Zip::unzip(list);
    EXPECT_EQ(e->data, "PNGDATA");
}

// A deflated entry written this way has zeros for its sizes in the local header, so without a
// directory the reader must inflate it to find its end. That is why it is already uncompressed
// before any call to unzip.
TEST(Zip, DataDescriptorEntriesComeBackInflated) {
    std::string big = noise(200000);  // several inflate chunks
    for (bool signature : {true, false}) {
        // The descriptor after each of the first two entries takes 16 bytes with its signature and
        // 12 without. The third entry has none: it reads correctly if the reader stepped over
        // exactly the right number of bytes before it.
        auto entries = read({{.name = "Animation.json", .content = big, .descriptor = true, .descriptorSignature = signature},
                             {.name = "stored.txt", .content = "plain", .method = 0, .descriptor = true, .descriptorSignature = signature},
                             {.name = "after.txt", .content = "next", .method = 0}});
        ASSERT_EQ(entries.size(), 3u) << signature;
        EXPECT_FALSE(entries[0]->compressed);
        EXPECT_EQ(entries[0]->data, big);
        EXPECT_EQ(entries[0]->fileSize, 200000);
        EXPECT_EQ(entries[0]->dataSize, 200000);
        EXPECT_EQ(entries[0]->crc32, static_cast<int32_t>(testzip::crcOf(big)));
        EXPECT_EQ(entries[1]->data, "plain");
        EXPECT_EQ(entries[2]->data, "next");
    }
}

// The error gives the whole flag word in decimal, not just the refused bit: 0x0809 is 2048 + 8 + 1
// = 2057, where the UTF-8 bit and the descriptor bit are accepted in other tests and bit 0 causes
// the refusal.
TEST(Zip, FlagsAndMethodsThatStopTheReading) {
    struct Case {
        uint16_t flags;
        uint16_t method;
        std::string error;
    } cases[] = {
        {0x0001, 8, "Unsupported flags 1"},  // encrypted
        {0x0809, 8, "Unsupported flags 2057"},
        {0x0040, 0, "Unsupported flags 64"},
        {0x0000, 14, "Unsupported compression 14"},
        {0x0000, 12, "Unsupported compression 12"},
    };
    // The builder deflates for method 8 alone, so methods 12 and 14 carry the plain text; the
    // reader must refuse them from the header before it looks at the data.
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(testzip::build({{.name = "x", .content = "data", .method = c.method, .flags = c.flags}})), c.error) << c.flags;
}

// Bits 1 and 2 tell how hard the writer compressed. They don't change how deflate data is decoded,
// so each mix of them must inflate to the same text.
TEST(Zip, CompressionOptionBitsAreAccepted) {
    for (uint16_t flags : {0x2, 0x4, 0x6}) {
        auto list = Zip::readZip(testzip::build({{.name = "x", .content = "data data data", .flags = flags}}));
        Zip::unzip(list);
        EXPECT_EQ(entriesOf(list)[0]->data, "data data data");
    }
}

// The time 0x7D1C splits into 5, 6 and 5 bits: 15 hours, 40 minutes and 28 two-second units,
// giving 15:40:56. The date 0x5A9E splits into 7, 4 and 5 bits: 45 years after 1980, month 4 and
// day 30. getMonth counts from zero, so April is 3.
TEST(Zip, DosTimeAndDateGiveLocalTime) {
    auto e = read({{.name = "x", .content = "", .method = 0, .time = 0x7D1C, .date = 0x5A9E}}).at(0);
    EXPECT_EQ(e->fileTime->getFullYear(), 2025);
    EXPECT_EQ(e->fileTime->getMonth(), 3);
    EXPECT_EQ(e->fileTime->getDate(), 30);
    EXPECT_EQ(e->fileTime->toString(), "2025-04-30 15:40:56");
}

// Flag 0x800 puts an FUtf8 marker in front of the fields read from the extra block, so the block's
// one field comes second. Without the flag there is no marker, yet the name's bytes come through
// unchanged.
TEST(Zip, Utf8FlagAddsMarkerAndNamesAreUtf8EitherWay) {
    std::string name = "\xC3\xA9t\xC3\xA9.png";
    auto flagged = read({{.name = name, .content = "", .method = 0, .flags = 0x800, .extra = testzip::field(0xCAFE, "ab")}}).at(0);
    ASSERT_EQ(flagged->extraFields.size(), 2u);
    EXPECT_EQ(flagged->extraFields[0].kind, ExtraField::Kind::FUtf8);
    EXPECT_EQ(flagged->extraFields[1].kind, ExtraField::Kind::FUnknown);
    EXPECT_EQ(flagged->extraFields[1].tag, 0xCAFE);
    EXPECT_EQ(flagged->extraFields[1].bytes, "ab");
    EXPECT_EQ(flagged->fileName, name);
    auto plain = read({{.name = name, .content = "", .method = 0}}).at(0);
    EXPECT_TRUE(plain->extraFields.empty());
    EXPECT_EQ(plain->fileName, name);
}

// A field is a 2-byte tag, a 2-byte payload length and the payload, so 8 bytes of payload make a
// 12-byte block.
TEST(Zip, ExtraFieldBlocks) {
    std::string eight = testzip::field(0x0001, std::string(8, 'p'));  // 12 bytes
    EXPECT_EQ(read({{.name = "x", .content = "", .method = 0, .extra = eight}}).at(0)->extraFields.size(), 1u);

    // The same field cut to a 10-byte block declares more payload than the block holds.
    Zip cut(eight.substr(0, 10));
    // Four of the ten bytes are the field's header, leaving 6 where the length says 8. This must
    // be an error, unlike a tail of one to three bytes, which is too short to hold a header and is
    // skipped as padding.
    try {
        cut.readExtraFields(10);
        FAIL();
    } catch (const runtime::ScriptException& e) {
        EXPECT_STREQ(e.what(), "Invalid extra fields data");
    }
    EXPECT_EQ(Zip(eight).readExtraFields(12).size(), 1u);
    // The length is passed explicitly because the literal contains NUL bytes and would otherwise
    // end at the first one. Its header declares 2 bytes of payload and one follows.
    EXPECT_THROW(Zip(std::string("\x01\x00\x02\x00\x00", 5)).readExtraFields(5), runtime::ScriptException);

    // The payload is a version byte of 1, a 32-bit checksum and the name in UTF-8. The second
    // field has version 2, so it is kept whole as an unknown field, version byte included, rather
    // than decoded.
    std::string unicode;
    unicode += '\x01';
    testzip::put32(unicode, 0xDEADBEEF);
    unicode += "n\xC3\xA9w";
    auto fields = read({{.name = "x", .content = "", .method = 0, .extra = testzip::field(0x7075, unicode) + testzip::field(0x7075, "\x02zz")}})
                      .at(0)
                      ->extraFields;
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].kind, ExtraField::Kind::FInfoZipUnicodePath);
    EXPECT_EQ(fields[0].name, "n\xC3\xA9w");
    EXPECT_EQ(fields[0].crc, 0xDEADBEEFu);
    EXPECT_EQ(fields[1].kind, ExtraField::Kind::FUnknown);
    EXPECT_EQ(fields[1].bytes, "\x02zz");
}

TEST(Zip, DamagedArchivesAreRejected) {
    std::string good = testzip::build({{.name = "a.txt", .content = "hello hello hello"}});
    // The directory's one entry names itself 65,535 bytes long, and the end record says a
    // second entry follows it.
    std::string pastTheDirectory = testzip::buildWithDirectory({{.name = "a.txt", .content = "hello hello hello"}});
    // Bytes 28 and 29 of a directory header hold the name length, and byte 10 of the end record is
    // the low byte of the total entry count.
    const size_t header = pastTheDirectory.find("PK\x01\x02");
    pastTheDirectory[header + 28] = pastTheDirectory[header + 29] = '\xFF';
    pastTheDirectory[pastTheDirectory.rfind("PK\x05\x06") + 10] = 2;
    // The inflate flag tells when each fault must surface. A stored entry is checked as it is
    // read, and so is one with a descriptor, since reading inflates it. A plain deflated entry
    // stays compressed, so a wrong checksum or size shows up in unzip. A declared size over the
    // cap is refused while reading, before any inflation.
    struct Case {
        const char* what;
        std::string bytes;
        bool inflate;
        std::string error;
    } cases[] = {
        {"self-extracting stub", "MZ\x90\x00" + good, false, "Invalid Zip Data"},
        {"directory entry running past the directory", pastTheDirectory, false, "Invalid Zip Data"},
        {"no end marker", testzip::build({{.name = "a", .content = "b", .method = 0}}, false), false, "Eof"},
        {"cut in the header", good.substr(0, 20), false, "Eof"},
        {"cut in the data", testzip::build({{.name = "a", .content = std::string(100, 'q'), .method = 0}}).substr(0, 60), false, "Eof"},
        {"compressed size beyond the buffer",
         testzip::build({{.name = "a", .content = "b", .compressedSize = 0xFFFFFFF0u}}), false, "Eof"},
        {"stored CRC wrong", testzip::build({{.name = "a", .content = "abc", .method = 0, .crc = 1}}), false, "Zip entry CRC mismatch: a"},
        {"deflated CRC wrong", testzip::build({{.name = "a", .content = "abc", .crc = 1}}), true, "Zip entry CRC mismatch: a"},
        {"descriptor CRC wrong", testzip::build({{.name = "a", .content = "abc", .descriptor = true, .crc = 1}}), false,
         "Zip entry CRC mismatch: a"},
        {"stored size differs", testzip::build({{.name = "a", .content = "abc", .method = 0, .size = 2}}), false, "Zip entry size mismatch: a"},
        {"inflates past its size", testzip::build({{.name = "a", .content = std::string(5000, 'z'), .size = 100}}), true,
         "Zip entry size mismatch: a"},
        {"inflates short of its size", testzip::build({{.name = "a", .content = "abc", .size = 4}}), true, "Zip entry size mismatch: a"},
        {"descriptor size differs", testzip::build({{.name = "a", .content = "abc", .descriptor = true, .size = 9}}), false,
         "Zip entry size mismatch: a"},
        {"declared size over the cap", testzip::build({{.name = "a", .content = "abc", .size = Zip::kMaxEntrySize + 1}}), false,
         "Zip entry too large: a"},
        {"sound stored entry", testzip::build({{.name = "a", .content = "abc", .method = 0}}), false, "no error"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.bytes, c.inflate), c.error) << c.what;

    // Garbage where deflate data should be, and deflate data cut short.
    std::string bad = testzip::build({{.name = "g", .content = "abc", .method = 0}});
    // Storing the text first and then changing the method gives a sound header over data that is
    // not deflate. Byte 8 is the low byte of the method, and the data starts at 31, after the
    // 30-byte header and the one-letter name. The leading 0xFF selects deflate's reserved block
    // type.
    bad[8] = 8;  // method: deflated
    bad[30 + 1] = '\xFF';
    bad[30 + 2] = '\xFF';
    bad[30 + 3] = '\xFF';
    // Compares the beginning of the message alone, leaving whatever follows the entry's name
    // unchecked.
    EXPECT_EQ(errorOf(bad, true).rfind("Invalid compressed data: g", 0), 0u) << errorOf(bad, true);
    std::string deflated = testzip::deflateRaw(noise(3000));
    // The cut stream is written as stored content, so the compressed size in the header matches
    // the bytes present. Nothing runs past the buffer, and the missing half is noticed by the
    // inflater.
    std::string truncated = testzip::build({{.name = "t", .content = deflated.substr(0, deflated.size() / 2), .method = 0}});
    truncated[8] = 8;
    EXPECT_EQ(errorOf(truncated, true), "Truncated compressed data: t");
}

// Archives as zip tools write them, read through their central directory.
TEST(Zip, TheCentralDirectoryGivesWhatLocalHeadersDefer) {
    const std::string stub = "MZ\x90\x00" + noise(300);
    // In the first case the local header gives zero for the length of stored data, and stored data
    // doesn't mark its own end, so the directory must supply it. In the last case the recorded
    // offsets count from the first entry, so the reader has to shift them by the length of the
    // stub.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"stored, written to a stream", testzip::buildWithDirectory({{.name = "a.json", .content = "{\"x\":1}", .method = 0, .descriptor = true, .streamed = true},
                                                                     {.name = "b.png", .content = noise(700), .method = 0}})},
        {"deflated, written to a stream", testzip::buildWithDirectory({{.name = "a.json", .content = "{\"x\":1}", .descriptor = true},
                                                                       {.name = "b.png", .content = noise(700), .descriptor = true, .descriptorSignature = false}})},
        {"after a self-extracting stub", testzip::buildWithDirectory({{.name = "a.json", .content = "{\"x\":1}"},
                                                                      {.name = "b.png", .content = noise(700), .method = 0}},
                                                                     stub)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectAJsonAndAPicture(c.bytes);
    }

    // With the sizes from the directory, the CRC is what catches a damaged entry.
    std::string damaged = testzip::buildWithDirectory({{.name = "a", .content = "hello", .method = 0, .descriptor = true, .streamed = true}});
    damaged[30 + 1 + 2] = 'X';  // "heXlo"
    EXPECT_EQ(errorOf(damaged), "Zip entry CRC mismatch: a");
    // An end record whose directory does not lie in the buffer.
    std::string lost = testzip::buildWithDirectory({{.name = "a", .content = "hello"}});
    // The directory offset begins at byte 16 of the 22-byte end record, 6 from the end. The real
    // offset is 38 (30 of header, 1 of name, 7 of data); 0x7F makes it 127, beyond the whole
    // 107-byte archive.
    lost[lost.size() - 6] = '\x7F';
    EXPECT_EQ(errorOf(lost), "Invalid Zip Data");
    // An empty archive with a stub before it is still empty.
    EXPECT_EQ(Zip::readZip(testzip::buildWithDirectory({}, stub))->length(), 0);
}

TEST(Zip, InflationIsCappedEvenWithADescriptor) {
    // A descriptor entry has no size up front: the cap alone bounds it.
    std::string bomb = testzip::build({{.name = "bomb", .content = std::string(Zip::kMaxEntrySize + 1, '\0'), .descriptor = true}});
    // Zeros deflate at close to a thousand to one, so the archive stays under 1 MiB while its
    // content is one byte over the cap. The limit must act on the output, as the input gives no
    // hint.
    EXPECT_LT(bomb.size(), 1u << 20);
    EXPECT_EQ(errorOf(bomb), "Zip entry too large: bomb");

    // Entries under the cap each, but too many of them: the declared sizes add up first.
    std::vector<testzip::Entry> many;
    // Each entry declares exactly the cap, which is allowed, and holds one byte. They stay
    // compressed while being read, so the false size is not noticed and the sum of declared sizes
    // is what stops the archive.
    for (int i = 0; i < 3; ++i) many.push_back({.name = "e" + std::to_string(i), .content = "x", .size = Zip::kMaxEntrySize});
    EXPECT_EQ(errorOf(testzip::build(many)), "Zip archive too large");
}

// Goes through the registry and dynamic field access instead of the C++ types, so renaming the
// class, a method or a field that scripts use breaks this test even where the others still compile
// and pass.
TEST(Zip, ScriptsReachTheReaderByName) {
    const runtime::ClassInfo* zip = runtime::Registry::findClass("animatlas.zip.Zip");
    ASSERT_NE(zip, nullptr);
    std::string bytes = testzip::build({{.name = "page.json", .content = "{}", .flags = 0x800}});
    Dynamic list = runtime::callField(Dynamic(zip), "readZip", std::vector<Dynamic>{Dynamic(bytes)});
    runtime::callField(Dynamic(zip), "unzip", std::vector<Dynamic>{list});
    Dynamic entry = list.arrayPtr()->get(0);
    EXPECT_EQ(runtime::getField(entry, "fileName").stringValue(), "page.json");
    EXPECT_EQ(runtime::getField(entry, "data").stringValue(), "{}");
    EXPECT_EQ(runtime::toInt(runtime::getField(entry, "dataSize")), 2);
    EXPECT_EQ(runtime::getField(entry, "compressed").boolValue(), false);
    EXPECT_EQ(runtime::toString(runtime::getField(entry, "fileTime")), "2025-04-30 15:40:56");
    Dynamic fields = runtime::getField(entry, "extraFields");
    EXPECT_EQ(runtime::toString(fields), "[FUtf8]");

    // Besides the calls on the class, a script can create a reader over the bytes and take one
    // header at a time. readEntryHeader leaves data empty, since it does not go on to the content.
    Ref<runtime::Object> reader = zip->create(std::vector<Dynamic>{Dynamic(bytes)});
    Dynamic first = runtime::callField(Dynamic(reader), "readEntryHeader", {});
    EXPECT_EQ(runtime::getField(first, "fileName").stringValue(), "page.json");
    EXPECT_TRUE(runtime::getField(first, "data").stringValue().empty());
}

namespace {

// The archive as a ZIP64 writer ends it: a ZIP64 end record and its locator before the end
// record, whose directory fields say that the ZIP64 record holds them.
std::string withZip64End(std::string z) {
    const size_t end = z.rfind("PK\x05\x06");
    const std::string classic = z.substr(end);
    // Reads a little-endian value from the end record. Going through uint8_t keeps bytes of 0x80
    // and up from turning negative where char is signed, and the top byte is widened to uint32_t
    // first so that shifting it by 24 cannot overflow an int.
    auto at32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(classic[at]) | static_cast<uint8_t>(classic[at + 1]) << 8 |
                                     static_cast<uint8_t>(classic[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(classic[at + 3])) << 24);
    };
    // Takes the low byte of the count, so the archive passed in must have at most 255 entries; the
    // cases here have one.
    const uint32_t count = static_cast<uint8_t>(classic[10]);
    std::string records;
    testzip::put32(records, 0x06064B50);
    // The size leaves out the signature and the size field itself: 56 - 12 = 44. The 64-bit values
    // here are written as a low half and a zero high half.
    testzip::put32(records, 44), testzip::put32(records, 0);  // size of the rest
    testzip::put16(records, 45), testzip::put16(records, 45);
    testzip::put32(records, 0), testzip::put32(records, 0);  // disks
    for (int twice = 0; twice < 2; ++twice) testzip::put32(records, count), testzip::put32(records, 0);
    testzip::put32(records, at32(12)), testzip::put32(records, 0);
    testzip::put32(records, at32(16)), testzip::put32(records, 0);
    testzip::put32(records, 0x07064B50);
    testzip::put32(records, 0);
    // The ZIP64 record takes the place where the classic end record stood, so that old position is
    // its offset.
    testzip::put32(records, static_cast<uint32_t>(end)), testzip::put32(records, 0);
    testzip::put32(records, 1);
    std::string ending;
    testzip::put32(ending, 0x06054B50);
    testzip::put32(ending, 0);
    // Both 16-bit entry counts in one write, each 0xFFFF; the directory's size and offset follow,
    // also at their largest.
    testzip::put32(ending, 0xFFFFFFFF);
    testzip::put32(ending, 0xFFFFFFFF);
    testzip::put32(ending, 0xFFFFFFFF);
    testzip::put16(ending, 0);
    return z.substr(0, end) + records + ending;
}

}  // namespace

// The end record is searched back from the end of the data: bytes after it (a download's
// padding, a signature block) and a stray signature among them do not hide it.
TEST(Zip, TheEndRecordIsFoundWithBytesAfterIt) {
    const std::vector<testzip::Entry> mixed = {{.name = "a.json", .content = "{\"x\":1}"}, {.name = "b.png", .content = noise(700), .method = 0}};
    const std::vector<testzip::Entry> streamed = {{.name = "a.json", .content = "{\"x\":1}", .method = 0, .descriptor = true, .streamed = true},
                                                  {.name = "b.png", .content = noise(700), .method = 0, .descriptor = true, .streamed = true}};
    std::string commented = testzip::buildWithDirectory(mixed);
    // Sets the low byte of the comment length to 10, the length of "a comment!"; the five bytes of
    // noise after it belong to no record.
    commented[commented.size() - 2] = 10;
    commented += "a comment!" + noise(5);
    // A stray end record after the real one, whose directory holds no entry header.
    std::string stray;
    testzip::put32(stray, 0x06054B50);
    testzip::put32(stray, 0);
    testzip::put16(stray, 1), testzip::put16(stray, 1);
    // Claims a directory of 46 bytes, the size of one header without a name. Counted back from the
    // stray record, that falls inside the 60 bytes of noise put before it, so the reader finds no
    // directory signature and must keep searching.
    testzip::put32(stray, 46), testzip::put32(stray, 0);
    testzip::put16(stray, 0);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"bytes after the end record", testzip::buildWithDirectory(mixed) + noise(100)},
        {"stored entries written to a stream, bytes after", testzip::buildWithDirectory(streamed) + std::string(300, '\0')},
        {"a comment, then bytes after it", commented},
        {"a stray end record after the real one", testzip::buildWithDirectory(mixed) + noise(60) + stray + noise(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectAJsonAndAPicture(c.bytes);
    }
    // A record whose comment would run past the data is no end record: the local headers
    // are walked, and the central directory ends them.
    std::string overlong = testzip::buildWithDirectory(mixed);
    // The last byte is the high half of the comment length, so the record now declares 256 bytes
    // of comment where none follow. Both entries have their sizes in the local headers, so the
    // walk can still find them.
    overlong[overlong.size() - 1] = 1;
    EXPECT_EQ(entriesOf(Zip::readZip(overlong)).size(), 2u);
}

TEST(Zip, Zip64ArchivesAreRefusedAsSuch) {
    // Sizes in the headers at their largest, the real ones in a ZIP64 extra field.
    std::string sizes;
    // Two 64-bit values of 5, the length of "hello" before and after storing, make a 16-byte
    // payload.
    for (int k = 0; k < 2; ++k) testzip::put32(sizes, 5), testzip::put32(sizes, 0);
    const testzip::Entry deferred{.name = "a", .content = "hello", .method = 0, .extra = testzip::field(0x0001, sizes),
                                  .size = 0xFFFFFFFF, .compressedSize = 0xFFFFFFFF};
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"sizes deferred, walked", testzip::build({deferred})},
        {"sizes deferred, with a directory", testzip::buildWithDirectory({deferred})},
        {"a ZIP64 end record", withZip64End(testzip::buildWithDirectory({{.name = "a", .content = "hello"}}))},
        {"a ZIP64 end record, bytes after", withZip64End(testzip::buildWithDirectory({{.name = "a", .content = "hello"}})) + noise(40)},
    };
    // The refusal must name ZIP64 itself; without that check, sizes of 0xFFFFFFFF would look like
    // an oversized entry or data cut short.
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.bytes, true), "ZIP64 archives are not read") << c.what;
}

// Writers that align each entry's data pad its extra-field block with one to three bytes
// that are no field, after the fields or as the whole block.
TEST(Zip, AlignmentPaddingAfterTheExtraFieldsIsSkipped) {
    for (const std::string& fields : {std::string(), testzip::field(0xCAFE, "ab")})
        for (char fill : {'\0', '\xFF'})
            for (size_t padding = 1; padding <= 3; ++padding) {
                SCOPED_TRACE(std::to_string(fields.size()) + " bytes of fields, " + std::to_string(padding) + " of padding " +
                             std::to_string(static_cast<uint8_t>(fill)));
                const std::string extra = fields + std::string(padding, fill);
                // The first archive is walked through its local headers and the second read
                // through its directory. The builder writes the extra block to the local header
                // alone, so in the second the reader must still skip it there to reach the data.
                for (const std::string& bytes : {testzip::build({{.name = "a.json", .content = "{\"x\":1}", .method = 0, .extra = extra}}),
                                                 testzip::buildWithDirectory({{.name = "a.json", .content = "{\"x\":1}", .extra = extra},
                                                                              {.name = "b.png", .content = noise(700), .method = 0, .extra = extra}})}) {
                    std::vector<Ref<ZipEntry>> entries;
                    ASSERT_NO_THROW(entries = entriesOf(Zip::unzip(Zip::readZip(bytes))));
                    ASSERT_GE(entries.size(), 1u);
                    EXPECT_EQ(entries[0]->data, "{\"x\":1}");
                    // Padding must not be reported as a field: the count stays at zero or one
                    // whatever the fill byte.
                    EXPECT_EQ(entries[0]->extraFields.size(), fields.empty() ? 0u : 1u);
                    if (entries.size() > 1) EXPECT_EQ(entries[1]->data, noise(700));
                }
            }
}

// An end record counts at most 65,535 entries; at that count it still counts them, unless a
// ZIP64 record is there to hold the count.
TEST(Zip, AnArchiveOfAsManyEntriesAsTheEndRecordCountsReads) {
    std::vector<testzip::Entry> entries;
    for (int i = 0; i < 0xFFFF; ++i) entries.push_back({.name = std::to_string(i), .content = "", .method = 0});
    // Hides the helper of the same name for the rest of this test.
    std::vector<Ref<ZipEntry>> read;
    ASSERT_NO_THROW(read = entriesOf(Zip::readZip(testzip::buildWithDirectory(entries))));
    ASSERT_EQ(read.size(), 0xFFFFu);
    EXPECT_EQ(read.front()->fileName, "0");
    EXPECT_EQ(read.back()->fileName, "65534");
}

// Records in the comment that point at the directory with one entry too many are tried and
// passed over on the way back to the real one, each without walking the directory again.
TEST(Zip, DecoyEndRecordsInTheCommentCostNoWalkEach) {
    // Each decoy takes 22 bytes and a comment holds at most 65,535, so n can be at most 2,978.
    auto withDecoys = [](size_t n) {
        std::vector<testzip::Entry> entries;
        for (size_t i = 0; i < n; ++i) entries.push_back({.name = "e" + std::to_string(i), .content = "x", .method = 0});
        std::string z = testzip::buildWithDirectory(entries);
        const size_t realEnd = z.size() - 22;
        const uint32_t directory = static_cast<uint8_t>(z[realEnd + 16]) | static_cast<uint8_t>(z[realEnd + 17]) << 8 |
                                   static_cast<uint8_t>(z[realEnd + 18]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(z[realEnd + 19])) << 24;
        std::string comment;
        for (size_t k = 0; k < n; ++k) {
            // The decoy's position in the finished archive. Using it below makes the declared
            // directory end right at the decoy, so offset and size agree and the count of n + 1 is
            // what gives the decoy away.
            const size_t at = z.size() + comment.size();
            testzip::put32(comment, 0x06054B50);
            testzip::put32(comment, 0);
            testzip::put16(comment, static_cast<uint32_t>(n + 1)), testzip::put16(comment, static_cast<uint32_t>(n + 1));
            testzip::put32(comment, static_cast<uint32_t>(at - directory));
            testzip::put32(comment, directory);
            testzip::put16(comment, 0);
        }
        // The comment length is written low byte first: 2,500 decoys make 55,000 bytes, 0xD6D8,
        // stored as 0xD8 and 0xD6.
        z[z.size() - 2] = static_cast<char>(comment.size() & 0xFF);
        z[z.size() - 1] = static_cast<char>(comment.size() >> 8);
        return z + comment;
    };
    EXPECT_EQ(Zip::readZip(withDecoys(2500))->length(), 2500) << "2,500 decoys fill most of a comment";
    // Entries and decoys grow together, so walking the directory again for each decoy would cost n
    // times n steps, and twice the n would take about four times as long.
    EXPECT_TRUE(support::growsLinearly([&](size_t n) { EXPECT_EQ(Zip::readZip(withDecoys(n))->length(), static_cast<int32_t>(n)); }, 25));
}
