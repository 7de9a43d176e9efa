// The decoder that works ahead on its own thread hands out what reading the file directly
// gives: the same samples whatever the pieces asked for, restarts at exact frames, the
// restart's limit, and the same stop where a file ends early.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "openfl/media/StreamDecoder.h"
#include "openfl/media/VorbisFile.h"

using openfl::media::StreamDecoder;
using openfl::media::VorbisFile;
namespace fs = std::filesystem;

namespace {

class StreamDecoderTest : public ::testing::Test {
protected:
    // The clip is 3 seconds at 44100 Hz, about 132300 frames. It is noise, so samples taken from a
    // wrong position do not match by chance, as they could in silence or a steady tone.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lumen-decoder-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        clip = (dir / "noise.ogg").string();
        const std::string cmd = "sox -q -n -r 44100 -c 2 " + clip + " synth 3 whitenoise vol 0.5";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    void TearDown() override {
        // With an error code the removal reports a failure there instead of throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::unique_ptr<VorbisFile> open(const std::string& path) {
        std::string error;
        auto file = VorbisFile::open(path, error);
        // An ASSERT would not compile here, since it returns without a value and this function has
        // to return one.
        EXPECT_TRUE(file) << error;
        return file;
    }
    // `count` frames read directly from `frame` on.
    std::vector<int16_t> direct(const std::string& path, int64_t frame, int64_t count, VorbisFile::Stop& stop) {
        auto file = open(path);
        EXPECT_TRUE(file->seek(frame));
        // Lengths count frames, while the buffer holds two samples per frame, one for each
        // channel. Shrinking it to what was read lets a short read show up in the size of the
        // result.
        std::vector<int16_t> out(static_cast<size_t>(count * 2));
        out.resize(static_cast<size_t>(file->read(out.data(), count, stop) * 2));
        return out;
    }
    // The same through the decoder, in pieces of the given sizes, in turn.
    static std::vector<int16_t> pieces(StreamDecoder& d, int64_t count, const std::vector<int64_t>& sizes, VorbisFile::Stop& stop) {
        std::vector<int16_t> out;
        stop = VorbisFile::Stop::None;
        for (size_t i = 0; static_cast<int64_t>(out.size()) < count * 2 && stop == VorbisFile::Stop::None; ++i) {
            // Takes the next size in turn, starting over after the last, but never more than the
            // frames still missing, so the last piece may be smaller.
            const int64_t want = std::min(sizes[i % sizes.size()], count - static_cast<int64_t>(out.size()) / 2);
            std::vector<int16_t> piece(static_cast<size_t>(want * 2));
            const int64_t got = d.read(piece.data(), want, stop);
            out.insert(out.end(), piece.begin(), piece.begin() + got * 2);
            // A short read ends the loop even if no stop was reported; otherwise a read that gives
            // nothing would repeat forever.
            if (got < want) break;
        }
        return out;
    }
    fs::path dir;
    std::string clip;
};

TEST_F(StreamDecoderTest, GivesTheFilesSamplesAcrossPiecesAndRestarts) {
    // One decoder serves all the cases, so each restart has to leave behind whatever was decoded
    // for the case before. The direct reads open the clip on their own and do not move this
    // decoder's file.
    StreamDecoder d(open(clip));
    const int64_t total = open(clip)->frames();
    // Makes sure that the cases fit: the one from 54321 ends at frame 84321, and the one of 70000
    // frames at 71000.
    ASSERT_GT(total, 100000);
    struct Case {
        const char* what;
        int64_t from, count;
        std::vector<int64_t> sizes;
    };
    const Case cases[] = {
        {"from the start in uneven pieces", 0, total, {735, 1, 16384, 4097}},
        {"from a frame mid-clip", 54321, 30000, {1024}},
        {"a piece larger than what is decoded ahead", 1000, 70000, {70000}},
        {"back to the start", 0, 5000, {5000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VorbisFile::Stop expectedStop, stop;
        const auto expected = direct(clip, c.from, c.count, expectedStop);
        ASSERT_TRUE(d.restart(c.from, c.count));
        EXPECT_EQ(pieces(d, c.count, c.sizes, stop), expected);
        EXPECT_EQ(stop, expectedStop);
        // The restart's limit: nothing past it.
        int16_t more[2];
        // In the cases that end mid-clip there are more frames in the file, so a result of 0 comes
        // from the limit and not from the end of the file.
        EXPECT_EQ(d.read(more, 1, stop), 0);
    }
}

TEST_F(StreamDecoderTest, AFileCutShortStopsWhereReadingItDirectlyStops) {
    const int64_t total = open(clip)->frames();
    const std::string cut = (dir / "cut.ogg").string();
    {
        std::ifstream in(clip, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The temporary stream is flushed and closed at the end of this statement, so the half
        // file is complete before it is opened for reading.
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    VorbisFile::Stop expectedStop, stop;
    const auto expected = direct(cut, 0, total, expectedStop);
    // The direct read must really come up short, or the comparisons below would say nothing about
    // a file that ends early.
    ASSERT_LT(static_cast<int64_t>(expected.size()) / 2, total);
    StreamDecoder d(open(cut));
    // The restart asks for the full clip's frames, so the limit lies beyond the cut and the end of
    // the data is what stops the reading.
    ASSERT_TRUE(d.restart(0, total));
    EXPECT_EQ(pieces(d, total, {2048}, stop), expected);
    EXPECT_EQ(stop, expectedStop);
}

}  // namespace
