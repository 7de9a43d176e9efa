#pragma once
// One note of a chart, or one piece of the trail a held note leaves (a sustain piece).
//
// The play screen makes every note of a song ahead of time, moves each one against its
// lane's receptor (followStrumNote, clipToStrumNote) and reads canBeHit / tooLate, which
// update() recomputes from the song clock every frame.
//
// Links between notes (prevNote, nextNote, parent, tail) are counted references, so a
// chain keeps itself alive until destroy(), which cuts them; whoever makes notes destroys
// them. A note that is its own previous (or next) note holds no reference to itself.
// All notes of a lane share the lane's palette (globalRgbShaders) until one of them
// changes its own colours.
#include <optional>
#include <typeinfo>

#include "flixel/FlxSprite.h"
#include "runtime/AnonObj.h"
#include "runtime/ArrayObj.h"
#include "runtime/MapObj.h"
#include "shaders/RGBPalette.h"
#include "shaders/RGBShaderReference.h"

namespace objects {

class StrumNote;

class Note final : public flixel::FlxSprite {
    LUMEN_OBJECT(Note)
    // The object as a note, or null: an exact type test, cheaper than a cast in loops over notes.
    static Note* of(runtime::Object* o) { return o && typeid(*o) == typeid(Note) ? static_cast<Note*>(o) : nullptr; }
    // `createdFrom`: the object whose `songSpeed` stretches hold pieces (the play screen when null).
    Note(double strumTime, int32_t noteData, runtime::Ref<Note> prevNote = nullptr, bool sustainNote = false, bool inEditor = false,
         runtime::Dynamic createdFrom = nullptr);

    static runtime::Ref<runtime::ArrayObj> colArray;  // lane colour names
    static double swagWidth;
    static int32_t SUSTAIN_SIZE;
    static std::string defaultNoteSkin;
    static runtime::Ref<runtime::ArrayObj> globalRgbShaders;  // RGBPalette per lane
    static std::string _lastValidChecked;

    // Read by every frame's update and note loop: together at the front, so a note's frame
    // touches a few cache lines of it instead of one per field.
    double strumTime = 0;
    double earlyHitMult = 1.0;
    double lateHitMult = 1.0;
    double offsetX = 0;
    double offsetY = 0;
    double offsetAngle = 0;
    double multAlpha = 1.0;
    double distance = 2000;
    double correctionOffset = 0;
    int32_t noteData = 0;
    bool mustPress = false;
    bool canBeHit = false;
    bool tooLate = false;
    bool wasGoodHit = false;
    bool ignoreNote = false;
    bool hitByOpponent = false;
    bool blockHit = false;
    bool isSustainNote = false;
    bool inEditor = false;
    bool copyX = true;
    bool copyY = true;
    bool copyAngle = true;
    bool copyAlpha = true;

private:
    runtime::Ref<Note> prevNote_;  // null: this note itself
    double multSpeed_ = 1.0;

public:
    runtime::Ref<runtime::MapObj> extraData;
    bool missed = false;
    bool noteWasHit = false;
    bool spawned = false;
    runtime::Ref<runtime::ArrayObj> tail;
    runtime::Ref<Note> parent;
    double sustainLength = 0;
    std::string eventName;
    int32_t eventLength = 0;
    std::string eventVal1;
    std::string eventVal2;
    runtime::Ref<shaders::RGBShaderReference> rgbShader;
    std::string animSuffix;
    bool gfNote = false;
    bool lowPriority = false;
    runtime::Ref<runtime::AnonObj> noteSplashData;
    double hitHealth = 0.023;
    double missHealth = 0.0475;
    std::string rating = "unknown";
    double ratingMod = 0;
    bool ratingDisabled = false;
    bool noAnimation = false;
    bool noMissAnimation = false;
    bool hitCausesMiss = false;
    bool hitsoundDisabled = false;
    bool hitsoundChartEditor = true;
    std::string hitsound = "hitsound";
    double _lastNoteOffX = 0;
    double originalHeight = 6;

    runtime::Ref<Note> get_prevNote() const;
    runtime::Ref<Note> set_prevNote(runtime::Ref<Note> note);
    runtime::Ref<Note> get_nextNote() const;
    runtime::Ref<Note> set_nextNote(runtime::Ref<Note> note);
    std::optional<std::string> get_noteType() const { return noteType_; }
    std::optional<std::string> set_noteType(const std::optional<std::string>& value);
    std::optional<std::string> get_texture() const { return texture_; }
    std::optional<std::string> set_texture(const std::optional<std::string>& value);
    double get_multSpeed() const { return multSpeed_; }
    double set_multSpeed(double value);

    void defaultRGB();
    static runtime::Ref<shaders::RGBPalette> initializeGlobalRGBShader(int32_t noteData);
    // The settings' colour triple of a lane (pixel or normal set), or null.
    static runtime::Ref<runtime::ArrayObj> laneColors(int32_t noteData);
    // The colour name of a lane; lanes outside 0..3 wrap.
    static std::string colorName(int32_t noteData);

    void followStrumNote(const runtime::Ref<StrumNote>& strum, double fakeCrochet, double songSpeed = 1);
    void clipToStrumNote(const runtime::Ref<StrumNote>& strum);
    void resizeByRatio(double ratio);
    runtime::Ref<flixel::math::FlxRect> set_clipRect(runtime::Ref<flixel::math::FlxRect> rect) override;

    void reloadNote(const std::optional<std::string>& texture = std::string(), const std::optional<std::string>& postfix = std::string());
    void loadNoteAnims();
    void loadPixelNoteAnims();
    void attemptToAddAnimationByPrefix(const std::string& name, const std::string& prefix, double framerate = 24, bool doLoop = true);
    static std::string getNoteSkinPostfix();

    void update(double elapsed) override;
    void destroy() override;
    void fetchParts(int depth) const override;

private:
    // The previous note, read without a counted reference (which would write to it too).
    const Note& previous() const { return prevNote_ ? *prevNote_ : *this; }
    void playAnim(const std::string& name, bool force = false);
    runtime::Ref<Note> nextNote_;
    bool nextIsSelf_ = false;
    std::optional<std::string> noteType_;
    std::optional<std::string> texture_;
};

}  // namespace objects
