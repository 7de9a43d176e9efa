#pragma once
// The week editor and its free-play view driven as a user drives them (EditorFixture.h), and
// readers of the week record they edit.
#include <string>
#include <vector>

#include "runtime/JsonPrinter.h"
#include "runtime/Values.h"
#include "states/PlaySupport.h"
#include "states/editors/EditorFixture.h"
#include "states/editors/WeekEditorFreeplayState.h"
#include "states/editors/WeekEditorState.h"

namespace weekeditor {

using runtime::Dynamic;
using states::editors::WeekEditorFreeplayState;
using states::editors::WeekEditorState;

class WeekEditorTest : public editorfixture::EditorTest {
protected:
    template <class Screen>
    Screen& screen() {
        auto* s = dynamic_cast<Screen*>(flixel::FlxG::state().get());
        if (!s) throw std::runtime_error("the screen is " + stateName());
        return *s;
    }
    // The songs of a week record, each as "name icon [r,g,b]".
    static std::vector<std::string> songs(const Dynamic& week) {
        std::vector<std::string> out;
        if (auto* list = states::play::field(week, "songs").as<runtime::ArrayObj>())
            for (const Dynamic& row : list->items) {
                auto* r = row.as<runtime::ArrayObj>();
                out.push_back(runtime::toString(r->get(0)) + " " + runtime::toString(r->get(1)) + " " + runtime::printJson(r->get(2)));
            }
        return out;
    }
    static std::string key(const Dynamic& week, const char* name) { return runtime::printJson(states::play::field(week, name)); }
};

}  // namespace weekeditor
