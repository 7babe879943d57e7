// The desktop's fonts: rasterised with FreeType when loaded.
#include "platform/FontData.h"

std::shared_ptr<FontData> FontData::load(const std::string& path, int pixelSize, std::string& error)
{
    auto font = std::make_shared<FontData>();
    std::vector<uint8_t> coverage;
    if (!rasterise(path, pixelSize, *font, coverage, error)) {
        return nullptr;
    }
    font->makeAtlas(std::move(coverage));
    return font;
}
