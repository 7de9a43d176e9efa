#pragma once
// Counted values free themselves when their last reference goes, except rings, which scripts
// make easily: `var a = []; a.push(a);`, two objects that refer to each other, a function kept
// in a variable it captures. Of the arrays, maps, anonymous objects, script functions, bound
// methods and captured locals gathered, and all they reach, breakRings empties those that
// nothing outside them refers to any longer, which frees them. Anything the game still holds,
// and all that it reaches, is left as it is; game objects are neither looked into nor touched.
//
// Two ways to gather. When a script ends, its host gathers what the script holds (its
// globals and top-level locals) before letting go, and breaks the rings after. While scripts
// run, the interpreter hands every local it drops (at the end of a block or a call, or
// written over) to noteDropped, which lists what the drop leaves alive in
// runtime::RingSuspects; collectWhenMany looks into that list once it is long, and each run
// of a top level ends by looking into what it listed. A ring let go of elsewhere (an item a
// game method removes from an array, a field written over) is found only when something it
// was in is dropped in one of those ways.
#include <unordered_map>
#include <vector>

#include "hscriptBase/LocalRecord.h"
#include "runtime/RingSuspects.h"

namespace hscriptBase {

class Interp;

class RingBreaker {
public:
    // Gathers the script values reachable from a root (held until breakRings).
    void add(const runtime::Dynamic& root);
    // What the script's interpreter holds: its globals, its top-level locals and the records
    // its log keeps.
    void addHeldBy(const Interp& interp);
    // Gathers the suspects listed since a mark (all by default), taking them off the list.
    void addSuspects(uint32_t since = 0);
    // Once the script has let go of its roots: empties every gathered value that only the
    // others still refer to, then lets go of all of them. Lists the suspects left alive again,
    // and answers how many values were left alive.
    size_t breakRings();

    // Before a record is dropped: lists what the drop leaves alive and may be in a ring, the
    // values something else holds too, and does the same for what the values it frees held.
    static void noteDropped(const runtime::Dynamic& value) {
        if (mayHoldOthers(value)) [[unlikely]]
            noteDroppedValues(value);
    }
    // Breaks the rings among the suspects when there are many: between two steps of a script.
    static void collectWhenMany() {
        if (runtime::RingSuspects::count() >= manySuspects_) [[unlikely]]
            collectSuspects();
    }
    // Breaks the rings among the suspects listed since a mark (all by default).
    static void collectSuspects(uint32_t since = 0);

private:
    static bool mayHoldOthers(const runtime::Dynamic& v) {
        return v.kind() >= runtime::ValueKind::Array && v.kind() <= runtime::ValueKind::Function;
    }
    static void noteDroppedValues(const runtime::Dynamic& value);
    // The index of a script value in found_, gathering it when it is new; -1 for other values.
    long gather(runtime::Object* o);
    std::vector<runtime::Ref<runtime::Object>> found_;
    std::unordered_map<const runtime::Object*, size_t> index_;
    std::vector<size_t> suspects_;  // the places in found_ of the suspects gathered
    static inline size_t manySuspects_ = 4096;
};

}  // namespace hscriptBase
