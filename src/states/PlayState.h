#pragma once
// The play screen: one song of a chart from set-up to result.
//
// The constructor only sets defaults; `create` makes the screen PlayState.instance, loads
// the chart, stage, scripts and characters, builds the HUD and every note of the song in
// advance (unspawnNotes, sorted by time), then starts the countdown. From then on `update`
// advances the song clock, spawns notes within the spawn window, moves them, judges hits
// and misses and sends the script hooks.
//
// Every field, method and static below is reachable by name from scripts, which is why the
// fields are public and declared in a fixed order. Per-song state lives in instance fields;
// what must survive a restart or carry a story week lives in the statics.
//
// The methods are split over several files by concern: set-up and song generation
// (PlayState.cpp), countdown and song clock (PlayStateClock.cpp), input and judgement
// (PlayStateInput.cpp), misses, rating and HUD functions (PlayStateScore.cpp), characters
// and camera (PlayStateStage.cpp), script dispatch (PlayStateScripts.cpp), events, pause,
// end of song (their own files).
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/LumenCamera.h"
#include "backend/MusicBeatState.h"
#include "backend/PlaySession.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxObject.h"
#include "flixel/FlxSprite.h"
#include "flixel/FlxSubState.h"
#include "flixel/addons/display/FlxRuntimeShader.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/text/FlxText.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxTimer.h"
#include "objects/Bar.h"
#include "objects/Character.h"
#include "objects/HealthIcon.h"
#include "objects/Note.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/MapObj.h"
#include "shaders/Bloom.h"
#include "states/ScriptCasts.h"

namespace lumenlua {
class LuaHookTarget;
}
namespace tea {
class HScriptHookTarget;
}

namespace states {

class PlayState : public backend::MusicBeatState {
    LUMEN_OBJECT(PlayState)
    PlayState(runtime::Dynamic transIn = nullptr, runtime::Dynamic transOut = nullptr);

    // Song and clock
    std::string songName;
    std::string curSong;
    double songLength = 0;  // ms
    double songPercent = 0;
    double get_songSpeed() const { return songSpeed_; }
    double set_songSpeed(double value);
    std::string songSpeedType = "multiplicative";
    runtime::Ref<flixel::tweens::FlxTween> songSpeedTween;
    double get_playbackRate() const { return backend::PlaySession::playbackRate; }
    double set_playbackRate(double value);
    double spawnTime = 2000;       // ms
    double noteKillOffset = 350;   // ms
    bool generatedMusic = false;
    bool startingSong = false;
    bool startedCountdown = false;
    bool skipCountdown = false;
    bool endingSong = false;
    bool transitioning = false;
    bool updateTime = true;
    runtime::Ref<flixel::sound::FlxSound> inst;
    runtime::Ref<flixel::sound::FlxSound> vocals;
    runtime::Ref<flixel::sound::FlxSound> opponentVocals;
    runtime::Ref<flixel::util::FlxTimer> startTimer;
    runtime::Ref<flixel::util::FlxTimer> finishTimer;
    int32_t lastStepHit = -1;
    int32_t lastBeatHit = -1;
    std::string introSoundsSuffix;
    runtime::Ref<flixel::FlxSprite> countdownReady;
    runtime::Ref<flixel::FlxSprite> countdownSet;
    runtime::Ref<flixel::FlxSprite> countdownGo;
    runtime::Dynamic startCallback;
    runtime::Dynamic endCallback;

    // Notes, receptors and input
    runtime::Ref<flixel::group::FlxTypedGroup> notes;
    runtime::Ref<runtime::ArrayObj> unspawnNotes = runtime::makeArray();
    runtime::Ref<runtime::ArrayObj> eventNotes = runtime::makeArray();
    runtime::Ref<flixel::group::FlxTypedGroup> strumLineNotes;
    runtime::Ref<flixel::group::FlxTypedGroup> opponentStrums;
    runtime::Ref<flixel::group::FlxTypedGroup> playerStrums;
    runtime::Ref<flixel::group::FlxTypedGroup> grpNoteSplashes;
    runtime::Ref<runtime::ArrayObj> noteTypes = runtime::makeArray();
    runtime::Ref<runtime::ArrayObj> eventsPushed = runtime::makeArray();
    runtime::Ref<runtime::ArrayObj> keysArray;
    runtime::Ref<runtime::ArrayObj> keysPressed = runtime::makeArray();
    runtime::Ref<runtime::ArrayObj> strumsBlocked = runtime::makeArray();
    runtime::Ref<runtime::ArrayObj> singAnimations = runtime::makeArray({"singLEFT", "singDOWN", "singUP", "singRIGHT"});
    bool sustainsAsOneNote = false;
    bool skipArrowStartTween = false;
    bool cpuControlled = false;
    bool dpause = false;

    // Characters and stage
    runtime::Ref<objects::Character> boyfriend;
    runtime::Ref<objects::Character> dad;
    runtime::Ref<objects::Character> gf;
    runtime::Ref<flixel::group::FlxSpriteGroup> boyfriendGroup;
    runtime::Ref<flixel::group::FlxSpriteGroup> dadGroup;
    runtime::Ref<flixel::group::FlxSpriteGroup> gfGroup;
    runtime::Ref<runtime::MapObj> boyfriendMap = runtime::makeMap(runtime::MapObj::Flavor::String);
    runtime::Ref<runtime::MapObj> dadMap = runtime::makeMap(runtime::MapObj::Flavor::String);
    runtime::Ref<runtime::MapObj> gfMap = runtime::makeMap(runtime::MapObj::Flavor::String);
    double BF_X = 770;
    double BF_Y = 100;
    double DAD_X = 100;
    double DAD_Y = 100;
    double GF_X = 400;
    double GF_Y = 130;
    runtime::Ref<runtime::ArrayObj> boyfriendCameraOffset;
    runtime::Ref<runtime::ArrayObj> opponentCameraOffset;
    runtime::Ref<runtime::ArrayObj> girlfriendCameraOffset;
    int32_t gfSpeed = 1;
    double boyfriendIdleTime = 0;
    bool boyfriendIdled = false;

    // Cameras and screen effects
    runtime::Ref<backend::LumenCamera> camGame;
    runtime::Ref<flixel::FlxCamera> camHUD;
    runtime::Ref<flixel::FlxCamera> camOther;
    runtime::Ref<flixel::FlxObject> camFollow;
    double defaultCamZoom = 1.05;
    double cameraSpeed = 1;
    bool camZooming = false;
    double camZoomingMult = 1;
    double camZoomingDecay = 1;
    bool isCameraOnForcedPos = false;
    runtime::Ref<flixel::tweens::FlxTween> cameraTwn;
    bool freezeCamera = false;
    runtime::Ref<shaders::Bloom> bloom;
    runtime::Ref<runtime::ArrayObj> gameeff = runtime::makeArray();
    runtime::Ref<runtime::MapObj> runtimeShaders = runtime::makeMap(runtime::MapObj::Flavor::String);

    // HUD
    runtime::Ref<objects::Bar> healthBar;
    runtime::Ref<objects::Bar> timeBar;
    runtime::Ref<objects::HealthIcon> iconP1;
    runtime::Ref<objects::HealthIcon> iconP2;
    runtime::Ref<flixel::text::FlxText> scoreTxt;
    runtime::Ref<flixel::text::FlxText> timeTxt;
    runtime::Ref<flixel::text::FlxText> botplayTxt;
    runtime::Ref<flixel::tweens::FlxTween> scoreTxtTween;
    double botplaySine = 0;
    runtime::Ref<flixel::group::FlxSpriteGroup> uiGroup;
    runtime::Ref<flixel::group::FlxTypedGroup> noteGroup;
    runtime::Ref<flixel::group::FlxSpriteGroup> comboGroup;
    bool showCombo = false;
    bool showComboNum = true;
    bool showRating = true;
    bool iconsAnimations = true;
    runtime::Ref<flixel::group::FlxTypedGroup> luaDebugGroup;
    runtime::Dynamic lumenDialogue;
    int32_t dialogueCount = 0;

    // Score, rating and health
    double get_health() const { return health_; }
    double set_health(double value);
    double healthGain = 1;
    double healthLoss = 1;
    bool instakillOnMiss = false;
    bool practiceMode = false;
    int32_t combo = 0;
    int32_t songScore = 0;
    int32_t songHits = 0;
    int32_t songMisses = 0;
    int32_t totalPlayed = 0;
    double totalNotesHit = 0;
    runtime::Ref<runtime::ArrayObj> ratingsData;
    std::string ratingName = "?";
    double ratingPercent = 0;
    std::optional<std::string> ratingFC;
    bool isDead = false;

    // Scripts and script-made objects
    runtime::Ref<runtime::ArrayObj> luaArray = runtime::makeArray();
    runtime::Ref<runtime::ArrayObj> hscriptArray = runtime::makeArray();
    runtime::Ref<runtime::MapObj> variables = runtime::makeMap(runtime::MapObj::Flavor::String);
    runtime::Ref<runtime::ArrayObj> instancesExclude = runtime::makeArray();
    runtime::Ref<runtime::MapObj> modchartTweens = runtime::makeMap(runtime::MapObj::Flavor::String);
    runtime::Ref<runtime::MapObj> modchartSprites = runtime::makeMap(runtime::MapObj::Flavor::String);
    runtime::Ref<runtime::MapObj> modchartTimers = runtime::makeMap(runtime::MapObj::Flavor::String);
    runtime::Ref<runtime::MapObj> modchartSounds = runtime::makeMap(runtime::MapObj::Flavor::String);
    runtime::Ref<runtime::MapObj> modchartTexts = runtime::makeMap(runtime::MapObj::Flavor::String);
    runtime::Ref<runtime::MapObj> modchartSaves = runtime::makeMap(runtime::MapObj::Flavor::String);

    // Flags of the screen
    bool paused = false;
    bool canPause = true;
    bool canReset = true;
    bool allowDebugKeys = true;
    bool inCutscene = false;
    bool autoUpdateRPC = true;
    int32_t debugNum = 0;

    // Replaceable functions: callers always call what the field holds.
    runtime::Dynamic updateScore;
    runtime::Dynamic fullComboFunction;
    runtime::Dynamic updateIconsScale;
    runtime::Dynamic updateIconsPosition;

    // Presence texts of the song (set-up).
    std::optional<std::string> storyDifficultyText;
    std::string detailsText;
    std::string detailsPausedText;

    // Statics. The song's own are the play session's variables under the names scripts
    // know, so the layers below read them there (backend/PlaySession.h). `instance` is the
    // typed view of the session's host.
    static runtime::Ref<PlayState> instance;
    static runtime::Dynamic& SONG;
    static std::string curStage;
    static std::optional<std::string>& stageUI;
    static bool get_isPixelStage();
    static bool& isStoryMode;
    static int32_t& storyWeek;
    static runtime::Ref<runtime::ArrayObj> storyPlaylist;
    static int32_t& storyDifficulty;
    static bool changedDifficulty;
    static bool chartingMode;
    static int32_t campaignScore;
    static int32_t campaignMisses;
    static bool& seenCutscene;
    static int32_t deathCounter;
    static double startOnTime;
    static runtime::Ref<flixel::FlxObject> prevCamFollow;
    static double& daPixelZoom;
    static int32_t& STRUM_X;
    static int32_t& STRUM_X_MIDDLESCROLL;
    static runtime::Ref<runtime::ArrayObj> ratingStuff;

    // Set-up and song generation
    void create() override;
    void generateSong(const runtime::Dynamic& dataPath = nullptr);
    void generateStaticArrows(int32_t player);
    static int32_t sortByTime(const runtime::Dynamic& obj1, const runtime::Dynamic& obj2);
    void KillNotes();
    // What the HUD loads by name for the chart in PlaySession, known before its screen is
    // built: its stage's countdown and pop-up pictures (the default ratings') and the alphabet.
    static std::vector<std::string> hudPictures();
    // A stage's file as read, or nothing when it does not read (`fault` then says why).
    static runtime::Dynamic readStageFile(const std::string& stage, std::string& fault);
    // The UI set a stage file asks for: its own, "pixel" for a pixel stage, else "normal". A
    // name too long for a folder is refused and named as `stageFile`'s.
    static std::string uiSetOf(const runtime::Dynamic& stageData, const std::string& stageFile);

    // Countdown and song start
    bool startCountdown();
    runtime::Ref<flixel::FlxSprite> createCountdownSprite(const std::string& image, bool antialias);
    void cacheCountdown();
    // The countdown pictures of a UI set: ready, set, go.
    static runtime::Ref<runtime::ArrayObj> countdownPictures(const std::optional<std::string>& ui);
    void startSong();
    void setSongTime(double time);
    void clearNotesBefore(double time);
    void startAndEnd();

    // Song clock and frame update
    void update(double elapsed) override;
    void stepHit() override;
    void beatHit() override;
    void sectionHit() override;
    void resyncVocals();
    void characterBopper(int32_t beat);
    void playerDance();

    // Key input and note matching
    void onKeyPress(const runtime::Dynamic& event);
    void onKeyRelease(const runtime::Dynamic& event);
    static int32_t getKeyFromEvent(const runtime::Ref<runtime::ArrayObj>& arr, int32_t key);
    void keyPressed(int32_t key);
    void keyReleased(int32_t key);
    void keysCheck();
    static int32_t sortHitNotes(const runtime::Ref<objects::Note>& a, const runtime::Ref<objects::Note>& b);
    void invalidateNote(const runtime::Ref<objects::Note>& note);

    // Note hits and judgement
    void goodNoteHit(const runtime::Ref<objects::Note>& note);
    void opponentNoteHit(const runtime::Ref<objects::Note>& note);
    void popUpScore(const runtime::Ref<objects::Note>& note);
    void cachePopUpScore();
    // A UI set's pictures of `ratings` and of the combo's digits.
    static std::vector<std::string> popUpPictures(const std::optional<std::string>& ui, const runtime::ArrayObj& ratings);
    void spawnNoteSplashOnNote(const runtime::Ref<objects::Note>& note);
    void spawnNoteSplash(double x, double y, int32_t data, const runtime::Ref<objects::Note>& note);
    void strumPlayAnim(bool isDad, int32_t id, double time);

    // Misses, health and death
    void noteMiss(const runtime::Ref<objects::Note>& daNote);
    void noteMissPress(int32_t direction = 1);
    void noteMissCommon(int32_t direction, const runtime::Ref<objects::Note>& note = nullptr);
    bool doDeathCheck(bool skipHealthCheck = false);

    // Rating, score text and HUD functions
    void RecalculateRating(bool badHit = false);
    void __default_fullComboFunction();
    void __default_updateScore(bool miss = false);
    void __default_updateIconsScale(double elapsed);
    void __default_updateIconsPosition();
    void doScoreBop();

    // Characters on the play screen
    void addCharacterToList(const std::string& newCharacter, int32_t type);
    void startCharacterPos(const runtime::Ref<objects::Character>& char_, bool gfCheck = false);
    void addBehindBF(const runtime::Ref<flixel::FlxBasic>& obj);
    void addBehindDad(const runtime::Ref<flixel::FlxBasic>& obj);
    void addBehindGF(const runtime::Ref<flixel::FlxBasic>& obj);
    void reloadHealthBarColors();

    // Camera control
    void moveCameraSection(const std::optional<int32_t>& sec = std::nullopt);
    void moveCamera(bool isDad);
    void tweenCamIn();

    // Chart events
    void makeEvent(const runtime::Dynamic& event, int32_t i);
    void eventPushed(const runtime::Dynamic& event);
    void eventPushedUnique(const runtime::Dynamic& event);
    double eventEarlyTrigger(const runtime::Dynamic& event);
    void checkEventNote();
    void triggerEvent(const std::string& eventName, const std::string& value1, const std::string& value2, double strumTime);

    // Pause, focus and overlays
    void openPauseMenu();
    void openSubState(runtime::Ref<flixel::FlxSubState> subState) override;
    void closeSubState() override;
    void onFocus() override;
    void onFocusLost() override;
    void resetRPC(bool showTime = false);
    void openChartEditor();
    void openCharacterEditor();

    // End of song and tear-down
    void finishSong(bool ignoreNoteOffset = false);
    bool endSong();
    void destroy() override;

    // Dialogue and video before a song
    void startDialogue(const runtime::Dynamic& dialogueFile, const runtime::Dynamic& song = nullptr);
    void startNextDialogue();
    void skipDialogue();
    void startVideo(const std::string& name);

    // Script hooks and published variables
    runtime::Dynamic callOnScripts(const std::string& funcToCall, const runtime::Dynamic& args = nullptr, bool ignoreStops = false,
                                   const runtime::Dynamic& exclusions = nullptr, const runtime::Dynamic& excludeValues = nullptr);
    runtime::Dynamic callOnLuas(const std::string& funcToCall, const runtime::Dynamic& args = nullptr, bool ignoreStops = false,
                                const runtime::Dynamic& exclusions = nullptr, const runtime::Dynamic& excludeValues = nullptr);
    runtime::Dynamic callOnHScript(const std::string& funcToCall, const runtime::Dynamic& args = nullptr, bool ignoreStops = false,
                                   const runtime::Dynamic& exclusions = nullptr, const runtime::Dynamic& excludeValues = nullptr);
    void setOnScripts(const std::string& variable, const runtime::Dynamic& arg, const runtime::Dynamic& exclusions = nullptr);
    void setOnLuas(const std::string& variable, const runtime::Dynamic& arg, const runtime::Dynamic& exclusions = nullptr);
    void setOnHScript(const std::string& variable, const runtime::Dynamic& arg, const runtime::Dynamic& exclusions = nullptr);

    // Script loading and the debug text list
    void initHScript(const std::string& file);
    bool startLuasNamed(const std::string& luaFile);
    bool startHScriptsNamed(const std::string& scriptFile);
    void startCharacterScripts(const std::string& name);
    runtime::Ref<flixel::FlxSprite> getLuaObject(const std::string& tag, bool text = true);
    void addTextToDebug(const std::string& text, int32_t color);
    // An error that escaped a script function the game called back (a timer, a tween, a
    // signal; either script language), as the red line "ERROR (<function>) - <first line>" on
    // the running play screen. False when no play screen runs to show it.
    static bool showUncaughtError(const std::string& function, const std::string& message);
    // Where the debug list may stand (top, bottom): under the frame counter and clear of the
    // time bar and its text, which sit at the top or at the bottom by the scroll direction.
    std::pair<double, double> debugLinesRoom() const;
    // The living debug lines from the room's top down, newest first; an older line pushed
    // past the room's bottom dies.
    void stackDebugLines();
    // True while one of the stages hides the whole screen.
    bool stageHidesTheScreen() const;

    // Runtime shaders and camera effects
    bool initLuaShader(const std::string& name, int32_t glslVersion = 120);
    runtime::Ref<flixel::addons::display::FlxRuntimeShader> createRuntimeShader(const std::string& name);
    void addCamEffect(const runtime::Dynamic& effect, const runtime::Ref<flixel::FlxCamera>& camera,
                      const runtime::Ref<runtime::ArrayObj>& list);

    // The result markers of script answers (the Lua host's LuaUtils publishes the same texts).
    static const char* const Function_Stop;
    static const char* const Function_Continue;
    static const char* const Function_StopLua;
    static const char* const Function_StopHScript;
    static const char* const Function_StopAll;

private:
    // A lane action's state through the shared input actions.
    bool actionState(const runtime::Dynamic& action, int32_t state) const;
    // The keyboard codes the lanes' actions hold, and whether they hold one: asked every
    // frame, so without gathering them.
    std::set<int32_t> laneKeys() const;
    bool isLaneKey(int32_t code) const;
    // Whether `test` holds for a code the lanes' actions hold.
    bool anyLaneKey(const std::function<bool(int32_t)>& test) const;
    // Whether an action other than a lane's was pressed this frame, through a pad or a key
    // no lane holds, and whether a key no lane holds was: in a song a lane's key plays its
    // note and nothing else.
    bool songActionJustPressed(const char* action) const;
    bool songKeyJustPressed(int32_t code) const;
    // The chart section at an index, or null.
    runtime::Dynamic sectionAt(int32_t index) const;
    // Starts every ".lua" and ".hx" file in each folder of a script sub-path.
    void startScriptsIn(const std::string& subPath);
    // makeEvent for every event of every entry of a chart's or events file's "events" list.
    void queueEvents(const runtime::Dynamic& events);
    void noteStep(objects::Note& note, double fakeCrochet);
    void spawnNotes();
    runtime::Dynamic noteHookArgs(const runtime::Ref<objects::Note>& note, bool roundLane) const;
    void sendNoteHook(const char* name, const runtime::Ref<objects::Note>& note, bool roundLane);
    void removeKeyListeners();
    // A song whose music does not load plays in silence on its own clock, to the end of its
    // last note; the player is told which track is missing.
    bool musicPlays() const;
    void reportSilentTrack(const std::string& what, const std::string& file);
    double chartEnd() const;

    double songSpeed_ = 1;
    double health_ = 1;
    int32_t countdownTick_ = 0;
    runtime::Ref<runtime::MapObj> countdownImages_ = runtime::makeMap(runtime::MapObj::Flavor::String);
    runtime::Dynamic keyDownListener_;
    runtime::Dynamic keyUpListener_;
    ScriptCasts<lumenlua::LuaHookTarget> luaTargets_;
    ScriptCasts<tea::HScriptHookTarget> hscriptTargets_;
};

}  // namespace states
