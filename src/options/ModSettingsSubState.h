#pragma once
// A mod's own settings, declared in its data/settings.json (an array of entries: save key,
// label, help, type, default, choices, bounds, steps, format, default keys), shown as a
// settings list over the mods manager. The values live in the save field "modSettings",
// one map per mod folder (save key -> value; a key bind as {keyboard, gamepad}), and reach
// the disk when the list closes. An entry that cannot be built shows an alert naming the
// mod, and the list closes on its first frame.
#include "options/BaseOptionsMenu.h"
#include "runtime/MapObj.h"

namespace options {

class ModSettingsSubState : public BaseOptionsMenu {
    LUMEN_OBJECT(ModSettingsSubState)
    ModSettingsSubState(const runtime::Ref<runtime::ArrayObj>& options, const std::string& folder, const std::string& name);

    runtime::Ref<runtime::MapObj> save;
    std::string folder;
    bool _crashed = false;

    void update(double elapsed) override;
    void close() override;

private:
    void addEntry(const runtime::Dynamic& entry);
};

}  // namespace options
