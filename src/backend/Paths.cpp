#include "backend/Paths.h"

#include "backend/Mods.h"
#include "backend/SafePath.h"

namespace backend {

const std::string Paths::SOUND_EXTENSION = "ogg";
const std::string Paths::VIDEO_EXTENSION = "mp4";
std::optional<std::string> Paths::currentLevel;

namespace {

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

std::string Paths::libraryFile(const std::string& id) {
    size_t colon = id.find(':');
    return colon == std::string::npos ? id : id.substr(colon + 1);
}

bool Paths::libraryHas(const std::string& id) { return SafePath::exists(libraryFile(id)); }

std::string Paths::getPath(const std::string& file, const std::string& type, const std::optional<std::string>& library,
                           bool modsAllowed) {
    if (modsAllowed) {
        std::string modPath = modFolders(library ? *library + "/" + file : file);
        if (SafePath::exists(modPath)) return modPath;
    }
    if (library) return getLibraryPath(file, *library);
    if (currentLevel && *currentLevel != "shared") {
        std::string id = getLibraryPathForce(file, "week_assets", currentLevel);
        if (libraryHas(id)) return id;
    }
    return getSharedPath(file);
}

std::string Paths::getLibraryPath(const std::string& file, const std::string& library) {
    return library == "shared" ? getSharedPath(file) : getLibraryPathForce(file, library);
}

std::string Paths::getLibraryPathForce(const std::string& file, const std::string& library, const std::optional<std::string>& level) {
    return library + ":assets/" + level.value_or(library) + "/" + file;
}

std::string Paths::getSharedPath(const std::string& file) { return "assets/shared/" + file; }

void Paths::setCurrentLevel(const std::optional<std::string>& name) { currentLevel = lower(name.value_or("")); }

std::string Paths::modFolders(const std::string& key) {
    if (!Mods::currentModDirectory.empty()) {
        std::string path = mods(Mods::currentModDirectory + "/" + key);
        if (SafePath::exists(path)) return path;
    }
    const auto globals = Mods::getGlobalMods();
    for (const runtime::Dynamic& mod : globals->items) {
        std::string path = mods(runtime::toString(mod) + "/" + key);
        if (SafePath::exists(path)) return path;
    }
    return mods(key);
}

std::string Paths::mods(const std::string& key) { return "mods/" + key; }
std::string Paths::modsFont(const std::string& key) { return modFolders("fonts/" + key); }
std::string Paths::modsImages(const std::string& key) { return modFolders("images/" + key + ".png"); }
std::string Paths::modsImagesJson(const std::string& key) { return modFolders("images/" + key + ".json"); }
std::string Paths::modsJson(const std::string& key) { return modFolders("data/" + key + ".json"); }
std::string Paths::modsSounds(const std::string& path, const std::string& key) {
    return modFolders(path + "/" + key + "." + SOUND_EXTENSION);
}
std::string Paths::modsTxt(const std::string& key) { return modFolders("images/" + key + ".txt"); }
std::string Paths::modsVideo(const std::string& key) { return modFolders("videos/" + key + "." + VIDEO_EXTENSION); }
std::string Paths::modsXml(const std::string& key) { return modFolders("images/" + key + ".xml"); }

bool Paths::fileExists(const std::string& key, const std::string& type, bool ignoreMods, const std::optional<std::string>& library) {
    if (!ignoreMods) {
        const auto globals = Mods::getGlobalMods();
        for (const runtime::Dynamic& mod : globals->items)
            if (SafePath::exists(mods(runtime::toString(mod) + "/" + key))) return true;
        if (SafePath::exists(mods(Mods::currentModDirectory + "/" + key))) return true;
        if (SafePath::exists(mods(key))) return true;
    }
    return libraryHas(getPath(key, type, library, false));
}

std::optional<std::string> Paths::getTextFromFile(const std::string& key, bool ignoreMods) {
    if (!ignoreMods)
        if (auto text = SafePath::readText(modFolders(key))) return text;
    if (auto text = SafePath::readText(getSharedPath(key))) return text;
    return SafePath::readText(libraryFile(getPath(key, "TEXT")));
}

std::string Paths::formatToSongPath(const std::string& path) {
    static constexpr std::string_view kReplaced = "~&\\;:<>#";
    static constexpr std::string_view kRemoved = ".,'\"%?!";
    std::string s = path;
    for (char& c : s)
        if (c == ' ') c = '-';
    if (size_t i = s.find_first_of(kReplaced); i != std::string::npos) s[i] = '-';
    if (size_t i = s.find_first_of(kRemoved); i != std::string::npos) s.erase(i, 1);
    return lower(std::move(s));
}

std::string Paths::txt(const std::string& key, const std::optional<std::string>& library) {
    return getPath("data/" + key + ".txt", "TEXT", library);
}
std::string Paths::xml(const std::string& key, const std::optional<std::string>& library) {
    return getPath("data/" + key + ".xml", "TEXT", library);
}
std::string Paths::json(const std::string& key, const std::optional<std::string>& library) {
    return getPath("data/" + key + ".json", "TEXT", library);
}
std::string Paths::lua(const std::string& key, const std::optional<std::string>& library) {
    return getPath(key + ".lua", "TEXT", library);
}
std::string Paths::shaderFragment(const std::string& key, const std::optional<std::string>& library) {
    return getPath("shaders/" + key + ".frag", "TEXT", library);
}
std::string Paths::shaderVertex(const std::string& key, const std::optional<std::string>& library) {
    return getPath("shaders/" + key + ".vert", "TEXT", library);
}

std::string Paths::font(const std::string& key) {
    std::string modPath = modFolders("fonts/" + key);
    return SafePath::exists(modPath) ? modPath : "assets/fonts/" + key;
}

std::string Paths::video(const std::string& key) {
    std::string file = "videos/" + key + "." + VIDEO_EXTENSION;
    std::string modPath = modFolders(file);
    return SafePath::exists(modPath) ? modPath : "assets/" + file;
}

}  // namespace backend

LUMEN_CLASS(backend::Paths, "backend.Paths", void) {
    using backend::Paths;
    b.staticVar<&Paths::currentLevel>("currentLevel");
    b.staticMethod<&Paths::getPath>("getPath", {"TEXT", nullptr, false});
    b.staticMethod<&Paths::getLibraryPath>("getLibraryPath", {"shared"});
    b.staticMethod<&Paths::getLibraryPathForce>("getLibraryPathForce", {nullptr});
    b.staticMethod<&Paths::getSharedPath>("getSharedPath", {""});
    b.staticMethod<&Paths::setCurrentLevel>("setCurrentLevel");
    b.staticMethod<&Paths::modFolders>("modFolders");
    b.staticMethod<&Paths::mods>("mods", {""});
    b.staticMethod<&Paths::modsFont>("modsFont");
    b.staticMethod<&Paths::modsImages>("modsImages");
    b.staticMethod<&Paths::modsImagesJson>("modsImagesJson");
    b.staticMethod<&Paths::modsJson>("modsJson");
    b.staticMethod<&Paths::modsSounds>("modsSounds");
    b.staticMethod<&Paths::modsTxt>("modsTxt");
    b.staticMethod<&Paths::modsVideo>("modsVideo");
    b.staticMethod<&Paths::modsXml>("modsXml");
    b.staticMethod<&Paths::fileExists>("fileExists", {false, nullptr});
    b.staticMethod<&Paths::getTextFromFile>("getTextFromFile", {false});
    b.staticMethod<&Paths::formatToSongPath>("formatToSongPath");
    b.staticMethod<&Paths::txt>("txt", {nullptr});
    b.staticMethod<&Paths::xml>("xml", {nullptr});
    b.staticMethod<&Paths::json>("json", {nullptr});
    b.staticMethod<&Paths::lua>("lua", {nullptr});
    b.staticMethod<&Paths::shaderFragment>("shaderFragment", {nullptr});
    b.staticMethod<&Paths::shaderVertex>("shaderVertex", {nullptr});
    b.staticMethod<&Paths::font>("font");
    b.staticMethod<&Paths::video>("video");
}
