/*
 * Fills a settings record with its defaults and registers its fields for scripts. Plain values
 * start from the initialisers in the class, while the constructor here builds the arrays and the
 * map. The script constructor starts from that same default record and overwrites fields by
 * position, through the member list of the registered class. Adding a setting therefore takes a
 * field, a registration at the matching place and a higher argument limit.
 */
#include "backend/SaveVariables.h"

namespace backend {
namespace {

// The parameter type fixes the shape at 4 lanes of 3 colours, so a table with more rows does not
// compile. Each call makes new arrays, which keeps a change to one record's colours out of
// another's.
runtime::Ref<runtime::ArrayObj> palette(const uint32_t (&colours)[4][3]) {
    auto lanes = runtime::makeArray();
    for (const auto& lane : colours)
        lanes->items.emplace_back(runtime::makeArray({runtime::Dynamic(lane[0]), runtime::Dynamic(lane[1]), runtime::Dynamic(lane[2])}));
    return lanes;
}

}  // namespace

SaveVariables::SaveVariables() {
    static const uint32_t rgb[4][3] = {{0xFFC24B99, 0xFFFFFFFF, 0xFF3C1F56},
                                       {0xFF00FFFF, 0xFFFFFFFF, 0xFF1542B7},
                                       {0xFF12FA05, 0xFFFFFFFF, 0xFF0A4447},
                                       {0xFFF9393F, 0xFFFFFFFF, 0xFF651038}};
    static const uint32_t pixel[4][3] = {{0xFFE276FF, 0xFFFFF9FF, 0xFF60008D},
                                         {0xFF3DCAFF, 0xFFF4FFFF, 0xFF003060},
                                         {0xFF71E300, 0xFFF6FFE6, 0xFF003100},
                                         {0xFFFF884E, 0xFFFFFAF5, 0xFF6C0000}};
    arrowRGB = palette(rgb);
    arrowRGBPixel = palette(pixel);
    // A map with text keys, whose values differ in type: numbers, one text and flags.
    gameplaySettings = runtime::makeMap(runtime::MapObj::Flavor::String);
    gameplaySettings->set("scrollspeed", 1.0);
    gameplaySettings->set("scrolltype", "multiplicative");
    gameplaySettings->set("songspeed", 1.0);
    gameplaySettings->set("healthgain", 1.0);
    gameplaySettings->set("healthloss", 1.0);
    gameplaySettings->set("instakill", false);
    gameplaySettings->set("practice", false);
    gameplaySettings->set("botplay", false);
    gameplaySettings->set("opponentplay", false);
    // The rating gets (-418, -288) and the digits (-326, -243).
    comboOffset = runtime::makeArray({-418, -288, -326, -243});
}

}  // namespace backend

LUMEN_CLASS(backend::SaveVariables, "backend.SaveVariables", void) {
    using backend::SaveVariables;
    // One optional argument per field, in declaration order; a null argument keeps the default.
    b.constructor(+[](runtime::Args args) -> runtime::Ref<runtime::Object> {
        auto record = runtime::make<SaveVariables>();
        const auto& members = runtime::classOf<SaveVariables>().members;
        // Both bounds matter: surplus arguments are ignored and absent ones leave the default.
        // With (null, true), index 0 is skipped, so downScroll stays false, and index 1 sets
        // middleScroll to true.
        for (size_t i = 0; i < args.size() && i < members.size(); ++i)
            if (!args[i].isNull()) members[i].set(record.get(), args[i]);
        return record;
    }, 0, 37);
    // The order of these calls must match the argument positions: downScroll is 0, framerate is
    // 13. A line put in the middle shifts the later positions, and the limit of 37 above equals
    // the number of calls here.
    b.var<&SaveVariables::downScroll>("downScroll");
    b.var<&SaveVariables::middleScroll>("middleScroll");
    b.var<&SaveVariables::opponentStrums>("opponentStrums");
    b.var<&SaveVariables::showFPS>("showFPS");
    b.var<&SaveVariables::flashing>("flashing");
    b.var<&SaveVariables::autoPause>("autoPause");
    b.var<&SaveVariables::antialiasing>("antialiasing");
    b.var<&SaveVariables::noteSkin>("noteSkin");
    b.var<&SaveVariables::splashSkin>("splashSkin");
    b.var<&SaveVariables::splashAlpha>("splashAlpha");
    b.var<&SaveVariables::lowQuality>("lowQuality");
    b.var<&SaveVariables::shaders>("shaders");
    b.var<&SaveVariables::cacheOnGPU>("cacheOnGPU");
    b.var<&SaveVariables::framerate>("framerate");
    b.var<&SaveVariables::camZooms>("camZooms");
    b.var<&SaveVariables::hideHud>("hideHud");
    b.var<&SaveVariables::noteOffset>("noteOffset");
    b.var<&SaveVariables::arrowRGB>("arrowRGB");
    b.var<&SaveVariables::arrowRGBPixel>("arrowRGBPixel");
    b.var<&SaveVariables::ghostTapping>("ghostTapping");
    b.var<&SaveVariables::timeBarType>("timeBarType");
    b.var<&SaveVariables::scoreZoom>("scoreZoom");
    b.var<&SaveVariables::noReset>("noReset");
    b.var<&SaveVariables::healthBarAlpha>("healthBarAlpha");
    b.var<&SaveVariables::hitsoundVolume>("hitsoundVolume");
    b.var<&SaveVariables::pauseMusic>("pauseMusic");
    b.var<&SaveVariables::checkForUpdates>("checkForUpdates");
    b.var<&SaveVariables::comboStacking>("comboStacking");
    b.var<&SaveVariables::gameplaySettings>("gameplaySettings");
    b.var<&SaveVariables::comboOffset>("comboOffset");
    b.var<&SaveVariables::ratingOffset>("ratingOffset");
    b.var<&SaveVariables::sickWindow>("sickWindow");
    b.var<&SaveVariables::goodWindow>("goodWindow");
    b.var<&SaveVariables::badWindow>("badWindow");
    b.var<&SaveVariables::safeFrames>("safeFrames");
    b.var<&SaveVariables::sustainsAsOneNote>("sustainsAsOneNote");
    b.var<&SaveVariables::discordRPC>("discordRPC");
}
