// Synthesizes the sample sounds the game plays: fourteen short WAV files (PCM 16-bit mono,
// 22050 Hz) under the names the game looks for, written into the folder given as argument.
//   makesounds <folder>
// Every sample is computed here from tones and seeded noise, so the output is the same on
// every run.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 22050;
constexpr double twoPi = 2.0 * std::numbers::pi;

// Highest peak level a sound is scaled to, in dBFS: loud but clear of clipping. Steady tones
// are set lower than this so that they sound about as loud as the clicks and noise bursts.
constexpr double maxPeakDb = -3.0;

// Silence after the sound: the game's audio output drops about the last 100 ms of a file, so
// the audible part ends before that.
constexpr double tailSeconds = 0.12;

// Seeded xorshift: the same noise on every platform, unlike the distributions of <random>.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1u) {}
    // Uniform in [-1, 1).
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<double>(m_state) / 2147483648.0 - 1.0;
    }
    // Uniform in [0, 1).
    double unit() { return (next() + 1.0) / 2.0; }

private:
    std::uint32_t m_state;
};

// Second-order band-pass filter (constant peak gain), for shaping noise.
class BandPass {
public:
    BandPass(double centre, double q)
    {
        const double w = twoPi * centre / sampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        m_b0 = alpha / a0;
        m_b2 = -alpha / a0;
        m_a1 = -2.0 * std::cos(w) / a0;
        m_a2 = (1.0 - alpha) / a0;
    }
    double process(double x)
    {
        const double y = m_b0 * x + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_b0 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

using Samples = std::vector<double>;

int sampleAt(double seconds)
{
    return static_cast<int>(std::lround(seconds * sampleRate));
}

void ensureLength(Samples& out, int length)
{
    if (static_cast<int>(out.size()) < length)
        out.resize(length, 0.0);
}

// Attack-then-exponential-decay envelope; decay is the time to fall to about 1/e.
double pluck(double t, double attack, double decay)
{
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Attack, hold, linear release over a note of the given length.
double swell(double t, double length, double attack, double release)
{
    if (t < attack)
        return t / attack;
    if (t > length - release)
        return std::max(0.0, (length - t) / release);
    return 1.0;
}

struct Partial {
    double ratio;
    double gain;
};

using Curve = std::function<double(double t, double length)>;

// A tone from harmonic partials whose frequency follows frequency(t, length).
void addTone(Samples& out, double start, double length, const Curve& frequency, double gain,
             const std::vector<Partial>& partials, const Curve& envelope)
{
    const int first = sampleAt(start);
    const int count = sampleAt(length);
    ensureLength(out, first + count);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        phase += twoPi * frequency(t, length) / sampleRate;
        double v = 0.0;
        for (const Partial& p : partials)
            v += p.gain * std::sin(p.ratio * phase);
        out[first + i] += gain * envelope(t, length) * v;
    }
}

// A note gliding exponentially from f0 to f1 over its length.
void addNote(Samples& out, double start, double length, double f0, double f1, double gain,
             const std::vector<Partial>& partials, const Curve& envelope)
{
    auto glide = [=](double t, double l) { return f0 * std::pow(f1 / f0, t / l); };
    addTone(out, start, length, glide, gain, partials, envelope);
}

// Band-passed noise shaped by an envelope over [start, start + length).
void addNoise(Samples& out, Noise& noise, double start, double length, double centre, double q,
              double gain, const Curve& envelope)
{
    const int first = sampleAt(start);
    const int count = sampleAt(length);
    ensureLength(out, first + count);
    BandPass filter(centre, q);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        out[first + i] += gain * envelope(t, length) * filter.process(noise.next());
    }
}

const std::vector<Partial> sine{{1, 1.0}};
const std::vector<Partial> bell{{1, 1.0}, {2, 0.35}, {3, 0.12}, {4.2, 0.08}};
const std::vector<Partial> reed{{1, 1.0}, {2, 0.5}, {3, 0.33}, {4, 0.25}, {5, 0.2}, {6, 0.14}};
const std::vector<Partial> brass{{1, 1.0}, {2, 0.7}, {3, 0.45}, {4, 0.3}, {5, 0.18}, {6, 0.1}};
const std::vector<Partial> voice{{1, 1.0}, {2, 0.6}, {3, 0.5}, {4, 0.15}, {5, 0.08}};
const std::vector<Partial> square{{1, 1.0},  {3, 0.33},  {5, 0.2},  {7, 0.14},
                                  {9, 0.11}, {11, 0.09}, {13, 0.08}};

// Equal-tempered pitch, semitones from A4.
double pitch(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

auto plucked(double attack, double decay)
{
    return [=](double t, double) { return pluck(t, attack, decay); };
}

auto swelled(double attack, double release)
{
    return [=](double t, double length) { return swell(t, length, attack, release); };
}

// Dice rattling in a cup and landing: short resonant clicks, dense at first, then sparser.
Samples rollDice()
{
    Samples out;
    Noise noise(0x5eed0001u);
    double t = 0.0;
    while (t < 0.5) {
        const double centre = 1800.0 + 2200.0 * noise.unit();
        const double level = 0.5 + 0.5 * noise.unit();
        addNoise(out, noise, t, 0.025, centre, 6.0, level, plucked(0.0008, 0.004));
        t += 0.018 + 0.05 * noise.unit() * (0.3 + t * 2.0);
    }
    return out;
}

// A crowd cheering: broad noise swelling and fading, with a slow flutter of voices.
Samples bigCheer()
{
    Samples out;
    Noise noise(0x5eed0002u);
    const double length = 1.4;
    auto crowd = [](double t, double l) {
        const double flutter = 0.8 + 0.2 * std::sin(twoPi * 5.5 * t) * std::sin(twoPi * 1.3 * t);
        return swell(t, l, 0.18, 0.7) * flutter;
    };
    addNoise(out, noise, 0.0, length, 900.0, 0.9, 1.0, crowd);
    addNoise(out, noise, 0.0, length, 2400.0, 1.4, 0.6, crowd);
    // A few voices above the noise, whooping upward.
    addNote(out, 0.05, 0.6, pitch(-2), pitch(5), 0.08, voice, swelled(0.08, 0.3));
    addNote(out, 0.25, 0.7, pitch(1), pitch(8), 0.06, voice, swelled(0.08, 0.35));
    return out;
}

// A rising two-note chime.
Samples yes()
{
    Samples out;
    addNote(out, 0.0, 0.3, pitch(7), pitch(7), 1.0, bell, plucked(0.005, 0.12));
    addNote(out, 0.16, 0.55, pitch(12), pitch(12), 1.0, bell, plucked(0.005, 0.2));
    return out;
}

// An amazed "ooh": a voiced tone sweeping up a fifth and settling a third lower.
Samples ooh()
{
    Samples out;
    auto sweep = [](double t, double) {
        const double up = std::min(t / 0.35, 1.0);
        const double down = std::clamp((t - 0.35) / 0.45, 0.0, 1.0);
        return pitch(-12) * std::pow(2.0, (7.0 * up - 4.0 * down) / 12.0);
    };
    addTone(out, 0.0, 0.8, sweep, 1.0, voice, swelled(0.08, 0.3));
    return out;
}

// A game-show buzzer.
Samples dummy()
{
    Samples out;
    addNote(out, 0.0, 0.55, 110.0, 110.0, 1.0, square, swelled(0.01, 0.06));
    addNote(out, 0.0, 0.55, 116.5, 116.5, 0.6, square, swelled(0.01, 0.06));
    return out;
}

// A disappointed "wah-wah": two falling tones.
Samples bummer()
{
    Samples out;
    addNote(out, 0.0, 0.3, pitch(-14), pitch(-16), 1.0, reed, swelled(0.02, 0.08));
    addNote(out, 0.32, 0.5, pitch(-16), pitch(-22), 1.0, reed, swelled(0.02, 0.25));
    return out;
}

// Two quick beeps.
Samples doubled()
{
    Samples out;
    addNote(out, 0.0, 0.09, 1320.0, 1320.0, 1.0, sine, swelled(0.005, 0.015));
    addNote(out, 0.14, 0.09, 1320.0, 1320.0, 1.0, sine, swelled(0.005, 0.015));
    return out;
}

// A short falling "doh".
Samples doh()
{
    Samples out;
    addNote(out, 0.0, 0.35, pitch(-10), pitch(-17), 1.0, voice, swelled(0.015, 0.15));
    return out;
}

// A bright rising arpeggio, its last note ringing.
Samples niceG()
{
    Samples out;
    const int notes[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) {
        const double f = pitch(notes[i]);
        const double decay = i == 3 ? 0.25 : 0.1;
        addNote(out, i * 0.09, i == 3 ? 0.55 : 0.25, f, f, 1.0, bell, plucked(0.004, decay));
    }
    return out;
}

// A descending minor third.
Samples youMiss()
{
    Samples out;
    addNote(out, 0.0, 0.3, pitch(-2), pitch(-2), 1.0, reed, swelled(0.02, 0.06));
    addNote(out, 0.3, 0.45, pitch(-5), pitch(-5), 1.0, reed, swelled(0.02, 0.25));
    return out;
}

// A short fanfare: three quick notes and a held one over a fifth.
Samples yftuyy()
{
    Samples out;
    const struct {
        double start, length;
        int note;
    } notes[] = {{0.0, 0.12, -2}, {0.14, 0.12, -2}, {0.28, 0.12, -2}, {0.42, 0.75, 3}};
    for (const auto& n : notes) {
        addNote(out, n.start, n.length, pitch(n.note), pitch(n.note), 1.0, brass,
                swelled(0.015, n.length > 0.5 ? 0.3 : 0.04));
    }
    addNote(out, 0.42, 0.75, pitch(-2), pitch(-2), 0.6, brass, swelled(0.03, 0.3));
    return out;
}

// A long sympathetic "awww": a voiced tone falling slowly, with vibrato.
Samples awww()
{
    Samples out;
    auto fall = [](double t, double l) {
        return pitch(-9) * std::pow(2.0, -8.0 / 12.0 * t / l) *
               (1.0 + 0.012 * std::sin(twoPi * 5.0 * t));
    };
    addTone(out, 0.0, 0.95, fall, 1.0, voice, swelled(0.06, 0.35));
    return out;
}

// Applause: many single claps, each a short burst of band-passed noise.
Samples clap()
{
    Samples out;
    Noise noise(0x5eed000cu);
    const double length = 1.2;
    for (double t = 0.0; t < length - 0.05;) {
        const double fade = swell(t, length, 0.1, 0.5);
        const double centre = 1000.0 + 900.0 * noise.unit();
        addNoise(out, noise, t, 0.04, centre, 1.5, fade * (0.6 + 0.4 * noise.unit()),
                 plucked(0.001, 0.008));
        t += 0.012 + 0.03 * noise.unit();
    }
    return out;
}

// A gentle closing chord, its notes entering one after another.
Samples tyfpy()
{
    Samples out;
    const int notes[] = {-21, -9, -5, -2, 3};
    for (int i = 0; i < 5; ++i) {
        const double f = pitch(notes[i]);
        addNote(out, i * 0.04, 1.35 - i * 0.04, f, f, i == 0 ? 0.6 : 0.45, bell,
                plucked(0.03, 0.45));
    }
    return out;
}

void putLittleEndian(std::string& bytes, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Scales to the peak level peakDb, fades the ends against clicks, adds the silent tail and writes
// the RIFF WAVE file. False when the file cannot be written.
bool writeWav(Samples samples, double peakDb, const std::string& path)
{
    double peak = 0.0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    const double level = std::pow(10.0, std::min(peakDb, maxPeakDb) / 20.0);
    const double scale = peak > 0.0 ? level / peak : 0.0;
    const int fade = std::min<int>(sampleAt(0.003), static_cast<int>(samples.size()) / 2);
    for (int i = 0; i < fade; ++i) {
        const double g = static_cast<double>(i) / fade;
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
    samples.resize(samples.size() + sampleAt(tailSeconds), 0.0);

    std::string data;
    data.reserve(samples.size() * 2);
    for (double s : samples) {
        const long v = std::lround(std::clamp(s * scale, -1.0, 1.0) * 32767.0);
        putLittleEndian(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2);
    }

    std::string file = "RIFF";
    putLittleEndian(file, static_cast<std::uint32_t>(36 + data.size()), 4);
    file += "WAVEfmt ";
    putLittleEndian(file, 16, 4);
    putLittleEndian(file, 1, 2); // PCM
    putLittleEndian(file, 1, 2); // mono
    putLittleEndian(file, sampleRate, 4);
    putLittleEndian(file, sampleRate * 2, 4); // bytes per second
    putLittleEndian(file, 2, 2);              // bytes per frame
    putLittleEndian(file, 16, 2);             // bits per sample
    file += "data";
    putLittleEndian(file, static_cast<std::uint32_t>(data.size()), 4);
    file += data;

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const struct {
        const char* file;
        Samples (*make)();
        double peakDb;
    } sounds[] = {
        {"Rolldice.wav", rollDice, -3.0}, {"BigCheer.wav", bigCheer, -3.0},
        {"Yes.wav", yes, -3.0},           {"Ooh.wav", ooh, -4.5},
        {"Dummy.wav", dummy, -7.0},       {"Bummer.wav", bummer, -4.5},
        {"Doubled.wav", doubled, -5.0},   {"doh.wav", doh, -4.0},
        {"NiceG.wav", niceG, -3.0},       {"YouMiss.wav", youMiss, -4.5},
        {"YFTUYY.wav", yftuyy, -3.5},     {"Awww.wav", awww, -4.5},
        {"Clap.wav", clap, -3.0},         {"TYFPY.wav", tyfpy, -3.0},
    };
    for (const auto& sound : sounds) {
        const std::string path = folder + "/" + sound.file;
        if (!writeWav(sound.make(), sound.peakDb, path)) {
            std::fprintf(stderr, "makesounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
