/*
 * Checks how the mouse turns a window position into points as a camera sees them, and how its
 * buttons, wheel and movement change from frame to frame. The view point is the window position
 * less the camera's place, scaled by the zoom about the camera's centre; the world point adds the
 * camera's scroll. Input is handed in first and update then makes it the current frame's.
 */
#include <gtest/gtest.h>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxObject.h"
#include "flixel/input/mouse/FlxMouse.h"
#include "runtime/Access.h"

using flixel::FlxCamera;
using flixel::FlxG;
using flixel::input::mouse::FlxMouse;
using runtime::Dynamic;

namespace {

class FlxMouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = runtime::make<FlxCamera>(0, 0, 1280, 720, 1.0);
        FlxG::setCamera(camera);
    }
    // The camera is set globally, so it would otherwise stay in place for tests that run later in
    // the same program.
    void TearDown() override { FlxG::setCamera(nullptr); }
    runtime::Ref<FlxCamera> camera;
    runtime::Ref<FlxMouse> mouse = runtime::make<FlxMouse>();
};

}  // namespace

TEST_F(FlxMouseTest, ScreenViewAndWorldPositionsPerCamera) {
    camera->scroll().set(100, 50);
    mouse->setScreenPosition(200, 100);
    mouse->update();
    // The world position is screen plus scroll: 200 + 100 = 300 and 100 + 50 = 150.
    EXPECT_EQ(mouse->x, 300);
    EXPECT_EQ(mouse->y, 150);
    // With no camera given the global one is used, and its scroll stays out of a view position.
    auto view = mouse->getScreenPosition(nullptr, nullptr);
    EXPECT_EQ(view->x, 200);
    EXPECT_EQ(view->y, 100);

    struct Case {
        double camX, camY, zoom;
        int screenX, screenY;
        double viewX, viewY;
    };
    // First case: 740 is 100 right of the centre at 640, and zoom 2 halves that, so the view x is
    // 640 + 50 = 690. In the last case the point is the camera's own centre, which no zoom moves.
    const Case cases[] = {
        {0, 0, 2, 740, 360, 690, 360},     // zoom scales about the camera's centre
        {0, 0, 0.5, 640, 0, 640, -360},
        {100, 20, 1, 150, 70, 50, 50},     // a camera placed away from the corner
        {100, 20, 2, 100 + 640, 20 + 360, 640, 360},
    };
    for (const Case& c : cases) {
        auto cam = runtime::make<FlxCamera>(c.camX, c.camY, 1280, 720, c.zoom);
        mouse->setScreenPosition(c.screenX, c.screenY);
        auto p = mouse->getScreenPosition(cam, nullptr);
        EXPECT_DOUBLE_EQ(p->x, c.viewX) << c.zoom;
        EXPECT_DOUBLE_EQ(p->y, c.viewY) << c.zoom;
        // The scroll changes only after p was taken, so the world point must be p plus this
        // scroll: 690 - 10 = 680 in the first case.
        cam->scroll().set(-10, 5);
        auto w = mouse->getWorldPosition(cam, p);
        EXPECT_EQ(w.get(), p.get());  // written into the point given
        EXPECT_DOUBLE_EQ(w->x, c.viewX - 10);
        EXPECT_DOUBLE_EQ(w->y, c.viewY + 5);
    }
}

TEST_F(FlxMouseTest, ButtonsAndWheelFollowTheFrames) {
    mouse->setButton(FlxMouse::LEFT, true);
    mouse->setButton(FlxMouse::RIGHT, true);
    mouse->addWheel(2);
    EXPECT_EQ(mouse->wheel, 0);  // this frame's wheel comes with the update
    mouse->update();
    EXPECT_TRUE(mouse->get_justPressed());
    EXPECT_TRUE(mouse->get_pressed());
    EXPECT_TRUE(mouse->get_justPressedRight());
    EXPECT_FALSE(mouse->get_pressedMiddle());
    EXPECT_EQ(mouse->wheel, 2);
    mouse->update();
    EXPECT_FALSE(mouse->get_justPressed());
    EXPECT_TRUE(mouse->get_pressed());
    // The wheel holds one frame's turn, so an update without new input sets it back to 0.
    EXPECT_EQ(mouse->wheel, 0);
    mouse->setButton(FlxMouse::LEFT, false);
    mouse->update();
    EXPECT_TRUE(mouse->get_justReleased());
    EXPECT_FALSE(mouse->get_pressed());
    Dynamic m(mouse);
    EXPECT_TRUE(runtime::getField(m, "justReleased").boolValue());
    EXPECT_TRUE(runtime::getField(m, "pressedRight").boolValue());
}

TEST_F(FlxMouseTest, WindowEventsMoveAndClick) {
    using lime::ui::MouseButton;
    using lime::ui::WindowEvent;
    mouse->handleEvent(WindowEvent::mouseMove(321, 123));
    mouse->handleEvent(WindowEvent::mousePress(MouseButton::MIDDLE, true, 321, 123));
    mouse->handleEvent(WindowEvent::mousePress(MouseButton::OTHER, true, 321, 123));  // a side button: no state
    mouse->handleEvent(WindowEvent::mouseWheel(-1));
    mouse->update();
    EXPECT_EQ(mouse->screenX, 321);
    EXPECT_EQ(mouse->screenY, 123);
    EXPECT_TRUE(mouse->justMoved);
    // The pointer starts at 0, so the first move counts in full.
    EXPECT_EQ(mouse->deltaScreenX, 321);
    EXPECT_TRUE(mouse->get_justPressedMiddle());
    EXPECT_FALSE(mouse->get_pressed());
    EXPECT_FALSE(mouse->get_pressedRight());
    EXPECT_EQ(mouse->wheel, -1);
    mouse->update();
    EXPECT_FALSE(mouse->justMoved);
}

TEST_F(FlxMouseTest, OverlapsObjectsAsTheirCamerasDrawThem) {
    camera->scroll().set(100, 50);
    auto box = runtime::make<flixel::FlxObject>(250, 120, 100, 50);
    box->setCameras({camera});
    // The box spans x 250 to 350 and y 120 to 170 in the world.
    mouse->setScreenPosition(200, 100);  // world (300, 150): inside
    EXPECT_TRUE(mouse->overlaps(box, nullptr));
    box->scrollFactor().set(0, 0);  // drawn at (250, 120) on screen whatever the scroll
    // With a scroll factor of 0 the box is compared with the screen point (200, 100), which lies
    // left of it.
    EXPECT_FALSE(mouse->overlaps(box, nullptr));
    mouse->setScreenPosition(260, 130);
    EXPECT_TRUE(mouse->overlaps(box, camera));
    // A killed object no longer overlaps, though the pointer is still over its place.
    box->kill();
    EXPECT_FALSE(mouse->overlaps(box, camera));
}
