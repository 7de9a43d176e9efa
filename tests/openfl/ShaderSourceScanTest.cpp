/*
 * Checks the text scanner for shader sources: which uniforms it reports, where it finds the
 * version line, and what is left once precision statements are removed. Small sources pin down the
 * exact results, and sources of up to several megabytes bound the time taken.
 */
#include "openfl/display/ShaderSourceScan.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using openfl::display::ShaderSourceScan;

namespace {

// Every uniform found, as "type name size" lines.
std::string uniforms(const std::string& text) {
    std::string out;
    // The callback runs once per declared name, so "a, b[3]" gives two lines with the same type; a
    // name without an array size counts as 1.
    ShaderSourceScan::forEachUniform(text, [&](std::string_view type, std::string_view name, int32_t size) {
        out += std::string(type) + " " + std::string(name) + " " + std::to_string(size) + "\n";
    });
    return out;
}

}  // namespace

TEST(ShaderSourceScan, UniformDeclarationsAreReadAsTheCompilerReadsThem) {
    // A malformed name is skipped without losing the good ones after it: in "a[x], b[], c d, , e"
    // only e is left. A declaration with no semicolon gives nothing.
    const struct {
        const char* text;
        const char* found;
    } cases[] = {
        {"uniform float amount;", "float amount 1\n"},
        {"uniform highp vec2 a, b[3];", "vec2 a 1\nvec2 b 3\n"},
        {"uniform\n  mediump\tsampler2D  mask ;", "sampler2D mask 1\n"},
        {"uniform lowpx c;", "lowpx c 1\n"},               // not a precision word
        {"uniform lowp d;", "lowp d 1\n"},                 // a precision word with no type after it is the type
        {"uniform vec2 far[99999999999];", "vec2 far 1\n"},  // too large for an int
        {"uniform float a[x], b[], c d, , e;", "float e 1\n"},
        {"myuniform float x; uniform_x float y;", ""},
        {"uniform float x", ""},
        {"uniform;uniform float y;", "float y 1\n"},
        {"uniform float ;uniform int z;", "int z 1\n"},
        {"attribute float a; uniform float t; void main() {}", "float t 1\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(uniforms(c.text), c.found) << c.text;
}

TEST(ShaderSourceScan, VersionAndPrecisionLines) {
    const auto line = ShaderSourceScan::versionLine("// x\n  #version 330\nvoid main() {}");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->begin, 5u);
    EXPECT_EQ(line->end, 20u);
    EXPECT_FALSE(ShaderSourceScan::versionLine("// #version 330\n"));
    // With no newline to include, the end is the length of the text, 12.
    EXPECT_EQ(ShaderSourceScan::versionLine("#version 100")->end, 12u);

    // Blanks before a removed statement go with it, but the newline after it stays. "precision a;"
    // lacks a second word and is kept.
    EXPECT_EQ(ShaderSourceScan::withoutPrecision("precision mediump float;\n  precision highp int; int x;\nprecisionx a b;\nprecision a;\n"),
              "\n int x;\nprecisionx a b;\nprecision a;\n");
}

// A mod's shader may be long and broken: each reading takes one pass, however it is cut.
TEST(ShaderSourceScan, LongBrokenSourcesAreReadInOnePass) {
    std::string noEnd, manyKeywords, longLine;
    for (int i = 0; i < 20000; ++i) noEnd += "uniform float a, b, c ";
    for (int i = 0; i < 200000; ++i) manyKeywords += "uniform ";
    longLine = std::string(4 << 20, 'x');
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(uniforms(noEnd), "");
    EXPECT_EQ(uniforms(manyKeywords + ";"), "");
    EXPECT_FALSE(ShaderSourceScan::versionLine(longLine));
    // No semicolon ever closes the statement, so nothing is removed: the 10 characters of
    // "precision " and the 4 MB line remain.
    EXPECT_EQ(ShaderSourceScan::withoutPrecision("precision " + longLine).size(), longLine.size() + 10);
    // A scanner that searched to the end of the text again from each of the 200000 keywords would
    // take time growing with the square of the length.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}
