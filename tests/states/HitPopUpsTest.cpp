// What scripts see of a hit's pop-ups: at every hit the rating and the combo digits are new
// sprites, added after the earlier hits' in comboGroup, each fading on a tween of the global
// manager, and each leaving the group, destroyed, once faded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "flixel/FlxBasic.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/tweens/FlxTweenManager.h"
#include "states/PopUpSprite.h"
#include "support/PlayHarness.h"

namespace {

using runtime::Ref;

class HitPopUps : public support::PlayHarness {};

TEST_F(HitPopUps, EveryHitAddsNewTweenedPopUpsThatLeaveOnceFaded) {
    // Three hits of the player far enough apart that the first hit's pop-ups are still there
    // at the second.
    write("mods/data/popups/popups.json",
          R"({"song": {"song": "Popups", "bpm": 120, "speed": 1, "needsVoices": false, "player1": "bf", "player2": "dad",
             "gfVersion": "gf", "stage": "stage", "events": [],
             "notes": [{"sectionNotes": [[4000, 0, 0], [4300, 1, 0], [4600, 2, 0]], "mustHitSection": true}]}})");
    std::filesystem::create_directories("mods/songs/popups");
    ASSERT_EQ(std::system("sox -q -n -r 22050 -c 1 mods/songs/popups/Inst.ogg synth 10 sine 440"), 0);
    setting("botplay", true);
    useSong("popups", "popups");
    states::PlayState& p = start();
    const auto& tweens = flixel::tweens::FlxTween::globalManager->tweens();

    std::vector<Ref<flixel::FlxBasic>> before = p.comboGroup->members();
    std::set<const flixel::FlxBasic*> seen;
    std::vector<Ref<flixel::FlxBasic>> made;  // held, to read them after they are destroyed
    int hits = 0;
    for (int f = 0; f < 60 * 8 && backend::Conductor::songPosition < 6000; ++f) {
        std::set<const flixel::tweens::FlxTween*> tweensBefore;
        for (const auto& t : tweens) tweensBefore.insert(t.get());
        frame();
        const size_t newTweens = static_cast<size_t>(std::count_if(tweens.begin(), tweens.end(), [&](const auto& t) { return !tweensBefore.count(t.get()); }));
        const std::vector<Ref<flixel::FlxBasic>> now = p.comboGroup->members();
        // A frame with a hit appends; one without only lets faded ones go, the rest in order.
        if (now.size() > before.size() && std::equal(before.begin(), before.end(), now.begin())) {
            ++hits;
            const size_t added = now.size() - before.size();
            EXPECT_GE(added, 2u) << "hit " << hits << ": the rating and the digits";
            EXPECT_GE(newTweens, added) << "hit " << hits << ": a fade for each";
            for (size_t i = before.size(); i < now.size(); ++i) {
                EXPECT_NE(dynamic_cast<states::PopUpSprite*>(now[i].get()), nullptr);
                EXPECT_TRUE(seen.insert(now[i].get()).second) << "hit " << hits << ": a sprite of an earlier hit again";
                made.push_back(now[i]);
            }
        } else {
            for (const auto& m : now) EXPECT_TRUE(std::find(before.begin(), before.end(), m) != before.end()) << "a member from nowhere";
        }
        before = now;
    }
    EXPECT_EQ(hits, 3);
    for (int f = 0; f < 120; ++f) frame();  // past the digits' fade
    EXPECT_EQ(p.comboGroup->get_length(), 0);
    for (const auto& popUp : made) EXPECT_TRUE(popUp->isDestroyed());
}

}  // namespace
