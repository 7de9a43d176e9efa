/*
 * Builds an arrow or hold piece, decides when it can be hit, and moves it along its strum line.
 * The constructor makes the palette before set_texture, which runs reloadNote and one of the two
 * animation loaders, and then links the note to the one before it. During play update sets the hit
 * flags from the song position, followStrumNote places the note and clipToStrumNote cuts a hold at
 * the strum. Palettes per lane, the last skin's frames and the last skin name found are shared
 * between notes; destroying a note drops the last two.
 */
#include "objects/Note.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/Mods.h"
#include "backend/MusicBeatState.h"
#include "backend/NoteTypesConfig.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "backend/animation/LumenAnimationController.h"
#include "objects/StrumNote.h"
#include "runtime/Access.h"
#include "runtime/Log.h"
#include "runtime/Prefetch.h"
#include "runtime/StringTools.h"
#include "runtime/Values.h"

namespace objects {

using backend::ClientPrefs;
using backend::Paths;
using backend::PlaySession;
using runtime::Dynamic;
using runtime::Ref;
using runtime::Symbol;

// The names are the stems of the animation names ("purpleScroll", "bluehold") and of the frame
// prefixes in the atlas, so a changed entry needs a sheet that uses the new name.
runtime::Ref<runtime::ArrayObj> Note::colArray = runtime::makeArray({"purple", "blue", "green", "red"});
// 112 pixels: the width of a 160-pixel frame at scale 0.7, and the distance from one lane to the
// next.
double Note::swagWidth = 160 * 0.7;
int32_t Note::SUSTAIN_SIZE = 44;
std::string Note::defaultNoteSkin = "noteSkins/NOTE_assets";
// Indexed by lane and filled when a lane is first asked for, so notes in one lane start from the
// same palette.
runtime::Ref<runtime::ArrayObj> Note::globalRgbShaders = runtime::makeArray();
// The last skin name whose file was found; reloadNote skips the file check when it meets the name
// again.
std::string Note::_lastValidChecked;

namespace {

bool chartDisablesRGB() { return runtime::isTrue(PlaySession::chartField("disableNoteRGB")); }

// A colour of a settings triple; a missing element is 0 (transparent black).
int32_t tripleAt(const runtime::ArrayObj& triple, int i) { return runtime::toInt(triple.get(i)); }

// Every note of a skin loads the same sheet, and finding its files costs more than the rest
// of making a note; the last sheet is kept until a note is destroyed, like _lastValidChecked.
struct LastSkin {
    // The mod directory is part of the key, since the same skin name can lead to another file in
    // another mod.
    std::string name, modDirectory;
    Ref<flixel::graphics::frames::FlxAtlasFrames> frames;
};

LastSkin& lastSkin() {
    static LastSkin last;
    return last;
}

Ref<flixel::graphics::frames::FlxAtlasFrames> skinFrames(const std::string& name) {
    LastSkin& last = lastSkin();
    const auto* graphic = last.frames ? last.frames->parent.get() : nullptr;
    // The kept frames count only while their graphic is alive. After a failed load there is no
    // graphic, so the next note tries again.
    if (graphic && !graphic->isDestroyed() && last.name == name && last.modDirectory == backend::Mods::currentModDirectory) return last.frames;
    last = {name, backend::Mods::currentModDirectory, Paths::getSparrowAtlas(name)};
    return last.frames;
}

}  // namespace

Note::Note(double time, int32_t lane, Ref<Note> prev, bool sustainNote, bool editor, Dynamic createdFrom)
    : FlxSprite(0, 0), extraData(runtime::make<runtime::MapObj>(runtime::MapObj::Flavor::String)), tail(runtime::makeArray()) {
    // This controller must be in place before the skin is loaded, because the animations are added
    // to it.
    set_animation(runtime::make<backend::animation::LumenAnimationController>(this));
    const auto& prefs = *ClientPrefs::data;
    antialiasing = prefs.antialiasing;

    noteSplashData = runtime::makeAnon();
    noteSplashData->set(Symbol("disabled"), false);
    noteSplashData->set(Symbol("texture"), nullptr);
    noteSplashData->set(Symbol("useGlobalShader"), false);
    noteSplashData->set(Symbol("useRGBShader"), !chartDisablesRGB());
    noteSplashData->set(Symbol("antialiasing"), !PlaySession::isPixelStage());
    noteSplashData->set(Symbol("r"), -1);
    noteSplashData->set(Symbol("g"), -1);
    noteSplashData->set(Symbol("b"), -1);
    noteSplashData->set(Symbol("a"), prefs.splashAlpha);

    // createdFrom is read further down for its songSpeed, which stretches the hold pieces.
    if (createdFrom.isNull()) createdFrom = Dynamic(PlaySession::host);
    // No counted reference to this note may be made and dropped before something holds it
    // (the count would fall back to 0), so the self links are kept as raw pointers here.
    if (prev.get() != this) prevNote_ = prev;
    isSustainNote = sustainNote;
    inEditor = editor;
    moves = false;

    x += PlaySession::strumX(prefs.middleScroll) + 50;
    // Starts the note far above its place; followStrumNote sets the real position later.
    y -= 2000;
    strumTime = time;
    // The editor works with the chart's own times, so the user's offset is left out there.
    if (!inEditor) strumTime += prefs.noteOffset;

    noteData = lane;
    // A negative lane gets no palette, skin or lane position, so code that uses rgbShader has to
    // check for it.
    if (lane > -1) {
        // The palette reference holds this note, which makes the skin loading below safe.
        rgbShader = runtime::make<shaders::RGBShaderReference>(Ref<FlxSprite>(this), initializeGlobalRGBShader(lane));
        // The empty name makes reloadNote take the chart's skin or the default one.
        set_texture(std::string());
        if (chartDisablesRGB()) rgbShader->set_enabled(false);
        x += swagWidth * lane;
        if (!isSustainNote && lane < colArray->length()) playAnim(colorName(lane) + "Scroll");
    }

    Note* previous = prevNote_ ? prevNote_.get() : this;
    // A note without a predecessor is its own previous and next note. Otherwise the predecessor's
    // next link moves from itself to this note, which keeps the chain joined in both directions.
    if (previous == this) nextIsSelf_ = true;
    else {
        previous->nextIsSelf_ = false;
        previous->nextNote_ = Ref<Note>(this);
    }

    if (!isSustainNote) {
        centerOffsets(false);
        origin().set(frameWidth * 0.5, frameHeight * 0.5);
    } else {
        const bool pixel = PlaySession::isPixelStage();
        set_alpha(0.6);
        multAlpha = 0.6;
        hitsoundDisabled = true;
        if (prefs.downScroll) set_flipY(true);

        // Half the width is added before the end piece is chosen and half the new width taken off
        // after updateHitbox, which centres the narrower piece in the lane. Widths of 112 and 36
        // give 56 - 18 = 38.
        offsetX += width / 2;
        copyAngle = false;
        playAnim(colorName(noteData) + "holdend");
        updateHitbox();
        offsetX -= width / 2;
        if (pixel) offsetX += 30;

        if (previous->isSustainNote) {
            // Each new hold piece starts as the end cap and turns the piece before it into a body,
            // so the cap stays on the last one.
            previous->playAnim(colorName(previous->noteData) + "hold");
            // A body is stretched to cover one step at the song's speed: a stepCrochet of 150 and
            // a speed of 2 give a factor of 1.5 * 1.05 * 2 = 3.15.
            previous->scale().y *= backend::Conductor::stepCrochet / 100 * 1.05;
            Dynamic speed;
            if (!createdFrom.isNull() && runtime::tryGetField(createdFrom, Symbol("songSpeed"), speed) && speed.isNumber())
                previous->scale().y *= runtime::toFloat(speed);
            if (pixel) {
                previous->scale().y *= 1.19;
                if (height != 0) previous->scale().y *= 6 / height;
            }
            // Brings the height in line with the new scale.
            previous->updateHitbox();
        }
        if (pixel) {
            // reloadNote put scale.y back to its value from before the zoom, so the vertical zoom
            // has to be applied here.
            scale().y *= PlaySession::daPixelZoom;
            updateHitbox();
        }
        // Removes the early part of the window: a hold piece can be hit only once the song has
        // passed its time.
        earlyHitMult = 0;
    }
    x += offsetX;
}

Ref<Note> Note::get_prevNote() const { return Ref<Note>(const_cast<Note*>(&previous())); }

Ref<Note> Note::set_prevNote(Ref<Note> note) {
    // A link to itself is stored as null, since a counted reference to itself would keep the note
    // alive for good. get_prevNote gives the self link back.
    prevNote_ = note.get() == this ? nullptr : note;
    return get_prevNote();
}

// There are three states: the flag stands for the note itself, otherwise the stored note is
// returned, which may be null.
Ref<Note> Note::get_nextNote() const { return nextIsSelf_ ? Ref<Note>(const_cast<Note*>(this)) : nextNote_; }

Ref<Note> Note::set_nextNote(Ref<Note> note) {
    nextIsSelf_ = note.get() == this;
    nextNote_ = nextIsSelf_ ? nullptr : note;
    return note;
}

// The splash sheet and the colours are reset on every assignment, while the type's own settings
// are applied only when the value changes. A note with a negative lane never stores a type.
std::optional<std::string> Note::set_noteType(const std::optional<std::string>& value) {
    const Dynamic chart = PlaySession::chart;
    if (chart.isNull()) {
        noteSplashData->set(Symbol("texture"), "noteSplashes");
    } else {
        // A chart without the key leaves the texture absent, so the splash takes the chart's or the default sheet.
        const Dynamic skin = PlaySession::chartField("splashSkin");
        noteSplashData->set(Symbol("texture"), skin.isNull() ? Dynamic() : Dynamic(runtime::toString(skin)));
    }
    defaultRGB();

    if (noteData > -1 && value != noteType_) {
        const std::string v = value.value_or("");
        if (value && v == "Hurt Note") {
            // Depends on mustPress, which therefore has to be set before the type.
            ignoreNote = mustPress;
            rgbShader->set_r(static_cast<int32_t>(0xFF101010));
            rgbShader->set_g(static_cast<int32_t>(0xFFFF0000));
            rgbShader->set_b(static_cast<int32_t>(0xFF990022));
            noteSplashData->set(Symbol("r"), static_cast<int32_t>(0xFFFF0000));
            noteSplashData->set(Symbol("g"), static_cast<int32_t>(0xFF101010));
            noteSplashData->set(Symbol("texture"), "noteSplashes/noteSplashes-electric");
            lowPriority = true;
            missHealth = isSustainNote ? 0.25 : 0.1;
            hitCausesMiss = true;
            hitsound = "cancelMenu";
            hitsoundChartEditor = false;
        } else if (value && v == "Alt Animation") {
            animSuffix = "-alt";
        } else if (value && v == "No Animation") {
            noAnimation = true;
            noMissAnimation = true;
        } else if (value && v == "GF Sing") {
            gfNote = true;
        }
        // Runs after the built-in types, so the type's own data has the last word on the fields it
        // sets.
        if (value && v.size() > 1) backend::NoteTypesConfig::applyNoteTypeData(Dynamic(this), v);
        if (hitsound != "hitsound" && !hitsound.empty() && ClientPrefs::data->hitsoundVolume > 0) Paths::sound(hitsound);
        noteType_ = value;
    }
    return value;
}

// Gives null when there is no colour set, the lane is negative or the entry is not a list; callers
// then leave the colours as they are.
Ref<runtime::ArrayObj> Note::laneColors(int32_t lane) {
    const auto& prefs = *ClientPrefs::data;
    const Ref<runtime::ArrayObj>& set = PlaySession::isPixelStage() ? prefs.arrowRGBPixel : prefs.arrowRGB;
    if (!set || lane < 0) return nullptr;
    // Lanes past the settings' four take the colours of the lane they share a colour name with.
    const Dynamic triple = set->get(lane < set->length() ? lane : lane % 4);
    return Ref<runtime::ArrayObj>(triple.as<runtime::ArrayObj>());
}

std::string Note::colorName(int32_t lane) {
    const int32_t n = colArray->length();
    if (n == 0) return "";
    // The double remainder also wraps negative lanes: with four names, lane 5 gives 1 (blue) and
    // lane -1 gives 3 (red).
    return runtime::toString(colArray->get(((lane % n) + n) % n));
}

void Note::defaultRGB() {
    if (!rgbShader || noteData < 0) return;
    auto triple = laneColors(noteData);
    if (!triple) return;
    rgbShader->set_r(tripleAt(*triple, 0));
    rgbShader->set_g(tripleAt(*triple, 1));
    rgbShader->set_b(tripleAt(*triple, 2));
}

// Returns the lane's shared palette, making it at the first request. A negative lane gets a new
// one that is not stored.
Ref<shaders::RGBPalette> Note::initializeGlobalRGBShader(int32_t lane) {
    if (lane < 0) return runtime::make<shaders::RGBPalette>();
    if (!globalRgbShaders) globalRgbShaders = runtime::makeArray();
    Ref<shaders::RGBPalette> palette(globalRgbShaders->get(lane).as<shaders::RGBPalette>());
    if (palette) return palette;
    palette = runtime::make<shaders::RGBPalette>();
    globalRgbShaders->set(lane, Dynamic(palette));
    // The colours are read from the settings only when the palette is made; an existing palette is
    // returned above without being recoloured.
    if (auto triple = laneColors(lane)) {
        palette->set_r(tripleAt(*triple, 0));
        palette->set_g(tripleAt(*triple, 1));
        palette->set_b(tripleAt(*triple, 2));
    }
    return palette;
}

void Note::update(double elapsed) {
    FlxSprite::update(elapsed);
    const double P = backend::Conductor::songPosition, S = backend::Conductor::safeZoneOffset, T = strumTime;
    if (mustPress) {
        // With the song at 1000, a zone of 160 and both factors at 1, notes strictly between 840
        // and 1160 can be hit. An unhit note before 840 is too late, and nothing in this method
        // clears that flag again.
        canBeHit = T > P - S * lateHitMult && T < P + S * earlyHitMult;
        if (T < P - S && !wasGoodHit) tooLate = true;
    } else {
        canBeHit = false;
        if (T < P + S * earlyHitMult) {
            if (isSustainNote) {
                // The opponent's hold piece counts as hit once the note before it was, so a hold
                // carries on from its head; a plain note counts as hit when its time comes.
                if (previous().wasGoodHit) wasGoodHit = true;
            } else if (T <= P) {
                wasGoodHit = true;
            }
        }
    }
    // A missed note is dimmed to 0.3, but one that is already fainter is not brought back up.
    if (tooLate && !inEditor && get_alpha() > 0.3) set_alpha(0.3);
}

void Note::fetchParts(int depth) const {
    FlxSprite::fetchParts(depth);
    if (depth == 0) {
        // Past the lines a group fetches ahead of each member: every note reads its speed,
        // a hold piece the note before it, whose field is not read here before it comes in.
        runtime::fetchForRead(&multSpeed_);
        runtime::fetchForRead(&prevNote_);
        if (isSustainNote) runtime::fetchForRead(clipRect_.get());
        return;
    }
    // A hold piece also reads whether the note before it was hit.
    if (isSustainNote && prevNote_) runtime::fetchForRead(&prevNote_->wasGoodHit);
}

void Note::followStrumNote(const Ref<StrumNote>& strum, double, double songSpeed) {
    if (!strum) return;
    // 0.45 pixels per millisecond at speed 1: a note 1000 ms ahead at speed 2 is 900 pixels away.
    // The value is negative before the hit, and the next line turns the sign for upward scrolling
    // so that notes come from below.
    distance = (backend::Conductor::songPosition - strumTime) * 0.45 * songSpeed * multSpeed_;
    if (!strum->downScroll) distance = -distance;
    double cos, sin;
    strum->directionTrig(cos, sin);
    // A direction of 90 is the plain vertical lane, which adds no rotation.
    if (copyAngle) set_angle(strum->direction - 90 + strum->get_angle() + offsetAngle);
    if (copyAlpha) set_alpha(strum->get_alpha() * multAlpha);
    if (copyX) set_x(strum->get_x() + offsetX + cos * distance);
    if (copyY) {
        double ny = strum->get_y() + offsetY + correctionOffset + sin * distance;
        if (strum->downScroll && isSustainNote) {
            if (PlaySession::isPixelStage()) ny -= PlaySession::daPixelZoom * 9.5;
            // The position is a piece's top edge, but with downward scrolling its lower end
            // belongs at the middle of the strum. It moves up by its drawn height less half a
            // lane: 44 * 3 - 56 = 76 pixels.
            ny -= frameHeight * scale().y - swagWidth * 0.5;
        }
        set_y(ny);
    }
}

// Hides the part of a hold piece that has already passed the middle of the strum. It uses the
// current position, so followStrumNote should run first.
void Note::clipToStrumNote(const Ref<StrumNote>& strum) {
    if (!strum) return;
    const double centre = strum->get_y() + offsetY + swagWidth / 2;
    if (!isSustainNote || !(mustPress || !ignoreNote)) return;
    // The opponent's pieces are cut in any case. The player's are cut once hit, or when the note
    // before was hit and this one cannot be hit now; a missed hold runs past the strum whole.
    if (!(!mustPress || wasGoodHit || (previous().wasGoodHit && !canBeHit))) return;
    // An existing rectangle is reused, which avoids making a new one in every frame.
    Ref<flixel::math::FlxRect> rect = get_clipRect();
    if (!rect) rect = runtime::make<flixel::math::FlxRect>(0, 0, frameWidth, frameHeight);
    const double sy = scale().y, sx = scale().x;
    if (strum->downScroll) {
        if (y - offset().y * sy + height >= centre) {
            rect->width = frameWidth;
            // The rectangle is in unscaled frame pixels, hence the division. With y = 100, a
            // centre of 160, a scale of 3 and a 44-pixel frame, 20 rows stay, starting at row 24:
            // the piece is flipped, so its last rows are drawn on top.
            rect->height = sy != 0 ? (centre - y) / sy : 0;
            rect->y = frameHeight - rect->height;
        }
    } else if (y + offset().y * sy <= centre) {
        // Here the top is cut off. With y = 100, a centre of 160, a scale of 2 and a height of
        // 200, the cut is 30 rows deep and 100 - 30 = 70 rows remain.
        rect->y = sy != 0 ? (centre - y) / sy : 0;
        rect->width = sx != 0 ? width / sx : 0;
        rect->height = (sy != 0 ? height / sy : 0) - rect->y;
    }
    set_clipRect(rect);
}

double Note::set_multSpeed(double value) {
    // A factor of 0 cannot be scaled back from; keep the pieces as they are then.
    if (multSpeed_ != 0 && std::isfinite(value / multSpeed_)) resizeByRatio(value / multSpeed_);
    multSpeed_ = value;
    return value;
}

void Note::resizeByRatio(double ratio) {
    auto anim = animation().get_curAnim();
    if (!isSustainNote || !anim) return;
    const std::string& name = anim->name;
    // The end cap keeps its shape at any speed; only bodies are stretched.
    if (name.size() >= 3 && name.compare(name.size() - 3, 3, "end") == 0) return;
    scale().y *= ratio;
    updateHitbox();
}

Ref<flixel::math::FlxRect> Note::set_clipRect(Ref<flixel::math::FlxRect> rect) {
    // Clipped once, from the animation's frame: held pieces set their rectangle every frame.
    if (!frames_) return FlxSprite::set_clipRect(std::move(rect));
    clipRect_ = std::move(rect);
    set_frame(frames_->getByIndex(animation().get_frameIndex()));
    return clipRect_;
}

std::optional<std::string> Note::set_texture(const std::optional<std::string>& value) {
    // An unchanged name skips the costly reload.
    if (value != texture_) reloadNote(value, std::string());
    texture_ = value;
    return value;
}

// Gives an empty string for the default skin. Other names are trimmed, put in lower case and
// joined with underscores: " My Skin" becomes "-my_skin".
std::string Note::getNoteSkinPostfix() {
    const std::string& skin = ClientPrefs::data->noteSkin;
    if (skin == ClientPrefs::defaultData->noteSkin) return "";
    std::string s = runtime::StringTools::trim(skin);
    for (char& c : s) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "-" + s;
}

// Loads the sheet for the current stage while keeping what the note was doing: the running
// animation and, for a hold piece, its stretch are saved first and put back at the end.
void Note::reloadNote(const std::optional<std::string>& textureArg, const std::optional<std::string>& postfixArg) {
    const std::string tex = textureArg.value_or(""), postfix = postfixArg.value_or("");
    std::string name = tex + postfix;
    // A given texture comes first, then the chart's arrowSkin, then the default. The postfix
    // argument is not added to the chart's name.
    if (tex.empty()) {
        const Dynamic skin = PlaySession::chartField("arrowSkin");
        name = skin.isNull() ? "" : runtime::toString(skin);
        if (name.empty()) name = defaultNoteSkin + postfix;
    }

    auto cur = animation().get_curAnim();
    // Copied as text, because new frames discard the old animations.
    const std::string lastAnim = cur ? cur->name : std::string();
    const double lastScaleY = scale().y;

    const bool pixel = PlaySession::isPixelStage();
    std::string P = getNoteSkinPostfix();
    const std::string candidate = name + P;
    const std::string folder = pixel ? "pixelUI/" : "";
    std::string skin = name;
    if (candidate == _lastValidChecked || Paths::fileExists("images/" + folder + candidate + ".png", "IMAGE")) {
        skin = candidate;
        _lastValidChecked = candidate;
    } else {
        // The user's skin has no file for this name, so the pixel path below must not use its
        // suffix either.
        P.clear();
    }

    if (pixel) {
        const bool ends = isSustainNote;
        auto graphic = Paths::image("pixelUI/" + name + (ends ? "ENDS" : "") + P);
        if (graphic) {
            const int32_t rows = ends ? 2 : 5;
            // The sheet has four columns, one per lane, with two rows for hold pieces and five for
            // arrows: an arrow sheet 68 wide is cut into frames of 17.
            loadGraphic(Dynamic(graphic), true, graphic->get_width() / 4, graphic->get_height() / rows, false, "");
            if (ends) originalHeight = graphic->get_height() / 2.0;
        } else {
            LUMEN_LOG("Note skin not found: pixelUI/" + name + (ends ? "ENDS" : "") + P);
        }
        // A height of 0 keeps the proportions.
        setGraphicSize(static_cast<int32_t>(width * PlaySession::daPixelZoom), 0);
        loadPixelNoteAnims();
        antialiasing = false;
        if (isSustainNote) {
            // Takes back the shift of the last load before applying the new one, so that repeated
            // reloads do not add up. With a width of 9 and a zoom of 6, the shift is (9 - 7) * 3 =
            // 6.
            offsetX += _lastNoteOffX;
            _lastNoteOffX = (width - 7) * (PlaySession::daPixelZoom / 2);
            offsetX -= _lastNoteOffX;
        }
    } else {
        set_frames(skinFrames(skin));
        loadNoteAnims();
        if (!isSustainNote) {
            centerOffsets(false);
            centerOrigin();
        }
    }
    // The resizing above set both scales; a hold piece needs its own length back.
    if (isSustainNote) scale().y = lastScaleY;
    updateHitbox();
    // Forced, so that it starts on the new frames; playAnim ignores a name the new skin lacks.
    if (!lastAnim.empty()) playAnim(lastAnim, true);
}

void Note::loadNoteAnims() {
    const std::string c = colorName(noteData);
    if (isSustainNote) {
        // Purple's end cap is looked for under a second word order too, and only if the sheet has
        // such frames. Both spellings end up under one animation name.
        attemptToAddAnimationByPrefix("purpleholdend", "purple end hold", 24, true);
        animation().addByPrefix(c + "holdend", c + " hold end", 24, true, false, false);
        animation().addByPrefix(c + "hold", c + " hold piece", 24, true, false, false);
    } else {
        // The "0" matches the start of the frame number, so "purple0000" is taken and "purple hold
        // piece" is not.
        animation().addByPrefix(c + "Scroll", c + "0", 30, true, false, false);
    }
    setGraphicSize(static_cast<int32_t>(width * 0.7), 0);
    updateHitbox();
}

void Note::loadPixelNoteAnims() {
    const std::string c = colorName(noteData);
    // Wraps any lane into the four columns, also negative ones: -1 becomes 3.
    const int32_t lane = ((noteData % 4) + 4) % 4;
    if (isSustainNote) {
        animation().add(c + "holdend", {lane + 4}, 24, true, false, false);
        // The first row holds the bodies and the second the ends, so lane 2 uses frame 2 here and
        // frame 6 for its end.
        animation().add(c + "hold", {lane}, 24, true, false, false);
    } else {
        animation().add(c + "Scroll", {lane + 4}, 24, true, false, false);
    }
}

void Note::attemptToAddAnimationByPrefix(const std::string& name, const std::string& prefix, double framerate, bool doLoop) {
    if (animation().findByPrefixIndices(prefix).empty()) return;
    animation().addByPrefix(name, prefix, framerate, doLoop, false, false);
}

void Note::playAnim(const std::string& name, bool force) {
    // A missing animation is skipped and the current one goes on, so callers need not know what a
    // skin contains.
    if (animation().exists(name)) animation().play(name, force, false, 0);
}

void Note::destroy() {
    if (!isDestroyed()) {
        // Cut the links so chains and the palette reference can be freed.
        if (rgbShader) rgbShader->releaseOwner();
        prevNote_ = nullptr;
        nextNote_ = nullptr;
        nextIsSelf_ = false;
        parent = nullptr;
        // Empties the list but does not destroy the notes in it.
        if (tail) tail->items.clear();
        FlxSprite::destroy();
    }
    // Done even on a repeated call. The next note looks its skin up afresh, and the frames are not
    // held any longer than needed.
    _lastValidChecked = "";
    lastSkin() = {};
}

}  // namespace objects

LUMEN_CLASS(objects::Note, "objects.Note", flixel::FlxSprite) {
    using objects::Note;
    // The four defaults belong to the last arguments; time and lane must be given.
    b.constructor<double, int32_t, runtime::Ref<Note>, bool, bool, runtime::Dynamic>({nullptr, false, false, nullptr});
    b.staticVar<&Note::colArray>("colArray");
    b.staticVar<&Note::swagWidth>("swagWidth");
    b.staticVar<&Note::SUSTAIN_SIZE>("SUSTAIN_SIZE");
    b.staticVar<&Note::defaultNoteSkin>("defaultNoteSkin");
    b.staticVar<&Note::globalRgbShaders>("globalRgbShaders");
    b.staticVar<&Note::_lastValidChecked>("_lastValidChecked");
    b.var<&Note::extraData>("extraData");
    b.var<&Note::strumTime>("strumTime");
    b.var<&Note::noteData>("noteData");
    b.var<&Note::mustPress>("mustPress");
    b.var<&Note::canBeHit>("canBeHit");
    b.var<&Note::tooLate>("tooLate");
    b.var<&Note::wasGoodHit>("wasGoodHit");
    b.var<&Note::missed>("missed");
    b.var<&Note::ignoreNote>("ignoreNote");
    b.var<&Note::hitByOpponent>("hitByOpponent");
    b.var<&Note::noteWasHit>("noteWasHit");
    // Registered through the accessors, so that scripts see a note linked to itself and not the
    // null stored for it.
    b.property<&Note::get_prevNote, &Note::set_prevNote>("prevNote");
    b.property<&Note::get_nextNote, &Note::set_nextNote>("nextNote");
    b.var<&Note::spawned>("spawned");
    b.var<&Note::tail>("tail");
    b.var<&Note::parent>("parent");
    b.var<&Note::blockHit>("blockHit");
    b.var<&Note::sustainLength>("sustainLength");
    b.var<&Note::isSustainNote>("isSustainNote");
    b.property<&Note::get_noteType, &Note::set_noteType>("noteType");
    b.var<&Note::eventName>("eventName");
    b.var<&Note::eventLength>("eventLength");
    b.var<&Note::eventVal1>("eventVal1");
    b.var<&Note::eventVal2>("eventVal2");
    b.var<&Note::rgbShader>("rgbShader");
    b.var<&Note::inEditor>("inEditor");
    b.var<&Note::animSuffix>("animSuffix");
    b.var<&Note::gfNote>("gfNote");
    b.var<&Note::earlyHitMult>("earlyHitMult");
    b.var<&Note::lateHitMult>("lateHitMult");
    b.var<&Note::lowPriority>("lowPriority");
    b.var<&Note::noteSplashData>("noteSplashData");
    b.var<&Note::offsetX>("offsetX");
    b.var<&Note::offsetY>("offsetY");
    b.var<&Note::offsetAngle>("offsetAngle");
    b.var<&Note::multAlpha>("multAlpha");
    b.property<&Note::get_multSpeed, &Note::set_multSpeed>("multSpeed");
    b.var<&Note::copyX>("copyX");
    b.var<&Note::copyY>("copyY");
    b.var<&Note::copyAngle>("copyAngle");
    b.var<&Note::copyAlpha>("copyAlpha");
    b.var<&Note::hitHealth>("hitHealth");
    b.var<&Note::missHealth>("missHealth");
    b.var<&Note::rating>("rating");
    b.var<&Note::ratingMod>("ratingMod");
    b.var<&Note::ratingDisabled>("ratingDisabled");
    b.property<&Note::get_texture, &Note::set_texture>("texture");
    b.var<&Note::noAnimation>("noAnimation");
    b.var<&Note::noMissAnimation>("noMissAnimation");
    b.var<&Note::hitCausesMiss>("hitCausesMiss");
    b.var<&Note::distance>("distance");
    b.var<&Note::hitsoundDisabled>("hitsoundDisabled");
    b.var<&Note::hitsoundChartEditor>("hitsoundChartEditor");
    b.var<&Note::hitsound>("hitsound");
    b.var<&Note::_lastNoteOffX>("_lastNoteOffX");
    b.var<&Note::originalHeight>("originalHeight");
    b.var<&Note::correctionOffset>("correctionOffset");
    b.method<&Note::set_noteType>("set_noteType");
    b.method<&Note::defaultRGB>("defaultRGB");
    b.staticMethod<&Note::initializeGlobalRGBShader>("initializeGlobalRGBShader");
    b.method<&Note::update>("update");
    b.method<&Note::followStrumNote>("followStrumNote", {1.0});
    b.method<&Note::clipToStrumNote>("clipToStrumNote");
    b.method<&Note::set_multSpeed>("set_multSpeed");
    b.method<&Note::resizeByRatio>("resizeByRatio");
    b.method<&Note::set_clipRect>("set_clipRect");
    b.method<&Note::destroy>("destroy");
    b.method<&Note::set_texture>("set_texture");
    b.method<&Note::reloadNote>("reloadNote", {std::string(), std::string()});
    b.method<&Note::loadNoteAnims>("loadNoteAnims");
    b.method<&Note::loadPixelNoteAnims>("loadPixelNoteAnims");
    b.method<&Note::attemptToAddAnimationByPrefix>("attemptToAddAnimationByPrefix", {24.0, true});
    b.staticMethod<&Note::getNoteSkinPostfix>("getNoteSkinPostfix");
}
