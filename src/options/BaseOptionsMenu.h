#pragma once
// The overlay every settings list runs on: a column of option entries, each shown with a
// check box ("bool") or a value text, the help text of the selected row, and the input that
// toggles, steps (with held-key scrolling), cycles, resets and rebinds the values. A list
// sets `title` and `rpcTitle`, adds its entries with addOption and then calls buildRows(),
// which makes every row from the entries present at that moment. Values go only where each
// entry's setValue puts them; the options menu underneath saves them when the list closes.
// Value inputs are ignored for the first five frames after opening.
#include <optional>
#include <string>

#include "backend/MusicBeatSubstate.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/text/FlxText.h"
#include "options/Option.h"

namespace options {

class BaseOptionsMenu : public backend::MusicBeatSubstate {
    LUMEN_OBJECT(BaseOptionsMenu)
    BaseOptionsMenu();

    runtime::Ref<Option> curOption;
    int32_t curSelected = 0;
    runtime::Ref<runtime::ArrayObj> optionsArray;
    runtime::Ref<flixel::group::FlxTypedGroup> grpOptions;
    runtime::Ref<flixel::group::FlxTypedGroup> checkboxGroup;
    runtime::Ref<flixel::group::FlxTypedGroup> grpTexts;
    runtime::Ref<flixel::FlxSprite> descBox;
    runtime::Ref<flixel::text::FlxText> descText;
    std::optional<std::string> title;
    std::optional<std::string> rpcTitle;
    runtime::Ref<flixel::FlxSprite> bg;
    runtime::Ref<flixel::FlxSprite> bg2;
    int32_t nextAccept = 5;
    double holdTime = 0;
    double holdValue = 0;
    bool bindingKey = false;
    double holdingEsc = 0;
    runtime::Ref<flixel::FlxSprite> bindingBlack;
    runtime::Ref<objects::Alphabet> bindingText;
    runtime::Ref<objects::Alphabet> bindingText2;
    int32_t MAX_KEYBIND_WIDTH = 320;

    runtime::Ref<Option> addOption(const runtime::Ref<Option>& option);
    virtual void changeSelection(int32_t change = 0);
    void update(double elapsed) override;
    void updateTextFrom(const runtime::Ref<Option>& option);
    void reloadCheckboxes();
    void updateBind(const std::optional<std::string>& text = std::nullopt, runtime::Ref<Option> option = nullptr);
    void bindingKeyUpdate(double elapsed);
    void closeBinding();
    void playstationCheck(const runtime::Ref<objects::Alphabet>& alpha);

    Option& entry(int32_t index) const;
    int32_t entryCount() const { return optionsArray ? optionsArray->length() : 0; }

protected:
    // Makes the rows from the entries added so far; the lists call it last in their constructors.
    void buildRows();

private:
    void leftOrRight(Option& option, double elapsed);
    void stepValue(Option& option, double delta, bool store);
    void reset();
    void openBinding();
};

}  // namespace options
