// The symbol tree of an atlas in memory: instance parameters, elements, keyframes, layers,
// timelines and symbols, as the atlas reader and scripts build and change them.
#include <gtest/gtest.h>

#include <functional>

#include "animatlas/AtlasRecords.h"
#include "animatlas/animate/FlxLabel.h"
#include "animatlas/animate/FlxSymbol.h"
#include "animatlas/animate/FlxTimeline.h"
#include "runtime/MapObj.h"
#include "animatlas/data/ColorEffect.h"
#include "animatlas/effects/FlxTint.h"
#include "animatlas/geom/FlxMatrix3D.h"
#include "openfl/filters/BlurFilter.h"
#include "runtime/FunctionObj.h"
#include "runtime/Values.h"

using namespace animatlas::animate;
using animatlas::data::Loop;
using animatlas::data::SymbolT;
using runtime::Dynamic;
using runtime::make;
using testatlas::obj;

namespace {

// Hands back what f printed, so a test can look for a warning in it. gtest allows one stdout
// capture at a time, so f must not call captured itself, and an f that throws would leave the
// capture open for the tests after it.
std::string captured(const std::function<void()>& f) {
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

runtime::Ref<runtime::ArrayObj> oneFilter() { return runtime::makeArray({Dynamic(make<openfl::filters::BlurFilter>())}); }

// A layer's spans as "[start,end)" in order.
std::string spans(const FlxLayer& layer) {
    std::string out;
    // Keyframes are read by position in the layer's list, not sorted here, so a list out of order
    // would show in the text. The end is exclusive: index 3 with duration 2 prints as [3,5).
    for (size_t i = 0; i < layer.keyframeCount(); ++i)
        out += "[" + std::to_string(layer.keyframe(i)->index) + "," + std::to_string(layer.keyframe(i)->end()) + ")";
    return out;
}

// Without a label the keyframe gets nullopt, not an empty string, so it has no name at all.
runtime::Ref<FlxKeyFrame> keyAt(int index, int duration, const char* label = nullptr) {
    return make<FlxKeyFrame>(index, duration, nullptr, nullptr, label ? std::optional<std::string>(label) : std::nullopt);
}

// Builds through FlxLayer::add in the order given, so the pairs are requests and not the final
// spans: {0, 5} followed by {8, 1} comes out as [0,8)[8,9). Swapping pairs can change the result.
runtime::Ref<FlxLayer> layerOf(std::initializer_list<std::pair<int, int>> keys) {
    auto layer = make<FlxLayer>("L");
    for (auto [index, duration] : keys) layer->add(keyAt(index, duration));
    return layer;
}

// The callback holds a reference to the counter, so the counter must outlive the last firing. Two
// calls with the same counter give two distinct callbacks, which the removal checks below depend
// on.
Dynamic action(int& counter) {
    return runtime::makeAction([&counter] { ++counter; });
}

}  // namespace

// The type outranks the loop asked for: a graphic keeps PlayOnce, a movie clip turns PlayOnce into
// Loop, and a button turns Loop into SingleFrame. The same rule then decides which setters have an
// effect on an instance.
TEST(SymbolParameters, TypeRulesDecideLoopFiltersAndCaching) {
    auto graphic = make<SymbolParameters>(std::nullopt, "", SymbolT::Graphic, Loop::PlayOnce);
    auto clip = make<SymbolParameters>(std::nullopt, "", SymbolT::MovieClip, Loop::PlayOnce);
    auto button = make<SymbolParameters>(std::nullopt, "", SymbolT::Button, Loop::Loop);
    EXPECT_EQ(graphic->loop, Loop::PlayOnce);
    EXPECT_EQ(clip->loop, Loop::Loop);
    EXPECT_EQ(button->loop, Loop::SingleFrame);

    // The setter answers with the value it was given even where the type refuses it, so the return
    // value does not tell whether the field changed: the clip returns 5 and stays at 0.
    EXPECT_EQ(clip->set_firstFrame(5), 5);
    EXPECT_EQ(clip->firstFrame, 0);
    graphic->set_firstFrame(5);
    EXPECT_EQ(graphic->firstFrame, 5);
    EXPECT_TRUE(graphic->_layerDirty);

    // Filters are refused on a graphic: the setter returns null and caching stays off. The clip
    // accepts the same kind of list, becomes dirty for rendering and reports that it is cached as
    // a bitmap.
    EXPECT_EQ(graphic->set_filters(oneFilter()), nullptr);
    EXPECT_FALSE(graphic->get_cacheAsBitmap());
    clip->set_filters(oneFilter());
    EXPECT_TRUE(clip->_renderDirty);
    EXPECT_TRUE(clip->get_cacheAsBitmap());
    // Turning the clip into a graphic must also end its caching and leave no filter bitmap, or it
    // would go on showing a picture that its new type does not allow.
    clip->set_type(SymbolT::Graphic);
    EXPECT_FALSE(clip->get_cacheAsBitmap());
    EXPECT_EQ(clip->_filterBitmap, nullptr);

    // A colour-effect value becomes an effect object; None and null leave none.
    auto tint = make<animatlas::effects::FlxTint>(0xFF0000, 1.0);
    // An effect object is kept as it is, so the setter returns the very same tint and does not
    // build another from it.
    EXPECT_EQ(graphic->set_colorEffect(Dynamic(tint)), tint);
    graphic->set_colorEffect(animatlas::data::ColorEffect::none());
    EXPECT_EQ(graphic->colorEffect, nullptr);
    graphic->set_colorEffect(animatlas::data::ColorEffect::tint(0x00FF00, 0.5));
    EXPECT_NE(dynamic_cast<animatlas::effects::FlxTint*>(graphic->colorEffect.get()), nullptr);
    graphic->set_colorEffect(Dynamic());
    EXPECT_EQ(graphic->colorEffect, nullptr);

    // After destroy the type and loop are empty optionals, so code that reads them from a
    // destroyed instance must check for a value first.
    graphic->destroy();
    EXPECT_FALSE(graphic->type.has_value());
    EXPECT_FALSE(graphic->loop.has_value());
}

// Drawing keeps the symbol an instance names: a renamed instance, a replaced or removed
// symbol and a new dictionary are each seen at the next look.
TEST(SymbolParameters, ResolvesItsSymbolAfreshWhenTheNameOrTheDictionaryChanges) {
    // Each symbol carries its own name, but the dictionary is searched by key. The two differ on
    // purpose further down, where the symbol named "a2" is stored under "b".
    auto symbolNamed = [](const char* n) { return make<FlxSymbol>(std::string(n), make<FlxTimeline>(runtime::makeArray())); };
    auto dictionary = runtime::makeMap(runtime::MapObj::Flavor::String);
    auto a = symbolNamed("a"), b = symbolNamed("b"), a2 = symbolNamed("a2");
    dictionary->set(Dynamic("a"), Dynamic(a));
    dictionary->set(Dynamic("b"), Dynamic(b));
    auto params = make<SymbolParameters>(std::string("a"));
    EXPECT_EQ(params->resolve(*dictionary), a.get());
    // A second look with nothing changed must give the same symbol; this is the case where an
    // answer kept from the first look may be used again.
    EXPECT_EQ(params->resolve(*dictionary), a.get());
    // The name is assigned straight to the field, with no setter to announce the change, so
    // resolve has to notice it by itself.
    params->name = "b";
    EXPECT_EQ(params->resolve(*dictionary), b.get());
    // The name stays "b" while the entry behind it changes. Comparing names alone would still
    // return the old symbol here.
    dictionary->set(Dynamic("b"), Dynamic(a2));
    EXPECT_EQ(params->resolve(*dictionary), a2.get());
    // Removal has to be noticed too: a pointer kept from the last look would name a symbol that
    // the dictionary no longer holds.
    dictionary->remove(Dynamic("b"));
    EXPECT_EQ(params->resolve(*dictionary), nullptr);
    // The first dictionary has no "b" any more, so finding b here shows that the answer comes from
    // the dictionary passed in.
    auto other = runtime::makeMap(runtime::MapObj::Flavor::String);
    other->set(Dynamic("b"), Dynamic(b));
    EXPECT_EQ(params->resolve(*other), b.get());
    // An instance without a name resolves to null although this dictionary still holds the "b"
    // found a moment ago.
    params->name = std::nullopt;
    EXPECT_EQ(params->resolve(*other), nullptr);
}

// Each row is built into a record, read with fromJSON and compared field by field. The sprite and
// matrix cases after the table cover the other kind of element and the defaults that differ
// between the two.
TEST(FlxElement, ReadsSymbolTypeLoopAndMatrixFromRecords) {
    struct Case {
        const char* st;
        const char* lp;  // null: no LP key
        SymbolT type;
        Loop loop;
        bool reverse;
    };
    // The rows fix how the codes are read. "B" is a button, but the full word "Button" falls to
    // Graphic. An R on either side means reversed: "POR" is PlayOnce backwards and "RPO" is Loop
    // backwards. The last two rows ask for PlayOnce and get SingleFrame and Loop, because the type
    // rule applies to records as well.
    const Case cases[] = {
        {"G", "PO", SymbolT::Graphic, Loop::PlayOnce, false},      {"graphic", "POR", SymbolT::Graphic, Loop::PlayOnce, true},
        {"Button", "RPO", SymbolT::Graphic, Loop::Loop, true},     {"G", nullptr, SymbolT::Graphic, Loop::Loop, false},
        {"G", "SF", SymbolT::Graphic, Loop::SingleFrame, false},   {"B", "PO", SymbolT::Button, Loop::SingleFrame, false},
        {"MC", "PO", SymbolT::MovieClip, Loop::Loop, false},
    };
    for (const Case& c : cases) {
        // The y of the transformation point is a boolean on purpose: true must be read as the
        // number 1, as checked below.
        auto si = obj({{"SN", "S"}, {"ST", c.st}, {"TRP", obj({{"x", 3}, {"y", true}})}});
        // A row with a null lp leaves the key out altogether instead of storing a null, so it
        // tests the default for an absent loop, which is Loop.
        if (c.lp) si.anonPtr()->set("LP", c.lp);
        auto e = FlxElement::fromJSON(obj({{"SI", si}}));
        SCOPED_TRACE(std::string(c.st) + "/" + (c.lp ? c.lp : "none"));
        EXPECT_EQ(e->symbol->type, c.type);
        EXPECT_EQ(e->symbol->loop, c.loop);
        EXPECT_EQ(e->symbol->reverse, c.reverse);
        EXPECT_EQ(e->symbol->transformationPoint->x, 3);
        EXPECT_EQ(e->symbol->transformationPoint->y, 1);
        // A symbol instance without a matrix gets the all-zero one.
        EXPECT_EQ(e->matrix->a, 0);
    }
    // A sprite has no symbol parameters, and without a matrix it gets the identity, where the
    // symbol instances above got zeros. Giving both the same default would break one of the two
    // checks.
    auto sprite = FlxElement::fromJSON(obj({{"ASI", obj({{"N", "a"}})}}));
    EXPECT_EQ(sprite->symbol, nullptr);
    EXPECT_EQ(*sprite->bitmap, "a");
    EXPECT_EQ(sprite->matrix->a, 1);
    EXPECT_EQ(sprite->matrix->d, 1);

    // The keyed form of the 3-D matrix in any order equals the list form.
    auto keyed = obj({});
    // Four values to a row, so entry i is stored under "m", i / 4, i % 4. The 10 at position 12
    // becomes m30 and the 20 at position 13 becomes m31, which are read back as tx and ty.
    const double values[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 10, 20, 0, 1};
    // Counting down puts m33 in first and m00 last, so a reader that took the values in the order
    // they were stored, not by key, would get the matrix backwards.
    for (int i = 15; i >= 0; --i) keyed.anonPtr()->set("m" + std::to_string(i / 4) + std::to_string(i % 4), values[i]);
    auto placed = FlxElement::fromJSON(obj({{"ASI", obj({{"N", "a"}, {"M3D", keyed}})}}));
    EXPECT_EQ(placed->matrix->a, 2);
    EXPECT_EQ(placed->matrix->d, 3);
    EXPECT_EQ(placed->matrix->tx, 10);
    EXPECT_EQ(placed->matrix->ty, 20);

    // The matrix object survives destroy, reset to the identity, and can still be read; the bitmap
    // name is cleared.
    placed->destroy();
    EXPECT_EQ(placed->matrix->a, 1);
    EXPECT_EQ(placed->matrix->tx, 0);
    EXPECT_FALSE(placed->bitmap.has_value());
}

// One add covers five cases, told apart by where the new index falls: at the end, beyond it,
// inside a keyframe, on a keyframe's start, or below 0. In the cases compared as spans the result
// has no gaps and no overlaps.
TEST(FlxLayer, AddingKeyframesAppendsSplitsStretchesAndReplaces) {
    EXPECT_EQ(spans(*layerOf({{0, 3}, {3, 2}})), "[0,3)[3,5)");
    EXPECT_EQ(spans(*layerOf({{2, 1}})), "[0,2)[2,3)");                       // the filler stays before it
    EXPECT_EQ(spans(*layerOf({{0, 5}, {8, 1}})), "[0,8)[8,9)");               // stretched to the new one
    // Index 4 falls inside [0,10), which is cut to [0,4). The new keyframe asked for one frame but
    // takes the rest of the old span, up to 10, so the keyframe starting at 10 does not move.
    EXPECT_EQ(spans(*layerOf({{0, 10}, {10, 5}, {4, 1}})), "[0,4)[4,10)[10,15)");  // split
    auto replaced = layerOf({{0, 5}});
    // This reference keeps the old keyframe alive after the layer drops it, so that its state can
    // be looked at below.
    runtime::Ref<FlxKeyFrame> old = replaced->keyframe(0);
    replaced->add(keyAt(0, 2));
    // Neither duration is kept as it was: the old keyframe had 5 frames, the new one came with 2,
    // and the one left in the layer has 6.
    EXPECT_EQ(spans(*replaced), "[0,6)");
    EXPECT_EQ(old->callbacks, nullptr);  // destroyed
    auto layer = layerOf({{0, 3}, {3, 2}});
    // Adding sets the keyframe's link back to its layer, here for a keyframe that went in through
    // layerOf.
    EXPECT_EQ(layer->keyframe(0)->_parent, layer.get());
    // The length is the end of the last keyframe, 3 + 2 = 5, not the number of keyframes.
    EXPECT_EQ(layer->get_length(), 5);
    // An index below 0 keeps the list in order.
    layer->add(keyAt(-2, 1));
    EXPECT_EQ(layer->keyframe(0)->index, -2);
}

TEST(FlxLayer, LooksUpAndFollowsFrames) {
    auto layer = layerOf({{0, 3}, {3, 2}});
    FlxKeyFrame* first = layer->keyframe(0);
    FlxKeyFrame* second = layer->keyframe(1);
    // Frame 5 is the exclusive end of [3,5), so it already lies outside the layer. Below the start
    // there is no such cut: -1 gives the first keyframe.
    EXPECT_EQ(layer->get(Dynamic(5)), nullptr);
    EXPECT_EQ(layer->get(Dynamic(6)), nullptr);
    EXPECT_EQ(layer->get(Dynamic(-1)).get(), first);
    EXPECT_EQ(layer->get(Dynamic("nothing")), nullptr);
    // Frames 0 to 2 belong to the first keyframe, 3 and 4 to the second, and 5 and 6 to none, so
    // running off the end must clear _currFrame and not leave the last keyframe in it.
    const FlxKeyFrame* expected[] = {first, first, first, second, second, nullptr, nullptr};
    for (int f = 0; f < 7; ++f) {
        layer->_setCurFrame(f);
        EXPECT_EQ(layer->_currFrame.get(), expected[f]) << "frame " << f;
    }
    // The loop above went forward one frame at a time; this jumps back over a keyframe boundary,
    // which a search that only moves forward from the current keyframe would miss.
    layer->_setCurFrame(4);
    layer->_setCurFrame(0);
    EXPECT_EQ(layer->_currFrame.get(), first);

    auto single = layerOf({{0, 5}});
    // Removing frame 2 takes one frame out of the keyframe that covers it, not the keyframe
    // itself: five frames become four.
    single->remove(Dynamic(2));
    EXPECT_EQ(spans(*single), "[0,4)");
    // Growing a keyframe moves the one after it.
    layer->keyframe(0)->set_duration(4);
    // The second keyframe keeps its two frames and just starts later, at 4 instead of 3.
    EXPECT_EQ(spans(*layer), "[0,4)[4,6)");
    // As with set_firstFrame, the setter returns what it was given, 0, while the field is held at
    // the minimum of 1. An empty keyframe would cover no frame.
    EXPECT_EQ(layer->keyframe(0)->set_duration(0), 0);
    EXPECT_EQ(layer->keyframe(0)->duration, 1);
}

TEST(FlxLayer, LabelsFollowKeyframeNames) {
    auto layer = make<FlxLayer>("L");
    auto k = layer->add(keyAt(0, 2, "idle"));
    EXPECT_EQ(layer->get(Dynamic("idle")), k);
    // The keyframe is already in the layer when its name changes, so the lookup has to drop "idle"
    // as well as find "rest".
    k->set_name(std::string("rest"));
    EXPECT_EQ(layer->get(Dynamic("idle")), nullptr);
    EXPECT_EQ(layer->get(Dynamic("rest")), k);
}

TEST(FlxTimeline, InsertsNamesAndReportsMissingLayers) {
    auto timeline = make<FlxTimeline>();
    auto arm = timeline->add(Dynamic("Arm"));
    timeline->add(Dynamic(make<FlxLayer>()));
    // With no position given, add inserts at the front, so the second layer pushes "Arm" from 0 to
    // 1. That second layer is named "Layer 1" because one layer was there before it.
    EXPECT_EQ(timeline->layer(1), arm.get());
    EXPECT_EQ(*timeline->layer(0)->name, "Layer 1");
    // A position past the end is cut to the end: 99 becomes 2 in a timeline of two layers.
    timeline->add(Dynamic("Last"), 99);
    EXPECT_EQ(*timeline->layer(2)->name, "Last");
    // A negative position counts from the end, so -1 goes before the last layer, and "Last" moves
    // from 2 to 3.
    timeline->add(Dynamic("BeforeLast"), -1);
    EXPECT_EQ(*timeline->layer(2)->name, "BeforeLast");
    // A layer without a name takes the count; a clash gets " copy".
    auto unnamed = make<FlxLayer>();
    timeline->add(Dynamic(make<FlxLayer>("Layer 5")), 99);
    // Five layers are in the timeline by now, so the automatic name is "Layer 5". The layer just
    // added already uses it, hence the suffix.
    timeline->add(Dynamic(unnamed), 99);
    EXPECT_EQ(*unnamed->name, "Layer 5 copy");

    EXPECT_EQ(timeline->get(Dynamic(50)), nullptr);
    // The number is not taken as a position here: a layer does sit at 2, yet remove returns null
    // and prints the number as if it were a name.
    EXPECT_NE(captured([&] { EXPECT_EQ(timeline->remove(Dynamic(2)), nullptr); }).find("There's no layer called \"2\"!"), std::string::npos);
    // The removed layer is returned, so the caller can still use it, and its link to the timeline
    // is cleared.
    EXPECT_EQ(timeline->remove(Dynamic("Arm")), arm);
    EXPECT_EQ(arm->_parent, nullptr);
    // This first hide does the work; the captured call after it is the one that must report that
    // nothing is left to hide.
    timeline->hide(Dynamic("Last"));
    EXPECT_NE(captured([&] { timeline->hide(Dynamic("Last")); }).find("The layer called \"Last\" is already hidden!"), std::string::npos);
    EXPECT_NE(captured([&] { timeline->show(Dynamic("Layer 1")); }).find("The layer called \"Layer 1\" is not hidden!"), std::string::npos);
    EXPECT_NE(captured([&] { timeline->hide(Dynamic(70)); }).find("There's no layer called \"70\"!"), std::string::npos);
    EXPECT_EQ(FlxTimeline::fromJSON(Dynamic()), nullptr);
    EXPECT_EQ(FlxTimeline::fromJSON(obj({})), nullptr);
}

// A symbol with two layers whose labels overlap: "a" occurs in both, and "b" and "c" start on the
// same frame. That makes the layer argument and the order of ties visible in the results.
class SymbolLabels : public ::testing::Test {
protected:
    // Layer 0 labels "a" at 0 (3 frames), "b" at 3; layer 1 labels "a" at 2 and "c" at 3.
    void SetUp() override {
        auto timeline = make<FlxTimeline>();
        // Position 99 appends, so "top" is layer 0 and "under" is layer 1. The default would
        // insert at the front and reverse them.
        auto top = timeline->add(Dynamic("top"), 99);
        top->add(keyAt(0, 3, "a"));
        top->add(keyAt(3, 3, "b"));
        auto under = timeline->add(Dynamic("under"), 99);
        under->add(keyAt(0, 2));
        under->add(keyAt(2, 1, "a"));
        // Thirty frames from 3 end at 33, well past the end of the top layer at 6, so the symbol's
        // length must come from its longest layer.
        under->add(keyAt(3, 30, "c"));
        symbol = make<FlxSymbol>("S", timeline);
    }
    runtime::Ref<FlxSymbol> symbol;
};

TEST_F(SymbolLabels, LabelsAreFoundByLayerAndOrderedByFrame) {
    EXPECT_EQ(symbol->get_length(), 33);
    // With no layer given the "a" at frame 0 on layer 0 is found; asking for layer 1 gives the one
    // at frame 2.
    EXPECT_EQ(symbol->getFrameLabel("a")->index, 0);
    EXPECT_EQ(symbol->getFrameLabel("a", Dynamic(1))->index, 2);
    std::vector<std::string> names = symbol->getFrameLabelNames();
    // The labels start at frames 0, 2, 3 and 3. A label used twice is listed twice, and in the tie
    // "b" comes first, from the earlier layer.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a", "b", "c"}));
    EXPECT_EQ(*symbol->getNextToFrameLabel("a")->name, "b");
    // Nothing follows "b" in its own layer, and "c" on the other layer starts on the same frame,
    // so the answer is null.
    EXPECT_EQ(symbol->getNextToFrameLabel("b"), nullptr);
    EXPECT_NE(captured([&] { EXPECT_EQ(symbol->getFrameLabel("zz"), nullptr); })
                  .find("The frame label \"zz\" does not exist! maybe you misspelled it?"),
              std::string::npos);
}

TEST_F(SymbolLabels, CallbacksFireOnTheFrameTheirLabelStarts) {
    int a = 0, c = 0, every = 0;
    // Kept in a variable because adding, finding and removing compare callbacks with each other:
    // the same one must be passed again to be recognised.
    const Dynamic onA = action(a);
    ASSERT_TRUE(symbol->addCallbackTo("a", onA));
    EXPECT_NE(captured([&] { EXPECT_FALSE(symbol->addCallbackTo("a", onA)); }).find("this callback already exists!"), std::string::npos);
    symbol->addCallbackTo("c", action(c));
    symbol->onCallback = action(every);
    // Frame 1 still lies in the span of "a" but is not its start, so it fires nothing for that
    // label. Frame 3 starts "c". The symbol's onCallback runs on all three calls.
    symbol->fireCallbacks(0);
    symbol->fireCallbacks(1);
    symbol->fireCallbacks(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(every, 3);
    EXPECT_TRUE(runtime::equals(symbol->getCallbackFrom("a", Dynamic(0)), onA));
    // This is a new callback that was never attached. The result is still true, because the label
    // exists, and the mismatch is just printed; a missing label is what returns false.
    EXPECT_NE(captured([&] { EXPECT_TRUE(symbol->removeCallbackFrom("a", action(c))); }).find("this callback doesn't exist!"), std::string::npos);
    EXPECT_TRUE(symbol->removeCallbackFrom("a", onA));
    EXPECT_FALSE(symbol->removeCallbackFrom("missing", onA));
    // Firing the label's start frame again shows that the callback is really gone: the count stays
    // at 1.
    symbol->fireCallbacks(0);
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(symbol->removeAllCallbacksFrom("c"));
    symbol->fireCallbacks(3);
    EXPECT_EQ(c, 1);
}

TEST(FlxSymbol, ElementQueriesCountAcrossLayers) {
    // The helper takes the instance name first, while the constructor it calls takes the symbol
    // name first.
    auto named = [](const char* instance, const char* name) {
        return make<FlxElement>(std::nullopt, make<SymbolParameters>(std::string(name), std::string(instance)));
    };
    // The name "arm" appears in three roles: as the instance name of b, as the symbol name of c
    // and as the picture of the sprite d. A lookup by name has to tell them apart.
    auto a = named("", "A"), b = named("arm", "B"), c = named("", "arm"), d = make<FlxElement>(std::string("arm"));
    auto timeline = make<FlxTimeline>();
    auto l0 = timeline->add(Dynamic("l0"), 99);
    auto l1 = timeline->add(Dynamic("l1"), 99);
    auto k0 = l0->add(keyAt(0, 1));
    auto k1 = l1->add(keyAt(0, 1));
    k0->add(Dynamic(a));
    k0->add(Dynamic(b));
    k1->add(Dynamic(d));
    k1->add(Dynamic(c));
    auto symbol = make<FlxSymbol>("S", timeline);
    // Elements are numbered straight through the layers: a and b are 0 and 1 on the first, d and c
    // are 2 and 3 on the second. Index 4 is therefore just past the end.
    EXPECT_EQ(symbol->getElementIndex(d), 2);
    EXPECT_EQ(symbol->getElement(2), d);
    EXPECT_EQ(symbol->getElement(4), nullptr);
    EXPECT_EQ(symbol->getElement(-1), nullptr);
    EXPECT_EQ(symbol->getElementByName("arm"), b);                  // by instance name, sprites never match
    EXPECT_EQ(symbol->getElementByName("arm", std::nullopt, Dynamic(1)), c);  // by symbol name
    EXPECT_EQ(symbol->getElementByName("A"), a);
}

TEST(FlxKeyFrame, ElementsCallbacksAndCopies) {
    // Made from an index alone, the keyframe gets one frame and starts out not dirty, unlike the
    // one read from a record further down.
    auto key = make<FlxKeyFrame>(5);
    EXPECT_EQ(key->duration, 1);
    EXPECT_EQ(key->_ff, -1);
    EXPECT_FALSE(key->_renderDirty);
    EXPECT_EQ(key->toString(), "{index: 5, duration: 1}");
    EXPECT_NE(captured([&] { EXPECT_TRUE(key->add(Dynamic()).isNull()); }).find("this callback is null!"), std::string::npos);
    EXPECT_TRUE(key->remove(Dynamic()).isNull());
    EXPECT_EQ(key->get(-1), nullptr);
    EXPECT_EQ(key->get(0), nullptr);
    // A callback that adds another runs it in the same pass.
    int calls = 0;
    // The list grows while it is being fired, so the loop must not hold iterators or a size from
    // before the pass: 1 + 10 gives 11. The test on calls keeps a later pass from adding yet
    // another callback.
    key->add(runtime::makeAction([&] {
        ++calls;
        if (calls == 1) key->add(runtime::makeAction([&] { calls += 10; }));
    }));
    key->fireCallbacks();
    EXPECT_EQ(calls, 11);
    auto copy = key->clone();
    // The clone shares its element list with the original: key had no elements, and the one added
    // to the copy is counted in key.
    copy->add(Dynamic(make<FlxElement>(std::string("x"))));
    EXPECT_EQ(key->_elements->items.size(), 1u);
    // Clearing the callbacks of the copy does not reach the original, which keeps its two: the one
    // added above and the one that callback added.
    copy->removeCallbacks();
    EXPECT_EQ(key->callbacks->items.size(), 2u);
    // A duration of 0 in the record is raised to 1, the same minimum that set_duration keeps.
    auto read = FlxKeyFrame::fromJSON(testatlas::key({.index = 2, .duration = 0}));
    EXPECT_EQ(read->duration, 1);
    EXPECT_TRUE(read->_renderDirty);
    // An empty filter list never marks the keyframe dirty.
    read->_renderDirty = false;
    read->filters = runtime::makeArray();
    read->update(0);
    EXPECT_FALSE(read->_renderDirty);
}

TEST(FlxMatrix3D, ConvertsToAndFromTheTwoDimensionalMatrix) {
    using animatlas::geom::FlxMatrix3D;
    // A list that does not have exactly 16 values is not cut or padded; the whole matrix becomes
    // the identity.
    for (size_t n : {15u, 17u}) EXPECT_EQ(make<FlxMatrix3D>(std::vector<double>(n, 7.0))->rawData, openfl::geom::Matrix3D::identityValues());
    std::vector<double> values(16, 9.0);
    auto kept = make<FlxMatrix3D>(values);
    values[0] = 1;
    // The constructor copies the values, so the change to the caller's vector on the line above is
    // not seen.
    EXPECT_EQ((*kept->rawData)[0], 9.0);
    auto from = FlxMatrix3D::fromMatrix(make<flixel::math::FlxMatrix>(2, 3, 4, 5, 6, 7));
    // The flat matrix lands in six slots: a and b in 0 and 1, c and d in 4 and 5, tx and ty in 12
    // and 13. The others are as in the identity.
    EXPECT_EQ(*from->rawData, (std::vector<double>{2, 3, 0, 0, 4, 5, 0, 0, 0, 0, 1, 0, 6, 7, 0, 1}));
    // Spoils the ten slots that have no place in the flat matrix, to show that toMatrix reads the
    // remaining six and ignores these.
    for (int slot : {2, 3, 6, 7, 8, 9, 10, 11, 14, 15}) (*from->rawData)[static_cast<size_t>(slot)] = 99;
    auto back = from->toMatrix();
    EXPECT_EQ(back->a, 2);
    EXPECT_EQ(back->b, 3);
    EXPECT_EQ(back->c, 4);
    EXPECT_EQ(back->d, 5);
    EXPECT_EQ(back->tx, 6);
    EXPECT_EQ(back->ty, 7);
    // The clone has values of its own, so writing to slot 0 of the copy leaves the 2 in the
    // source.
    runtime::Ref<openfl::geom::Matrix3D> copy = from->clone();
    (*copy->rawData)[0] = -1;
    EXPECT_EQ((*from->rawData)[0], 2);
    // A matrix without data is a state toString must accept: it answers with no text and does not
    // read through the null.
    from->rawData.reset();
    EXPECT_FALSE(from->toString().has_value());
}

TEST(FlxLabel, CallbacksAndText) {
    auto label = make<FlxLabel>(std::string("intro"), 12);
    int calls = 0;
    label->callbacks->items.push_back(runtime::makeAction([&] { ++calls; }));
    label->fireCallbacks();
    EXPECT_EQ(calls, 1);
    // Holds on to the list itself, to show below that removeCallbacks gives the label a new list
    // and does not empty the old one. Code that kept the old list still sees its entry.
    const runtime::Ref<runtime::ArrayObj> held = label->callbacks;
    label->removeCallbacks();
    label->fireCallbacks();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(held->items.size(), 1u);
    EXPECT_EQ(label->toString(), "(frame: 12 || callbacks: [])");
}
