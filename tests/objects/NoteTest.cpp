#include <cmath>

#include "ObjectFixture.h"
#include "objects/StrumNote.h"
#include "runtime/Values.h"

using backend::ClientPrefs;
using backend::Conductor;
using objects::Note;
using objects::StrumNote;
using runtime::make;
using runtime::Ref;
using runtime::Symbol;

namespace {

constexpr int32_t argb(uint32_t c) { return static_cast<int32_t>(c); }

Ref<Note> note(double time, int lane, bool mustPress, Ref<Note> prev = nullptr, bool sustain = false, bool editor = false) {
    auto n = make<Note>(time, lane, prev, sustain, editor);
    n->mustPress = mustPress;
    return n;
}

std::string animName(Note& n) {
    auto a = n.animation().get_curAnim();
    return a ? a->name : "";
}

// Notes link to each other; destroying cuts the links so they can be freed.
struct Chain {
    std::vector<Ref<Note>> notes;
    ~Chain() {
        for (auto& n : notes) n->destroy();
    }
    Ref<Note> add(Ref<Note> n) {
        notes.push_back(n);
        return n;
    }
};

}  // namespace

TEST_F(ObjectTest, PlayerHitWindowIsOpenOnBothEdges) {
    Chain c;
    const double T = 1000;
    for (double rate : {1.0, 1.5, 0.5}) {
        // The play screen scales the window by the playback rate (rate x safe frames / 60 s;
        // 6 frames here, so the edges are exact numbers).
        Conductor::safeZoneOffset = rate * 6 * 1000 / 60;
        const double S = Conductor::safeZoneOffset;
        const struct {
            double P;
            bool hittable, late;
        } cases[] = {
            {T - S - 1, false, false}, {T - S, false, false}, {T - S + 0.01, true, false}, {T, true, false},
            {T + S - 0.01, true, false}, {T + S, false, false}, {T + S + 0.01, false, true},
        };
        for (const auto& k : cases) {
            auto n = c.add(note(T, 0, true));
            Conductor::songPosition = k.P;
            n->update(0);
            EXPECT_EQ(n->canBeHit, k.hittable) << "rate " << rate << " P " << k.P;
            EXPECT_EQ(n->tooLate, k.late) << "rate " << rate << " P " << k.P;
        }
    }
    // A later multiplier widens only the late side of the window, not the late limit.
    Conductor::safeZoneOffset = 100;
    auto wide = c.add(note(T, 1, true));
    wide->lateHitMult = 2;
    Conductor::songPosition = T + 150;
    wide->update(0);
    EXPECT_TRUE(wide->canBeHit);
    EXPECT_TRUE(wide->tooLate);
    // Hit notes are never late.
    auto hit = c.add(note(T, 1, true));
    hit->wasGoodHit = true;
    hit->update(0);
    EXPECT_FALSE(hit->tooLate);
}

TEST_F(ObjectTest, SustainPiecesAndTheOpponentSide) {
    Chain c;
    Conductor::safeZoneOffset = 100;
    auto head = c.add(note(1000, 2, true));
    auto piece = c.add(note(1100, 2, true, head, true));
    Conductor::songPosition = 1099;
    piece->update(0);
    EXPECT_FALSE(piece->canBeHit);  // never before its own time
    Conductor::songPosition = 1100.5;
    piece->update(0);
    EXPECT_TRUE(piece->canBeHit);

    auto opp = c.add(note(1000, 0, false));
    Conductor::songPosition = 999;
    opp->update(0);
    EXPECT_FALSE(opp->wasGoodHit);
    Conductor::songPosition = 1000;
    opp->update(0);
    EXPECT_TRUE(opp->wasGoodHit);
    EXPECT_FALSE(opp->canBeHit);

    auto oppPiece = c.add(note(1100, 0, false, opp, true));
    Conductor::songPosition = 1100;
    oppPiece->update(0);
    EXPECT_FALSE(oppPiece->wasGoodHit);
    Conductor::songPosition = 1100.01;
    oppPiece->update(0);
    EXPECT_TRUE(oppPiece->wasGoodHit);  // its previous note was hit
}

TEST_F(ObjectTest, LateNotesFadeOutsideTheEditorOnly) {
    Chain c;
    Conductor::safeZoneOffset = 100;
    auto play = c.add(note(0, 0, true));
    auto editor = c.add(note(0, 0, true, nullptr, false, true));
    Conductor::songPosition = 500;
    play->update(0);
    editor->update(0);
    EXPECT_DOUBLE_EQ(play->get_alpha(), 0.3);
    EXPECT_DOUBLE_EQ(editor->get_alpha(), 1.0);
    play->set_alpha(0.2);
    play->update(0);
    EXPECT_DOUBLE_EQ(play->get_alpha(), 0.2);  // never brightened again
}

TEST_F(ObjectTest, NotesFollowTheirReceptor) {
    Chain c;
    ClientPrefs::data->noteOffset = 0;
    auto n = c.add(note(10000, 1, true));
    n->offsetY = 5;
    n->correctionOffset = 3;
    auto strum = make<StrumNote>(100, 50, 1, 1);
    strum->set_alpha(0.5);
    Conductor::songPosition = 9000;
    n->followStrumNote(strum, 0, 1);
    EXPECT_NEAR(n->get_y(), 50 + 5 + 3 + 450, 1e-9);
    EXPECT_NEAR(n->get_x(), 100 + n->offsetX, 1e-9);
    EXPECT_DOUBLE_EQ(n->get_alpha(), 0.5);
    EXPECT_DOUBLE_EQ(n->distance, 450);
    strum->downScroll = true;
    n->followStrumNote(strum, 0, 1);
    EXPECT_NEAR(n->get_y(), 50 + 5 + 3 - 450, 1e-9);
    n->set_multSpeed(2);
    n->followStrumNote(strum, 0, 1.5);
    EXPECT_DOUBLE_EQ(n->distance, -1350);  // down-scroll keeps the sign
    strum->destroy();
}

TEST_F(ObjectTest, SustainChainsEndInAnEndPiece) {
    Chain c;
    Conductor::stepCrochet = 125;
    auto speedHolder = runtime::makeAnon();
    speedHolder->set(Symbol("songSpeed"), 2.0);
    auto head = c.add(note(0, 3, true));
    EXPECT_EQ(animName(*head), "redScroll");
    auto a = c.add(make<Note>(125, 3, head, true, false, runtime::Dynamic(speedHolder)));
    EXPECT_EQ(animName(*a), "redholdend");
    const double endScale = a->scale().y;
    auto b = c.add(make<Note>(250, 3, a, true, false, runtime::Dynamic(speedHolder)));
    EXPECT_EQ(animName(*a), "redhold");
    EXPECT_EQ(animName(*b), "redholdend");
    EXPECT_NEAR(a->scale().y, endScale * 125 / 100 * 1.05 * 2, 1e-9);
    EXPECT_EQ(head->get_nextNote(), a);
    EXPECT_EQ(a->get_nextNote(), b);
    EXPECT_DOUBLE_EQ(a->get_alpha(), 0.6);
    EXPECT_DOUBLE_EQ(a->earlyHitMult, 0);
    EXPECT_FALSE(a->copyAngle);
    EXPECT_TRUE(a->hitsoundDisabled);

    // multSpeed stretches hold pieces only.
    const double holdY = a->scale().y, endY = b->scale().y, headY = head->scale().y;
    a->set_multSpeed(2);
    b->set_multSpeed(2);
    head->set_multSpeed(2);
    EXPECT_NEAR(a->scale().y, holdY * 2, 1e-9);
    EXPECT_DOUBLE_EQ(b->scale().y, endY);
    EXPECT_DOUBLE_EQ(head->scale().y, headY);
    a->set_multSpeed(1);
    EXPECT_NEAR(a->scale().y, holdY, 1e-9);
    a->set_multSpeed(0);
    a->set_multSpeed(1);  // back from 0: no division by zero
    EXPECT_TRUE(std::isfinite(a->scale().y));

    // Without a previous note a piece is its own previous note and stretches itself.
    auto lone = c.add(make<Note>(0, 0, nullptr, true));
    EXPECT_EQ(lone->get_prevNote(), lone);
    EXPECT_EQ(lone->get_nextNote(), lone);
    EXPECT_EQ(animName(*lone), "purplehold");
}

TEST_F(ObjectTest, HurtNotesAndRepeatedNoteTypes) {
    Chain c;
    auto shared = Note::initializeGlobalRGBShader(1);
    auto hurt = c.add(note(0, 1, true));
    auto plain = c.add(note(0, 1, true));
    hurt->set_noteType(std::string("Hurt Note"));
    EXPECT_TRUE(hurt->ignoreNote);
    EXPECT_NE(hurt->rgbShader->parent, shared);
    EXPECT_EQ(hurt->rgbShader->parent->get_r(), argb(0xFF101010));
    EXPECT_EQ(hurt->rgbShader->parent->get_g(), argb(0xFFFF0000));
    EXPECT_EQ(hurt->rgbShader->parent->get_b(), argb(0xFF990022));
    EXPECT_EQ(plain->rgbShader->parent, shared);
    EXPECT_EQ(shared->get_r(), argb(0xFF00FFFF));
    EXPECT_EQ(runtime::toString(hurt->noteSplashData->get(Symbol("texture"))), "noteSplashes/noteSplashes-electric");
    EXPECT_DOUBLE_EQ(hurt->missHealth, 0.1);
    EXPECT_EQ(hurt->hitsound, "cancelMenu");
    EXPECT_TRUE(hurt->hitCausesMiss);

    // The same type again: gameplay fields stay, colours and splash go back.
    hurt->set_noteType(std::string("Hurt Note"));
    EXPECT_TRUE(hurt->hitCausesMiss);
    EXPECT_EQ(hurt->rgbShader->parent->get_r(), argb(0xFF00FFFF));
    EXPECT_EQ(runtime::toString(hurt->noteSplashData->get(Symbol("texture"))), "noteSplashes");

    auto oppHurt = c.add(note(0, 1, false));
    oppHurt->set_noteType(std::string("Hurt Note"));
    EXPECT_FALSE(oppHurt->ignoreNote);
    auto piece = c.add(note(0, 1, true, plain, true));
    piece->set_noteType(std::string("Hurt Note"));
    EXPECT_DOUBLE_EQ(piece->missHealth, 0.25);

    auto alt = c.add(note(0, 2, false));
    runtime::setField(runtime::Dynamic(alt), Symbol("noteType"), "Alt Animation");
    EXPECT_EQ(alt->animSuffix, "-alt");
    EXPECT_EQ(alt->get_noteType().value_or(""), "Alt Animation");
}

TEST_F(ObjectTest, ChartsWithoutPalettes) {
    Chain c;
    auto song = chart();
    song->set(Symbol("disableNoteRGB"), true);
    song->set(Symbol("splashSkin"), "noteSplashes/custom");
    auto n = c.add(note(0, 0, true));
    EXPECT_FALSE(n->shader);
    EXPECT_FALSE(runtime::isTrue(n->noteSplashData->get(Symbol("useRGBShader"))));
    n->set_noteType(std::string("Hurt Note"));
    ASSERT_TRUE(n->shader);  // the private palette's shader (its copy is always applied)
    EXPECT_EQ(n->shader.get(), n->rgbShader->parent->shader.get());
    auto other = c.add(note(0, 0, true));
    other->set_noteType(std::string());
    EXPECT_EQ(runtime::toString(other->noteSplashData->get(Symbol("texture"))), "noteSplashes/custom");
}

TEST_F(ObjectTest, SkinPostfixAndLookup) {
    Chain c;
    EXPECT_EQ(Note::getNoteSkinPostfix(), "");
    ClientPrefs::data->noteSkin = "  Big Arrows ";
    EXPECT_EQ(Note::getNoteSkinPostfix(), "-big_arrows");

    // No postfixed sheet: the plain one is used and the check is not remembered.
    auto n = c.add(note(0, 0, true));
    EXPECT_EQ(animName(*n), "purpleScroll");
    EXPECT_EQ(Note::_lastValidChecked, "");

    // A postfixed sheet in the mods folder is preferred (checked once, then remembered).
    copy("assets/shared/images/noteSkins/NOTE_assets.png", "mods/images/noteSkins/NOTE_assets-big_arrows.png");
    copy("assets/shared/images/noteSkins/NOTE_assets.xml", "mods/images/noteSkins/NOTE_assets-big_arrows.xml");
    auto m = c.add(note(0, 1, true));
    EXPECT_EQ(Note::_lastValidChecked, "noteSkins/NOTE_assets-big_arrows");
    EXPECT_EQ(animName(*m), "blueScroll");
    m->destroy();
    EXPECT_EQ(Note::_lastValidChecked, "");

    // A chart skin of "" falls back to the default; a note's own texture ignores the chart.
    ClientPrefs::data->noteSkin = ClientPrefs::defaultData->noteSkin;
    chart()->set(Symbol("arrowSkin"), "");
    auto d = c.add(note(0, 2, true));
    EXPECT_EQ(animName(*d), "greenScroll");
    EXPECT_GT(d->frameWidth, 0);
}

TEST_F(ObjectTest, NotesOfASkinShareItsSheetWhileTheModFolderStays) {
    Chain c;
    auto a = c.add(note(0, 0, true));
    auto b = c.add(note(0, 1, true));
    ASSERT_TRUE(a->get_frames());
    EXPECT_EQ(a->get_frames(), b->get_frames());

    // Another mod folder with a sheet of the same name: the next note takes that one.
    copy("assets/shared/images/noteSkins/NOTE_assets.png", "mods/otherskin/images/noteSkins/NOTE_assets.png");
    copy("assets/shared/images/noteSkins/NOTE_assets.xml", "mods/otherskin/images/noteSkins/NOTE_assets.xml");
    backend::Mods::currentModDirectory = "otherskin";
    auto d = c.add(note(0, 2, true));
    EXPECT_NE(d->get_frames(), a->get_frames());
    EXPECT_EQ(animName(*d), "greenScroll");

    // Its graphic dropped with the unused ones of a finished state: the next note loads it again.
    backend::Paths::clearStoredMemory();
    backend::Paths::clearUnusedMemory();
    ASSERT_TRUE(d->get_graphic()->isDestroyed());
    auto e = c.add(note(0, 3, true));
    ASSERT_TRUE(e->get_graphic());
    EXPECT_FALSE(e->get_graphic()->isDestroyed());
}

TEST_F(ObjectTest, TextureReloadKeepsStretchAndRestarts) {
    Chain c;
    auto head = c.add(note(0, 0, true));
    auto piece = c.add(note(0, 0, true, head, true));
    auto end = c.add(note(0, 0, true, piece, true));
    const double stretched = piece->scale().y;
    piece->animation().set_frameIndex(0);
    runtime::setField(runtime::Dynamic(piece), Symbol("texture"), "noteSkins/NOTE_assets");
    EXPECT_DOUBLE_EQ(piece->scale().y, stretched);
    EXPECT_EQ(animName(*piece), "purplehold");
    EXPECT_EQ(piece->get_texture().value_or("?"), "noteSkins/NOTE_assets");
}

TEST_F(ObjectTest, PixelStageNotes) {
    Chain c;
    pixelStage(true);
    ClientPrefs::data->antialiasing = true;
    auto head = c.add(note(0, 1, true));
    auto piece = c.add(note(0, 1, true, head, true));
    EXPECT_FALSE(head->antialiasing);
    EXPECT_FALSE(piece->antialiasing);
    EXPECT_DOUBLE_EQ(piece->originalHeight, 6);  // the ENDS sheet is 12 pixels high
    EXPECT_EQ(head->frameWidth, 17);              // 68 / 4
    EXPECT_NEAR(head->get_width(), 17 * 6, 1e-9);
    const double offX = piece->offsetX;
    piece->reloadNote(std::string("noteSkins/NOTE_assets"));
    piece->reloadNote(std::string("noteSkins/NOTE_assets"));
    EXPECT_DOUBLE_EQ(piece->offsetX, offX);
    // Pixel palettes come from the pixel colour set.
    EXPECT_EQ(Note::initializeGlobalRGBShader(1)->get_r(), argb(0xFF3DCAFF));
}

TEST_F(ObjectTest, BadLanesAndSettings) {
    Chain c;
    // A lane past the settings' four takes the colours of the lane it shares a name with.
    auto five = c.add(note(0, 5, true));
    EXPECT_EQ(animName(*five), "");  // no Scroll for lanes past colArray
    EXPECT_EQ(five->rgbShader->parent->get_r(), argb(0xFF00FFFF));
    // An event marker of the chart editor has no skin and no palette.
    auto marker = c.add(note(0, -1, false, nullptr, false, true));
    EXPECT_FALSE(marker->rgbShader);
    EXPECT_EQ(marker->get_numFrames(), 0);
    marker->set_noteType(std::string("Hurt Note"));  // changes nothing on a marker
    EXPECT_FALSE(marker->hitCausesMiss);
    // A short triple leaves the missing colours at 0.
    ClientPrefs::data->arrowRGB->set(0, runtime::Dynamic(runtime::makeArray({argb(0xFF112233)})));
    EXPECT_EQ(Note::initializeGlobalRGBShader(0)->get_g(), 0);
    EXPECT_EQ(Note::initializeGlobalRGBShader(0)->get_r(), argb(0xFF112233));
}
