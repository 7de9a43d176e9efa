/*
 * Builds the play screen up to the song's start: it reads the chart and the stage file, makes
 * cameras, characters, HUD, sounds and notes, and starts scripts between those steps. create()
 * drives this in a fixed order, because later steps use what earlier ones made; generateSong(),
 * for example, needs the characters and the note group. Shared song data such as the chart and the
 * playback rate lives in PlaySession. The speed and rate setters do more once `generatedMusic` is
 * set, as there are then notes and sounds to adjust. The registration at the end publishes the
 * members by name.
 */
#include "states/PlayState.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_set>

#include "backend/BuildPhases.h"
#include "backend/ByClassName.h"
#include "backend/ChartCheck.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/CoolUtil.h"
#include "backend/Difficulty.h"
#include "backend/GameOverlays.h"
#include "backend/LoadFaults.h"
#include "backend/LumenCamera.h"
#include "backend/Mods.h"
#include "backend/NoteTypesConfig.h"
#include "backend/Paths.h"
#include "backend/PlayPreload.h"
#include "backend/Rating.h"
#include "backend/Song.h"
#include "backend/StageData.h"
#include "backend/WeekData.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxObject.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/math/FlxRect.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/text/FlxText.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxTimer.h"
#include "lumenlua/LuaUtils.h"
#include "objects/AttachedSprite.h"
#include "objects/Bar.h"
#include "objects/Character.h"
#include "objects/HealthIcon.h"
#include "objects/Note.h"
#include "objects/NoteSplash.h"
#include "objects/StrumNote.h"
#include "openfl/display/Stage.h"
#include "runtime/Registry.h"
#include "runtime/RegularFile.h"
#include "runtime/ScriptException.h"
#include "shaders/Bloom.h"
#include "states/ChartNotes.h"
#include "states/NoteLanes.h"
#include "states/PlaySupport.h"
#include "states/ScriptErrorText.h"

namespace states {

using backend::ClientPrefs;
using backend::Conductor;
using backend::PlaySession;
using objects::Note;
using runtime::Dynamic;
using runtime::Ref;
using namespace play;

// A counted reference, so the screen stays alive at least until this is cleared or replaced.
Ref<PlayState> PlayState::instance;
// The members declared with `&` here are references into PlaySession, so assigning PlayState::SONG
// or storyWeek changes the value that is read there. Those without it, such as curStage and
// deathCounter, have their storage in this class.
Dynamic& PlayState::SONG = PlaySession::chart;
std::string PlayState::curStage;
std::optional<std::string>& PlayState::stageUI = PlaySession::stageUI;
bool& PlayState::isStoryMode = PlaySession::isStoryMode;
int32_t& PlayState::storyWeek = PlaySession::storyWeek;
Ref<runtime::ArrayObj> PlayState::storyPlaylist = runtime::makeArray();
int32_t& PlayState::storyDifficulty = PlaySession::storyDifficulty;
bool PlayState::changedDifficulty = false;
bool PlayState::chartingMode = false;
int32_t PlayState::campaignScore = 0;
int32_t PlayState::campaignMisses = 0;
bool& PlayState::seenCutscene = PlaySession::seenCutscene;
int32_t PlayState::deathCounter = 0;
double PlayState::startOnTime = 0;
Ref<flixel::FlxObject> PlayState::prevCamFollow;
double& PlayState::daPixelZoom = PlaySession::daPixelZoom;
int32_t& PlayState::STRUM_X = PlaySession::STRUM_X;
int32_t& PlayState::STRUM_X_MIDDLESCROLL = PlaySession::STRUM_X_MIDDLESCROLL;
Ref<runtime::ArrayObj> PlayState::ratingStuff = runtime::makeArray({
    Dynamic(list({"You Suck!", 0.2})), Dynamic(list({"Shit", 0.4})), Dynamic(list({"Bad", 0.5})), Dynamic(list({"Bruh", 0.6})),
    Dynamic(list({"Meh", 0.69})), Dynamic(list({"Nice", 0.7})), Dynamic(list({"Good", 0.8})), Dynamic(list({"Great", 0.9})),
    Dynamic(list({"Sick!", 1})), Dynamic(list({"Perfect!!", 1})),
});

const char* const PlayState::Function_Stop = lumenlua::markers::stop;
const char* const PlayState::Function_Continue = lumenlua::markers::resume;
const char* const PlayState::Function_StopLua = lumenlua::markers::stopLua;
const char* const PlayState::Function_StopHScript = lumenlua::markers::stopHScript;
const char* const PlayState::Function_StopAll = lumenlua::markers::stopAll;

namespace {

// The same object as a script sees it, so bound methods and field reads go through reflection.
Dynamic self(PlayState* p) { return Dynamic(Ref<runtime::Object>(p)); }

Dynamic gameplaySetting(const char* key) { return ClientPrefs::getGameplaySetting(key); }

// A stage's camera speed: past it the camera is at its target within a frame anyway.
constexpr double kMaxCameraSpeed = 100;


Ref<flixel::text::FlxText> hudText(double x, double y, double width, const std::string& text, int32_t size) {
    auto t = runtime::make<flixel::text::FlxText>(x, y, width, text, size);
    t->setFormat(Dynamic(backend::Paths::font("mono.ttf")), size, static_cast<int32_t>(0xFFFFFFFF), Dynamic("center"),
                 Dynamic(static_cast<int32_t>(flixel::text::FlxTextBorderStyle::OUTLINE)), static_cast<int32_t>(0xFF000000), true);
    // A scroll factor of 0 keeps the text in place when its camera scrolls.
    t->scrollFactor().set(0, 0);
    return t;
}

// A dark strip across the screen behind the score line, shown and faded with it: the outlined
// text alone does not read over a bright stage, which is what lies behind it at the top in
// downscroll as often as at the bottom.
Ref<objects::AttachedSprite> scoreBackdrop(flixel::text::FlxText& score) {
    auto strip = runtime::make<objects::AttachedSprite>();
    const double lineHeight = score.get_size() * 1.6;  // the text's first line with a margin around it
    // The height is cut to whole pixels: a text size of 20 gives 20 * 1.6 = 32.
    strip->makeGraphic(flixel::FlxG::width, static_cast<int32_t>(lineHeight), static_cast<int32_t>(0xFF000000), false, "");
    strip->sprTracker = Ref<flixel::FlxSprite>(&score);
    strip->alphaMult = 0.5;
    strip->copyAngle = false;
    strip->copyVisible = true;
    // One update with no elapsed time lets the strip take its tracker's place before the first
    // frame.
    strip->update(0);
    return strip;
}

}  // namespace

// Makes plain data only; what is bound to the screen waits for create(). The camera offsets start
// as pairs of zeros, so a read of either element finds a number before the stage file has been
// read.
PlayState::PlayState(Dynamic transIn, Dynamic transOut) : MusicBeatState(std::move(transIn), std::move(transOut)) {
    ratingsData = backend::Rating::loadDefault();
    boyfriendCameraOffset = list({0.0, 0.0});
    opponentCameraOffset = list({0.0, 0.0});
    girlfriendCameraOffset = list({0.0, 0.0});
}

bool PlayState::get_isPixelStage() { return PlaySession::isPixelStage(); }

// A readable file gives its data and leaves `fault` untouched, a bad "directory" gives the data
// and a message, and an exception gives null and a message. A null from the loader passes through
// without a message, so a caller tests the data and the text separately.
Dynamic PlayState::readStageFile(const std::string& stage, std::string& fault) {
    try {
        Dynamic stageData = backend::StageData::getStageFile(stage);
        // A file that parses to something else, such as a number or a list, is raised as an error
        // here, so the handler below reports it like one that does not parse.
        if (!stageData.isNull() && !stageData.isAnon() && !stageData.isObject()) runtime::throwError("it holds no object");
        if (const Dynamic folder = field(stageData, "directory"); !folder.isNull() && !folder.isString())
            fault = "ERROR ON LOADING stages/" + stage + ".json: its \"directory\" is no text, the shared folder is used";
        return stageData;
    } catch (const std::exception& e) {
        fault = "ERROR ON LOADING stages/" + stage + ".json: " + play::firstLine(e.what());
        return Dynamic();
    }
}

// A set's pictures are in its folder "<set>UI": a name longer than a folder's can be names
// none, and would be copied into the name of every picture asked for.
std::string PlayState::uiSetOf(const Dynamic& stageData, const std::string& stageFile) {
    constexpr size_t kMaxFolderName = 255;
    const Dynamic ui = field(stageData, "stageUI");
    const std::string byFlag = flag(stageData, "isPixelStage") ? "pixel" : "normal";
    // The 2 is the length of "UI": a name of 253 bytes makes a folder name of 255 and passes,
    // while one of 254 is refused and the pixel flag decides.
    if (ui.isString() && ui.stringValue().size() + 2 > kMaxFolderName) {
        backend::LoadFaults::refuse(stageFile, "its \"stageUI\" " + runtime::quoted(ui, 60) + " names no folder, \"" + byFlag + "\" is used");
        return byFlag;
    }
    // A name made of blanks counts as none. The trimmed copy is used for this test alone, so a
    // name that passes is returned as it was written.
    if (!backend::CoolUtil::trim(text(ui)).empty()) return text(ui);
    return byFlag;
}

// Names the HUD's pictures from the chart without building the screen. It chooses the stage, the
// fallback data and the UI set by the same steps as create(), so a change to those steps has to be
// made in both, or the names listed here and the pictures the screen asks for would differ.
std::vector<std::string> PlayState::hudPictures() {
    std::string stage = text(PlaySession::chartField("stage"));
    // The fallback stage stays in a local here, whereas create() writes it into the chart.
    if (stage.empty()) stage = backend::StageData::vanillaSongStage(backend::Paths::formatToSongPath(text(PlaySession::chartField("song"))));
    std::string fault;
    Dynamic stageData = readStageFile(stage, fault);
    if (stageData.isNull()) stageData = backend::StageData::dummy();
    const std::string ui = uiSetOf(stageData, "stages/" + stage + ".json");
    std::vector<std::string> names{"alphabet"};
    const Ref<runtime::ArrayObj> countdown = countdownPictures(ui);
    for (const Dynamic& p : countdown->items) names.push_back(runtime::toString(p));
    const std::vector<std::string> popUps = popUpPictures(ui, *backend::Rating::loadDefault());
    names.insert(names.end(), popUps.begin(), popUps.end());
    return names;
}

double PlayState::set_playbackRate(double value) {
    // A rate that is not positive counts as 1, so the division by `value` below is defined.
    value = positiveOr(value, 1);
    if (generatedMusic) {
        if (vocals) vocals->set_pitch(value);
        if (opponentVocals) opponentVocals->set_pitch(value);
        if (auto& music = flixel::FlxG::sound()->music) music->set_pitch(value);
        // The factor is the old rate over the new one, so it has to be taken before
        // PlaySession::playbackRate is overwritten. Going from 1 to 2 gives 0.5, applied to the
        // notes in play and to those still waiting.
        const double ratio = get_playbackRate() / value;
        if (ratio != 1) {
            if (notes) notes->each([ratio](flixel::FlxBasic& n) {
                if (auto* note = dynamic_cast<Note*>(&n)) note->resizeByRatio(ratio);
            });
            for (const Dynamic& n : unspawnNotes->items)
                if (auto* note = n.as<Note>()) note->resizeByRatio(ratio);
        }
    }
    PlaySession::playbackRate = value;
    flixel::FlxG::animationTimeScale = value;
    // The setting counts frames at 60 per second, turned into milliseconds and scaled by the rate:
    // 10 frames are about 167 ms at rate 1 and 250 ms at rate 1.5.
    Conductor::safeZoneOffset = (ClientPrefs::data->safeFrames / 60) * 1000 * value;
    setOnScripts("playbackRate", value);
    return value;
}

double PlayState::set_songSpeed(double value) {
    if (std::isnan(value)) return songSpeed_;  // no speed: the notes keep theirs
    // Clamped before the ratio is taken, so a request past a limit resizes the notes by the speed
    // that is really set.
    value = std::clamp(value, backend::ChartCheck::kMinPlayingScrollSpeed, backend::ChartCheck::kMaxPlayingScrollSpeed);
    if (generatedMusic) {
        // New speed over old, the other way round from the rate's factor: from 2 to 3 it is 1.5.
        // The waiting notes are resized too, or those that spawn later would keep the old scale.
        const double ratio = value / songSpeed_;
        if (ratio != 1) {
            if (notes) notes->each([ratio](flixel::FlxBasic& n) {
                if (auto* note = dynamic_cast<Note*>(&n)) note->resizeByRatio(ratio);
            });
            for (const Dynamic& n : unspawnNotes->items)
                if (auto* note = n.as<Note>()) note->resizeByRatio(ratio);
        }
    }
    songSpeed_ = value;
    // At speed 2 and rate 1 the second term is 350 / 2 = 175, and at speed 3.5 it is 100. The step
    // length is the floor, so fast scrolling cannot bring the offset below one step.
    noteKillOffset = std::max(Conductor::stepCrochet, 350 / value * get_playbackRate());
    return value;
}

// ---- set-up ----

void PlayState::create() {
    using flixel::FlxG;
    backend::BuildPhases::begin();
    backend::Paths::clearStoredMemory();
    backend::LoadFaults::reset();
    flixel::addons::display::FlxRuntimeShader::scriptShaderRefused = &backend::LoadFaults::refuseScriptShader;
    // Bound here, not when made: a screen made but never shown (the game closing during the
    // transition to it) is never destroyed, and its own bound methods would keep it alive.
    const Dynamic me = self(this);
    // These lookups use the names from the registration at the end, so a rename there must be made
    // here too. Calls such as the one to updateScore further down go through the field, so a
    // function that a script has put there is the one that runs.
    updateScore = runtime::getField(me, runtime::Symbol("__default_updateScore"));
    fullComboFunction = runtime::getField(me, runtime::Symbol("__default_fullComboFunction"));
    updateIconsScale = runtime::getField(me, runtime::Symbol("__default_updateIconsScale"));
    updateIconsPosition = runtime::getField(me, runtime::Symbol("__default_updateIconsPosition"));
    startCallback = runtime::getField(me, runtime::Symbol("startCountdown"));
    endCallback = runtime::getField(me, runtime::Symbol("endSong"));
    // Set before the stage object and the scripts are made, so code they run finds this screen and
    // not the one before it.
    instance = Ref<PlayState>(this);
    PlaySession::host = instance;
    // Cleared now so that the read near the end of create() finds a value only if something set
    // one during this set-up.
    backend::byname::setStatic("substates.PauseSubState", "songName", Dynamic());

    // Runs while generatedMusic is unset, so the rate is stored and published without touching
    // notes or sounds. generateSong() later applies it to the voices and passes it to the chart
    // rules.
    set_playbackRate(number(gameplaySetting("songspeed"), 1));
    keysArray = list({"note_left", "note_down", "note_up", "note_right"});
    if (auto& music = FlxG::sound()->music) music->stop();

    healthGain = number(gameplaySetting("healthgain"));
    healthLoss = number(gameplaySetting("healthloss"));
    instakillOnMiss = runtime::isTrue(gameplaySetting("instakill"));
    practiceMode = runtime::isTrue(gameplaySetting("practice"));
    cpuControlled = runtime::isTrue(gameplaySetting("botplay"));
    sustainsAsOneNote = ClientPrefs::data->sustainsAsOneNote;

    // Cameras
    camGame = initLumenCamera();
    camHUD = runtime::make<flixel::FlxCamera>();
    camOther = runtime::make<flixel::FlxCamera>();
    // Masking off the top byte makes the background fully transparent while keeping its colour, so
    // the game camera shows through the two cameras above it.
    camHUD->bgColor &= 0x00FFFFFF;
    camOther->bgColor &= 0x00FFFFFF;
    // The false keeps these cameras out of the default draw targets, so a sprite with no cameras
    // of its own goes to camGame. camOther is added last and lies on top of the HUD.
    FlxG::cameras()->add(camHUD, false);
    FlxG::cameras()->add(camOther, false);
    grpNoteSplashes = runtime::make<flixel::group::FlxTypedGroup>();
    // Both flags keep this screen running and drawn beneath an open substate.
    persistentUpdate = true;
    persistentDraw = true;

    // Chart, clock and texts
    if (SONG.isNull()) SONG = backend::Song::loadFromJson("tutorial", "");
    Conductor::mapBPMChanges(SONG);
    // A chart without a tempo plays at 100; generateSong() uses the same default when it sets the
    // tempo again.
    Conductor::set_bpm(number(field(SONG, "bpm"), 100));

    Dynamic difficulty;
    // A missing list, or an index outside it, leaves `difficulty` null, and storyDifficultyText
    // then holds no value.
    if (auto& diffs = backend::Difficulty::list; diffs && storyDifficulty >= 0 && static_cast<size_t>(storyDifficulty) < diffs->items.size())
        difficulty = diffs->items[storyDifficulty];
    storyDifficultyText = difficulty.isNull() ? std::nullopt : std::optional<std::string>(runtime::toString(difficulty));
    if (isStoryMode) {
        auto week = backend::WeekData::getCurrentWeek();
        detailsText = "Story Mode: " + (week ? runtime::toString(week->weekName) : std::string());
    } else {
        detailsText = "Freeplay";
    }
    detailsPausedText = "Paused - " + detailsText;
    backend::byname::callStatic("substates.GameOverSubstate", "resetVariables");

    songName = backend::Paths::formatToSongPath(text(field(SONG, "song")));
    // Written into the chart itself, so that curStage and later readers of the chart agree on the
    // stage. A name already there is kept.
    if (text(field(SONG, "stage")).empty()) runtime::setField(SONG, runtime::Symbol("stage"), backend::StageData::vanillaSongStage(songName));
    curStage = text(field(SONG, "stage"));

    backend::BuildPhases::mark("set-up (cameras, chart, clock)");

    // Stage
    // A stage file that does not read plays as no stage file, and says so once the debug list is up.
    std::string stageFault;
    Dynamic stageData = readStageFile(curStage, stageFault);
    if (stageData.isNull()) stageData = backend::StageData::dummy();
    // Numbers past what can be drawn are held at the limit, and the file is named.
    const std::string stageFile = "stages/" + curStage + ".json";
    // A zoom of 0 or less would show nothing: it plays at the default, as no number does.
    const double zoom = backend::dataNumber(field(stageData, "defaultZoom"));
    // Neither comparison below holds for NaN, so a file without a usable number keeps 0.9 with no
    // message. Zero or less keeps 0.9 as well but is reported, and a positive number is held
    // within the limits.
    defaultCamZoom = 0.9;
    if (zoom > 0)
        defaultCamZoom = backend::LoadFaults::clampNumber(stageFile, "defaultZoom", zoom, backend::kMinMagnification, backend::kMaxMagnification);
    else if (zoom <= 0)
        backend::LoadFaults::refuseNumber(stageFile, "defaultZoom", zoom, "0.9");
    stageUI = uiSetOf(stageData, stageFile);
    // The lanes' shared palettes are made anew from this stage's colour set: the note colour
    // editor leaves those of the set it showed last, which may be the other one.
    objects::Note::globalRgbShaders = runtime::makeArray();
    // Positions the stage file lacks keep the defaults.
    const Dynamic bfPos = field(stageData, "boyfriend"), gfPos = field(stageData, "girlfriend"), dadPos = field(stageData, "opponent");
    // Either coordinate of a place may be out; the message is the same for both.
    const auto place = [&](const Dynamic& pair, size_t i, double fallback, const char* key) {
        // Each coordinate falls back on its own: [100] for "boyfriend" sets BF_X to 100 and keeps
        // BF_Y. A value that is no list keeps both, and a number past the limit is clamped.
        const auto* a = pair.as<runtime::ArrayObj>();
        const double v = a && i < a->items.size() ? backend::dataNumber(a->items[i]) : NAN;
        if (std::isnan(v)) return fallback;
        return backend::LoadFaults::clampNumber(stageFile, key, v, -backend::kMaxCoordinate, backend::kMaxCoordinate);
    };
    BF_X = place(bfPos, 0, BF_X, "boyfriend");
    BF_Y = place(bfPos, 1, BF_Y, "boyfriend");
    GF_X = place(gfPos, 0, GF_X, "girlfriend");
    GF_Y = place(gfPos, 1, GF_Y, "girlfriend");
    DAD_X = place(dadPos, 0, DAD_X, "opponent");
    DAD_Y = place(dadPos, 1, DAD_Y, "opponent");
    // Below 0 the camera would run from its target.
    const double stageCameraSpeed = backend::dataNumber(field(stageData, "camera_speed"));
    if (!std::isnan(stageCameraSpeed)) cameraSpeed = backend::LoadFaults::clampNumber(stageFile, "camera_speed", stageCameraSpeed, 0, kMaxCameraSpeed);
    const auto offsetOf = [&](const char* key) {
        // The result has two numbers whatever the file holds; a missing key gives [0, 0].
        const Dynamic v = field(stageData, key);
        return list({place(v, 0, 0, key), place(v, 1, 0, key)});
    };
    boyfriendCameraOffset = offsetOf("camera_boyfriend");
    opponentCameraOffset = offsetOf("camera_opponent");
    girlfriendCameraOffset = offsetOf("camera_girlfriend");

    // The stage's positions are held by the groups: the characters are made at (0, 0), and
    // FlxSpriteGroup moves a member by the group's own position when it is added.
    boyfriendGroup = runtime::make<flixel::group::FlxSpriteGroup>(BF_X, BF_Y);
    dadGroup = runtime::make<flixel::group::FlxSpriteGroup>(DAD_X, DAD_Y);
    gfGroup = runtime::make<flixel::group::FlxSpriteGroup>(GF_X, GF_Y);

    if (curStage == "saffrastage") {
        // The class is found by its registered name, so no include is needed here, but a rename
        // has to reach this string too. A stage name that matches neither branch gets no stage
        // object from this step.
        backend::byname::create("states.stages.SaffraStage");
        backend::GameOverlays::removeEffect(backend::GameOverlays::crt, backend::GameOverlays::cameffs);
        bloom = runtime::make<shaders::Bloom>();
        addCamEffect(Dynamic(bloom), camGame, gameeff);
    } else if (curStage == "stage") {
        backend::byname::create("states.stages.StageWeek1");
    }
    if (get_isPixelStage()) introSoundsSuffix = "-pixel";

    // The order of adding is the order of drawing: gf lies behind dad, and dad behind boyfriend.
    add(gfGroup);
    add(dadGroup);
    add(boyfriendGroup);
    luaDebugGroup = runtime::make<flixel::group::FlxTypedGroup>();
    // The debug lines go to the topmost camera, where the HUD cannot cover them. generateSong()
    // writes its messages through the same list, so the group has to exist before that call.
    luaDebugGroup->setCameras({camOther});
    add(luaDebugGroup);
    if (!stageFault.empty()) addTextToDebug(stageFault, play::kErrorRed);
    backend::BuildPhases::mark("stage (its file, object and effects)");

    // Global and stage scripts
    startScriptsIn("scripts/");
    // These scripts start before the characters and the HUD are made. Work that needs those
    // objects belongs in a later hook such as onCreatePost, which is called near the end of
    // create().
    startLuasNamed("stages/" + curStage + ".lua");
    startHScriptsNamed("stages/" + curStage + ".hx");
    backend::BuildPhases::mark("global and stage scripts");

    // Characters
    if (!flag(stageData, "hide_girlfriend")) {
        // The default name is stored in the chart, so later readers get the same one. If the stage
        // hides the girlfriend, this block is skipped and `gf` is not made, which is why the code
        // below tests it before use.
        if (text(field(SONG, "gfVersion")).empty()) runtime::setField(SONG, runtime::Symbol("gfVersion"), "gf");
        gf = runtime::make<objects::Character>(0, 0, text(field(SONG, "gfVersion")));
        startCharacterPos(gf);
        // A little under 1, so this character lags slightly behind the camera: a scroll of 100
        // pixels shifts it by 95.
        gf->scrollFactor().set(0.95, 0.95);
        gfGroup->add(gf);
        startCharacterScripts(gf->curCharacter);
    }
    dad = runtime::make<objects::Character>(0, 0, text(field(SONG, "player2")));
    startCharacterPos(dad, true);
    dadGroup->add(dad);
    // Started once dad is in its group but before boyfriend is made, so a script that needs
    // boyfriend has to wait for a later hook.
    startCharacterScripts(dad->curCharacter);
    boyfriend = runtime::make<objects::Character>(0, 0, text(field(SONG, "player1")), true);
    startCharacterPos(boyfriend);
    boyfriendGroup->add(boyfriend);
    startCharacterScripts(boyfriend->curCharacter);

    // The opening camera target: the stage's girlfriend offset, plus gf's midpoint and own camera
    // offset if gf was made. Without gf the stage's offset alone is used.
    double camX = element(Dynamic(girlfriendCameraOffset), 0), camY = element(Dynamic(girlfriendCameraOffset), 1);
    if (gf) {
        auto mid = gf->getGraphicMidpoint(nullptr);
        camX += mid->x + element(gf->cameraPosition, 0);
        camY += mid->y + element(gf->cameraPosition, 1);
    }
    // Searching backwards from position 0 makes this a prefix test, so "gf" and "gf-night" both
    // match. Such an opponent takes the girlfriend's place, and gf is hidden so that the two do
    // not overlap.
    if (dad->curCharacter.rfind("gf", 0) == 0) {
        dad->setPosition(GF_X, GF_Y);
        if (gf) gf->visible = false;
    }
    backend::BuildPhases::mark("characters and their scripts");
    // A second hook for stage objects, called now that the characters exist; the objects
    // themselves were made before them.
    stagesFunc([](const Dynamic& stage) { runtime::callField(stage, runtime::Symbol("createPost"), {}); });
    backend::BuildPhases::mark("stage's createPost, after any video");

    // HUD
    comboGroup = runtime::make<flixel::group::FlxSpriteGroup>();
    // The three groups share camHUD, so the order of adding decides what covers what: combo
    // pop-ups lowest, then the notes, then bars and texts.
    add(comboGroup);
    noteGroup = runtime::make<flixel::group::FlxTypedGroup>();
    add(noteGroup);
    uiGroup = runtime::make<flixel::group::FlxSpriteGroup>();
    add(uiGroup);
    // Until the countdown sets it, the clock stands well before the first note.
    Conductor::songPosition = -5000 / std::max(Conductor::songPosition, 1.0) - 5000;

    const std::string& timeBarType = ClientPrefs::data->timeBarType;
    const bool showTime = timeBarType != "Disabled";
    timeTxt = hudText(STRUM_X + FlxG::width / 2.0 - 248, 19, 400, "", 32);
    timeTxt->set_borderSize(2);
    // The alpha hides the timer for now, while `visible` holds the player's setting. Raising the
    // alpha later therefore does not bring back a timer that is switched off.
    timeTxt->set_alpha(0);
    updateTime = showTime;
    timeTxt->visible = showTime;
    // Downscroll turns the HUD upside down: the timer keeps its margin, now to the bottom edge.
    if (ClientPrefs::data->downScroll) timeTxt->set_y(FlxG::height - timeTxt->get_height() - timeTxt->get_y());
    if (timeBarType == "Song Name") timeTxt->set_text(text(field(SONG, "song")));

    // The bar asks the function for its value on a range of 0 to 1, so songPercent needs no
    // pushing. The lambda holds a plain pointer to the screen, so the bar must not be read once
    // the screen is gone. The height used here is that of the timer at size 32.
    timeBar = runtime::make<objects::Bar>(0, timeTxt->get_y() + timeTxt->get_height() / 4, "timeBar",
                                          runtime::Dynamic(runtime::makeFunction([this](runtime::Args) { return Dynamic(songPercent); }, 0)),
                                          0, 1);
    timeBar->scrollFactor().set(0, 0);
    timeBar->screenCenterAxes(0x01);
    timeBar->set_alpha(0);
    timeBar->visible = showTime;
    uiGroup->add(timeBar);
    uiGroup->add(timeTxt);

    strumLineNotes = runtime::make<flixel::group::FlxTypedGroup>();
    // Added first, so the notes that generateSong() adds, and the splashes added after it, are
    // drawn over the receptors.
    noteGroup->add(strumLineNotes);
    if (timeBarType == "Song Name") {
        // Done after the bar has been placed, so the smaller text moves down by 3 pixels and the
        // bar stays where it is.
        timeTxt->set_size(24);
        timeTxt->set_y(timeTxt->get_y() + 3);
    }
    auto splash = runtime::make<objects::NoteSplash>(100, 100);
    grpNoteSplashes->add(splash);
    // Just above 0, because Flixel skips drawing a sprite whose alpha is 0; this one is drawn
    // without being seen.
    splash->set_alpha(0.000001);
    // Its sheet too: a splash loads its frames when first set up, and decoding the sheet then
    // would stall the frame of the song's first splash.
    if (splash->_configLoaded && backend::Paths::fileExists("images/" + *splash->_configLoaded + ".png", "IMAGE"))
        backend::Paths::image(*splash->_configLoaded);

    // Both start empty. generateStaticArrows() fills them and uses them without a null test, so
    // they must exist before the countdown can begin.
    opponentStrums = runtime::make<flixel::group::FlxTypedGroup>();
    playerStrums = runtime::make<flixel::group::FlxTypedGroup>();
    backend::BuildPhases::mark("time bar, texts and splash sheet");

    // Reads the voice file names of dad and boyfriend and adds the notes to noteGroup, so it has
    // to follow both. The note types it collects are used by the script step below.
    generateSong(field(SONG, "song"));
    noteGroup->add(grpNoteSplashes);

    camFollow = runtime::make<flixel::FlxObject>(0, 0, 1, 1);
    camFollow->setPosition(camX, camY);
    // A follow point left by an earlier screen replaces the new one, so the camera starts where it
    // stood. The static is cleared at once, or the next set-up would pick up the same point again.
    if (prevCamFollow) {
        camFollow = prevCamFollow;
        prevCamFollow = nullptr;
    }
    add(camFollow);
    camGame->follow(camFollow, flixel::FlxCamera::LOCKON, 0);
    camGame->set_zoom(defaultCamZoom);
    // Puts the camera on its target at once instead of letting it travel there in the first
    // frames.
    camGame->snapToTarget();
    FlxG::worldBounds()->set(0, 0, FlxG::width, FlxG::height);
    moveCameraSection();

    // At a screen height of 720 the bar stands at 720 * 0.89 = 640.8, or at 79.2 with downscroll.
    // Its value is read from health_ on a range of 0 to 2, so a health of 1 is the middle.
    healthBar = runtime::make<objects::Bar>(0, FlxG::height * (!ClientPrefs::data->downScroll ? 0.89 : 0.11), "healthBar",
                                            runtime::Dynamic(runtime::makeFunction([this](runtime::Args) { return Dynamic(health_); }, 0)),
                                            0, 2);
    healthBar->screenCenterAxes(0x01);
    // The bar fills from its right edge, so rising health moves the border to the left.
    healthBar->set_leftToRight(false);
    healthBar->scrollFactor().set(0, 0);
    healthBar->visible = !ClientPrefs::data->hideHud;
    healthBar->set_alpha(ClientPrefs::data->healthBarAlpha);
    reloadHealthBarColors();
    uiGroup->add(healthBar);

    // The icons take their names from the characters and their height from the health bar, so both
    // have to be made first.
    iconP1 = runtime::make<objects::HealthIcon>(boyfriend->healthIcon, true);
    iconP1->set_y(healthBar->get_y() - 75);
    iconP1->visible = !ClientPrefs::data->hideHud;
    iconP1->set_alpha(ClientPrefs::data->healthBarAlpha);
    uiGroup->add(iconP1);
    iconP2 = runtime::make<objects::HealthIcon>(dad->healthIcon, false);
    iconP2->set_y(healthBar->get_y() - 75);
    iconP2->visible = !ClientPrefs::data->hideHud;
    iconP2->set_alpha(ClientPrefs::data->healthBarAlpha);
    uiGroup->add(iconP2);

    scoreTxt = hudText(0, healthBar->get_y() + 40, FlxG::width, "", 20);
    scoreTxt->set_borderSize(1.25);
    scoreTxt->visible = !ClientPrefs::data->hideHud;
    // Called through the replaceable field once the text exists, so a version set by a script
    // writes the first score line too.
    runtime::call(updateScore, std::vector<Dynamic>{Dynamic(false)});
    // Added before the text, which puts it behind the text.
    uiGroup->add(scoreBackdrop(*scoreTxt));
    uiGroup->add(scoreTxt);

    // A margin of 400 on the left and a width 800 less than the screen centre the box: at 1280 it
    // spans 400 to 880.
    botplayTxt = hudText(400, timeBar->get_y() + 55, FlxG::width - 800, "BOTPLAY", 32);
    botplayTxt->set_borderSize(1.25);
    botplayTxt->visible = cpuControlled;
    uiGroup->add(botplayTxt);
    // Downscroll moves the timer to the bottom, so this text goes 78 above the bar instead of 55
    // below it.
    if (ClientPrefs::data->downScroll) botplayTxt->set_y(timeBar->get_y() - 78);
    backend::BuildPhases::mark("camera, health bar, icons and score");

    uiGroup->setCameras({camHUD});
    noteGroup->setCameras({camHUD});
    comboGroup->setCameras({camHUD});
    stackDebugLines();  // the lines of the scripts started so far move clear of the time bar
    startingSong = true;

    // Note-type, event and song scripts: every Lua script of this step before its HScript ones.
    for (const Dynamic& t : noteTypes->items) startLuasNamed("custom_notetypes/" + text(t) + ".lua");
    for (const Dynamic& e : eventsPushed->items) startLuasNamed("custom_events/" + text(e) + ".lua");
    for (const Dynamic& t : noteTypes->items) startHScriptsNamed("custom_notetypes/" + text(t) + ".hx");
    for (const Dynamic& e : eventsPushed->items) startHScriptsNamed("custom_events/" + text(e) + ".hx");
    // Both lists are dropped once their scripts have started, so code that runs later must expect
    // null. generateSong() makes a new noteTypes if it is run again.
    noteTypes = nullptr;
    eventsPushed = nullptr;

    if (eventNotes->items.size() > 1) {
        for (const Dynamic& event : eventNotes->items)
            runtime::setField(event, runtime::Symbol("strumTime"), number(field(event, "strumTime")) - eventEarlyTrigger(event));
        // Taking off the early triggers can change the order: events at 1000 and 1100, the second
        // triggering 200 early, become 1000 and 900, and the second moves to the front. Events
        // with equal times keep their order.
        std::stable_sort(eventNotes->items.begin(), eventNotes->items.end(),
                         [](const Dynamic& a, const Dynamic& b) { return sortByTime(a, b) < 0; });
    }
    // The song's own scripts start after the note-type and event scripts and before the start
    // callback is called, so they can still replace startCallback.
    startScriptsIn("data/" + songName + "/");
    backend::BuildPhases::mark("note-type, event and song scripts");

    // Start and finish
    if (startCallback.isFunction()) runtime::call(startCallback, {});
    RecalculateRating();
    backend::BuildPhases::mark("countdown's start");

    // The bound functions are kept in fields because OpenFL removes a listener by the function it
    // was added with.
    keyDownListener_ = runtime::getField(me, runtime::Symbol("onKeyPress"));
    keyUpListener_ = runtime::getField(me, runtime::Symbol("onKeyRelease"));
    if (auto* stage = FlxG::stage()) {
        stage->addEventListener("keyDown", keyDownListener_);
        stage->addEventListener("keyUp", keyUpListener_);
    }
    ClientPrefs::volumeKeysApartFrom(laneKeys());

    if (ClientPrefs::data->hitsoundVolume > 0) backend::Paths::sound("hitsound");
    // Loaded now so that the first miss or pause does not stall a frame on decoding. The results
    // are dropped, as the calls are made for the cache they fill.
    for (int i = 1; i <= 3; ++i) backend::Paths::sound("missnote" + std::to_string(i));
    backend::Paths::image("alphabet");
    // Cleared at the start of create(), so text found here was set during this set-up. It wins
    // over the player's pause music, and the setting "none" loads nothing.
    const Dynamic pauseSong = backend::byname::staticOf("substates.PauseSubState", "songName");
    if (pauseSong.isString())
        backend::Paths::music(runtime::toString(pauseSong));
    else if (backend::Paths::formatToSongPath(ClientPrefs::data->pauseMusic) != "none")
        backend::Paths::music(backend::Paths::formatToSongPath(ClientPrefs::data->pauseMusic));
    backend::BuildPhases::mark("hit, miss and pause sounds");

    resetRPC();
    // By now the characters, HUD and notes exist and the start callback has been called, so a
    // script can reach them from this hook.
    callOnScripts("onCreatePost");
    backend::BuildPhases::mark("onCreatePost");
    cacheCountdown();
    cachePopUpScore();
    MusicBeatState::create();
    backend::BuildPhases::mark("countdown and pop-up pictures");
    backend::PlayPreload::built();
    // Freeing comes after the loading above, when what this screen uses has been asked for and can
    // be told from what is left over.
    backend::Paths::clearUnusedMemory();
    backend::BuildPhases::end("preload handed over, unused memory freed");

    if (backend::Paths::formatToSongPath(text(field(SONG, "song"))) == "tollgate") {
        // Set after onCreatePost, so for this song it overrides the player's bar opacity and also
        // an alpha that a script gave in that hook.
        healthBar->set_alpha(0.00001);
        iconP1->set_alpha(0.00001);
        iconP2->set_alpha(0.00001);
    }
}

// Starts the .lua and .hx files found in one sub-folder of the shared folder and the mods. Folders
// are taken in the order they are listed and names are sorted within each, so "z.lua" of the first
// folder starts before "a.lua" of the second.
void PlayState::startScriptsIn(const std::string& subPath) {
    namespace fs = std::filesystem;
    auto folders = backend::Mods::directoriesWithFile(backend::Paths::getSharedPath(), subPath);
    for (const Dynamic& folderValue : folders->items) {
        const std::string folder = runtime::toString(folderValue);
        std::error_code ec;
        std::vector<std::string> names;
        // With the error code passed in, a folder that cannot be opened gives an empty listing
        // instead of an exception.
        for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());  // the listing order is the file system's; keep it stable
        // Adds a slash only where it is missing; an empty folder name stays empty, which makes the
        // path a relative one.
        const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
        for (const std::string& name : names) {
            std::string lower = name;
            // The lower-case copy serves the test of the ending alone: "Intro.LUA" is started too,
            // under its own spelling. The character is taken as unsigned because std::tolower is
            // undefined for negative values, which bytes of non-ASCII names can be.
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            const auto endsWith = [&](const std::string& s) {
                return lower.size() >= s.size() && lower.compare(lower.size() - s.size(), s.size(), s) == 0;
            };
            const Dynamic path(base + name);
            if (!runtime::RegularFile::is(base + name)) continue;  // a pipe or a folder named like a script
            if (endsWith(".lua")) backend::byname::create("lumenlua.ZestroLua", runtime::Args(&path, 1));
            if (endsWith(".hx")) initHScript(base + name);
        }
    }
}

// ---- song generation ----

void PlayState::queueEvents(const Dynamic& events) {
    auto* entries = events.as<runtime::ArrayObj>();
    if (!entries) return;
    const runtime::ArrayItems copy = entries->items;  // a script reacting to a queued event may edit the list
    for (const Dynamic& entry : copy) {
        auto* pair = entry.as<runtime::ArrayObj>();
        auto* inner = pair && pair->items.size() > 1 ? pair->items[1].as<runtime::ArrayObj>() : nullptr;
        // The size is read again on each turn, as a script that reacts to an event may change the
        // inner list.
        for (size_t i = 0; inner && i < inner->items.size(); ++i) makeEvent(entry, static_cast<int32_t>(i));
    }
}

// Turns the chart in SONG into sounds, notes and events; the argument has no name because the
// title is read from the chart. The scroll speed is set first and generatedMusic last, so the
// speed setter does not try to resize notes during the first run.
void PlayState::generateSong(const Dynamic&) {
    using flixel::FlxG;
    const Dynamic speedValue = field(SONG, "speed");
    if (speedValue.isNumber() && !backend::ChartCheck::usableScrollSpeed(speedValue.number()))
        backend::LoadFaults::refuseNumber(songName + "/" + songName + backend::Difficulty::getFilePath() + ".json", "speed", speedValue.number(), "1");
    const double chartSpeed = backend::ChartCheck::scrollSpeed(speedValue);
    // Set before the scroll type is looked at, so a type other than the two below plays at the
    // chart's speed. With a chart speed of 2 and a setting of 1.5, "multiplicative" gives 3 and
    // "constant" gives 1.5, within the setter's limits.
    set_songSpeed(chartSpeed);
    songSpeedType = text(gameplaySetting("scrolltype"));
    // A saved setting that is no speed counts as 1.
    const double settingSpeed = positiveOr(number(gameplaySetting("scrollspeed"), 1), 1);
    if (songSpeedType == "multiplicative")
        set_songSpeed(chartSpeed * settingSpeed);
    else if (songSpeedType == "constant")
        set_songSpeed(settingSpeed);

    Conductor::set_bpm(number(field(SONG, "bpm"), 100));
    const std::string songTitle = text(field(SONG, "song"));
    curSong = songTitle;

    // Both sounds are made even for a song without voices, so the pitch and list calls below have
    // an object to work on.
    vocals = runtime::make<flixel::sound::FlxSound>();
    opponentVocals = runtime::make<flixel::sound::FlxSound>();
    try {
        if (flag(SONG, "needsVoices")) {
            // A character may name its own voice file. If it names none, or there is no character,
            // the suffix is "Player" or "Opponent".
            const auto suffixOf = [](const Ref<objects::Character>& c, const char* fallback) {
                return c && !c->vocalsFile.empty() ? c->vocalsFile : std::string(fallback);
            };
            // Every track the song has that does not load is named as it is; the shared
            // track is named missing only when there is no other.
            using backend::Paths;
            const std::string playerSuffix = suffixOf(boyfriend, "Player"), opponentSuffix = suffixOf(dad, "Opponent");
            auto playerTrack = Paths::voices(songTitle, playerSuffix);
            if (!playerTrack) {
                // Tells a file that does not load from one that is absent, as both leave the track
                // null. If the player's own file is broken and there is no shared one, only the
                // first is named; if neither exists, the shared one is named.
                const bool ownTrack = Paths::hasVoicesFile(songTitle, playerSuffix);
                if (ownTrack) reportSilentTrack("voices", Paths::voicesFileName(playerSuffix));
                playerTrack = Paths::voices(songTitle);
                if (!playerTrack && (!ownTrack || Paths::hasVoicesFile(songTitle))) reportSilentTrack("voices", Paths::voicesFileName());
            }
            vocals->loadEmbedded(Dynamic(playerTrack), false, false, Dynamic());
            // The opponent has no second choice, as the shared track is loaded into `vocals`. An
            // absent file therefore passes without a message, while one that exists but does not
            // load is reported.
            if (auto opponentTrack = Paths::voices(songTitle, opponentSuffix))
                opponentVocals->loadEmbedded(Dynamic(opponentTrack), false, false, Dynamic());
            else if (Paths::hasVoicesFile(songTitle, opponentSuffix))
                reportSilentTrack("opponent's voices", Paths::voicesFileName(opponentSuffix));
        }
    } catch (const std::exception&) {
        // A track that fails to load plays as silence.
    }
    // The rate was set before these sounds existed, so it is applied here; later changes reach
    // them through set_playbackRate().
    vocals->set_pitch(get_playbackRate());
    opponentVocals->set_pitch(get_playbackRate());
    // Sounds in FlxG's list are updated by the game and paused with it when it loses focus.
    FlxG::sound()->list->add(vocals);
    FlxG::sound()->list->add(opponentVocals);

    inst = runtime::make<flixel::sound::FlxSound>();
    inst->loadEmbedded(Dynamic(backend::Paths::inst(songTitle)), false, false, Dynamic());
    if (!musicPlays()) reportSilentTrack("music", "Inst.ogg");
    FlxG::sound()->list->add(inst);
    backend::BuildPhases::mark("song's sounds (instrumental, voices)");

    notes = runtime::make<flixel::group::FlxTypedGroup>();
    noteGroup->add(notes);

    const std::string eventsKey = songName + "/events";
    // The file may be in a mod or in the shared data; a song with neither skips this block without
    // a message.
    if (std::filesystem::exists(backend::Paths::modsJson(eventsKey)) || std::filesystem::exists(backend::Paths::json(eventsKey))) {
        // A broken events file is reported and the song plays with the chart's own events.
        Dynamic events;
        std::optional<std::string> fault;
        try {
            events = field(backend::Song::loadFromJson("events", songName), "events");
            // Checked before anything is queued, so a list with a problem adds none of its events,
            // not just those before the problem.
            fault = backend::ChartCheck::eventsProblem(events);
        } catch (const std::exception& e) {
            fault = e.what();
        }
        if (fault) addTextToDebug("ERROR ON LOADING " + eventsKey + ".json: " + play::firstLine(*fault), play::kErrorRed);
        else queueEvents(events);
    }

    play::ChartNoteRules rules;
    rules.playbackRate = get_playbackRate();
    if (!noteTypes) noteTypes = runtime::makeArray();  // generated again after the set-up dropped the list
    // A note type can be null, which a set of strings cannot hold, so knownNone remembers that
    // case. Both are filled from the list first, so a second run does not add a type again.
    std::unordered_set<std::string> knownTypes;
    bool knownNone = false;
    for (const Dynamic& t : noteTypes->items) {
        if (t.isString()) knownTypes.insert(t.stringValue());
        knownNone = knownNone || t.isNull();
    }
    play::appendChartNotes(SONG, *unspawnNotes, rules, [&](Note& head) {
        // Each type once, found in a set: a chart may name a new type on every note.
        const std::optional<std::string>& type = head.get_noteType();
        // insert() reports whether the name was new, and exchange() returns the old flag while
        // setting it, so the test is true once per type. Notes typed none, "A", none and "A" push
        // null and then "A".
        if (type ? knownTypes.insert(*type).second : !std::exchange(knownNone, true))
            noteTypes->items.push_back(type ? Dynamic(*type) : Dynamic());
    });
    // A note-type file read only in part says so, once per file.
    const std::string noteTypeErrors = std::exchange(backend::NoteTypesConfig::loadErrors, std::string());
    // Each message must end in a line break: two ended messages give two lines, and text after the
    // last break is not shown.
    for (size_t at = 0, lf; (lf = noteTypeErrors.find('\n', at)) != std::string::npos; at = lf + 1)
        addTextToDebug(noteTypeErrors.substr(at, lf - at), play::kErrorRed);

    // The chart's own events are queued after those of the events file; create() sorts the joined
    // list by time later.
    queueEvents(field(SONG, "events"));

    // Spawning stops at the first note that is not due, so a note out of order would hold back
    // those behind it. Notes with equal times keep the order they were appended in. The casts are
    // not checked, so the list must hold nothing but notes here.
    std::stable_sort(unspawnNotes->items.begin(), unspawnNotes->items.end(), [](const Dynamic& a, const Dynamic& b) {
        return a.as<Note>()->strumTime < b.as<Note>()->strumTime;
    });
    // From here on the speed and rate setters also resize notes, and the rate setter changes the
    // pitch of the sounds.
    generatedMusic = true;
    backend::BuildPhases::mark("notes and events");
}

// Builds the path from curSong, which generateSong() therefore sets before it loads a track.
void PlayState::reportSilentTrack(const std::string& what, const std::string& file) {
    addTextToDebug("ERROR ON LOADING the song's " + what + " (songs/" + backend::Paths::formatToSongPath(curSong) + "/" + file +
                       "): missing or not an Ogg Vorbis sound; the song plays without it",
                   play::kErrorRed);
}

// False both before `inst` is made and when its file gave no sound. It tells whether there is
// music to play, not whether it is playing now.
bool PlayState::musicPlays() const { return inst && inst->get_sound(); }

void PlayState::generateStaticArrows(int32_t player) {
    // Outside story mode the receptors fade in, with delays of 0.5, 0.7, 0.9 and 1.1 seconds for
    // lanes 0 to 3. In story mode, or with skipArrowStartTween set, they take their alpha at once.
    const bool tweenIn = !isStoryMode && !skipArrowStartTween;
    play::addReceptors(player, *strumLineNotes, player == 1 ? *playerStrums : *opponentStrums,
                       [tweenIn](objects::StrumNote& strum, int32_t lane, double targetAlpha) {
                           if (!tweenIn) {
                               strum.set_alpha(targetAlpha);
                               return;
                           }
                           // The fade runs from 0 to the alpha chosen by addReceptors(), so an
                           // opponent lane meant to stay at 0.35 ends there and not at 1.
                           strum.set_alpha(0);
                           flixel::tweens::FlxTween::tween(
                               Dynamic(Ref<objects::StrumNote>(&strum)), Dynamic(record({{"alpha", targetAlpha}})), 1,
                               Dynamic(record({{"ease", ease(flixel::tweens::FlxEase::circOut)}, {"startDelay", 0.5 + 0.2 * lane}})));
                       });
}

// Reads the time by field name, so it serves notes and event records alike. It gives -1, 0 or 1,
// while std::stable_sort wants a yes or no, so the caller there compares the result with 0.
int32_t PlayState::sortByTime(const Dynamic& obj1, const Dynamic& obj2) {
    const double a = number(field(obj1, "strumTime")), b = number(field(obj2, "strumTime"));
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Empties the song of its notes and events. The loop takes the front member until the group is
// empty, so it depends on invalidateNote() taking the note out of the group; hiding the note alone
// would make it run for ever. `first` holds a reference, so the note outlives its removal.
void PlayState::KillNotes() {
    while (notes && !notes->members.empty()) {
        Ref<Note> first(dynamic_cast<Note*>(notes->members.front().get()));
        if (!first) {
            // A member that is no note is spliced out directly, so the loop can move on to the
            // next.
            notes->remove(notes->members.front(), true);
            continue;
        }
        first->active = false;
        first->visible = false;
        invalidateNote(first);
    }
    // Waiting notes hold each other through their chains: cut them, or they are never freed.
    for (const Dynamic& waiting : std::vector(unspawnNotes->items))
        if (auto* note = waiting.as<Note>()) note->destroy();
    // Replaced by new arrays and not by null, since the speed setters loop over unspawnNotes
    // without a test. Code that still holds an old list keeps it but sees no further changes.
    unspawnNotes = runtime::makeArray();
    eventNotes = runtime::makeArray();
}

}  // namespace states

// These strings are the names scripts and reflection use. create() itself looks up startCountdown,
// endSong, onKeyPress, onKeyRelease and the __default_ functions by them, so dropping or renaming
// one affects the screen as well as scripts. Braces after a method's name give the defaults for
// arguments that are left out.
LUMEN_CLASS(states::PlayState, "states.PlayState", backend::MusicBeatState) {
    using states::PlayState;
    using runtime::Dynamic;
    b.constructor<Dynamic, Dynamic>({nullptr, nullptr});
    // Song and clock
    b.var<&PlayState::songName>("songName");
    b.var<&PlayState::curSong>("curSong");
    b.var<&PlayState::songLength>("songLength");
    b.var<&PlayState::songPercent>("songPercent");
    // A property, so an assignment from a script runs set_songSpeed() with its clamp and its
    // resizing of the notes. A plain variable would change the number and leave the notes as they
    // were.
    b.property<&PlayState::get_songSpeed, &PlayState::set_songSpeed>("songSpeed");
    b.var<&PlayState::songSpeedType>("songSpeedType");
    b.var<&PlayState::songSpeedTween>("songSpeedTween");
    // Goes through its setter too, as the pitch, the animation speed and the safe zone have to
    // change together with the rate.
    b.property<&PlayState::get_playbackRate, &PlayState::set_playbackRate>("playbackRate");
    b.var<&PlayState::spawnTime>("spawnTime");
    b.var<&PlayState::noteKillOffset>("noteKillOffset");
    b.var<&PlayState::generatedMusic>("generatedMusic");
    b.var<&PlayState::startingSong>("startingSong");
    b.var<&PlayState::startedCountdown>("startedCountdown");
    b.var<&PlayState::skipCountdown>("skipCountdown");
    b.var<&PlayState::endingSong>("endingSong");
    b.var<&PlayState::transitioning>("transitioning");
    b.var<&PlayState::updateTime>("updateTime");
    b.var<&PlayState::inst>("inst");
    b.var<&PlayState::vocals>("vocals");
    b.var<&PlayState::opponentVocals>("opponentVocals");
    b.var<&PlayState::startTimer>("startTimer");
    b.var<&PlayState::finishTimer>("finishTimer");
    b.var<&PlayState::lastStepHit>("lastStepHit");
    b.var<&PlayState::lastBeatHit>("lastBeatHit");
    b.var<&PlayState::introSoundsSuffix>("introSoundsSuffix");
    b.var<&PlayState::countdownReady>("countdownReady");
    b.var<&PlayState::countdownSet>("countdownSet");
    b.var<&PlayState::countdownGo>("countdownGo");
    // A script can put another function here before create() reaches its call, and create() calls
    // the value only if it is a function, so null holds the start back.
    b.var<&PlayState::startCallback>("startCallback");
    b.var<&PlayState::endCallback>("endCallback");
    // Notes, receptors and input
    b.var<&PlayState::notes>("notes");
    b.var<&PlayState::unspawnNotes>("unspawnNotes");
    b.var<&PlayState::eventNotes>("eventNotes");
    b.var<&PlayState::strumLineNotes>("strumLineNotes");
    b.var<&PlayState::opponentStrums>("opponentStrums");
    b.var<&PlayState::playerStrums>("playerStrums");
    b.var<&PlayState::grpNoteSplashes>("grpNoteSplashes");
    // Null by the time onCreatePost is called, like eventsPushed, because create() drops both
    // after starting the scripts they name.
    b.var<&PlayState::noteTypes>("noteTypes");
    b.var<&PlayState::eventsPushed>("eventsPushed");
    b.var<&PlayState::keysArray>("keysArray");
    b.var<&PlayState::keysPressed>("keysPressed");
    b.var<&PlayState::strumsBlocked>("strumsBlocked");
    b.var<&PlayState::singAnimations>("singAnimations");
    b.var<&PlayState::sustainsAsOneNote>("sustainsAsOneNote");
    b.var<&PlayState::skipArrowStartTween>("skipArrowStartTween");
    b.var<&PlayState::cpuControlled>("cpuControlled");
    b.var<&PlayState::dpause>("dpause");
    // Characters and stage
    b.var<&PlayState::boyfriend>("boyfriend");
    b.var<&PlayState::dad>("dad");
    b.var<&PlayState::gf>("gf");
    b.var<&PlayState::boyfriendGroup>("boyfriendGroup");
    b.var<&PlayState::dadGroup>("dadGroup");
    b.var<&PlayState::gfGroup>("gfGroup");
    b.var<&PlayState::boyfriendMap>("boyfriendMap");
    b.var<&PlayState::dadMap>("dadMap");
    b.var<&PlayState::gfMap>("gfMap");
    b.var<&PlayState::BF_X>("BF_X");
    b.var<&PlayState::BF_Y>("BF_Y");
    b.var<&PlayState::DAD_X>("DAD_X");
    b.var<&PlayState::DAD_Y>("DAD_Y");
    b.var<&PlayState::GF_X>("GF_X");
    b.var<&PlayState::GF_Y>("GF_Y");
    b.var<&PlayState::boyfriendCameraOffset>("boyfriendCameraOffset");
    b.var<&PlayState::opponentCameraOffset>("opponentCameraOffset");
    b.var<&PlayState::girlfriendCameraOffset>("girlfriendCameraOffset");
    b.var<&PlayState::gfSpeed>("gfSpeed");
    b.var<&PlayState::boyfriendIdleTime>("boyfriendIdleTime");
    b.var<&PlayState::boyfriendIdled>("boyfriendIdled");
    // Cameras and screen effects
    b.var<&PlayState::camGame>("camGame");
    b.var<&PlayState::camHUD>("camHUD");
    b.var<&PlayState::camOther>("camOther");
    b.var<&PlayState::camFollow>("camFollow");
    b.var<&PlayState::defaultCamZoom>("defaultCamZoom");
    b.var<&PlayState::cameraSpeed>("cameraSpeed");
    b.var<&PlayState::camZooming>("camZooming");
    b.var<&PlayState::camZoomingMult>("camZoomingMult");
    b.var<&PlayState::camZoomingDecay>("camZoomingDecay");
    b.var<&PlayState::isCameraOnForcedPos>("isCameraOnForcedPos");
    b.var<&PlayState::cameraTwn>("cameraTwn");
    b.var<&PlayState::freezeCamera>("freezeCamera");
    b.var<&PlayState::bloom>("bloom");
    b.var<&PlayState::gameeff>("gameeff");
    b.var<&PlayState::runtimeShaders>("runtimeShaders");
    // HUD
    b.var<&PlayState::healthBar>("healthBar");
    b.var<&PlayState::timeBar>("timeBar");
    b.var<&PlayState::iconP1>("iconP1");
    b.var<&PlayState::iconP2>("iconP2");
    b.var<&PlayState::scoreTxt>("scoreTxt");
    b.var<&PlayState::timeTxt>("timeTxt");
    b.var<&PlayState::botplayTxt>("botplayTxt");
    b.var<&PlayState::scoreTxtTween>("scoreTxtTween");
    b.var<&PlayState::botplaySine>("botplaySine");
    b.var<&PlayState::uiGroup>("uiGroup");
    b.var<&PlayState::noteGroup>("noteGroup");
    b.var<&PlayState::comboGroup>("comboGroup");
    b.var<&PlayState::showCombo>("showCombo");
    b.var<&PlayState::showComboNum>("showComboNum");
    b.var<&PlayState::showRating>("showRating");
    b.var<&PlayState::iconsAnimations>("iconsAnimations");
    b.var<&PlayState::luaDebugGroup>("luaDebugGroup");
    b.var<&PlayState::lumenDialogue>("lumenDialogue");
    b.var<&PlayState::dialogueCount>("dialogueCount");
    // Score, rating and health
    b.property<&PlayState::get_health, &PlayState::set_health>("health");
    b.var<&PlayState::healthGain>("healthGain");
    b.var<&PlayState::healthLoss>("healthLoss");
    b.var<&PlayState::instakillOnMiss>("instakillOnMiss");
    b.var<&PlayState::practiceMode>("practiceMode");
    b.var<&PlayState::combo>("combo");
    b.var<&PlayState::songScore>("songScore");
    b.var<&PlayState::songHits>("songHits");
    b.var<&PlayState::songMisses>("songMisses");
    b.var<&PlayState::totalPlayed>("totalPlayed");
    b.var<&PlayState::totalNotesHit>("totalNotesHit");
    b.var<&PlayState::ratingsData>("ratingsData");
    b.var<&PlayState::ratingName>("ratingName");
    b.var<&PlayState::ratingPercent>("ratingPercent");
    b.var<&PlayState::ratingFC>("ratingFC");
    b.var<&PlayState::isDead>("isDead");
    // Scripts and script-made objects
    b.var<&PlayState::luaArray>("luaArray");
    b.var<&PlayState::hscriptArray>("hscriptArray");
    b.var<&PlayState::variables>("variables");
    b.var<&PlayState::instancesExclude>("instancesExclude");
    b.var<&PlayState::modchartTweens>("modchartTweens");
    b.var<&PlayState::modchartSprites>("modchartSprites");
    b.var<&PlayState::modchartTimers>("modchartTimers");
    b.var<&PlayState::modchartSounds>("modchartSounds");
    b.var<&PlayState::modchartTexts>("modchartTexts");
    b.var<&PlayState::modchartSaves>("modchartSaves");
    // Flags of the screen
    b.var<&PlayState::paused>("paused");
    b.var<&PlayState::canPause>("canPause");
    b.var<&PlayState::canReset>("canReset");
    b.var<&PlayState::allowDebugKeys>("allowDebugKeys");
    b.var<&PlayState::inCutscene>("inCutscene");
    b.var<&PlayState::autoUpdateRPC>("autoUpdateRPC");
    b.var<&PlayState::debugNum>("debugNum");
    // Replaceable functions
    b.var<&PlayState::updateScore>("updateScore");
    b.var<&PlayState::fullComboFunction>("fullComboFunction");
    b.var<&PlayState::updateIconsScale>("updateIconsScale");
    b.var<&PlayState::updateIconsPosition>("updateIconsPosition");
    b.var<&PlayState::storyDifficultyText>("storyDifficultyText");
    b.var<&PlayState::detailsText>("detailsText");
    b.var<&PlayState::detailsPausedText>("detailsPausedText");
    // Statics
    b.staticVar<&PlayState::instance>("instance");
    // The C++ member is a reference, so an assignment made by a script lands in
    // PlaySession::chart.
    b.staticVar<&PlayState::SONG>("SONG");
    b.staticVar<&PlayState::curStage>("curStage");
    b.staticVar<&PlayState::stageUI>("stageUI");
    // Registered with a getter alone, so scripts can read it but have no setter to assign through.
    b.staticProperty<&PlayState::get_isPixelStage>("isPixelStage");
    b.staticVar<&PlayState::isStoryMode>("isStoryMode");
    b.staticVar<&PlayState::storyWeek>("storyWeek");
    b.staticVar<&PlayState::storyPlaylist>("storyPlaylist");
    b.staticVar<&PlayState::storyDifficulty>("storyDifficulty");
    b.staticVar<&PlayState::changedDifficulty>("changedDifficulty");
    b.staticVar<&PlayState::chartingMode>("chartingMode");
    b.staticVar<&PlayState::campaignScore>("campaignScore");
    b.staticVar<&PlayState::campaignMisses>("campaignMisses");
    b.staticVar<&PlayState::seenCutscene>("seenCutscene");
    b.staticVar<&PlayState::deathCounter>("deathCounter");
    b.staticVar<&PlayState::startOnTime>("startOnTime");
    b.staticVar<&PlayState::prevCamFollow>("prevCamFollow");
    b.staticVar<&PlayState::daPixelZoom>("daPixelZoom");
    b.staticVar<&PlayState::STRUM_X>("STRUM_X");
    b.staticVar<&PlayState::STRUM_X_MIDDLESCROLL>("STRUM_X_MIDDLESCROLL");
    b.staticVar<&PlayState::ratingStuff>("ratingStuff");
    // The same getter as a callable function, followed by the setters, for scripts that use the
    // method names instead of the properties.
    b.staticMethod<&PlayState::get_isPixelStage>("get_isPixelStage");
    b.method<&PlayState::set_songSpeed>("set_songSpeed");
    b.method<&PlayState::set_playbackRate>("set_playbackRate");
    b.method<&PlayState::set_health>("set_health");
    // Set-up and song generation
    b.method<&PlayState::create>("create");
    // The argument can be left out, as the method takes its data from the chart.
    b.method<&PlayState::generateSong>("generateSong", {nullptr});
    b.method<&PlayState::generateStaticArrows>("generateStaticArrows");
    // Static, so a script can use it as the compare function of its own sort without going through
    // a screen.
    b.staticMethod<&PlayState::sortByTime>("sortByTime");
    b.method<&PlayState::KillNotes>("KillNotes");
    // Countdown and song start
    b.method<&PlayState::startCountdown>("startCountdown");
    b.method<&PlayState::createCountdownSprite>("createCountdownSprite");
    b.method<&PlayState::cacheCountdown>("cacheCountdown");
    b.method<&PlayState::startSong>("startSong");
    b.method<&PlayState::setSongTime>("setSongTime");
    b.method<&PlayState::clearNotesBefore>("clearNotesBefore");
    b.method<&PlayState::startAndEnd>("startAndEnd");
    // Song clock and frame update
    b.method<&PlayState::update>("update");
    b.method<&PlayState::stepHit>("stepHit");
    b.method<&PlayState::beatHit>("beatHit");
    b.method<&PlayState::sectionHit>("sectionHit");
    b.method<&PlayState::resyncVocals>("resyncVocals");
    b.method<&PlayState::characterBopper>("characterBopper");
    b.method<&PlayState::playerDance>("playerDance");
    // Key input and note matching
    b.method<&PlayState::onKeyPress>("onKeyPress");
    b.method<&PlayState::onKeyRelease>("onKeyRelease");
    b.staticMethod<&PlayState::getKeyFromEvent>("getKeyFromEvent");
    b.method<&PlayState::keyPressed>("keyPressed");
    b.method<&PlayState::keyReleased>("keyReleased");
    b.method<&PlayState::keysCheck>("keysCheck");
    b.staticMethod<&PlayState::sortHitNotes>("sortHitNotes");
    b.method<&PlayState::invalidateNote>("invalidateNote");
    // Note hits and judgement
    b.method<&PlayState::goodNoteHit>("goodNoteHit");
    b.method<&PlayState::opponentNoteHit>("opponentNoteHit");
    b.method<&PlayState::popUpScore>("popUpScore");
    b.method<&PlayState::cachePopUpScore>("cachePopUpScore");
    b.method<&PlayState::spawnNoteSplashOnNote>("spawnNoteSplashOnNote");
    b.method<&PlayState::spawnNoteSplash>("spawnNoteSplash");
    b.method<&PlayState::strumPlayAnim>("strumPlayAnim");
    // Misses, health and death
    b.method<&PlayState::noteMiss>("noteMiss");
    b.method<&PlayState::noteMissPress>("noteMissPress", {1});
    b.method<&PlayState::noteMissCommon>("noteMissCommon", {nullptr});
    b.method<&PlayState::doDeathCheck>("doDeathCheck", {false});
    // Rating, score text and HUD functions
    b.method<&PlayState::RecalculateRating>("RecalculateRating", {false});
    b.method<&PlayState::__default_fullComboFunction>("__default_fullComboFunction");
    b.method<&PlayState::__default_updateScore>("__default_updateScore", {false});
    b.method<&PlayState::__default_updateIconsScale>("__default_updateIconsScale");
    b.method<&PlayState::__default_updateIconsPosition>("__default_updateIconsPosition");
    b.method<&PlayState::doScoreBop>("doScoreBop");
    // Characters on the play screen
    b.method<&PlayState::addCharacterToList>("addCharacterToList");
    b.method<&PlayState::startCharacterPos>("startCharacterPos", {false});
    b.method<&PlayState::addBehindBF>("addBehindBF");
    b.method<&PlayState::addBehindDad>("addBehindDad");
    b.method<&PlayState::addBehindGF>("addBehindGF");
    b.method<&PlayState::reloadHealthBarColors>("reloadHealthBarColors");
    // Camera control
    b.method<&PlayState::moveCameraSection>("moveCameraSection", {nullptr});
    b.method<&PlayState::moveCamera>("moveCamera");
    b.method<&PlayState::tweenCamIn>("tweenCamIn");
    // Chart events
    b.method<&PlayState::makeEvent>("makeEvent");
    b.method<&PlayState::eventPushed>("eventPushed");
    b.method<&PlayState::eventPushedUnique>("eventPushedUnique");
    b.method<&PlayState::eventEarlyTrigger>("eventEarlyTrigger");
    b.method<&PlayState::checkEventNote>("checkEventNote");
    b.method<&PlayState::triggerEvent>("triggerEvent");
    // Pause, focus and overlays
    b.method<&PlayState::openPauseMenu>("openPauseMenu");
    b.method<&PlayState::resetRPC>("resetRPC", {false});
    b.method<&PlayState::openChartEditor>("openChartEditor");
    b.method<&PlayState::openCharacterEditor>("openCharacterEditor");
    // End of song and tear-down
    b.method<&PlayState::finishSong>("finishSong", {false});
    // Also the first value of endCallback, which create() fetches under this name.
    b.method<&PlayState::endSong>("endSong");
    b.method<&PlayState::destroy>("destroy");
    // Dialogue and video before a song
    b.method<&PlayState::startDialogue>("startDialogue", {nullptr});
    b.method<&PlayState::startNextDialogue>("startNextDialogue");
    b.method<&PlayState::skipDialogue>("skipDialogue");
    b.method<&PlayState::startVideo>("startVideo");
    // Script hooks and published variables
    b.method<&PlayState::callOnScripts>("callOnScripts", {nullptr, false, nullptr, nullptr});
    // Has the same defaults as callOnScripts, so a script can change between the calls without
    // touching its arguments.
    b.method<&PlayState::callOnLuas>("callOnLuas", {nullptr, false, nullptr, nullptr});
    b.method<&PlayState::callOnHScript>("callOnHScript", {nullptr, false, nullptr, nullptr});
    b.method<&PlayState::setOnScripts>("setOnScripts", {nullptr});
    b.method<&PlayState::setOnLuas>("setOnLuas", {nullptr});
    b.method<&PlayState::setOnHScript>("setOnHScript", {nullptr});
    // Script loading and the debug text list
    b.method<&PlayState::initHScript>("initHScript");
    // Takes a path with its ending, as in create()'s calls with "custom_events/", the event's name
    // and ".lua".
    b.method<&PlayState::startLuasNamed>("startLuasNamed");
    b.method<&PlayState::startHScriptsNamed>("startHScriptsNamed");
    b.method<&PlayState::startCharacterScripts>("startCharacterScripts");
    b.method<&PlayState::getLuaObject>("getLuaObject", {true});
    b.method<&PlayState::addTextToDebug>("addTextToDebug");
    // Runtime shaders and camera effects
    b.method<&PlayState::initLuaShader>("initLuaShader", {120});
    b.method<&PlayState::createRuntimeShader>("createRuntimeShader");
    // Takes the effect, a camera and a list, as in create()'s call with bloom, camGame and
    // gameeff.
    b.method<&PlayState::addCamEffect>("addCamEffect");
}
