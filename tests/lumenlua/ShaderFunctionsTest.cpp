// Runtime shaders from the mods' shaders/ folder on a sprite a song's script made: uniforms
// set from Lua change the drawn pixels, a sampler shows a mod's image, a shader that does not
// compile leaves the sprite drawing as before, and a commented-out uniform is no parameter.
#include <fstream>

#include "backend/ClientPrefs.h"
#include "backend/LoadFaults.h"
#include "flixel/FlxSprite.h"
#include "lime/graphics/ImageCodec.h"
#include "lumenlua/ScriptedSong.h"

namespace {

// Mixes the sprite towards red by `amount`, or shows the middle of `overlay`.
constexpr char kTint[] = R"(#pragma header
uniform float amount;
//uniform float tx, ty;
/* uniform vec2 hidden;
   uniform vec2 alsoHidden; */
uniform float weights[3];
uniform int modes[2];
uniform bool flags[2];
uniform bool flip;
uniform int mode;
uniform bool useOverlay;
uniform sampler2D overlay;
void main() {
    vec4 c = flixel_texture2D(bitmap, openfl_TextureCoordv);
    c.rgb = mix(c.rgb, vec3(c.a, 0.0, 0.0), clamp(amount, 0.0, 1.0));
    if (useOverlay) c = texture2D(overlay, vec2(0.5, 0.5));
    gl_FragColor = c;
}
)";

// A green box over the whole screen, in front of everything.
constexpr char kBox[] = R"(
function onCreatePost()
  createInstance('box', 'flixel.FlxSprite', {0, 0})
  callMethod('box.makeGraphic', {1280, 720, -16711936})
  addInstance('box', true)
end
)";

// Encodes a 4x4 image whose sixteen pixels all hold `argb`. The stream is a temporary, so the file
// is complete and closed when the statement ends; std::ofstream makes no folders, so the folder of
// `path` must already exist.
void writePng(const std::filesystem::path& path, uint32_t argb) {
    const std::vector<uint8_t> png = lime::graphics::encodePNG(std::vector<uint32_t>(16, argb), 4, 4);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

class ShaderFunctions : public ScriptedSong {
protected:
    // `kBox` goes in as the probe's extra Lua, so the box is made by the same script that
    // `runInProbe` later runs its chunks in. Its colour -16711936 is 0xFF00FF00, opaque green.
    // tint.frag is also written as mods/escape.frag, outside shaders/, for the test that asks for
    // '../escape'.
    void startWithBox() {
        startWithProbe({{"mods/shaders/tint.frag", kTint},
                        {"mods/shaders/broken.frag", "#pragma header\nvoid main() { gl_FragColor = nothing; }\n"},
                        {"mods/escape.frag", kTint}},
                       kBox);
        // On the top camera: the song opens on a black game camera.
        auto* box = play().variables->get(runtime::Dynamic("box")).as<flixel::FlxSprite>();
        ASSERT_TRUE(box);
        box->setCameras({play().camOther});
        step();
    }
    // The cases run in order in the one probe script, so what a case sets is still there for the
    // next. Answers are compared as text: a boolean as "true" or "false", no answer as "nil".
    void expectAll(std::initializer_list<LuaCase> cases) {
        for (const LuaCase& c : cases) EXPECT_EQ(runInProbe(c.code), c.answer) << c.code;
    }
    // Steps first, so that a change just made from Lua is drawn before the pixel is read. 640,360
    // is the middle of the 1280x720 box, and the mask drops the top byte. Each call moves the song
    // on, also the one in a failure message, which runs only when the check fails.
    uint32_t centre() {
        step();
        return driver->pixel(640, 360) & 0x00FFFFFF;
    }
};

// Colours without an alpha byte, as `centre` answers them.
constexpr uint32_t kGreen = 0x00FF00, kRed = 0xFF0000, kBlue = 0x0000FF;

TEST_F(ShaderFunctions, AUniformSetFromLuaChangesThePixels) {
    startWithBox();
    ASSERT_EQ(centre(), kGreen) << std::hex << centre();
    // With `amount` at 1 the mix gives vec3(c.a, 0, 0), which is pure red for the opaque box.
    expectAll({{"return setSpriteShader('box', 'tint')", "true"}, {"return setShaderFloat('box', 'amount', 1)", "true"}});
    EXPECT_EQ(centre(), kRed) << std::hex << centre();
    runInProbe("setShaderFloat('box', 'amount', 0)");
    EXPECT_EQ(centre(), kGreen) << std::hex << centre();

    // The empty file is put in place through the fixture first, because writePng makes no folder;
    // writePng then replaces its content with the PNG.
    write("mods/images/blue.png", "");
    writePng(folder->root() / "mods/images/blue.png", 0xFF0000FF);
    // The sampler alone shows nothing: main() reads `overlay` only once `useOverlay` is true.
    // Every pixel of the image is the same blue, so filtering at the middle cannot change the
    // answer.
    expectAll({
        {"return setShaderSampler2D('box', 'overlay', 'noSuchImage')", "false"},
        {"return setShaderSampler2D('box', 'overlay', 'blue')", "true"},
        {"return setShaderBool('box', 'useOverlay', true)", "true"},
    });
    // `amount` is 0 again here and the overlay replaces the whole colour, so blue can come only
    // from the image.
    EXPECT_EQ(centre(), kBlue) << std::hex << centre();

    expectAll({{"return removeSpriteShader('box')", "true"}, {"return removeSpriteShader('noSuchObject')", "false"}});
    // `useOverlay` was never switched back, so green here means that the shader itself is out of
    // the drawing.
    EXPECT_EQ(centre(), kGreen) << std::hex << centre();
}

TEST_F(ShaderFunctions, UniformsReadBackAsTheyWereSetAndCommentedOnesAreNone) {
    startWithBox();
    runInProbe("setSpriteShader('box', 'tint')");
    // 3.9 set as an int reads back cut to 3. The fractions are exact in binary, so their text is
    // the same after the round trip. `alsoHidden` stands on the second line of a block comment, so
    // it is a parameter if comments are only looked for line by line. The flags go through
    // tostring because table.concat takes no booleans.
    expectAll({
        {"setShaderFloat('box', 'amount', 0.5) return getShaderFloat('box', 'amount')", "0.5"},
        {"setShaderFloatArray('box', 'weights', {0.25, 0.5, 0.75}) return table.concat(getShaderFloatArray('box', 'weights'), ',')", "0.25,0.5,0.75"},
        {"setShaderInt('box', 'mode', 3.9) return getShaderInt('box', 'mode')", "3"},
        {"setShaderIntArray('box', 'modes', {4, 5}) return table.concat(getShaderIntArray('box', 'modes'), ',')", "4,5"},
        {"setShaderBool('box', 'flip', true) return getShaderBool('box', 'flip')", "true"},
        {"setShaderBoolArray('box', 'flags', {true, false}) local f = getShaderBoolArray('box', 'flags') return tostring(f[1]) .. tostring(f[2])", "truefalse"},
        {"return getShaderFloat('box', 'tx')", "nil"},
        {"return getShaderFloat('box', 'hidden')", "nil"},
        {"return getShaderFloat('box', 'alsoHidden')", "nil"},
        {"return setShaderFloat('box', 'tx', 1)", "true"},  // no such uniform: nothing changes
        {"return getShaderFloat('box', 'tx')", "nil"},
    });
    // Each sprite given the shader has values of its own.
    runInProbe("createInstance('second', 'flixel.FlxSprite') setSpriteShader('second', 'tint') setShaderFloat('second', 'amount', 0.9)");
    // 0.5 is left from the first case above; values shared between the sprites would answer the
    // 0.9 just set on 'second'.
    EXPECT_EQ(runInProbe("return getShaderFloat('box', 'amount')"), "0.5");
}

TEST_F(ShaderFunctions, MissingObjectsShadersAndFilesGiveTheirLines) {
    startWithBox();
    // None of these calls gives the box a shader, which the getShaderBool case relies on.
    // mods/escape.frag does exist, so '../escape' is refused for its path and not for want of a
    // file. The second initLuaShader still answers true and only leaves a line.
    expectAll({
        {"return getShaderFloat('noSuchObject', 'amount')", "nil"},
        {"return setShaderInt('noSuchObject', 'mode', 1)", "false"},
        {"return getShaderBool('box', 'flip')", "nil"},  // the box has no shader yet
        {"return setSpriteShader('box', 'noSuchShader')", "false"},
        {"return setSpriteShader('noSuchObject', 'tint')", "false"},
        {"return setSpriteShader('songSpeed', 'tint')", "false"},  // a number is no sprite
        {"return setSpriteShader('box', '../escape')", "false"},   // shaders are read from shaders/ folders only
        {"return initLuaShader('tint')", "true"},
        {"return initLuaShader('tint')", "true"},
    });
    for (const char* line : {"Error on getting shader: Object noSuchObject not found", "getShaderFloat: Shader is not FlxRuntimeShader!",
                             "setShaderInt: Shader is not FlxRuntimeShader!", "getShaderBool: Shader is not FlxRuntimeShader!",
                             "Missing shader noSuchShader .frag AND .vert files!", "setSpriteShader: Shader noSuchShader is missing!",
                             "setSpriteShader: Shader ../escape is missing!",
                             "Shader tint was already initialized!"})
        EXPECT_TRUE(shown(line)) << line << "\n" << ::testing::PrintToString(debugLines());
    // The notes' colour shader is no runtime shader.
    ASSERT_TRUE(play().unspawnNotes->items[0].as<flixel::FlxSprite>()->shader);
    // A missing shader only gives nil and a line, but one of another kind raises a Lua error.
    // pcall catches it and the chunk returns the message alone, hence the check just above that
    // the note has a shader.
    EXPECT_EQ(runInProbe("local ok, e = pcall(getShaderFloat, 'unspawnNotes[0]', 'r') return e"),
              "CALLBACK ERROR! Invalid Cast: the shader of unspawnNotes[0] is not a runtime shader");
}

// broken.frag uses the undeclared name `nothing`, so it cannot compile. The box already wears tint
// with `amount` at 1: red pixels and the value 1 afterwards show that both the old shader and its
// values were kept.
TEST_F(ShaderFunctions, AShaderThatDoesNotCompileLeavesTheSpriteDrawingAsBefore) {
    startWithBox();
    runInProbe("setSpriteShader('box', 'tint') setShaderFloat('box', 'amount', 1)");
    ASSERT_EQ(centre(), kRed) << std::hex << centre();
    EXPECT_EQ(runInProbe("return setSpriteShader('box', 'broken')"), "false");
    // Only the start of the line is compared, since the compiler's own text after it differs
    // between drivers.
    EXPECT_TRUE(shown("setSpriteShader: Shader broken failed to compile:")) << ::testing::PrintToString(debugLines());
    EXPECT_EQ(centre(), kRed) << std::hex << centre();
    EXPECT_EQ(runInProbe("return getShaderFloat('box', 'amount')"), "1");
}

TEST_F(ShaderFunctions, AShaderThatDoesNotCompileIsNamedOnScreenWhicheverScriptAsks) {
    startWithBox();
    const std::string named = "ERROR ON LOADING shaders/broken.frag/.vert: it does not compile";
    // A script without debug mode, as most mods ship theirs.
    auto quiet = runtime::make<lumenlua::ZestroLua>("function test() return setSpriteShader('box', 'broken') end");
    EXPECT_EQ(runtime::toString(quiet->call("test", runtime::makeArray())), "false");
    step();
    EXPECT_TRUE(shown(named)) << ::testing::PrintToString(debugLines());
    // The play screen's own maker, which HScript calls, on a shader not asked for before.
    const auto tint = play().createRuntimeShader("tint");
    ASSERT_TRUE(tint);
    step();
    // tint goes through the same maker and compiles, so the loading error belongs to failed
    // shaders and not to every request.
    EXPECT_FALSE(shown("ERROR ON LOADING shaders/tint")) << ::testing::PrintToString(debugLines());
    backend::LoadFaults::reset();
    play().createRuntimeShader("broken");
    step();
    EXPECT_TRUE(shown(named)) << ::testing::PrintToString(debugLines());
}

TEST_F(ShaderFunctions, WithShadersSwitchedOffNoneIsPutOnButOneCanBeTakenOff) {
    startWithBox();
    runInProbe("setSpriteShader('box', 'tint') setShaderFloat('box', 'amount', 1)");
    // Switched off only after tint is on the box. From here putting a shader on answers false even
    // for tint, which exists, while the one already worn goes on drawing until it is taken off.
    backend::ClientPrefs::data->shaders = false;
    expectAll({{"return initLuaShader('other')", "false"}, {"return setSpriteShader('box', 'tint')", "false"}});
    EXPECT_EQ(centre(), kRed) << std::hex << centre();
    EXPECT_EQ(runInProbe("return removeSpriteShader('box')"), "true");
    EXPECT_EQ(centre(), kGreen) << std::hex << centre();
}

}  // namespace
