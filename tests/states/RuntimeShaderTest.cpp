// Runtime shaders found by name in the content folders, and screen effects on a camera.
#include <algorithm>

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

namespace {

struct BrokenShader {
    const char* kind;
    const char* frag;  // null: the default stage
    const char* vert;
};

// A fragment stage, a vertex stage that does not compile, and a pair whose varyings do not
// meet, so it does not link.
const BrokenShader kBrokenShaders[] = {
    {"fragment", "#pragma header\nvoid main() { gl_FragColor = undefinedColour; }\n", nullptr},
    {"vertex", nullptr, "#pragma header\nvoid main() { gl_Position = undefinedPlace; }\n"},
    {"link", "#pragma header\nvarying vec3 onlyHere;\nvoid main() { gl_FragColor = vec4(onlyHere, 1.0); }\n", nullptr},
};

// The share of the last frame's pixels that are pure black or white: a camera drawn with a
// program that failed shows black with a white block, the stage has next to none.
double blankShare(support::GameDriver& driver) {
    int32_t w = 0, h = 0;
    const std::vector<uint32_t> pixels = driver.game().readPixels(w, h);
    if (pixels.empty()) return 1;
    size_t blank = 0;
    for (uint32_t p : pixels) blank += (p & 0xFFFFFFu) == 0 || (p & 0xFFFFFFu) == 0xFFFFFFu;
    return static_cast<double>(blank) / pixels.size();
}

}  // namespace

TEST_F(RuntimeShaders, AFilterWhoseShaderDoesNotBuildIsNamedAndLeftOutOfTheCamera) {
    for (const BrokenShader& c : kBrokenShaders) {
        SCOPED_TRACE(c.kind);
        if (c.frag) write(std::string("mods/shaders/broken-") + c.kind + ".frag", c.frag);
        if (c.vert) write(std::string("mods/shaders/broken-") + c.kind + ".vert", c.vert);
    }
    // Made by the play screen from the mod's files, and by an HScript from its own texts.
    write("mods/scripts/effects.hx", std::string(R"(
        function brokenByName(kind) { game.camGame.setFilters([new ShaderFilter(game.createRuntimeShader('broken-' + kind))]); }
        function brokenByText(frag, vert) { game.camGame.setFilters([new ShaderFilter(new FlxRuntimeShader(frag, vert))]); }
    )"));
    PlayState& p = startWith("[]");
    p.camHUD->visible = false;  // the stage alone
    for (const BrokenShader& c : kBrokenShaders) {
        SCOPED_TRACE(c.kind);
        for (bool byName : {true, false}) {
            p.camGame->setFilters(Dynamic());
            step();
            ASSERT_LT(blankShare(*driver), 0.1) << "the stage alone";
            if (byName)
                p.callOnHScript("brokenByName", Dynamic(runtime::makeArray({Dynamic(c.kind)})));
            else
                p.callOnHScript("brokenByText", Dynamic(runtime::makeArray({c.frag ? Dynamic(c.frag) : Dynamic(), c.vert ? Dynamic(c.vert) : Dynamic()})));
            step();
            ASSERT_EQ(p.camGame->filterList().size(), 1u);
            EXPECT_LT(blankShare(*driver), 0.1) << (byName ? "by name" : "by text") << ": the camera shows the scene";
            const std::string named = byName ? std::string("ERROR ON LOADING shaders/broken-") + c.kind + ".frag/.vert: it does not compile"
                                             : "ERROR: a shader a script made does not compile";
            const std::vector<std::string> lines = debugLines();
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(named, 0) == 0; }))
                << ::testing::PrintToString(lines);
        }
    }
}
