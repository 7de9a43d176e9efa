#pragma once
// Every player setting, in the order they are saved, loaded and listed by name.
#include <string>

#include "runtime/ArrayObj.h"
#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"

namespace backend {

class SaveVariables : public runtime::Object {
    LUMEN_OBJECT(SaveVariables)
    SaveVariables();

    bool downScroll = false;
    bool middleScroll = false;
    bool opponentStrums = true;
    bool showFPS = true;
    bool flashing = true;
    bool autoPause = true;
    bool antialiasing = true;
    std::string noteSkin = "Default";
    std::string splashSkin = "Lumen";
    double splashAlpha = 0.6;
    bool lowQuality = false;
    bool shaders = true;
    bool cacheOnGPU = false;
    int32_t framerate = 60;
    bool camZooms = true;
    bool hideHud = false;
    int32_t noteOffset = 0;
    runtime::Ref<runtime::ArrayObj> arrowRGB;       // 4 lanes x 3 ARGB colours
    runtime::Ref<runtime::ArrayObj> arrowRGBPixel;  // the same for pixel-art notes
    bool ghostTapping = true;
    std::string timeBarType = "Time Left";
    bool scoreZoom = true;
    bool noReset = false;
    double healthBarAlpha = 1.0;
    double hitsoundVolume = 0.0;
    std::string pauseMusic = "Interlude";
    bool checkForUpdates = true;
    bool comboStacking = true;
    runtime::Ref<runtime::MapObj> gameplaySettings;
    runtime::Ref<runtime::ArrayObj> comboOffset;  // rating x, rating y, digits x, digits y
    int32_t ratingOffset = 0;
    int32_t sickWindow = 45;
    int32_t goodWindow = 90;
    int32_t badWindow = 135;
    double safeFrames = 10.0;
    bool sustainsAsOneNote = true;
    bool discordRPC = true;
};

}  // namespace backend
