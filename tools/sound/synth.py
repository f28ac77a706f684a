"""Instruments and mixing. A sound is an array of samples at RATE, and a pitch is a MIDI note number."""

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def fade(sound, attack, release):
    t = np.arange(len(sound)) / RATE
    return sound * (np.sin(np.minimum(t / attack, 1) * np.pi / 2) * np.sin(np.minimum(t[::-1] / release, 1) * np.pi / 2)) ** 2


def band(sound, low, high):
    """Keeps the frequencies between `low` and `high`, with gentle slopes."""
    frequencies = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    response = ((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 4)) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def noise(seconds, low, high, seed):
    sound = band(np.random.RandomState(seed).standard_normal(len(times(seconds))), low, high)
    return sound / sound.std()


def mix(*events):
    """Adds up (start in seconds, sound) events."""
    placed = [(round(start * RATE), sound) for start, sound in events]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def struck(pitch, seconds, partials, attack=0.003):
    """A struck body, from (frequency ratio, amplitude, decay time) partials."""
    t = times(seconds)
    sound = sum(amplitude * np.exp(-t / decay) * np.sin(TAU * hertz(pitch) * ratio * t)
                for ratio, amplitude, decay in partials if hertz(pitch) * ratio < 14000)
    return fade(sound, attack, seconds / 3)


def chime(pitch, seconds=0.55):
    return struck(pitch, seconds, [(1, 1, seconds / 4), (2, 0.25, seconds / 7), (3, 0.06, seconds / 10), (4, 0.14, 0.03)])


def wood(pitch, seconds=0.12):
    return struck(pitch, seconds, [(1, 1, seconds / 5), (2.4, 0.35, seconds / 10), (4.1, 0.12, seconds / 16)], 0.002)


def piano(pitch, seconds):
    """A felt-hammered piano: two strings a little apart, whose upper partials die first."""
    ring = 1.5 * 2 ** ((60 - pitch) / 30)
    partials = [(n * np.sqrt(1 + 0.0002 * n * n) * detune, share * n ** -1.9, ring / n ** 0.8)
                for n in range(1, 8) for detune, share in ((1, 0.7), (1.0014, 0.3))]
    return struck(pitch, seconds, partials, 0.008)


def pad(pitch, seconds):
    t = times(seconds)
    sound = sum(np.sin(TAU * hertz(pitch) * n * detune * t + n) / n ** 2.5 for n in (1, 2, 3) for detune in (0.998, 1.002))
    return fade(sound, seconds / 3, seconds / 3)


def snap(brightness, seed, decay=0.011):
    """The edge of a card let go."""
    return fade(noise(decay * 7, brightness / 3, brightness, seed) * np.exp(-times(decay * 7) / decay), 0.002, decay)


def slide(seconds, brightness, seed):
    """One card drawn over another."""
    grain = 1 + 0.25 * noise(seconds, 30, 160, seed + 1)
    return fade(noise(seconds, brightness / 3.5, brightness, seed) * grain, seconds * 0.45, seconds * 0.55)


def room(seconds, seed):
    """The echo of a soft room, as an impulse response of unit energy."""
    response = fade(noise(seconds, 200, 3200, seed) * np.exp(-6.9 * times(seconds) / seconds), 0.03, 0.05)
    return response / np.linalg.norm(response)


def loudness(sound):
    """The level in dBFS of the loudest tenth of a second, without the lows that a phone's speaker cannot play."""
    window = RATE // 10
    energy = np.cumsum(band(np.pad(sound, window), 200, 12000) ** 2)
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))
