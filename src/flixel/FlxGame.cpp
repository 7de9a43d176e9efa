/*
 * Runs the game from start to shutdown: polls the window, advances the game by one step, draws it
 * and swaps, until a quit ends the loop. A step first carries out a pending state switch, then
 * updates plugins, tweens, timers, the state and the cameras. Drawing lets the state and plugins
 * fill the cameras' draw lists, then renders these to the window, by way of an off-screen canvas
 * when the game has filters. A requested state waits in one slot until the next step, so the
 * running state is not destroyed in the middle of its own update.
 */
#include "flixel/FlxGame.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/tweens/FlxTweenManager.h"
#include "flixel/util/FlxTimer.h"
#include "flixel/util/FlxTimerManager.h"
#include "flixel/system/frontEnds/BitmapFrontEnd.h"
#include "flixel/system/frontEnds/CameraFrontEnd.h"
#include "flixel/system/frontEnds/PluginFrontEnd.h"
#include "flixel/system/frontEnds/SignalFrontEnd.h"
#include "flixel/system/frontEnds/SoundFrontEnd.h"
#include "flixel/system/GameServices.h"
#include "lime/system/System.h"
#include "lime/ui/Window.h"
#include "openfl/display/BlendMode.h"
#include "openfl/display/OpenGLRenderer.h"
#include "openfl/display/PicturePreload.h"
#include "openfl/display/Stage.h"
#include "openfl/events/Event.h"
#include "openfl/filters/ShaderFilter.h"
#include "runtime/ArrayObj.h"
#include "runtime/HeapPolicy.h"
#include "runtime/ListSnapshot.h"

namespace flixel {

using openfl::display::BitmapData;
using openfl::display::QuadColor;

namespace {
constexpr float kWholeTexture[4] = {0, 0, 1, 1};
}

FlxGame::FlxGame(int32_t w, int32_t h, StateFactory initialState, int32_t updateFps, int32_t drawFps, bool skipSplash, bool startFullscreen)
    : updateFramerate(updateFps > 0 ? updateFps : 60), drawFramerate(drawFps > 0 ? drawFps : 60), skipSplash(skipSplash),
      startFullscreen(startFullscreen), initial_(std::move(initialState)) {
    // The size is published at construction because `start` derives the world bounds from it. A
    // size of 0 or less falls back to 1280 x 720.
    FlxG::width = w > 0 ? w : 1280;
    FlxG::height = h > 0 ? h : 720;
}

FlxGame::~FlxGame() { shutdown(); }

void FlxGame::shutdown() {
    // The window's callbacks capture this object, so they are dropped first, even when another
    // game is the registered one.
    if (auto* w = lime::ui::Window::current()) {
        w->onFocusIn = nullptr;
        w->onFocusOut = nullptr;
        w->onResize = nullptr;
    }
    // A second call ends here, since the first one cleared the registration.
    if (FlxG::game() != this) return;
    removeChildren();
    // States, overlays and plugins are destroyed before the cameras and bitmaps they may still
    // use.
    if (state_) state_->destroy();
    state_ = requested_ = nullptr;
    for (const auto& overlay : overlays) overlay->destroy();
    overlays.clear();
    filters_.clear();
    canvas_ = spare_ = nullptr;
    overlayCamera_ = nullptr;
    FlxG::sound()->destroy(true);
    tweens::FlxTween::globalManager->clear();
    util::FlxTimer::globalManager->clear();
    // The list is emptied before the loop, so a plugin that edits it from its `destroy` does not
    // disturb the iteration.
    for (const auto& plugin : std::exchange(FlxG::plugins()->list, {})) plugin->destroy();
    FlxG::cameras()->clear();
    FlxG::bitmap()->clear();
    FlxG::stage()->removeAllListeners();
    // Comes last so that the `destroy` calls above can still reach the game through FlxG.
    FlxG::setGame(nullptr);
}

void FlxGame::start() {
    if (started_) return;
    started_ = true;
    // Registered before anything else, so signal handlers and the first state find the game
    // through FlxG.
    FlxG::setGame(this);
    setStage(FlxG::stage());
    // The bounds reach 10 pixels past the screen on every side: 1280 x 720 gives a rectangle at
    // -10, -10 of 1300 x 740.
    FlxG::worldBounds()->set(-10, -10, FlxG::width + 20, FlxG::height + 20);
    if (auto* w = lime::ui::Window::current()) {
        w->onFocusIn = [this] { onFocus(); };
        w->onFocusOut = [this] { onFocusLost(); };
        w->onResize = [this](int32_t nw, int32_t nh) { onResize(nw, nh); };
        if (startFullscreen) w->set_fullscreen(true);
    }
    system::GameServices::attach();
    FlxG::signals()->preGameStart->dispatch({});
    FlxG::cameras()->reset(nullptr);
    if (initial_) requested_ = initial_();
    // The first state is entered right here instead of in the next step, so it exists when
    // postGameStart is dispatched. Without a factory there is no state, and `step` and `draw`
    // return early.
    switchState();
    FlxG::signals()->postGameStart->dispatch({});
}

void FlxGame::switchState() {
    if (!requested_) return;
    FlxG::signals()->preStateSwitch->dispatch({});
    // The local reference keeps the old state alive until its `destroy` has run, while
    // FlxG::state() already returns the new one.
    auto old = state_;
    state_ = requested_;
    // Cleared before `create`, so a switch requested from within it is kept for the next step.
    requested_ = nullptr;
    if (old) old->destroy();
    // Runs after the old state let go of its pictures and before the new one is created.
    FlxG::bitmap()->removeUnused();
    FlxG::cameras()->reset(nullptr);
    runtime::Dynamic arg[] = {runtime::Dynamic(state_)};
    FlxG::signals()->preStateCreate->dispatch(arg);
    openfl::display::PicturePreload::opens(state_->serial());
    state_->created = true;
    state_->create();
    FlxG::signals()->postStateSwitch->dispatch({});
    sinceSwitch_ = 0;
    givenBack_ = 0;
}

void FlxGame::step(double elapsed) {
    if (!started_) start();
    // The event object is made only if someone listens. It goes out before the pending switch is
    // checked, so a state requested by a listener is entered in this same step.
    if (auto* stage = FlxG::stage(); stage->hasEventListener(openfl::events::Event::ENTER_FRAME))
        stage->dispatchEvent(runtime::Dynamic(runtime::make<openfl::events::Event>(openfl::events::Event::ENTER_FRAME)));
    if (requested_) switchState();
    if (!state_) return;
    // The cap comes before the scale: 0.25 s with a cap of 0.1 and a scale of 0.5 gives 0.05 s.
    FlxG::elapsed = std::min(elapsed, FlxG::maxElapsed) * FlxG::timeScale;
    ticks += FlxG::elapsed;
    FlxG::signals()->preUpdate->dispatch({});
    FlxG::plugins()->update(FlxG::elapsed);
    // Tweens and timers run before the state, which therefore sees this frame's values. Cameras
    // run after it, so they follow targets at their new positions.
    tweens::FlxTween::globalManager->update(FlxG::elapsed);
    util::FlxTimer::globalManager->update(FlxG::elapsed);
    state_->tryUpdate(FlxG::elapsed);
    FlxG::cameras()->update(FlxG::elapsed);
    FlxG::signals()->postUpdate->dispatch({});
    // Counts the time passed in, without cap or scale, so slow motion does not delay the heap
    // give-backs.
    sinceSwitch_ += elapsed;
    // Each entry of the table is used once per state switch, at most one per step; the size check
    // stops it after the last.
    if (givenBack_ < std::size(kGiveBackAfterSwitch) && sinceSwitch_ >= kGiveBackAfterSwitch[givenBack_]) {
        ++givenBack_;
        runtime::HeapPolicy::giveBackFree();
    }
}

// Fits the game area into the window at one scale and centres it. A 1920 x 1200 window and a 1280
// x 720 game give min(1.5, 1.67) = 1.5, so the picture is 1920 x 1080 with bars of 60 pixels above
// and below.
void FlxGame::viewport(double& scale, double& ox, double& oy) const {
    int32_t dw = FlxG::width, dh = FlxG::height;
    if (auto* w = lime::ui::Window::current()) w->drawableSize(dw, dh);
    scale = std::min(static_cast<double>(dw) / FlxG::width, static_cast<double>(dh) / FlxG::height);
    // A drawable of size zero would give a scale of 0 and collapse the matrices built from it.
    if (scale <= 0) scale = 1;
    ox = (dw - FlxG::width * scale) / 2;
    oy = (dh - FlxG::height * scale) / 2;
}

void FlxGame::draw() {
    if (!state_) return;
    auto* window = lime::ui::Window::current();
    // Without a window there is no renderer, but signals, the state and plugins still run through
    // their drawing.
    auto* renderer = window ? openfl::display::OpenGLRenderer::get() : nullptr;
    if (renderer) openfl::display::PicturePreload::uploadReady(kAheadUploadMs);
    FlxG::signals()->preDraw->dispatch({});
    double scale = 1, ox = 0, oy = 0;
    viewport(scale, ox, oy);
    const bool filtered = !filters_.empty();
    openfl::geom::Matrix toTarget;
    // With filters the matrix stays the identity: cameras then draw in game pixels into the
    // canvas, and the window's scale is applied once at the end.
    if (!filtered) toTarget.setTo(scale, 0, 0, scale, ox, oy);
    // The copy ensures that the cameras rendered below are those begun here, even if drawing
    // changes the list.
    const runtime::ListSnapshot<runtime::Ref<FlxCamera>> cameras(FlxG::cameras()->list);
    for (const auto& c : cameras) c->beginDraw(toTarget, filtered ? 1 : scale);
    state_->draw();
    FlxG::plugins()->draw();
    if (renderer) {
        int32_t dw = 0, dh = 0;
        window->drawableSize(dw, dh);
        BitmapData* target = nullptr;
        int32_t tw = dw, th = dh;
        if (filtered) {
            if (!canvas_ || canvas_->width != FlxG::width || canvas_->height != FlxG::height)
                canvas_ = BitmapData::createRenderTarget(FlxG::width, FlxG::height);
            target = canvas_.get();
            tw = FlxG::width;
            th = FlxG::height;
            // The canvas covers only the game's rectangle, so the window is cleared separately to
            // give the bars their background.
            renderer->beginTarget(nullptr, dw, dh);
            renderer->clear(0xFF000000u | window->background());
        }
        renderer->beginTarget(target, tw, th);
        renderer->clear(filtered ? 0u : (0xFF000000u | window->background()));
        for (const auto& c : cameras) c->render(*renderer, target, tw, th);
        if (filtered) {
            // Filters alternate between two images, as a shader must not read the texture it draws
            // to. Two filters go from canvas to spare and back to canvas; `src` names the latest
            // result.
            runtime::Ref<BitmapData> src = canvas_;
            const float w = float(FlxG::width), h = float(FlxG::height);
            for (const auto& f : filters_) {
                auto* sf = dynamic_cast<openfl::filters::ShaderFilter*>(f.get());
                // A skipped filter leaves `src` alone, so the chain goes on from the previous
                // picture.
                if (!sf || !sf->shader) continue;
                if (!spare_ || spare_->width != FlxG::width || spare_->height != FlxG::height)
                    spare_ = BitmapData::createRenderTarget(FlxG::width, FlxG::height);
                runtime::Ref<BitmapData> dst = src == canvas_ ? spare_ : canvas_;
                renderer->beginTarget(dst.get(), FlxG::width, FlxG::height);
                renderer->clear(0);
                openfl::display::DrawList pass;
                pass.addQuad(openfl::geom::Matrix(), w, h, kWholeTexture, QuadColor::of(1), src->texture(), w, h, sf->shader.get(),
                             openfl::display::BlendMode::NORMAL, false, false);
                renderer->render(pass);
                src = dst;
            }
            renderer->beginTarget(nullptr, dw, dh);
            openfl::display::DrawList out;
            const openfl::geom::Matrix place(scale, 0, 0, scale, ox, oy);
            out.addQuad(place, w, h, kWholeTexture, QuadColor::of(1), src->texture(), w, h, nullptr, openfl::display::BlendMode::NORMAL, true);
            renderer->render(out);
        }
        // Children and overlays go to the window after the filters, which thus do not alter them.
        drawChildren(*renderer, dw, dh);
        drawOverlays(*renderer, dw, dh);
        renderer->endFrame();
    }
    FlxG::signals()->postDraw->dispatch({});
}

void FlxGame::drawChildren(openfl::display::OpenGLRenderer& renderer, int32_t width, int32_t height) {
    if (get_numChildren() == 0) return;
    openfl::display::DrawList list;
    render(list, openfl::geom::Matrix());
    if (list.empty()) return;
    renderer.beginTarget(nullptr, width, height);
    renderer.render(list);
}

void FlxGame::drawOverlays(openfl::display::OpenGLRenderer& renderer, int32_t width, int32_t height) {
    if (overlays.empty()) return;
    // This camera has the size of the drawable, not of the game, so overlays are laid out in
    // window pixels. It is rebuilt when that size changes.
    if (!overlayCamera_ || overlayCamera_->get_width() != width || overlayCamera_->get_height() != height) {
        overlayCamera_ = runtime::make<FlxCamera>(0, 0, width, height, 1.0);
        overlayCamera_->bgColor = 0;  // clear, or it would paint over the game it sits on
    }
    overlayCamera_->beginDraw(openfl::geom::Matrix(), 1);
    for (auto& overlay : overlays) {
        if (!overlay || !overlay->exists) continue;
        // Overlays are updated while drawing, with the last step's time, and an active one is
        // updated even while invisible.
        if (overlay->active) overlay->update(FlxG::elapsed);
        if (!overlay->visible) continue;
        // Assigned every frame because a resize may have replaced the camera.
        overlay->setCameras({overlayCamera_});
        overlay->draw();
    }
    overlayCamera_->render(renderer, nullptr, width, height);
}

// Advances by a given time without polling, swapping or sleeping. Each step still applies the cap
// and scale of FlxG.
void FlxGame::stepFrames(int32_t frames, double elapsed) {
    for (int32_t i = 0; i < frames; ++i) {
        step(elapsed);
        draw();
    }
}

int32_t FlxGame::run() {
    start();
    auto* window = lime::ui::Window::current();
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    for (;;) {
        // A quit seen by the poll ends the loop at once: no step, draw or swap after it.
        if (window && !window->pollEvents()) break;
        const auto now = clock::now();
        double elapsed = std::chrono::duration<double>(now - last).count();
        // Moved on even while paused, so the time spent without focus is not handed to the first
        // step after it returns.
        last = now;
        if (focusLost_ && FlxG::autoPause) {
            lime::system::System::sleep(10);
            continue;
        }
        if (FlxG::fixedTimestep) elapsed = 1.0 / updateFramerate;
        step(elapsed);
        // Nothing goes to a display that was lost: its quit is already asked for.
        if (lime::ui::Window::displayLost()) break;
        draw();
        if (window) window->swap();
        const double budget = 1.0 / drawFramerate;
        const double spent = std::chrono::duration<double>(clock::now() - now).count();
        // The cast cuts to whole milliseconds: at 60 frames a second with 5.2 ms spent, 11.47 ms
        // remain and the sleep is 11 ms. A frame over budget does not sleep.
        if (spent < budget) lime::system::System::sleep(static_cast<uint32_t>((budget - spent) * 1000));
    }
    return lime::system::System::exitCode();
}

// Only places the request: the old state is still current when postGameReset is dispatched and is
// replaced in the next step. Unlike FlxG::switchState, this asks no consent and waits for no
// outro.
void FlxGame::resetGame() {
    FlxG::signals()->preGameReset->dispatch({});
    if (initial_) requested_ = initial_();
    FlxG::signals()->postGameReset->dispatch({});
}

void FlxGame::onFocus() {
    focusLost_ = false;
    if (state_) state_->onFocus();
    FlxG::signals()->focusGained->dispatch({});
}

void FlxGame::onFocusLost() {
    // Set regardless of autoPause, which `run` checks separately, so with autoPause off the game
    // goes on while this reads true.
    focusLost_ = true;
    if (state_) state_->onFocusLost();
    FlxG::signals()->focusLost->dispatch({});
}

// The game's own size stays as it is; the next draw reads the new drawable size in `viewport`.
void FlxGame::onResize(int32_t width, int32_t height) {
    if (state_) state_->onResize(width, height);
    runtime::Dynamic args[] = {width, height};
    FlxG::signals()->gameResized->dispatch(args);
}

runtime::Dynamic FlxGame::get_filters() const { return filters_.empty() ? runtime::Dynamic() : runtime::toDynamic(filters_); }

void FlxGame::shownPointSource(double& x, double& y) const {
    if (filters_.empty() || FlxG::width <= 0 || FlxG::height <= 0) return;
    double u = x / FlxG::width, v = y / FlxG::height;
    // The last filter drew the screen, from the picture the one before it drew.
    for (auto f = filters_.rbegin(); f != filters_.rend(); ++f)
        if (auto* sf = dynamic_cast<openfl::filters::ShaderFilter*>(f->get()); sf && sf->shader) sf->shader->sourcePoint(u, v);
    x = u * FlxG::width;
    y = v * FlxG::height;
}

// Replaces the whole list; a value that is not an array just clears it, and entries that are not
// objects are dropped. Objects other than shader filters are kept, and even these alone make
// `draw` take the canvas route.
void FlxGame::setFilters(const runtime::Dynamic& filters) {
    filters_.clear();
    if (auto* a = filters.arrayPtr())
        for (const auto& f : a->items)
            if (auto* o = f.objectPtr()) filters_.push_back(runtime::Ref<runtime::Object>(o));
}

// Without a window the result is empty and both sizes are set to 0.
std::vector<uint32_t> FlxGame::readPixels(int32_t& width, int32_t& height) const {
    auto* w = lime::ui::Window::current();
    if (!w) {
        width = height = 0;
        return {};
    }
    return w->readPixels(width, height);
}

}  // namespace flixel

LUMEN_CLASS(flixel::FlxGame, "flixel.FlxGame", openfl::display::DisplayObjectContainer) {
    using flixel::FlxGame;
    b.var<&FlxGame::updateFramerate>("updateFramerate");
    b.var<&FlxGame::drawFramerate>("drawFramerate");
    b.var<&FlxGame::ticks>("ticks");
    b.property<&FlxGame::get_focusLost>("focusLost");
    b.property("filters", +[](runtime::Object* o) -> runtime::Dynamic { return static_cast<FlxGame*>(o)->get_filters(); },
               +[](runtime::Object* o, const runtime::Dynamic& v) { static_cast<FlxGame*>(o)->setFilters(v); });
    b.method<&FlxGame::setFilters>("setFilters");
    b.method<&FlxGame::resetGame>("resetGame");
}
