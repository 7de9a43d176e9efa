"""The build's song "tollgate": instrumental, the two vocal tracks and the
easy, normal and hard charts, all from one score so the charts follow the music.

  songs/tollgate/Inst.ogg, Voices-Player.ogg, Voices-Opponent.ogg
  data/tollgate/tollgate-easy.json, tollgate.json (normal), tollgate-hard.json, events.json

160 bpm, 190 measures of four beats (285 s): the stage's timed show runs to
step 2880 (measure 180), its black curtain closes 13 s later, and the music
fades out over the last measures.  D minor.

The lyric section (steps 2336 to 2591, sung on the player's vocal track, no
notes to play while the HUD is hidden) sings these 49 words, one per word
entry of the show:
  Every light you pass by: / I see your way out the gate. /
  Nothing is free, pay with my song! / Sing the notes back and I go. /
  Lanes glow as cars roll past, so bring every beat / Hit them true or you stay /
  Pay your toll with heart now! / OPEN!
"""
import random

import numpy as np

import synth as S
from common import out, shared, write_json, write_ogg

R = S.RATE
BPM = 160
STEP = 60.0 / BPM / 4          # seconds per step
STEP_MS = STEP * 1000.0
MEASURES = 190
LENGTH = MEASURES * 16 * STEP + 1.5

SCALE = [62, 64, 65, 67, 69, 70, 72]  # D minor, one octave from D4
CH = {"Dm": (50, "m"), "Bb": (46, ""), "F": (53, ""), "C": (48, ""), "Gm": (55, "m"), "Am": (57, "m"), "A": (57, "")}

# (name, first measure, last measure + 1, chord cycle)
PARTS = [
    ("intro", 0, 8, ["Dm", "Bb", "F", "C"]),
    ("call", 8, 16, ["Dm", "Bb", "F", "C"]),
    ("verse", 16, 48, ["Dm", "Bb", "F", "C"]),
    ("chorus", 48, 64, ["Bb", "C", "Dm", "Dm", "Bb", "C", "F", "A"]),
    ("verse", 64, 96, ["Dm", "Bb", "F", "C"]),
    ("chorus", 96, 114, ["Bb", "C", "Dm", "Dm", "Bb", "C", "F", "A"]),
    ("bridge", 114, 130, ["Gm", "Am", "Bb", "C"]),
    ("build", 130, 138, ["Bb", "C", "Dm", "C"]),
    ("predrop", 138, 144, ["Bb", "Bb", "C", "C", "A", "A"]),
    ("break", 144, 162, ["Bb", "C", "Dm", "Dm"]),
    ("final", 162, 180, ["Bb", "C", "Dm", "Dm", "Bb", "C", "F", "A"]),
    ("outro", 180, 190, ["Dm", "Bb", "F", "C"]),
]


def part_of(m):
    for p in PARTS:
        if p[1] <= m < p[2]:
            return p
    return PARTS[-1]


def chord_of(m):
    name, a, b, cyc = part_of(m)
    return cyc[(m - a) % len(cyc)]


def chord_tones(c):
    root, q = CH[c]
    return [root, root + (3 if q == "m" else 4), root + 7]


# ------------------------------------------------------------ melody and chart

RHYTHMS = {
    "call": [[(0, 4), (4, 4), (8, 4), (12, 4)], [(0, 4), (6, 2), (8, 8)]],
    "verse": [[(0, 2), (2, 2), (4, 4), (8, 2), (10, 2), (12, 4)],
              [(0, 3), (3, 3), (6, 2), (8, 2), (10, 2), (12, 2), (14, 2)],
              [(0, 2), (2, 2), (4, 2), (6, 2), (8, 8)],
              [(0, 4), (4, 2), (6, 2), (8, 2), (10, 6)]],
    "chorus": [[(0, 2), (2, 2), (4, 2), (6, 1), (7, 1), (8, 2), (10, 2), (12, 4)],
               [(0, 2), (2, 1), (3, 1), (4, 2), (6, 2), (8, 2), (10, 2), (12, 2), (14, 2)],
               [(0, 3), (3, 3), (6, 2), (8, 3), (11, 3), (14, 2)],
               [(0, 2), (2, 2), (4, 2), (6, 2), (8, 8)]],
    "bridge": [[(0, 3), (3, 3), (6, 4), (10, 2), (12, 4)], [(2, 2), (4, 2), (6, 2), (8, 8)],
               [(0, 2), (3, 3), (6, 2), (8, 2), (11, 3), (14, 2)]],
    "build": [[(0, 2), (2, 2), (4, 2), (6, 2), (8, 2), (10, 2), (12, 2), (14, 2)],
              [(0, 1), (1, 1), (2, 2), (4, 1), (5, 1), (6, 2), (8, 1), (9, 1), (10, 2), (12, 1), (13, 1), (14, 2)]],
}
RHYTHMS["final"] = RHYTHMS["chorus"]
RHYTHMS["outro"] = RHYTHMS["call"]


def pick_pitch(prev, chord, strong, rnd):
    tones = [t + 12 for t in chord_tones(chord)] + [t + 24 for t in chord_tones(chord)]
    tones = [t for t in tones if 57 <= t <= 76]
    if strong or prev is None:
        choices = sorted(tones, key=lambda t: abs(t - (prev or 67)) + rnd.random() * 3)
        return choices[0] if rnd.random() < 0.7 else choices[min(1, len(choices) - 1)]
    # passing note: a scale step up or down
    scale = sorted(set(s + o for s in SCALE for o in (-12, 0, 12)))
    i = min(range(len(scale)), key=lambda k: abs(scale[k] - prev))
    j = i + rnd.choice((-1, 1, 1, -1, 2, -2))
    j = max(0, min(len(scale) - 1, j))
    p = scale[j]
    return max(57, min(76, p))


def lane_of(p):
    scale = sorted(set(s + o for s in SCALE for o in (-12, 0, 12)))
    i = min(range(len(scale)), key=lambda k: abs(scale[k] - p))
    return i % 4


def phrase(part, measures, seed, template=None):
    """Notes of one singer over the given measures: list of (step, length, midi).
    With a template (the call), the answer keeps its rhythm and re-fits the pitches."""
    rnd = random.Random(seed)
    notes = []
    prev = None
    bank = RHYTHMS.get(part, RHYTHMS["verse"])
    for k, m in enumerate(measures):
        chord = chord_of(m)
        if template is not None:
            rhythm = template[k % len(template)]
        else:
            rhythm = bank[rnd.randrange(len(bank))]
            if k == len(measures) - 1 and part in ("verse", "chorus", "final", "call"):
                rhythm = [r for r in rhythm if r[0] < 8] + [(8, 8)]
        for s, l in rhythm:
            p = pick_pitch(prev, chord, s % 4 == 0, rnd)
            if prev is not None and p == prev and l <= 1:
                p = pick_pitch(prev + 2, chord, False, rnd)
            notes.append((m * 16 + s, l, p))
            prev = p
    return notes


def rhythm_of(notes, measures):
    by = []
    for m in measures:
        by.append([(s - m * 16, l) for s, l, p in notes if m * 16 <= s < m * 16 + 16])
    return by


def build_score():
    """Returns (opponent notes, player notes, double-note steps of the player)."""
    opp, ply = [], []
    seed = 100
    for name, a, b, cyc in PARTS:
        if name in ("intro", "predrop", "break"):
            continue
        block = 2 if name in ("call", "build") else 4
        m = a
        turn = 0
        while m < b:
            ms = list(range(m, min(b, m + block)))
            if name == "final" and m < 164:
                # the opponent's receptors are still hidden here: the player opens alone
                ply += phrase(name, ms, seed)
            elif name == "outro":
                if m < 184:
                    ply += phrase("call", ms, seed)
            elif name == "final" and m >= 176:
                # the last lines: both sides together
                call = phrase(name, ms, seed)
                opp += call
                ply += [(s, l, p) for s, l, p in phrase(name, ms, seed + 1, template=rhythm_of(call, ms))]
            elif turn % 2 == 0:
                call = phrase(name, ms, seed)
                opp += call
                last_call = (call, ms)
            else:
                call, cms = last_call
                ply += phrase(name, ms, seed, template=rhythm_of(call, cms))
            turn += 1
            seed += 1
            m += block
    return opp, ply


# Each difficulty the menus list: which steps of a measure keep their notes, whether the
# player's chorus downbeats get a second arrow, and the scroll speed.
DIFFICULTIES = {"easy": (2, False, 2.0), "normal": (1, False, 2.3), "hard": (1, True, 2.6)}


def chart(opp, ply, difficulty="hard"):
    every, doubles, speed = DIFFICULTIES[difficulty]
    notes_by_m = {m: {"opp": [], "ply": []} for m in range(MEASURES)}
    for side, seq in (("opp", opp), ("ply", ply)):
        for s, l, p in seq:
            notes_by_m[s // 16][side].append((s, l, p))
    sections = []
    rnd = random.Random(7)
    last_lane = {"ply": None, "opp": None}
    for m in range(MEASURES):
        o, pl = notes_by_m[m]["opp"], notes_by_m[m]["ply"]
        must = len(pl) >= len(o) and (len(pl) > 0 or (sections and sections[-1]["mustHitSection"]))
        entries = []
        for side, seq in (("ply", pl), ("opp", o)):
            own = (side == "ply") == must
            for s, l, p in seq:
                if s % every:
                    continue
                lane = lane_of(p)
                # no sixteenth-note jacks: a fast repeat moves to the neighbouring lane
                if last_lane[side] is not None and s - last_lane[side][0] <= 1 and lane == last_lane[side][1]:
                    lane = (lane + (1 if p >= last_lane[side][2] else 3)) % 4
                last_lane[side] = (s, lane, p)
                sus = (l - 1) * STEP_MS if l >= 4 else 0
                entries.append([round(s * STEP_MS, 3), lane + (0 if own else 4), round(sus, 3), ""])
                # hard: a second arrow on strong chorus downbeats of the player
                if doubles and side == "ply" and part_of(m)[0] in ("chorus", "final") and s % 16 == 0 and rnd.random() < 0.5:
                    entries.append([round(s * STEP_MS, 3), ((lane + 2) % 4) + (0 if own else 4), 0, ""])
        entries.sort(key=lambda e: (e[0], e[1]))
        sections.append({"sectionBeats": 4, "bpm": BPM, "changeBPM": False, "mustHitSection": bool(must),
                         "gfSection": False, "sectionNotes": entries, "altAnim": False})
    return {"song": {"song": "Tollgate", "notes": sections, "events": [], "bpm": BPM, "needsVoices": True,
                     "speed": speed, "player1": "bf", "player2": "pocklin1", "gfVersion": "gf", "stage": "saffrastage",
                     "arrowSkin": "", "splashSkin": "noteSplashes/noteSplashes", "disableNoteRGB": False}}


def events():
    ev = []
    t = lambda m, beat=0: round((m * 16 + beat * 4) * STEP_MS, 3)
    for m in list(range(48, 64, 4)) + list(range(96, 112, 4)) + list(range(164, 180, 4)):
        ev.append([t(m), [["Add Camera Zoom", "0.03", "0.04"]]])
    ev.append([t(63, 2), [["Hey!", "", "0.6"]]])
    ev.append([t(111, 2), [["Hey!", "", "0.6"]]])
    ev.append([t(179, 2), [["Hey!", "bf", "0.8"]]])
    ev.append([t(64), [["Change Character", "dad", "pocklin2"]]])
    ev.append([t(114), [["Change Character", "dad", "pocklin3"]]])
    ev.append([t(150), [["Change Character", "dad", "pocklin1"]]])
    ev.sort(key=lambda e: e[0])
    return {"song": {"events": ev}}


# ------------------------------------------------------------ lyrics

LYRICS = [
    ("Every", 2336), ("light", 2350), ("you", 2354), ("pass", 2358), ("by:", 2362),
    ("I", 2378), ("see", 2380), ("your", 2382), ("way", 2386), ("out", 2390), ("the", 2394), ("gate.", 2398),
    ("Nothing", 2410), ("is", 2414), ("free,", 2418), ("pay", 2422), ("with", 2425), ("my", 2430), ("song!", 2432),
    ("Sing", 2442), ("the", 2444), ("notes", 2446), ("back", 2450), ("and", 2454), ("I", 2458), ("go.", 2461),
    ("Lanes", 2464), ("glow", 2470), ("as", 2476), ("cars", 2484), ("roll", 2492), ("past", 2494), ("so", 2496),
    ("bring", 2502), ("every", 2508), ("beat", 2513),
    ("Hit", 2521), ("them", 2524), ("true", 2528), ("or", 2534), ("you", 2540), ("stay", 2546),
    ("Pay", 2552), ("your", 2556), ("toll", 2560), ("with", 2570), ("heart", 2576), ("now!", 2584),
    ("OPEN!", 2591),
]
# sung pitch of each word (scale steps around A4)
LYRIC_TUNE = [69, 72, 70, 69, 65, 65, 67, 69, 70, 69, 67, 65,
              74, 72, 70, 69, 70, 72, 74, 69, 67, 69, 72, 70, 69, 65,
              62, 65, 67, 69, 70, 72, 74, 72, 70, 69, 69, 70, 72, 74, 72, 69,
              65, 67, 69, 72, 74, 76, 74]

VOWEL_OF = {"a": "a", "e": "e", "i": "i", "o": "o", "u": "u", "y": "i"}


def syllables(word):
    w = "".join(ch for ch in word.lower() if ch.isalpha())
    sy = []
    i = 0
    while i < len(w):
        j = i
        while j < len(w) and w[j] not in VOWEL_OF:
            j += 1
        if j >= len(w):
            break
        k = j
        while k < len(w) and w[k] in VOWEL_OF:
            k += 1
        cons = w[i] if i < j else None
        v = VOWEL_OF[w[j]]
        v2 = VOWEL_OF[w[k - 1]] if k - j > 1 else None
        sy.append((cons, v, v2))
        i = k
    return sy or [(None, "@", None)]


def sing_line(buf, t0, dur, midi, word, seed, gain, formant_shift=1.0):
    sy = syllables(word)
    n = len(sy)
    for k, (c, v, v2) in enumerate(sy):
        d = dur / n
        x = S.sing(S.midi_hz(midi + (0 if k == 0 else (-2 if k % 2 else 0))), max(0.08, d * 0.95), v, v2,
                   cons=c, seed=seed + k, glide_from=None)
        S.mix_into(buf, x * gain, (t0 + k * d) * R)


# ------------------------------------------------------------ instrumental

def add(buf, x, t, gain=1.0, pan=0.0):
    st = S.stereo(x * gain, pan)
    s = int(t * R)
    if s >= len(buf) or s < 0:
        return
    e = min(len(buf), s + len(st))
    buf[s:e] += st[: e - s]


def render_inst(opp, ply):
    n = int(LENGTH * R)
    drums = np.zeros((n, 2))
    bass = np.zeros((n, 2))
    keys = np.zeros((n, 2))
    lead = np.zeros((n, 2))
    K = [S.kick(seed=i) for i in range(4)]
    SN = [S.snare(seed=i + 10) for i in range(4)]
    CL = S.clap()
    HT = [S.hat(seed=i + 20) for i in range(8)]
    OH = S.hat(seed=40, open_=True)
    CR = S.crash()
    beat = STEP * 4
    for m in range(MEASURES):
        name = part_of(m)[0]
        c = chord_of(m)
        root, q = CH[c]
        tones = chord_tones(c)
        t0 = m * 16 * STEP
        rel = m - part_of(m)[1]
        # ---- drums
        if name == "intro":
            if m >= 2:
                for b in range(8):
                    add(drums, HT[b % 8], t0 + b * beat / 2, 0.35 if b % 2 else 0.2, 0.3)
            if m >= 4:
                add(drums, K[0], t0, 0.9)
                add(drums, K[1], t0 + 2 * beat, 0.9)
            if m == 7:
                for s in range(8, 16, 2):
                    add(drums, SN[s % 4], t0 + s * STEP, 0.3 + 0.05 * s)
        elif name in ("call", "chorus", "final"):
            for b in range(4):
                add(drums, K[b % 4], t0 + b * beat, 1.0)
                if b % 2:
                    add(drums, CL, t0 + b * beat, 0.8)
                    add(drums, SN[b], t0 + b * beat, 0.5)
            for s in range(16):
                g = 0.5 if s % 4 == 2 else 0.22
                add(drums, HT[s % 8], t0 + s * STEP, g * 0.7, 0.35)
            if rel % 4 == 0:
                add(drums, CR, t0, 0.7, -0.3)
        elif name in ("verse", "break"):
            soft = 0.7 if name == "break" else 1.0
            for s in (0, 6, 8, 11) if name == "verse" else (0, 8):
                add(drums, K[s % 4], t0 + s * STEP, 0.95 * soft)
            for b in (1, 3):
                add(drums, SN[b], t0 + b * beat, 0.75 * soft)
                if name == "break":
                    add(drums, CL, t0 + b * beat, 0.3)
            for s in range(0, 16, 2):
                add(drums, HT[s % 8], t0 + s * STEP, 0.3 * soft, 0.35)
            add(drums, OH, t0 + 14 * STEP, 0.25 * soft, 0.35)
            if name == "break" and m >= 160:
                for s in range(0, 16, 1 if m == 161 else 2):
                    add(drums, SN[s % 4], t0 + s * STEP, 0.3 + 0.03 * s)
        elif name == "bridge":
            add(drums, K[0], t0, 1.0)
            add(drums, K[2], t0 + 10 * STEP, 0.8)
            add(drums, SN[0], t0 + 2 * beat, 0.8)
            add(drums, CL, t0 + 2 * beat, 0.5)
            for s in range(0, 16, 2):
                add(drums, HT[s % 8], t0 + s * STEP, 0.25, 0.35)
        elif name == "build":
            for b in range(4):
                add(drums, K[b], t0 + b * beat, 1.0)
            step = 4 if rel < 4 else 2 if rel < 6 else 1
            for s in range(0, 16, step):
                add(drums, SN[s % 4], t0 + s * STEP, 0.25 + 0.06 * rel)
        elif name == "predrop":
            if m < 142:
                add(drums, K[0], t0, 0.8)
            if m == 143:
                add(drums, CR, t0 + 12 * STEP, 1.0)  # the hit as the video starts
                add(drums, K[0], t0 + 12 * STEP, 1.0)
        elif name == "outro" and m < 184:
            add(drums, K[0], t0, 0.9)
            add(drums, K[1], t0 + 2 * beat, 0.9)
            add(drums, SN[1], t0 + beat, 0.5)
            add(drums, SN[3], t0 + 3 * beat, 0.5)
            for s in range(0, 16, 2):
                add(drums, HT[s % 8], t0 + s * STEP, 0.25, 0.35)
            if rel == 0:
                add(drums, CR, t0, 0.7)
        # ---- bass
        b0 = S.midi_hz(root - 12)
        if name in ("chorus", "final", "call", "build"):
            for s in range(0, 16, 2):
                f = b0 * (2 if s % 4 == 2 else 1)
                add(bass, S.bass_note(f, STEP * 1.8), t0 + s * STEP, 0.9)
        elif name in ("verse", "bridge", "break"):
            for s, l in ((0, 5), (6, 2), (8, 4), (12, 2), (14, 2)):
                add(bass, S.bass_note(b0, STEP * l * 0.92), t0 + s * STEP, 0.9 if name != "break" else 0.7)
        elif name == "predrop" or (name == "intro" and m >= 4) or (name == "outro" and m < 186):
            add(bass, S.bass_note(b0, 16 * STEP * 0.95), t0, 0.7)
        # ---- chords
        pad_gain = {"intro": 0.14, "predrop": 0.2, "break": 0.17, "outro": 0.16}.get(name, 0.1)
        add(keys, S.pad_chord([S.midi_hz(t) for t in tones], 16 * STEP, seed=m), t0, pad_gain)
        if name in ("chorus", "final", "break", "outro", "call"):
            arp = [tones[0] + 12, tones[1] + 12, tones[2] + 12, tones[0] + 24]
            for s in range(16):
                note = arp[[0, 1, 2, 3, 2, 1, 2, 3][s % 8]]
                add(keys, S.pluck(S.midi_hz(note), STEP * 1.5, kind="tri", bright=0.5),
                    t0 + s * STEP, 0.07 if name != "break" else 0.09, 0.5 if s % 2 else -0.5)
        elif name == "verse":
            for s in (0, 3, 6, 10, 12):
                add(keys, S.pluck(S.midi_hz(tones[1] + 12), STEP * 2, kind="saw", bright=0.3), t0 + s * STEP, 0.07, -0.3)
                add(keys, S.pluck(S.midi_hz(tones[2] + 12), STEP * 2, kind="saw", bright=0.3), t0 + s * STEP, 0.06, 0.3)
    # ---- lead: the hook in the intro and outro, a guide of the sung line in the loud parts
    hook = [(0, 2, 74), (2, 2, 72), (4, 4, 69), (8, 2, 72), (10, 2, 70), (12, 4, 69),
            (16, 2, 70), (18, 2, 69), (20, 4, 65), (24, 4, 67), (28, 4, 64)]
    for base in (4, 6, 180, 182):
        for s, l, p in hook:
            st = base * 16 + s
            add(lead, S.lead_note(S.midi_hz(p), l * STEP * 0.95, vib=0.01), st * STEP, 0.12, -0.15)
    for s, l, p in opp + ply:
        name = part_of(s // 16)[0]
        if name in ("chorus", "final") and l >= 2:
            add(lead, S.bell(S.midi_hz(p + 12), l * STEP), s * STEP, 0.06, 0.2)
    for (w, st), p in zip(LYRICS, LYRIC_TUNE):
        add(lead, S.bell(S.midi_hz(p + 12), 4 * STEP), st * STEP, 0.05, 0.25)
    # sweeps into the big sections
    for m in (47, 95, 137, 161, 143):
        nn = int(16 * STEP * R)
        sw = S.noise(nn, m) * np.linspace(0, 1, nn) ** 2
        sw = S.fft_lowpass(sw, 6000) * 0.25
        add(keys, sw, m * 16 * STEP, 0.7)
    keys = np.stack([S.fft_lowpass(keys[:, c], 7000) for c in range(2)], axis=1)
    lead = np.stack([S.fft_lowpass(lead[:, c], 9000) for c in range(2)], axis=1)
    mix = drums * 0.8 + bass * 0.75 + S.reverb(keys, seed=3, mix=0.25, length=1.6) + S.reverb(lead, seed=4, mix=0.3, length=1.4)
    # a gentle top-end roll-off, then a soft limiter
    mix = np.stack([S.fft_lowpass(mix[:, c], 13000) for c in range(2)], axis=1)
    mix = S.normalize(np.tanh(mix * 0.95), 0.68)
    # fade over the last measures, after the curtain has closed
    fade_start = int(184 * 16 * STEP * R)
    env = np.ones(n)
    env[fade_start:] = np.linspace(1, 0, n - fade_start) ** 1.5
    return mix * env[:, None]


def render_voice(notes, shift, seed, lyric=False):
    n = int(LENGTH * R)
    buf = np.zeros(n)
    words = ["la", "da", "na", "ta", "lo", "di", "be", "ko", "ne", "mi", "hey", "to", "sa", "yo"]
    rnd = random.Random(seed)
    for i, (s, l, p) in enumerate(notes):
        w = words[rnd.randrange(len(words))]
        sy = syllables(w)[0]
        dur = max(0.09, l * STEP * 0.92)
        x = S.sing(S.midi_hz(p + shift), dur, sy[1], sy[2], cons=sy[0], seed=seed + i)
        S.mix_into(buf, x * 0.55, s * STEP * R)
    if lyric:
        for i, ((word, st), p) in enumerate(zip(LYRICS, LYRIC_TUNE)):
            nxt = LYRICS[i + 1][1] if i + 1 < len(LYRICS) else st + 16
            dur = min(nxt - st, 8) * STEP * 0.95
            if word == "OPEN!":
                dur = 12 * STEP
            sing_line(buf, st * STEP, dur, p, word, 500 + i, 0.6)
    buf = S.fft_lowpass(buf, 7500)
    st = S.stereo(buf, 0.0)
    return S.normalize(np.tanh(S.reverb(st, seed=seed, mix=0.22, length=1.2) * 1.2), 0.45)


def write_charts(opp, ply):
    for difficulty in DIFFICULTIES:
        # the normal chart has no suffix, as the game names it
        name = "tollgate" if difficulty == "normal" else "tollgate-" + difficulty
        write_json(shared("data", "tollgate", name + ".json"), chart(opp, ply, difficulty))


def build():
    opp, ply = build_score()
    write_charts(opp, ply)
    write_json(shared("data", "tollgate", "events.json"), events())
    write_ogg(out("songs", "tollgate", "Inst.ogg"), render_inst(opp, ply), quality=3)
    write_ogg(out("songs", "tollgate", "Voices-Player.ogg"), render_voice(ply, 0, 11, lyric=True), quality=1)
    write_ogg(out("songs", "tollgate", "Voices-Opponent.ogg"), render_voice(opp, 12, 23), quality=1)


if __name__ == "__main__":
    build()
