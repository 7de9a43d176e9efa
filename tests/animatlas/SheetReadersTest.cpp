/*
 * Writes small sheets and pictures into the test's game folder, reads them through
 * AtlasSpriteFrames and compares the frames, flattened into one line of text per atlas. The sheets
 * are Sparrow XML, JSON, property lists and createjs sheet scripts. An atlas is cached with the
 * graphic of its picture, so a test that reuses a picture clears the bitmap cache when it needs
 * the next sheet read anew. A refused sheet shows as a null or empty atlas with a line on stdout,
 * a malformed one as a ScriptException.
 */
#include <gtest/gtest.h>

#include <functional>

#include "animatlas/AtlasFolder.h"
#include "animatlas/frames/AtlasSpriteFrames.h"
#include "runtime/Access.h"
#include "runtime/JsonReader.h"
#include "runtime/Registry.h"
#include "runtime/ScriptException.h"

using animatlas::frames::AtlasSpriteFrames;
using flixel::graphics::frames::FlxFrame;
using runtime::Dynamic;

namespace {

// name: region / source size / offset / angle / flips
std::string frameText(const FlxFrame& f) {
    // snprintf cuts a longer text at the buffer's size instead of writing past it, so a very long
    // frame name would show up as a failed comparison.
    char s[200];
    auto n = [](double v) { return v + 0.0; };  // -0 prints as 0
    std::snprintf(s, sizeof s, "%s:%g,%g,%g,%g/%gx%g/%g,%g/%g%s%s", f.name.c_str(), n(f.frame->x), n(f.frame->y), n(f.frame->width),
                  n(f.frame->height), n(f.sourceSize->x), n(f.sourceSize->y), n(f.offset->x), n(f.offset->y), n(f.angle), f.flipX ? " fx" : "",
                  f.flipY ? " fy" : "");
    return s;
}

// A missing atlas prints as "null" and an atlas without frames as an empty string, which lets the
// cases tell a refused read from one that merely found nothing. Frames keep the order of the
// atlas, so the expected texts depend on that order too.
std::string framesText(const AtlasSpriteFrames::Atlas& atlas) {
    if (!atlas) return "null";
    std::string out;
    for (const auto& f : atlas->frames) out += (out.empty() ? "" : " | ") + frameText(*f);
    return out;
}

// A property-list sheet of the frames' and the metadata's entries.
std::string plist(const std::string& frames, const std::string& metadata) {
    return "<plist><dict><key>frames</key><dict>" + frames + "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>";
}

class SheetReaders : public testatlas::GameFolder {
protected:
    // Reads the given elements as a complete Sparrow sheet over a 64 x 64 picture and returns its
    // frames as text. The files are overwritten on each call, so cases can run in a loop; a
    // ScriptException of the reader passes through to the caller.
    std::string sparrow(const std::string& subTextures) {
        flixel::FlxG::bitmap()->clearCache();  // a new graphic, so nothing is found cached
        write("assets/s/sheet.png", png(64, 64));
        write("assets/s/sheet.xml", "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"sheet.png\">" + subTextures + "</TextureAtlas>");
        return framesText(AtlasSpriteFrames::fromSparrow(Dynamic("assets/s/sheet.xml")));
    }
    // Runs the same read for its failure: the frames are dropped and the exception's message is
    // returned, or "no error" if the sheet was accepted.
    std::string sparrowError(const std::string& subTextures) {
        try {
            sparrow(subTextures);
        } catch (const runtime::ScriptException& e) {
            return e.what();
        }
        return "no error";
    }
};

}  // namespace

TEST_F(SheetReaders, SparrowFrames) {
    // Without a frame size, a rotated 20x10 region gets the source size 10x20 and the angle -90;
    // with frameWidth and frameHeight given, 30x16 is kept as it stands. Offsets are the negated
    // frameX and frameY, so -3,-5 becomes 3,5. Flags count when they are exactly "true": neither
    // "True" nor "yes" sets one. The short names w and h work like width and height, and 1.5px
    // reads as 1.5.
    struct Case {
        std::string sub;
        std::string frame;
    } cases[] = {
        {R"(<SubTexture name="a" x="1" y="2" width="20" height="10"/>)", "a:1,2,20,10/20x10/0,0/0"},
        {R"(<SubTexture name="r" x="0" y="0" width="20" height="10" rotated="true"/>)", "r:0,0,20,10/10x20/0,0/-90"},
        {R"(<SubTexture name="R" x="0" y="0" width="20" height="10" rotated="True"/>)", "R:0,0,20,10/20x10/0,0/0"},
        {R"(<SubTexture name="t" x="0" y="0" width="20" height="10" frameX="-3" frameY="-5" frameWidth="30" frameHeight="16"/>)",
         "t:0,0,20,10/30x16/3,5/0"},
        {R"(<SubTexture name="tr" x="0" y="0" width="20" height="10" frameX="-3" frameY="-5" frameWidth="30" frameHeight="16" rotated="true"/>)",
         "tr:0,0,20,10/30x16/3,5/-90"},
        {R"(<SubTexture name="wh" x="1.5px" y="2" w="8" h="9" flipX="true" flipY="yes"/>)", "wh:1.5,2,8,9/8x9/0,0/0 fx"},
    };
    for (const Case& c : cases) EXPECT_EQ(sparrow(c.sub), c.frame) << c.sub;
}

TEST_F(SheetReaders, SparrowEmptyFramesAndMissingAttributes) {
    write("assets/s/sheet.png", png(64, 64));
    write("assets/s/sheet.xml", R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="gap" x="0" y="0" width="0" height="7"/>
        <SubTexture name="b" x="0" y="0" width="2" height="2"/><Other name="c" x="0" y="0" width="2" height="2"/></TextureAtlas>)");
    auto atlas = AtlasSpriteFrames::fromSparrow(Dynamic("assets/s/sheet.xml"));
    ASSERT_TRUE(atlas);
    // Two frames from three elements: Other is skipped, while the region without width still takes
    // a place in the list.
    ASSERT_EQ(atlas->frames.size(), 2u);
    // The frame of an empty region loses its name, so a lookup of "gap" finds nothing. Its zero
    // width is raised to 1 in the source size, and the height of 7 stays.
    EXPECT_TRUE(atlas->frames[0]->name.empty());
    EXPECT_EQ(atlas->frames[0]->sourceSize->x, 1);
    EXPECT_EQ(atlas->frames[0]->sourceSize->y, 7);
    EXPECT_FALSE(atlas->getByName("gap"));

    // The attributes are demanded in sets. Once width is there, height must follow; once the short
    // w is there, h must follow, and a height beside it does not stand in. In the same way a lone
    // frameX makes frameY required.
    EXPECT_EQ(sparrowError(R"(<SubTexture name="a" x="0" y="0" width="2"/>)"), "SubTexture is missing attribute height");
    EXPECT_EQ(sparrowError(R"(<SubTexture x="0" y="0" width="2" height="2"/>)"), "SubTexture is missing attribute name");
    EXPECT_EQ(sparrowError(R"(<SubTexture name="a" x="0" y="0" w="2" height="2"/>)"), "SubTexture is missing attribute h");
    EXPECT_EQ(sparrowError(R"(<SubTexture name="a" x="0" y="0" width="2" height="2" frameX="1"/>)"),
              "SubTexture is missing attribute frameY");
}

// The same two frames are read from an object keyed by frame name and from an array whose entries
// carry a filename, and both must give the same text. The turned frame swaps its region from 30x50
// to 50x30, but its source size stays 40x60. The offset 3,4 comes from the x and y of
// spriteSourceSize; its w and h of 1 leave no trace in the result.
TEST_F(SheetReaders, JsonHashAndArrayForms) {
    const char* entry = R"({"frame":{"x":1,"y":2,"w":30,"h":50},"rotated":%s,"sourceSize":{"w":40,"h":60},"spriteSourceSize":{"x":3,"y":4,"w":1,"h":1}})";
    char plain[300], turned[300];
    std::snprintf(plain, sizeof plain, entry, "false");
    std::snprintf(turned, sizeof turned, entry, "true");
    std::string hash = std::string(R"({"frames":{"idle0":)") + plain + R"(,"spin0":)" + turned + R"(},"meta":{"image":"sheet.png"}})";
    // Adding 1 skips the opening brace of the formatted entry, so that the filename can be put in
    // front of its other fields inside a new brace.
    std::string array = std::string(R"({"frames":[)") + R"({"filename":"idle0",)" + (plain + 1) + R"(,{"filename":"spin0",)" + (turned + 1) +
                        R"(],"meta":{"image":"sheet.png"}})";
    write("assets/j/sheet.png", png(64, 64));
    write("assets/j/hash.json", hash);
    std::string expected = "idle0:1,2,30,50/40x60/3,4/0 | spin0:1,2,50,30/40x60/3,4/-90";
    EXPECT_EQ(framesText(AtlasSpriteFrames::fromJson(Dynamic("assets/j/hash.json"))), expected);
    // The array form names the same picture, so without this the atlas of the hash form could come
    // back and the comparison would prove nothing.
    flixel::FlxG::bitmap()->clearCache();
    write("assets/j/array.json", array);
    EXPECT_EQ(framesText(AtlasSpriteFrames::fromJson(Dynamic("assets/j/array.json"))), expected);
    flixel::FlxG::bitmap()->clearCache();
    // This reader takes the JSON text itself, which has no folder to find a picture in, so the
    // picture's path is passed along.
    EXPECT_EQ(framesText(AtlasSpriteFrames::fromEdgeAnimate(Dynamic(array), Dynamic("assets/j/sheet.png"))), expected);

    // Capturing has to begin before the call that prints, and GetCapturedStdout ends it.
    // Googletest permits one capture of stdout at a time, so each one must be ended before the
    // next begins.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(AtlasSpriteFrames::fromEdgeAnimate(Dynamic(array)));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("The Path isn't a String but a Json, you need to set an image if you use Jsons!"),
              std::string::npos);
    EXPECT_FALSE(AtlasSpriteFrames::fromJson(Dynamic("assets/j/none.json")));

    // Only the game's own assets count; a mod file of the same text does not.
    write("mods/m/hash.json", hash);
    write("mods/m/sheet.png", png(64, 64));
    EXPECT_FALSE(AtlasSpriteFrames::fromJson(Dynamic("mods/m/hash.json")));
    write("mods/m/sheet.xml", R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="m" x="0" y="0" width="2" height="2"/></TextureAtlas>)");
    // The Sparrow reader, unlike the JSON one, does accept a sheet from the mods folder.
    EXPECT_EQ(framesText(AtlasSpriteFrames::fromSparrow(Dynamic("mods/m/sheet.xml"))), "m:0,0,2,2/2x2/0,0/0");

    // The frame has neither sourceSize nor spriteSourceSize, which must throw. The sheet names a
    // picture no earlier sheet has used, so no atlas cached before can answer in its place, and
    // the picture is written so that its absence is not the cause.
    write("assets/j/broken.json", R"({"frames":{"a":{"frame":{"x":0,"y":0,"w":1,"h":1}}},"meta":{"image":"other.png"}})");
    write("assets/j/other.png", png(8, 8));
    EXPECT_THROW(AtlasSpriteFrames::fromJson(Dynamic("assets/j/broken.json")), runtime::ScriptException);
}

// The cache goes by picture, not by sheet file. The second sheet names the same picture, so it
// gets the very atlas of the first, and its own frame "two" never appears. This is why other tests
// clear the cache between sheets.
TEST_F(SheetReaders, CachedPerGraphic) {
    write("assets/s/sheet.png", png(64, 64));
    write("assets/s/one.xml", R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="one" x="0" y="0" width="2" height="2"/></TextureAtlas>)");
    write("assets/s/two.xml", R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="two" x="0" y="0" width="2" height="2"/></TextureAtlas>)");
    auto first = AtlasSpriteFrames::fromSparrow(Dynamic("assets/s/one.xml"));
    auto second = AtlasSpriteFrames::fromSparrow(Dynamic("assets/s/two.xml"));
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(framesText(second), "one:0,0,2,2/2x2/0,0/0");
    write("assets/s/bad.xml", "<TextureAtlas");
    // A sheet that exists but is no well-formed XML throws, whereas a sheet that does not exist
    // gives a null atlas.
    EXPECT_THROW(AtlasSpriteFrames::fromSparrow(Dynamic("assets/s/bad.xml")), runtime::ScriptException);
    EXPECT_FALSE(AtlasSpriteFrames::fromSparrow(Dynamic("assets/s/missing.xml")));
}

TEST_F(SheetReaders, PropertyListSheets) {
    write("assets/p/sheet.png", png(64, 64));
    write("assets/p/starling.plist",
          plist("<key>a</key><dict><key>frame</key><string>{{1,2},{30,40}}</string><key>offset</key><string>{4,-2}</string>"
                "<key>sourceSize</key><string>{50,60}</string><key>rotated</key><true/></dict>",
                "<key>textureFileName</key><string>sheet.png</string>"));
    // The offset is worked out from the centres: half the room left in the source, plus the x
    // shift, minus the y shift. Here x is (50 - 30) / 2 + 4 = 14 and y is (60 - 40) / 2 + 2 = 12.
    // The size before turning, 30x40, is used for this, although the region itself becomes 40x30.
    EXPECT_EQ(framesText(AtlasSpriteFrames::fromStarling(Dynamic("assets/p/starling.plist"))), "a:1,2,40,30/50x60/14,12/-90");
    flixel::FlxG::bitmap()->clearCache();

    std::string cocosFrame =
        "<key>c</key><dict><key>textureRect</key><string>{{5,6},{7,8}}</string><key>spriteOffset</key><string>{1,1}</string>"
        "<key>spriteSourceSize</key><string>{9,9}</string></dict>";
    write("assets/p/cocos.plist", plist(cocosFrame, "<key>format</key><integer>3</integer><key>target</key><dict><key>name</key><string>sheet.png</string></dict>"));
    // The same sum under the keys of format 3: x is (9 - 7) / 2 + 1 = 2 and y is (9 - 8) / 2 - 1 =
    // -0.5. An odd difference leaves a half, which is not rounded. The picture is named by the
    // target dictionary here.
    EXPECT_EQ(framesText(AtlasSpriteFrames::fromCocos2D("assets/p/cocos.plist")), "c:5,6,7,8/9x9/2,-0.5/0");
    flixel::FlxG::bitmap()->clearCache();
    // Format 2 is a Starling sheet under another name.
    write("assets/p/two.plist",
          plist("<key>s</key><dict><key>frame</key><string>{{0,0},{3,4}}</string><key>offset</key><string>{0,0}</string>"
                "<key>sourceSize</key><string>{3,4}</string></dict>",
                "<key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string>"));
    EXPECT_EQ(framesText(AtlasSpriteFrames::fromCocos2D("assets/p/two.plist")), "s:0,0,3,4/3x4/0,0/0");
    flixel::FlxG::bitmap()->clearCache();

    // Without metadata a sheet is of the oldest layout, its picture named as the sheet.
    write("assets/p/nometa.plist", "<plist><dict><key>frames</key><dict/></dict></plist>");
    testing::internal::CaptureStdout();
    EXPECT_EQ(framesText(AtlasSpriteFrames::fromCocos2D("assets/p/nometa.plist")), "null");
    const std::string log = testing::internal::GetCapturedStdout();
    // The picture's path is the sheet's path with png in place of plist. It was not written, so
    // the line must name both files.
    EXPECT_NE(log.find("assets/p/nometa.plist: its picture assets/p/nometa.png is missing; the sheet is refused"), std::string::npos) << log;
    write("assets/p/noregion.plist", plist("<key>x</key><dict><key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{1,1}</string></dict>",
                                           "<key>textureFileName</key><string>sheet.png</string>"));
    // The entry lacks its region under the key frame. That is a malformed sheet, so it throws
    // instead of giving null; the picture it names does exist.
    EXPECT_THROW(AtlasSpriteFrames::fromStarling(Dynamic("assets/p/noregion.plist")), runtime::ScriptException);
}

// A trimmed frame sits in its source where the trimmed picture was: the sheets give the shift
// of its centre from the source's centre, y pointing up. The picture here is 10 x 6, cut
// from (4, 2) of a 16 x 16 source, so its centre lies 1 right of and 3 above the source's.
TEST_F(SheetReaders, TrimmedPlistFramesSitWhereTheirSourceHadThem) {
    const std::string starlingFrames =
        "<key>whole</key><dict><key>frame</key><string>{{0,0},{16,16}}</string><key>offset</key><string>{0,0}</string>"
        "<key>sourceSize</key><string>{16,16}</string></dict>"
        "<key>trimmed</key><dict><key>frame</key><string>{{16,0},{10,6}}</string><key>offset</key><string>{1,3}</string>"
        "<key>sourceSize</key><string>{16,16}</string></dict>";
    const std::string rotatedStarling =
        "<key>turned</key><dict><key>frame</key><string>{{30,0},{10,6}}</string><key>offset</key><string>{1,3}</string>"
        "<key>sourceSize</key><string>{16,16}</string><key>rotated</key><true/></dict>";
    // Format 3 marks a turned frame with textureRotated where the Starling keys say rotated. The
    // turned entry leaves spriteSize out, and it must still read like the others.
    const std::string cocosFrames =
        "<key>whole</key><dict><key>textureRect</key><string>{{0,0},{16,16}}</string><key>spriteOffset</key><string>{0,0}</string>"
        "<key>spriteSourceSize</key><string>{16,16}</string><key>spriteSize</key><string>{16,16}</string></dict>"
        "<key>trimmed</key><dict><key>textureRect</key><string>{{16,0},{10,6}}</string><key>spriteOffset</key><string>{1,3}</string>"
        "<key>spriteSourceSize</key><string>{16,16}</string><key>spriteSize</key><string>{10,6}</string></dict>"
        "<key>turned</key><dict><key>textureRect</key><string>{{30,0},{10,6}}</string><key>spriteOffset</key><string>{1,3}</string>"
        "<key>spriteSourceSize</key><string>{16,16}</string><key>textureRotated</key><true/></dict>";
    // The oldest layout, of source sizes as given: some writers stored them negative.
    const auto numberFramesOf = [](const std::string& original) {
        // The closing tag of the frame's dictionary is part of this text, so appending it finishes
        // an entry. Both frames share it because both come from a source of the same size.
        const std::string sizes = "<key>originalWidth</key><integer>" + original + "</integer><key>originalHeight</key><integer>" + original +
                                  "</integer></dict>";
        return "<key>whole</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer><key>width</key><integer>16</integer>"
               "<key>height</key><integer>16</integer><key>offsetX</key><real>0</real><key>offsetY</key><real>0</real>" +
               sizes +
               "<key>trimmed</key><dict><key>x</key><integer>16</integer><key>y</key><integer>0</integer><key>width</key><integer>10</integer>"
               "<key>height</key><integer>6</integer><key>offsetX</key><real>1</real><key>offsetY</key><real>3</real>" +
               sizes;
    };
    const std::string numberFrames = numberFramesOf("16");
    // The turned region 10x6 is stored as 6x10, but its offset must equal that of the trimmed
    // frame: x is (16 - 10) / 2 + 1 = 4 and y is (16 - 6) / 2 - 3 = 2. Taking the turned size by
    // mistake would give 6,0, so this expectation catches swapping the sides too early.
    const std::string whole = "whole:0,0,16,16/16x16/0,0/0", trimmed = "trimmed:16,0,10,6/16x16/4,2/0", turned = "turned:30,0,6,10/16x16/4,2/-90";
    const auto metadata = [](int format) {
        return "<key>format</key><integer>" + std::to_string(format) + "</integer><key>textureFileName</key><string>sheet.png</string>";
    };
    // Each layout describes the same picture in its own keys, so all of them share the expected
    // frames. Turned frames are added for formats 2 and 3 and for the plain Starling reader. The
    // lambdas give the readers one signature, as some take a Dynamic and others a string.
    const struct {
        const char* what;
        std::string text;
        std::function<AtlasSpriteFrames::Atlas(const std::string&)> read;
        std::string frames;
    } cases[] = {
        {"format 0", plist(numberFrames, metadata(0)), [](const std::string& f) { return AtlasSpriteFrames::fromCocos2D(f); },
         whole + " | " + trimmed},
        {"format 0, source sizes negative", plist(numberFramesOf("-16"), metadata(0)),
         [](const std::string& f) { return AtlasSpriteFrames::fromCocos2D(f); }, whole + " | " + trimmed},
        {"no metadata", "<plist><dict><key>frames</key><dict>" + numberFrames + "</dict></dict></plist>",
         [](const std::string& f) { return AtlasSpriteFrames::fromCocos2D(f); }, whole + " | " + trimmed},
        {"format 1", plist(starlingFrames, metadata(1)), [](const std::string& f) { return AtlasSpriteFrames::fromCocos2D(f); },
         whole + " | " + trimmed},
        {"format 2", plist(starlingFrames + rotatedStarling, metadata(2)), [](const std::string& f) { return AtlasSpriteFrames::fromCocos2D(f); },
         whole + " | " + trimmed + " | " + turned},
        {"format 3", plist(cocosFrames, metadata(3)), [](const std::string& f) { return AtlasSpriteFrames::fromCocos2D(f); },
         whole + " | " + trimmed + " | " + turned},
        {"Starling keys", plist(starlingFrames + rotatedStarling, "<key>textureFileName</key><string>sheet.png</string>"),
         [](const std::string& f) { return AtlasSpriteFrames::fromStarling(Dynamic(f)); }, whole + " | " + trimmed + " | " + turned},
    };
    for (const auto& c : cases) {
        // Every case uses the same picture path, so a cached atlas of the case before would
        // otherwise be returned without reading the new sheet.
        flixel::FlxG::bitmap()->clearCache();
        write("assets/t/sheet.png", png(64, 64));
        // The sheet and the picture must share their base name: the case without metadata names no
        // picture and finds sheet.png through sheet.plist.
        write("assets/t/sheet.plist", c.text);
        EXPECT_EQ(framesText(c.read("assets/t/sheet.plist")), c.frames) << c.what;
    }
}

// Sheets name their picture under one of three keys; one that names none is refused, and the
// line says which sheet.
TEST_F(SheetReaders, PlistSheetsNameTheirPicture) {
    const std::string frame = "<key>c</key><dict><key>textureRect</key><string>{{0,0},{2,2}}</string><key>spriteOffset</key><string>{0,0}</string>"
                              "<key>spriteSourceSize</key><string>{2,2}</string></dict>";
    const std::string starlingFrame = "<key>c</key><dict><key>frame</key><string>{{0,0},{2,2}}</string><key>offset</key><string>{0,0}</string>"
                                      "<key>sourceSize</key><string>{2,2}</string></dict>";
    const std::string format3 = "<key>format</key><integer>3</integer>";
    // The first three cases differ just in the key that names the picture and must read alike. The
    // last two name none. The format 2 case brings frames with Starling keys, since that format is
    // read through them, so that the missing name is the one thing wrong with the sheet.
    const struct {
        const char* what;
        std::string frames, metadata;
        const char* read;
    } cases[] = {
        {"textureFileName", frame, format3 + "<key>textureFileName</key><string>named.png</string>", "c:0,0,2,2/2x2/0,0/0"},
        {"realTextureFileName", frame, format3 + "<key>realTextureFileName</key><string>named.png</string>", "c:0,0,2,2/2x2/0,0/0"},
        {"target name", frame, format3 + "<key>target</key><dict><key>name</key><string>named.png</string></dict>", "c:0,0,2,2/2x2/0,0/0"},
        {"none in format 3", frame, format3 + "<key>size</key><string>{2,2}</string>", "null"},
        {"none in format 2", starlingFrame, "<key>format</key><integer>2</integer>", "null"},
    };
    for (const auto& c : cases) {
        flixel::FlxG::bitmap()->clearCache();
        write("assets/n/named.png", png(8, 8));
        // The file is named after the case, so the logged line can be matched to its own sheet,
        // for example "assets/n/none in format 3.plist: the sheet names no picture".
        const std::string file = "assets/n/" + std::string(c.what) + ".plist";
        write(file, plist(c.frames, c.metadata));
        testing::internal::CaptureStdout();
        EXPECT_EQ(framesText(AtlasSpriteFrames::fromCocos2D(file)), c.read) << c.what;
        // The capture is ended for accepted sheets too, although their output is not examined;
        // otherwise the next round could not begin its own.
        const std::string log = testing::internal::GetCapturedStdout();
        if (std::string(c.read) == "null") {
            EXPECT_NE(log.find(file + ": the sheet names no picture"), std::string::npos) << c.what << ": " << log;
        }
    }
}

TEST_F(SheetReaders, SheetScripts) {
    write("assets/e/hero.png", png(64, 64));
    // A sheet's name is the part before the dot with underscores turned into spaces, and its
    // frames are numbered from 0: Hero_Run gives Hero Run0 and Hero Run1. The sixth and seventh
    // numbers of a frame become its offset with the sign turned, so 2,3 gives -2,-3; a frame of
    // four numbers has the offset 0,0. The comment and the variable around the sheets add nothing.
    write("assets/e/sheet.js",
          "// made by a tool\n"
          "Hero_Run._SpriteSheet = new createjs.SpriteSheet({images: [\"hero.png\"], frames: [[0,0,10,12,0,2,3],[10,0,10,12]]});\n"
          "Hero.Run_SpriteSheet = new createjs.SpriteSheet({images: [\"hero.png\"], frames: [[20,0,5,5,0,0,0],[25,0,5,5]]});\n"
          "var other = 1;\n");
    // The second sheet is named "Hero", so its frames Hero0 and Hero1 do not clash.
    EXPECT_EQ(framesText(AtlasSpriteFrames::fromEaselJS("assets/e/sheet.js")),
              "Hero Run0:0,0,10,12/10x12/-2,-3/0 | Hero Run1:10,0,10,12/10x12/0,0/0 | Hero0:20,0,5,5/5x5/0,0/0 | Hero1:25,0,5,5/5x5/0,0/0");
    flixel::FlxG::bitmap()->clearCache();
    write("assets/e/clash.js",
          "A.x = new createjs.SpriteSheet({images: [\"hero.png\"], frames: [[0,0,1,1]]});\n"
          "A.y = new createjs.SpriteSheet({images: [\"hero.png\"], frames: [[5,5,2,2]]});\n");
    // Both sheets are named A, so both would make a frame A0. The first one is kept and the later
    // one, at 5,5, is dropped without an error.
    EXPECT_EQ(framesText(AtlasSpriteFrames::fromEaselJS("assets/e/clash.js")), "A0:0,0,1,1/1x1/0,0/0");
    flixel::FlxG::bitmap()->clearCache();
    write("assets/e/quoted.js", "A.x = new createjs.SpriteSheet({\"images\": [\"hero.png\"], \"frames\": [[3,4,5,6]]});\n");
    // Keys in quotes, as in strict JSON, are read the same as the bare keys of the scripts above.
    EXPECT_EQ(framesText(AtlasSpriteFrames::fromEaselJS("assets/e/quoted.js")), "A0:3,4,5,6/5x6/0,0/0");
    write("assets/e/broken.js", "A.x = new createjs.SpriteSheet({images: [\"hero.png\"], frames: [[0,0,1,1]});\n");
    // The list of frames lacks its closing bracket, so the object cannot be read and the whole
    // script throws.
    EXPECT_THROW(AtlasSpriteFrames::fromEaselJS("assets/e/broken.js"), runtime::ScriptException);
}

// Tools write their sheets indented inside a function, some with the sheet's object over
// several lines: the indentation is no part of the frames' names, and the object is read on
// past its first line.
TEST_F(SheetReaders, SheetScriptsIndentedAndOverSeveralLines) {
    write("assets/e/hero.png", png(64, 64));
    // The first sheet is indented with spaces on one line, the second with tabs over five lines,
    // and its frame list is itself broken across two. The wrapping function's first and last lines
    // hold brackets and braces of their own, which must not be taken for a sheet.
    write("assets/e/lib.js",
          "(function (lib, img, cjs, ss) {\n"
          "  Tutorial_Spritesheet._SpriteSheet = new createjs.SpriteSheet({images: [\"hero.png\"], frames: [[0,0,10,12]]});\n"
          "\t\tEte_Bitmap.x = new createjs.SpriteSheet({\n"
          "\t\t\timages: [\"hero.png\"],\n"
          "\t\t\tframes: [[10,0,4,4,0,1,1],\n"
          "\t\t\t\t[14,0,4,4]]\n"
          "\t\t});\n"
          "})(lib = lib||{}, images = images||{}, createjs = createjs||{}, ss = ss||{});\n");
    EXPECT_EQ(framesText(AtlasSpriteFrames::fromEaselJS("assets/e/lib.js")),
              "Tutorial Spritesheet0:0,0,10,12/10x12/0,0/0 | Ete Bitmap0:10,0,4,4/4x4/-1,-1/0 | Ete Bitmap1:14,0,4,4/4x4/0,0/0");
    // A fault inside an object over several lines is told at its line of the script.
    write("assets/e/broken.js", "// made by a tool\nA.x = new createjs.SpriteSheet({\n  frames: [[0,0,1,1]],\n  images: [\"he\\qro.png\"]\n});\n");
    try {
        AtlasSpriteFrames::fromEaselJS("assets/e/broken.js");
        // Records a failure when nothing was thrown, since the check of the message sits in the
        // handler and would then be passed over in silence.
        ADD_FAILURE() << "no error";
    } catch (const runtime::ScriptException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("sheet script on line 4: Invalid escape sequence", 0), 0u) << e.what();
    }
}

// A sheet whose picture is missing, or is no picture, is refused with a line naming the sheet
// and the picture, in every reader.
TEST_F(SheetReaders, ASheetWithoutItsPictureSaysSo) {
    const struct {
        const char* reader;
        std::string file, text;
        std::function<AtlasSpriteFrames::Atlas(const std::string&)> read;
        // The readers of a single sheet return null. A script may hold several sheets, so its
        // reader still returns an atlas, which is empty here because the one sheet in it was
        // refused.
        const char* refused;
    } cases[] = {
        {"Sparrow", "assets/m/sheet.xml", R"(<TextureAtlas imagePath="gone.png"><SubTexture name="a" x="0" y="0" width="2" height="2"/></TextureAtlas>)",
         [](const std::string& f) { return AtlasSpriteFrames::fromSparrow(Dynamic(f)); }, "null"},
        {"Json", "assets/m/sheet.json",
         R"({"frames": {"a": {"frame": {"x": 0, "y": 0, "w": 2, "h": 2}, "sourceSize": {"w": 2, "h": 2}, "spriteSourceSize": {"x": 0, "y": 0}}},
             "meta": {"image": "gone.png"}})",
         [](const std::string& f) { return AtlasSpriteFrames::fromJson(Dynamic(f)); }, "null"},
        {"Starling", "assets/m/starling.plist",
         plist("<key>a</key><dict><key>frame</key><string>{{0,0},{2,2}}</string><key>offset</key><string>{0,0}</string>"
               "<key>sourceSize</key><string>{2,2}</string></dict>",
               "<key>textureFileName</key><string>gone.png</string>"),
         [](const std::string& f) { return AtlasSpriteFrames::fromStarling(Dynamic(f)); }, "null"},
        {"Cocos2D", "assets/m/cocos.plist",
         plist("<key>a</key><dict><key>textureRect</key><string>{{0,0},{2,2}}</string><key>spriteOffset</key><string>{0,0}</string>"
               "<key>spriteSourceSize</key><string>{2,2}</string></dict>",
               "<key>format</key><integer>3</integer><key>textureFileName</key><string>gone.png</string>"),
         [](const std::string& f) { return AtlasSpriteFrames::fromCocos2D(f); }, "null"},
        {"EaselJS", "assets/m/sheet.js", "A.x = new createjs.SpriteSheet({images: [\"gone.png\"], frames: [[0,0,2,2]]});\n",
         [](const std::string& f) { return AtlasSpriteFrames::fromEaselJS(f); }, ""},
    };
    // The order matters: the round without a picture has to come first, because the file written
    // in the second round stays in the folder.
    for (const bool written : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.reader) + (written ? ", a picture of other bytes" : ", no picture"));
            flixel::FlxG::bitmap()->clearCache();
            // The bytes are the header of a PPM image with no pixels after it, so the file exists
            // and yet gives no picture.
            if (written) write("assets/m/gone.png", "P6\n1000 1000\n65535\n");
            write(c.file, c.text);
            testing::internal::CaptureStdout();
            EXPECT_EQ(framesText(c.read(c.file)), c.refused);
            const std::string log = testing::internal::GetCapturedStdout();
            // The two rounds share the line except for the reason: a file that is not there "is
            // missing", and one that cannot be decoded "does not load". The picture's path is made
            // from the sheet's folder and the bare name in the sheet.
            EXPECT_NE(log.find(c.file + ": its picture assets/m/gone.png " + (written ? "does not load" : "is missing") + "; the sheet is refused"),
                      std::string::npos)
                << log;
        }
    }
}

// Strings of a sheet script are read whole, whatever they hold.
TEST_F(SheetReaders, SheetScriptStringsHoldAnyCharacter) {
    // Brackets, braces, commas and quotes inside a string must not end the object or split its
    // fields. In the last case the difficult string comes before the images, so a reader that lost
    // its place there would never reach the picture's name. The frames are called ss0 and ss1
    // because the name ends at the dot; New_Sprites after it is not used.
    const struct {
        const char* what;
        const char* picture;
        const char* line;
    } cases[] = {
        {"brackets in the picture's name", "New Sprites (1).png",
         R"(ss.New_Sprites = new createjs.SpriteSheet({images: ["New Sprites (1).png"], frames: [[0,0,8,8,0,1,2],[8,0,8,8]]});)"},
        {"braces and commas", "a{b}, [c].png",
         R"(ss.New_Sprites = new createjs.SpriteSheet({images: ["a{b}, [c].png"], frames: [[0,0,8,8,0,1,2],[8,0,8,8]]});)"},
        {"single quotes", "it's (2).png",
         R"(ss.New_Sprites = new createjs.SpriteSheet({images: ['it\'s (2).png'], frames: [[0,0,8,8,0,1,2],[8,0,8,8]]});)"},
        {"escaped quotes and a colon in another string", "plain.png",
         R"(ss.New_Sprites = new createjs.SpriteSheet({framerate: 24, animations: {say: [0, 1, "say: \"hi\" (loud)), {", 1]}, images: ["plain.png"], frames: [[0,0,8,8,0,1,2],[8,0,8,8]]});)"},
    };
    for (const auto& c : cases) {
        flixel::FlxG::bitmap()->clearCache();
        // The picture is written under the exact name the string spells once its escapes are
        // resolved. A name cut short, such as one ending at the bracket of "(1)", would find no
        // file and the sheet would be refused. Two frames of 8x8 fill the 16 x 8 picture exactly.
        write(std::string("assets/q/") + c.picture, png(16, 8));
        write("assets/q/sheet.js", std::string("// made by a tool\n") + c.line + "\n");
        EXPECT_EQ(framesText(AtlasSpriteFrames::fromEaselJS("assets/q/sheet.js")),
                  "ss0:0,0,8,8/8x8/-1,-2/0 | ss1:8,0,8,8/8x8/0,0/0")
            << c.what;
    }
}

// One frame far outside the picture (a size, a place or an offset of a billion) refuses the
// whole sheet, as the main readers do; the refused sheet leaves the picture free for a sound one.
TEST_F(SheetReaders, AFrameFarOutsideItsPictureRefusesTheSheet) {
    // The billion sits in a different place for each reader: the region's width for Sparrow, the
    // source height for JSON, the offset for Starling, the region's x for Cocos2D and the region's
    // height for EaselJS. Sound frames beside the bad one, such as "ok" or A0, must go with it.
    // For the script the refusal covers one sheet: A is lost as a whole, while B, over the same
    // picture, is kept.
    const struct {
        const char* reader;
        const char* far;  // the frame named as the one that does not fit
        std::string file, text;
        std::function<AtlasSpriteFrames::Atlas(const std::string&)> read;
        const char* refused;
    } cases[] = {
        {"Sparrow", "wide", "assets/b/sheet.xml",
         R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="ok" x="0" y="0" width="2" height="2"/>
            <SubTexture name="wide" x="0" y="0" width="1000000000" height="2"/></TextureAtlas>)",
         [](const std::string& f) { return AtlasSpriteFrames::fromSparrow(Dynamic(f)); }, "null"},
        {"Json", "tall", "assets/b/sheet.json",
         R"({"frames": {"ok": {"frame": {"x": 0, "y": 0, "w": 2, "h": 2}, "sourceSize": {"w": 2, "h": 2}, "spriteSourceSize": {"x": 0, "y": 0}},
                        "tall": {"frame": {"x": 0, "y": 0, "w": 2, "h": 2}, "sourceSize": {"w": 2, "h": 1e9}, "spriteSourceSize": {"x": 0, "y": 0}}},
             "meta": {"image": "sheet.png"}})",
         [](const std::string& f) { return AtlasSpriteFrames::fromJson(Dynamic(f)); }, "null"},
        {"Starling", "moved", "assets/b/starling.plist",
         plist("<key>moved</key><dict><key>frame</key><string>{{0,0},{2,2}}</string><key>offset</key><string>{1000000000,0}</string>"
               "<key>sourceSize</key><string>{2,2}</string></dict>",
               "<key>textureFileName</key><string>sheet.png</string>"),
         [](const std::string& f) { return AtlasSpriteFrames::fromStarling(Dynamic(f)); }, "null"},
        {"Cocos2D", "placed", "assets/b/cocos.plist",
         plist("<key>placed</key><dict><key>textureRect</key><string>{{1000000000,0},{2,2}}</string><key>spriteOffset</key><string>{0,0}</string>"
               "<key>spriteSourceSize</key><string>{2,2}</string></dict>",
               "<key>format</key><integer>3</integer><key>target</key><dict><key>name</key><string>sheet.png</string></dict>"),
         [](const std::string& f) { return AtlasSpriteFrames::fromCocos2D(f); }, "null"},
        {"EaselJS", "A1", "assets/b/sheet.js",
         "A.x = new createjs.SpriteSheet({images: [\"sheet.png\"], frames: [[0,0,2,2],[0,0,2,1000000000]]});\n"
         "B.x = new createjs.SpriteSheet({images: [\"sheet.png\"], frames: [[0,0,2,2]]});\n",
         [](const std::string& f) { return AtlasSpriteFrames::fromEaselJS(f); }, "B0:0,0,2,2/2x2/0,0/0"},
    };
    // Written once before the loop, since the cases use other file names and leave it alone. It
    // names the same picture as they do.
    write("assets/b/ok.xml", R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="ok" x="0" y="0" width="2" height="2"/></TextureAtlas>)");
    for (const auto& c : cases) {
        flixel::FlxG::bitmap()->clearCache();
        write("assets/b/sheet.png", png(64, 64));
        write(c.file, c.text);
        testing::internal::CaptureStdout();
        EXPECT_EQ(framesText(c.read(c.file)), c.refused) << c.reader;
        // The line must name the offending frame and the picture's size, so that the entry can be
        // found in a large sheet.
        EXPECT_NE(testing::internal::GetCapturedStdout().find(std::string("the frame \"") + c.far + "\" does not fit its picture (64 x 64); the sheet is refused"), std::string::npos)
            << c.reader;
        // The cache is deliberately not cleared before this read. Had the refused sheet left an
        // atlas with the graphic, that one would come back instead of the frame "ok". After the
        // script case the result must be "ok" as well, not the B0 accepted just before.
        EXPECT_EQ(framesText(AtlasSpriteFrames::fromSparrow(Dynamic("assets/b/ok.xml"))), "ok:0,0,2,2/2x2/0,0/0") << c.reader;
    }
}

TEST_F(SheetReaders, ScriptsReachTheReaders) {
    write("assets/s/sheet.png", png(64, 64));
    write("assets/s/sheet.xml", R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="one" x="0" y="0" width="2" height="2"/></TextureAtlas>)");
    const runtime::ClassInfo* c = runtime::Registry::findClass("animatlas.frames.AtlasSpriteFrames");
    // A failed lookup ends the test at once, because the class is dereferenced in the loop below.
    ASSERT_NE(c, nullptr);
    // One reader is called through the script route, with its arguments as Dynamics, to show that
    // a call gets through and returns an atlas.
    Dynamic atlas = runtime::callField(Dynamic(c), "fromSparrow", std::vector<Dynamic>{Dynamic("assets/s/sheet.xml")});
    EXPECT_FALSE(atlas.isNull());
    // For the remaining names it is enough that the class offers them as statics; they are looked
    // up, not called. Renaming or dropping one of them would break scripts that use it by name.
    for (const char* name : {"fromJson", "fromStarling", "fromCocos2D", "fromEaselJS", "fromEdgeAnimate", "cocosHelper", "starlingHelper",
                             "texturePackerHelper", "fromTextureAtlas", "fromAnimateAtlas", "textureAtlasHelper"})
        EXPECT_NE(c->findStatic(runtime::Symbol(name)), nullptr) << name;
}
