#pragma once
// A small modal box with a message and two push buttons (accept, cancel), each running an
// optional callback before the box closes. With `goAnyway` it accepts at once while opening
// and shows nothing, so a caller that lets the user switch warnings off makes the same call
// either way. Only the buttons close it; keys do nothing here.
#include <optional>
#include <string>

#include "backend/MusicBeatSubstate.h"
#include "flixel/FlxSprite.h"
#include "flixel/ui/FlxButton.h"

namespace substates {

class Prompt : public backend::MusicBeatSubstate {
    LUMEN_OBJECT(Prompt)
    Prompt(const std::string& promptText = "", int32_t defaultSelected = 0, const runtime::Dynamic& okCallback = nullptr,
           const runtime::Dynamic& cancelCallback = nullptr, bool acceptOnDefault = false,
           const std::optional<std::string>& option1 = std::nullopt, const std::optional<std::string>& option2 = std::nullopt);

    std::string theText;
    int32_t selected = 0;
    runtime::Dynamic okc;
    runtime::Dynamic cancelc;
    bool goAnyway = false;
    runtime::Ref<flixel::FlxSprite> panel;
    runtime::Ref<flixel::FlxSprite> panelbg;
    runtime::Ref<flixel::ui::FlxButton> buttonAccept;
    runtime::Ref<flixel::ui::FlxButton> buttonNo;
    int32_t cornerSize = 10;

    void create() override;
    // A new graphic of the size and colour with four rounded corners.
    void makeSelectorGraphic(const runtime::Ref<flixel::FlxSprite>& sprite, int32_t width, int32_t height, int32_t color);
    // One rounded corner; flipX picks a right corner, flipY a bottom one.
    void drawCircleCornerOnSelector(const runtime::Ref<flixel::FlxSprite>& sprite, bool flipX, bool flipY, int32_t color);

private:
    // A button click: its callback when set, then close.
    runtime::Dynamic answer(bool accept);
};

}  // namespace substates
