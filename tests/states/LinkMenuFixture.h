#pragma once
// A menu screen whose web links are recorded instead of opened (the credits' rows, the
// update notice's page), started without the fade out of a screen before it.
#include <memory>

#include "MenuFixture.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "support/LinkRecorder.h"

class LinkMenuTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        links = std::make_unique<support::LinkRecorder>(folder->root());
    }
    void TearDown() override {
        links.reset();
        MenuTest::TearDown();
    }
    template <class Screen>
    Screen& openScreen() {
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
        return start(runtime::make<Screen>());
    }
    std::unique_ptr<support::LinkRecorder> links;
};
