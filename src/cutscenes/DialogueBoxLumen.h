#pragma once
// A conversation over the play screen: a pale veil fades in, one portrait per speaker
// slides in from its side, a speech bubble opens beside the speaker and each line is typed
// letter by letter. Accept completes the line being typed or moves to the next; after the
// last line the bubble closes backwards, everything fades and `finishThing` tells the owner.
//
// The dialogue file ("dialogue": a list of lines) is standard JSON. Members, in drawing
// order: the veil, the portraits, the bubble, the text; the box owns and destroys them.
// A null entry in the line list is passed over; with no line left the box closes.
#include <optional>
#include <string>
#include <vector>

#include "cutscenes/DialogueCharacter.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "objects/TypedAlphabet.h"
#include "runtime/ArrayObj.h"

namespace cutscenes {

class DialogueBoxLumen : public flixel::group::FlxSpriteGroup {
    LUMEN_OBJECT(DialogueBoxLumen)
    DialogueBoxLumen(const runtime::Dynamic& dialogueList, const std::optional<std::string>& song = std::nullopt);

    static int32_t DEFAULT_TEXT_X;
    static int32_t DEFAULT_TEXT_Y;
    static int32_t LONG_TEXT_ADD;
    static double LEFT_CHAR_X;
    static double RIGHT_CHAR_X;
    static double DEFAULT_CHAR_Y;

    runtime::Dynamic dialogueList;
    int32_t currentText = 0;
    std::vector<runtime::Ref<DialogueCharacter>> arrayCharacters;
    runtime::Ref<runtime::ArrayObj> textBoxTypes;
    runtime::Ref<flixel::FlxSprite> bgFade;
    runtime::Ref<flixel::FlxSprite> box;
    runtime::Ref<objects::TypedAlphabet> daText;
    int32_t scrollSpeed = 4000;
    double offsetPos = -600;
    int32_t lastCharacter = -1;
    std::string lastBoxType;
    bool dialogueEnded = false;
    bool ignoreThisFrame = true;
    std::string closeSound = "dialogueClose";
    double closeVolume = 1;
    runtime::Dynamic finishThing;
    runtime::Dynamic nextDialogueThing;
    runtime::Dynamic skipDialogueThing;

    // Reads a dialogue file (on disk, else from the asset library) inside the game's content
    // trees; a missing file or one that is not JSON raises an error naming the path.
    static runtime::Dynamic parseDialogue(const std::string& path);
    static void updateBoxOffsets(const runtime::Ref<flixel::FlxSprite>& box);
    // A talking portrait's frame rate for a typing delay: 24 at 0.05 s a letter, faster for
    // quicker typing, within 12 to 48.
    static double talkingFrameRate(double delay);
    void spawnCharacters();
    void startNextDialog();
    void update(double elapsed) override;

private:
    runtime::Ref<runtime::ArrayObj> lines() const;
    void beginClosing();
    void moveOpen(double elapsed);
    void moveClosing(double elapsed);
    // The bubble's animation name for its current type and side: p + t (+ "Open").
    std::optional<std::string> bubbleBase() const;
    void finishClosing();
};

}  // namespace cutscenes
