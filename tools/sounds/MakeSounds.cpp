// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the review questions' sounds: six short WAV files (16-bit PCM, mono) and two MIDI
// files written note by note, of melodies in the public domain.
//   make-sounds OUTPUT_DIRECTORY
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Sample rate in hertz. Every time in seconds is multiplied by it, and half of it (11025 Hz) is
// the highest frequency a partial may have.
constexpr int kRate = 22050;
constexpr double kTwoPi = 2 * std::numbers::pi;

// Converts an equal-tempered MIDI note number to hertz, with note 69 at 440 Hz. For example, 72
// gives 440·2^(3/12) ≈ 523.3 Hz. Fractional notes are accepted, which lets glides and vibrato pass
// through pitches between keys.
double midiFrequency(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A partial of a timbre: a multiple of the fundamental, its amplitude and how fast it dies away
// compared with the note (1: with the note's envelope; larger: faster).
struct Partial {
    double multiple;
    double amplitude;
    // A decay of 9 leaves exp(-0.9) ≈ 0.41 of the partial's amplitude after 0.1 s, on top of the
    // note's envelope.
    double decay = 0;  // extra exponential decay per second
};

struct Envelope {
    double attack = 0.01;
    double release = 0.08;
    // Zero holds the note at full level until its release begins.
    double decayPerSecond = 0;  // exponential fall while held (plucked and struck sounds)
};

class Wave {
public:
    // The length is truncated to whole samples, so 3.1 s gives 68355. Any note that runs past the
    // end is cut off by the loop bound in note().
    explicit Wave(double seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0) {}

    // A note with a pitch that may glide linearly from `note` to `toNote` over its length.
    void note(double start, double length, double note, double amplitude, const std::vector<Partial>& timbre,
              const Envelope& envelope, double toNote = -1, double vibrato = 0) {
        // A negative toNote is the "no glide" marker, so the pitch stays fixed.
        if (toNote < 0) toNote = note;
        const auto first = static_cast<std::size_t>(start * kRate);
        // The note sounds for its length plus the release tail, so consecutive notes overlap by
        // the release time.
        const auto count = static_cast<std::size_t>((length + envelope.release) * kRate);
        std::vector<double> phase(timbre.size(), 0.0);
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // Progress is clamped at 1, so the glide ends exactly at toNote and that pitch holds
            // through the release.
            const double progress = std::min(1.0, t / length);
            double pitch = note + (toNote - note) * progress;
            // Vibrato depth is in semitones at 5.5 Hz. It fades in linearly over the first 0.2 s,
            // so the attack starts on pitch.
            pitch += vibrato * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.2);
            const double frequency = midiFrequency(pitch);
            // The attack is a linear ramp and must be positive. For example, attack 0.01 reaches
            // full level after about 220 samples.
            double level = std::min(1.0, t / envelope.attack) * std::exp(-envelope.decayPerSecond * t);
            // After the held length, the level falls linearly to zero over the release time.
            if (t > length) level *= std::max(0.0, 1.0 - (t - length) / envelope.release);
            double value = 0;
            for (std::size_t p = 0; p < timbre.size(); ++p) {
                const double partialFrequency = frequency * timbre[p].multiple;
                // A partial at or above the Nyquist frequency would fold back to a wrong pitch, so
                // it is skipped.
                if (partialFrequency >= kRate / 2.0) continue;  // no aliasing
                // Phase is accumulated sample by sample rather than computed as 2πft. This keeps
                // the waveform continuous while the frequency changes during glides and vibrato.
                phase[p] += kTwoPi * partialFrequency / kRate;
                value += timbre[p].amplitude * std::exp(-timbre[p].decay * t) * std::sin(phase[p]);
            }
            // Notes are added into the buffer, so chords and overlapping tails sum. Any overall
            // level is fixed later by write().
            samples_[first + i] += amplitude * level * value;
        }
    }

    // Scales to a peak of `peak` of full scale, with short fades at both ends, and writes the
    // RIFF WAVE file.
    bool write(const std::filesystem::path& path, double peak = 0.8) {
        double largest = 0;
        for (double s : samples_) largest = std::max(largest, std::abs(s));
        // Peak normalisation makes the note amplitudes relative to each other only. An all-silent
        // buffer gets gain 0 instead of a division by zero.
        const double gain = largest > 0 ? peak / largest : 0;
        // The fade is 110 samples, 5 ms, applied at both ends to avoid clicks.
        const std::size_t fade = kRate / 200;
        std::vector<std::int16_t> pcm(samples_.size());
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            double value = samples_[i] * gain;
            if (i < fade) value *= static_cast<double>(i) / fade;
            // The end fade reaches exactly zero on the last sample.
            if (samples_.size() - i <= fade) value *= static_cast<double>(samples_.size() - i - 1) / fade;
            // Scaling is to ±32767, so full scale stays symmetric. The clamp guards against
            // rounding past the 16-bit range.
            pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
        }
        std::ofstream out(path, std::ios::binary);
        // RIFF fields are little-endian, so bytes are written lowest first.
        const auto u32 = [&](std::uint32_t v) {
            for (int b = 0; b < 4; ++b) out.put(static_cast<char>(v >> (8 * b)));
        };
        const auto u16 = [&](std::uint16_t v) {
            out.put(static_cast<char>(v & 0xFF));
            out.put(static_cast<char>(v >> 8));
        };
        const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
        out.write("RIFF", 4);
        // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk
        // and 8 of the data chunk header, which is 36, plus the samples.
        u32(36 + dataBytes);
        out.write("WAVEfmt ", 8);
        // The fmt chunk is 16 bytes long for plain PCM.
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(kRate);
        // Byte rate is samples per second times 2 bytes per mono 16-bit sample. Block align (2)
        // and bits per sample (16) follow.
        u32(kRate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(dataBytes);
        // Each sample is written as its two's-complement bit pattern, low byte first.
        for (std::int16_t s : pcm) u16(static_cast<std::uint16_t>(s));
        // The stream's state reports a failure either to open the file or to write to it.
        return static_cast<bool>(out);
    }

private:
    std::vector<double> samples_;
};

// Timbres.
const std::vector<Partial> kBrass = {{1, 1.0},  {2, 0.7},  {3, 0.5},  {4, 0.35},
                                     {5, 0.22}, {6, 0.14}, {7, 0.08}, {8, 0.05}};
// The 4.2 multiple is deliberately inharmonic, and the upper partials die faster, giving a
// struck-metal colour.
const std::vector<Partial> kBell = {{1, 1.0}, {2, 0.35, 3}, {3, 0.2, 6}, {4.2, 0.12, 9}};
const std::vector<Partial> kMarimba = {{1, 1.0}, {4, 0.25, 14}, {10, 0.05, 30}};
const std::vector<Partial> kOrgan = {{1, 1.0}, {2, 0.5}, {3, 0.25}, {4, 0.15}, {6, 0.05}};
// Only odd harmonics, falling off, give a hollow square-like buzz.
const std::vector<Partial> kBuzz = {{1, 1.0}, {3, 0.45}, {5, 0.27}, {7, 0.18}, {9, 0.12}, {11, 0.08}, {13, 0.05}};
const std::vector<Partial> kSine = {{1, 1.0}};

// A short fanfare in C: a triplet call, a rising answer and a held major chord.
bool fanfare(const std::filesystem::path& path) {
    Wave wave(3.1);
    const Envelope brass{0.03, 0.15};
    double t = 0;
    // t advances after each call, so the three calls start at 0, 0.13 and 0.26 s, and t ends at
    // 0.39.
    for (int i = 0; i < 3; ++i, t += 0.13) wave.note(t, 0.11, 67, 0.8, kBrass, brass);
    wave.note(t, 0.38, 72, 0.9, kBrass, brass);
    t += 0.42;
    wave.note(t, 0.14, 67, 0.7, kBrass, brass);
    t += 0.16;
    wave.note(t, 0.14, 72, 0.8, kBrass, brass);
    t += 0.16;
    wave.note(t, 0.3, 76, 0.9, kBrass, brass);
    t += 0.34;
    // The chord begins at t = 1.47 s, each note with 0.08 semitone of vibrato.
    for (double n : {60.0, 64.0, 67.0, 72.0, 76.0}) wave.note(t, 1.35, n, 0.45, kBrass, {0.06, 0.4}, -1, 0.08);
    wave.note(t, 1.35, 48, 0.5, kOrgan, {0.06, 0.4});
    return wave.write(path);
}

// Cheer: a quick rising arpeggio ending on a bright chord.
bool cheer(const std::filesystem::path& path) {
    Wave wave(1.4);
    const Envelope bell{0.005, 0.3, 2.5};
    const double notes[] = {72, 76, 79, 84, 88};
    // The arpeggio notes start 70 ms apart, at 0 to 0.28 s, and each rings through its bell decay.
    for (int i = 0; i < 5; ++i) wave.note(0.07 * i, 0.5, notes[i], 0.6, kBell, bell);
    for (double n : {72.0, 76.0, 79.0, 84.0}) wave.note(0.42, 0.6, n, 0.35, kBell, {0.01, 0.3, 1.8});
    return wave.write(path);
}

// Buzz: two low falling tones.
bool buzz(const std::filesystem::path& path) {
    Wave wave(0.85);
    wave.note(0.0, 0.22, 52, 0.8, kBuzz, {0.01, 0.05});
    // The second tone glides down 1.5 semitones over its length.
    wave.note(0.28, 0.42, 48, 0.8, kBuzz, {0.01, 0.12}, 46.5);
    return wave.write(path, 0.7);
}

// Pass grade: a modest four-note marimba figure.
bool passJingle(const std::filesystem::path& path) {
    Wave wave(1.7);
    const Envelope struck{0.004, 0.25, 3.0};
    const double notes[] = {67, 72, 74, 76};
    const double starts[] = {0.0, 0.18, 0.36, 0.54};
    // Only the last note is held for 0.8 s, under the chord that starts with it.
    for (int i = 0; i < 4; ++i) wave.note(starts[i], i == 3 ? 0.8 : 0.2, notes[i], 0.7, kMarimba, struck);
    for (double n : {60.0, 64.0, 67.0}) wave.note(0.54, 0.8, n, 0.3, kMarimba, {0.004, 0.3, 2.0});
    return wave.write(path);
}

// Good grade: rising bubbles, then a chord.
bool bubbles(const std::filesystem::path& path) {
    Wave wave(2.2);
    const double starts[] = {0.0, 0.11, 0.19, 0.33, 0.42, 0.55, 0.63, 0.74, 0.86, 0.93};
    const double notes[] = {67, 72, 69, 74, 71, 76, 72, 79, 76, 84};
    // Each bubble glides up 9 semitones in 70 ms.
    for (int i = 0; i < 10; ++i) wave.note(starts[i], 0.07, notes[i], 0.55, kSine, {0.005, 0.03}, notes[i] + 9);
    for (double n : {72.0, 76.0, 79.0, 84.0}) wave.note(1.1, 0.7, n, 0.3, kBell, {0.01, 0.35, 1.5});
    return wave.write(path);
}

// Top grade: the closing phrase of the "Ode to Joy" (Beethoven), with a bass line.
bool joy(const std::filesystem::path& path) {
    Wave wave(3.95);
    // A beat is 0.22 s. Both melody and bass total 16 beats, 3.52 s, which with the releases fits
    // in 3.95 s.
    const double beat = 0.22;
    struct N {
        double note, beats;
    };
    const N melody[] = {{76, 1}, {76, 1}, {77, 1}, {79, 1}, {79, 1},   {77, 1},   {76, 1}, {74, 1},
                        {72, 1}, {72, 1}, {74, 1}, {76, 1}, {74, 1.5}, {72, 0.5}, {72, 2}};
    double t = 0;
    for (const N& n : melody) {
        // Sounding 90 % of each beat count leaves a gap, so the repeated notes are heard
        // separately.
        wave.note(t, n.beats * beat * 0.9, n.note, 0.7, kOrgan, {0.015, 0.1});
        t += n.beats * beat;
    }
    const N bass[] = {{48, 4}, {43, 4}, {48, 4}, {43, 2}, {48, 2}};
    t = 0;
    for (const N& n : bass) {
        wave.note(t, n.beats * beat * 0.95, n.note, 0.45, kOrgan, {0.02, 0.15});
        t += n.beats * beat;
    }
    return wave.write(path);
}

// A standard MIDI file of format 0 written event by event.
class MidiFile {
public:
    explicit MidiFile(int beatsPerMinute) {
        // Tempo is stored as microseconds per quarter note, for example 66 bpm gives 909090.
        const std::uint32_t microseconds = 60'000'000u / static_cast<std::uint32_t>(beatsPerMinute);
        // This is the set-tempo meta event: three bytes, big-endian, at delta time 0 at the start
        // of the track.
        meta(0x51, {static_cast<std::uint8_t>(microseconds >> 16), static_cast<std::uint8_t>(microseconds >> 8),
                    static_cast<std::uint8_t>(microseconds)});
    }

    void program(int channel, int instrument) {
        // This is a program change. The channel goes in the low nibble of the status byte.
        event(0, {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(instrument)});
    }

    // A note in beats from the start.
    void note(int channel, double start, double beats, int key, int velocity) {
        notes_.push_back({tick(start), static_cast<std::uint8_t>(0x90 | channel), key, velocity});
        // The note-off comes one tick early, so a repeated key's next note-on never falls on the
        // same tick as its off.
        notes_.push_back({tick(start + beats) - 1, static_cast<std::uint8_t>(0x80 | channel), key, 0});
    }

    bool write(const std::filesystem::path& path) {
        std::stable_sort(notes_.begin(), notes_.end(), [](const Note& a, const Note& b) {
            // At equal ticks, note-offs (0x80) sort before note-ons (0x90). The stable sort keeps
            // insertion order otherwise.
            return a.tick != b.tick ? a.tick < b.tick : (a.status & 0xF0) < (b.status & 0xF0);  // offs first
        });
        std::uint32_t now = 0;
        for (const Note& n : notes_) {
            // Events hold absolute ticks, but the file takes the difference from the previous
            // event.
            event(n.tick - now, {n.status, static_cast<std::uint8_t>(n.key), static_cast<std::uint8_t>(n.velocity)});
            now = n.tick;
        }
        track_.push_back(0);
        // The end-of-track meta event is required to close the track chunk.
        track_.insert(track_.end(), {0xFF, 0x2F, 0x00});
        std::ofstream out(path, std::ios::binary);
        const auto u32 = [&](std::uint32_t v) {
            // MIDI header fields are big-endian, unlike the WAV fields.
            for (int b = 3; b >= 0; --b) out.put(static_cast<char>(v >> (8 * b)));
        };
        const auto u16 = [&](std::uint16_t v) {
            out.put(static_cast<char>(v >> 8));
            out.put(static_cast<char>(v & 0xFF));
        };
        out.write("MThd", 4);
        u32(6);
        // Format 0 has a single track holding every channel. Division 480 means 480 ticks per
        // quarter note.
        u16(0);
        u16(1);
        u16(kDivision);
        out.write("MTrk", 4);
        u32(static_cast<std::uint32_t>(track_.size()));
        out.write(reinterpret_cast<const char*>(track_.data()), static_cast<std::streamsize>(track_.size()));
        return static_cast<bool>(out);
    }

private:
    static constexpr int kDivision = 480;
    struct Note {
        std::uint32_t tick;
        std::uint8_t status;
        int key, velocity;
    };

    // Beats are rounded to ticks, for example 0.75 beat gives 360.
    static std::uint32_t tick(double beats) { return static_cast<std::uint32_t>(std::lround(beats * kDivision)); }

    // Writes a variable-length quantity: 7 bits per byte with the high bit set on every byte but
    // the last. For example, 480 becomes 0x83 0x60.
    void delta(std::uint32_t value) {
        std::uint8_t bytes[4];
        int count = 0;
        do {
            bytes[count++] = value & 0x7F;
            value >>= 7;
        } while (value);
        while (count--) track_.push_back(static_cast<std::uint8_t>(bytes[count] | (count ? 0x80 : 0)));
    }
    void event(std::uint32_t deltaTicks, std::initializer_list<std::uint8_t> bytes) {
        delta(deltaTicks);
        track_.insert(track_.end(), bytes);
    }
    void meta(std::uint8_t type, std::initializer_list<std::uint8_t> data) {
        delta(0);
        // The length is a single byte, so meta data here must stay under 128 bytes.
        track_.insert(track_.end(), {0xFF, type, static_cast<std::uint8_t>(data.size())});
        track_.insert(track_.end(), data);
    }

    std::vector<std::uint8_t> track_;
    std::vector<Note> notes_;
};

// The theme of Chopin's funeral march (Sonata op. 35), in B flat minor, over its swaying chords.
bool funeralMarch(const std::filesystem::path& path) {
    MidiFile midi(66);
    // Both channels use program 0.
    midi.program(0, 0);
    midi.program(1, 0);
    struct N {
        int key;
        double beats;
    };
    const N melody[] = {{70, 1},    {70, 0.75}, {70, 0.25}, {70, 2},    {73, 0.75}, {72, 0.25},
                        {72, 0.75}, {70, 0.25}, {70, 0.75}, {69, 0.25}, {70, 2}};
    double t = 0;
    for (const N& n : melody) {
        midi.note(0, t, n.beats, n.key, 84);
        t += n.beats;
    }
    // B flat minor and G flat major chords, a beat each, then the closing tonic.
    for (int beat = 0; beat < 8; ++beat) {
        // Chords alternate on each beat, tonic on even beats, for 8 beats, then the closing chord
        // adds a low B flat at beat 8.
        const bool tonic = beat % 2 == 0;
        for (int key : tonic ? std::vector<int>{46, 53, 58} : std::vector<int>{42, 49, 58})
            midi.note(1, beat, 1, key, 62);
    }
    for (int key : {34, 46, 53, 58}) midi.note(1, 8, 1, key, 58);
    return midi.write(path);
}

// "Auld Lang Syne": its first line and its closing line, in F major.
bool auldLangSyne(const std::filesystem::path& path) {
    MidiFile midi(104);
    midi.program(0, 0);
    midi.program(1, 0);
    struct N {
        int key;
        double beats;
    };
    const N melody[] = {{60, 1},                                 // Should
                        {65, 1.5}, {65, 0.5}, {65, 1}, {69, 1},  // auld acquaintance
                        {67, 1.5}, {65, 0.5}, {67, 1}, {69, 1},  // be forgot, and
                        {65, 1.5}, {62, 0.5}, {62, 1}, {60, 1},  // days of auld lang
                        {65, 3}};                                // syne
    double t = 0;
    for (const N& n : melody) {
        midi.note(0, t, n.beats, n.key, 88);
        t += n.beats;
    }
    // One chord a bar: F, C7, B flat to C7, F.
    struct Chord {
        double start, beats;
        std::vector<int> keys;
    };
    // Chords start at beat 1, after the one-beat pickup "Should", and their lengths add to 15
    // beats, ending with the melody's last note.
    const Chord chords[] = {
        {1, 4, {41, 53, 57}}, {5, 4, {36, 52, 58}}, {9, 2, {46, 53, 58}}, {11, 2, {36, 52, 58}}, {13, 3, {41, 53, 57}}};
    for (const Chord& c : chords)
        for (int key : c.keys) midi.note(1, c.start, c.beats, key, 56);
    return midi.write(path);
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 marks wrong usage, and 1 marks a file that could not be written.
    if (argc != 2) {
        std::cerr << "Uso: make-sounds CARPETA_DE_SALIDA\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // A failure to create the directory is ignored here and shows up as the first write failure.
    std::filesystem::create_directories(dir, ec);
    struct Output {
        const char* name;
        bool (*make)(const std::filesystem::path&);
    };
    const Output outputs[] = {{"symphn5.WAV", fanfare},      {"bravo.WAV", cheer},         {"equiv.WAV", buzz},
                              {"RK.WAV", passJingle},        {"POMPAS.WAV", bubbles},      {"ALEGRIA.WAV", joy},
                              {"funebre.mid", funeralMarch}, {"auldst1.mid", auldLangSyne}};
    for (const Output& output : outputs) {
        // The loop stops at the first file that fails. Files already written are left in place.
        if (!output.make(dir / output.name)) {
            std::cerr << (dir / output.name).string() << ": no se pudo escribir\n";
            return 1;
        }
    }
    return 0;
}
