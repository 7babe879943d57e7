// Generates the game's data directory: fonts, pictures, frame strips, music, effects and radio speech; or,
// with --icons, the application icon of a desktop install. Deterministic: two runs write identical files.
#include <cstdio>
#include <filesystem>
#include <string>

#include "images/Icons.h"
#include "images/Images.h"
#include "images/Paint.h"
#include "sounds/Sounds.h"
#include "WebCopies.h"
#include "Translation.h"

namespace {

// espeak-ng's voice for a language: its own code unless espeak-ng names it otherwise.
std::string speechVoice(const std::string& language)
{
    if (language == "fr") {
        return "fr-fr";
    }
    return language;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool icons = argc == 3 && std::string(argv[1]) == "--icons";
    if (argc == 4 && std::string(argv[1]) == "--web") {
        std::string dataDir = argv[2];
        std::string webDir = argv[3];
        dataDir += dataDir.empty() || dataDir.back() == '/' ? "" : "/";
        webDir += webDir.empty() || webDir.back() == '/' ? "" : "/";
        return generateWebCopies(dataDir, webDir) ? 0 : 1;
    }
    if (argc != 2 && !icons) {
        std::fprintf(stderr, "usage: assetgen OUTPUT_DIR\n       assetgen --icons ICON_THEME_DIR\n"
                             "       assetgen --web DATA_DIR WEB_COPIES_DIR\n");
        return 2;
    }
    std::string outDir = argv[argc - 1];
    if (!outDir.empty() && outDir.back() != '/') {
        outDir += '/';
    }
    if (icons) {
        return generateIcons(outDir) ? 0 : 1;
    }
    std::error_code error;
    std::filesystem::create_directories(outDir + "fonts", error);
    std::filesystem::create_directories(outDir + "speech", error);
    if (error) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", outDir.c_str(), error.message().c_str());
        return 1;
    }
    if (!copyFonts(outDir) || !generateImages(outDir) || !generateSounds(outDir)) {
        return 1;
    }
    // Each language with a catalog beside the data gets its own pictures with words and its own radio, in
    // lang/CODE/; the game falls back to the English files for everything else.
    const std::string catalogs = outDir + "locale";
    for (const std::string& language : catalogLanguages(catalogs)) {
        useLanguage(catalogs, language);
        const std::string languageDir = outDir + "lang/" + language + "/";
        std::filesystem::create_directories(languageDir + "speech", error);
        if (error) {
            std::fprintf(stderr, "assetgen: cannot create %s: %s\n", languageDir.c_str(), error.message().c_str());
            return 1;
        }
        if (!generateLocalisedImages(languageDir) || !generateSpeech(languageDir, speechVoice(language))) {
            return 1;
        }
    }
    useLanguage(catalogs, "en");
    if (textFaults() > 0) {
        std::fprintf(stderr, "assetgen: %d texts do not fit their places or lack a glyph\n", textFaults());
        return 1;
    }
    return 0;
}
