#pragma once
// The note splash editor: a splash texture's animation prefix, frame-rate range and one
// drawing offset per lane and animation number, tuned over the four receptors and written as
// the texture's splash configuration beside its image (images/noteSplashes/<name>.txt).
//
// It edits in place the record the play screen's splashes read from NoteSplash.configs, so
// a song started after the editor uses the edits even before they are saved. The typed
// texture name is confined to the content trees (SafePath) before anything is loaded, and
// so is the file the configuration is written to; the write replaces the file whole.
#include <optional>
#include <string>

#include "backend/MusicBeatState.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/text/FlxText.h"
#include "runtime/ArrayObj.h"

namespace states::editors {

class NoteSplashDebugState : public backend::MusicBeatState {
    LUMEN_OBJECT(NoteSplashDebugState)
    NoteSplashDebugState();

    static std::string defaultTexture;

    runtime::Dynamic config;  // the cached record: anim, minFps, maxFps, offsets
    int32_t forceFrame = -1;
    int32_t curSelected = 0;
    int32_t maxNotes = 4;
    runtime::Ref<flixel::FlxSprite> selection;
    runtime::Ref<flixel::group::FlxTypedGroup> notes;
    runtime::Ref<flixel::group::FlxTypedGroup> splashes;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> imageInputText;
    runtime::Ref<flixel::addons::ui::FlxUIInputText> nameInputText;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> stepperMinFps;
    runtime::Ref<flixel::addons::ui::FlxUINumericStepper> stepperMaxFps;
    runtime::Ref<flixel::text::FlxText> offsetsText;
    runtime::Ref<flixel::text::FlxText> curFrameText;
    runtime::Ref<flixel::text::FlxText> curAnimText;
    runtime::Ref<flixel::text::FlxText> savedText;
    runtime::Ref<runtime::ArrayObj> selecArr;  // an entry of config.offsets itself, not a copy
    runtime::Ref<flixel::FlxSprite> missingTextBG;
    runtime::Ref<flixel::text::FlxText> missingText;
    int32_t curAnim = 1;
    double visibleTime = 0;       // s
    double pressEnterToSave = 0;  // s
    std::string textureName = defaultTexture;
    std::string texturePath;
    runtime::Ref<runtime::ArrayObj> copiedArray;
    int32_t maxAnims = 0;
    int32_t maxFrame = 0;

    void create() override;
    void update(double elapsed) override;
    void destroy() override;
    void getEvent(const std::string& name, const runtime::Dynamic& sender, const runtime::Dynamic& data,
                  const runtime::Dynamic& params) override;

    // Throws when the texture's sheet cannot be loaded (or its name leaves the content trees).
    void loadFrames();
    void reloadAnims();
    void changeAnim(int32_t change = 0);
    void changeSelection(int32_t change = 0);
    bool addAnimAndCheck(const runtime::Ref<flixel::FlxSprite>& spr, const std::string& name, const std::string& anim,
                         int32_t framerate = 24, bool loop = false);
    runtime::Ref<runtime::ArrayObj> selectedArray(int32_t sel = -1);
    void updateOffsetText();
    void saveFile();

private:
    flixel::FlxSprite* splashOf(int32_t lane) const;
    void setSplashOffset(int32_t lane, const runtime::ArrayObj& pair);
    void imageTyped(const std::string& text, const std::string& action);
    void nameTyped(const std::string& text, const std::string& action);
};

}  // namespace states::editors
