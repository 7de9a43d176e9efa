/*
 * Runs the listening panel over the menu's music and vocals: it reads the menu's controls, seeks,
 * changes the rate and lays out the texts. The owner sets playingMusic and then calls
 * switchPlayMusic, which shows or hides the parts and hooks the bar to the music; from then on
 * update does the work per frame. Seeking goes through curTime and seekBoth, while a rate change
 * is stored by set_playbackRate and reaches the sounds through setPlaybackRate. The menu's fields,
 * such as holdTime, are read and written by name, and a missing one reads as null.
 */
#include "objects/MusicPlayer.h"

#include <cmath>
#include <limits>

#include "backend/ClientPrefs.h"
#include "backend/FreeplaySelection.h"
#include "backend/Paths.h"
#include "flixel/FlxG.h"
#include "flixel/math/FlxMath.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/util/FlxStringUtil.h"
#include "runtime/Access.h"
#include "runtime/ArrayObj.h"
#include "runtime/Values.h"

namespace objects {

namespace {

using flixel::sound::FlxSound;
using flixel::text::FlxText;

constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFF), kBlack = static_cast<int32_t>(0xFF000000);

// Gives null for a destroyed sound as well as for none, so callers need one test. The pointer is
// borrowed and should not be kept past the call.
FlxSound* music() {
    auto& m = flixel::FlxG::sound()->music;
    return m && !m->isDestroyed() ? m.get() : nullptr;
}

// The vocals of the menu's preview.
FlxSound* vocals() { return backend::FreeplaySelection::vocals.get(); }

void show(const runtime::Dynamic& object, bool visible) {
    if (!object.isNull()) runtime::setField(object, runtime::Symbol("visible"), visible);
}

runtime::Ref<FlxText> text(double x, double y, const std::string& s, const char* align) {
    auto t = runtime::make<FlxText>(x, y, 0, s, 32);
    t->setFormat(runtime::Dynamic(backend::Paths::font("mono.ttf")), 32, kWhite, align ? runtime::Dynamic(align) : runtime::Dynamic(), nullptr,
                 0, true);
    return t;
}

// The graphic is one pixel wide, so scale.x is the box's width in pixels. It grows around its
// middle, which is why positionSong treats x as the centre.
runtime::Ref<flixel::FlxSprite> box(double x) {
    auto s = runtime::make<flixel::FlxSprite>(x, 0);
    s->makeGraphic(1, 100, kBlack, false, "");
    s->set_alpha(0.6);
    return s;
}

}  // namespace

// The boxes are added before the texts so that they are drawn behind them. The parts must exist
// before the closing switchPlayMusic, which uses them without checking; that call also reaches the
// menu and runs its positionHighscore.
MusicPlayer::MusicPlayer(const runtime::Dynamic& instance) : FlxTypedGroup(0), instance(instance) {
    const double W = flixel::FlxG::width;
    songBG = box(W * 0.7 - 6);
    add(songBG);
    playbackBG = box(W * 0.7 - 6);
    add(playbackBG);
    songTxt = text(W * 0.7, 5, "", "right");
    add(songTxt);
    timeTxt = text(W * 0.7, songTxt->y + 60, "", "right");
    add(timeTxt);
    for (int i = 0; i < 2; ++i) {
        auto mark = text(0, 0, "^", "center");
        // The second mark is the first turned upside down, for the place below the rate text.
        mark->set_flipY(i == 1);
        mark->visible = false;
        playbackSymbols.push_back(mark);
        add(mark);
    }
    progressBar = runtime::make<flixel::ui::FlxBar>(timeTxt->x, timeTxt->y + timeTxt->get_height(), flixel::ui::FlxBarFillDirection::LEFT_TO_RIGHT,
                                                    static_cast<int32_t>(std::floor(timeTxt->get_width())), 8, nullptr, "", 0,
                                                    std::numeric_limits<double>::infinity());
    progressBar->createFilledBar(kWhite, kBlack);
    add(progressBar);
    playbackTxt = text(W * 0.6, 20, "", nullptr);
    add(playbackTxt);
    switchPlayMusic();
}

void MusicPlayer::destroy() {
    instance = nullptr;  // the menu holds us: let go of it
    FlxTypedGroup::destroy();
}

runtime::Dynamic MusicPlayer::menu(const char* field) const {
    runtime::Dynamic out;
    return !instance.isNull() && runtime::tryGetField(instance, field, out) ? out : runtime::Dynamic();
}

void MusicPlayer::setMenu(const char* field, const runtime::Dynamic& value) {
    if (!instance.isNull()) runtime::setField(instance, field, value);
}

// Reads the action as a field of the menu's controls. Without a menu, controls or such a field the
// key counts as not pressed.
bool MusicPlayer::key(const char* action) const {
    const runtime::Dynamic controls = menu("controls");
    runtime::Dynamic v;
    return !controls.isNull() && runtime::tryGetField(controls, action, v) && runtime::isTrue(v);
}

std::string MusicPlayer::songName() const {
    runtime::ArrayObj* songs = menu("songs").arrayPtr();
    const int32_t selected = backend::FreeplaySelection::curSelected;
    // A selection outside the list gives an empty name, which positionSong then lays out as a
    // short one.
    if (!songs || selected < 0 || static_cast<size_t>(selected) >= songs->items.size()) return "";
    runtime::Dynamic name;
    return runtime::tryGetField(songs->items[static_cast<size_t>(selected)], runtime::Symbol("songName"), name) ? runtime::toString(name) : "";
}

bool MusicPlayer::get_playing() const {
    FlxSound* m = music();
    return m && m->get_playing();
}

bool MusicPlayer::get_paused() const {
    FlxSound* m = music();
    return m && m->get_paused();
}

double MusicPlayer::set_playbackRate(double value) {
    // Rounding to two decimals keeps repeated steps of 0.05 from drifting, and clamping afterwards
    // holds the limits: 2.98 + 0.05 = 3.03 becomes 3. This only stores the rate; setPlaybackRate
    // passes it to the sounds.
    playbackRate_ = std::clamp(flixel::math::FlxMath::roundDecimal(value, 2), 0.25, 3.0);
    return playbackRate_;
}

void MusicPlayer::seekBoth(double ms) {
    if (FlxSound* m = music()) m->set_time(ms);
    if (FlxSound* v = vocals()) v->set_time(ms);
}

void MusicPlayer::update(double elapsed) {
    FlxTypedGroup::update(elapsed);
    FlxSound* m = music();
    if (!playingMusic || !m) return;

    // During a seek the sounds are paused but wasPlaying is set, so the label does not flash
    // "(PAUSED)".
    songTxt->set_text("PLAYING: " + songName() + (get_paused() && !wasPlaying ? " (PAUSED)" : ""));
    positionSong();

    if (key("UI_LEFT_P")) {
        // Remembers that the song was running, so that releasing the key knows whether to resume.
        // It has to be read before the pause below.
        if (get_playing()) wasPlaying = true;
        pauseOrResume();
        // A tap moves one second back and stops at 0. curTime holds the target from here on, and
        // the hold code below continues from it.
        curTime = std::max(0.0, m->get_time() - 1000);
        setMenu("holdTime", 0.0);
        seekBoth(curTime);
    }
    if (key("UI_RIGHT_P")) {
        if (get_playing()) wasPlaying = true;
        pauseOrResume();
        // The same step forwards, stopped at the song's length.
        curTime = std::min(m->get_length(), m->get_time() + 1000);
        setMenu("holdTime", 0.0);
        seekBoth(curTime);
    }
    updateTimeTxt();

    const bool left = key("UI_LEFT");
    if (left || key("UI_RIGHT")) {
        const double holdTime = runtime::toFloat(menu("holdTime")) + elapsed;
        setMenu("holdTime", holdTime);
        // After half a second of holding, the target runs at 40 seconds of song per second: about
        // 667 ms in a frame of 1/60 s. Left wins when both keys are down.
        if (holdTime > 0.5) curTime += elapsed * 40000 * (left ? -1 : 1);
        const double d = std::fabs(curTime - m->get_time());
        // d is the step just made, and the target snaps to an end when another step of that size
        // would pass it. With a length of 180000, moving from 178833 to 179500 gives d = 667 and
        // 180167, so it goes to 180000. Targets already outside the song are caught too.
        if (curTime + d > m->get_length()) curTime = m->get_length();
        else if (curTime - d < 0) curTime = 0;
        seekBoth(curTime);
        updateTimeTxt();
    }
    if (key("UI_LEFT_R") || key("UI_RIGHT_R")) {
        seekBoth(curTime);
        // A song that was paused before the seek stays paused. Clearing the flag lets the pause
        // label show again.
        if (wasPlaying) {
            pauseOrResume(true);
            wasPlaying = false;
        }
        updateTimeTxt();
    }

    if (key("UI_UP_P")) {
        holdPitchTime = 0;
        set_playbackRate(playbackRate_ + 0.05);
        setPlaybackRate();
    } else if (key("UI_DOWN_P")) {
        holdPitchTime = 0;
        set_playbackRate(playbackRate_ - 0.05);
        setPlaybackRate();
    }
    const bool up = key("UI_UP");
    if (key("UI_DOWN") || up) {
        holdPitchTime += elapsed;
        // Past 0.6 s of holding, the rate moves by 0.05 in every frame, so the speed of the change
        // follows the frame rate: at 60 frames a second the whole range from 0.25 to 3 takes 55
        // frames.
        if (holdPitchTime > 0.6) {
            set_playbackRate(playbackRate_ + 0.05 * (up ? 1 : -1));
            setPlaybackRate();
        }
    }

    if (FlxSound* v = vocals(); v && m->get_time() > 5) {
        // Vocals that are 5 ms or more away from the music are moved to its time, with both sounds
        // paused around the jump. The first 5 ms of the song and a paused song are left alone, as
        // the closing resume would otherwise start a song the user had stopped.
        if (std::fabs(m->get_time() - v->get_time()) >= 5 && !m->get_paused()) {
            pauseOrResume();
            v->set_time(m->get_time());
            pauseOrResume(true);
        }
    }
    updatePlaybackTxt();

    // Goes back to the start at normal speed without resuming, so a paused song stays paused.
    if (key("RESET")) {
        set_playbackRate(1);
        setPlaybackRate();
        seekBoth(0);
        updateTimeTxt();
    }
}

// Handles both sounds alike and skips one that is missing. Pausing is the default.
void MusicPlayer::pauseOrResume(bool resume) {
    FlxSound* m = music();
    FlxSound* v = vocals();
    if (resume) {
        if (m) m->resume();
        if (v) v->resume();
    } else {
        if (m) m->pause();
        if (v) v->pause();
    }
    positionSong();
}

// Applies the current value of playingMusic, which the caller must set first. It works in both
// directions and may be called again with the same value.
void MusicPlayer::switchPlayMusic() {
    // Listening goes on when the window loses focus; outside this mode the user's own setting
    // counts again.
    flixel::FlxG::autoPause = !playingMusic && backend::ClientPrefs::data->autoPause;
    visible = active = playingMusic;
    show(menu("scoreBG"), !playingMusic);
    show(menu("diffText"), !playingMusic);
    show(menu("scoreText"), !playingMusic);
    for (flixel::FlxBasic* part : {static_cast<flixel::FlxBasic*>(songTxt.get()), static_cast<flixel::FlxBasic*>(timeTxt.get()),
                                   static_cast<flixel::FlxBasic*>(songBG.get()), static_cast<flixel::FlxBasic*>(playbackTxt.get()),
                                   static_cast<flixel::FlxBasic*>(playbackBG.get()), static_cast<flixel::FlxBasic*>(progressBar.get())})
        part->visible = playingMusic;
    for (auto& mark : playbackSymbols) mark->visible = playingMusic;

    holdPitchTime = 0;
    setMenu("holdTime", 0.0);
    // Resets the stored rate for the text below; the sounds' pitch is not touched here.
    set_playbackRate(1);
    updatePlaybackTxt();

    const runtime::Dynamic bottomText = menu("bottomText");
    FlxSound* m = music();
    if (playingMusic) {
        if (!bottomText.isNull())
            runtime::setField(bottomText, runtime::Symbol("text"), "Press SPACE to Pause / Press ESCAPE to Exit / Press R to Reset the Song");
        positionSong();
        progressBar->setRange(0, m ? m->get_length() : 0);
        // The bar reads the music's "time" by itself from now on, so update never sets its value.
        progressBar->setParent(m ? runtime::Dynamic(m) : runtime::Dynamic(), "time");
        progressBar->set_numDivisions(1600);
        updateTimeTxt();
    } else {
        progressBar->setRange(0, std::numeric_limits<double>::infinity());
        // Lets go of the sound, so that the bar no longer follows it once the mode is off.
        progressBar->setParent(nullptr, "");
        progressBar->set_numDivisions(0);
        if (!bottomText.isNull()) runtime::setField(bottomText, runtime::Symbol("text"), menu("bottomString"));
        if (!instance.isNull()) runtime::callField(instance, runtime::Symbol("positionHighscore"), {});
    }
    progressBar->updateBar();
}

// Lays the panel out from the right edge leftwards. The order matters, because each part is placed
// from ones already placed: the song text, its box, the time, then the rate's box, text and marks.
// Names under five bytes get small extra shifts.
void MusicPlayer::positionSong() {
    const double W = flixel::FlxG::width;
    const auto n = static_cast<double>(songName().size());
    const bool shortName = n < 5;
    songTxt->set_x(W - songTxt->get_width() - 6);
    if (shortName) songTxt->set_x(songTxt->x - n * 9);
    songBG->scale().x = W - songTxt->x + 12;
    if (shortName) songBG->scale().x += n * 6;
    // With a screen 1280 wide and a text of 400, the text starts at 874, the box is 418 wide and
    // its centre is at 1071, so it spans 862 to 1280.
    songBG->set_x(W - songBG->scale().x / 2);
    timeTxt->set_x(std::floor(songBG->x + songBG->get_width() / 2));
    timeTxt->set_x(timeTxt->x - timeTxt->get_width() / 2);
    if (shortName) timeTxt->set_x(timeTxt->x - (n - 5));
    playbackBG->scale().x = playbackTxt->get_width() + 30;
    playbackBG->set_x(songBG->x - songBG->scale().x / 2);
    // The centre lies one full box width left of the song box's edge, leaving a gap of half that
    // width. With the edge at 862 and a box of 150, the centre is 712 and the right side 787.
    playbackBG->set_x(playbackBG->x - playbackBG->scale().x);
    playbackTxt->set_x(playbackBG->x - playbackTxt->get_width() / 2);
    playbackTxt->set_y(playbackTxt->get_height());
    progressBar->setGraphicSize(std::floor(songTxt->get_width()), 5);
    progressBar->set_y(songTxt->y + songTxt->get_height() + 10);
    progressBar->set_x(songTxt->x + songTxt->get_width() / 2 - 15);
    if (shortName) {
        progressBar->scale().x += n / 2;
        progressBar->set_x(progressBar->x - (n - 10));
    }
    for (size_t i = 0; i < playbackSymbols.size(); ++i) {
        auto& mark = *playbackSymbols[i];
        mark.set_x(playbackTxt->x + playbackTxt->get_width() / 2 - 10);
        // Mark 0 goes one text height above the rate and mark 1 the same distance below.
        mark.set_y(playbackTxt->y + (i == 0 ? -1 : 1) * playbackTxt->get_height());
    }
}

// Pads the rate to two decimals so the text keeps its form: 1 gives "1.00x", 1.5 gives "1.50x" and
// 0.25 stays "0.25x".
void MusicPlayer::updatePlaybackTxt() {
    std::string rate = runtime::formatFloat(playbackRate_);
    if (playbackRate_ == std::floor(playbackRate_)) {
        rate += ".00";
    } else {
        const size_t dot = rate.find('.');
        if (dot != std::string::npos && rate.size() - dot - 1 < 2) rate += "0";
    }
    playbackTxt->set_text(rate + "x");
}

void MusicPlayer::updateTimeTxt() {
    FlxSound* m = music();
    const double time = m ? m->get_time() : 0, length = m ? m->get_length() : 0;
    // The sounds count in milliseconds and formatTime takes seconds. Without music both times show
    // as 0.
    timeTxt->set_text("< " + flixel::util::FlxStringUtil::formatTime(time / 1000) + " / " + flixel::util::FlxStringUtil::formatTime(length / 1000) +
                      " >");
}

void MusicPlayer::setPlaybackRate() {
    if (FlxSound* m = music()) m->set_pitch(playbackRate_);
    if (FlxSound* v = vocals()) v->set_pitch(playbackRate_);
}

}  // namespace objects

LUMEN_CLASS(objects::MusicPlayer, "objects.MusicPlayer", flixel::group::FlxTypedGroup) {
    using objects::MusicPlayer;
    b.constructor<runtime::Dynamic>({nullptr});
    b.var<&MusicPlayer::instance>("instance");
    // `playing` and `paused` are registered without a setter, so scripts can read them but must
    // use pauseOrResume to change them.
    b.property<&MusicPlayer::get_playing>("playing");
    b.property<&MusicPlayer::get_paused>("paused");
    b.var<&MusicPlayer::playingMusic>("playingMusic");
    b.var<&MusicPlayer::curTime>("curTime");
    b.var<&MusicPlayer::songBG>("songBG");
    b.var<&MusicPlayer::songTxt>("songTxt");
    b.var<&MusicPlayer::timeTxt>("timeTxt");
    b.var<&MusicPlayer::progressBar>("progressBar");
    b.var<&MusicPlayer::playbackBG>("playbackBG");
    b.var<&MusicPlayer::playbackSymbols>("playbackSymbols");
    b.var<&MusicPlayer::playbackTxt>("playbackTxt");
    b.var<&MusicPlayer::wasPlaying>("wasPlaying");
    b.var<&MusicPlayer::holdPitchTime>("holdPitchTime");
    b.property<&MusicPlayer::get_playbackRate, &MusicPlayer::set_playbackRate>("playbackRate");
    b.method<&MusicPlayer::pauseOrResume>("pauseOrResume", {false});
    b.method<&MusicPlayer::switchPlayMusic>("switchPlayMusic");
    b.method<&MusicPlayer::updatePlaybackTxt>("updatePlaybackTxt");
    b.method<&MusicPlayer::positionSong>("positionSong");
    b.method<&MusicPlayer::updateTimeTxt>("updateTimeTxt");
    b.method<&MusicPlayer::setPlaybackRate>("setPlaybackRate");
    b.method<&MusicPlayer::get_playing>("get_playing");
    b.method<&MusicPlayer::get_paused>("get_paused");
    b.method<&MusicPlayer::set_playbackRate>("set_playbackRate");
}
