/*
 * Builds a lane's receptor, loads its skin and switches its animations. The constructor picks
 * colours and skin, and set_texture passes a changed skin to reloadNote, which registers the
 * animations again. No animation runs until postAddedToGroup plays "static" and moves the sprite
 * to its lane. From then on playAnim ties the palette shader to the current animation, and update
 * counts resetAnim down to return to "static".
 */
#include "objects/StrumNote.h"

#include <cmath>
#include <cstdlib>

#include "backend/ClientPrefs.h"
#include "backend/Paths.h"
#include "backend/PlaySession.h"
#include "backend/animation/LumenAnimationController.h"
#include "flixel/FlxG.h"
#include "objects/Note.h"
#include "runtime/Log.h"
#include "runtime/Values.h"

namespace objects {

using backend::ClientPrefs;
using backend::Paths;
using backend::PlaySession;
using runtime::Dynamic;
using runtime::Ref;

namespace {

struct LaneNames {
    const char* arrow;
    const char* dir;
};
constexpr LaneNames kLanes[4] = {{"arrowLEFT", "left"}, {"arrowDOWN", "down"}, {"arrowUP", "up"}, {"arrowRIGHT", "right"}};

}  // namespace

void StrumNote::directionTrig(double& c, double& s) {
    // trigDirection_ starts as NaN, which is unequal to everything, so the first call computes the
    // values whatever the direction is.
    if (direction != trigDirection_) {
        const double rad = direction * M_PI / 180;
        cos_ = std::cos(rad);
        sin_ = std::sin(rad);
        trigDirection_ = direction;
    }
    c = cos_;
    s = sin_;
}

StrumNote::StrumNote(double px, double py, int32_t leData, int32_t leplayer) : FlxSprite(px, py) {
    // The controller must be in place before set_texture below, because reloadNote adds its
    // animations to it.
    set_animation(runtime::make<backend::animation::LumenAnimationController>(this));
    rgbShader = runtime::make<shaders::RGBShaderReference>(Ref<FlxSprite>(this), Note::initializeGlobalRGBShader(leData));
    rgbShader->set_enabled(false);
    // The palette is already off here, and with this flag cleared playAnim will not turn it on.
    if (runtime::isTrue(PlaySession::chartField("disableNoteRGB"))) useRGBShader = false;

    if (auto triple = Note::laneColors(leData)) {
        rgbShader->set_r(runtime::toInt(triple->get(0)));
        rgbShader->set_g(runtime::toInt(triple->get(1)));
        rgbShader->set_b(runtime::toInt(triple->get(2)));
    }

    player = leplayer;
    noteData = leData;
    set_x(px);
    set_y(py);

    std::string skin = Note::defaultNoteSkin;
    const Dynamic chartSkin = PlaySession::chartField("arrowSkin");
    // A chart skin counts only from two characters up; an empty or one-letter name keeps the
    // default skin.
    if (chartSkin.isString() && chartSkin.stringValue().size() > 1) skin = chartSkin.stringValue();
    const std::string candidate = skin + Note::getNoteSkinPostfix();
    // The postfixed skin is used only when its image exists, otherwise the plain name stays.
    if (Paths::fileExists("images/" + candidate + ".png", "IMAGE")) skin = candidate;
    set_texture(skin);

    scrollFactor().set(0, 0);
}

std::optional<std::string> StrumNote::set_texture(const std::optional<std::string>& value) {
    // An equal value does not reload. The new value is stored first because reloadNote reads
    // texture_.
    if (value != texture_) {
        texture_ = value;
        reloadNote();
    }
    return value;
}

void StrumNote::reloadNote() {
    // The name is taken before the frames are replaced, so the same animation can be resumed at
    // the end.
    auto cur = animation().get_curAnim();
    const std::string lastAnim = cur ? cur->name : std::string();
    const int32_t lane = std::abs(noteData) % 4;
    const std::string tex = texture_.value_or("");

    if (PlaySession::isPixelStage()) {
        auto graphic = Paths::image("pixelUI/" + tex);
        if (graphic) {
            loadGraphic(Dynamic(graphic), false, 0, 0, false, "");
            // The first load takes the sheet as one picture to learn its size. The sheet is 4
            // columns by 5 rows, so a quarter and a fifth give the frame size for the second load.
            set_width(get_width() / 4);
            set_height(get_height() / 5);
            loadGraphic(Dynamic(graphic), true, static_cast<int32_t>(std::floor(get_width())),
                        static_cast<int32_t>(std::floor(get_height())), false, "");
        } else {
            LUMEN_LOG("Receptor skin not found: pixelUI/" + tex);
        }
        antialiasing = false;
        setGraphicSize(static_cast<int32_t>(get_width() * PlaySession::daPixelZoom), 0);
        const char* colours[4] = {"purple", "blue", "green", "red"};
        for (int i = 0; i < 4; ++i) animation().add(colours[i], {4 + i}, 30, true, false, false);
        // Frames count along the rows, so adding 4 moves down one row in the same lane. Lane 2
        // uses frame 2 for static, 6 and 10 for pressed, 14 and 18 for confirm.
        animation().add("static", {lane}, 30, true, false, false);
        animation().add("pressed", {lane + 4, lane + 8}, 12, false, false, false);
        animation().add("confirm", {lane + 12, lane + 16}, lane == 2 ? 12 : 24, false, false, false);
    } else {
        set_frames(Paths::getSparrowAtlas(tex));
        for (int i = 0; i < 4; ++i)
            animation().addByPrefix(Note::colorName(i), kLanes[i].arrow, 30, true, false, false);
        antialiasing = ClientPrefs::data->antialiasing;
        setGraphicSize(static_cast<int32_t>(get_width() * 0.7), 0);
        const std::string dir = kLanes[lane].dir;
        animation().addByPrefix("static", kLanes[lane].arrow, 30, true, false, false);
        animation().addByPrefix("pressed", dir + " press", 24, false, false, false);
        animation().addByPrefix("confirm", dir + " confirm", 24, false, false, false);
    }
    // The hitbox follows the new scale, so this comes after setGraphicSize in both branches.
    updateHitbox();
    if (!lastAnim.empty()) playAnim(lastAnim, true);
}

void StrumNote::playAnim(const std::string& anim, bool force) {
    // An unknown name leaves the current animation running; the centring and palette steps below
    // still apply to it.
    if (animation().exists(anim)) animation().play(anim, force, false, 0);
    auto cur = animation().get_curAnim();
    if (cur) {
        centerOffsets(false);
        centerOrigin();
    }
    if (useRGBShader) rgbShader->set_enabled(cur && cur->name != "static");
}

void StrumNote::postAddedToGroup() {
    playAnim("static");
    // The offset is added to the present x, so a second call would shift the receptor again. On a
    // screen 1280 wide, lane 2 of player 1 moves by two lane widths plus 50 plus 640.
    set_x(get_x() + Note::swagWidth * noteData + 50 + (flixel::FlxG::width / 2.0) * player);
    ID = noteData;
}

void StrumNote::update(double elapsed) {
    // Zero means no return is pending. The switch happens before the base update, which then
    // already advances "static".
    if (resetAnim > 0) {
        resetAnim -= elapsed;
        if (resetAnim <= 0) {
            playAnim("static");
            resetAnim = 0;
        }
    }
    FlxSprite::update(elapsed);
}

void StrumNote::destroy() {
    // The shader reference was built with a reference to this sprite, so it lets go of its owner
    // before the base class is torn down.
    if (rgbShader) rgbShader->releaseOwner();
    FlxSprite::destroy();
}

}  // namespace objects

LUMEN_CLASS(objects::StrumNote, "objects.StrumNote", flixel::FlxSprite) {
    using objects::StrumNote;
    b.constructor<double, double, int32_t, int32_t>();
    b.var<&StrumNote::rgbShader>("rgbShader");
    b.var<&StrumNote::resetAnim>("resetAnim");
    b.var<&StrumNote::noteData>("noteData");
    b.var<&StrumNote::direction>("direction");
    b.var<&StrumNote::downScroll>("downScroll");
    b.var<&StrumNote::sustainReduce>("sustainReduce");
    b.var<&StrumNote::player>("player");
    b.property<&StrumNote::get_texture, &StrumNote::set_texture>("texture");
    b.var<&StrumNote::useRGBShader>("useRGBShader");
    b.method<&StrumNote::set_texture>("set_texture");
    b.method<&StrumNote::reloadNote>("reloadNote");
    b.method<&StrumNote::playAnim>("playAnim", {false});
    b.method<&StrumNote::postAddedToGroup>("postAddedToGroup");
    b.method<&StrumNote::update>("update");
}
