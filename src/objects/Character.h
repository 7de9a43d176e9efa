#pragma once
// A stage character: a sprite from its character file that dances on the beat, sings the
// notes of its side and returns to dancing once a sing pose has been held long enough.
#include <optional>
#include <string>
#include <vector>

#include "FlxOutlineSprite.h"
#include "runtime/ArrayObj.h"
#include "runtime/MapObj.h"

namespace animatlas {
class AtlasSprite;
}

namespace objects {

class Character : public FlxOutlineSprite {
    LUMEN_OBJECT(Character)
    Character(double x, double y, const std::string& character = "bf", bool isPlayer = false);

    static std::string DEFAULT_CHARACTER;

    runtime::Ref<runtime::MapObj> animOffsets = runtime::makeMap(runtime::MapObj::Flavor::String);  // name -> [x, y]
    // Why the character's own file was not used (empty when it was); the screen that shows
    // the character reports it once.
    std::string loadFault;
    bool debugMode = false;
    runtime::Ref<runtime::MapObj> extraData = runtime::makeMap(runtime::MapObj::Flavor::String);
    bool isPlayer = false;
    std::string curCharacter = DEFAULT_CHARACTER;
    double holdTimer = 0;
    double heyTimer = 0;
    bool specialAnim = false;
    runtime::Ref<runtime::ArrayObj> animationNotes = runtime::makeArray();
    bool stunned = false;
    double singDuration = 4;
    std::string idleSuffix;
    bool danceIdle = false;
    bool skipDance = false;
    std::string healthIcon = "face";
    runtime::Dynamic animationsArray = runtime::Dynamic(runtime::makeArray());
    runtime::Dynamic positionArray = runtime::Dynamic(runtime::makeArray({0.0, 0.0}));
    runtime::Dynamic cameraPosition = runtime::Dynamic(runtime::makeArray({0.0, 0.0}));
    runtime::Dynamic healthColorArray = runtime::Dynamic(runtime::makeArray({255, 0, 0}));
    bool hasMissAnimations = false;
    std::string vocalsFile;
    bool vocalsFileWasNull = true;  // the file had no "vocals_file" text: the editor writes null back
    std::string imageFile;
    double jsonScale = 1;
    bool noAntialiasing = false;
    bool originalFlipX = false;
    runtime::Dynamic editorIsPlayer;
    bool danced = false;
    int32_t danceEveryNumBeats = 2;
    bool settingCharacterUp = true;
    bool isAnimateAtlas = false;
    runtime::Ref<animatlas::AtlasSprite> atlas;  // the graphics of an atlas character

    void loadCharacterFile(const runtime::Dynamic& json);
    void addOffset(const std::string& name, double x = 0, double y = 0);
    void playAnim(const std::string& name, bool force = false, bool reversed = false, int32_t frame = 0);
    void dance();
    void recalculateDanceIdle();
    void update(double elapsed) override;
    void draw() override;
    void destroy() override;
    // An atlas character's sprite takes the character's place, size and colour.
    void copyAtlasValues();
    void destroyAtlas();

    bool isAnimationNull() const;
    std::string getAnimationName() const;
    bool isAnimationFinished() const;
    void finishAnimation();
    bool get_animPaused() const;
    bool set_animPaused(bool value);
    void quickAnimAdd(const std::string& name, const std::string& anim);
    void loadMappedAnims();
    static int32_t sortAnims(const runtime::Dynamic& a, const runtime::Dynamic& b);

private:
    void updateSpeaker();
};

}  // namespace objects
