/*
 * Ties a stage to the current screen and passes its requests on to that screen. Attaching picks
 * the host, lists the stage with it and then runs the stage's own set-up. Most accessors look a
 * field up by name on the host at each call, and the display-list calls go to the host directly.
 * The song-control calls go to the play session's host instead, and only while onPlayState is set.
 * The last part registers all this for scripts.
 */
#include "backend/BaseStage.h"

#include "backend/MusicBeatState.h"
#include "backend/PlaySession.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxObject.h"
#include "flixel/FlxSprite.h"
#include "flixel/FlxSubState.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/system/frontEnds/LogFrontEnd.h"
#include "runtime/Access.h"
#include "runtime/ScriptException.h"

namespace backend {

using runtime::Dynamic;
using runtime::Ref;

namespace {

// The null test comes first because PlaySession::host may be null too, and two nulls would compare
// equal.
bool isPlayScreen(const Ref<MusicBeatState>& state) { return state && state == PlaySession::host; }

template <class T>
Ref<T> objectOf(const Dynamic& value) {
    return Ref<T>(value.as<T>());
}

// The play screen's instance, when it is the running one.
Dynamic playScreen() { return Dynamic(PlaySession::host); }

}  // namespace

BaseStage::BaseStage() = default;

// The order matters: the host is set and the stage is listed before create runs, so create can
// already use game, the forwarded fields and add. A stage that finds no host is destroyed, never
// gets its create call and is still returned, so a caller can tell the two outcomes apart by
// whether game is null.
Ref<BaseStage> BaseStage::attach(Ref<BaseStage> stage) {
    // Clears whatever the stage's constructor may have left in the counters, so create sees zero
    // in all of them.
    stage->curBeat = stage->curStep = stage->curSection = 0;
    stage->curDecBeat = stage->curDecStep = 0;
    stage->onPlayState = false;
    // Any other current screen counts as no host (the base state's own getState would throw).
    Ref<MusicBeatState> host(dynamic_cast<MusicBeatState*>(flixel::FlxG::state().get()));
    stage->set_game(host);
    if (!host) {
        flixel::FlxG::log()->warn(Dynamic("Invalid state for the stage added!"));
        stage->destroy();
        return stage;
    }
    // From here host and stage refer to each other, until destroy clears the stage's side.
    host->stages->items.emplace_back(Dynamic(stage));
    // Set before create, so a stage that switches one of these off in its create keeps that
    // choice.
    stage->exists = stage->active = stage->alive = stage->visible = true;
    stage->create();
    return stage;
}

// The play-screen test is made once, here. Assigning game directly, or changing PlaySession::host
// later, leaves onPlayState as it was, so a change of host has to come through this method.
Ref<MusicBeatState> BaseStage::set_game(Ref<MusicBeatState> value) {
    onPlayState = isPlayScreen(value);
    game = value;
    return value;
}

// Afterwards the forwarded reads give their empty values, the display-list and song-control calls
// do nothing, and the setters that write to the host throw.
void BaseStage::destroy() {
    game = nullptr;
    onPlayState = false;
    FlxBasic::destroy();
}

// A destroyed host counts as none, so a stage that outlives its screen reads null rather than the
// fields of a dead object.
Dynamic BaseStage::hostField(const char* name) const {
    Dynamic out;
    if (game && !game->isDestroyed()) runtime::tryGetField(Dynamic(game), name, out);
    return out;
}

// Stricter than reading: with no host this throws, where hostField quietly returns null.
void BaseStage::setHostField(const char* name, const Dynamic& value) {
    if (!game) runtime::throwError("Null Object Reference");
    runtime::setField(Dynamic(game), name, value);
}

bool BaseStage::get_paused() const { return runtime::isTrue(hostField("paused")); }
// A value that is not a string is turned into null, so callers need to handle only text or null.
Dynamic BaseStage::get_songName() const {
    Dynamic name = hostField("songName");
    return name.isString() ? name : Dynamic();
}
// This and the next getter read the play session's statics, not the host, so they answer the same
// with or without a host.
bool BaseStage::get_isStoryMode() const { return PlaySession::isStoryMode; }
bool BaseStage::get_seenCutscene() const { return PlaySession::seenCutscene; }
bool BaseStage::get_inCutscene() const { return runtime::isTrue(hostField("inCutscene")); }
// Returns the value passed in without reading the host again, unlike set_defaultCamZoom.
bool BaseStage::set_inCutscene(bool value) {
    setHostField("inCutscene", value);
    return value;
}
bool BaseStage::get_canPause() const { return runtime::isTrue(hostField("canPause")); }
bool BaseStage::set_canPause(bool value) {
    setHostField("canPause", value);
    return value;
}
Dynamic BaseStage::get_members() const { return hostField("members"); }
Ref<flixel::FlxSprite> BaseStage::get_boyfriend() const { return objectOf<flixel::FlxSprite>(hostField("boyfriend")); }
Ref<flixel::FlxSprite> BaseStage::get_dad() const { return objectOf<flixel::FlxSprite>(hostField("dad")); }
Ref<flixel::FlxSprite> BaseStage::get_gf() const { return objectOf<flixel::FlxSprite>(hostField("gf")); }
Ref<flixel::group::FlxSpriteGroup> BaseStage::get_boyfriendGroup() const {
    return objectOf<flixel::group::FlxSpriteGroup>(hostField("boyfriendGroup"));
}
Ref<flixel::group::FlxSpriteGroup> BaseStage::get_dadGroup() const { return objectOf<flixel::group::FlxSpriteGroup>(hostField("dadGroup")); }
Ref<flixel::group::FlxSpriteGroup> BaseStage::get_gfGroup() const { return objectOf<flixel::group::FlxSpriteGroup>(hostField("gfGroup")); }
Ref<flixel::FlxCamera> BaseStage::get_camGame() const { return objectOf<flixel::FlxCamera>(hostField("camGame")); }
Ref<flixel::FlxCamera> BaseStage::get_camHUD() const { return objectOf<flixel::FlxCamera>(hostField("camHUD")); }
Ref<flixel::FlxCamera> BaseStage::get_camOther() const { return objectOf<flixel::FlxCamera>(hostField("camOther")); }
// A missing or non-numeric zoom reads as 0, so check for that before dividing by it.
double BaseStage::get_defaultCamZoom() const {
    Dynamic zoom = hostField("defaultCamZoom");
    return zoom.isNumber() ? zoom.number() : 0;
}
// Reads the field back after writing, so the result is what the host holds by then.
double BaseStage::set_defaultCamZoom(double value) {
    setHostField("defaultCamZoom", value);
    return get_defaultCamZoom();
}
Ref<flixel::FlxObject> BaseStage::get_camFollow() const { return objectOf<flixel::FlxObject>(hostField("camFollow")); }

// With no host the object is simply not added, and no error is raised; remove and insert behave
// the same way.
void BaseStage::add(const Ref<flixel::FlxBasic>& object) {
    if (game) game->add(object);
}

// In Flixel the false means no splice: the slot is left null and later members keep their index.
void BaseStage::remove(const Ref<flixel::FlxBasic>& object) {
    if (game) game->remove(object, false);
}

void BaseStage::insert(int32_t position, const Ref<flixel::FlxBasic>& object) {
    if (game) game->insert(position, object);
}

// Inserting at the group's own index puts the object just before it, and earlier members are drawn
// first. With the group at index 5, the object is inserted at 5 and so lies behind it. The index
// is looked up at each call, since earlier insertions move the group. When the host has no such
// group, the position passed on is -1.
void BaseStage::insertBehind(const char* groupField, const Ref<flixel::FlxBasic>& object) {
    if (!game) return;
    Ref<flixel::FlxBasic> group = objectOf<flixel::FlxBasic>(hostField(groupField));
    insert(group ? game->indexOf(group) : -1, object);
}

void BaseStage::addBehindGF(const Ref<flixel::FlxBasic>& object) { insertBehind("gfGroup", object); }
void BaseStage::addBehindBF(const Ref<flixel::FlxBasic>& object) { insertBehind("boyfriendGroup", object); }
void BaseStage::addBehindDad(const Ref<flixel::FlxBasic>& object) { insertBehind("dadGroup", object); }

// Fills in gfVersion only when the chart lacks it or has it null or empty, so a version named by
// the chart wins. It writes into the session's chart itself, so whatever reads that chart
// afterwards sees the name. With no chart loaded it throws.
void BaseStage::setDefaultGF(const std::string& name) {
    Dynamic song = PlaySession::chart;
    if (song.isNull()) runtime::throwError("Null Object Reference");
    Dynamic current;
    runtime::tryGetField(song, "gfVersion", current);
    if (current.isNull() || (current.isString() && current.stringValue().empty())) runtime::setField(song, "gfVersion", Dynamic(name));
}

// The field is set on the play screen, not through game; on other screens the callback is dropped
// without an error.
void BaseStage::setStartCallback(const Dynamic& fn) {
    if (onPlayState) runtime::setField(playScreen(), "startCallback", fn);
}

void BaseStage::setEndCallback(const Dynamic& fn) {
    if (onPlayState) runtime::setField(playScreen(), "endCallback", fn);
}

// The && skips the call off the play screen, so false can mean either that no call was made or
// that the call's result was not true.
bool BaseStage::startCountdown() { return onPlayState && runtime::isTrue(runtime::callField(playScreen(), "startCountdown", {})); }

bool BaseStage::endSong() { return onPlayState && runtime::isTrue(runtime::callField(playScreen(), "endSong", {})); }

void BaseStage::moveCameraSection() {
    if (onPlayState) runtime::callField(playScreen(), "moveCameraSection", {});
}

// Goes through the play screen's field by name, with the flag as the single argument.
void BaseStage::moveCamera(bool opponent) {
    if (onPlayState) runtime::callField(playScreen(), "moveCamera", std::vector<Dynamic>{opponent});
}

// Ignores the tick and its counter.
void BaseStage::countdownTick(Countdown, int32_t) {}

}  // namespace backend

LUMEN_CLASS(backend::BaseStage, "backend.BaseStage", flixel::FlxBasic) {
    using backend::BaseStage;
    // Going through build means that a stage made by a script is attached and has had its create
    // call by the time the script receives it.
    b.constructor(+[](runtime::Args) -> runtime::Ref<runtime::Object> { return BaseStage::build<BaseStage>(); }, 0, 0);
    // Bound by hand so that a script's assignment goes through set_game and updates onPlayState; a
    // plain variable would change the host alone.
    b.property(
        "game", +[](runtime::Object* o) { return runtime::toDynamic(static_cast<BaseStage*>(o)->game); },
        +[](runtime::Object* o, const runtime::Dynamic& v) {
            static_cast<BaseStage*>(o)->set_game(runtime::fromDynamic<runtime::Ref<backend::MusicBeatState>>(v));
        });
    // Open to scripts as a plain variable, so a script can override the result of the play-screen
    // test until set_game next runs.
    b.var<&BaseStage::onPlayState>("onPlayState");
    // Properties given one accessor have no setter here; the three given two also write to the
    // host.
    b.property<&BaseStage::get_paused>("paused");
    b.property<&BaseStage::get_songName>("songName");
    b.property<&BaseStage::get_isStoryMode>("isStoryMode");
    b.property<&BaseStage::get_seenCutscene>("seenCutscene");
    b.property<&BaseStage::get_inCutscene, &BaseStage::set_inCutscene>("inCutscene");
    b.property<&BaseStage::get_canPause, &BaseStage::set_canPause>("canPause");
    b.property<&BaseStage::get_members>("members");
    b.property<&BaseStage::get_boyfriend>("boyfriend");
    b.property<&BaseStage::get_dad>("dad");
    b.property<&BaseStage::get_gf>("gf");
    b.property<&BaseStage::get_boyfriendGroup>("boyfriendGroup");
    b.property<&BaseStage::get_dadGroup>("dadGroup");
    b.property<&BaseStage::get_gfGroup>("gfGroup");
    b.property<&BaseStage::get_camGame>("camGame");
    b.property<&BaseStage::get_camHUD>("camHUD");
    b.property<&BaseStage::get_camOther>("camOther");
    b.property<&BaseStage::get_defaultCamZoom, &BaseStage::set_defaultCamZoom>("defaultCamZoom");
    b.property<&BaseStage::get_camFollow>("camFollow");
    b.var<&BaseStage::curBeat>("curBeat");
    b.var<&BaseStage::curDecBeat>("curDecBeat");
    b.var<&BaseStage::curStep>("curStep");
    b.var<&BaseStage::curDecStep>("curDecStep");
    b.var<&BaseStage::curSection>("curSection");
    // The accessors are registered a second time as methods, so scripts can also call them by
    // their get_ and set_ names.
    b.method<&BaseStage::set_game>("set_game");
    b.method<&BaseStage::get_paused>("get_paused");
    b.method<&BaseStage::get_songName>("get_songName");
    b.method<&BaseStage::get_isStoryMode>("get_isStoryMode");
    b.method<&BaseStage::get_seenCutscene>("get_seenCutscene");
    b.method<&BaseStage::get_inCutscene>("get_inCutscene");
    b.method<&BaseStage::set_inCutscene>("set_inCutscene");
    b.method<&BaseStage::get_canPause>("get_canPause");
    b.method<&BaseStage::set_canPause>("set_canPause");
    b.method<&BaseStage::get_members>("get_members");
    b.method<&BaseStage::get_boyfriend>("get_boyfriend");
    b.method<&BaseStage::get_dad>("get_dad");
    b.method<&BaseStage::get_gf>("get_gf");
    b.method<&BaseStage::get_boyfriendGroup>("get_boyfriendGroup");
    b.method<&BaseStage::get_dadGroup>("get_dadGroup");
    b.method<&BaseStage::get_gfGroup>("get_gfGroup");
    b.method<&BaseStage::get_camGame>("get_camGame");
    b.method<&BaseStage::get_camHUD>("get_camHUD");
    b.method<&BaseStage::get_camOther>("get_camOther");
    b.method<&BaseStage::get_defaultCamZoom>("get_defaultCamZoom");
    b.method<&BaseStage::set_defaultCamZoom>("set_defaultCamZoom");
    b.method<&BaseStage::get_camFollow>("get_camFollow");
    // The hooks are callable by name too; called on this base class itself, they do nothing.
    b.method<&BaseStage::create>("create");
    b.method<&BaseStage::createPost>("createPost");
    b.method<&BaseStage::beatHit>("beatHit");
    b.method<&BaseStage::stepHit>("stepHit");
    b.method<&BaseStage::sectionHit>("sectionHit");
    b.method<&BaseStage::onFocus>("onFocus");
    b.method<&BaseStage::onFocusLost>("onFocusLost");
    b.method<&BaseStage::closeSubState>("closeSubState");
    b.method<&BaseStage::openSubState>("openSubState");
    b.method<&BaseStage::eventCalled>("eventCalled");
    b.method<&BaseStage::eventPushed>("eventPushed");
    b.method<&BaseStage::eventPushedUnique>("eventPushedUnique");
    b.method<&BaseStage::add>("add");
    b.method<&BaseStage::remove>("remove");
    b.method<&BaseStage::insert>("insert");
    b.method<&BaseStage::addBehindGF>("addBehindGF");
    b.method<&BaseStage::addBehindBF>("addBehindBF");
    b.method<&BaseStage::addBehindDad>("addBehindDad");
    b.method<&BaseStage::setDefaultGF>("setDefaultGF");
    b.method<&BaseStage::setStartCallback>("setStartCallback");
    b.method<&BaseStage::setEndCallback>("setEndCallback");
    b.method<&BaseStage::startCountdown>("startCountdown");
    b.method<&BaseStage::endSong>("endSong");
    b.method<&BaseStage::moveCameraSection>("moveCameraSection");
    b.method<&BaseStage::moveCamera>("moveCamera");
    // Written out by hand because the first argument has to go through countdownFrom to become a
    // Countdown. Both arguments are indexed without a length test, which relies on the 2, 2 given
    // as the argument counts.
    b.method("countdownTick", +[](runtime::Object* o, runtime::Args a) -> runtime::Dynamic {
        static_cast<BaseStage*>(o)->countdownTick(backend::countdownFrom(a[0]), runtime::toInt(a[1]));
        return {};
    }, 2, 2);
}
