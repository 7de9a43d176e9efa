#pragma once
// The pictures a song's play screen will need, decoded on worker threads from the moment the
// song is chosen, while the menu fades out (openfl's PicturePreload does the decoding and
// keeps it a pure cache: a load that finds nothing current there decodes as always).
//
// Which pictures: those the song's play screen read from files the last time it was built
// after a preload (its stage, HUD and scripts, whatever code loaded them), and those its
// chart names, for a song not built yet: the characters' sheets and icons, the note and
// splash skins, and the HUD's the caller names. Pictures still cached are left out. What the
// screen does not take is dropped once it is built; all of it when another screen is built
// instead, and what is not taken yet when a load needs its room (PicturePreload).
#include <cstdint>
#include <string>
#include <vector>

namespace backend {

class PlayPreload {
public:
    // Starts decoding for the chart in PlaySession, `hudImages` (names as Paths.image takes
    // them) among the pictures it names, for the play screen whose serial is `screen`
    // (FlxState::serial): another screen built first drops the preload.
    static void start(const std::vector<std::string>& hudImages, uint64_t screen);
    // The play screen is built: the files it read are kept for the song's next start, and
    // whatever was decoded ahead and not taken is dropped.
    static void built();

private:
    // The cache keys (Paths.currentTrackedAssets) of the pictures the chart names.
    static std::vector<std::string> chartPictures(const std::vector<std::string>& hudImages);
};

}  // namespace backend
