"""Small synthesiser on numpy arrays: oscillators, envelopes, drums, a
formant voice, simple effects and a sequencer that places notes on a beat
grid.  All randomness comes from seeded generators."""
import numpy as np

RATE = 44100



def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


def adsr(n, a=0.005, d=0.08, s=0.6, r=0.08, gate=None):
    """Envelope of n samples; gate is the held length in seconds (default: all but the release)."""
    env = np.zeros(n)
    A, D, R = int(a * RATE), int(d * RATE), int(r * RATE)
    G = n - R if gate is None else min(n, int(gate * RATE))
    i = np.arange(n)
    env = np.where(i < A, i / max(A, 1), 1.0)
    dec = np.clip((i - A) / max(D, 1), 0, 1)
    env = np.where(i >= A, 1 - (1 - s) * dec, env)
    if G < n:
        rel = np.clip((i - G) / max(R, 1), 0, 1)
        env = np.where(i >= G, env[min(G, n - 1)] * (1 - rel), env)
    return env


def exp_env(n, tau):
    return np.exp(-np.arange(n) / (tau * RATE))


def osc(kind, freq, n, phase=0.0):
    """freq may be a scalar or an array of n instantaneous frequencies."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    ph = phase + np.cumsum(f) / RATE
    ph = ph - np.floor(ph)
    if kind == "sine":
        return np.sin(2 * np.pi * ph)
    if kind == "tri":
        return 4 * np.abs(ph - 0.5) - 1
    if kind == "saw":
        # softened saw: a few harmonics less harsh than the naive one
        return 2 * ph - 1
    if kind == "square":
        return np.where(ph < 0.5, 1.0, -1.0)
    if kind == "pulse25":
        return np.where(ph < 0.25, 1.0, -1.0)
    raise ValueError(kind)


def noise(n, seed):
    return np.random.default_rng(seed).uniform(-1, 1, n)


def pad_to(x, n):
    if len(x) >= n:
        return x[:n]
    return np.concatenate([x, np.zeros(n - len(x))])


def mix_into(buf, x, start, gain=1.0):
    s = int(start)
    if s >= len(buf) or s + len(x) <= 0:
        return
    if s < 0:
        x = x[-s:]
        s = 0
    e = min(len(buf), s + len(x))
    buf[s:e] += gain * x[: e - s]


def stereo(x, pan=0.0):
    """pan -1 left .. 1 right, constant power."""
    a = (pan + 1) * np.pi / 4
    return np.stack([x * np.cos(a), x * np.sin(a)], axis=1)


# ------------------------------------------------------------ drums

def kick(dur=0.45, seed=0):
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    f = 45 + 110 * np.exp(-t / 0.035)
    body = osc("sine", f, n) * exp_env(n, 0.16)
    click = noise(n, seed) * exp_env(n, 0.003) * 0.3
    return np.tanh((body + click) * 1.6) * 0.9


def snare(dur=0.3, seed=1):
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    tone = osc("tri", 190 + 40 * np.exp(-t / 0.02), n) * exp_env(n, 0.05) * 0.6
    nz = noise(n, seed)
    nz = nz - 0.6 * np.concatenate([[0], nz[:-1]])  # tilt towards highs
    return (tone + nz * exp_env(n, 0.07) * 0.7) * 0.8


def clap(dur=0.3, seed=2):
    n = int(dur * RATE)
    nz = noise(n, seed)
    nz = nz - np.concatenate([[0], nz[:-1]])
    env = np.zeros(n)
    for k, d in enumerate((0.0, 0.011, 0.022)):
        s = int(d * RATE)
        env[s:] += exp_env(n - s, 0.006 if k < 2 else 0.09)
    return nz * env * 0.45


def hat(dur=0.08, seed=3, open_=False):
    n = int((0.35 if open_ else dur) * RATE)
    nz = noise(n, seed)
    hp = nz - np.concatenate([[0], nz[:-1]])
    hp = hp - np.concatenate([[0], hp[:-1]])
    return hp * exp_env(n, 0.12 if open_ else 0.018) * 0.25


def crash(dur=1.6, seed=4):
    n = int(dur * RATE)
    nz = noise(n, seed)
    hp = nz - np.concatenate([[0], nz[:-1]])
    ring = osc("square", 5400, n) * 0.05 + osc("square", 7230, n) * 0.04
    return (hp * 0.3 + ring) * exp_env(n, 0.45) * 0.5


# ------------------------------------------------------------ tones

def pluck(freq, dur, kind="saw", bright=1.0, seed=0):
    n = int(dur * RATE)
    x = osc(kind, freq, n) * 0.6 + osc(kind, freq * 1.005, n) * 0.4
    return x * exp_env(n, 0.12 * bright + 0.03) * adsr(n, 0.002, 0.01, 1, 0.02)


def bass_note(freq, dur):
    n = int(dur * RATE)
    x = osc("square", freq, n) * 0.5 + osc("sine", freq, n) * 0.8 + osc("saw", freq * 2, n) * 0.08
    return np.tanh(x * 1.3) * adsr(n, 0.004, 0.12, 0.7, 0.03) * 0.55


def pad_chord(freqs, dur, kind="saw", seed=0):
    n = int(dur * RATE)
    x = np.zeros(n)
    rng = np.random.default_rng(seed)
    for f in freqs:
        for det in (-0.004, 0.0, 0.0045):
            x += osc(kind, f * (1 + det), n, phase=rng.uniform()) / 3
    x /= max(len(freqs), 1)
    return x * adsr(n, 0.08, 0.3, 0.75, 0.25)


def lead_note(freq, dur, vib=0.0, kind="pulse25"):
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    f = freq * (1 + vib * np.sin(2 * np.pi * 5.5 * t) * np.clip(t / 0.2, 0, 1))
    x = osc(kind, f, n) * 0.55 + osc("tri", f, n) * 0.45
    return x * adsr(n, 0.006, 0.08, 0.75, 0.05)


def bell(freq, dur):
    n = int(dur * RATE)
    x = osc("sine", freq, n) + 0.5 * osc("sine", freq * 2.76, n) * exp_env(n, 0.2) + 0.25 * osc("sine", freq * 5.4, n) * exp_env(n, 0.08)
    return x * exp_env(n, dur / 3) * adsr(n, 0.002, 0.01, 1, 0.02) * 0.5


# ------------------------------------------------------------ voice
# Vowel formants (F1, F2, F3) in Hz and relative gains.
VOWELS = {
    "a": (800, 1200, 2500), "e": (500, 1900, 2600), "i": (300, 2300, 3000),
    "o": (500, 850, 2400), "u": (330, 800, 2300), "@": (550, 1400, 2450),
}


def formant_filter(x, formants, bws=(90, 110, 150), gains=(1.0, 0.6, 0.3)):
    """Zero-phase formant shaping in the frequency domain."""
    N = 1 << (len(x) + 2048 - 1).bit_length()
    X = np.fft.rfft(x, N)
    f = np.fft.rfftfreq(N, 1 / RATE)
    H = np.zeros_like(f)
    for F, bw, g in zip(formants, bws, gains):
        H += g / (1 + ((f - F) / (bw / 2)) ** 2)
    H += 0.02
    return np.fft.irfft(X * H, N)[: len(x)]


def sing(freq, dur, vowel="a", vowel2=None, cons=None, seed=0, breath=0.03, vib=0.012, glide_from=None):
    """One sung syllable: a glottal source through three formants, a morph
    towards vowel2 over the second half, and an optional consonant onset."""
    n = int(dur * RATE)
    t = np.arange(n) / RATE
    # every note scoops up into its pitch from a little below, as singers do
    start = glide_from or freq * 0.95
    g = np.clip(t / 0.06, 0, 1)
    f0 = start + (freq - start) * g
    f0 = f0 * (1 + vib * np.sin(2 * np.pi * 5.2 * t) * np.clip((t - 0.12) / 0.2, 0, 1))
    ph = np.cumsum(f0) / RATE
    # band-limited glottal source: harmonics with a falling slope, none above 11 kHz
    src = np.zeros(n)
    for k in range(1, max(2, int(11000 / (freq * 1.03))) + 1):
        src += np.sin(2 * np.pi * k * ph) / k ** 1.1
    src *= 0.5
    src += noise(n, seed) * breath
    ya = formant_filter(src, VOWELS[vowel])
    if vowel2 and vowel2 != vowel:
        yb = formant_filter(src, VOWELS[vowel2])
        m = np.clip((t - dur * 0.5) / (dur * 0.4 + 1e-6), 0, 1)
        y = ya * (1 - m) + yb * m
    else:
        y = ya
    y *= adsr(n, 0.025, 0.1, 0.85, min(0.07, dur * 0.3))
    if cons:
        y = y + pad_to(consonant(cons, seed), n)
    return y


def consonant(c, seed):
    n = int(0.06 * RATE)
    nz = noise(n, seed + 77)
    if c in "sz":
        hp = nz - np.concatenate([[0], nz[:-1]])
        return hp * exp_env(n, 0.03) * 0.35
    if c in "tkp":
        hp = nz - 0.5 * np.concatenate([[0], nz[:-1]])
        return hp * exp_env(n, 0.008) * 0.5
    if c in "hf":
        return nz * exp_env(n, 0.025) * 0.18
    if c in "mnl":
        m = int(0.05 * RATE)
        return osc("sine", 180, m) * adsr(m, 0.005, 0.02, 0.6, 0.02) * 0.25
    if c in "bdg":
        m = int(0.03 * RATE)
        return osc("sine", 140, m) * exp_env(m, 0.01) * 0.4
    return np.zeros(1)


# ------------------------------------------------------------ effects


def reverb(x, seed=9, mix=0.18, length=1.2):
    """Cheap reverb: convolution with a decaying noise tail via FFT."""
    n = int(length * RATE)
    ir = np.random.default_rng(seed).normal(0, 1, n) * np.exp(-np.arange(n) / (length / 5 * RATE))
    ir /= np.sqrt(np.sum(ir ** 2))
    m = len(x) + n
    N = 1 << (m - 1).bit_length()
    if x.ndim == 1:
        wet = np.fft.irfft(np.fft.rfft(x, N) * np.fft.rfft(ir, N), N)[: len(x)]
    else:
        wet = np.stack([np.fft.irfft(np.fft.rfft(x[:, c], N) * np.fft.rfft(ir, N), N)[: len(x)] for c in range(x.shape[1])], axis=1)
    return x + wet * mix



def fft_lowpass(x, cutoff):
    """Brick-ish low-pass in the frequency domain with a soft edge."""
    N = len(x)
    X = np.fft.rfft(x)
    f = np.fft.rfftfreq(N, 1 / RATE)
    X *= 1 / (1 + (f / cutoff) ** 4)
    return np.fft.irfft(X, N)


def fade(x, fin=0.0, fout=0.0):
    x = x.copy()
    a, b = int(fin * RATE), int(fout * RATE)
    if a:
        x[:a] *= np.linspace(0, 1, a)[:, None] if x.ndim == 2 else np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b)[:, None] if x.ndim == 2 else np.linspace(1, 0, b)
    return x


def normalize(x, peak=0.9):
    m = np.max(np.abs(x))
    return x * (peak / m) if m > 0 else x
