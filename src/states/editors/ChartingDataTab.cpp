// The chart editor's Data tab: the song's own game-over character and sounds, note and
// splash textures, and whether its notes drop their colour palette. The fields report to
// getEvent, which copies each into its chart member as it is typed.
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/ui/FlxButton.h"
#include "runtime/FunctionObj.h"
#include "states/PlaySupport.h"
#include "states/editors/ChartingState.h"

namespace states::editors {

using flixel::addons::ui::FlxUIInputText;
using runtime::Dynamic;
using runtime::Ref;

void ChartingState::addDataUI() {
    // A field starts with its member's text, empty when the chart has none.
    auto field = [this](double y, const char* member) {
        return runtime::make<FlxUIInputText>(10, y, 150, play::text(play::field(_song, member)), 8);
    };
    // Each field sits 35 below the one before, at y 25, 60, 95 and 130, so moving the first moves
    // the group.
    gameOverCharacterInputText = field(25, "gameOverChar");
    gameOverSoundInputText = field(gameOverCharacterInputText->y + 35, "gameOverSound");
    gameOverLoopInputText = field(gameOverSoundInputText->y + 35, "gameOverLoop");
    gameOverEndInputText = field(gameOverLoopInputText->y + 35, "gameOverEnd");

    auto noRgb = runtime::make<flixel::addons::ui::FlxUICheckBox>(10, 170, nullptr, nullptr, "Disable Note RGB", 100);
    noRgb->set_checked(runtime::isTrue(play::field(_song, "disableNoteRGB")));
    // The box owns this callback, so it captures a raw pointer to itself; a counted reference
    // would keep the box alive for good.
    noRgb->callback = runtime::makeAction([this, box = noRgb.get()] {
        // The chart member is written before updateGrid, so the notes are rebuilt with the new
        // setting.
        runtime::setField(_song, runtime::Symbol("disableNoteRGB"), Dynamic(box->get_checked()));
        updateGrid();
    });

    noteSkinInputText = field(280, "arrowSkin");
    noteSplashesInputText = field(noteSkinInputText->y + 35, "splashSkin");
    // Typing changes the member through getEvent; the button writes the texture name once more and
    // then rebuilds the grid, which is what makes the notes on screen take it up. The splash
    // texture is not written here.
    auto changeNotes = runtime::make<flixel::ui::FlxButton>(noteSplashesInputText->x + 5, noteSplashesInputText->y + 20,
                                                            std::string("Change Notes"), runtime::makeAction([this] {
                                                                runtime::setField(_song, runtime::Symbol("arrowSkin"),
                                                                                  Dynamic(noteSkinInputText->get_text()));
                                                                updateGrid();
                                                            }));

    // A new text field has to be entered in three places: this list, the widgets added to the tab
    // and, for its label, the captions.
    const Ref<FlxUIInputText> fields[] = {gameOverCharacterInputText, gameOverSoundInputText, gameOverLoopInputText,
                                          gameOverEndInputText,       noteSkinInputText,      noteSplashesInputText};
    for (const auto& f : fields) blockPressWhileTypingOn->push(Dynamic(f));

    auto tab = runtime::make<flixel::addons::ui::FlxUI>(nullptr, Dynamic(UI_box));
    tab->name = "Data";
    // The element type is spelled out because the list mixes input fields, a check box and a
    // button, which share only the sprite base.
    for (const Ref<flixel::FlxSprite>& widget : std::initializer_list<Ref<flixel::FlxSprite>>{
             gameOverCharacterInputText, gameOverSoundInputText, gameOverLoopInputText, gameOverEndInputText, noRgb, changeNotes,
             noteSkinInputText, noteSplashesInputText})
        tab->add(widget);
    // The pointers are only borrowed for the loop below; the members hold the fields themselves.
    const std::pair<const FlxUIInputText*, const char*> captions[] = {
        {gameOverCharacterInputText.get(), "Game Over Character Name:"}, {gameOverSoundInputText.get(), "Game Over Death Sound (sounds/):"},
        {gameOverLoopInputText.get(), "Game Over Loop Music (music/):"}, {gameOverEndInputText.get(), "Game Over Retry Music (music/):"},
        {noteSkinInputText.get(), "Note Texture:"},                      {noteSplashesInputText.get(), "Note Splashes Texture:"},
    };
    // A caption stands 15 above its field, so the field at y 25 has its caption at y 10. It is
    // placed once and does not follow a field moved later.
    for (const auto& [widget, caption] : captions) tab->add(runtime::make<flixel::text::FlxText>(widget->x, widget->y - 15, 0, caption));
    UI_box->addGroup(tab);
}

}  // namespace states::editors
