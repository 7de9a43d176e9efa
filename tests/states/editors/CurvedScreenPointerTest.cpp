// The game as a player starts it draws its menus through the curved screen effect (on by
// default); an editor takes the game's own off, but a mod's curved effect stays over it. A
// click where a field is shown on that curved screen focuses the field: the pointer is moved
// by the curvature as the picture is.
#include <gtest/gtest.h>

#include <cmath>

#include "backend/GameOverlays.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "lime/ui/Window.h"
#include "shaders/CRT.h"
#include "states/editors/DialogueEditorState.h"
#include "support/PlayerSession.h"

namespace {

class CurvedScreenPointer : public PlayerSession {};

// The screen point (0 to 1) that shows the picture's point (wantU, wantV): the effect's
// curvature, which takes a screen point to the picture point it shows, solved by iteration.
void shownAt(double wantU, double wantV, double& u, double& v) {
    u = wantU;
    v = wantV;
    for (int i = 0; i < 60; ++i) {
        double x = (u - 0.5) * 2.2, y = (v - 0.5) * 2.2;
        x *= 1 + (std::fabs(y) / 5) * (std::fabs(y) / 5);
        y *= 1 + (std::fabs(x) / 4) * (std::fabs(x) / 4);
        u += wantU - ((x / 2 + 0.5) * 0.92 + 0.04);
        v += wantV - ((y / 2 + 0.5) * 0.92 + 0.04);
    }
}

}  // namespace

TEST_F(CurvedScreenPointer, AClickWhereAFieldOfAnEditorIsShownFocusesIt) {
    EXPECT_EQ(inChild([](PlayerSession& game) -> std::string {
                  if (std::string failure = game.toMainMenu(); !failure.empty()) return failure;
                  game.wait(1);
                  if (flixel::FlxG::game()->get_filters().isNull()) return "the main menu shows no screen effect";
                  backend::GameOverlays::addEffect(runtime::Dynamic(runtime::make<shaders::CRT>()), backend::GameOverlays::cameffs);
                  game.tap(KeyCode::NUMBER_7);
                  if (!game.waitFor("states.editors.MasterEditorMenu", 3)) return "no editors' menu";
                  game.wait(1);
                  for (int i = 0; i < 4; ++i) game.tap(KeyCode::DOWN);
                  game.tap(KeyCode::RETURN);
                  if (!game.waitFor("states.editors.DialogueEditorState", 3)) return "no dialogue editor";
                  game.wait(1.5);
                  auto* editor = dynamic_cast<states::editors::DialogueEditorState*>(flixel::FlxG::state().get());
                  const flixel::addons::ui::FlxUIInputText& field = *editor->characterInputText;
                  const double width = flixel::FlxG::width, height = flixel::FlxG::height;
                  const double middleX = field.x + field.get_width() / 2, middleY = field.y + field.get_height() / 2;
                  double u = 0, v = 0;
                  shownAt(middleX / width, middleY / height, u, v);
                  const double shownX = u * width, shownY = v * height;
                  if (std::fabs(shownY - middleY) < field.get_height()) return "the field is shown where it lies";
                  if (field.get_hasFocus()) return "the field has the focus before the click";
                  game.clickAt(static_cast<int32_t>(shownX), static_cast<int32_t>(shownY));
                  if (!field.get_hasFocus())
                      return "a click at (" + std::to_string(shownX) + ", " + std::to_string(shownY) + "), where the field is shown, missed it";
                  return "";
              }),
              "");
}
