// A mod's Lua modchart over the whole of the game's own song, played by the bot: receptor
// and camera tweens, a looping timer, camera flashes and score changes, with every error
// line of the scripts on. The song must reach its end with nothing reported; the last hook keeps the screen, so what it did
// can be read.
#include <set>

#include "backend/Conductor.h"
#include "lumenlua/ScriptedSong.h"

namespace {

const char* const kModchart = R"(
    luaDebugMode = true
    function onSongStart()
      runTimer('sway', 0.5, 0)
      doTweenZoom('zoomIn', 'camHUD', 1.05, 1, 'sineInOut')
    end
    function onTimerCompleted(tag, loops, left)
      if tag ~= 'sway' then return end
      local side = (left % 2 == 0) and 1 or -1
      for slot = 0, 7 do
        noteTweenY('lane' .. slot, slot, defaultPlayerStrumY0 + side * 12, 0.4, 'sineInOut')
      end
      noteTweenAngle('spin', left % 8, (left % 2) * 360, 0.4)
      if left % 4 == 0 then cameraFlash('hud', 'FFFFFF', 0.3) end
      setVar('sways', -left)
    end
    function onTweenCompleted(tag, path)
      if tag == 'zoomIn' then doTweenZoom('zoomOut', 'camHUD', 1, 1, 'sineInOut') end
      if tag == 'zoomOut' then doTweenZoom('zoomIn', 'camHUD', 1.05, 1, 'sineInOut') end
      setVar('tweensDone', (getVar('tweensDone') or 0) + 1)
    end
    function goodNoteHit() addScore(1) end
    function onEndSong() cancelTimer('sway') setVar('ended', true) return Function_Stop end
)";

class ModchartSong : public ScriptedSong {
protected:
    runtime::Ref<states::PlayState> makePlayScreen() override {
        setting("botplay", true);
        return ScriptedSong::makePlayScreen();
    }
};

}  // namespace

TEST_F(ModchartSong, TheBotPlaysTheSongToItsEndUnderAModchartWithNoErrorLine) {
    start({{"mods/scripts/modchart.lua", kModchart}});
    ASSERT_TRUE(play().cpuControlled);
    double lastNote = 0;
    for (const runtime::Dynamic& n : play().unspawnNotes->items) lastNote = std::max(lastNote, n.as<objects::Note>()->strumTime);
    int frames = 0;
    std::set<std::string> reported;  // a line shows for six seconds, so once a second sees every one
    while (states::PlayState::instance && !runtime::isTrue(variable("ended")) && frames < 60 * 400) {
        frame(frames % 240 == 0);
        if (++frames % 60 == 0)
            for (const std::string& line : debugLines()) reported.insert(line);
    }
    ASSERT_TRUE(states::PlayState::instance);
    EXPECT_TRUE(runtime::isTrue(variable("ended"))) << "the song did not reach its end";
    EXPECT_GE(backend::Conductor::songPosition, lastNote);
    EXPECT_GT(number("sways"), lastNote / 1000);
    EXPECT_GT(number("tweensDone"), lastNote / 1000);
    EXPECT_EQ(play().songMisses, 0);
    for (const std::string& line : debugLines()) reported.insert(line);
    EXPECT_TRUE(reported.empty()) << ::testing::PrintToString(reported);
}
