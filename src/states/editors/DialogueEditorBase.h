#pragma once
// What the dialogue editor and the dialogue portrait editor share: the preview of one
// portrait beside the speech bubble and a line typed letter by letter, placed as the dialogue
// box places them in play; the JSON file dialog; and the way back to the editor menu.
//
// The base is not registered for scripts: each editor registers these members itself, under
// the names its scripts know, so both classes keep their own member lists.
#include <string>

#include "backend/LumenCamera.h"
#include "backend/MusicBeatState.h"
#include "cutscenes/DialogueCharacter.h"
#include "flixel/text/FlxText.h"
#include "objects/TypedAlphabet.h"
#include "openfl/net/FileReference.h"
#include "runtime/ArrayObj.h"
#include "states/editors/EditorFileDialog.h"

namespace states::editors {

class DialogueEditorBase : public backend::MusicBeatState {
public:
    runtime::Ref<cutscenes::DialogueCharacter> character;
    runtime::Ref<flixel::FlxSprite> box;
    runtime::Ref<objects::TypedAlphabet> daText;
    runtime::Ref<flixel::text::FlxText> animText;
    int32_t curAnim = 0;
    runtime::Ref<runtime::ArrayObj> blockPressWhileTypingOn = runtime::makeArray();
    bool transitioning = false;
    runtime::Ref<openfl::net::FileReference> _file;
    EditorFileDialog files{_file};  // fills and empties _file; its outcomes are the screen's

    // Also lets go of a file dialog still open: its outcome then finds no screen to tell.
    void destroy() override;

protected:
    DialogueEditorBase() = default;

    // The game camera, grey; made here rather than by the base create so that it keeps its grey.
    runtime::Ref<backend::LumenCamera> initGreyCamera();
    // The portrait file's side: "left", "center" or "right".
    std::string side() const;
    // The portrait file's expression list, or null when it has none.
    runtime::ArrayObj* expressions() const;
    // Puts `character` where the dialogue box puts a portrait of its side, `origin` further on.
    void placeCharacter(double originX, double originY);
    // Back to the editor menu and its music; the frame loop then only runs the base.
    void leaveToEditorMenu();
    // The frame loop's first step. While leaving it runs the base frame alone and answers
    // false: the caller does nothing more. Otherwise it steps the portrait and answers true:
    // while the line types, a talking animation that ends starts again; once it is typed, the
    // portrait turns to its idle animation when the talking one ends or, with `idleAtOnce`,
    // straight away.
    bool beginFrame(double elapsed, bool idleAtOnce);

    // A text in the editors' outlined mono face, fixed on screen.
    static runtime::Ref<flixel::text::FlxText> outlinedText(double x, double y, double width, const std::string& text, int32_t size,
                                                           const char* align);
    // Gives `portrait` the sheet `image` and its file's animations, sized as the dialogue box sizes it.
    static void loadPortrait(cutscenes::DialogueCharacter& portrait, const std::string& image, double fileScale);
};

}  // namespace states::editors
