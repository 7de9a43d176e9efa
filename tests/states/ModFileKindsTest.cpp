// A pipe no one writes to, a folder or a device where a mod's file should be, at each place
// the play screen opens a mod file: the song starts and plays, with the build's own file or
// the place's fallback. Opening such a thing, or reading it, would wait for ever (a hang
// here is CTest's time-out) or never end.
#include <functional>
#include <tuple>

#include "SmallSong.h"
#include "backend/Conductor.h"
#include "backend/CoolUtil.h"
#include "backend/SafePath.h"
#include "backend/ShaderFiles.h"
#include "flixel/addons/display/FlxRuntimeShader.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "openfl/display/BitmapData.h"
#include "openfl/media/Sound.h"
#include "openfl/text/GlyphAtlas.h"
#include "runtime/ArrayObj.h"
#include "support/GameFolder.h"
#include "support/NotAFile.h"

using states::PlayState;
using support::NotAFile;

namespace {

struct Place {
    const char* name;
    const char* file;  // in the game folder
    const char* stage = "stage";
};

const Place kPlaces[] = {
    {"StageVideo", "mods/videos/CS.mp4", "saffrastage"},
    {"Shader", "mods/shaders/paint.frag"},
    {"CountdownSound", "mods/sounds/intro3.ogg"},
    {"SongMusic", "mods/songs/evtest/Inst.ogg"},
    {"Picture", "mods/images/healthBar.png"},
    {"StageFile", "mods/stages/stage.json"},
    {"CharacterFile", "mods/characters/dad.json"},
    {"EventsFile", "mods/data/evtest/events.json"},
    {"Font", "mods/fonts/mono.ttf"},
    {"LuaScript", "mods/scripts/thing.lua"},
    {"HScript", "mods/scripts/thing.hx"},
};

void PrintTo(const Place& p, std::ostream* os) { *os << p.file; }

class ModFileKinds : public SmallSong, public ::testing::WithParamInterface<std::tuple<Place, NotAFile>> {};

}  // namespace

TEST_P(ModFileKinds, IsPassedOverAndTheSongPlays) {
    const auto& [place, kind] = GetParam();
    support::putNotAFile(folder->root() / place.file, kind);
    // A script asks for the shader while the song is made, as the play screen does for itself below.
    write("mods/scripts/shader.lua", "function onCreatePost() initLuaShader('paint') end");
    PlayState& p = startWith(R"([[100, [["Hey!", "bf", "0.5"]]]])", 0, place.stage);
    EXPECT_FALSE(p.initLuaShader("paint"));
    EXPECT_TRUE(p.createRuntimeShader("paint"));
    step(240);  // through the countdown into the song
    ASSERT_EQ(stateName(), "states.PlayState");
    EXPECT_FALSE(p.startingSong);
    EXPECT_GT(backend::Conductor::songPosition, 0);
}

INSTANTIATE_TEST_SUITE_P(Places, ModFileKinds,
                         ::testing::Combine(::testing::ValuesIn(kPlaces), ::testing::Values(NotAFile::Pipe, NotAFile::Folder, NotAFile::Device)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + support::nameOf(std::get<1>(info.param));
                         });

namespace {

// Each opener of a mod's files on its own: it answers "no file" at once.
struct Opener {
    const char* name;
    std::function<bool(const std::string&)> readsNothing;
};

const Opener kOpeners[] = {
    {"Picture", [](const std::string& path) { return !openfl::display::BitmapData::fromFile(path); }},
    {"Sound", [](const std::string& path) { return !openfl::media::Sound::fromFile(path); }},
    {"Font", [](const std::string& path) { return !openfl::text::GlyphAtlas::get(path, 16, false, false); }},
    {"TextList", [](const std::string& path) { return backend::CoolUtil::coolTextFile(path)->items.empty(); }},
    {"DataFile", [](const std::string& path) { return !backend::SafePath::readText(path); }},
    {"ShaderSource", [](const std::string& path) { return !backend::ShaderFiles::read(path); }},
    {"SheetDescription",
     [](const std::string& path) {
         const auto picture = runtime::make<openfl::display::BitmapData>(4, 4, true, 0);
         return !flixel::graphics::frames::FlxAtlasFrames::fromSparrow(runtime::Dynamic(picture), runtime::Dynamic(path));
     }},
};

class OpenersOfModFiles : public ::testing::TestWithParam<NotAFile> {
protected:
    support::GameFolder folder;
};

}  // namespace

TEST_P(OpenersOfModFiles, AnswerNoFileAtOnce) {
    const std::string path = "mods/thing";
    support::putNotAFile(folder.root() / path, GetParam());
    for (const Opener& opener : kOpeners) EXPECT_TRUE(opener.readsNothing(path)) << opener.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, OpenersOfModFiles, ::testing::Values(NotAFile::Pipe, NotAFile::Folder, NotAFile::Device),
                         [](const auto& info) { return std::string(support::nameOf(info.param)); });
