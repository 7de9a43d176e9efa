// Runtime shaders found by name in the content folders, and screen effects on a camera.
#include <algorithm>

#include "SmallSong.h"
#include "backend/Conductor.h"
#include "backend/LumenCamera.h"
#include "backend/Mods.h"
#include "backend/ShaderFiles.h"
#include "flixel/addons/display/FlxRuntimeShader.h"
#include "openfl/filters/ShaderFilter.h"
#include "runtime/AnonObj.h"
#include "support/PeakMemory.h"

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

// The driver compiles a source on the main thread in time and memory that grow with its
// length, whatever it holds: past the limit a source is refused before it is read, named once
// (whichever script asks), and the shader draws with the default stage; at the limit it is kept.
TEST_F(RuntimeShaders, ASourcePastTheSizeLimitIsRefusedAndNamedOnce) {
    constexpr size_t kLimit = backend::ShaderFiles::kMaxBytes;
    const auto filled = [](std::string text, const std::string& line, size_t size) {
        while (text.size() + line.size() <= size) text += line;
        return text + std::string(size - text.size(), ' ');
    };
    const std::string statements = filled("#pragma header\nvoid main() {\nvec4 c = vec4(0.0);\n", "c.r += 0.001 * c.g;\n", (10u << 20) - 2) + "}\n";
    write("mods/shaders/statements.frag", statements);
    write("mods/shaders/comments.frag", filled("#pragma header\nvoid main() { gl_FragColor = vec4(1.0); }\n", "// a comment\n", 10u << 20));
    const std::string atTheLimit = filled("#pragma header\nvoid main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }\n", "// a comment\n", kLimit);
    write("mods/shaders/limit.frag", atTheLimit);
    write("mods/scripts/asks.lua", "function onCreatePost() initLuaShader('statements') initLuaShader('comments') end");
    support::resetPeak();
    const long before = support::peakMB();
    PlayState& p = startWith("[]");
    p.camHUD->visible = false;
    for (const char* name : {"statements", "comments"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(p.initLuaShader(name));
        EXPECT_EQ(sourceOf(p, name, 0), "");
        const auto shader = p.createRuntimeShader(name);
        p.camGame->setFilters(Dynamic(runtime::makeArray({Dynamic(runtime::make<openfl::filters::ShaderFilter>(shader))})));
        step();
        EXPECT_GT(litShare(), 0.5) << "the stage drawn through the default stage";
    }
    ASSERT_TRUE(p.initLuaShader("limit"));
    EXPECT_EQ(sourceOf(p, "limit", 0), atTheLimit);
    p.camGame->setFilters(Dynamic(runtime::makeArray({Dynamic(runtime::make<openfl::filters::ShaderFilter>(p.createRuntimeShader("limit")))})));
    step();
    EXPECT_EQ(driver->pixel(4, 360) & 0xFFFFFFu, 0x00FF00u);
    // Compiling the 10 MB source took 1.47 GB; the song's own start takes up to ~300 MB in
    // the sanitizer build.
    EXPECT_LT(support::peakMB() - before, 500) << "the refused sources are never held or compiled";

    const std::vector<std::string> lines = debugLines();
    for (const char* name : {"statements", "comments"}) {
        const std::string line = std::string("ERROR ON LOADING mods/shaders/") + name + ".frag: it is 10485760 bytes, more than a shader may be (262144)";
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line << "\n" << ::testing::PrintToString(lines);
    }
    EXPECT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    step(240);
    EXPECT_GT(backend::Conductor::songPosition, 0) << "the song plays";
}
