// soakgen SEED FRAMES: writes a restless player's replay script of that many frames to standard output.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RestlessPlayer.h"

int main(int argc, char** argv)
{
    char* end = nullptr;
    const unsigned long seed = argc == 3 ? std::strtoul(argv[1], &end, 10) : 0;
    const bool seedOk = argc == 3 && end != argv[1] && *end == '\0';
    const long frames = argc == 3 ? std::strtol(argv[2], &end, 10) : 0;
    if (!seedOk || frames <= 0 || *end != '\0') {
        std::fprintf(stderr, "usage: soakgen SEED FRAMES\n");
        return 2;
    }
    RestlessPlayer player(static_cast<uint32_t>(seed));
    const std::string script = player.script(frames);
    std::fwrite(script.data(), 1, script.size(), stdout);
    return 0;
}
