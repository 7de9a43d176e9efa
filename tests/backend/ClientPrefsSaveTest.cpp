// Settings and key bindings through the save slots, and across a restart of the game.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "../flixel/GameFixture.h"
#include "GameStatics.h"
#include "Main.h"
#include "backend/ClientPrefs.h"
#include "backend/CoolUtil.h"
#include "backend/Highscore.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxSave.h"
#include "lime/app/Application.h"
#include "lime/system/ExitDeadline.h"
#include "runtime/Access.h"
#include "runtime/AnonObj.h"
#include "runtime/Values.h"
#include "support/ChildProcess.h"
#include "support/SlowToSave.h"
#include "support/TextFiles.h"

namespace fs = std::filesystem;
using backend::ClientPrefs;
using runtime::Dynamic;

namespace {

// Lists and maps are compared in printed form, so one string such as [65,37] checks the length,
// the order and the values together.
std::string text(const Dynamic& v) { return runtime::toString(v); }

// A game with its saves in a fresh folder; the title screen's start-up binds the main slot.
class SettingsSave : public GameTest {
protected:
    // The save root and the two application names are set before the base fixture starts the game,
    // so a save path built from here on lies inside the temporary folder.
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/lumen-prefs-XXXXXX";
        root = mkdtemp(pattern);
        flixel::util::FlxSave::root = root;
        lime::app::Application::meta->set("company", "Lumen Team");
        lime::app::Application::meta->set("file", "Lumen Engine");
        GameTest::SetUp();
        ClientPrefs::loadDefaultKeys();
    }
    // Bindings, mute and volume are static or belong to the running game, so they are put back
    // here; otherwise a test that loaded a volume of 0.4 and mute would pass them on to the next
    // one.
    void TearDown() override {
        GameStatics::reset();
        ClientPrefs::resetKeys();
        flixel::FlxG::sound()->set_muted(false);
        flixel::FlxG::sound()->set_volume(1);
        GameTest::TearDown();
        // The root is cleared before its folder is deleted, so no save bound later points at a
        // folder that is gone.
        flixel::util::FlxSave::root.clear();
        fs::remove_all(root);
    }
    // Binding again reads the file afresh. Tests call this a second time to see what reached the
    // disk instead of what is still in memory.
    static void bindMainSave() { flixel::FlxG::save()->bind("zestro", backend::CoolUtil::getSavePath()); }
    // Changes the bound save's data in memory and flushes nothing. loadPrefs reads that same data,
    // so a test can go straight from store to loadPrefs, provided bindMainSave came first.
    static void store(const char* key, const Dynamic& value) { runtime::setField(flixel::FlxG::save()->data, key, value); }
    static Dynamic stored(const char* key) { return runtime::getField(flixel::FlxG::save()->data, key); }
    fs::path root;
};

}  // namespace

// One load gets good, mistyped and unknown values at once: a bad value costs only its own field,
// and the fields after it still load.
TEST_F(SettingsSave, LoadTakesStoredFieldsAndKeepsTheRest) {
    bindMainSave();
    store("downScroll", true);
    store("framerate", 120);
    store("noteSkin", 5);  // the wrong kind: the field keeps its value
    store("splashAlpha", 1);  // an Int is a fine Float
    store("noteOffset", "soon");
    store("arrowRGB", runtime::toDynamic(std::vector<std::vector<int>>{{1, 2, 3}}));
    auto modifiers = runtime::makeMap(runtime::MapObj::Flavor::String);
    modifiers->set("songspeed", 1.5);
    modifiers->set("extra", true);
    store("gameplaySettings", Dynamic(modifiers));
    // Volume, mute, autoPause and showFPS have effects outside the settings record, so the checks
    // look at the sound front end, FlxG and the counter instead of at the record's fields.
    store("volume", 0.4);
    store("mute", true);
    store("autoPause", false);
    store("showFPS", false);
    // The main save holds more than settings. A stored name that is no field of the record must
    // not be added to it, which the last check confirms by looking the name up.
    store("songScores", Dynamic(runtime::makeMap(runtime::MapObj::Flavor::String)));
    // The address is taken before the load, so the check below can tell a merge into the live map
    // from a new map put in its place.
    auto* settingsMap = ClientPrefs::data->gameplaySettings.get();
    // loadPrefs applies showFPS to this counter, so there has to be one before the load for the
    // effect to be seen.
    Main::fpsVar = runtime::make<debug::FPSCounter>();

    ClientPrefs::loadPrefs();
    EXPECT_FALSE(Main::fpsVar->visible);
    auto& d = *ClientPrefs::data;
    EXPECT_TRUE(d.downScroll);
    EXPECT_EQ(d.framerate, 120);
    // The loaded rate must reach the running game as well as the record, for updating and for
    // drawing alike.
    EXPECT_EQ(flixel::FlxG::get_updateFramerate(), 120);
    EXPECT_EQ(flixel::FlxG::get_drawFramerate(), 120);
    EXPECT_EQ(d.noteSkin, "Default");
    EXPECT_EQ(d.splashAlpha, 1.0);
    EXPECT_EQ(d.noteOffset, 0);
    EXPECT_EQ(text(Dynamic(d.arrowRGB)), "[[1,2,3]]");  // a stored list replaces the whole list
    EXPECT_EQ(d.gameplaySettings.get(), settingsMap);  // merged into the same map
    EXPECT_EQ(text(d.gameplaySettings->get("songspeed")), "1.5");
    // The stored map has no scrolltype, so the value already in the live map has to survive the
    // merge.
    EXPECT_EQ(text(d.gameplaySettings->get("scrolltype")), "multiplicative");
    EXPECT_TRUE(d.gameplaySettings->get("extra").boolValue());
    EXPECT_DOUBLE_EQ(flixel::FlxG::sound()->get_volume(), 0.4);
    EXPECT_TRUE(flixel::FlxG::sound()->muted);
    EXPECT_FALSE(flixel::FlxG::autoPause);
    Dynamic unused;
    EXPECT_FALSE(runtime::tryGetField(Dynamic(ClientPrefs::data), "songScores", unused));
}

// Saves hold every field, the pop-ups' offsets too, and they read back as they were stored,
// the default among them.
TEST_F(SettingsSave, StoredComboOffsetsReadBackAsStored) {
    // The first row is the default. The third differs from it only in the last number, -240
    // against -243, and the last row has two numbers where the default has four, so a load that
    // resets, pads or trims a list fails here.
    const struct {
        std::vector<int> stored;
        const char* loaded;
    } cases[] = {
        {{-418, -288, -326, -243}, "[-418,-288,-326,-243]"},
        {{0, 0, 0, 0}, "[0,0,0,0]"},
        {{-418, -288, -326, -240}, "[-418,-288,-326,-240]"},
        {{25, -40, 10, 0}, "[25,-40,10,0]"},
        {{-418, -288}, "[-418,-288]"},
    };
    bindMainSave();
    // Each round overwrites the field in the same bound save, so a value that stuck from the round
    // before would show as a mismatch.
    for (const auto& c : cases) {
        store("comboOffset", runtime::toDynamic(c.stored));
        ClientPrefs::loadPrefs();
        EXPECT_EQ(text(Dynamic(ClientPrefs::data->comboOffset)), c.loaded);
    }
}

TEST_F(SettingsSave, FirstRunTakesTheDisplayRateAndSaveWritesEveryField) {
    bindMainSave();
    flixel::FlxG::set_drawFramerate(30);
    // 0 lies outside the range of 60 to 240 that the load can give, so the check fails if
    // loadPrefs leaves the field alone. No framerate is stored, which is what makes this a first
    // run.
    ClientPrefs::data->framerate = 0;
    ClientPrefs::loadPrefs();
    int32_t rate = window->displayRefreshRate();
    // The display's rate is held between 60 and 240: a 50 Hz display gives 60, 144 stays 144, and
    // 360 gives 240.
    int32_t expected = rate < 60 ? 60 : rate > 240 ? 240 : rate;
    EXPECT_EQ(ClientPrefs::data->framerate, expected);
    EXPECT_EQ(flixel::FlxG::get_updateFramerate(), expected);

    ClientPrefs::saveSettings();
    // The names come from the class itself, so a field added to SaveVariables is checked here
    // without a change to this test.
    for (const std::string& name : runtime::classOf<backend::SaveVariables>().instanceFieldNames())
        EXPECT_FALSE(stored(name.c_str()).isNull()) << name;
    EXPECT_EQ(text(stored("comboOffset")), "[-418,-288,-326,-243]");
    EXPECT_TRUE(runtime::isTrue(stored("checkForUpdates")));
    EXPECT_FALSE(runtime::isTrue(stored("gameplaySettings").mapPtr()->get("opponentplay")));

    // both slots are on disk under the save path
    auto binds = runtime::make<flixel::util::FlxSave>();
    binds->bind("controls_v3", backend::CoolUtil::getSavePath());
    EXPECT_EQ(text(runtime::getField(binds->data, "keyboard").mapPtr()->get("accept")), "[32,13]");
    EXPECT_EQ(text(runtime::getField(binds->data, "gamepad").mapPtr()->get("accept")), "[0,7]");
    // The path joins the company and file names given in SetUp. The space in the file name becomes
    // a hyphen, while the one in the company name stays.
    EXPECT_EQ(backend::CoolUtil::getSavePath(), "Lumen Team/Lumen-Engine");
}

// A shutdown's deadline that passes while the settings are written waits for both files: the
// settings and the controls read back whole, and the process reports that it was cut off.
TEST_F(SettingsSave, ADeadlineWaitsForBothSettingsFiles) {
    bindMainSave();
    const std::string settingsFile = flixel::FlxG::save()->filePath();
    const std::string controlsFile = (fs::path(settingsFile).parent_path() / "controls_v3.sav").string();
    // The deadline ends the whole process, so the save runs in a child. A child that is cut off
    // returns no text and exits with kCutOffCode; the sentence at the end of the lambda comes back
    // only if saveSettings finishes and the process is still alive.
    EXPECT_EQ(support::inChildProcess(
                  [] {
                      // This value stretches the writing of the settings, so the deadline armed
                      // with 0 below passes while the save is under way.
                      store("slow", Dynamic(runtime::make<support::SlowToSave>()));
                      ClientPrefs::data->downScroll = true;
                      lime::system::ExitDeadline::start();
                      lime::system::ExitDeadline::arm(0);
                      ClientPrefs::saveSettings();
                      return std::string("the deadline did not end the process");
                  },
                  lime::system::ExitDeadline::kCutOffCode),
              "");
    // The child changed downScroll in its own memory only, so the parent has to bind again and
    // read what the child left on disk.
    bindMainSave();
    EXPECT_TRUE(runtime::isTrue(stored("downScroll")));
    flixel::util::FlxSave controls;
    controls.bind("controls_v3", backend::CoolUtil::getSavePath());
    EXPECT_TRUE(fs::exists(controlsFile));
    // A half-written file would exist too, so the controls must also read as undamaged and hold
    // their keyboard map.
    EXPECT_FALSE(controls.damaged());
    EXPECT_FALSE(runtime::getField(controls.data, "keyboard").isNull());
}

// A damaged settings or bindings file starts the game with defaults; the first save keeps
// it beside the new one instead of writing over it.
TEST_F(SettingsSave, DamagedSavesAreKeptWhenSettingsAreSaved) {
    bindMainSave();
    // downScroll is saved with a value other than its default, so a load that took anything from
    // the damaged file could be told from one that fell back to defaults.
    ClientPrefs::data->downScroll = true;
    ClientPrefs::saveSettings();
    // loadPrefs keeps the fields it finds no value for, so without a fresh record the true set
    // above would still be in memory and the check for false would fail whatever the file held.
    ClientPrefs::data = runtime::make<backend::SaveVariables>();
    const std::string settingsFile = flixel::FlxG::save()->filePath();
    const std::string full = support::readText(settingsFile);
    const std::string truncated = full.substr(0, full.size() / 2);
    const std::string controlsFile = (fs::path(settingsFile).parent_path() / "controls_v3.sav").string();
    const std::string garbage = "\xC6\xFF\x00 not a save";
    std::ofstream(settingsFile, std::ios::binary | std::ios::trunc) << truncated;
    std::ofstream(controlsFile, std::ios::binary | std::ios::trunc).write(garbage.data(), static_cast<std::streamsize>(garbage.size()));

    ::testing::internal::CaptureStdout();
    bindMainSave();
    ClientPrefs::loadPrefs();
    EXPECT_FALSE(ClientPrefs::data->downScroll);
    ClientPrefs::saveSettings();
    const std::string log = ::testing::internal::GetCapturedStdout();
    for (const auto& [file, bytes] : {std::pair{settingsFile, truncated}, std::pair{controlsFile, garbage}}) {
        // The kept file is compared with the exact bytes put on disk above, so a copy taken after
        // the new save had been written would fail.
        EXPECT_EQ(support::readText(file + ".bad"), bytes) << file;
        EXPECT_NE(log.find(file + " is kept as " + file + ".bad"), std::string::npos) << log;
    }
    bindMainSave();
    EXPECT_FALSE(runtime::isTrue(stored("downScroll")));
    EXPECT_FALSE(stored("framerate").isNull());  // the new save reads
}

TEST_F(SettingsSave, StoredBindingsOnlyReplaceKnownActions) {
    bindMainSave();
    auto binds = runtime::make<flixel::util::FlxSave>();
    binds->bind("controls_v3", backend::CoolUtil::getSavePath());
    auto keyboard = runtime::makeMap(runtime::MapObj::Flavor::String);
    keyboard->set("note_left", runtime::toDynamic(std::vector<int>{74, 37}));
    // No action is called dance in the default bindings, so the load has to drop this entry
    // instead of adding it.
    keyboard->set("dance", runtime::toDynamic(std::vector<int>{68}));
    runtime::setField(binds->data, "keyboard", Dynamic(keyboard));
    // loadPrefs gets the bindings from the controls file and not from this local object, so they
    // must be flushed first. Values in the main save need no flush, as that save object is shared.
    binds->flush(0);
    // Controls holds the same map object as ClientPrefs. A load that swapped in a new map would
    // leave Controls answering with the old bindings, so the map must be filled in place.
    auto* liveKeys = ClientPrefs::keyBinds.get();

    ClientPrefs::loadPrefs();
    EXPECT_EQ(ClientPrefs::keyBinds.get(), liveKeys);
    EXPECT_EQ(text(ClientPrefs::keyBinds->get("note_left")), "[74,37]");
    EXPECT_FALSE(ClientPrefs::keyBinds->exists("dance"));
    // An action missing from the stored map keeps its default keys.
    EXPECT_EQ(text(ClientPrefs::keyBinds->get("note_down")), "[83,40]");
    EXPECT_EQ(text(ClientPrefs::gamepadBinds->get("accept")), "[0,7]");  // no stored gamepad map
}

TEST_F(SettingsSave, PauseAndResetNeverShareAKeyWithTheNotesOrEachOther) {
    struct Case {
        std::map<std::string, std::vector<int>> saved;  // on top of the defaults
        const char* pause;
        const char* reset;
        const char* noteLeft;
    };
    // Pause first loses the keys the notes hold, and if none is left it takes those of its
    // defaults that the notes leave free. Reset does the same and also gives way to pause. In the
    // second row 65 belongs to note_left and 83 to note_down by default, so pause {13, 65} becomes
    // [13] and reset {82, 83} becomes [82].
    const Case cases[] = {
        // Every action on one key: the notes keep it, pause and reset get their defaults.
        {{{"note_left", {65}}, {"note_down", {65}}, {"note_up", {65}}, {"note_right", {65}}, {"pause", {65}}, {"reset", {65}}},
         "[13,27]", "[82]", "[65]"},
        // Only the shared key goes when another is left.
        {{{"pause", {13, 65}}, {"reset", {82, 83}}}, "[13]", "[82]", "[65,37]"},
        // The notes hold the defaults too: nothing is left.
        {{{"note_left", {13, 27}}, {"note_down", {82}}, {"pause", {13}}, {"reset", {82}}}, "[]", "[]", "[13,27]"},
        // Pause and reset on one key: pause keeps it, reset takes its default.
        {{{"pause", {80}}, {"reset", {80}}}, "[80]", "[82]", "[65,37]"},
        // Keys of their own stay as chosen.
        {{{"pause", {80, -1}}, {"reset", {75}}}, "[80,-1]", "[75]", "[65,37]"},
    };
    for (const Case& c : cases) {
        // Loading replaces only the actions that are stored, so without this reset a round would
        // inherit keys from the one before. The second row, for one, expects note_left back at its
        // default [65,37].
        ClientPrefs::resetKeys();
        bindMainSave();
        auto binds = runtime::make<flixel::util::FlxSave>();
        binds->bind("controls_v3", backend::CoolUtil::getSavePath());
        // A new map replaces the whole stored keyboard field, so the actions saved in the round
        // before are gone from the file as well.
        auto keyboard = runtime::makeMap(runtime::MapObj::Flavor::String);
        for (const auto& [action, codes] : c.saved) keyboard->set(Dynamic(action), runtime::toDynamic(codes));
        runtime::setField(binds->data, "keyboard", Dynamic(keyboard));
        binds->flush(0);
        ClientPrefs::loadPrefs();
        EXPECT_EQ(text(ClientPrefs::keyBinds->get("pause")), c.pause) << c.pause;
        EXPECT_EQ(text(ClientPrefs::keyBinds->get("reset")), c.reset) << c.reset;
        EXPECT_EQ(text(ClientPrefs::keyBinds->get("note_left")), c.noteLeft) << c.noteLeft;
    }
}

// Three things are kept apart here: the bindings, the copies made by the last reloadVolumeKeys,
// and the lists the sound front end is using. toggleVolumeKeys switches the last of these between
// empty lists and the copies, and does not look at the bindings.
TEST_F(SettingsSave, VolumeHotKeysFollowTheBindingsOnlyWhenReloaded) {
    auto* sound = flixel::FlxG::sound();
    ClientPrefs::reloadVolumeKeys();
    EXPECT_EQ(text(Dynamic(sound->muteKeys)), "[48]");
    EXPECT_EQ(text(Dynamic(sound->volumeUpKeys)), "[107,187]");
    EXPECT_EQ(text(Dynamic(sound->volumeDownKeys)), "[109,189]");
    // Kept to show that switching the keys on again puts back this very list and not another copy
    // of the binding.
    auto* upKeys = sound->volumeUpKeys.get();

    ClientPrefs::keyBinds->get("volume_up").arrayPtr()->items[0] = 85;
    EXPECT_EQ(text(Dynamic(sound->volumeUpKeys)), "[107,187]");  // a copy, not the binding itself
    ClientPrefs::toggleVolumeKeys(false);
    EXPECT_EQ(text(Dynamic(sound->muteKeys)), "[]");
    EXPECT_EQ(text(Dynamic(sound->volumeUpKeys)), "[]");
    // The binding already holds 85 at this point, yet switching on restores the list from before
    // the edit; the 85 arrives with the next reload.
    ClientPrefs::toggleVolumeKeys(true);
    EXPECT_EQ(sound->volumeUpKeys.get(), upKeys);  // the lists of the last reload, the same objects
    ClientPrefs::reloadVolumeKeys();
    EXPECT_EQ(text(Dynamic(sound->volumeUpKeys)), "[85,187]");
}

namespace {

// One run of the game in a child process: an offscreen game starts, the title screen's
// start-up loads the settings, `play` acts like a player, and what the run saw is written
// to `report` as name=value lines.
std::map<std::string, std::string> runGame(const fs::path& saves, const fs::path& report,
                                           const std::function<void(std::ostream&)>& play) {
    // What a run changes in memory dies with its child process, so a later run can learn of it
    // only through the files under `saves`.
    pid_t child = fork();
    if (child == 0) {
        flixel::util::FlxSave::root = saves;
        lime::app::Application::meta->set("company", "Lumen Team");
        lime::app::Application::meta->set("file", "Lumen Engine");
        lime::ui::WindowAttributes a;
        a.width = 64;
        a.height = 48;
        a.hidden = true;
        auto window = lime::ui::Window::create(a);
        auto game = runtime::make<flixel::FlxGame>(64, 48, [] { return runtime::make<flixel::FlxState>(); });
        game->start();
        // The default keys come before loadPrefs, because pause and reset may fall back on them
        // while stored bindings are loaded. The main save is bound before loadPrefs, which reads
        // from it.
        ClientPrefs::loadDefaultKeys();
        flixel::FlxG::save()->bind("zestro", backend::CoolUtil::getSavePath());
        ClientPrefs::loadPrefs();
        backend::Highscore::load();
        game->stepFrames(2, 1.0 / 60);
        std::ofstream out(report);
        play(out);
        // _exit runs no destructors, so the report has to be closed by hand or its buffered lines
        // would be lost.
        out.close();
        // _exit and not exit: the child must not run the exit handlers it inherited from the test
        // program, nor return into the parent's test.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. After
    // a failed run the report may lack names, and looking those up in the map gives empty strings.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::map<std::string, std::string> seen;
    std::ifstream in(report);
    // Each line is split at its first equals sign, so framerate=144 gives framerate and 144. A
    // line without one is skipped.
    for (std::string line; std::getline(in, line);)
        if (auto eq = line.find('='); eq != std::string::npos) seen[line.substr(0, eq)] = line.substr(eq + 1);
    return seen;
}

// Prints the record's fields by name and also what the sound front end and FlxG are really using,
// so the report shows that loaded settings were applied and not merely read.
void writeState(std::ostream& out) {
    Dynamic record(ClientPrefs::data);
    for (const char* name : {"downScroll", "framerate", "noteSkin", "hitsoundVolume", "arrowRGB", "comboOffset"})
        out << name << "=" << text(runtime::getField(record, name)) << "\n";
    out << "songspeed=" << text(ClientPrefs::getGameplaySetting("songspeed")) << "\n";
    out << "note_left=" << text(ClientPrefs::keyBinds->get("note_left")) << "\n";
    out << "pad_accept=" << text(ClientPrefs::gamepadBinds->get("accept")) << "\n";
    out << "volumeUpKeys=" << text(Dynamic(flixel::FlxG::sound()->volumeUpKeys)) << "\n";
    out << "updateFramerate=" << flixel::FlxG::get_updateFramerate() << "\n";
    out << "score=" << backend::Highscore::getScore("Kickoff", 1) << "\n";
}

}  // namespace

TEST(SettingsRestart, SettingsAndBindingsSurviveARestart) {
    char pattern[] = "/tmp/lumen-restart-XXXXXX";
    fs::path saves = mkdtemp(pattern);
    // The last argument of 0 keeps a video driver already chosen in the environment. It is set in
    // the parent so that both runs inherit it.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);

    // The state is written before the edits, so the first report shows the defaults, and the edits
    // can appear only in the second.
    auto first = runGame(saves, saves / "first.txt", [](std::ostream& out) {
        writeState(out);
        // The options menu edits fields by name, the controls menu rebinds in place.
        Dynamic record(ClientPrefs::data);
        // `record` refers to the live settings and is no copy of them, so fields set through it
        // are the ones saveSettings writes.
        runtime::setField(record, "downScroll", true);
        runtime::setField(record, "framerate", 144);
        runtime::setField(record, "noteSkin", "Circles");
        runtime::setField(record, "hitsoundVolume", 0.25);
        runtime::getField(record, "arrowRGB").arrayPtr()->get(0).arrayPtr()->items[1] = 0xFF102030;
        ClientPrefs::data->gameplaySettings->set("songspeed", 1.25);
        ClientPrefs::keyBinds->get("note_left").arrayPtr()->items[0] = 74;
        ClientPrefs::keyBinds->get("volume_up").arrayPtr()->items[1] = 85;
        ClientPrefs::gamepadBinds->get("accept").arrayPtr()->items[1] = 3;
        backend::Highscore::saveScore("Kickoff", 4200, 1);
        ClientPrefs::saveSettings();
    });
    EXPECT_EQ(first["downScroll"], "false");
    EXPECT_EQ(first["note_left"], "[65,37]");

    auto second = runGame(saves, saves / "second.txt", writeState);
    EXPECT_EQ(second["downScroll"], "true");
    EXPECT_EQ(second["framerate"], "144");
    EXPECT_EQ(second["updateFramerate"], "144");
    EXPECT_EQ(second["noteSkin"], "Circles");
    EXPECT_EQ(second["hitsoundVolume"], "0.25");
    // 0xFF102030 as a signed 32-bit integer is 0x102030 - 0x1000000 = 1056816 - 16777216 =
    // -15720400. The 22 characters compared end at the minus sign of the third colour.
    EXPECT_EQ(second["arrowRGB"].substr(0, 22), "[[-4043879,-15720400,-");
    EXPECT_EQ(second["comboOffset"], "[-418,-288,-326,-243]");
    EXPECT_EQ(second["songspeed"], "1.25");
    EXPECT_EQ(second["note_left"], "[74,37]");
    EXPECT_EQ(second["pad_accept"], "[0,3]");
    // runGame makes no call to reloadVolumeKeys, so start-up itself has to hand the saved binding
    // to the sound front end. Only the second key was changed, from 187 to 85.
    EXPECT_EQ(second["volumeUpKeys"], "[107,85]");
    EXPECT_EQ(second["score"], "4200");
    fs::remove_all(saves);
}
