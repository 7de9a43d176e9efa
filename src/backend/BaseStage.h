#pragma once
// The base of stages written in code. A stage is never drawn: it attaches itself to the
// screen that is running when it is built (its host), adds its props to the host's display
// list, and from then on receives the host's hooks (after the characters exist, every frame,
// step, beat and section, chart events, countdown ticks, overlays and window focus).
//
// The forwarding properties read and write the host's fields by name at the moment of the
// access, so a stage works on any music-synchronised screen; on one that is not the play
// screen they read as null, false, 0 or no text.
//
// Construction: a concrete stage's members are set up by its own constructor; `attach` then
// registers it with the host and runs its `create`. `BaseStage::build<T>()` does both, and
// the registered constructors of the stages go through it, so scripts get the same order.
#include <optional>
#include <string>

#include "backend/Countdown.h"
#include "backend/MusicBeatState.h"
#include "flixel/FlxBasic.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxObject.h"
#include "flixel/FlxSubState.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "objects/Character.h"

namespace backend {


class BaseStage : public flixel::FlxBasic {
    LUMEN_OBJECT(BaseStage)
    BaseStage();

    // Registers the stage with the running music-synchronised screen and runs its `create`;
    // without one, warns and destroys the stage. Returns the stage either way.
    static runtime::Ref<BaseStage> attach(runtime::Ref<BaseStage> stage);
    template <class T, class... A>
    static runtime::Ref<T> build(A&&... args) {
        runtime::Ref<T> stage = runtime::make<T>(std::forward<A>(args)...);
        attach(stage);
        return stage;
    }

    runtime::Ref<MusicBeatState> game;
    bool onPlayState = false;
    int32_t curBeat = 0;
    double curDecBeat = 0;
    int32_t curStep = 0;
    double curDecStep = 0;
    int32_t curSection = 0;

    runtime::Ref<MusicBeatState> set_game(runtime::Ref<MusicBeatState> value);
    // Lets go of the host (its screen ends its stages when it goes).
    void destroy() override;

    bool get_paused() const;
    runtime::Dynamic get_songName() const;  // the host's text, or null
    bool get_isStoryMode() const;
    bool get_seenCutscene() const;
    bool get_inCutscene() const;
    bool set_inCutscene(bool value);
    bool get_canPause() const;
    bool set_canPause(bool value);
    runtime::Dynamic get_members() const;
    runtime::Ref<objects::Character> get_boyfriend() const;
    runtime::Ref<objects::Character> get_dad() const;
    runtime::Ref<objects::Character> get_gf() const;
    runtime::Ref<flixel::group::FlxSpriteGroup> get_boyfriendGroup() const;
    runtime::Ref<flixel::group::FlxSpriteGroup> get_dadGroup() const;
    runtime::Ref<flixel::group::FlxSpriteGroup> get_gfGroup() const;
    runtime::Ref<flixel::FlxCamera> get_camGame() const;
    runtime::Ref<flixel::FlxCamera> get_camHUD() const;
    runtime::Ref<flixel::FlxCamera> get_camOther() const;
    double get_defaultCamZoom() const;
    double set_defaultCamZoom(double value);
    runtime::Ref<flixel::FlxObject> get_camFollow() const;

    // The stage's hooks; empty here.
    virtual void create() {}
    virtual void createPost() {}
    virtual void beatHit() {}
    virtual void stepHit() {}
    virtual void sectionHit() {}
    virtual void onFocus() {}
    virtual void onFocusLost() {}
    virtual void closeSubState() {}
    virtual void openSubState(const runtime::Ref<flixel::FlxSubState>& subState) { (void)subState; }
    virtual void eventCalled(const std::string& eventName, const std::string& value1, const std::string& value2,
                             std::optional<double> number1, std::optional<double> number2, double strumTime) {
        (void)eventName, (void)value1, (void)value2, (void)number1, (void)number2, (void)strumTime;
    }
    // True while the stage hides the whole screen (a curtain before its show starts): the
    // play screen's error lines wait for the player to see them.
    virtual bool hidesTheScreen() const { return false; }
    // `event` is the play screen's queued event (strumTime, event, value1, value2).
    virtual void eventPushed(const runtime::Dynamic& event) { (void)event; }
    virtual void eventPushedUnique(const runtime::Dynamic& event) { (void)event; }

    void add(const runtime::Ref<flixel::FlxBasic>& object);
    void remove(const runtime::Ref<flixel::FlxBasic>& object);
    void insert(int32_t position, const runtime::Ref<flixel::FlxBasic>& object);
    void addBehindGF(const runtime::Ref<flixel::FlxBasic>& object);
    void addBehindBF(const runtime::Ref<flixel::FlxBasic>& object);
    void addBehindDad(const runtime::Ref<flixel::FlxBasic>& object);
    void setDefaultGF(const std::string& name);
    void setStartCallback(const runtime::Dynamic& fn);
    void setEndCallback(const runtime::Dynamic& fn);
    bool startCountdown();
    bool endSong();
    void moveCameraSection();
    void moveCamera(bool opponent);
    void countdownTick(Countdown tick, int32_t counter);

protected:
    // A field of the host, or null when there is no host or it lacks the field.
    runtime::Dynamic hostField(const char* name) const;
    // Assigns a field of the host; a missing field raises the runtime's error.
    void setHostField(const char* name, const runtime::Dynamic& value);

private:
    void insertBehind(const char* groupField, const runtime::Ref<flixel::FlxBasic>& object);
};

}  // namespace backend
