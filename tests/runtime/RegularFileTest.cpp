// The one rule for opening files outside data names: a regular file is read whole, anything
// else is no file at once, never a wait for a writer or a read that does not end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "runtime/RegularFile.h"
#include "support/NotAFile.h"
#include "support/TextFiles.h"

using runtime::RegularFile;
using support::NotAFile;

namespace {

// Gives each test a new, empty folder and removes it with its contents afterwards, so no test sees
// another's files.
class RegularFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it chose over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/lumen-regular-XXXXXX";
        root_ = mkdtemp(pattern);
    }
    void TearDown() override {
        // With an error code, remove_all reports a failed clean-up here instead of throwing.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    std::string at(const char* name) const { return (root_ / name).string(); }

    std::filesystem::path root_;
};

}  // namespace

TEST_F(RegularFiles, ARegularFileReadsWholeAndALinkToOneToo) {
    // 200,003 bytes with a distinct ending, so that a read cut short would not compare equal.
    const std::string text = std::string(200000, 'a') + "end";
    support::writeText(at("file.txt"), text);
    support::writeText(at("empty.txt"), "");
    std::filesystem::create_symlink(at("file.txt"), at("link.txt"));
    for (const char* name : {"file.txt", "link.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(RegularFile::is(at(name)));
        EXPECT_EQ(RegularFile::size(at(name)), text.size());
        EXPECT_EQ(RegularFile::read(at(name)), text);
        std::FILE* stream = RegularFile::openStream(at(name));
        ASSERT_NE(stream, nullptr);
        // The fourth byte stays zero and ends the string after three bytes are read.
        char head[4] = {};
        EXPECT_EQ(std::fread(head, 1, 3, stream), 3u);
        EXPECT_STREQ(head, "aaa");
        std::fclose(stream);
    }
    // An empty file gives an empty text, while a missing one gives no value, so callers can tell
    // them apart.
    EXPECT_EQ(RegularFile::read(at("empty.txt")), "");
    EXPECT_EQ(RegularFile::read(at("missing.txt")), std::nullopt);
    EXPECT_EQ(RegularFile::read(""), std::nullopt);
}

TEST_F(RegularFiles, APipeAFolderAndADeviceAreNoFileAtOnce) {
    for (NotAFile kind : {NotAFile::Pipe, NotAFile::Folder, NotAFile::Device}) {
        SCOPED_TRACE(support::nameOf(kind));
        const std::string path = at("thing");
        support::putNotAFile(path, kind);
        // Makes sure the refusals below come from the kind of thing at the path, not from nothing
        // being there.
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_FALSE(RegularFile::is(path));
        EXPECT_EQ(RegularFile::size(path), std::nullopt);
        EXPECT_EQ(RegularFile::open(path), -1);
        EXPECT_EQ(RegularFile::openStream(path), nullptr);
        EXPECT_EQ(RegularFile::read(path), std::nullopt);  // a wait here is the test's time-out
    }
}
