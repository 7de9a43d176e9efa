/*
 * Checks how animation atlas records are read and written through their accessors, under short and
 * long key spellings. A fixture holding the record kinds is walked into one line of text and
 * compared with a literal; smaller tests then pin down key precedence, absent values, conversions,
 * writes, and the texts for loops, symbol types and layer types. The last test reaches the same
 * accessors and enums by name, as a script does.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "animatlas/Json.h"
#include "animatlas/data/AnimAtlas.h"
#include "animatlas/data/Animation.h"
#include "animatlas/data/AnimationData.h"
#include "animatlas/data/AtlasSymbolInstance.h"
#include "animatlas/data/Bitmap.h"
#include "animatlas/data/Element.h"
#include "animatlas/data/Frame.h"
#include "animatlas/data/LayerType.h"
#include "animatlas/data/Layers.h"
#include "animatlas/data/Loop.h"
#include "animatlas/data/MetaData.h"
#include "animatlas/data/StageInstance.h"
#include "animatlas/data/SymbolData.h"
#include "animatlas/data/SymbolDictionary.h"
#include "animatlas/data/SymbolInstance.h"
#include "animatlas/data/SymbolT.h"
#include "animatlas/data/Timeline.h"
#include "runtime/Access.h"
#include "runtime/EnumValueObj.h"
#include "runtime/Registry.h"
#include "runtime/Values.h"

using namespace animatlas::data;
using runtime::Dynamic;
using testjson::arr;
using testjson::obj;

namespace {

std::string text(const Dynamic& v) { return runtime::toString(v); }
// Shows an absent text as a marker of its own, so a failure message tells it apart from an empty
// string.
std::string text(const std::optional<std::string>& v) { return v.value_or("<absent>"); }

// An atlas with every record kind, written with the short keys or with the long ones.
Dynamic atlas(bool longKeys) {
    // Picks one spelling for the whole atlas, so the two versions differ in their keys but not in
    // structure or values. Keys written without it, such as x, y, M and AM, are the same in both.
    auto k = [&](const char* shortKey, const char* longKey) { return longKeys ? longKey : shortKey; };
    auto instance = [&](const char* symbol, const char* type, const char* loop) {
        // The matrix lists 16 numbers with the translation at positions 12 and 13, here 10 and 20,
        // which walk prints as tx10 and ty20.
        return obj({{k("SN", "SYMBOL_name"), symbol},
                    {k("IN", "Instance_Name"), "inst"},
                    {k("ST", "symbolType"), type},
                    {k("FF", "firstFrame"), 3},
                    {k("LP", "loop"), loop},
                    {k("TRP", "transformationPoint"), obj({{"x", 1.5}, {"y", -2}})},
                    {k("M3D", "Matrix3D"), arr({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 10, 20, 0, 1})},
                    {k("C", "color"), obj({{"M", "CA"}, {"AM", 0.5}})},
                    {k("BM", "bitmap"), obj({{k("N", "name"), "spriteA"}})}});
    };
    // One element of each kind. The sprite instance has no matrix on purpose, so that walk has to
    // fall back to the identity.
    Dynamic frame = obj({{k("I", "index"), 0},
                         {k("DU", "duration"), 4},
                         {k("N", "name"), "intro"},
                         {k("E", "elements"),
                          arr({obj({{k("SI", "SYMBOL_Instance"), instance("folder/Arm", "MC", "PO")}}),
                               obj({{k("ASI", "ATLAS_SPRITE_instance"), obj({{k("N", "name"), "0001"}, {k("POS", "Position"), obj({{"x", 4}, {"y", 5}})}})}})})}});
    // The three layers cover the three layer types: one with a type text, one that only names the
    // layer clipping it, and one with neither. Only the first has frames, so the others also test
    // a missing frame list.
    Dynamic timeline = obj({{k("L", "LAYERS"),
                             arr({obj({{k("LN", "Layer_name"), "mask"}, {k("LT", "Layer_type"), "Clipper"}, {k("FR", "Frames"), arr({frame})}}),
                                  obj({{k("LN", "Layer_name"), "art"}, {k("Clpb", "Clipped_by"), "mask"}}),
                                  obj({{k("LN", "Layer_name"), "plain"}})})}});
    // The main animation and the dictionary's symbol share one timeline, which is why its text
    // appears twice in the expected string. The stage instance wraps its symbol instance under the
    // same key as a frame element does.
    return obj({{k("AN", "ANIMATION"),
                 obj({{k("N", "name"), "Hero"},
                      {k("SN", "SYMBOL_name"), "Hero_main"},
                      {k("TL", "TIMELINE"), timeline},
                      {k("STI", "StageInstance"), obj({{k("SI", "SYMBOL_Instance"), instance("Hero_main", "B", "LPR")}})}})},
                {k("SD", "SYMBOL_DICTIONARY"), obj({{k("S", "Symbols"), arr({obj({{k("SN", "SYMBOL_name"), "folder/Arm"}, {k("TL", "TIMELINE"), timeline}})})}})},
                {k("MD", "metadata"), obj({{k("FRT", "framerate"), 24}})}});
}

// Walks an atlas the way the player reads it, writing down what each read gives.
std::string walk(const Dynamic& file) {
    // The output grows in reading order through two helpers, one for an element and one for a
    // timeline. Layer and frame lists may be absent, but a frame must have an element list, since
    // that one is used without a null check.
    std::string out;
    auto element = [&](const Dynamic& e) {
        // A symbol instance is tried first; anything without one is read as a sprite instance.
        Dynamic si = Element::get_SI(e);
        if (!si.isNull()) {
            out += " SI(" + text(SymbolInstance::get_SN(si)) + "," + text(SymbolInstance::get_IN(si)) + "," +
                   text(toDynamic(symbolTypeOf(SymbolInstance::get_ST(si)))) + "," + text(toDynamic(loopOf(SymbolInstance::get_LP(si)))) +
                   (loopReversed(SymbolInstance::get_LP(si)) ? "-rev" : "") + ",FF" + std::to_string(SymbolInstance::get_FF(si)) + ",TRP" +
                   text(SymbolInstance::get_TRP(si)) + ",C" + text(SymbolInstance::get_C(si)) + ",BM" +
                   text(Bitmap::get_N(SymbolInstance::get_bitmap(si)));
            // A symbol instance must carry a matrix here: value() throws when there is none, and
            // the test then fails.
            auto m = AnimationData::matrixOf(SymbolInstance::get_M3D(si)).value();
            out += ",tx" + runtime::formatFloat(m[12]) + ",ty" + runtime::formatFloat(m[13]) + ")";
        } else {
            Dynamic asi = Element::get_ASI(e);
            // A missing matrix becomes the identity, whose first number is the 1 printed as a1.
            auto m = AnimationData::matrixOf(AtlasSymbolInstance::get_M3D(asi)).value_or(AnimationData::kIdentity);
            out += " ASI(" + text(AtlasSymbolInstance::get_N(asi)) + ",a" + runtime::formatFloat(m[0]) + ",POS" +
                   text(AtlasSymbolInstance::get_POS(asi)) + ")";
        }
    };
    auto timeline = [&](const Dynamic& tl) {
        Dynamic layers = Timeline::get_L(tl);
        if (layers.isNull()) return;
        for (const Dynamic& layer : layers.arrayPtr()->items) {
            out += " [" + text(Layers::get_LN(layer)) + " " + text(LayerType::of(layer).toDynamic());
            // A layer without frames adds only its name and type, as in [plain Normal].
            if (Dynamic frames = Layers::get_FR(layer); !frames.isNull())
                for (const Dynamic& f : frames.arrayPtr()->items) {
                    out += " {" + std::to_string(Frame::get_I(f)) + "+" + std::to_string(Frame::get_DU(f)) + " " + text(Frame::get_N(f));
                    for (const Dynamic& e : Frame::get_E(f).arrayPtr()->items) element(e);
                    out += "}";
                }
            out += "]";
        }
    };
    Dynamic an = AnimAtlas::get_AN(file);
    out += text(Animation::get_N(an)) + "@" + runtime::formatFloat(MetaData::get_FRT(AnimAtlas::get_MD(file))) + " " + text(Animation::get_SN(an));
    timeline(Animation::get_TL(an));
    // Because the stage instance has the shape of a frame element, the same helper can read it.
    element(Animation::get_STI(an));
    for (const Dynamic& s : SymbolDictionary::get_S(AnimAtlas::get_SD(file)).arrayPtr()->items) {
        out += " | " + text(SymbolData::get_SN(s));
        timeline(SymbolData::get_TL(s));
    }
    return out;
}

}  // namespace

TEST(AnimationData, ShortAndLongKeysReadTheSame) {
    // The text can be traced back to the fixture: {0+4 intro is index 0, duration 4 and the
    // frame's name, type B becomes Button, and loop LPR becomes Loop-rev.
    std::string expected =
        "Hero@24 Hero_main [mask Clipper {0+4 intro SI(folder/Arm,inst,MovieClip,PlayOnce,FF3,TRP{ x : 1.5, y : -2 },C{ M : CA, AM : 0.5 },BMspriteA,"
        "tx10,ty20) ASI(0001,a1,POS{ x : 4, y : 5 })}] [art Clipped(mask)] [plain Normal]"
        " SI(Hero_main,inst,Button,Loop-rev,FF3,TRP{ x : 1.5, y : -2 },C{ M : CA, AM : 0.5 },BMspriteA,tx10,ty20)"
        " | folder/Arm [mask Clipper {0+4 intro SI(folder/Arm,inst,MovieClip,PlayOnce,FF3,TRP{ x : 1.5, y : -2 },C{ M : CA, AM : 0.5 },"
        "BMspriteA,tx10,ty20) ASI(0001,a1,POS{ x : 4, y : 5 })}] [art Clipped(mask)] [plain Normal]";
    // Both spellings are compared with the literal and not with each other, so a mistake shared by
    // the two readings still shows.
    EXPECT_EQ(walk(atlas(false)), expected);
    EXPECT_EQ(walk(atlas(true)), expected);
}

TEST(AnimationData, KeyOrderAndPresence) {
    // The short key wins even though the long one was put in first, so precedence does not depend
    // on the order inside the record.
    EXPECT_EQ(text(SymbolData::get_SN(obj({{"SYMBOL_name", "long"}, {"SN", "short"}}))), "short");
    EXPECT_EQ(text(SymbolData::get_SN(obj({{"SYMBOL_name", "long"}}))), "long");
    // Presence decides, not the value: a short key holding null ends the search, and the long
    // key's text is not used.
    EXPECT_EQ(text(SymbolData::get_SN(obj({{"SN", nullptr}, {"SYMBOL_name", "long"}}))), "<absent>");
    // The same rule for a number: the null duration reads as 0 and the 5 is passed over.
    EXPECT_EQ(Frame::get_DU(obj({{"DU", nullptr}, {"duration", 5}})), 0);
}

TEST(AnimationData, AbsentRecordsReadAsNothing) {
    // A null, an empty record and a plain number must behave alike: texts and records are absent,
    // numbers are 0, and nothing throws.
    for (const Dynamic& absent : {Dynamic(), obj({}), Dynamic(7)}) {
        EXPECT_FALSE(SymbolData::get_SN(absent));
        EXPECT_TRUE(Timeline::get_L(absent).isNull());
        EXPECT_TRUE(AnimAtlas::get_AN(absent).isNull());
        EXPECT_EQ(Frame::get_I(absent), 0);
        EXPECT_EQ(MetaData::get_FRT(absent), 0);
    }
}

TEST(AnimationData, FieldConversions) {
    // The expected readings of one value as an integer, a floating number and a text. Integers are
    // cut toward zero, so 2.9 gives 2 and -2.9 gives -2. The two number readings can disagree: "
    // -3x" is -3 as an integer but 0 as a floating number.
    struct Case {
        Dynamic value;
        int32_t integer;
        double number;
        std::string text;
    } cases[] = {
        {Dynamic(2.9), 2, 2.9, "2.9"},
        {Dynamic(-2.9), -2, -2.9, "-2.9"},
        {Dynamic("12"), 12, 12, "12"},
        {Dynamic("  -3x"), -3, 0, "  -3x"},
        {Dynamic("a1"), 0, 0, "a1"},
        {Dynamic("2.5fps"), 2, 2.5, "2.5fps"},
        {Dynamic(true), 1, 1, "true"},
        {Dynamic(false), 0, 0, "false"},
        {obj({{"x", 1}}), 0, 0, "{ x : 1 }"},
    };
    for (const Case& c : cases) {
        // One value under three keys passes through all three conversions in a single record: FF
        // as an integer, FRT as a floating number and SN as text.
        Dynamic r = obj({{"FF", c.value}, {"FRT", c.value}, {"SN", c.value}});
        EXPECT_EQ(SymbolInstance::get_FF(r), c.integer) << text(c.value);
        EXPECT_DOUBLE_EQ(MetaData::get_FRT(r), c.number) << text(c.value);
        EXPECT_EQ(text(SymbolInstance::get_SN(r)), c.text);
    }
    // Lists must be arrays; records are taken as they are.
    Dynamic notLists = obj({{"FR", obj({})}, {"L", obj({})}, {"S", "x"}, {"E", 3}, {"TRP", "odd"}});
    // A value of the wrong kind reads as null, so code that checks for null before walking a list
    // is also protected from an object, a text or a number in its place.
    EXPECT_TRUE(Layers::get_FR(notLists).isNull());
    EXPECT_TRUE(Timeline::get_L(notLists).isNull());
    EXPECT_TRUE(SymbolDictionary::get_S(notLists).isNull());
    EXPECT_TRUE(Frame::get_E(notLists).isNull());
    // A record field has no such check, so the odd text comes back unchanged.
    EXPECT_EQ(text(SymbolInstance::get_TRP(notLists)), "odd");
}

TEST(AnimationData, WritesGoUnderTheShortKey) {
    // The record starts with only the long key. The write leaves that entry alone and adds C
    // beside it, and later reads find the new value because the short key comes first.
    Dynamic frame = obj({{"color", "old"}});
    Dynamic effect = obj({{"M", "T"}});
    EXPECT_TRUE(Frame::set_C(frame, effect).same(effect));
    EXPECT_EQ(text(frame), "{ color : old, C : { M : T } }");
    EXPECT_TRUE(Frame::get_C(frame).same(effect));
    // A null value writes nothing and reads the current value.
    EXPECT_TRUE(Frame::set_C(frame, nullptr).same(effect));
    // With no record to write into, the value is not kept anywhere and the setter answers null.
    EXPECT_TRUE(SymbolInstance::set_C(Dynamic(), effect).isNull());

    Dynamic layer = obj({{"Frames", arr({1})}});
    EXPECT_TRUE(Layers::set_FR(layer, obj({})).isNull());  // stored, but read back as a list it is absent
    EXPECT_EQ(text(layer), "{ Frames : [1], FR : {} }");
    Dynamic tl = obj({});
    // A setter answers with what a read now gives, here the list just stored.
    EXPECT_EQ(text(Timeline::set_L(tl, arr({1, 2}))), "[1,2]");
    EXPECT_EQ(text(Timeline::get_L(tl)), "[1,2]");
}

TEST(AnimationData, LoopTexts) {
    // Each row gives the text, the loop it selects and whether it runs in reverse. The capital R
    // in POR, LPR, SFR or alone asks for reverse without changing the loop kind. Matching minds
    // case: "playonce" is known, while "PlayOnce" falls back to Loop, as do an empty and an absent
    // text.
    struct Case {
        std::optional<std::string> lp;
        Loop loop;
        bool reverse;
    } cases[] = {
        {std::nullopt, Loop::Loop, false}, {"LP", Loop::Loop, false},         {"PO", Loop::PlayOnce, false},
        {"POR", Loop::PlayOnce, true},     {"playonce", Loop::PlayOnce, false}, {"PlayOnce", Loop::Loop, false},
        {"R", Loop::Loop, true},           {"LPR", Loop::Loop, true},         {"SF", Loop::SingleFrame, false},
        {"singleframe", Loop::SingleFrame, false}, {"SFR", Loop::SingleFrame, true}, {"", Loop::Loop, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loopOf(c.lp), c.loop) << text(c.lp);
        EXPECT_EQ(loopReversed(c.lp), c.reverse) << text(c.lp);
    }
}

TEST(AnimationData, SymbolTypeTexts) {
    // Only the short codes and the lower-case words are recognised. "MovieClip" and "Button",
    // though they are the enum's own names, end up as Graphic like an absent text.
    struct Case {
        std::optional<std::string> st;
        SymbolT type;
    } cases[] = {{"MC", SymbolT::MovieClip}, {"movieclip", SymbolT::MovieClip}, {"B", SymbolT::Button},   {"button", SymbolT::Button},
                 {"graphic", SymbolT::Graphic}, {"MovieClip", SymbolT::Graphic}, {"Button", SymbolT::Graphic}, {std::nullopt, SymbolT::Graphic}};
    for (const Case& c : cases) EXPECT_EQ(symbolTypeOf(c.st), c.type) << text(c.st);
}

TEST(AnimationData, LayerTypes) {
    // A type text that is present makes the layer a clipper even when it is empty, and it outranks
    // the name of a clipping layer.
    EXPECT_EQ(text(LayerType::of(obj({{"LT", ""}, {"Clpb", "m"}})).toDynamic()), "Clipper");
    EXPECT_EQ(text(LayerType::of(obj({{"Clipped_by", "m"}})).toDynamic()), "Clipped(m)");
    // Unlike an empty text, a null type counts as none, so the clipping layer's name decides.
    EXPECT_EQ(text(LayerType::of(obj({{"LT", nullptr}, {"Clpb", "m"}})).toDynamic()), "Clipped(m)");
    EXPECT_EQ(text(LayerType::of(obj({})).toDynamic()), "Normal");
}

TEST(AnimationData, MatrixForms) {
    // Keys m00..m33 in any order land at 4*j + k.
    const char* names[] = {"m32", "m00", "m13", "m21", "m01", "m02", "m03", "m10", "m11", "m12", "m20", "m22", "m23", "m30", "m31", "m33"};
    auto keyed = runtime::makeAnon();
    std::vector<Dynamic> list(16);
    for (const char* n : names) {
        // The two digits are row and column: m21 gives 4 * 2 + 1 = 9, so both forms hold 13.5 at
        // position 9.
        int pos = 4 * (n[1] - '0') + (n[2] - '0');
        keyed->set(n, pos * 1.5);
        list[pos] = pos * 1.5;
    }
    EXPECT_EQ(AnimationData::matrixOf(Dynamic(keyed)), AnimationData::matrixOf(Dynamic(runtime::makeArray(list))));
    // Comparing the two forms shows only that they agree. This fixes an actual place: m31 is
    // position 13 and holds 19.5.
    EXPECT_EQ(AnimationData::matrixOf(Dynamic(keyed)).value()[13], 13 * 1.5);

    // A null entry and the positions past the end of a short list both read as 0, so the result
    // still has all 16 numbers.
    auto shortList = AnimationData::matrixOf(arr({1, nullptr, 3})).value();
    EXPECT_EQ(shortList[0], 1);
    EXPECT_EQ(shortList[1], 0);
    EXPECT_EQ(shortList[12], 0);
    // No value and a plain text give no matrix at all, which is what lets callers choose the
    // identity themselves.
    EXPECT_FALSE(AnimationData::matrixOf(Dynamic()));
    EXPECT_FALSE(AnimationData::matrixOf(Dynamic("m")));
    // A key whose rest is no number counts as 0 and sorts first.
    EXPECT_EQ(AnimationData::matrixOf(obj({{"m01", 5}, {"mx", 7}})).value()[0], 7);
}

TEST(AnimationData, ScriptsReachRecordsAndEnumsByName) {
    const runtime::ClassInfo* data = runtime::Registry::findClass("animatlas.data.AnimationData");
    // Stops the test here on a failed lookup, since the calls below go through this pointer.
    ASSERT_NE(data, nullptr);
    Dynamic r = obj({{"Layer_name", "long"}});
    auto call = [](const runtime::ClassInfo* c, const char* name, std::vector<Dynamic> args) { return runtime::callField(Dynamic(c), name, args); };
    // Two arguments read the first key that is present. A third argument writes under the first
    // key of the list, so LN is added while Layer_name keeps its old text.
    EXPECT_EQ(text(call(data, "setFieldBool", {r, arr({"LN", "Layer_name"})})), "long");
    EXPECT_EQ(text(call(data, "setFieldBool", {r, arr({"LN", "Layer_name"}), "new"})), "new");
    EXPECT_EQ(text(r), "{ Layer_name : long, LN : new }");
    EXPECT_TRUE(call(data, "setFieldBool", {nullptr, arr({"LN"}), "x"}).isNull());

    for (const char* name : {"AnimAtlas", "Animation", "SymbolDictionary", "SymbolData", "Timeline", "Layers", "MetaData", "Frame", "Element",
                             "StageInstance", "SymbolInstance", "AtlasSymbolInstance", "Bitmap"})
        EXPECT_NE(runtime::Registry::findClass(std::string("animatlas.data.") + name), nullptr) << name;
    const runtime::ClassInfo* layers = runtime::Registry::findClass("animatlas.data.Layers");
    // The record now holds both spellings, and the accessor called by name prefers the short one
    // just as the direct call does.
    EXPECT_EQ(text(call(layers, "get_LN", {r})), "new");
    const runtime::ClassInfo* inst = runtime::Registry::findClass("animatlas.data.SymbolInstance");
    EXPECT_EQ(text(call(inst, "get_bitmap", {obj({{"bitmap", 1}})})), "1");
    // The long key and the number conversion work together through the by-name call: the text "7"
    // comes back as the integer 7.
    EXPECT_EQ(toInt(call(inst, "get_FF", {obj({{"firstFrame", "7"}})})), 7);

    const runtime::EnumInfo* loop = runtime::Registry::findEnum("animatlas.data.Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->create(runtime::Symbol("PlayOnce")).enumValuePtr()->index, 1);
    // A constructor without arguments made by name must be the same value that the C++ enum
    // converts to, so scripts and native code can compare them.
    EXPECT_TRUE(loop->create(runtime::Symbol("Loop")).same(toDynamic(Loop::Loop)));
    const runtime::EnumInfo* layerType = runtime::Registry::findEnum("animatlas.data.LayerType");
    ASSERT_NE(layerType, nullptr);
    // Clipped carries the name of its clipping layer. Creating it without that argument throws,
    // and so does a constructor name the enum does not have.
    EXPECT_EQ(text(layerType->create(runtime::Symbol("Clipped"), {Dynamic("m")})), "Clipped(m)");
    EXPECT_THROW(layerType->create(runtime::Symbol("Clipped")), runtime::ScriptException);
    EXPECT_THROW(layerType->create(runtime::Symbol("Masked")), runtime::ScriptException);
    EXPECT_EQ(runtime::Registry::findEnum("animatlas.data.SymbolT")->constructors.size(), 3u);
}
