// Input, script saves, files, texts and random numbers as a running song's script sees them:
// keys and pad buttons injected as the window's events, saves that outlive the play screen,
// files inside and outside the mods folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "backend/CoolUtil.h"
#include "flixel/FlxG.h"
#include "flixel/util/FlxSave.h"
#include "lumenlua/ScriptedSong.h"
#include "support/TextFiles.h"

namespace fs = std::filesystem;

namespace {

// Cases are pairs of a Lua chunk and the text of its answer, where "nil" stands for no value. The
// probe script that runs them lives in the song.
class ExtraFunctions : public ScriptedSong {
protected:
    // Cases run in the order given, in one script, so a case may rely on saves or files left by
    // those before it. The chunk is printed on failure because the loop shares a single line.
    void expectAll(std::initializer_list<LuaCase> cases) {
        for (const LuaCase& c : cases) EXPECT_EQ(runInProbe(c.code), c.answer) << c.code;
    }
};

TEST_F(ExtraFunctions, KeysAnswerForTheFrameTheyChangedIn) {
    // The script counts the updates in which it saw the press. The count must be 1 after two steps
    // with the key held, which shows that a script's own onUpdate sees a press once.
    startWithProbe({}, "function onUpdate() if keyboardJustPressed('SPACE') then downs = (downs or 0) + 1 end end");
    // An injected event is seen by the scripts after the next step, so each change of a key is
    // followed by one.
    key(KeyCode::SPACE, true);
    step();
    expectAll({
        {"return keyboardJustPressed('SPACE')", "true"},
        {"return keyboardPressed('SPACE')", "true"},
        {"return keyboardReleased('SPACE')", "false"},
        {"return keyboardPressed('ANY')", "true"},
        {"return keyboardJustPressed('space')", "nil"},  // names are the framework's, as written
        {"return keyboardJustPressed('')", "nil"},
        {"return keyboardPressed('F12')", "false"},
    });
    step();
    // SPACE is still down: the press is no longer new, but the key still counts as held.
    expectAll({{"return keyboardJustPressed('SPACE')", "false"}, {"return keyboardPressed('SPACE')", "true"}, {"return downs", "1"}});
    key(KeyCode::SPACE, false);
    step();
    // No key is held any more, and that is the state in which NONE answers true.
    expectAll({{"return keyboardReleased('SPACE')", "true"}, {"return keyboardPressed('SPACE')", "false"}, {"return keyboardPressed('NONE')", "true"}});
}

// Action names work in short form ("left") or in full ("note_left", "ui_left"), in either case. A
// missing or unknown action gives false, unlike the raw key functions, which give nil for a name
// they do not know.
TEST_F(ExtraFunctions, ActionNamesReadTheKeyBindings) {
    startWithProbe();
    key(KeyCode::LEFT, true);
    step();
    expectAll({
        {"return keyJustPressed('LEFT')", "true"},
        {"return keyJustPressed('left')", "true"},
        {"return keyPressed('note_left')", "true"},
        {"return keyPressed('ui_left')", "true"},
        {"return keyPressed('right')", "false"},
        {"return keyJustPressed('accept')", "false"},
        {"return keyJustPressed()", "false"},
        {"return keyJustPressed('space')", "false"},  // no action of that name
    });
    key(KeyCode::LEFT, false);
    // SPACE is bound to accept, so "ACCEPT" answers true although "space" itself is no action.
    key(KeyCode::SPACE, true);
    step();
    expectAll({{"return keyReleased('left')", "true"}, {"return keyJustPressed('ACCEPT')", "true"}, {"return keyPressed('left')", "false"}});
}

TEST_F(ExtraFunctions, GamepadsAnswerByIndexAndByInputName) {
    startWithProbe();
    // With no pad attached, queries by index or by name still answer plain false or 0 and raise no
    // error.
    expectAll({
        {"return anyGamepadPressed('ANY')", "false"},
        {"return anyGamepadPressed('nothing')", "false"},
        {"return gamepadPressed(0, 'A')", "false"},
        {"return gamepadAnalogX(0)", "0"},
    });
    auto pad = driver->attachPad();
    step();
    // An unknown input name acts as "no button held": true for an idle pad, false once A is down
    // below. ANY is the reverse.
    expectAll({{"return anyGamepadPressed('nothing')", "true"}, {"return anyGamepadPressed('ANY')", "false"}});
    pad->button(GamepadButton::A, true);
    // One axis is moved on each stick to tell them apart. The analog functions read the left stick
    // unless the second argument is false, so gamepadAnalogY(0) stays 0 while gamepadAnalogY(0,
    // false) gives 0.75.
    pad->axis(lime::ui::GamepadAxis::LEFT_X, -0.5);
    pad->axis(lime::ui::GamepadAxis::RIGHT_Y, 0.75);
    step();
    // Index 5 has no pad behind it and answers like an empty slot. Axis values are formatted to
    // two decimals so that float rounding does not matter.
    expectAll({
        {"return anyGamepadJustPressed('a')", "true"},
        {"return anyGamepadPressed('A')", "true"},
        {"return anyGamepadPressed('nothing')", "false"},
        {"return gamepadJustPressed(0, 'A')", "true"},
        {"return gamepadPressed(0, 'a')", "false"},  // one pad's names are not upper-cased
        {"return gamepadPressed(5, 'A')", "false"},
        {"return string.format('%.2f', gamepadAnalogX(0))", "-0.50"},
        {"return string.format('%.2f', gamepadAnalogY(0, false))", "0.75"},
        {"return gamepadAnalogY(0)", "0"},
        {"return gamepadAnalogX(5)", "0"},
        {"return keyPressed('down')", "true"},  // the pad's A is bound to the lane
    });
    pad->button(GamepadButton::A, false);
    step();
    expectAll({{"return anyGamepadReleased('A')", "true"}, {"return gamepadReleased(0, 'A')", "true"}, {"return gamepadPressed(0, 'A')", "false"}});
}

TEST_F(ExtraFunctions, ASaveWrittenInOneSongIsReadBackAfterTheScreenRestarts) {
    startWithProbe();
    // A stored false must come back as false and not as the default 5, so a missing field and a
    // false one are kept apart. Initialising "progress" again with another folder leaves the first
    // binding in place, as the name read afterwards shows. "kept" is flushed before it is erased,
    // so the check after the restart proves that the erase reached the file.
    expectAll({
        {"initSaveData('progress') return getDataFromSave('progress', 'best', 5)", "5"},
        {"setDataFromSave('progress', 'best', false) return getDataFromSave('progress', 'best', 5)", "false"},
        {"setDataFromSave('progress', 'name', 'tollgate') flushSaveData('progress')", "nil"},
        {"initSaveData('progress', 'elsewhere') return getDataFromSave('progress', 'name')", "tollgate"},
        {"return getDataFromSave('never', 'x', 7)", "7"},
        {"initSaveData('scratch', 'other') setDataFromSave('scratch', 'kept', 3) flushSaveData('scratch')", "nil"},
        {"eraseSaveData('scratch') return getDataFromSave('scratch', 'kept', 1)", "1"},
        {"initSaveData('escape', '../../../../outside') setDataFromSave('escape', 'v', 1) flushSaveData('escape')", "nil"},
    });
    for (const char* line : {"initSaveData: Save file already initialized: progress", "getDataFromSave: Save file not initialized: never"})
        EXPECT_TRUE(shown(line)) << line;
    // Without a slot these three calls only leave a notice, so the chunk's answer is not checked.
    runInProbe("flushSaveData('never') setDataFromSave('never', 'a', 1) eraseSaveData('never')");
    for (const char* f : {"flushSaveData", "setDataFromSave", "eraseSaveData"})
        EXPECT_TRUE(shown(std::string(f) + ": Save file not initialized: never")) << f;

    // The folder of a save is a part of the game's save path, inside the save root.
    const fs::path saves = flixel::util::FlxSave::root;
    // "lumenenginemods" is the folder used when initSaveData is given none.
    EXPECT_TRUE(fs::exists(fs::path(flixel::util::FlxSave::root) / backend::CoolUtil::getSavePath() / "lumenenginemods" / "progress.sav"));
    // Searches by file name, because the test only requires the file to be somewhere under the
    // save root, not in a particular folder.
    bool escapeInside = false;
    for (const auto& entry : fs::recursive_directory_iterator(saves)) escapeInside |= entry.path().filename() == "escape.sav";
    EXPECT_TRUE(escapeInside);
    // The folder name climbs several levels, so both the game folder and its parent are checked
    // for a stray "outside".
    EXPECT_FALSE(fs::exists(folder->root() / "outside"));
    EXPECT_FALSE(fs::exists(folder->root().parent_path() / "outside"));

    // The reset takes effect during later steps, so the old screen's address is kept and up to 10
    // steps are allowed for a different one to appear.
    states::PlayState* before = &play();
    flixel::FlxG::resetState();
    for (int i = 0; i < 10 && &play() == before; ++i) step();
    ASSERT_NE(&play(), before);
    step();
    // A new play screen starts with no slots; binding the same name again reaches the data.
    expectAll({
        {"return getDataFromSave('progress', 'best', 5)", "5"},
        {"initSaveData('progress') return getDataFromSave('progress', 'best', 5)", "false"},
        {"return getDataFromSave('progress', 'name')", "tollgate"},
        {"initSaveData('scratch', 'other') return getDataFromSave('scratch', 'kept', 1)", "1"},
        {"initSaveData('escape', '../../../../outside') return getDataFromSave('escape', 'v')", "1"},
    });
}

// A script's save that does not read: the player is told in red even with the script's debug
// lines off, the script starts on empty data, and its first flush keeps the damaged file.
TEST_F(ExtraFunctions, ADamagedScriptSaveIsShownAndKept) {
    startWithProbe();
    const fs::path file = fs::path(flixel::util::FlxSave::root) / backend::CoolUtil::getSavePath() / "lumenenginemods" / "progress.sav";
    // Nothing has been flushed yet in this test, so the save folder may not exist.
    fs::create_directories(file.parent_path());
    support::writeText(file, "LUMENSAVE 1\nthis is no save");
    // Debug lines are off only while the save is opened, to show that the notice does not depend
    // on them. The default 5 comes back because the slot starts empty.
    EXPECT_EQ(runInProbe("luaDebugMode = false initSaveData('progress') luaDebugMode = true return getDataFromSave('progress', 'best', 5)"), "5");
    const std::string notice = "initSaveData: Your save data could not be read (" + file.string() +
                               "): a fresh save was started, and the damaged file is kept beside it with \".bad\" added to its name.";
    EXPECT_TRUE(shown(notice)) << notice;
    EXPECT_EQ(colorOf(notice), static_cast<int32_t>(0xFFFF0000));
    // This flush writes a new progress.sav under the same name, so the old bytes can only be found
    // in the ".bad" file.
    runInProbe("setDataFromSave('progress', 'best', 9) flushSaveData('progress')");
    EXPECT_EQ(support::readText(file.string() + ".bad"), "LUMENSAVE 1\nthis is no save");
}

TEST_F(ExtraFunctions, FilesOutsideTheModsFolderAreOnlyReachedWhenMarkedAbsolute) {
    // outside.txt lies beside the mods folder, so "../outside.txt" would reach it if relative
    // paths were allowed to climb out.
    startWithProbe({{"mods/data/found.txt", "in mods"}, {"mods/notes/a.txt", "first"}, {"outside.txt", "game folder"}});
    // Order matters: notes/b.txt is written, read, listed and then deleted. Unmarked paths start
    // in the mods folder, while marked ones start in the game folder, so deleting "notes/a.txt"
    // with the mark misses the file in mods. directoryFileList takes its path from the game folder
    // and gives an empty table, not nil, for a missing folder or for "mods/..".
    expectAll({
        {"return checkFileExists('data/found.txt')", "true"},
        {"return checkFileExists('data/missing.txt')", "false"},
        {"return checkFileExists('mods/data/found.txt', true)", "true"},
        {"return checkFileExists('../outside.txt')", "false"},
        {"return checkFileExists('outside.txt', true)", "true"},
        {"return saveFile('notes/b.txt', 'hello')", "true"},
        {"return getTextFromFile('notes/b.txt')", "hello"},
        {"return getTextFromFile('data/found.txt')", "in mods"},
        {"return getTextFromFile('data/found.txt', true)", "nil"},
        {"return getTextFromFile('../outside.txt')", "nil"},
        {"return saveFile('absolute.txt', 'anywhere', true)", "true"},
        {"return saveFile('nofolder/b.txt', 'x')", "false"},
        {"return saveFile('../escaped.txt', 'x')", "false"},
        {"local t = directoryFileList('mods/notes') table.sort(t) return table.concat(t, ',')", "a.txt,b.txt"},
        {"return #directoryFileList('mods/nothing')", "0"},
        {"return #directoryFileList('mods/..')", "0"},
        {"return deleteFile('notes/a.txt', true)", "false"},
        {"return deleteFile('notes/b.txt')", "true"},
        {"return deleteFile('../outside.txt')", "false"},
        {"return deleteFile('notes')", "false"},
    });
    // The answers alone do not show what happened on disk, so the files themselves are checked,
    // including those that refused calls must have left alone.
    EXPECT_EQ(support::readText(folder->root() / "absolute.txt"), "anywhere");
    EXPECT_FALSE(fs::exists(folder->root() / "escaped.txt"));
    EXPECT_TRUE(fs::exists(folder->root() / "mods/notes/a.txt"));
    EXPECT_FALSE(fs::exists(folder->root() / "mods/notes/b.txt"));
    EXPECT_TRUE(fs::exists(folder->root() / "outside.txt"));
    // The notice begins with the path as the script wrote it, while a failed write or delete also
    // names the resolved path under mods. A missing parent folder is reported, not created.
    for (const char* line : {"saveFile: Error trying to save nofolder/b.txt: Could not write file mods/nofolder/b.txt",
                             "saveFile: Error trying to save ../escaped.txt: the path leaves the mods folder",
                             "deleteFile: Error trying to delete ../outside.txt: the path leaves the mods folder",
                             "deleteFile: Error trying to delete notes: Could not delete file mods/notes"})
        EXPECT_TRUE(shown(line)) << line << "\n" << ::testing::PrintToString(debugLines());
}

// saveFile to a FIFO answers false at once, with or without a reader waiting on it.
TEST_F(ExtraFunctions, SavingToAFifoIsRefusedWithoutWaiting) {
    // The text file is there so that mods/notes exists before the FIFO is made in it.
    startWithProbe({{"mods/notes/a.txt", "first"}});
    const fs::path fifo = folder->root() / "mods/notes/pipe.fifo";
    // Opening a FIFO for writing normally blocks until someone reads from it, so a plain open in
    // saveFile would hang the test here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(runInProbe("return saveFile('notes/pipe.fifo', 'x')"), "false");
    // O_NONBLOCK lets the read end open at once although there is no writer.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // With a reader present an open would succeed, so the text is made 1 MiB: more than a pipe
    // holds by default, and nobody drains it. A write would then block. This call also covers the
    // marked, absolute path.
    EXPECT_EQ(runInProbe("return saveFile('" + fifo.string() + "', string.rep('x', 1048576), true)"), "false");
    ::close(reader);
    const std::string line = "saveFile: Error trying to save notes/pipe.fifo: Could not write file mods/notes/pipe.fifo: not a regular file";
    EXPECT_TRUE(shown(line)) << ::testing::PrintToString(debugLines());
}

TEST_F(ExtraFunctions, TextAndRandomNumberFunctions) {
    startWithProbe();
    // Distinct answers of many draws, in order.
    const std::string draws = "local seen, out = {}, {} for i = 1, 300 do seen[%s] = true end "
                              "for v in pairs(seen) do out[#out + 1] = v end table.sort(out) return table.concat(out, ',')";
    // Puts the call in place of the two characters "%s" in a copy of the template. The chunk
    // gathers 300 draws as table keys, which removes repeats, and sorts them because pairs has no
    // fixed order. With three or four possible values, missing one in 300 draws is practically
    // impossible.
    const auto distinct = [&](const std::string& call) {
        std::string code = draws;
        return runInProbe(code.replace(code.find("%s"), 2, call));
    };
    // Random cases check ranges, not values. getRandomBool takes a percentage, so 0 and 100 are
    // certain. getRandomInt with one argument has a lower bound only: some draw out of 50 must
    // pass a million, otherwise the chunk ends without an answer. The last case shows that an
    // exclusion list does not narrow a wide range.
    expectAll({
        {"return stringStartsWith('lumen', 'lu')", "true"},
        {"return stringEndsWith('lumen', 'men')", "true"},
        {"return stringEndsWith('lumen', 'lu')", "false"},
        {"return table.concat(stringSplit('a,,b', ','), '|')", "a||b"},
        {"return #stringSplit('abc', '')", "3"},
        {"return stringTrim('  x \\n')", "x"},
        {"for i = 1, 100 do local v = getRandomFloat() if v < 0 or v >= 1 then return v end end return 'in range'", "in range"},
        {"for i = 1, 100 do if getRandomBool(0) or not getRandomBool(100) then return 'wrong' end end return 'sure'", "sure"},
        {"for i = 1, 50 do local v = getRandomInt(7) if v < 7 then return v end if v > 1e6 then return 'far' end end", "far"},
        {"for i = 1, 50 do if getRandomInt(0, 2000000000, '5') > 1e6 then return 'far' end end", "far"},
    });
    EXPECT_EQ(distinct("getRandomInt(1, 3, '2')"), "1,3");
    // Bounds given in reverse order are swapped, and both ends can be drawn.
    EXPECT_EQ(distinct("getRandomInt(3, 1)"), "1,2,3");
    EXPECT_EQ(distinct("getRandomInt(5, 5)"), "5");
    // The list excludes 0 and 1, the space before the 1 being ignored, which leaves 2 and 3.
    EXPECT_EQ(distinct("getRandomInt(0, 3, 'x, 1')"), "2,3");  // a piece that is no number excludes 0
    EXPECT_EQ(distinct("getRandomInt(0, 2, '0,1,2')"), "0");   // nothing left: the lower bound
}

}  // namespace
