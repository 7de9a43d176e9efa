#pragma once
// Counted values free themselves when their last reference goes, except rings, which scripts
// make easily: `var a = []; a.push(a);`, two objects that refer to each other, a function kept
// in a variable it captures. When a script ends, its host gathers what the script holds (its
// globals and top-level locals) before letting go, and breaks the rings after: of the arrays,
// maps, anonymous objects, script functions and captured locals reachable from there, those
// that nothing outside them refers to any longer are emptied, which frees them. Anything
// the game still holds, and all that it reaches, is left as it is; game objects are neither
// looked into nor touched.
//
// The top level's locals go when its blocks end, long before the script does, so the
// interpreter gathers what they drop while the top level runs (values something else still
// holds then stay alive until it ends) and breaks those rings once it has run. A call's
// locals are not gathered: that would cost every call, and a hook's locals often reach the
// script's whole state. Rings dropped there, or by writing over a variable, are not found.
#include <unordered_map>
#include <vector>

#include "hscriptBase/Eval.h"

namespace hscriptBase {

class RingBreaker {
public:
    // Gathers the script values reachable from a root (held until breakRings).
    void add(const runtime::Dynamic& root);
    void add(const Slot& slot);
    // What the script's interpreter holds: its globals, its top-level locals and the records
    // its undo log keeps.
    void addHeldBy(const Interp& interp);
    // Before a record is dropped: gathers what the drop leaves alive and may be in a ring, the
    // values something else holds too, and does the same for what the values it frees held.
    void addDropped(const Slot& record);
    // Once the script has let go of its roots: empties every gathered value that only the
    // others still refer to, then lets go of all of them.
    void breakRings();

private:
    // The index of a script value in found_, gathering it when it is new; -1 for other values.
    long gather(runtime::Object* o);
    std::vector<runtime::Ref<runtime::Object>> found_;
    std::unordered_map<const runtime::Object*, size_t> index_;
};

}  // namespace hscriptBase
