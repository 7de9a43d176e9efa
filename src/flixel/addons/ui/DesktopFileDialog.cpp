/*
 * Lets a caller ask for a file and be answered later: show() starts the dialog and registers a
 * plugin, whose update() polls until there is an outcome.
 */
#include "flixel/addons/ui/DesktopFileDialog.h"

#include "flixel/FlxG.h"
#include "flixel/system/frontEnds/PluginFrontEnd.h"

namespace flixel::addons::ui {

void DesktopFileDialog::show(const lime::ui::FileDialogRequest& request, openfl::net::FileReference::Done done) {
    auto plugin = runtime::make<DesktopFileDialog>();
    plugin->dialog_ = std::make_unique<lime::ui::FileDialog>();
    plugin->dialog_->start(request);
    plugin->done_ = std::move(done);
    // The plugin is there for its updates only and has nothing to draw.
    plugin->visible = false;
    FlxG::plugins()->addPlugin(plugin);
}

void DesktopFileDialog::update(double) {
    if (!dialog_) return;
    auto result = dialog_->poll();
    if (!result) return;
    // The plugin list may hold the last reference, so one is kept here until `done` has returned.
    runtime::Ref<DesktopFileDialog> keep(this);
    FlxG::plugins()->remove(keep);
    // Taken out first because destroy() clears done_.
    auto done = std::move(done_);
    destroy();
    if (done) done(*result);
}

void DesktopFileDialog::destroy() {
    dialog_.reset();
    done_ = nullptr;
    FlxBasic::destroy();
}

}  // namespace flixel::addons::ui

LUMEN_CLASS(flixel::addons::ui::DesktopFileDialog, "flixel.addons.ui.DesktopFileDialog", flixel::FlxBasic) {
    using flixel::addons::ui::DesktopFileDialog;
    b.method<&DesktopFileDialog::update>("update");
    b.method<&DesktopFileDialog::destroy>("destroy");
}
