// Writes the game's sound clips (assets/sounds/*.wav, 22050 Hz mono 16-bit)
// from small synthesizers: tones with envelopes, chords, sweeps, noise bursts.
// Run once after changing a sound:  soundgen <output folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Each clip function fills a mono buffer of doubles by summing tones and noise bursts at offsets
// given in seconds; addTone and addNoise grow the buffer as needed, so layers may overlap and come
// in any order. write then scales the sum to a common peak and stores it as a 16-bit WAV, so gains
// inside a clip set the balance between its layers, not its loudness. noise() keeps one running
// state for the whole program, so the order of calls in main decides which noise a clip gets:
// adding a noisy clip in between changes the samples of the noisy clips after it.
constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;

using Buffer = std::vector<double>;

// Equal temperament around MIDI note 69 at 440 Hz: 12 steps double the pitch, so 81 gives 880 Hz
// and 60 gives about 261.6 Hz.
double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Deterministic white noise in -1..1.
double noise() {
  // The fixed starting value makes each run produce the same samples, so unchanged code rewrites
  // identical clips.
  static std::uint32_t state = 0x12345678u;
  // Unsigned arithmetic wraps modulo 2^32, which this linear congruential step relies on.
  state = state * 1664525u + 1013904223u;
  // Dropping the low 8 bits discards the least random part of the state. The remaining 24 bits
  // divided by 2^23 span 0 to just under 2, so the result reaches -1 but stays just below 1.
  return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
}

enum class Wave { Sine, Triangle, Square, Pluck };

// Phase is counted in cycles, not radians: 2.25 means a quarter of the way into the third cycle.
double oscillator(Wave wave, double phase) {
  const double t = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTau * t);
    case Wave::Triangle:
      // Starts at its peak of +1, falls to -1 at half a cycle and climbs back; the attack of the
      // envelope hides the jump from silence.
      return 4 * std::fabs(t - 0.5) - 1;
    case Wave::Square:
      return t < 0.5 ? 0.6 : -0.6;
    case Wave::Pluck:
      // The weights of the three harmonics add up to 1, so the sum stays within -1..1.
      return std::sin(kTau * t) * 0.7 + std::sin(2 * kTau * t) * 0.2 + std::sin(3 * kTau * t) * 0.1;
  }
  return 0;
}

// Attack, then exponential decay with `decay` seconds of time constant; a
// short release at the end avoids clicks.
double envelope(double t, double length, double attack, double decay) {
  if (t < 0 || t >= length) return 0;
  // A zero attack starts at full level and skips the division by zero.
  const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  // The decay clock starts when the attack ends, as t - min(t, attack) is 0 until then. With
  // attack 0.01 and decay 0.12, the level at 0.13 s is exp(-1), about 0.37.
  const double fall = decay > 0 ? std::exp(-(t - std::min(t, attack)) / decay) : 1.0;
  // Full level until the last 10 ms, then a straight line to zero: for a length of 0.2 the factor
  // at 0.195 s is 0.5.
  const double release = std::min(1.0, (length - t) / 0.01);
  return rise * fall * release;
}

// The clips set these fields with designated initializers, which must follow the declaration
// order, so reordering fields stops the callers from compiling. Start and length must not be
// negative, since they are converted to unsigned sample counts.
struct Tone {
  double start = 0;  // seconds
  double length = 0.2;
  double hz = 440;
  double endHz = 0;  // sweep target; 0: steady
  Wave wave = Wave::Sine;
  double gain = 0.3;
  double attack = 0.005;
  double decay = 0.15;
  double vibratoHz = 0;
  // 0.02 swings the pitch 2% above and below its current value; it has no effect while vibratoHz
  // is 0.
  double vibratoDepth = 0;  // fraction of the frequency
};

void addTone(Buffer& out, const Tone& tone) {
  // The conversion truncates to a whole sample: a start of 0.09 s is 1984.5 samples and becomes
  // 1984.
  const auto first = static_cast<std::size_t>(tone.start * kRate);
  const auto count = static_cast<std::size_t>(tone.length * kRate);
  // Only ever grows, and new samples are zero, so earlier layers survive and the += below has a
  // defined base.
  if (out.size() < first + count) out.resize(first + count, 0.0);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The sweep is exponential, covering equal musical intervals in equal times: from 260 to 900
    // Hz the halfway point is about 484 Hz, not 580.
    double hz = tone.endHz > 0 ? tone.hz * std::pow(tone.endHz / tone.hz, t / tone.length) : tone.hz;
    if (tone.vibratoHz > 0) hz *= 1 + tone.vibratoDepth * std::sin(kTau * tone.vibratoHz * t);
    // Summing the cycles per sample keeps the wave continuous while the frequency changes;
    // computing phase as hz * t would make it jump during sweeps and vibrato.
    phase += hz / kRate;
    out[first + i] +=
        tone.gain * envelope(t, tone.length, tone.attack, tone.decay) * oscillator(tone.wave, phase);
  }
}

// Noise through a one-pole low-pass; `brightness` 0..1.
void addNoise(Buffer& out, double start, double length, double gain, double decay, double brightness) {
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(length * kRate);
  if (out.size() < first + count) out.resize(first + count, 0.0);
  double low = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Moves `low` part of the way towards the new noise value: brightness 1 passes the noise
    // unchanged, small values smooth it into a duller and quieter sound, and 0 gives silence.
    low += brightness * (noise() - low);
    out[first + i] += gain * envelope(t, length, 0.002, decay) * low;
  }
}

void write(const std::filesystem::path& file, Buffer samples, double seconds = 0) {
  // Pads with silence or cuts to the exact length; 0 keeps the length the layers produced.
  if (seconds > 0) samples.resize(static_cast<std::size_t>(seconds * kRate), 0.0);
  // Compares by magnitude, so a trough of -0.9 outranks a crest of 0.5. The samples must not be
  // empty, because the found element is dereferenced; the 0.001 floor keeps a silent clip from
  // dividing by zero.
  const double peak = std::max(
      0.001, std::abs(*std::max_element(samples.begin(), samples.end(),
                                        [](double a, double b) { return std::fabs(a) < std::fabs(b); })));
  const double scale = 0.8 / peak;  // every clip peaks at the same level
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::ofstream out(file, std::ios::binary);
  // Writes the bytes in host order, which matches the little-endian WAV format only on a
  // little-endian machine.
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36, plus the
  // samples.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  // Size of the format block that follows: 2 + 2 + 4 + 4 + 2 + 2 bytes.
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (double s : samples) {
    // The loudest sample lands at 0.8 * 32767, rounded to 26214; the clamp keeps the narrowing
    // conversion in range whatever the scale.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s * scale, -1.0, 1.0) * 32767));
    out.write(reinterpret_cast<const char*>(&v), 2);
  }
  std::printf("%s: %.2f s\n", file.string().c_str(), static_cast<double>(samples.size()) / kRate);
}

// Failure: a slow, falling minor line.
Buffer over() {
  Buffer b;
  const int notes[] = {67, 66, 65, 62};
  for (int i = 0; i < 4; ++i) {
    // Notes start 0.16 s apart but last 0.17 s, so each fades out under the next one's attack. The
    // last is held longer and slides down a semitone.
    const double length = i == 3 ? 0.45 : 0.17;
    addTone(b, {.start = i * 0.16,
                .length = length,
                .hz = noteHz(notes[i]),
                .endHz = i == 3 ? noteHz(61) : 0,
                .wave = Wave::Triangle,
                .gain = 0.35,
                .attack = 0.01,
                .decay = i == 3 ? 0.3 : 0.12,
                .vibratoHz = i == 3 ? 6.0 : 0.0,
                .vibratoDepth = 0.01});
  }
  return b;
}

// Cleared: a bright rising major arpeggio with a sparkle on top.
Buffer win() {
  Buffer b;
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    // Each note starts 0.09 s later but is only 0.05 s shorter, so the ends fall at 0.5, 0.54,
    // 0.58 and 0.62 s and the arpeggio builds into a chord.
    addTone(b, {.start = i * 0.09,
                .length = 0.5 - i * 0.05,
                .hz = noteHz(notes[i]),
                .wave = Wave::Pluck,
                .gain = 0.3,
                .decay = 0.25});
  }
  addTone(b,
          {.start = 0.36, .length = 0.4, .hz = noteHz(91), .wave = Wave::Sine, .gain = 0.12, .decay = 0.12});
  // Enters with the fourth arpeggio note and ends at 0.82 s, later than the other layers, so it
  // sets the clip's length.
  addTone(
      b,
      {.start = 0.27, .length = 0.55, .hz = noteHz(60), .wave = Wave::Triangle, .gain = 0.2, .decay = 0.3});
  return b;
}

// A soft pop for taps.
Buffer itemClicked() {
  Buffer b;
  addTone(b, {.length = 0.09,
              .hz = 1100,
              .endHz = 600,
              .wave = Wave::Sine,
              .gain = 0.5,
              .attack = 0.002,
              .decay = 0.03});
  addNoise(b, 0, 0.02, 0.15, 0.005, 0.5);
  return b;
}

// A springy jump: a quick upward sweep.
Buffer tiaoqi() {
  Buffer b;
  addTone(b, {.length = 0.28,
              .hz = 260,
              .endHz = 900,
              .wave = Wave::Square,
              .gain = 0.2,
              .attack = 0.005,
              .decay = 0.2,
              .vibratoHz = 30,
              .vibratoDepth = 0.02});
  // Both ends of this sweep are double those above, so it stays an octave higher apart from the
  // vibrato.
  addTone(b, {.length = 0.28, .hz = 520, .endHz = 1800, .wave = Wave::Sine, .gain = 0.1, .decay = 0.15});
  return b;
}

// A hovering flying saucer: a warbling tone that drifts up and away.
Buffer ufox() {
  Buffer b;
  addTone(b, {.length = 0.9,
              .hz = 500,
              .endHz = 1200,
              .wave = Wave::Sine,
              .gain = 0.35,
              .attack = 0.08,
              .decay = 0.6,
              .vibratoHz = 9,
              .vibratoDepth = 0.12});
  // Start and end are 1.5 times those of the first tone with the same vibrato, so the two move in
  // parallel a fifth apart.
  addTone(b, {.length = 0.9,
              .hz = 750,
              .endHz = 1800,
              .wave = Wave::Triangle,
              .gain = 0.1,
              .attack = 0.1,
              .decay = 0.5,
              .vibratoHz = 9,
              .vibratoDepth = 0.12});
  return b;
}

// A jumble: clattering noise bursts under scattered tones.
Buffer luan() {
  Buffer b;
  const int notes[] = {70, 63, 74, 61, 68, 75};
  for (int i = 0; i < 6; ++i) {
    // Brightness cycles through 0.35, 0.45 and 0.55, so neighbouring bursts differ in colour.
    addNoise(b, i * 0.09, 0.08, 0.25, 0.025, 0.35 + 0.1 * (i % 3));
    addTone(b, {.start = i * 0.09 + 0.01,
                .length = 0.12,
                .hz = noteHz(notes[i]),
                .wave = Wave::Square,
                .gain = 0.12,
                .decay = 0.05});
  }
  return b;
}

// A camera shutter: two crisp clicks with a short whir between.
Buffer paizhao() {
  Buffer b;
  addNoise(b, 0, 0.04, 0.6, 0.008, 0.9);
  addTone(b, {.start = 0.02,
              .length = 0.1,
              .hz = 180,
              .endHz = 120,
              .wave = Wave::Square,
              .gain = 0.08,
              .decay = 0.05});
  addNoise(b, 0.13, 0.05, 0.5, 0.01, 0.8);
  return b;
}

// Bird song: three quick falling-and-rising chirps.
Buffer niaojiao() {
  Buffer b;
  const double starts[] = {0, 0.14, 0.3};
  for (int i = 0; i < 3; ++i) {
    addTone(b, {.start = starts[i],
                .length = 0.09,
                .hz = 3400 - i * 200.0,
                .endHz = 2400,
                .wave = Wave::Sine,
                .gain = 0.3,
                .attack = 0.004,
                .decay = 0.06,
                .vibratoHz = 45,
                .vibratoDepth = 0.06});
  }
  // The only chirp that rises; the three before it start at 3400, 3200 and 3000 Hz and all fall to
  // 2400.
  addTone(b, {.start = 0.44,
              .length = 0.14,
              .hz = 2300,
              .endHz = 3600,
              .wave = Wave::Sine,
              .gain = 0.3,
              .attack = 0.004,
              .decay = 0.08,
              .vibratoHz = 40,
              .vibratoDepth = 0.05});
  return b;
}

// Background music: a gentle four-bar loop (C, Am, F, G) at 100 beats a
// minute: soft bass, a plucked broken chord and a small melody. Every note
// ends before the loop point, so it repeats without a seam.
Buffer bgm(double& seconds) {
  constexpr double kBeat = 0.6;
  // Handed back so that write cuts the file to the same 9.6 s that the tail folding below uses.
  seconds = 16 * kBeat;
  Buffer b;
  const int roots[] = {48, 45, 41, 43};
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {59, 62, 67}};
  // One entry per beat; 0 is a rest, skipped below rather than played as a very low note.
  const int melody[16] = {76, 74, 72, 74, 76, 76, 72, 0, 77, 76, 74, 72, 74, 71, 67, 0};
  for (int bar = 0; bar < 4; ++bar) {
    const double barStart = bar * 4 * kBeat;
    addTone(b, {.start = barStart,
                .length = 2 * kBeat,
                .hz = noteHz(roots[bar]),
                .wave = Wave::Triangle,
                .gain = 0.28,
                .attack = 0.02,
                .decay = 0.9});
    addTone(b, {.start = barStart + 2 * kBeat,
                .length = 2 * kBeat - 0.05,
                .hz = noteHz(roots[bar] + 7),
                .wave = Wave::Triangle,
                .gain = 0.22,
                .attack = 0.02,
                .decay = 0.8});
    for (int step = 0; step < 8; ++step) {
      // Cycles through the chord and lifts the last two steps an octave: the first bar plays 60,
      // 64, 67, 60, 64, 67, 72, 76.
      const int note = chords[bar][step % 3] + (step >= 6 ? 12 : 0);
      addTone(b, {.start = barStart + step * kBeat / 2,
                  .length = kBeat / 2 + 0.1,
                  .hz = noteHz(note),
                  .wave = Wave::Pluck,
                  .gain = 0.1,
                  .decay = 0.18});
    }
  }
  for (int i = 0; i < 16; ++i) {
    if (melody[i] == 0) continue;
    addTone(b, {.start = i * kBeat,
                .length = kBeat * 0.9,
                .hz = noteHz(melody[i]),
                .wave = Wave::Sine,
                .gain = 0.18,
                .attack = 0.03,
                .decay = 0.4,
                .vibratoHz = 5,
                .vibratoDepth = 0.004});
  }
  for (int i = 0; i < 16; ++i)
    addNoise(b, i * kBeat + kBeat / 2, 0.05, 0.05, 0.01, 0.9);  // soft off-beat tick
  // Tails that ring past the loop point sound over its start instead.
  const auto loop = static_cast<std::size_t>(seconds * kRate);
  // Must follow all the layers. The last broken-chord note runs from 9.3 to 9.7 s, so its final
  // 0.1 s is added to the opening of the loop before the buffer is cut.
  for (std::size_t i = loop; i < b.size(); ++i) b[i - loop] += b[i];
  if (b.size() > loop) b.resize(loop);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen <output folder>\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  write(dir / "over.wav", over());
  write(dir / "win.wav", win());
  write(dir / "itemClicked.wav", itemClicked());
  write(dir / "tiaoqi.wav", tiaoqi());
  write(dir / "ufox.wav", ufox());
  write(dir / "luan.wav", luan());
  write(dir / "paizhao.wav", paizhao());
  write(dir / "niaojiao.wav", niaojiao());
  double loopSeconds = 0;
  // A statement of its own, because bgm sets loopSeconds: nested in the call to write, the
  // argument could be read before it is set, as evaluation order is unspecified.
  Buffer music = bgm(loopSeconds);
  write(dir / "bgm.wav", std::move(music), loopSeconds);
  return 0;
}
