/*
 * Sets up the graphics options and a preview character that is visible only on the anti-aliasing
 * row. The constructor makes the character first, adds the options with their callbacks, builds
 * the rows, and finally places the character low in the draw order. After that changeSelection
 * toggles the preview, while the callbacks push changed preferences into the sprites on screen,
 * the overlay effects and the frame rate.
 */
#include "options/GraphicsSettingsSubState.h"

#include <algorithm>
#include <cmath>

#include "backend/ClientPrefs.h"
#include "backend/GameOverlays.h"
#include "flixel/FlxG.h"
#include "flixel/text/FlxText.h"
#include "lime/ui/Window.h"
#include "runtime/FunctionObj.h"

namespace options {

using runtime::Dynamic;

namespace {

constexpr int32_t kMinRate = 60, kMaxRate = 240;

void smooth(flixel::FlxSprite& sprite, bool on) {
    sprite.antialiasing = on;
    // A bitmap-font text passes the flag on to its letters.
    if (auto* text = dynamic_cast<objects::Alphabet*>(&sprite))
        for (const auto& letter : text->letters) letter->antialiasing = on;
}

}  // namespace

GraphicsSettingsSubState::GraphicsSettingsSubState() {
    boyfriend = runtime::make<objects::Character>(840, 170, "bf", true);
    // Three quarters of the width, cut to whole pixels; the height of 0 makes Flixel keep the
    // proportions. The hitbox is updated afterwards to fit the new size.
    boyfriend->setGraphicSize(std::trunc(boyfriend->get_width() * 0.75), 0);
    boyfriend->updateHitbox();
    boyfriend->dance();
    // A raw pointer, because the callback is stored in the character's own animation: a counted
    // reference there would have the character hold on to itself.
    objects::Character* dancer = boyfriend.get();
    // Starts the dance again whenever an animation ends, so the preview keeps moving.
    boyfriend->animation().finishCallback = Dynamic(runtime::makeFunction([dancer](runtime::Args) {
        dancer->dance();
        return Dynamic();
    }));
    boyfriend->visible = false;

    title = "";
    rpcTitle = "Graphics Settings Menu";
    addOption(runtime::make<Option>("Low Quality", std::string("If checked, disables some background details,\ndecreases loading times and improves performance."),
                                    "lowQuality", std::string("bool")));
    addOption(runtime::make<Option>("Anti-Aliasing", std::string("If unchecked, disables anti-aliasing, increases performance\nat the cost of sharper visuals."),
                                    "antialiasing", std::string("bool")))
        ->onChange = runtime::makeAction([this] { onChangeAntiAliasing(); });
    // Must directly follow the anti-aliasing option, as it records the index of the entry added
    // last. Here that is 1; a row inserted above would shift it correctly.
    antialiasingOption = entryCount() - 1;
    addOption(runtime::make<Option>("Shaders",
                                    std::string("If unchecked, disables shaders.\nIt's used for some visual effects, and also CPU intensive for weaker PCs."),
                                    "shaders", std::string("bool")))
        ->onChange = runtime::makeAction([] {
        if (backend::ClientPrefs::data->shaders) backend::GameOverlays::addEffect(backend::GameOverlays::crt, backend::GameOverlays::cameffs);
        else backend::GameOverlays::removeEffect(backend::GameOverlays::crt, backend::GameOverlays::cameffs);
    });
    addOption(runtime::make<Option>("GPU Caching",
                                    std::string("If checked, allows the GPU to be used for caching textures, decreasing RAM usage.\nDon't turn this on if you have a shitty Graphics Card."),
                                    "cacheOnGPU", std::string("bool")));
    Option& framerate = *addOption(runtime::make<Option>("Framerate", std::string("Pretty self explanatory, isn't it?"), "framerate", std::string("int")));
    framerate.onChange = runtime::makeAction([this] { onChangeFramerate(); });
    const lime::ui::Window* window = lime::ui::Window::current();
    framerate.minValue = kMinRate;
    framerate.maxValue = kMaxRate;
    // The default follows the display within the allowed range: 144 Hz gives 144, 360 Hz gives
    // 240, and no window gives 0, which becomes 60.
    framerate.defaultValue = std::clamp(window ? window->displayRefreshRate() : 0, kMinRate, kMaxRate);
    framerate.displayFormat = "%v FPS";

    buildRows();
    // Members are drawn in order, so index 1 puts the character above the first member and behind
    // the rest. It is done after buildRows so that later additions do not decide its place.
    insert(1, boyfriend);
}

void GraphicsSettingsSubState::changeSelection(int32_t change) {
    BaseOptionsMenu::changeSelection(change);
    // Compares with the recorded index after the base class has moved curSelected; testing before
    // that call would use the old row.
    if (boyfriend) boyfriend->visible = curSelected == antialiasingOption;
}

void GraphicsSettingsSubState::onChangeAntiAliasing() {
    const bool on = backend::ClientPrefs::data->antialiasing;
    // FlxText derives from FlxSprite, so it has to be excluded by a second cast to keep its own
    // smoothing setting.
    for (const auto& member : members)
        if (auto* sprite = dynamic_cast<flixel::FlxSprite*>(member.get()); sprite && !dynamic_cast<flixel::text::FlxText*>(sprite)) smooth(*sprite, on);
}

void GraphicsSettingsSubState::onChangeFramerate() { backend::ClientPrefs::applyFramerate(); }

}  // namespace options

LUMEN_CLASS(options::GraphicsSettingsSubState, "options.GraphicsSettingsSubState", options::BaseOptionsMenu) {
    using options::GraphicsSettingsSubState;
    b.constructor<>();
    b.var<&GraphicsSettingsSubState::antialiasingOption>("antialiasingOption");
    b.var<&GraphicsSettingsSubState::boyfriend>("boyfriend");
    b.method<&GraphicsSettingsSubState::changeSelection>("changeSelection", {0});
    b.method<&GraphicsSettingsSubState::onChangeAntiAliasing>("onChangeAntiAliasing");
    b.method<&GraphicsSettingsSubState::onChangeFramerate>("onChangeFramerate");
}
