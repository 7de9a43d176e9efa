/*
 * Checks the _hxcls key in both directions: an object in the text that carries it is read as an
 * instance of the named class, and an instance is written with the key first so that it reads back
 * as the same class. The tests also cover what happens to fields and references met before the
 * key.
 */
#include <gtest/gtest.h>

#include "backend/Section.h"
#include "backend/WeekData.h"
#include "lenientjson/LenientJson.h"
#include "runtime/AnonObj.h"
#include "runtime/Access.h"
#include "runtime/ScriptException.h"
#include "runtime/Values.h"

using lenientjson::LenientJson;
using runtime::Dynamic;

namespace {

TEST(LenientJsonClassKey, DataRecordsAreBuiltWithoutTheirConstructor) {
    testing::internal::CaptureStdout();
    Dynamic v = LenientJson::parse("{_hxcls: backend.Section, sectionBeats: 2.5, gfSection: true}");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // the constructor's log line never ran
    auto* s = v.as<backend::Section>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sectionBeats, 2.5);
    EXPECT_TRUE(s->gfSection);
    EXPECT_FALSE(s->mustHitSection);
}

TEST(LenientJsonClassKey, PairsBeforeTheKeyAreDroppedAndTheInstanceIsTheReferenceTarget) {
    const std::string ref = "'" + LenientJson::OBJECT_REFERENCE_PREFIX + "0'";
    // Object 0 is the first element, as the array takes no number. The fileName pair is read
    // before the key and lost; storyName comes after it and is set.
    Dynamic v = LenientJson::parse("[{fileName: lost, _hxcls: 'backend.WeekData', storyName: kept, songs: [1]}, " + ref + "]");
    auto& items = v.arrayPtr()->items;
    auto* w = items[0].as<backend::WeekData>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fileName, "");
    EXPECT_EQ(runtime::toString(w->storyName), "kept");
    EXPECT_TRUE(items[1].same(items[0]));

    // An object that referred to the replaced one finds it empty: no ring is left behind.
    const std::string inner = "'" + LenientJson::OBJECT_REFERENCE_PREFIX + "1'";
    // The outer object is 0 and its child 1. up took object 0 before the key replaced it, so it
    // holds the old, emptied object and not the instance.
    Dynamic ring = LenientJson::parse("[{child: {up: " + ref + "}, _hxcls: 'backend.WeekData'}, " + inner + "]");
    Dynamic up = runtime::getField(ring.arrayPtr()->items[1], "up");
    ASSERT_TRUE(up.isAnon());
    EXPECT_TRUE(up.anonPtr()->fields().empty());
}

TEST(LenientJsonClassKey, AFieldTheClassLacksFails) {
    try {
        LenientJson::parse("{\"_hxcls\": \"backend.Section\",\n \"nope\": 1}");
        FAIL();
    } catch (const runtime::ScriptException& e) {
        EXPECT_STREQ(e.what(), "JSON Data on line 2: Invalid field:nope");
    }
}

TEST(LenientJsonClassKey, InstancesWriteTheirClassAndReadBack) {
    auto s = runtime::make<backend::Section>();
    s->sectionBeats = 3;
    // A field never set is written as null or false, and the whole float 3 without a point.
    std::string text = LenientJson::encode(Dynamic(s));
    EXPECT_EQ(text, "{\"_hxcls\":\"backend.Section\",\"sectionNotes\":null,\"sectionBeats\":3,\"gfSection\":false,\"mustHitSection\":false}");
    Dynamic back = LenientJson::parse(text);
    ASSERT_NE(back.as<backend::Section>(), nullptr);
    EXPECT_EQ(back.as<backend::Section>()->sectionBeats, 3);
}

}  // namespace
