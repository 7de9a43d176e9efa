/*
 * Turns chart data into linked note objects, walking sections and then entries in the order they
 * stand. Each entry becomes a head, followed directly in `out` by its sustain pieces, and every
 * new note is given the one before it as its predecessor. That order matters: a piece finds the
 * previous piece through the end of `out` and stretches it. Sections or entries that are not
 * arrays are skipped.
 */
#include "states/ChartNotes.h"

#include <cmath>

#include "backend/ByClassName.h"
#include "backend/ChartCheck.h"
#include "backend/ClientPrefs.h"
#include "backend/Conductor.h"
#include "backend/PlaySession.h"
#include "flixel/FlxG.h"
#include "states/PlaySupport.h"

namespace states::play {

using objects::Note;
using runtime::Dynamic;
using runtime::Ref;

// With the built-in list, 3 gives "Hurt Note", while -1 or 6 gives no type. A list entry that is
// not a string also gives none.
std::optional<std::string> chartNoteType(const Dynamic& type) {
    if (type.isString()) return runtime::toString(type);
    // Scripts may replace the editor's list; a game without the editor keeps the built-in one.
    static const Ref<runtime::ArrayObj> builtIn = runtime::makeArray({"", "Alt Animation", "Hey!", "Hurt Note", "GF Sing", "No Animation"});
    const Dynamic names = backend::byname::staticOf("states.editors.ChartingState", "noteTypeList");
    // `list` is a bare pointer, so `names` has to stay in scope while it is used.
    auto* list = names.as<runtime::ArrayObj>();
    if (!list) list = builtIn.get();
    const int32_t index = runtime::toInt(type);
    if (index < 0 || static_cast<size_t>(index) >= list->items.size()) return std::nullopt;
    const Dynamic name = list->items[static_cast<size_t>(index)];
    return name.isString() ? std::optional<std::string>(runtime::toString(name)) : std::nullopt;
}

void appendChartNotes(const Dynamic& chart, runtime::ArrayObj& out, const ChartNoteRules& rules,
                      const std::function<void(Note&)>& onHead) {
    using flixel::FlxG;
    const bool middleScroll = backend::ClientPrefs::data->middleScroll;
    const bool downScroll = backend::ClientPrefs::data->downScroll;
    const bool pixel = backend::PlaySession::isPixelStage();
    const double stepCrochet = backend::Conductor::stepCrochet;
    const double halfWidth = FlxG::width / 2.0;
    // Moves a note from its starting x to its side's lanes. With middle scroll on a 1280 wide
    // screen, the other side's lanes 0 and 1 move by 310 and lanes 2 and 3 by 310 + 640 + 25 =
    // 975, which leaves the middle free.
    const auto shiftForSide = [&](Note& n) {
        if (n.mustPress)
            n.set_x(n.get_x() + halfWidth);
        else if (middleScroll) {
            n.set_x(n.get_x() + 310);
            if (n.noteData > 1) n.set_x(n.get_x() + halfWidth + 25);
        }
    };
    // Null only while `out` is empty; if the caller passes earlier notes, the first new one links
    // to the last of those.
    const auto last = [&out]() -> Ref<Note> { return out.items.empty() ? Ref<Note>() : Ref<Note>(out.items.back().as<Note>()); };

    auto* sections = field(chart, "notes").as<runtime::ArrayObj>();
    for (size_t s = 0; sections && s < sections->items.size(); ++s) {
        const Dynamic section = sections->items[s];
        auto* sectionNotes = field(section, "sectionNotes").as<runtime::ArrayObj>();
        if (!sectionNotes) continue;
        const bool mustHit = flag(section, "mustHitSection");
        const bool gfSection = rules.gfSections && flag(section, "gfSection");
        for (const Dynamic& entryValue : sectionNotes->items) {
            auto* entry = entryValue.as<runtime::ArrayObj>();
            if (!entry) continue;
            // Short entries read as null values instead of running past the array's end.
            const auto at = [entry](size_t i) { return i < entry->items.size() ? entry->items[i] : Dynamic(); };
            const double time = number(at(0));
            if (time < rules.startPos) continue;
            const double laneCode = number(at(1));
            // Codes 0 to 3 are the section's own side and 4 to 7 the other one. In a
            // `mustHitSection`, code 5 is lane 1 and not for the player.
            const auto lane = static_cast<int32_t>(std::fmod(laneCode, 4.0));
            const bool gottaHit = laneCode > 3 ? !mustHit : mustHit;

            auto head = runtime::make<Note>(time, lane, last(), false, false, rules.creator);
            head->mustPress = gottaHit;
            head->sustainLength = number(at(2));
            head->gfNote = gfSection && laneCode < 4;
            head->set_noteType(chartNoteType(at(3)));
            head->scrollFactor().set(0, 0);
            // The head goes in before its pieces so that the first piece finds it as predecessor.
            out.items.emplace_back(head);

            const auto pieces = backend::ChartCheck::holdPieces(head->sustainLength, stepCrochet);
            if (pieces > 0) {
                if (!head->tail) head->tail = runtime::makeArray();
                // The upper bound is included, so a count of 2 makes three pieces: for a note at
                // 1000 with steps of 150, at 1000, 1150 and 1300.
                for (int64_t k = 0; k <= pieces; ++k) {
                    Ref<Note> prev = last();
                    auto piece = runtime::make<Note>(time + stepCrochet * k, lane, prev, true, false, rules.creator);
                    piece->mustPress = gottaHit;
                    piece->gfNote = head->gfNote;
                    piece->set_noteType(head->get_noteType());
                    piece->scrollFactor().set(0, 0);
                    piece->parent = head;
                    out.items.emplace_back(piece);
                    head->tail->items.emplace_back(piece);
                    piece->correctionOffset = head->get_height() / 2;
                    if (!pixel) {
                        // Each pass sizes the piece before it, so the last piece of a hold keeps
                        // its own scale as the end. For the first piece `prev` is the head, which
                        // must not be stretched.
                        if (prev->isSustainNote) {
                            // The floor of 1 avoids a division by zero for a piece without a
                            // frame.
                            prev->scale().y *= Note::SUSTAIN_SIZE / static_cast<double>(std::max(1, prev->frameHeight));
                            prev->scale().y /= rules.playbackRate;
                            prev->updateHitbox();
                        }
                        if (downScroll) piece->correctionOffset = 0;
                    } else if (prev->isSustainNote) {
                        prev->scale().y /= rules.playbackRate;
                        prev->updateHitbox();
                    }
                    shiftForSide(*piece);
                }
            }
            // The head moves only after its pieces are made, and each piece was shifted by itself,
            // so neither gets the offset twice.
            shiftForSide(*head);
            if (onHead) onHead(*head);
        }
    }
}

}  // namespace states::play
