#pragma once
// The first screen. Every creation finishes the start-up work (mods, save slot, settings,
// scores, week completion); the first one also waits a second, starts the menu music and
// plays the intro: bold lines over black on the beats of the music, with a random line of
// the merged intro files, until a confirm press or the last beat skips it. A confirm press
// on the title then flashes and, a second later, opens the main menu.
#include "backend/MusicBeatState.h"
#include "flixel/group/FlxGroup.h"
#include "objects/Alphabet.h"
#include "shaders/ColorSwap.h"

namespace states {

class TitleState : public backend::MusicBeatState {
    LUMEN_OBJECT(TitleState)
    TitleState(runtime::Dynamic transIn = nullptr, runtime::Dynamic transOut = nullptr);

    runtime::Ref<flixel::FlxSprite> blackScreen;
    runtime::Ref<flixel::group::FlxGroup> credGroup;  // the intro overlay: black screen and text lines
    runtime::Ref<objects::Alphabet> credTextShit;
    runtime::Ref<flixel::group::FlxGroup> textGroup;  // the text lines only, never drawn itself
    runtime::Ref<flixel::FlxSprite> ngSpr;
    runtime::Ref<runtime::ArrayObj> titleTextColors = runtime::makeArray({static_cast<int32_t>(0xFF33FFFF), static_cast<int32_t>(0xFF3333CC)});
    runtime::Ref<runtime::ArrayObj> titleTextAlphas = runtime::makeArray({1.0, 0.64});
    runtime::Ref<runtime::ArrayObj> curWacky = runtime::makeArray();
    runtime::Ref<flixel::FlxSprite> wackyImage;
    bool mustUpdate = false;
    runtime::Dynamic titleJSON;
    runtime::Ref<flixel::FlxSprite> logoBl;
    runtime::Ref<flixel::FlxSprite> gfDance;
    bool danceLeft = false;
    runtime::Ref<flixel::FlxSprite> titleText;
    runtime::Ref<shaders::ColorSwap> swagShader;
    bool transitioning = false;
    bool newTitle = false;
    double titleTimer = 0;
    int32_t sickBeats = 0;
    bool skippedIntro = false;
    bool increaseVolume = false;

    // The volume hot keys; they live in backend::VolumeHotKeys.
    static runtime::Ref<runtime::ArrayObj>& muteKeys;
    static runtime::Ref<runtime::ArrayObj>& volumeDownKeys;
    static runtime::Ref<runtime::ArrayObj>& volumeUpKeys;
    static bool initialized;
    static std::string updateVersion;
    static bool playJingle;
    static bool closedState;

    void update(double elapsed) override;
    void create() override;
    void beatHit() override;
    void startIntro();
    runtime::Ref<runtime::ArrayObj> getIntroTextShit();
    void createCoolText(const runtime::Ref<runtime::ArrayObj>& textArray, double offset = 0);
    void addMoreText(const std::string& text, double offset = 0);
    void deleteCoolText();
    void skipIntro();

private:
    void runBeatScript();
    void restartMenuMusic();
    void removeIntroOverlay();
    // The intro line's part at `index`, empty when the line has none.
    std::string wackyPart(size_t index) const;
    runtime::Ref<objects::Alphabet> introText(const std::string& text, double y);
    // Updates left before the intro's pictures start decoding ahead; -1: none are to be.
    int32_t updatesBeforeIntroPreload_ = -1;
};

}  // namespace states
