/*
 * Builds the grades of hit timing and registers their class for use by name. The constructor takes
 * the hit window from the settings, and loadDefault then fills in the weight, score and splash
 * flag of the four standard grades.
 */
#include "backend/Rating.h"

#include "backend/SettingField.h"
#include "runtime/Log.h"
#include "runtime/ScriptException.h"

namespace backend {

Rating::Rating(std::string n) : name(n), image(n), hitWindow(0.0) {
    // The window is the settings field named after the rating, read when the rating is built.
    try {
        // "sick" reads the field "sickWindow". A missing or null field leaves no window, while a
        // script error is logged and leaves the 0 set above.
        std::optional<runtime::Dynamic> window = settingField(name + "Window");
        if (window && !window->isNull())
            hitWindow = runtime::toFloat(*window);
        else
            hitWindow.reset();
    } catch (const runtime::ScriptException& e) {
        LUMEN_LOG(std::string("[ERROR] ") + e.what());
    }
}

runtime::Ref<runtime::ArrayObj> Rating::loadDefault() {
    struct Row {
        const char* name;
        double ratingMod;
        int32_t score;
        bool noteSplash;
    };
    static const Row rows[] = {{"sick", 1, 350, true}, {"good", 0.67, 200, false}, {"bad", 0.34, 100, false}, {"shit", 0, 50, false}};
    auto list = runtime::makeArray();
    for (const Row& row : rows) {
        // Each call makes new objects, so their hit counters start at 0 and are not shared between
        // lists.
        auto r = runtime::make<Rating>(row.name);
        r->ratingMod = row.ratingMod;
        r->score = row.score;
        r->noteSplash = row.noteSplash;
        list->items.emplace_back(r);
    }
    return list;
}

}  // namespace backend

LUMEN_CLASS(backend::Rating, "backend.Rating", void) {
    using backend::Rating;
    b.constructor<std::string>();
    // The strings are the names seen from outside C++, so renaming a member here must leave its
    // string alone.
    b.var<&Rating::name>("name");
    b.var<&Rating::image>("image");
    b.var<&Rating::hitWindow>("hitWindow");
    b.var<&Rating::ratingMod>("ratingMod");
    b.var<&Rating::score>("score");
    b.var<&Rating::noteSplash>("noteSplash");
    b.var<&Rating::hits>("hits");
    b.staticMethod<&Rating::loadDefault>("loadDefault");
}
