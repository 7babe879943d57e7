/*
 * Runs espeak-ng as a child process, reads back the WAV it writes and turns the samples into a
 * radio clip. makeRadioClip picks the voice, has speak repeat a take faster while it is too long,
 * and passes the result to radioChain, which adds lead-in, static and squelches. speak calls
 * runProgram, readWav and trimSilence in that order, so lengths are measured without the outer
 * silence. Its scratch file has a fixed name, so calls running at once need separate directories.
 */
#include "sounds/Speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "audio/RadioLines.h"
#include "sounds/Synth.h"

extern char** environ;

namespace synth {

const std::vector<SpeechLine>& speechLines()
{
    // The game shows the same words as subtitles: one table for both.
    static const std::vector<SpeechLine> lines = [] {
        std::vector<SpeechLine> all;
        for (const RadioLine& line : radioLines) {
            all.push_back({line.file, line.text, line.computer});
        }
        return all;
    }();
    return lines;
}

namespace {

constexpr double kSquelchIn = 0.09;    // Click and noise burst before the voice.
constexpr double kSquelchOut = 0.14;   // Short pause, then the closing burst and click.
// Limits in seconds for the whole clip, squelches included: the voice itself gets at most 2.95 -
// 0.09 - 0.14 = 2.72 s.
constexpr double kShortest = 1.2;
constexpr double kLongest = 2.95;

// Rounds to the nearest frame instead of truncating: 1.25 s is 27562.5 frames and becomes 27563.
std::size_t speechFrames(double seconds)
{
    return static_cast<std::size_t>(seconds * kSpeechRate + 0.5);
}

// Runs a program with an argument vector (no shell), its standard output discarded. True when it exits with 0.
bool runProgram(const std::vector<std::string>& args)
{
    // The pointers borrow the strings' own storage, so args must stay alive and unchanged until
    // the spawn call has returned.
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "assetgen: cannot run %s: %s\n", argv[0], std::strerror(error));
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs; giving up then would report a
    // failure that did not happen.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Goes from the last byte down so that the first ends up lowest: the hex bytes 22 56 give 0x5622,
// which is 22050. The caller makes sure that `size` bytes exist at `at`.
std::uint32_t readLe(const std::vector<unsigned char>& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// Reads a 16-bit PCM mono WAV (what espeak-ng writes). Tolerates a data size larger than the file.
bool readWav(const std::string& path, std::vector<float>& out, int& rate)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return false;
    }
    std::size_t at = 12;
    int channels = 0;
    int bits = 0;
    // Walks the chunks and skips unknown ones. The format has to come before the data: until it is
    // read, channels and bits are 0, which the data branch rejects.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = readLe(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
            channels = static_cast<int>(readLe(bytes, body + 2, 2));
            rate = static_cast<int>(readLe(bytes, body + 4, 4));
            bits = static_cast<int>(readLe(bytes, body + 14, 2));
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            if (channels != 1 || bits != 16) {
                return false;
            }
            const std::size_t end = std::min<std::size_t>(bytes.size(), body + size);
            out.clear();
            for (std::size_t i = body; i + 1 < end; i += 2) {
                const auto value = static_cast<std::int16_t>(readLe(bytes, i, 2));
                out.push_back(static_cast<float>(value) / 32768.0f);
            }
            return true;
        }
        // RIFF chunks start at even offsets, so an odd size is followed by one padding byte it
        // does not count.
        at = body + size + (size & 1u);
    }
    return false;
}

void trimSilence(std::vector<float>& samples)
{
    constexpr float kThreshold = 0.01f;
    std::size_t first = 0;
    while (first < samples.size() && std::fabs(samples[first]) < kThreshold) {
        ++first;
    }
    std::size_t last = samples.size();
    while (last > first && std::fabs(samples[last - 1]) < kThreshold) {
        --last;
    }
    // Keep a few milliseconds around the voice so consonants are not cut.
    first = first > speechFrames(0.01) ? first - speechFrames(0.01) : 0;
    last = std::min(samples.size(), last + speechFrames(0.02));
    // Radio talk is clipped: the synthesiser's long pauses between sentences are cut down to a breath.
    const std::size_t longestPause = speechFrames(0.2);
    std::vector<float> kept;
    std::size_t quiet = 0;
    for (std::size_t i = first; i < last; ++i) {
        // Half the outer threshold, so soft speech ends a pause. The first 0.2 s of a pause are
        // kept and the rest dropped: 0.5 s of quiet, 11025 samples, becomes 4410.
        quiet = std::fabs(samples[i]) < kThreshold * 0.5f ? quiet + 1 : 0;
        if (quiet <= longestPause) {
            kept.push_back(samples[i]);
        }
    }
    samples = std::move(kept);
}

// The push-to-talk sound: a sharp click and a burst of hiss that dies away within `seconds`.
void addSquelch(std::vector<float>& out, std::size_t at, double seconds, bool closing, Rng& rng)
{
    Biquad hiss = Biquad::bandpass(2200.0, 0.6, kSpeechRate);
    const std::size_t length = speechFrames(seconds);
    for (std::size_t i = 0; i < length && at + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSpeechRate;
        // The opening burst dies away; the closing one swells into the final click.
        const double position = closing ? seconds - t : t;
        // The hiss falls to 1/e in 30 ms and the click in 3 ms; 0.08 s from its loud end the hiss
        // is down to about 7%.
        const float burst = hiss.process(rng.bipolar()) * 0.9f * static_cast<float>(std::exp(-position / 0.03));
        const float click = sine(1100.0 * position) * static_cast<float>(std::exp(-position / 0.003));
        out[at + i] += burst + 0.9f * click;
    }
}

// Lays lead-in, voice and tail into one buffer of at least `minimum` seconds; after a short voice
// the static simply runs on until the closing burst. One Rng feeds the bed, the opening and the
// closing in turn, so reordering them changes the sound of a given seed.
std::vector<float> radioChain(const std::vector<float>& voice, bool light, std::uint64_t seed, double minimum)
{
    Rng rng(seed);
    const std::size_t voiceStart = speechFrames(kSquelchIn);
    const std::size_t total =
        std::max(voiceStart + voice.size() + speechFrames(kSquelchOut), speechFrames(minimum));
    std::vector<float> out(total, 0.0f);

    // Light overdrive first, so the band-pass also trims the harmonics it adds.
    float peak = 0.0f;
    for (const float s : voice) {
        peak = std::max(peak, std::fabs(s));
    }
    const float drive = light ? 1.4f : 2.6f;
    // Scaling by the peak makes the overdrive independent of how loud the take is; 0 avoids
    // dividing by a silent one's peak.
    const float norm = peak > 0.0f ? 1.0f / peak : 0.0f;
    Biquad lowCut[2] = {Biquad::highpass(light ? 220.0 : 300.0, 0.707, kSpeechRate),
                        Biquad::highpass(light ? 220.0 : 300.0, 0.707, kSpeechRate)};
    Biquad highCut[2] = {Biquad::lowpass(light ? 3800.0 : 3000.0, 0.707, kSpeechRate),
                         Biquad::lowpass(light ? 3800.0 : 3000.0, 0.707, kSpeechRate)};
    for (std::size_t i = 0; i < voice.size(); ++i) {
        // Dividing by tanh(drive) puts the loudest sample back at 1. At drive 2.6 a sample at half
        // the peak rises to about 0.87.
        float s = std::tanh(drive * voice[i] * norm) / std::tanh(drive);
        s = highCut[1].process(highCut[0].process(lowCut[1].process(lowCut[0].process(s))));
        out[voiceStart + i] = s;
    }
    // Fixes the voice level before noise is mixed in, because the bed and squelch levels below are
    // absolute numbers.
    normalizePeak(out, 0.8f);

    // The static bed under the whole transmission, about -30 dB.
    Biquad bedLow = Biquad::highpass(300.0, 0.707, kSpeechRate);
    Biquad bedHigh = Biquad::lowpass(3000.0, 0.707, kSpeechRate);
    const float bedLevel = light ? 0.012f : 0.035f;
    for (float& s : out) {
        s += bedHigh.process(bedLow.process(rng.bipolar())) * bedLevel * 2.0f;
    }
    const float squelchLevel = light ? 0.35f : 1.0f;
    std::vector<float> squelch(total, 0.0f);
    addSquelch(squelch, 0, 0.08, false, rng);
    // Fills the last 0.08 s of the 0.14 s tail, which leaves at least 0.06 s of static after the
    // voice. The total includes both gaps, so the subtraction cannot go below zero.
    addSquelch(squelch, total - speechFrames(0.08), 0.08, true, rng);
    for (std::size_t i = 0; i < total; ++i) {
        out[i] += squelch[i] * squelchLevel * 0.5f;
    }
    normalizePeak(out, 0.89f);
    return out;
}

}  // namespace

bool speak(const std::string& tempDir, const std::string& text, const SpeechVoice& voice, std::vector<float>& out)
{
    const std::string wav = tempDir + "/voice.wav";
    const std::vector<std::string> args = {"espeak-ng", "-v", voice.name, "-s", std::to_string(voice.speed),
                                           "-p", std::to_string(voice.pitch), "-w", wav, text};
    int rate = 0;
    // The file is complete only once the program has ended, and the rate is known only after
    // reading it. Nothing here resamples, so a different rate counts as a failure.
    if (!runProgram(args) || !readWav(wav, out, rate) || rate != kSpeechRate) {
        std::fprintf(stderr, "assetgen: espeak-ng could not speak \"%s\"\n", text.c_str());
        std::remove(wav.c_str());
        return false;
    }
    std::remove(wav.c_str());
    trimSilence(out);
    return !out.empty();
}

bool makeRadioClip(const std::string& tempDir, const SpeechLine& line, std::uint64_t seed, std::vector<float>& out)
{
    SpeechVoice voice;
    voice.name = line.voice;
    if (line.computer) {
        voice.name = line.voice + "+f3";
        voice.pitch = 55;
        voice.speed = 165;
    }
    std::vector<float> spoken;
    if (!speak(tempDir, line.text, voice, spoken)) {
        return false;
    }
    // Too long for the radio: say it faster rather than cut it.
    const double room = kLongest - kSquelchIn - kSquelchOut;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const double length = static_cast<double>(spoken.size()) / kSpeechRate;
        if (length <= room) {
            break;
        }
        // Scales the last speed by the overrun plus 3%: a 3.0 s take at speed 160 asks for 160 *
        // 3.0 / 2.72 * 1.03 = 181.8, rounded up to 182.
        voice.speed = static_cast<int>(std::ceil(voice.speed * length / room * 1.03));
        if (!speak(tempDir, line.text, voice, spoken)) {
            return false;
        }
    }
    out = radioChain(spoken, line.computer, seed, kShortest + 0.05);
    return true;
}

std::vector<float> upsample2x(const std::vector<float>& samples)
{
    // Zero-stuffing followed by a steep low-pass at the old Nyquist frequency.
    std::vector<float> out(samples.size() * 2, 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The inserted zeros halve the level, and the factor 2 restores it.
        out[2 * i] = samples[i] * 2.0f;
    }
    // Three sections in series act as one steep filter. A tone at 8000 Hz leaves a mirror image at
    // 22050 - 8000 = 14050 Hz, which they push down.
    Biquad stages[3] = {Biquad::lowpass(10000.0, 0.54, kRate), Biquad::lowpass(10000.0, 0.63, kRate),
                        Biquad::lowpass(10000.0, 0.9, kRate)};
    for (float& s : out) {
        s = stages[2].process(stages[1].process(stages[0].process(s)));
    }
    return out;
}

}  // namespace synth
