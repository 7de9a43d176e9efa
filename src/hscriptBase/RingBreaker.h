#pragma once
// Counted values free themselves when their last reference goes, except rings, which scripts
// make easily: `var a = []; a.push(a);`, two objects that refer to each other, a function kept
// in a variable it captures. When a script ends, its host gathers what the script holds (its
// globals and top-level locals) before letting go, and breaks the rings after: of the arrays,
// maps, anonymous objects, script functions and captured locals reachable from there, those
// that nothing outside them refers to any longer are emptied, which frees them. Anything
// the game still holds, and all that it reaches, is left as it is; game objects are neither
// looked into nor touched. Rings the script made and dropped while it ran are not found.
#include <unordered_map>
#include <vector>

#include "hscriptBase/Eval.h"

namespace hscriptBase {

class RingBreaker {
public:
    // Gathers the script values reachable from a root (held until breakRings).
    void add(const runtime::Dynamic& root);
    void add(const Slot& slot);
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
