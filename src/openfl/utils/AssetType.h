#pragma once
// The kinds of asset a library tells apart, as the texts scripts pass ("TEXT", "IMAGE", ...).
#include <string>
#include <string_view>

#include "runtime/ClassBuilder.h"

namespace openfl::utils {

class AssetType : public runtime::Object {
    LUMEN_OBJECT(AssetType)
    static const std::string BINARY;
    static const std::string FONT;
    static const std::string IMAGE;
    static const std::string MOVIE_CLIP;
    static const std::string MUSIC;
    static const std::string SOUND;
    static const std::string TEMPLATE;
    static const std::string TEXT;

    // The kind of a file by its extension (and "music/" folder for music).
    static std::string ofPath(std::string_view path);
    // Whether an asset of kind `actual` answers a request for `requested` (empty: any kind).
    // Every asset is binary; text is binary too; sound and music answer for each other.
    static bool matches(std::string_view actual, std::string_view requested);
};

}  // namespace openfl::utils
