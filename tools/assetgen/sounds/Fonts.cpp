// The two fonts of the data directory, copied from Debian's font packages under the names the game opens.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/AssetCatalogue.h"
#include "sounds/Sounds.h"

namespace {

const char* const kGentium = "/usr/share/fonts/truetype/gentium-basic/GenBasB.ttf";
const char* const kGentiumCopyright = "/usr/share/doc/fonts-sil-gentium-basic/copyright";
const char* const kOcrA = "/usr/share/fonts/truetype/ocr-a/OCRABold.ttf";
// OCR-A has few accented letters: the game takes those it lacks from DejaVu Sans Mono Bold, monospaced too.
const char* const kDejaVuMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";

bool copyFile(const std::string& from, const std::string& to)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error)) {
        std::fprintf(stderr, "assetgen: missing font %s\n", from.c_str());
        return false;
    }
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        std::fprintf(stderr, "assetgen: cannot copy %s to %s: %s\n", from.c_str(), to.c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

bool writeText(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// The licence stanza of a Debian copyright file in plain text: continuation lines lose their leading space
// and a lone "." becomes an empty line. Empty when the file or the stanza is missing.
std::string licenceFromCopyright(const std::string& path, const std::string& licence)
{
    std::ifstream file(path);
    std::string line;
    std::string text;
    bool inside = false;
    while (std::getline(file, line)) {
        if (line == "License: " + licence) {
            // The last stanza with this name is the full text; the earlier ones only name it.
            inside = true;
            text.clear();
            continue;
        }
        if (!inside) {
            continue;
        }
        if (line.empty() || line[0] != ' ') {
            inside = false;
            continue;
        }
        text += line == " ." ? "" : line.substr(1);
        text += '\n';
    }
    return text;
}

std::string gentiumLicence()
{
    std::string body = licenceFromCopyright(kGentiumCopyright, "OFL-1.1");
    if (body.empty()) {
        // Documentation can be left out of minimal installations; name the licence at least.
        body = "Copyright (c) 2003-2013, SIL International (http://www.sil.org/),\n"
               "with Reserved Font Names \"Gentium\" and \"SIL\".\n\n"
               "This Font Software is licensed under the SIL Open Font License, Version 1.1,\n"
               "available with a FAQ at https://openfontlicense.org\n";
    }
    return "GenBasB.ttf: Gentium Basic Bold, from the Debian package fonts-sil-gentium-basic.\n\n" + body;
}

std::string ocrNote()
{
    return "DurizaZodo.ttf is OCRABold.ttf, the OCR-A Bold font by John Sauter\n"
           "(http://sourceforge.net/projects/ocr-a-font), from the Debian package fonts-ocr-a.\n"
           "It stands in for the DurizaZodo face under the file name the game opens.\n\n"
           "License: Public Domain.\n\n"
           "DurizaZodo.fallback.ttf is DejaVuSansMono-Bold.ttf, from the Debian package fonts-dejavu-core:\n"
           "the accented letters OCR-A lacks are drawn with it.\n"
           "DejaVu fonts: Copyright (c) 2003 by Bitstream, Inc. (Bitstream Vera); DejaVu changes are in the\n"
           "public domain. License: the Bitstream Vera Fonts license, a free licence (see\n"
           "/usr/share/doc/fonts-dejavu-core/copyright on Debian).\n";
}

}  // namespace

bool copyFonts(const std::string& outDir)
{
    const std::string fonts = outDir + "fonts/";
    return copyFile(kGentium, outDir + catalogue::gentiumFont) && copyFile(kOcrA, outDir + catalogue::labelFont) &&
           copyFile(kDejaVuMono, fonts + "DurizaZodo.fallback.ttf") &&
           writeText(fonts + "OFL.txt", gentiumLicence()) && writeText(fonts + "OCR-A.txt", ocrNote());
}
