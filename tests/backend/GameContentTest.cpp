// The build's own content against what its code asks for, loaded through Paths the way the
// screens load it: every image, sheet, sound, font and text the title, the menus, the play
// screen, the overlays and the two stages name, every frame prefix played from a sheet, and
// everything the song's chart, events, characters and week point at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "GameStatics.h"
#include "animatlas/AtlasSprite.h"
#include "backend/Conductor.h"
#include "backend/Difficulty.h"
#include "backend/Mods.h"
#include "backend/Paths.h"
#include "backend/Rating.h"
#include "backend/Song.h"
#include "backend/StageData.h"
#include "backend/WeekData.h"
#include "cutscenes/DialogueCharacter.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "objects/AlphaCharacter.h"
#include "objects/Character.h"
#include "objects/Note.h"
#include "objects/NoteSplash.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/JsonReader.h"
#include "runtime/MapObj.h"
#include "runtime/Values.h"
#include "substates/GameOverSubstate.h"
#include "support/GameFolder.h"

using backend::Paths;

namespace {

// The key is what Paths::getSparrowAtlas takes. Each prefix must begin the name of at least one
// frame, with upper and lower case told apart.
struct Sheet {
    const char* key;
    std::vector<std::string> prefixes;
};

// Plain pictures, as the code names them (the pixel-stage forms included).
const char* const kImages[] = {
    // title, main menu, credits, free play, story, mods menu, loading screen
    "gridhall_logo", "mainMenu", "menuDesat", "s", "menuBGs", "creditsMenu", "credits/missing_icon", "Menu_Tracks",
    "modsMenuButtons", "unknownMod", "zestray",
    // play screen
    "healthBar", "timeBar", "alphabet", "ready", "set", "go", "combo", "pixelUI/ready-pixel", "pixelUI/set-pixel",
    "pixelUI/go-pixel", "pixelUI/combo-pixel", "pixelUI/noteSkins/NOTE_assets", "pixelUI/noteSkins/NOTE_assetsENDS",
    "icons/icon-face",
    // the week-one scenery and the build's own stage
    "stageback", "stagefront", "stage_light", "stagecurtains", "spotlight", "smoke", "thestage/BGpocklin5",
    "thestage/BGwall4", "thestage/BGtvs3", "thestage/BGcounter2", "thestage/BGbanner1", "thestage/multiply",
};

// The credits rows' icons.
const char* const kCreditIcons[] = {"saffra", "vale", "juniper", "oskar", "mirela", "tamsin"};

// A digit at the end of a prefix narrows the match: "purple0" accepts numbered frames such as
// purple0000 but not "purple hold piece", which would satisfy a plain "purple". "checkbox0" and
// "checkbox anim0" are kept apart from "checkbox anim reverse" in the same way.
const Sheet kSheets[] = {
    {"noteSkins/NOTE_assets",
     {"purple0", "blue0", "green0", "red0", "purple hold piece", "blue hold piece", "green hold piece", "red hold piece",
      "purple hold end", "blue hold end", "green hold end", "red hold end", "arrowLEFT", "arrowDOWN", "arrowUP", "arrowRIGHT",
      "left press", "down press", "up press", "right press", "left confirm", "down confirm", "up confirm", "right confirm"}},
    {"noteSplashes/noteSplashes", {"note splash purple 1", "note splash blue 1", "note splash green 1", "note splash red 1"}},
    {"checkboxanim", {"checkbox0", "checkbox anim reverse", "checkbox anim0", "checkbox finish"}},
    {"speech_bubble",
     {"speech bubble normal", "Speech Bubble Normal Open", "loud speech bubble", "speech bubble loud open", "speech bubble middle",
      "Speech Bubble Middle Open", "loud Speech Bubble middle", "speech bubble Middle loud open"}},
    {"titleLogo", {"logo bump"}},
    {"gfDanceTitle", {"gfDance"}},
    {"titleEnter", {"ENTER IDLE", "ENTER PRESSED", "ENTER FREEZE"}},
    {"mainmenu/menu_play", {"play basic", "play white"}},
    {"mainmenu/menu_credits", {"credits basic", "credits white"}},
    {"mainmenu/menu_options", {"options basic", "options white"}},
    {"campaign_menu_UI_assets", {"lock", "arrow left", "arrow push left", "arrow right", "arrow push right"}},
    {"soldierKilled1", {"soldier running", "soldier shot 1", "soldier shot 2"}},
    {"thestage/BGcounter2", {"counter"}},
    {"thestage/static", {"idle"}},
    {"thestage/tvBgAnimations", {"animations"}},
};

// Sheets whose frames the code reaches by index: the title dancer's 31 and the television
// strip's stops up to frame 95.
const std::pair<const char*, size_t> kFrameCounts[] = {{"gfDanceTitle", 31}, {"thestage/tvBgAnimations", 96}};

// These keys go through Paths::sound; the game-over sound is not listed, since its name is read
// from GameOverSubstate.
const char* const kSounds[] = {"hitsound", "missnote1", "missnote2", "missnote3", "intro3", "intro2", "intro1", "introGo",
                               "intro3-pixel", "intro2-pixel", "intro1-pixel", "introGo-pixel", "scrollMenu", "confirmMenu",
                               "cancelMenu", "bleh", "dialogue", "dialogueClose"};
// The first test picks these two by index, so a third entry has to be added there as well to be
// checked.
const char* const kMusic[] = {"menuTheme", "interlude"};
const char* const kFonts[] = {"lefont.ttf", "round.ttf", "pixel.otf", "mono.ttf"};
// Unlike the image and sound keys, these carry their folder and extension.
const char* const kTexts[] = {"images/gfDanceTitle.json", "data/introText.txt", "weeks/weekList.txt"};

// What the code plays on a character in each role.
const std::vector<std::string> kSinging = {"idle", "singLEFT", "singDOWN", "singUP", "singRIGHT"};
// The role lists are compared with the animation names in a character file as whole names, not as
// prefixes. The player needs the singing set plus the misses, hey and hurt.
const std::vector<std::string> kPlayer = {"idle",         "singLEFT",     "singDOWN",      "singUP", "singRIGHT", "singLEFTmiss",
                                          "singDOWNmiss", "singUPmiss",   "singRIGHTmiss", "hey",    "hurt"};
const std::vector<std::string> kGirlfriend = {"danceLeft", "danceRight", "cheer", "sad"};
const std::vector<std::string> kDeath = {"firstDeath", "deathLoop", "deathConfirm"};

// An absent field reads as null, so callers can test for optional data without first asking
// whether the field exists.
runtime::Dynamic member(const runtime::Dynamic& record, const char* name) {
    runtime::Dynamic out;
    return runtime::tryGetField(record, runtime::Symbol(name), out) ? out : runtime::Dynamic();
}

// Null becomes the empty text, which lets callers use empty() for a field that was left out.
std::string text(const runtime::Dynamic& value) { return value.isNull() ? std::string() : runtime::toString(value); }

// An empty prefix matches every frame, so a caller with an optional name has to leave it out
// before counting.
size_t framesStartingWith(const flixel::graphics::frames::FlxFramesCollection& frames, const std::string& prefix) {
    size_t n = 0;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // starts-with test. The comparison adds 1 or 0.
    for (const auto& frame : frames.frames) n += frame->name.rfind(prefix, 0) == 0;
    return n;
}

// Each test gets its own game folder and reset statics. The expect helpers report failures
// themselves, and as they return void, an ASSERT inside one leaves just that helper, so the
// calling test goes on to its next item.
class GameContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<support::GameFolder>();
        GameStatics::reset();
    }
    // The caches are emptied while the game folder still exists; the folder goes last.
    void TearDown() override {
        Paths::clearStoredMemory();
        Paths::clearUnusedMemory();
        folder.reset();
    }

    static void expectImage(const std::string& key) { EXPECT_NE(Paths::image(key), nullptr) << "image " << key; }
    static void expectSound(const std::string& key) {
        auto sound = Paths::sound(key);
        ASSERT_NE(sound, nullptr) << "sound " << key;
        // A sound that was found but holds nothing would pass the null check, hence the length.
        EXPECT_GT(sound->get_length(), 0) << "sound " << key;
    }
    // A sheet and the prefixes the code plays from it.
    static void expectPrefixes(const std::string& key, const std::vector<std::string>& prefixes) {
        auto frames = Paths::getSparrowAtlas(key);
        // Must stop here on a missing sheet, because the loop below dereferences it.
        ASSERT_NE(frames, nullptr) << "sheet " << key;
        for (const std::string& p : prefixes) EXPECT_GT(framesStartingWith(*frames, p), 0u) << key << ": no frame starts with \"" << p << '"';
    }
    // Returns null after recording a failure when the file is missing. ASSERT macros need a void
    // function, so ADD_FAILURE is used and callers have to check for null before going on.
    static runtime::Dynamic readJson(const std::string& key) {
        std::optional<std::string> body = Paths::getTextFromFile(key);
        if (!body) {
            ADD_FAILURE() << "missing " << key;
            return {};
        }
        return runtime::parseJson(*body);
    }
    // A character file, its sheet, the animations a role needs, every animation's frames, its
    // health icon (two faces side by side) and where it stands.
    static void expectCharacter(const std::string& name, const std::vector<std::string>& needs, bool player = false) {
        // Adds the character's name to any failure reported until this method returns, including
        // those from the helpers it calls.
        SCOPED_TRACE("character " + name);
        const runtime::Dynamic file = readJson("characters/" + name + ".json");
        // readJson has already recorded the failure, so leaving quietly loses nothing.
        if (file.isNull()) return;
        const std::string image = text(member(file, "image"));
        // An animation-atlas character plays symbols: count those a prefix names.
        std::function<size_t(const std::string&)> frameCount;
        // Declared outside the branches because the counting lambdas capture by reference: frames
        // and atlas must still be alive when frameCount is called in the loop below.
        runtime::Ref<flixel::graphics::frames::FlxFramesCollection> frames;
        auto atlas = runtime::make<animatlas::AtlasSprite>();
        // The presence of Animation.json decides how the character is loaded; otherwise its image
        // is treated as a frame sheet.
        if (Paths::fileExists("images/" + image + "/Animation.json", "TEXT")) {
            Paths::loadAnimateAtlas(runtime::Dynamic(atlas), runtime::Dynamic(image), std::nullopt, std::nullopt);
            ASSERT_NE(atlas->anim->symbolDictionary, nullptr) << "atlas " << image;
            frameCount = [&](const std::string& prefix) {
                size_t n = 0;
                // Here the names counted are the keys of the symbol dictionary, where the other
                // branch counts frames.
                for (const runtime::Dynamic& key : atlas->anim->symbolDictionary->keys()) n += key.stringValue().rfind(prefix, 0) == 0;
                return n;
            };
        } else {
            frames = Paths::getAtlas(image);
            ASSERT_NE(frames, nullptr) << "sheet " << image;
            frameCount = [&](const std::string& prefix) { return framesStartingWith(*frames, prefix); };
        }
        std::set<std::string> have;
        // If the file has no animation list, the loop is skipped, have stays empty and each needed
        // animation fails below.
        if (runtime::ArrayObj* list = member(file, "animations").arrayPtr())
            for (const runtime::Dynamic& a : list->items) {
                // "anim" is the name the game plays and "name" the prefix its pictures are found
                // by; they need not be alike.
                const std::string anim = text(member(a, "anim")), prefix = text(member(a, "name"));
                have.insert(anim);
                const size_t count = frameCount(prefix);
                EXPECT_GT(count, 0u) << anim << ": no frame starts with \"" << prefix << '"';
                if (runtime::ArrayObj* indices = member(a, "indices").arrayPtr()) {
                    // Indices count from zero within the pictures the prefix selects, so with 15
                    // of them 14 is the highest allowed and 15 fails.
                    for (const runtime::Dynamic& i : indices->items) EXPECT_LT(runtime::toInt(i), static_cast<int32_t>(count)) << anim;
                }
            }
        // Runs after the loop, since have is complete only then.
        for (const std::string& anim : needs) EXPECT_TRUE(have.count(anim)) << "no animation " << anim;

        const std::string icon = text(member(file, "healthicon"));
        std::string iconKey = "icons/" + icon;
        // The bare name is tried first and the icon- form second: for "face", icons/face.png and
        // then icons/icon-face.
        if (!Paths::fileExists("images/" + iconKey + ".png", "IMAGE")) iconKey = "icons/icon-" + icon;
        auto faces = Paths::image(iconKey);
        ASSERT_NE(faces, nullptr) << "health icon " << icon;
        // Two square faces side by side make the picture twice as wide as high, for example 300 by
        // 150.
        EXPECT_EQ(faces->get_width(), 2 * faces->get_height()) << "health icon " << icon;
        expectStandsAsDrawn(name, player);
    }
    // The stages were laid out for the characters drawn at full size. Whatever size a sheet
    // holds them at, every animation's whole frame, scaled by the file, is drawn from the
    // character's position, and the camera aims at that frame's middle.
    static void expectStandsAsDrawn(const std::string& name, bool player) {
        // The checks below compare with c->x and c->y as they stand after construction, not with
        // the 100 and 200 passed in.
        auto c = runtime::make<objects::Character>(100, 200, name, player);
        runtime::ArrayObj* list = c->animationsArray.arrayPtr();
        ASSERT_NE(list, nullptr);
        for (const runtime::Dynamic& a : list->items) {
            const std::string anim = text(member(a, "anim"));
            // Must come before the values are read: offset, origin and frame size are those of the
            // animation now showing. The second argument forces it to start afresh.
            c->playAnim(anim, true);
            const double sx = c->scale().x, sy = c->scale().y;
            if (c->isAnimateAtlas) {
                // An atlas character has no frame of its own: it is drawn from its position in
                // the 520 x 560 box the mascots' sheets fill, and the camera aims at its middle.
                auto aim = c->getGraphicMidpoint(nullptr);
                // 260 and 280 are half of the 520 by 560 box. The camera's x is added for either
                // side here, whereas the sheet characters below subtract it for a player.
                EXPECT_NEAR(aim->x + runtime::toFloat(c->cameraPosition.arrayPtr()->get(0)), c->x + 260, 0.5) << anim << ": camera aim";
                EXPECT_NEAR(aim->y + runtime::toFloat(c->cameraPosition.arrayPtr()->get(1)), c->y + 280, 0.5) << anim << ": camera aim";
                EXPECT_EQ(c->offset().x, 0) << anim;
                continue;
            }
            // Scaling happens around the origin, which moves the left edge by origin * (1 -
            // scale), and the offset is subtracted. With origin 100 and scale 2 the edge moves by
            // -100, so the offset must be -100 to bring it back to x. The top edge works the same
            // way.
            EXPECT_NEAR(c->x - c->offset().x + c->origin().x * (1 - sx), c->x, 0.5) << anim << ": left edge";
            EXPECT_NEAR(c->y - c->offset().y + c->origin().y * (1 - sy), c->y, 0.5) << anim << ": top edge";
            auto aim = c->getGraphicMidpoint(nullptr);
            const double camX = runtime::toFloat(c->cameraPosition.arrayPtr()->get(0));
            const double camY = runtime::toFloat(c->cameraPosition.arrayPtr()->get(1));
            // A player faces the other way, so its horizontal camera shift is subtracted; the
            // vertical one is added for both. The target is the middle of the scaled frame: 200
            // wide at scale 2 puts it 200 to the right of x.
            EXPECT_NEAR(aim->x + (player ? -camX : camX), c->x + c->frameWidth * sx / 2, 0.5) << anim << ": camera aim";
            EXPECT_NEAR(aim->y + camY, c->y + c->frameHeight * sy / 2, 0.5) << anim << ": camera aim";
        }
    }

    // Held by pointer so that SetUp can create it and TearDown can remove it at a chosen moment,
    // after the caches are cleared.
    std::unique_ptr<support::GameFolder> folder;
};

TEST_F(GameContentTest, EveryNamedImageSoundFontAndTextIsThere) {
    for (const char* key : kImages) expectImage(key);
    for (const char* icon : kCreditIcons) expectImage(std::string("credits/") + icon);
    // The rating pictures are taken from the ratings themselves, so a rating added to the defaults
    // is checked without touching this test. Each needs a normal and a pixel form.
    const runtime::Ref<runtime::ArrayObj> ratings = backend::Rating::loadDefault();
    for (const runtime::Dynamic& r : ratings->items) {
        const std::string rating = r.as<backend::Rating>()->image;
        expectImage(rating);
        expectImage("pixelUI/" + rating + "-pixel");
    }
    // One picture for each digit 0 to 9, again in both forms.
    for (int i = 0; i < 10; ++i) {
        expectImage("num" + std::to_string(i));
        expectImage("pixelUI/num" + std::to_string(i) + "-pixel");
    }
    for (const char* key : kSounds) expectSound(key);
    expectSound(substates::GameOverSubstate::deathSoundName);
    // The two game-over tracks are read from GameOverSubstate and not repeated as literals, so
    // renaming one there also changes what is looked for here.
    for (const std::string& key : {std::string(kMusic[0]), std::string(kMusic[1]), substates::GameOverSubstate::loopSoundName,
                                   substates::GameOverSubstate::endSoundName}) {
        auto music = Paths::music(key);
        // This ASSERT stands in the test body, so a missing track ends the test and the fonts,
        // texts and video after it go unchecked.
        ASSERT_NE(music, nullptr) << "music " << key;
        // Music has to last more than a second; for the short sounds above any length over zero is
        // enough.
        EXPECT_GT(music->get_length(), 1000) << "music " << key;
    }
    for (const char* key : kFonts) {
        const std::string path = Paths::font(key);
        // Shows that the font file exists and is not empty, not that it can be parsed. The size is
        // asked for only after the first test passes, because file_size throws on a missing file.
        EXPECT_TRUE(std::filesystem::is_regular_file(path) && std::filesystem::file_size(path) > 0) << "font " << path;
    }
    for (const char* key : kTexts) EXPECT_TRUE(Paths::getTextFromFile(key).has_value()) << key;
    EXPECT_TRUE(std::filesystem::is_regular_file(Paths::video("CS"))) << Paths::video("CS");
}

TEST_F(GameContentTest, EverySheetHasThePrefixesTheCodePlays) {
    for (const Sheet& sheet : kSheets) expectPrefixes(sheet.key, sheet.prefixes);
    for (const auto& [key, count] : kFrameCounts) {
        auto frames = Paths::getSparrowAtlas(key);
        ASSERT_NE(frames, nullptr) << key;
        // Counts the whole sheet, whatever the frames are called. Reaching index 95 takes 96
        // frames, and a larger sheet passes too.
        EXPECT_GE(frames->frames.size(), count) << key;
    }
    // The splash sheet's configuration names the prefix its splashes are cut by.
    const runtime::Dynamic config = objects::NoteSplash::precacheConfig(objects::NoteSplash::defaultNoteSplash);
    // The prefixes below are built from this record, so there is nothing to check without it.
    ASSERT_FALSE(config.isNull());
    std::vector<std::string> splashes;
    // One prefix per note colour: an anim of "note splash" and the colour purple give "note splash
    // purple 1", the form listed in kSheets.
    for (const runtime::Dynamic& colour : objects::Note::colArray->items)
        splashes.push_back(text(member(config, "anim")) + " " + runtime::toString(colour) + " 1");
    expectPrefixes(objects::NoteSplash::defaultNoteSplash, splashes);
}

TEST_F(GameContentTest, TheBitmapFontHasEveryLetterInEachOfItsForms) {
    auto frames = Paths::getSparrowAtlas("alphabet");
    ASSERT_NE(frames, nullptr);
    size_t letters = 0;
    for (const runtime::Dynamic& key : objects::AlphaCharacter::allLetters->keys()) {
        const std::string character = runtime::toString(key);
        const runtime::Dynamic entry = objects::AlphaCharacter::allLetters->get(key);
        // A letter may have no entry, or an entry that names no other picture; in both cases the
        // character itself is the base of its frame names.
        const runtime::Dynamic anim = entry.isNull() ? runtime::Dynamic() : member(entry, "anim");
        const std::string base = anim.isNull() ? character : text(anim);
        std::vector<std::string> forms = {base + " bold"};
        // Letters are drawn in two cases and the other characters in one. So "a" needs "a bold",
        // "a lowercase" and "a uppercase", while a digit or sign needs just its bold and normal
        // forms.
        if (objects::AlphaCharacter::isTypeAlphabet(character)) {
            forms.push_back(base + " lowercase");
            forms.push_back(base + " uppercase");
        } else {
            forms.push_back(base + " normal");
        }
        for (const std::string& form : forms) EXPECT_GT(framesStartingWith(*frames, form), 0u) << "alphabet: no \"" << form << '"';
        ++letters;
    }
    // Keeps the loop from passing on an empty or shortened table. Adding a character to allLetters
    // means raising this number too.
    EXPECT_EQ(letters, 97u);
    expectPrefixes("alphabet_playstation", {"[ bold", "] bold", "[ normal", "] normal"});
}

TEST_F(GameContentTest, TheSongHasItsTracksCharactersStageAndEvents) {
    // The first name is the chart with its difficulty ending, the second the song's folder.
    const runtime::Dynamic song = backend::Song::loadFromJson("tollgate-hard", "tollgate");
    ASSERT_FALSE(song.isNull());
    const std::string title = text(member(song, "song"));
    auto inst = Paths::inst(title);
    ASSERT_NE(inst, nullptr);
    // The stage's show runs to step 2880, then fades out over 9 + 4 seconds.
    backend::Conductor::set_bpm(runtime::toFloat(member(song, "bpm")));
    // stepCrochet is the length of a step in milliseconds and depends on the tempo, so set_bpm has
    // to come first. If a step lasts 100 ms, the show takes 288000 ms, and with the 13000 ms of
    // fading the track must run for at least 301000 ms.
    EXPECT_GE(inst->get_length(), 2880 * backend::Conductor::stepCrochet + 13000);
    for (const char* side : {"Player", "Opponent"}) {
        auto vocals = Paths::voices(title, std::string(side));
        ASSERT_NE(vocals, nullptr) << side;
        // The two vocal tracks may differ from the instrumental by up to a second either way.
        EXPECT_NEAR(vocals->get_length(), inst->get_length(), 1000) << side;
    }

    const std::string stage = text(member(song, "stage"));
    EXPECT_FALSE(backend::StageData::getStageFile(stage).isNull()) << stage;
    EXPECT_FALSE(backend::StageData::getStageFile("stage").isNull());

    // The last argument builds the character as the player, which also turns its camera shift
    // round in expectStandsAsDrawn. The death character further down takes the player's place and
    // is checked likewise.
    expectCharacter(text(member(song, "player1")), kPlayer, true);
    expectCharacter(text(member(song, "player2")), kSinging);
    expectCharacter(text(member(song, "gfVersion")), kGirlfriend);
    expectCharacter(substates::GameOverSubstate::characterName, kDeath, true);

    // The events are read from a file of their own beside the chart, not from the chart loaded
    // above.
    const runtime::Dynamic events = member(backend::Song::loadFromJson("events", "tollgate"), "events");
    ASSERT_TRUE(events.arrayPtr());
    // A group holds its list of events at index 1, and an event is an array of its name followed
    // by its values.
    for (const runtime::Dynamic& group : events.arrayPtr()->items)
        for (const runtime::Dynamic& event : group.arrayPtr()->get(1).arrayPtr()->items) {
            runtime::ArrayObj& e = *event.arrayPtr();
            const std::string name = text(e.get(0));
            // The replacement character is the event's second value, while Play Sound names its
            // sound in the first. Other events pass by without a check.
            if (name == "Change Character") expectCharacter(text(e.get(2)), kSinging);
            if (name == "Play Sound") expectSound(text(e.get(1)));
        }
}

TEST_F(GameContentTest, TheWeekHasItsMenuPicturesCharactersAndSongs) {
    // Fills the static week list and week table that the rest of the test reads.
    backend::WeekData::reloadWeekFiles(true);
    // Without this an empty list would let the loop, and so the whole test, pass without checking
    // anything.
    ASSERT_FALSE(backend::WeekData::weeksList->items.empty());
    for (const runtime::Dynamic& name : backend::WeekData::weeksList->items) {
        SCOPED_TRACE("week " + runtime::toString(name));
        runtime::Ref<backend::WeekData> week(backend::WeekData::weeksLoaded->get(name).as<backend::WeekData>());
        ASSERT_NE(week, nullptr);
        expectImage("storymenu/" + runtime::toString(name));
        expectImage("menubackgrounds/menu_" + text(week->weekBackground));
        // Replaces the shared difficulty list with this week's own, so it must come before
        // getString(d) and getFilePath(d), which look up an index in that list.
        backend::Difficulty::loadFromWeek(week);
        for (int32_t d = 0; d < backend::Difficulty::list->length(); ++d) {
            // The difficulty's name goes through the same formatting as a song name to become a
            // file name.
            expectImage("menudifficulties/" + Paths::formatToSongPath(runtime::toString(backend::Difficulty::getString(d))));
            for (const runtime::Dynamic& entry : week->songs.arrayPtr()->items) {
                const std::string song = Paths::formatToSongPath(runtime::toString(entry.arrayPtr()->get(0)));
                // Each song needs a chart for each difficulty of its week. A song "tollgate" with
                // the ending "-hard" is looked for at data/tollgate/tollgate-hard.json.
                EXPECT_TRUE(Paths::fileExists("data/" + song + "/" + song + backend::Difficulty::getFilePath(d) + ".json", "TEXT")) << song;
                const std::string icon = runtime::toString(entry.arrayPtr()->get(1));
                // Either spelling of the icon's file name will do, as for the health icons in
                // expectCharacter.
                EXPECT_TRUE(Paths::fileExists("images/icons/icon-" + icon + ".png", "IMAGE") ||
                            Paths::fileExists("images/icons/" + icon + ".png", "IMAGE"))
                    << "free-play icon " << icon;
            }
        }
        for (const runtime::Dynamic& who : week->weekCharacters.arrayPtr()->items) {
            const runtime::Dynamic file = readJson("images/menucharacters/" + runtime::toString(who) + ".json");
            // The missing file is already recorded as a failure, so the remaining characters can
            // still be checked.
            if (file.isNull()) continue;
            std::vector<std::string> prefixes = {text(member(file, "idle_anim"))};
            // The confirm pose is optional. An empty prefix would match every frame and prove
            // nothing, so it is left out.
            if (const std::string confirm = text(member(file, "confirm_anim")); !confirm.empty()) prefixes.push_back(confirm);
            expectPrefixes("menucharacters/" + text(member(file, "image")), prefixes);
        }
    }
    // The list still holds the last week's difficulties, which later tests in the same process
    // would otherwise see.
    backend::Difficulty::resetList();
}

TEST_F(GameContentTest, TheDefaultDialoguePortraitHasItsPoses) {
    const runtime::Dynamic file = readJson("images/dialogue/" + cutscenes::DialogueCharacter::DEFAULT_CHARACTER + ".json");
    ASSERT_FALSE(file.isNull());
    std::vector<std::string> prefixes;
    for (const runtime::Dynamic& a : member(file, "animations").arrayPtr()->items) {
        // A pose has two animations, loop_name and idle_name, and the sheet must hold frames for
        // both.
        prefixes.push_back(text(member(a, "loop_name")));
        prefixes.push_back(text(member(a, "idle_name")));
    }
    // With no poses listed, expectPrefixes would check merely that the sheet loads.
    EXPECT_FALSE(prefixes.empty());
    expectPrefixes("dialogue/" + text(member(file, "image")), prefixes);
}

}  // namespace
