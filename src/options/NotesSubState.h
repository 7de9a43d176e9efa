#pragma once
// The note colour editor: the three colours of every lane (what the note shader puts in
// place of an image's red, green and blue), for normal and for pixel-art notes. One lane and
// one colour part are selected; the colour shows as three decimal values and six hex
// digits, and changes through the colour wheel (hue and saturation), the brightness bar,
// the palette image, typed hex digits, copy and paste through the clipboard, and a reset
// to the default. Every change goes straight into the settings record's lists (edited in
// place) and into the lanes' shared palettes, so the previews and later notes show it.
// Keyboard and mouse, or a gamepad whose left stick moves an on-screen pointer.
#include "backend/MusicBeatSubstate.h"
#include "flixel/group/FlxTypedGroup.h"
#include "flixel/text/FlxText.h"
#include "objects/Alphabet.h"
#include "objects/Note.h"
#include "objects/StrumNote.h"
#include "shaders/RGBPalette.h"

namespace options {

class NotesSubState : public backend::MusicBeatSubstate {
    LUMEN_OBJECT(NotesSubState)
    NotesSubState();

    bool onModeColumn = true;
    int32_t curSelectedMode = 0;
    int32_t curSelectedNote = 0;
    bool onPixel = false;
    runtime::Ref<runtime::ArrayObj> dataArray;
    runtime::Ref<flixel::FlxSprite> hexTypeLine;
    int32_t hexTypeNum = -1;
    double hexTypeVisibleTimer = 0;
    runtime::Ref<flixel::FlxSprite> copyButton;
    runtime::Ref<flixel::FlxSprite> pasteButton;
    runtime::Ref<flixel::FlxSprite> colorGradient;
    runtime::Ref<flixel::FlxSprite> colorGradientSelector;
    runtime::Ref<flixel::FlxSprite> colorPalette;
    runtime::Ref<flixel::FlxSprite> colorWheel;
    runtime::Ref<flixel::FlxSprite> colorWheelSelector;
    runtime::Ref<objects::Alphabet> alphabetR;
    runtime::Ref<objects::Alphabet> alphabetG;
    runtime::Ref<objects::Alphabet> alphabetB;
    runtime::Ref<objects::Alphabet> alphabetHex;
    runtime::Ref<flixel::FlxSprite> modeBG;
    runtime::Ref<flixel::FlxSprite> notesBG;
    runtime::Ref<flixel::FlxSprite> controllerPointer;
    bool _lastControllerMode = false;
    runtime::Ref<flixel::text::FlxText> tipTxt;
    int32_t _storedColor = 0;
    bool changingNote = false;
    runtime::Ref<flixel::FlxSprite> holdingOnObj;
    runtime::Ref<runtime::MapObj> allowedTypeKeys;
    runtime::Ref<flixel::FlxSprite> skinNote;
    runtime::Ref<flixel::group::FlxTypedGroup> modeNotes;
    runtime::Ref<flixel::group::FlxTypedGroup> myNotes;
    runtime::Ref<objects::Note> bigNote;

    void update(double elapsed) override;
    void spawnNotes();
    void updateNotes(bool instant = false);
    void updateColors(std::optional<int32_t> specific = std::nullopt);
    int32_t getShaderColor() const;
    void setShaderColor(int32_t value);
    runtime::Ref<shaders::RGBPalette> getShader() const;
    void changeSelectionMode(int32_t change = 0);
    void changeSelectionNote(int32_t change = 0);
    runtime::Ref<objects::Alphabet> makeColorAlphabet(double x = 0, double y = 0);
    bool pointerOverlaps(const runtime::Ref<flixel::FlxBasic>& object) const;
    double pointerX() const;
    double pointerY() const;
    runtime::Ref<flixel::math::FlxPoint> pointerFlxPoint() const;
    void updateTip();
    void centerHexTypeLine();

private:
    void toggleSet();
    void pressTools();
    void dragOrRelease();
    // The colour of the point under the pointer on the wheel or gradient being held.
    void dragTo();
    void typeHex(double elapsed);
    void copyPaste(bool moved, bool pressed);
    void resetColor();
    void followLane(int32_t lane);
    objects::StrumNote* receptor(int32_t lane) const;
    bool switchedToPad_ = false;
    bool pointerMoved_ = false;
    bool pointerPressed_ = false;
};

}  // namespace options
