// A rasterised font as a file: a text header with the metrics and one line per glyph, then the coverage of
// the atlas, one byte a pixel.
#include <cstdio>
#include <sstream>

#include "platform/FontData.h"

namespace {

// Compared as a whole line by readBaked, so changing it makes every file baked before unreadable.
constexpr const char* bakedMagic = "OVIX glyphs 1";

}  // namespace

// The size is part of the name, so one font can be baked at several sizes: "a.ttf" at 16 gives
// "a.ttf.16.glyphs".
std::string FontData::bakedPath(const std::string& path, int pixelSize)
{
    return path + "." + std::to_string(pixelSize) + ".glyphs";
}

std::string FontData::baked(const std::vector<uint8_t>& coverage) const
{
    std::ostringstream out;
    // The row count follows from the coverage: 51200 bytes at 512 a row are 100 rows.
    out << bakedMagic << '\n'
        << ascender_ << ' ' << lineHeight_ << ' ' << coverage.size() / atlasWidth << '\n';
    for (unsigned int code = 0; code < glyphs_.size(); ++code) {
        const Glyph& g = glyphs_[code];
        // Each line carries its own code, so absent glyphs can simply be left out.
        if (g.present) {
            out << code << ' ' << g.atlasX << ' ' << g.atlasY << ' ' << g.width << ' ' << g.height << ' '
                << g.offsetX << ' ' << g.offsetY << ' ' << g.advance << '\n';
        }
    }
    out << "coverage\n";
    out.write(reinterpret_cast<const char*>(coverage.data()), static_cast<std::streamsize>(coverage.size()));
    return out.str();
}

// Fills font and coverage as it goes, so after a false return both may be partly changed and
// should be discarded.
bool FontData::readBaked(const std::string& bytes, FontData& font, std::vector<uint8_t>& coverage,
                         std::string& error)
{
    std::istringstream in(bytes);
    std::string line;
    std::size_t rows = 0;
    // The row limit is checked before anything is allocated and caps the atlas at 512 x 4096
    // bytes, or 2 MiB.
    if (!std::getline(in, line) || line != bakedMagic || !std::getline(in, line)
        || std::sscanf(line.c_str(), "%d %d %zu", &font.ascender_, &font.lineHeight_, &rows) != 3
        || rows == 0 || rows > 4096) {
        error = "not a baked font";
        return false;
    }
    while (std::getline(in, line) && line != "coverage") {
        unsigned int code = 0;
        Glyph g;
        // The code must fit the table before it is used as an index, and the glyph's rectangle
        // must lie inside the atlas.
        if (std::sscanf(line.c_str(), "%u %d %d %d %d %d %d %d", &code, &g.atlasX, &g.atlasY, &g.width, &g.height,
                        &g.offsetX, &g.offsetY, &g.advance) != 8
            || code >= font.glyphs_.size() || g.atlasX < 0 || g.atlasY < 0 || g.width < 0 || g.height < 0
            || g.atlasX + g.width > atlasWidth || static_cast<std::size_t>(g.atlasY + g.height) > rows) {
            error = "damaged glyph line \"" + line + "\"";
            return false;
        }
        g.present = true;
        font.glyphs_[code] = g;
    }
    coverage.resize(rows * atlasWidth);
    // getline has consumed the line feed after the marker, so the stream stands at the first atlas
    // byte.
    in.read(reinterpret_cast<char*>(coverage.data()), static_cast<std::streamsize>(coverage.size()));
    // The marker is tested again because the loop also ends when the file runs out before it.
    if (line != "coverage" || static_cast<std::size_t>(in.gcount()) != coverage.size()) {
        error = "the atlas is cut short";
        return false;
    }
    return true;
}
