/*
 * Settles one root path, then registers the fonts and the asset folders that belong under it. The
 * root has to be final before anything is registered, because the font paths are joined to it on
 * the spot. A repeated call starts over with fresh lists and a cleared root, so nothing piles up
 * in the three statics.
 */
#include "ManifestResources.h"

#include "openfl/text/Font.h"
#include "openfl/utils/Assets.h"
#include "runtime/Access.h"

std::string ManifestResources::rootPath;
runtime::Ref<runtime::ArrayObj> ManifestResources::preloadLibraries = runtime::makeArray();
runtime::Ref<runtime::ArrayObj> ManifestResources::preloadLibraryNames = runtime::makeArray();

void ManifestResources::init(const runtime::Dynamic& config) {
    preloadLibraries = runtime::makeArray();
    preloadLibraryNames = runtime::makeArray();
    rootPath.clear();
    runtime::Dynamic root;
    if (config.isAnon() && runtime::tryGetField(config, "rootPath", root) && !root.isNull()) {
        rootPath = runtime::toString(root);
        // Paths are joined by plain concatenation, so "data" has to become "data/" for "data/" +
        // "assets/fonts/mono.ttf" to come out right.
        if (rootPath.empty() || rootPath.back() != '/') rootPath += '/';
    }
    if (rootPath.empty()) rootPath = "./";

    static const std::pair<const char*, const char*> fonts[] = {
        {"assets/fonts/lefont.ttf", "Lumen Dot"},
        {"assets/fonts/round.ttf", "Lumen Round Bold"},
        {"assets/fonts/pixel.otf", "Lumen Pixel Bold"},
        {"assets/fonts/mono.ttf", "Lumen Mono"},
    };
    for (const auto& [file, name] : fonts) {
        // The two tables take the same pair in opposite order: file then name here, name then file
        // below.
        openfl::text::Font::registerFont(rootPath + file, name);
        openfl::utils::Assets::registerFont(name, rootPath + file);
    }

    // Our libraries are folder views, ready as soon as they are registered.
    static const std::pair<const char*, const char*> libraries[] = {
        {"videos", "assets/videos/"}, {"songs", "assets/songs/"}, {"week_assets", "assets/"}, {"default", "assets/"}};
    openfl::utils::Assets::rootPath = rootPath;
    for (const auto& [name, folder] : libraries) {
        openfl::utils::Assets::registerLibrary(name, {folder});
        // A library goes straight to the loaded list, which leaves preloadLibraryNames empty.
        preloadLibraries->items.emplace_back(name);
    }
}

LUMEN_CLASS(ManifestResources, "ManifestResources", void) {
    b.staticVar<&ManifestResources::rootPath>("rootPath");
    b.staticVar<&ManifestResources::preloadLibraries>("preloadLibraries");
    b.staticVar<&ManifestResources::preloadLibraryNames>("preloadLibraryNames");
    b.staticMethod<&ManifestResources::init>("init", {nullptr});
}
