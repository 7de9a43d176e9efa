#pragma once
// The build's own stage: a television room around the characters with a black curtain over
// the whole screen, two shading layers, television static, an animated television strip, a
// video that plays at a set moment of the song, and the song's words as animated texts.
// Its show (which layer fades when, the words, the video) is registered once as timed step
// events of the play screen, so it follows the song clock.
#include <string>
#include <vector>

#include "backend/BaseStage.h"
#include "runtime/ArrayObj.h"
#include "videoplayer/VideoSprite.h"

class MagicText;
namespace flixel {
class FlxSprite;
namespace group {
class FlxTypedGroup;
}
namespace text {
class FlxText;
}
}  // namespace flixel
namespace objects {
class BGSprite;
}

namespace states::stages {

class SaffraStage : public backend::BaseStage {
    LUMEN_OBJECT(SaffraStage)
    SaffraStage() = default;

    runtime::Ref<::objects::BGSprite> topBanner;
    runtime::Ref<::objects::BGSprite> counter;
    runtime::Ref<::objects::BGSprite> tvs;
    runtime::Ref<::objects::BGSprite> walls;  // its size also sizes the two black curtains
    runtime::Ref<::objects::BGSprite> background;  // the only layer behind the characters
    runtime::Ref<::objects::BGSprite> multiply;
    runtime::Ref<::objects::BGSprite> statics;
    runtime::Ref<::objects::BGSprite> blackUI;      // above the HUD, opaque at first
    runtime::Ref<::objects::BGSprite> blackNormal;  // in the game camera, clear at first
    runtime::Ref<::objects::BGSprite> secondMult;
    runtime::Ref<::objects::BGSprite> tvAnimations;
    runtime::Ref<videoplayer::VideoSprite> videoSprite;
    runtime::Ref<flixel::group::FlxTypedGroup> mTexts;
    runtime::Dynamic txtinput;  // for scripts only
    runtime::Ref<runtime::ArrayObj> magictexts = runtime::makeArray();  // the chosen texts, oldest first
    runtime::Ref<MagicText> chosenMagic;  // the one debugText moves
    runtime::Ref<flixel::text::FlxText> textInfo;  // set by scripts; debugText writes to it
    runtime::Ref<flixel::text::FlxText> sizeInfo;
    runtime::Ref<flixel::text::FlxText> animInfo;
    runtime::Ref<runtime::ArrayObj> leftverse = runtime::makeArray();  // the words of the current line
    runtime::Ref<runtime::ArrayObj> rightverse = runtime::makeArray();

    // The pictures its create and createPost load, named before the stage is made.
    static std::vector<std::string> pictures();
    // The video its createPost opens (a name as Paths.video takes it).
    static constexpr const char* video = "CS";
    void create() override;
    void createPost() override;
    void onFocus() override;
    void onFocusLost() override;
    void closeSubState() override;
    void openSubState(const runtime::Ref<flixel::FlxSubState>& subState) override;
    bool hidesTheScreen() const override;

    void addMagicText(const std::string& text, const runtime::Dynamic& position, const std::string& size, const std::string& effect,
                      double duration, const runtime::Ref<runtime::ArrayObj>& list, bool makeChosen = true);
    void removeMagicText(const runtime::Dynamic& text, const runtime::Ref<runtime::ArrayObj>& list);
    void bye(const std::vector<double>& timing);
    void debugText();
    void setUpEvents();
};

}  // namespace states::stages
