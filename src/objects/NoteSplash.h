#pragma once
// The burst drawn over a receptor when a note is hit well. One sprite is set up again and
// again from a pool: setupNoteSplash loads its sheet when the texture changes, picks a
// random variant of the lane's animation and kills the splash when it ends.
//
// Each splash skin may have a configuration beside its image (images/<skin>.txt): the
// animation prefix, a frame-rate range and one draw offset per lane and variant. Parsed
// configurations are cached in `configs` (records with anim, minFps, maxFps, offsets)
// until any splash is destroyed.
#include <optional>

#include "flixel/FlxSprite.h"
#include "objects/Note.h"
#include "objects/PixelSplashShaderRef.h"
#include "runtime/MapObj.h"

namespace objects {

class NoteSplash : public flixel::FlxSprite {
    LUMEN_OBJECT(NoteSplash)
    NoteSplash(double x = 0, double y = 0);

    runtime::Ref<PixelSplashShaderRef> rgbShader;
    std::string idleAnim;
    std::optional<std::string> _textureLoaded;
    std::optional<std::string> _configLoaded;
    int32_t maxAnims = 2;

    static const std::string defaultNoteSplash;
    static runtime::Ref<runtime::MapObj> configs;  // skin -> configuration record
    static double aliveTime;
    static double buggedKillTime;

    void setupNoteSplash(double x, double y, int32_t direction = 0, const runtime::Ref<Note>& note = nullptr);
    runtime::Dynamic loadAnims(std::string skin, const std::optional<std::string>& animName = std::nullopt);
    bool addAnimAndCheck(const std::string& name, const std::string& anim, double framerate = 24, bool loop = false);
    // The cached record itself (editors change it in place), or null when the skin has none.
    static runtime::Dynamic precacheConfig(const std::string& skin);
    static std::string getSplashSkinPostfix();

    void update(double elapsed) override;
    void destroy() override;

private:
    static runtime::Dynamic configFor(const runtime::Dynamic& key);
    // The configuration of the skin in _configLoaded.
    runtime::Dynamic loadedConfig();
    std::string textureWanted_;   // the sheet the last set-up asked for, kept for its storage
    runtime::Dynamic configKey_;  // _configLoaded's text as a map key
};

}  // namespace objects
