/*
 * Turns asset IDs into files under the root and loads text, bytes and sounds from them. Lookups by
 * ID pass through resolve, which picks the library, checks the path and requires a regular file; a
 * kind check by extension follows where the caller needs one. Libraries, cached sounds and font
 * names live in one shared table set, created on first use. Failure is reported as an empty
 * result.
 */
#include "openfl/utils/Assets.h"

#include <map>
#include <unordered_map>

#include "openfl/utils/AssetType.h"
#include "runtime/RegularFile.h"

namespace openfl::utils {
namespace {

struct Tables {
    std::map<std::string, std::vector<std::string>> libraries = {
        {"default", {"assets/"}},
        {"songs", {"assets/songs/"}},
        {"week_assets", {"assets/"}},
        {"videos", {"assets/videos/"}},
    };
    // Keyed by the ID exactly as passed: "a/b.ogg" and "default:a/b.ogg" would take separate
    // entries for the same file.
    std::unordered_map<std::string, runtime::Ref<media::Sound>> sounds;
    std::map<std::string, std::string> fonts;
};

Tables& tables() {
    static Tables t;
    return t;
}

// A relative path whose every part is a real name.
bool confined(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos || path.find(':') != std::string::npos) return false;
    size_t from = 0;
    // The `<=` gives a trailing slash one more pass: for "a/" the second pass starts at 2, finds
    // an empty part and refuses the path.
    while (from <= path.size()) {
        size_t slash = path.find('/', from);
        if (slash == std::string::npos) slash = path.size();
        std::string_view part(path.data() + from, slash - from);
        if (part.empty() || part == "." || part == "..") return false;
        from = slash + 1;
    }
    return true;
}

// The kind of an asset is judged from `path`, so folder names within the root cannot affect it.
struct Resolved {
    std::string path;  // relative to the root
    std::string file;  // with the root
};

std::optional<Resolved> resolve(const std::string& id) {
    std::string library = "default";
    std::string path = id;
    // Only the first colon splits the ID; a second one stays in the path, where confined refuses
    // it.
    if (size_t colon = id.find(':'); colon != std::string::npos) {
        library = id.substr(0, colon);
        path = id.substr(colon + 1);
    }
    auto it = tables().libraries.find(library);
    if (it == tables().libraries.end() || !confined(path)) return std::nullopt;
    for (const std::string& folder : it->second) {
        // The folder is part of the ID's path and is not added here: "songs:assets/songs/x.ogg"
        // can match, "songs:x.ogg" cannot.
        if (path.compare(0, folder.size(), folder) != 0) continue;
        std::string file = Assets::rootPath + path;
        if (runtime::RegularFile::is(file)) return Resolved{path, file};
    }
    return std::nullopt;
}

}  // namespace

std::string Assets::rootPath = "./";

void Assets::registerLibrary(const std::string& name, std::vector<std::string> folders) {
    // The closing slash makes the prefix test in resolve stop at a folder boundary: "mods/" does
    // not match "mods2/a.txt". An empty folder stays empty and matches every path that confined
    // accepts.
    for (std::string& f : folders)
        if (!f.empty() && f.back() != '/') f += '/';
    tables().libraries[name] = std::move(folders);
}

bool Assets::hasLibrary(const std::string& name) { return tables().libraries.count(name) != 0; }

bool Assets::exists(const std::string& id, const std::optional<std::string>& type) {
    auto r = resolve(id);
    return r && AssetType::matches(AssetType::ofPath(r->path), type.value_or(""));
}

std::optional<std::string> Assets::getPath(const std::string& id) {
    auto r = resolve(id);
    if (!r) return std::nullopt;
    return r->file;
}

std::optional<std::string> Assets::getBytes(const std::string& id) {
    auto r = resolve(id);
    if (!r) return std::nullopt;
    return runtime::RegularFile::read(r->file);
}

runtime::Dynamic Assets::getText(const std::string& id) {
    if (!exists(id, AssetType::TEXT)) return runtime::Dynamic();
    auto bytes = getBytes(id);
    return bytes ? runtime::Dynamic(std::move(*bytes)) : runtime::Dynamic();
}

runtime::Ref<media::Sound> Assets::getSound(const std::string& id, bool useCache) {
    auto& sounds = tables().sounds;
    // Without useCache the table is neither read nor filled. A sound that fails to load is not
    // stored, so the next call tries again.
    if (useCache)
        if (auto it = sounds.find(id); it != sounds.end()) return it->second;
    auto r = resolve(id);
    if (!r || !AssetType::matches(AssetType::ofPath(r->path), AssetType::SOUND)) return nullptr;
    runtime::Ref<media::Sound> s = media::Sound::fromFile(r->file);
    if (s && useCache) sounds[id] = s;
    return s;
}

bool Assets::isSoundCached(const std::string& id) { return tables().sounds.count(id) != 0; }

void Assets::unloadSound(const std::string& id) { tables().sounds.erase(id); }

void Assets::clearSoundCache() { tables().sounds.clear(); }

// The path is stored as given, with no check and without rootPath; fontPath returns it unchanged.
void Assets::registerFont(const std::string& name, const std::string& path) { tables().fonts[name] = path; }

std::optional<std::string> Assets::fontPath(const std::string& nameOrId) {
    auto& fonts = tables().fonts;
    // A registered name wins over an asset ID with the same text.
    if (auto it = fonts.find(nameOrId); it != fonts.end()) return it->second;
    if (exists(nameOrId, AssetType::FONT)) return getPath(nameOrId);
    return std::nullopt;
}

}  // namespace openfl::utils

LUMEN_CLASS(openfl::utils::Assets, "openfl.utils.Assets", void) {
    using openfl::utils::Assets;
    b.staticMethod<&Assets::hasLibrary>("hasLibrary");
    b.staticMethod<&Assets::exists>("exists", {nullptr});
    b.staticMethod<&Assets::getPath>("getPath");
    b.staticMethod<&Assets::getText>("getText");
    b.staticMethod<&Assets::getSound>("getSound", {true});
    b.staticMethod<&Assets::getMusic>("getMusic", {true});
    b.staticMethod<&Assets::isSoundCached>("isSoundCached");
    b.staticMethod<&Assets::unloadSound>("unloadSound");
}
