/*
 * Sorts asset paths into kinds by extension and decides whether one kind may stand in for another.
 * The result of ofPath is what matches takes as `actual`, and kinds are compared as exact,
 * upper-case texts. The class block at the end binds only the constants, not the two functions.
 */
#include "openfl/utils/AssetType.h"

#include <algorithm>
#include <cctype>

namespace openfl::utils {

const std::string AssetType::BINARY = "BINARY";
const std::string AssetType::FONT = "FONT";
const std::string AssetType::IMAGE = "IMAGE";
const std::string AssetType::MOVIE_CLIP = "MOVIE_CLIP";
const std::string AssetType::MUSIC = "MUSIC";
const std::string AssetType::SOUND = "SOUND";
const std::string AssetType::TEMPLATE = "TEMPLATE";
const std::string AssetType::TEXT = "TEXT";

std::string AssetType::ofPath(std::string_view path) {
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder name: "mods.v2/readme" has its dot at 4 and
    // its slash at 7, so it counts as having no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return BINARY;
    std::string ext(path.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "bmp" || ext == "gif") return IMAGE;
    // The folder test minds case and the extension test does not: "assets/music/a.OGG" is MUSIC,
    // "assets/Music/a.ogg" is SOUND.
    if (ext == "ogg" || ext == "wav" || ext == "mp3")
        return path.find("music/") != std::string_view::npos ? MUSIC : SOUND;
    if (ext == "ttf" || ext == "otf") return FONT;
    static constexpr std::string_view texts[] = {"txt", "json", "xml", "lua", "hx", "hxs", "hscript", "frag", "vert",
                                                 "csv", "ini", "md", "cfg", "yaml", "yml", "html", "css", "js", "srt"};
    for (std::string_view t : texts)
        if (ext == t) return TEXT;
    return BINARY;
}

bool AssetType::matches(std::string_view actual, std::string_view requested) {
    if (requested.empty() || requested == BINARY || actual == requested) return true;
    if ((requested == SOUND || requested == MUSIC) && (actual == SOUND || actual == MUSIC)) return true;
    // An extension that ofPath does not know gives BINARY, so such a file can still be requested
    // as text; an IMAGE cannot.
    return requested == TEXT && actual == BINARY;
}

}  // namespace openfl::utils

LUMEN_CLASS(openfl::utils::AssetType, "openfl.utils.AssetType", void) {
    using openfl::utils::AssetType;
    b.staticVar<&AssetType::BINARY>("BINARY");
    b.staticVar<&AssetType::FONT>("FONT");
    b.staticVar<&AssetType::IMAGE>("IMAGE");
    b.staticVar<&AssetType::MOVIE_CLIP>("MOVIE_CLIP");
    b.staticVar<&AssetType::MUSIC>("MUSIC");
    b.staticVar<&AssetType::SOUND>("SOUND");
    b.staticVar<&AssetType::TEMPLATE>("TEMPLATE");
    b.staticVar<&AssetType::TEXT>("TEXT");
}
