// Writes every music, effect and speech file of the data directory. Jobs run on two threads; each file has
// its own fixed Ogg serial number and seeded noise, so the output does not depend on timing.
#include "sounds/Sounds.h"

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "audio/RadioLines.h"
#include "sounds/Effects.h"
#include "sounds/Music.h"
#include "sounds/OggEncoder.h"
#include "sounds/Speech.h"
#include "Translation.h"
#include "sounds/Synth.h"

namespace {

constexpr float kQuality = 0.4f;
// The browser's music: about 40 kbit/s for stereo instead of 120, the lowest quality vorbisenc offers.
constexpr float kWebMusicQuality = -0.1f;

// A private scratch directory for espeak-ng's WAV files, removed with everything in it.
class TempDir {
public:
    TempDir()
    {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "assetgen-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~TempDir()
    {
        if (!path.empty()) {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string path;
};

// FNV-1a of the file name: a stable, distinct stream serial for every file.
int serialFor(const std::string& file)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : file) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<int>(hash & 0x7fffffffu);
}

struct Job {
    std::string file;
    std::function<bool()> run;
};

bool runJobs(const std::vector<Job>& jobs)
{
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    const auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            if (!jobs[i].run()) {
                ok = false;
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (std::thread& thread : pool) {
        thread.join();
    }
    return ok;
}

void addSpeechJobs(std::vector<Job>& jobs, const std::string& outDir, const std::string& tempPath,
                   const std::string& voice)
{
    const std::vector<synth::SpeechLine>& lines = synth::speechLines();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        synth::SpeechLine line = lines[k];
        // The words in the language in use (looked up here: the jobs run on two threads).
        line.text = tr(line.text);
        line.voice = voice;
        const std::string temp = tempPath;
        // Each clip speaks into its own folder: two threads may run espeak-ng at once.
        const std::string scratch = temp + "/" + std::to_string(k);
        jobs.push_back({line.file, [=] {
                            std::error_code error;
                            std::filesystem::create_directory(scratch, error);
                            std::vector<float> clip;
                            return synth::makeRadioClip(scratch, line, 9000 + k, clip) &&
                                   synth::writeOgg(outDir + line.file, clip, 1, synth::kSpeechRate, kQuality,
                                                   serialFor(line.file));
                        }});
    }
}

}  // namespace

bool generateSounds(const std::string& outDir)
{
    const TempDir temp;
    if (temp.path.empty()) {
        std::fprintf(stderr, "assetgen: cannot create a temporary directory for the speech\n");
        return false;
    }
    // The splash jingle's voice: deeper and slower than the radio, and clean.
    std::vector<float> name;
    if (!synth::speak(temp.path, logoLine.text, {"en-us+m3", 32, 125}, name)) {
        return false;
    }
    const std::vector<float> name44 = synth::upsample2x(name);

    std::vector<Job> jobs;
    // The long pieces first so both threads finish together.
    for (const synth::MusicRecipe& recipe : synth::musicRecipes()) {
        const std::string file = recipe.file;
        jobs.push_back({file, [=] {
                            return synth::writeOgg(outDir + file, recipe.make(), 2, synth::kRate, kQuality,
                                                   serialFor(file));
                        }});
    }
    jobs.push_back({"LogoSignon.ogg", [&outDir, &name44] {
                        return synth::writeOgg(outDir + "LogoSignon.ogg", synth::makeLogoSignon(name44), 1,
                                               synth::kRate, kQuality, serialFor("LogoSignon.ogg"));
                    }});
    for (const synth::EffectRecipe& recipe : synth::effectRecipes()) {
        const std::string file = recipe.file;
        jobs.push_back({file, [=] {
                            return synth::writeOgg(outDir + file, recipe.make(), 1, synth::kRate, kQuality,
                                                   serialFor(file));
                        }});
    }
    addSpeechJobs(jobs, outDir, temp.path, "en-us");
    return runJobs(jobs);
}

bool generateSpeech(const std::string& outDir, const std::string& voice)
{
    const TempDir temp;
    if (temp.path.empty()) {
        std::fprintf(stderr, "assetgen: cannot create a temporary directory for the speech\n");
        return false;
    }
    std::vector<Job> jobs;
    addSpeechJobs(jobs, outDir, temp.path, voice);
    return runJobs(jobs);
}

bool generateWebMusic(const std::string& dataDir, const std::string& outDir)
{
    std::vector<Job> jobs;
    for (const synth::MusicRecipe& recipe : synth::musicRecipes()) {
        const std::string file = recipe.file;
        jobs.push_back({file, [=] {
                            return synth::writeOgg(outDir + file, recipe.make(), 2, synth::kRate, kWebMusicQuality,
                                                   serialFor(file));
                        }});
    }
    if (!runJobs(jobs)) {
        return false;
    }
    for (const synth::MusicRecipe& recipe : synth::musicRecipes()) {
        const std::vector<float> samples = recipe.make();
        const double seconds = static_cast<double>(samples.size()) / 2.0 / synth::kRate;
        std::error_code error;
        const auto desktop = std::filesystem::file_size(dataDir + recipe.file, error);
        const auto web = std::filesystem::file_size(outDir + recipe.file, error);
        std::printf("web copy %s: %.1f s, %.0f kbit/s -> %.0f kbit/s (%ju -> %ju bytes)\n", recipe.file, seconds,
                    static_cast<double>(desktop) * 8.0 / seconds / 1000.0,
                    static_cast<double>(web) * 8.0 / seconds / 1000.0, static_cast<std::uintmax_t>(desktop),
                    static_cast<std::uintmax_t>(web));
    }
    return true;
}
