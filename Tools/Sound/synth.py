"""The building blocks of every sound.

A signal is a NumPy array of samples, with a second axis for the channels if it is stereo. Times are in seconds and
frequencies in hertz. Sources and envelopes are as long as asked for, so those of one length multiply together, and
`mix` joins signals of any lengths.
"""

import numpy as np

RATE = 44100
BUTTERWORTH_Q = 0.7071

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_FILTER_RING_TIME = 0.2


# Units

def samples(seconds):
    """The number of samples in a span of time."""
    return round(seconds * RATE)


def times(seconds):
    """The time of each sample in a span."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    """The factor that changes a level by so many decibels."""
    return 10 ** (decibels / 20)


def note_number(name):
    """The MIDI number of a note written like "A4" or "F#5"."""
    return 12 * (int(name[-1]) + 1) + _SEMITONES[name[0]] + name.count("#")


def hertz(name):
    """The frequency of a named note."""
    return 440 * 2 ** ((note_number(name) - note_number("A4")) / 12)


# Curves and envelopes

def glide(seconds, *frequencies):
    """A curve through evenly spaced frequencies. It is straight in pitch, because that is what sounds even."""
    stops = np.linspace(0, seconds, len(frequencies))
    return np.exp(np.interp(times(seconds), stops, np.log(frequencies)))


def wobble(seconds, frequency, depth):
    """A factor that swings round 1: vibrato on a pitch curve, tremolo on a signal."""
    return 1 + depth * np.sin(2 * np.pi * frequency * times(seconds))


def decay(seconds, attack=0.001):
    """The envelope of something struck, which ends at exactly nothing so that it cannot click."""
    time = times(seconds)
    return np.minimum(time / attack, 1) * np.exp(-4 * time / seconds) * (1 - time / seconds)


def swell(seconds, crest):
    """The envelope of something passing by, loudest at the fraction `crest` of its length."""
    return np.sin(np.interp(times(seconds), [0, crest * seconds, seconds], [0, np.pi / 2, np.pi]))


def fade(signal, attack, release):
    """The signal with both ends brought to nothing."""
    ramp = np.arange(len(signal))
    return _scale(signal, np.minimum(ramp / samples(attack), 1) * np.minimum(ramp[::-1] / samples(release), 1))


# Sources

def tone(pitch, harmonics=(1,)):
    """An oscillator that follows a pitch curve. Harmonics too high for the sample rate drop out rather than alias."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(level * np.sin(number * phase) * (number * pitch < RATE / 2)
               for number, level in enumerate(harmonics, start=1))


def saw(pitch):
    """A buzz rich in harmonics, for filters to shape into brass and throats."""
    return tone(pitch, 1 / np.arange(1, 33))


def noise(rng, seconds):
    """White noise."""
    return rng.uniform(-1, 1, samples(seconds))


def struck(seconds, frequency, modes):
    """A struck object. Each mode is (ratio to `frequency`, level, fraction of `seconds` for which it rings)."""
    return mix(*(level * tone(glide(seconds * ring, frequency * ratio)) * decay(seconds * ring)
                 for ratio, level, ring in modes))


# Filters

def lowpass(signal, cutoff, q=BUTTERWORTH_Q):
    """Takes away 12 dB an octave above the cutoff."""
    return _filter(signal, cutoff, lambda s: 1 / (s * s + s / q + 1))


def highpass(signal, cutoff, q=BUTTERWORTH_Q):
    """Takes away 12 dB an octave below the cutoff."""
    return _filter(signal, cutoff, lambda s: s * s / (s * s + s / q + 1))


def bandpass(signal, centre, q):
    """Keeps a band round the centre, the narrower the higher `q` is."""
    return _filter(signal, centre, lambda s: s / q / (s * s + s / q + 1))


def high_shelf(signal, corner, decibels):
    """Lifts or lowers everything above the corner."""
    root = gain(decibels / 2)
    slope = np.sqrt(root) / BUTTERWORTH_Q
    return _filter(signal, corner, lambda s: root * (root * s * s + slope * s + 1) / (s * s + slope * s + root))


def sweep(signal, centres, q):
    """A band-pass whose centre follows a curve. This state-variable form stays stable however fast it moves."""
    result = []
    band_state = low_state = 0.0
    for sample, step in zip(signal.tolist(), np.tan(np.pi * centres / RATE).tolist()):
        band = (band_state + step * (sample - low_state)) / (1 + step * (step + 1 / q))
        band_state = 2 * band - band_state
        low_state += 2 * step * band
        result.append(band / q)
    return np.array(result)


# Processing

def normalise(signal):
    """The signal with a peak of 1, so that the weights in a recipe mean what they say."""
    return signal / np.abs(signal).max()


def saturate(signal, drive):
    """Rounds off the peaks, adding the harmonics by which a phone's speaker suggests a low sound."""
    return np.tanh(drive * normalise(signal)) / np.tanh(drive)


def resample(signal, speed):
    """A mono signal played faster and higher, or slower and lower."""
    return np.interp(np.arange(0, len(signal) - 1, speed), np.arange(len(signal)), signal)


def reverb(rng, signal, seconds, wet):
    """Puts the signal in a room. Each channel has its own reflections, which is what makes stereo wide."""
    if signal.ndim > 1:
        return np.column_stack([reverb(rng, channel, seconds, wet) for channel in signal.T])
    room = lowpass(highpass(noise(rng, seconds), 300), 5000) * decay(seconds, attack=0.02)
    room /= np.linalg.norm(room)
    length = len(signal) + len(room) - 1
    size = _transform_size(length)
    reflections = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room, size))[:length]
    return mix(signal, wet * reflections)


# Arranging

def after(seconds, signal):
    """The signal, delayed."""
    return np.concatenate([np.zeros((samples(seconds), *signal.shape[1:])), signal])


def mix(*signals):
    """The sum of signals that start together."""
    total = np.zeros(max(signals, key=len).shape)
    for signal in signals:
        total[:len(signal)] += signal
    return total


def run(instrument, notes, step, seconds):
    """Named notes played `step` apart on `instrument(seconds, frequency)`; a step of 0 is a chord."""
    return mix(*(after(index * step, instrument(seconds, hertz(note))) for index, note in enumerate(notes.split())))


def looped(process, signal, *arguments):
    """`process` (a filter) run as if `signal` went round and round, so that the result loops without a seam too."""
    length = len(signal)
    return process(np.tile(signal, 3), *arguments)[length:2 * length]


def wrap(signal, seconds):
    """A loop of the given length: whatever rings on past its end is heard under its start, so there is no seam."""
    length = samples(seconds)
    return mix(*(signal[start:start + length] for start in range(0, len(signal), length)))


def _scale(signal, envelope):
    return (signal.T * envelope).T


def _transform_size(length):
    return 1 << (length - 1).bit_length()


def _filter(signal, frequency, response):
    """Applies an analogue filter's response in one transform, which is far quicker than a loop over the samples."""
    size = _transform_size(len(signal) + samples(_FILTER_RING_TIME))
    s = 1j * np.fft.rfftfreq(size, 1 / RATE) / frequency
    return np.fft.irfft(_scale(np.fft.rfft(signal, size, axis=0), response(s)), axis=0)[:len(signal)]
