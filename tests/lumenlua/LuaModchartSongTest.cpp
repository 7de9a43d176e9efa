// A mod's Lua modchart (its own sprites, an animated sheet, a text, a sound on the beat, the
// bars recoloured) running through the whole of the build's song played by the bot: the
// song reaches its end, the script's objects did their work, and no error line came up.
#include "backend/Conductor.h"
#include "lumenlua/CallbackHandler.h"
#include "lumenlua/ZestroLua.h"
#include "objects/Note.h"
#include "support/PlayHarness.h"

using runtime::Dynamic;

namespace {

// The global ticks grows when onSoundFinished gets the tag 'tick', and report() joins the results
// into one string for the test, such as '12|beat 200|true'. The sound and the forced animation
// come on beats divisible by 16: beat 16 plays 'spin', beat 32 plays 'blink'.
constexpr char kModchart[] = R"(
luaDebugMode = true
ticks = 0
function onCreatePost()
  makeLuaSprite('stripe', nil, 0, 0)
  makeGraphic('stripe', 1280, 12, '40C0FF')
  setObjectCamera('stripe', 'hud')
  setBlendMode('stripe', 'add')
  addLuaSprite('stripe', true)

  makeAnimatedLuaSprite('spinner', 'checkboxanim', 1120, 40)
  addAnimationByPrefix('spinner', 'spin', 'checkbox anim', 24)
  addAnimationByIndices('spinner', 'blink', 'checkbox anim', '0, 2, 4', 12)
  scaleObject('spinner', 0.5, 0.5)
  setObjectCamera('spinner', 'hud')
  addLuaSprite('spinner', true)

  makeLuaText('beats', 'beat 0', 300, 20, 90)
  setTextBorder('beats', 2, '000000')
  setTextAlignment('beats', 'left')
  addLuaText('beats')
  setHealthBarColors('FF8040', '40C0FF')
end

function onBeatHit()
  setTextString('beats', 'beat ' .. curBeat)
  if curBeat % 16 == 0 then
    playSound('hitsound', 0.4, 'tick')
    playAnim('spinner', curBeat % 32 == 0 and 'blink' or 'spin', true)
  end
end

function onSoundFinished(tag)
  if tag == 'tick' then ticks = ticks + 1 end
end

function report()
  return ticks .. '|' .. getTextString('beats') .. '|' .. tostring(luaSpriteExists('spinner'))
end
)";

class LuaModchartSong : public support::PlayHarness {
protected:
    // The script has to be in the mods folder before the base class makes the screen, or the song
    // would start without it.
    runtime::Ref<states::PlayState> makePlayScreen() override {
        write("mods/scripts/modchart.lua", kModchart);
        runtime::make<lumenlua::CallbackHandler>();
        return PlayHarness::makePlayScreen();
    }
};

}  // namespace

TEST_F(LuaModchartSong, TheBotPlaysTheSongToItsEndUnderAModchartWithoutAnErrorLine) {
    useSong("tollgate-hard", "tollgate");
    setting("botplay", true);
    states::PlayState& p = start();
    double lastNote = 0;
    // Takes the largest strumTime, so the order of the list does not matter.
    for (const Dynamic& n : p.unspawnNotes->items) lastNote = std::max(lastNote, n.as<objects::Note>()->strumTime);
    // With no notes lastNote would stay 0 and the lower bound for ticks would be -2, which even a
    // silent script meets.
    ASSERT_GT(lastNote, 10000);
    EXPECT_EQ(p.healthBar->leftBar->get_color(), static_cast<int32_t>(0xFFFF8040));  // until a character change recolours it

    std::vector<std::string> lines;
    // The cap of 24000 frames ends the loop if the song stands still; the assertion after it tells
    // that ending from a finished song.
    for (int frames = 0; backend::Conductor::songPosition < lastNote + 1000 && frames < 60 * 400; ++frames) {
        frame(frames % 120 == 0);
        // Gathered after each frame, so a line that has left the list by the song's end still
        // counts, once.
        for (const std::string& line : debugLines())
            if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    }
    ASSERT_GE(backend::Conductor::songPosition, lastNote + 1000) << "the song did not reach its last note";
    EXPECT_EQ(lines, std::vector<std::string>{});
    EXPECT_EQ(p.songMisses, 0);

    auto* script = p.luaArray->items.at(0).as<lumenlua::ZestroLua>();
    ASSERT_TRUE(script);
    const std::string report = runtime::toString(script->call("report", runtime::makeArray()));
    const int ticks = std::stoi(report.substr(0, report.find('|')));
    // One tick per 16 beats, less two for slack: a last note at 96000 ms with a crochet of 500
    // gives 192 beats, 12 ticks, so at least 10.
    EXPECT_GE(ticks, static_cast<int>(lastNote / backend::Conductor::crochet / 16) - 2) << report;
    EXPECT_NE(report.find("|beat "), std::string::npos) << report;
    // Had the text stayed at 'beat 0', both searches would stop at the same position.
    EXPECT_NE(report.find("|beat 0|"), report.find("|beat ")) << report;  // it counted on
    EXPECT_EQ(report.substr(report.rfind('|') + 1), "true");
}
