/*
 * Plays a short burst sprite for a hit note, coloured like the note or its lane. The constructor
 * caches a skin's configuration but loads no frames; setupNoteSplash does that through loadAnims
 * when the wanted sheet changes, then picks colours, a random variant, offsets and speed. update
 * kills the sprite once its animation ends, so the same object can be set up again. Parsed
 * configurations sit in a static map keyed by skin and shared by all splashes.
 */
#include "objects/NoteSplash.h"

#include <cctype>
#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/CoolUtil.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "backend/SafePath.h"
#include "backend/animation/LumenAnimationController.h"
#include "flixel/FlxG.h"
#include "flixel/math/FlxMath.h"
#include "flixel/math/FlxRandom.h"
#include "objects/Note.h"
#include "runtime/Log.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"

namespace objects {

using backend::ClientPrefs;
using backend::Paths;
using backend::PlaySession;
using runtime::Dynamic;
using runtime::Ref;
using runtime::Symbol;

const std::string NoteSplash::defaultNoteSplash = "noteSplashes/noteSplashes";
runtime::Ref<runtime::MapObj> NoteSplash::configs = runtime::make<runtime::MapObj>(runtime::MapObj::Flavor::String);
double NoteSplash::aliveTime = 0;
double NoteSplash::buggedKillTime = 0.5;

namespace {

// The chart's splash sheet when it names one.
std::optional<std::string> chartSplashSkin() {
    // An empty name counts as none, so callers fall through to the skin from the settings.
    const Dynamic skin = PlaySession::chartField("splashSkin");
    if (skin.isString() && !skin.stringValue().empty()) return skin.stringValue();
    return std::nullopt;
}

Dynamic field(const runtime::AnonObj& o, const char* name) { return o.get(Symbol(name)); }

// Fields of a configuration line are separated by single spaces (empty fields count).
std::vector<std::string> splitAtSpaces(const std::string& line) {
    // Starts with one empty field, so the result always has at least one entry, even for an empty
    // line. "12  5" with two spaces gives "12", "" and "5", which makes the second field the empty
    // one.
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == ' ') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

}  // namespace

// The sprite draws with the shader owned by rgbShader, which is why copyValues in setupNoteSplash
// is enough to recolour it.
NoteSplash::NoteSplash(double px, double py) : FlxSprite(px, py) {
    set_animation(runtime::make<backend::animation::LumenAnimationController>(this));
    const std::string skin = chartSplashSkin().value_or(defaultNoteSplash + getSplashSkinPostfix());
    rgbShader = runtime::make<PixelSplashShaderRef>();
    shader = rgbShader->shader;
    precacheConfig(skin);
    _configLoaded = skin;
    scrollFactor().set(0, 0);
}

// Turns the chosen skin into a file name suffix: "Big Splash" becomes "-big_splash". The default
// skin gets no suffix, which leaves the plain defaultNoteSplash path.
std::string NoteSplash::getSplashSkinPostfix() {
    const std::string& skin = ClientPrefs::data->splashSkin;
    if (skin == ClientPrefs::defaultData->splashSkin) return "";
    std::string s = runtime::StringTools::trim(skin);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a non-ASCII byte can have as a plain char.
    for (char& c : s) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "-" + s;
}

// Returns the parsed configuration of a skin, or null when its text file is absent or empty. The
// first line is the animation prefix, the second "min max" frame rates, and each further line an
// "x y" offset. Only successes are cached, so a skin without a usable file is looked up again on
// every call.
Dynamic NoteSplash::precacheConfig(const std::string& skin) {
    if (!configs) configs = runtime::make<runtime::MapObj>(runtime::MapObj::Flavor::String);
    // One key for both lookups: every splash asks again.
    if (const Dynamic key(skin); configs->exists(key)) return configs->get(key);

    std::string path = Paths::getPath("images/" + skin + ".txt", "TEXT", std::nullopt, true);
    // Drops a library prefix: "lib:images/x.txt" becomes "images/x.txt", which can be checked as a
    // file on disk.
    if (const size_t colon = path.rfind(':'); colon != std::string::npos) path = path.substr(colon + 1);
    const std::optional<std::string> text = backend::SafePath::isFile(path) ? backend::SafePath::readText(path) : std::nullopt;
    if (!text) return nullptr;
    const auto lines = backend::CoolUtil::listFromString(*text);
    if (lines->length() == 0 || (lines->length() == 1 && runtime::toString(lines->get(0)).empty())) return nullptr;

    auto config = runtime::makeAnon();
    config->set(Symbol("anim"), runtime::toString(lines->get(0)));
    // These stay null when the second line is missing or does not parse; "24 28" gives 24 and 28.
    Dynamic minFps, maxFps;
    if (lines->length() > 1) {
        const auto fps = splitAtSpaces(runtime::toString(lines->get(1)));
        if (fps.size() > 0)
            if (auto v = runtime::parseInt(fps[0])) minFps = *v;
        if (fps.size() > 1)
            if (auto v = runtime::parseInt(fps[1])) maxFps = *v;
    }
    config->set(Symbol("minFps"), minFps);
    config->set(Symbol("maxFps"), maxFps);
    auto offsets = runtime::makeArray();
    for (int32_t i = 2; i < lines->length(); ++i) {
        const auto parts = splitAtSpaces(runtime::toString(lines->get(i)));
        // A missing field is silently 0, while text that is no number is logged and then read as
        // 0, so one bad line cannot put NaN into a sprite's offset. The log counts lines from 1.
        auto number = [&](size_t k) {
            const double v = k < parts.size() ? runtime::parseFloat(parts[k]) : 0.0;
            if (std::isnan(v)) LUMEN_LOG("Splash configuration " + skin + ": line " + std::to_string(i + 1) + " is not two numbers; 0 used");
            return std::isnan(v) ? 0.0 : v;
        };
        offsets->push(Dynamic(runtime::makeArray({number(0), number(1)})));
    }
    if (offsets->length() == 0) LUMEN_LOG("Splash configuration " + skin + " has no offsets; splashes of it are not moved");
    config->set(Symbol("offsets"), Dynamic(offsets));
    configs->set(skin, Dynamic(config));
    return Dynamic(config);
}

// Tries the given skin, then the one from the settings, then the default. skin is overwritten
// along the way, so the configuration returned and _configLoaded belong to the sheet that was
// finally tried, not necessarily to the one asked for.
Dynamic NoteSplash::loadAnims(std::string skin, const std::optional<std::string>& animName) {
    maxAnims = 0;
    set_frames(Paths::getSparrowAtlas(skin));
    if (!frames_) {
        skin = defaultNoteSplash + getSplashSkinPostfix();
        set_frames(Paths::getSparrowAtlas(skin));
        if (!frames_) {
            skin = defaultNoteSplash;
            set_frames(Paths::getSparrowAtlas(skin));
            if (!frames_) LUMEN_LOG("No note splash sheet could be loaded, not even " + defaultNoteSplash);
        }
    }
    const Dynamic config = precacheConfig(skin);
    _configLoaded = skin;

    // An explicit animName wins over the configuration's prefix, and "note splash" serves when
    // there is neither.
    std::string prefix = "note splash";
    if (animName) prefix = *animName;
    else if (auto* c = config.as<runtime::AnonObj>()) prefix = runtime::toString(field(*c, "anim"));

    // Adds variants until the first missing animation. maxAnims grows only after all four lanes
    // have the variant: if lanes 0 to 3 have variants 1 and 2 but only lane 0 has 3, it ends at 2,
    // though "note0-3" was added. This lets setupNoteSplash draw a variant without regard to the
    // lane.
    for (;;) {
        const int32_t variant = maxAnims + 1;
        for (int32_t lane = 0; lane < 4; ++lane) {
            const std::string colour = runtime::toString(Note::colArray->get(lane));
            if (!addAnimAndCheck("note" + std::to_string(lane) + "-" + std::to_string(variant),
                                 prefix + " " + colour + " " + std::to_string(variant), 24, false))
                return config;
        }
        ++maxAnims;
    }
}

// Checks for matching frames first, so a false result means nothing was added; loadAnims relies on
// this to end its loop.
bool NoteSplash::addAnimAndCheck(const std::string& name, const std::string& anim, double framerate, bool loop) {
    if (animation().findByPrefixIndices(anim).empty()) return false;
    animation().addByPrefix(name, anim, framerate, loop, false, false);
    return true;
}

// Readies the splash for one hit. A null note, or one without noteSplashData, takes the chart's or
// settings' skin and the lane's palette.
void NoteSplash::setupNoteSplash(double px, double py, int32_t direction, const Ref<Note>& note) {
    setPosition(px - Note::swagWidth * 0.95, py - Note::swagWidth);
    aliveTime = 0;

    runtime::AnonObj* data = note ? note->noteSplashData.get() : nullptr;
    std::string texture;
    if (data && field(*data, "texture").isString()) texture = field(*data, "texture").stringValue();
    else texture = chartSplashSkin().value_or(defaultNoteSplash + getSplashSkinPostfix());

    static const std::string none;
    // With an unchanged texture, the frames, animations and maxAnims are kept and only the
    // configuration is fetched. It is fetched by _configLoaded because the loaded sheet may be a
    // fallback with another name.
    const Dynamic config = texture != _textureLoaded ? loadAnims(texture) : precacheConfig(_configLoaded ? *_configLoaded : none);

    Ref<shaders::RGBPalette> palette;
    // A note without splash data counts as wanting colours. When either the note or the chart
    // turns them off, palette stays null.
    const bool noteWantsRGB = !data || runtime::isTrue(field(*data, "useRGBShader"));
    if (noteWantsRGB && !runtime::isTrue(PlaySession::chartField("disableNoteRGB"))) {
        if (data && !runtime::isTrue(field(*data, "useGlobalShader"))) {
            if (note->rgbShader) {
                const Dynamic r = field(*data, "r"), g = field(*data, "g"), b = field(*data, "b");
                // -1 leaves that colour channel as the note has it. The palette is taken after the
                // setters, since a note that changes its own colours stops using the lane's shared
                // one.
                if (runtime::toInt(r) != -1) note->rgbShader->set_r(runtime::toInt(r));
                if (runtime::toInt(g) != -1) note->rgbShader->set_g(runtime::toInt(g));
                if (runtime::toInt(b) != -1) note->rgbShader->set_b(runtime::toInt(b));
                palette = note->rgbShader->parent;
            }
        } else if (Note::globalRgbShaders) {
            palette = Ref<shaders::RGBPalette>(Note::globalRgbShaders->get(direction).as<shaders::RGBPalette>());
        }
    }

    set_alpha(ClientPrefs::data->splashAlpha);
    if (data) set_alpha(runtime::toFloat(field(*data, "a")));
    rgbShader->copyValues(palette);

    if (data) antialiasing = runtime::isTrue(field(*data, "antialiasing"));
    // Comes after the note's own choice so that a pixel stage or the player's setting can still
    // switch smoothing off.
    if (PlaySession::isPixelStage() || !ClientPrefs::data->antialiasing) antialiasing = false;

    // Stores the requested name, not the fallback, so a sheet that failed to load is not tried
    // again on every splash with the same texture.
    _textureLoaded = texture;
    // Must be reset before the additions below, or a reused splash would drift further with each
    // setup.
    offset().set(10, 10);

    auto& random = *flixel::FlxG::random();
    // With no complete variant, 1 is still tried; the exists check covers the case where this lane
    // lacks it.
    const int32_t variant = maxAnims >= 1 ? random.intRange(1, maxAnims, {}) : 1;
    const std::string anim = "note" + std::to_string(direction) + "-" + std::to_string(variant);
    if (animation().exists(anim)) animation().play(anim, true, false, 0);

    int32_t minFps = 22, maxFps = 26;
    if (auto* c = config.as<runtime::AnonObj>()) {
        auto* offsets = field(*c, "offsets").arrayPtr();
        if (offsets && offsets->length() > 0) {
            // Offsets are listed lane by lane, four per variant. Lane 2 of variant 2 gives 2 + 1 *
            // 4 = 6; with only four offsets this wraps to 2, so all variants share one set.
            const int32_t index = flixel::math::FlxMath::wrap(direction + (variant - 1) * 4, 0, offsets->length() - 1);
            if (auto* pair = offsets->get(index).arrayPtr()) {
                offset().x += runtime::toFloat(pair->get(0));
                offset().y += pair->length() > 1 ? runtime::toFloat(pair->get(1)) : 0.0;
            }
        }
        minFps = runtime::toInt(field(*c, "minFps"));
        maxFps = runtime::toInt(field(*c, "maxFps"));
    } else {
        // Without a configuration the offset ends at 10 - 58 = -48 and 10 - 55 = -45.
        offset().x += -58;
        offset().y += -55;
    }
    // Comes after play, which makes the chosen animation the current one.
    if (auto cur = animation().get_curAnim()) cur->set_frameRate(random.intRange(minFps, maxFps, {}));
}

void NoteSplash::update(double elapsed) {
    aliveTime += elapsed;
    auto cur = animation().get_curAnim();
    // Without a current animation nothing would ever finish, so elapsed time ends the splash
    // instead.
    if (cur && cur->get_finished()) kill();
    else if (!cur && aliveTime >= buggedKillTime) kill();
    FlxSprite::update(elapsed);
}

void NoteSplash::destroy() {
    // Empties the shared cache but keeps the map, so the next precacheConfig of any skin reads its
    // file again.
    if (configs) configs->clear();
    FlxSprite::destroy();
}

}  // namespace objects

LUMEN_CLASS(objects::NoteSplash, "objects.NoteSplash", flixel::FlxSprite) {
    using objects::NoteSplash;
    b.constructor<double, double>({0.0, 0.0});
    b.var<&NoteSplash::rgbShader>("rgbShader");
    b.var<&NoteSplash::idleAnim>("idleAnim");
    b.var<&NoteSplash::_textureLoaded>("_textureLoaded");
    b.var<&NoteSplash::_configLoaded>("_configLoaded");
    b.var<&NoteSplash::maxAnims>("maxAnims");
    b.staticVar<&NoteSplash::defaultNoteSplash>("defaultNoteSplash");
    b.staticVar<&NoteSplash::configs>("configs");
    b.staticVar<&NoteSplash::aliveTime>("aliveTime");
    b.staticVar<&NoteSplash::buggedKillTime>("buggedKillTime");
    // The braces hold defaults for the trailing parameters: here direction 0 and no note.
    b.method<&NoteSplash::setupNoteSplash>("setupNoteSplash", {0, nullptr});
    b.method<&NoteSplash::loadAnims>("loadAnims", {nullptr});
    b.method<&NoteSplash::addAnimAndCheck>("addAnimAndCheck", {24.0, false});
    b.staticMethod<&NoteSplash::precacheConfig>("precacheConfig");
    b.staticMethod<&NoteSplash::getSplashSkinPostfix>("getSplashSkinPostfix");
    b.method<&NoteSplash::update>("update");
    b.method<&NoteSplash::destroy>("destroy");
}
