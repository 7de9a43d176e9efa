// Runtime shaders found by name in the content folders, and screen effects on a camera.
#include "SmallSong.h"
#include "backend/LumenCamera.h"
#include "backend/Mods.h"
#include "flixel/addons/display/FlxRuntimeShader.h"
#include "runtime/AnonObj.h"

using runtime::Dynamic;
using states::PlayState;

namespace {

using RuntimeShaders = SmallSong;

Dynamic effectOf(const runtime::Ref<flixel::addons::display::FlxRuntimeShader>& shader) {
    auto effect = runtime::makeAnon();
    effect->set(runtime::Symbol("shader"), Dynamic(shader));
    return Dynamic(effect);
}

std::string sourceOf(PlayState& p, const char* name, size_t i) {
    auto* pair = p.runtimeShaders->get(Dynamic(name)).as<runtime::ArrayObj>();
    return pair ? runtime::toString(pair->items.at(i)) : "(none)";
}

}  // namespace

TEST_F(RuntimeShaders, AShaderFromAModsFolderColoursTheGameCamera) {
    write("mods/shaders/paint.frag", "#pragma header\nvoid main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }\n");
    PlayState& p = startWith("[]");
    ASSERT_TRUE(p.initLuaShader("paint"));
    EXPECT_EQ(sourceOf(p, "paint", 1), "null");  // only the fragment stage
    const Dynamic effect = effectOf(p.createRuntimeShader("paint"));
    p.addCamEffect(effect, p.camGame, p.gameeff);
    p.addCamEffect(effect, p.camGame, p.gameeff);
    EXPECT_EQ(p.gameeff->items.size(), 1u);
    EXPECT_EQ(p.camGame->filterList().size(), 1u);
    step(1);
    EXPECT_EQ(driver->pixel(4, 360) & 0xFFFFFFu, 0x00FF00u);
}

TEST_F(RuntimeShaders, FoldersAreSearchedInOrderAndTheFirstWithEitherFileWins) {
    write("mods/shaders/wave.frag", "both frag");
    write("mods/shaders/wave.vert", "both vert");
    write("mods/early/shaders/wave.vert", "global vert");
    backend::Mods::globalMods = runtime::makeArray({"early"});
    PlayState& p = startWith("[]");
    ASSERT_TRUE(p.initLuaShader("wave"));
    EXPECT_EQ(sourceOf(p, "wave", 0), "null");
    EXPECT_EQ(sourceOf(p, "wave", 1), "global vert");
    // Cached: the files are not read again.
    write("mods/early/shaders/wave.vert", "changed");
    EXPECT_TRUE(p.initLuaShader("wave"));
    EXPECT_EQ(sourceOf(p, "wave", 1), "global vert");
}

TEST_F(RuntimeShaders, AMissingShaderIsReportedAndStillGivesAWorkingShader) {
    PlayState& p = startWith("[]");
    EXPECT_FALSE(p.initLuaShader("nowhere"));
    EXPECT_EQ(debugLines(), (std::vector<std::string>{"Missing shader nowhere .frag AND .vert files!"}));
    EXPECT_TRUE(p.createRuntimeShader("nowhere"));
}

TEST_F(RuntimeShaders, TheShadersSettingTurnsEverythingOff) {
    write("mods/shaders/paint.frag", "#pragma header\nvoid main() { gl_FragColor = vec4(1.0); }\n");
    PlayState& p = startWith("[]");
    backend::ClientPrefs::data->shaders = false;
    EXPECT_FALSE(p.initLuaShader("paint"));
    EXPECT_TRUE(p.runtimeShaders->keys().empty());
    EXPECT_TRUE(debugLines().empty());
    EXPECT_TRUE(p.createRuntimeShader("paint"));
    const size_t before = p.camGame->filterList().size();
    p.addCamEffect(effectOf(p.createRuntimeShader("paint")), p.camGame, p.gameeff);
    EXPECT_TRUE(p.gameeff->items.empty());
    EXPECT_EQ(p.camGame->filterList().size(), before);
}
