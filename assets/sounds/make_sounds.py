#!/usr/bin/env python3
"""Generate the Vorlane sound assets from scratch.

Outputs (written next to this script):
    atari.mp3   right-answer jingle   (~1.1 s)
    hazure.mp3  wrong-answer "oops"   (~1.2 s)
    b.mp3       per-character step    (~0.2 s)
    endb.mid    finale tune, General MIDI (~31 s)

Python 3 standard library only. The MP3s are encoded with the `lame`
command-line encoder. Everything is deterministic: running this twice
gives identical files.

Usage (from the project root):  python3 assets/sounds/make_sounds.py
"""

import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
OUT_DIR = os.path.dirname(os.path.abspath(__file__))

# Loudness targets for the cues (dBFS). Each cue is scaled so that the RMS
# of its sounding part hits its target, then a soft-knee limiter keeps the
# peaks at about PEAK_CEIL_DB (a little below -3 dBFS so that MP3 encoding
# overshoot stays at or under about -3 dBFS). The low, mellow "hazure" gets
# ~1 dB more RMS than the bright cues so that they sound equally loud.
RMS_TARGET_DB = {"atari": -15.8, "hazure": -15.3, "b": -15.6}
PEAK_CEIL_DB = -3.1
LIMIT_KNEE_DB = -7.0

# -t: no Xing/LAME info frame, so decoders that do not read it (libmad,
# used by sox) don't prepend a silent frame: the sound starts after only the
# encoder+decoder delay (1105 samples = 25 ms).
LAME_ARGS = ["--silent", "-t", "-b", "112", "--cbr", "-m", "m",
             "--resample", "44.1", "-q", "2"]


# ---------------------------------------------------------------------------
# Small synthesis toolkit
# ---------------------------------------------------------------------------

def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, sig, start_s, gain=1.0):
    """Add `sig` into `buf` starting at `start_s` seconds (buf grows)."""
    start = int(round(start_s * RATE))
    end = start + len(sig)
    if end > len(buf):
        buf.extend([0.0] * (end - len(buf)))
    for i, v in enumerate(sig):
        buf[start + i] += gain * v


def envelope(n, attack, decay_tau, release=0.0, hold=0.0):
    """Attack (linear), optional hold, exponential decay, then a cosine
    release over the last `release` seconds so the sound ends at exactly 0."""
    out = []
    a = max(1, int(attack * RATE))
    h = int(hold * RATE)
    r = int(release * RATE)
    for i in range(n):
        if i < a:
            e = i / a
        elif i < a + h:
            e = 1.0
        else:
            t = (i - a - h) / RATE
            e = math.exp(-t / decay_tau) if decay_tau > 0 else 1.0
        if r and i >= n - r:
            e *= 0.5 + 0.5 * math.cos(math.pi * (i - (n - r)) / r)
        out.append(e)
    return out


def one_pole_lowpass(sig, cutoff_hz):
    k = 1.0 - math.exp(-2.0 * math.pi * cutoff_hz / RATE)
    y = 0.0
    out = []
    for v in sig:
        y += k * (v - y)
        out.append(y)
    return out


def bell(note, dur, amp=1.0, index=2.0, ratio=2.0, tau=0.25, index_tau=0.08,
         attack=0.002, release=0.03):
    """Two-operator FM tone: bright on the attack, mellow as it decays."""
    f = midi_hz(note)
    n = int(dur * RATE)
    env = envelope(n, attack, tau, release)
    out = []
    w = 2.0 * math.pi * f / RATE
    wm = w * ratio
    for i in range(n):
        t = i / RATE
        idx = index * math.exp(-t / index_tau)
        out.append(amp * env[i] * math.sin(w * i + idx * math.sin(wm * i)))
    return out


def additive(freq_fn, dur, partials, env, vib=None):
    """Additive tone with a time-varying fundamental.

    freq_fn(t) -> Hz; partials = [(harmonic, amplitude), ...];
    vib(t) -> frequency multiplier (vibrato), optional."""
    n = len(env)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq_fn(t)
        if vib:
            f *= vib(t)
        phase += 2.0 * math.pi * f / RATE
        s = 0.0
        for h, a in partials:
            if h * f < RATE * 0.45:
                s += a * math.sin(h * phase)
        out.append(env[i] * s)
    return out


# ---------------------------------------------------------------------------
# The three cues
# ---------------------------------------------------------------------------

def make_atari():
    """Right answer: quick rising C-major arpeggio of FM chimes landing on a
    sparkling high C over a soft major chord."""
    buf = silence(0.0)
    # (midi note, start time s, duration s, amplitude)
    arpeggio = [
        (79, 0.000, 0.32, 0.50),   # G5
        (84, 0.075, 0.32, 0.50),   # C6
        (88, 0.150, 0.32, 0.52),   # E6
        (91, 0.225, 0.36, 0.55),   # G6
    ]
    for note, start, dur, amp in arpeggio:
        mix_into(buf, bell(note, dur, amp, index=1.6, ratio=1.0, tau=0.12,
                           index_tau=0.05, release=0.04), start)
    # Landing note: high C with a bell-like inharmonic shimmer, long decay.
    land_t = 0.320
    mix_into(buf, bell(96, 0.82, 0.62, index=1.2, ratio=1.0, tau=0.30,
                       index_tau=0.08, release=0.12), land_t)
    mix_into(buf, bell(96, 0.60, 0.10, index=0.8, ratio=3.5, tau=0.15,
                       index_tau=0.05, release=0.10), land_t)
    # Soft chord underneath the landing (C5 E5 G5), sine-ish.
    for note in (72, 76, 79):
        mix_into(buf, bell(note, 0.82, 0.20, index=0.5, ratio=1.0, tau=0.35,
                           index_tau=0.10, attack=0.006, release=0.15), land_t)
    # Small sparkle: two grace chimes an octave up at the end of the run.
    mix_into(buf, bell(100, 0.25, 0.10, index=1.0, ratio=1.0, tau=0.06,
                       release=0.05), land_t + 0.06)
    mix_into(buf, bell(103, 0.25, 0.08, index=1.0, ratio=1.0, tau=0.06,
                       release=0.05), land_t + 0.12)
    return buf


def make_hazure():
    """Wrong answer: three soft, woody falling notes; the last one droops
    a semitone further with a gentle wobble - a friendly "oops"."""
    buf = silence(0.0)
    # Mellow clarinet-ish timbre: odd harmonics, weak upper ones, low-passed.
    partials = [(1, 1.0), (2, 0.12), (3, 0.30), (4, 0.05), (5, 0.10),
                (7, 0.04)]
    # (midi note, start s, duration s, amplitude)
    phrase = [(69, 0.00, 0.20, 0.85),   # A4
              (65, 0.21, 0.20, 0.85),   # F4
              (62, 0.42, 0.80, 1.00)]   # D4, drooping
    for idx, (note, start, dur, amp) in enumerate(phrase):
        n = int(dur * RATE)
        last = idx == len(phrase) - 1
        if last:
            env = envelope(n, 0.012, 0.0, release=0.40, hold=0.0)
            f0 = midi_hz(note)

            def freq(t, f0=f0):
                # hold, then slide down ~1.3 semitones
                x = min(max((t - 0.18) / 0.45, 0.0), 1.0)
                x = x * x * (3 - 2 * x)
                return f0 * 2.0 ** (-1.3 * x / 12.0)

            def vib(t):
                depth = 0.012 * min(max((t - 0.15) / 0.2, 0.0), 1.0)
                return 1.0 + depth * math.sin(2 * math.pi * 6.0 * t)
        else:
            env = envelope(n, 0.012, 0.0, release=0.07)
            f0 = midi_hz(note)

            def freq(t, f0=f0):
                return f0 * (1.0 - 0.004 * t / 0.2)   # tiny sag
            vib = None
        tone = additive(freq, dur, partials, env, vib)
        tone = one_pole_lowpass(tone, 1800.0)
        mix_into(buf, tone, start, amp)
    return buf


def make_b():
    """Message step: a soft, round marimba-like blip with a tiny downward
    pitch flick. ~190 ms, no tail."""
    dur = 0.19
    n = int(dur * RATE)
    env = envelope(n, 0.0015, 0.045, release=0.05)
    f0 = midi_hz(81)  # A5

    def freq(t):
        return f0 * (1.0 + 0.10 * math.exp(-t / 0.012))
    tone = additive(freq, dur, [(1, 1.0), (4, 0.10)], env)
    # Gentle "tick" transient from a quickly decaying higher partial.
    tick_env = envelope(n, 0.0008, 0.006, release=0.02)
    tick = additive(lambda t: f0 * 3.0, dur, [(1, 0.25)], tick_env)
    return [a + b for a, b in zip(tone, tick)]


# ---------------------------------------------------------------------------
# Levels and file output
# ---------------------------------------------------------------------------

def db(x):
    return 20.0 * math.log10(max(x, 1e-12))


def sounding_rms(sig, floor_db=-40.0):
    """RMS from the start to the last sample above `floor_db` relative to
    the peak (the 'sounding part')."""
    peak = max(abs(v) for v in sig)
    thr = peak * 10 ** (floor_db / 20.0)
    last = max(i for i, v in enumerate(sig) if abs(v) >= thr)
    part = sig[:last + 1]
    return math.sqrt(sum(v * v for v in part) / len(part))


def normalise(sig, rms_target_db):
    g = 10 ** (rms_target_db / 20.0) / sounding_rms(sig)
    ceil = 10 ** (PEAK_CEIL_DB / 20.0)
    knee = 10 ** (LIMIT_KNEE_DB / 20.0)
    out = []
    for v in sig:
        x = abs(v * g)
        if x > knee:   # soft knee: smooth, never exceeds `ceil`
            x = knee + (ceil - knee) * math.tanh((x - knee) / (ceil - knee))
        out.append(math.copysign(x, v))
    return out


def write_wav(path, sig):
    frames = bytearray()
    for v in sig:
        s = int(round(max(-1.0, min(1.0, v)) * 32767))
        frames += struct.pack("<h", s)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def encode_mp3(wav_path, mp3_path):
    if shutil.which("lame") is None:
        sys.exit("make_sounds.py: the `lame` MP3 encoder is required "
                 "(Debian: apt-get install lame)")
    subprocess.run(["lame"] + LAME_ARGS + [wav_path, mp3_path], check=True)


# ---------------------------------------------------------------------------
# Standard MIDI File writer
# ---------------------------------------------------------------------------

TPQ = 480  # ticks per quarter note


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def track_chunk(events):
    """events: list of (abs_tick, order, bytes). Sorted, delta-encoded,
    closed with End Of Track."""
    events = sorted(events, key=lambda e: (e[0], e[1]))
    data = bytearray()
    now = 0
    for tick, _, msg in events:
        data += vlq(tick - now) + msg
        now = tick
    data += vlq(0) + b"\xFF\x2F\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def meta(kind, payload):
    return bytes([0xFF, kind]) + vlq(len(payload)) + payload


NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_num(name):
    """'C5' -> 72, 'F#3' -> 54, 'Bb4' -> 70 (C4 = middle C = 60)."""
    pc = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pc


# ------------------------------- the score ---------------------------------
# Key C major, 4/4, 132 BPM, 17 bars (~31 s).  Durations are in beats
# (1 = quarter, 0.5 = eighth).  "r" is a rest.  Chords list one entry per
# half bar.

TEMPO_BPM = 132
BARS = 17
END_BEAT = 4 * BARS + 0.5   # end of the file, half a beat after the last bar

MELODY = [
    # A  (bars 1-4)
    [("E5", .5), ("G5", .5), ("C6", 1), ("G5", .5), ("E5", .5), ("G5", 1)],
    [("A5", 1), ("G5", .5), ("E5", .5), ("C5", 2)],
    [("F5", .5), ("A5", .5), ("C6", 1), ("A5", .5), ("F5", .5), ("A5", 1)],
    [("G5", 1.5), ("F5", .5), ("E5", 1), ("D5", 1)],
    # A' (bars 5-8)
    [("E5", .5), ("G5", .5), ("C6", 1), ("G5", .5), ("E5", .5), ("G5", 1)],
    [("A5", 1), ("C6", .5), ("B5", .5), ("A5", 2)],
    [("F5", 1), ("A5", 1), ("G5", 1), ("B5", 1)],
    [("C6", 3), ("r", 1)],
    # B  (bars 9-12)
    [("A5", 1), ("A5", .5), ("G5", .5), ("F5", 1), ("A5", 1)],
    [("G5", 1), ("G5", .5), ("F5", .5), ("E5", 1), ("G5", 1)],
    [("C6", 1), ("B5", .5), ("A5", .5), ("G5", 1), ("B5", 1)],
    [("G5", 1.5), ("A5", .5), ("B5", 1), ("D6", 1)],
    # A'' and ending (bars 13-17)
    [("E6", .5), ("D6", .5), ("C6", 1), ("G5", .5), ("E5", .5), ("G5", 1)],
    [("A5", 1), ("C6", .5), ("B5", .5), ("A5", 2)],
    [("F5", .5), ("G5", .5), ("A5", 1), ("G5", .5), ("A5", .5), ("B5", 1)],
    [("C6", 1), ("G5", .5), ("E5", .5), ("G5", .5), ("B5", .5), ("D6", 1)],
    [("C6", 3), ("r", 1)],
]

# One chord symbol per half bar: (root for the bass, chord tones for keys).
CHORD_TONES = {
    "C":  ("C3", ["E4", "G4", "C5"]),
    "Am": ("A2", ["E4", "A4", "C5"]),
    "F":  ("F2", ["F4", "A4", "C5"]),
    "G":  ("G2", ["D4", "G4", "B4"]),
    "G7": ("G2", ["D4", "F4", "B4"]),
    "Em": ("E2", ["E4", "G4", "B4"]),
}
CHORDS = [
    ["C", "C"], ["Am", "Am"], ["F", "F"], ["G", "G7"],
    ["C", "C"], ["Am", "Am"], ["F", "G"], ["C", "C"],
    ["F", "F"], ["C", "C"], ["Am", "Em"], ["G", "G7"],
    ["C", "C"], ["Am", "Am"], ["F", "G"], ["C", "G7"],
    ["C", "C"],
]

# Drum patterns, GM percussion keys on channel 10: beat positions in a bar.
KICK, SNARE, HAT, OPEN_HAT, CRASH, TAMB = 36, 38, 42, 46, 49, 54
GROOVE = {
    KICK: [0, 1.5, 2],
    SNARE: [1, 3],
    HAT: [0, .5, 1, 1.5, 2, 2.5, 3, 3.5],
}
FILL = {  # bars 8 and 16 end with a small snare fill
    KICK: [0, 1.5, 2],
    SNARE: [1, 2.5, 3, 3.25, 3.5, 3.75],
    HAT: [0, .5, 1, 1.5, 2],
}

# Instruments (GM program numbers, 0-based) and mix per channel.
# Levels are set for SDL_mixer, whose FluidSynth backend plays at synth gain
# 1.2 at full music volume (the fluidsynth CLI default is 0.2): rendered with
# `fluidsynth -g 1.2` the tune sits near -17.5 dBFS RMS with peaks of -3 dBFS.
# channel: (program, CC7 volume, pan, reverb)
MIX = {
    0: (73, 94, 64, 40),   # melody: flute
    3: (11, 76, 80, 50),    # melody doubling: vibraphone
    1: (4, 80, 48, 40),     # chords: electric piano 1
    2: (33, 94, 64, 20),   # bass: electric bass (finger)
    9: (0, 106, 64, 30),     # drums: standard kit
}


def beats(b):
    return int(round(b * TPQ))


def bpm_to_us(bpm):
    return int(round(60_000_000 / bpm)).to_bytes(3, "big")


def midi_seconds(data):
    """Length of an SMF produced by build_midi(): the time of the last event
    in any track, following the tempo map of the first track."""
    pos, tracks = 14, []
    while pos < len(data):
        ln = struct.unpack(">I", data[pos + 4:pos + 8])[0]
        tracks.append(data[pos + 8:pos + 8 + ln])
        pos += 8 + ln
    tempos, last_tick = [(0, 500000)], 0
    for ti, trk in enumerate(tracks):
        i = tick = 0
        status = 0
        while i < len(trk):
            delta = 0
            while True:
                c = trk[i]
                i += 1
                delta = (delta << 7) | (c & 0x7F)
                if not c & 0x80:
                    break
            tick += delta
            if trk[i] == 0xFF:
                kind, ln = trk[i + 1], trk[i + 2]   # short metas only
                if ti == 0 and kind == 0x51:
                    tempos.append((tick, int.from_bytes(trk[i + 3:i + 6],
                                                        "big")))
                i += 3 + ln
            else:
                if trk[i] & 0x80:
                    status = trk[i]
                    i += 1
                i += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            last_tick = max(last_tick, tick)
    secs, prev_tick, us = 0.0, 0, 500000
    for t, new_us in sorted(tempos, key=lambda e: e[0]):   # stable
        if t > last_tick:
            break
        secs += (t - prev_tick) * us / TPQ / 1e6
        prev_tick, us = t, new_us
    return secs + (last_tick - prev_tick) * us / TPQ / 1e6


def build_midi():
    bar = 4  # beats per bar
    conductor = [
        (0, 0, meta(0x03, b"Vorlane finale")),
        (0, 1, meta(0x58, bytes([4, 2, 24, 8]))),
        (0, 2, meta(0x59, bytes([0, 0]))),
        (0, 3, meta(0x51, bpm_to_us(TEMPO_BPM))),
        # a ritardando into the final chord
        (beats(15 * bar + 2), 4, meta(0x51, bpm_to_us(TEMPO_BPM - 8))),
        (beats(16 * bar), 5, meta(0x51, bpm_to_us(TEMPO_BPM - 20))),
        # the piece ends here: room for the last chord's release and reverb
        # before the MIDI player stops
        (beats(END_BEAT), 6, meta(0x06, b"end")),
    ]
    tracks = {ch: [] for ch in MIX}
    for ch, (prog, vol, pan, rev) in MIX.items():
        ev = tracks[ch]
        if ch != 9:
            ev.append((0, 0, bytes([0xC0 | ch, prog])))
        ev.append((0, 1, bytes([0xB0 | ch, 7, vol])))
        ev.append((0, 2, bytes([0xB0 | ch, 10, pan])))
        ev.append((0, 3, bytes([0xB0 | ch, 91, rev])))
        ev.append((0, 4, bytes([0xB0 | ch, 93, 0])))

    def note(ch, start_b, dur_b, key, vel):
        on = beats(start_b)
        off = beats(start_b + dur_b)
        tracks[ch].append((on, 20, bytes([0x90 | ch, key, vel])))
        tracks[ch].append((off, 10, bytes([0x80 | ch, key, 0])))

    # Melody (+ quiet vibraphone doubling in unison).
    t = 0.0
    for b, bar_notes in enumerate(MELODY):
        assert abs(sum(d for _, d in bar_notes) - bar) < 1e-9, b
        for name, d in bar_notes:
            if name != "r":
                k = note_num(name)
                on_beat = abs((t % 1.0)) < 1e-9
                vel = 96 if on_beat else 84
                if abs(t % bar) < 1e-9:
                    vel = 100
                note(0, t, d * 0.92, k, vel)
                note(3, t, d * 0.92, k, vel - 20)
            t += d

    # Bass and keyboard chords.
    assert len(CHORDS) == BARS
    for b, halves in enumerate(CHORDS):
        last_bar = b == BARS - 1
        for h, sym in enumerate(halves):
            start = b * bar + h * 2
            root, tones = CHORD_TONES[sym]
            r = note_num(root)
            if last_bar:
                if h == 0:   # final chord, held
                    note(2, start, 3, r - 12, 96)
                    note(2, start, 3, r, 90)
                    for tn in tones:
                        note(1, start, 3, note_num(tn), 80)
                continue
            # bass: root, then octave/fifth bounce
            note(2, start, 0.9, r, 96)
            note(2, start + 1, 0.45, r + 12, 84)
            note(2, start + 1.5, 0.45, r + 7, 88)
            # keys: off-beat stabs
            for off in (0.5, 1.5):
                for tn in tones:
                    note(1, start + off, 0.4, note_num(tn), 72)

    # Drums.
    for b in range(BARS):
        base = b * bar
        if b == BARS - 1:
            note(9, base, 3, CRASH, 92)
            note(9, base, 0.5, KICK, 100)
            continue
        pattern = FILL if b in (7, 15) else GROOVE
        for key, hits in pattern.items():
            for pos in hits:
                if key == HAT:
                    vel = 70 if pos % 1 == 0 else 52
                elif key == SNARE:
                    vel = 88 if pos in (1, 3) else 70
                else:
                    vel = 86 if pos == 0 else 80
                note(9, base + pos, 0.25, key, vel)
        if b in (0, 8, 12):
            note(9, base, 1, CRASH, 88)
        if b % 2 == 1:
            note(9, base + 3.5, 0.25, OPEN_HAT, 58)
        else:
            note(9, base + 1, 0.25, TAMB, 46)
            note(9, base + 3, 0.25, TAMB, 46)

    chunks = [track_chunk(conductor)]
    for ch in (0, 3, 1, 2, 9):
        chunks.append(track_chunk(tracks[ch]))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TPQ)
    return header + b"".join(chunks)


# ---------------------------------------------------------------------------

def main():
    cues = {
        "atari": make_atari,
        "hazure": make_hazure,
        "b": make_b,
    }
    tmp = tempfile.mkdtemp(prefix="vorlane_sounds_")
    try:
        for name, fn in cues.items():
            sig = normalise(fn(), RMS_TARGET_DB[name])
            wav = os.path.join(tmp, name + ".wav")
            write_wav(wav, sig)
            encode_mp3(wav, os.path.join(OUT_DIR, name + ".mp3"))
            print("wrote", os.path.join(OUT_DIR, name + ".mp3"))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    midi = build_midi()
    with open(os.path.join(OUT_DIR, "endb.mid"), "wb") as f:
        f.write(midi)
    print("wrote %s (%.2f s)" % (os.path.join(OUT_DIR, "endb.mid"),
                                 midi_seconds(midi)))


if __name__ == "__main__":
    main()
