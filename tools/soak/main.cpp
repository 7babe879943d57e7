// soakgen SEED FRAMES [SLOT]: writes a restless player's replay script of that many frames to standard
// output. SLOT (0 to 9, default 0) is the level slot it plays from first and comes back to most.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RestlessPlayer.h"

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: soakgen SEED FRAMES [SLOT]\n");
        return 2;
    }
    char* end = nullptr;
    const unsigned long seed = std::strtoul(argv[1], &end, 10);
    const bool seedOk = end != argv[1] && *end == '\0';
    const long frames = std::strtol(argv[2], &end, 10);
    const bool framesOk = frames > 0 && *end == '\0';
    long slot = 0;
    bool slotOk = true;
    if (argc == 4) {
        slot = std::strtol(argv[3], &end, 10);
        slotOk = end != argv[3] && *end == '\0' && slot >= 0 && slot < RestlessPlayer::levelSlots;
    }
    if (!seedOk || !framesOk || !slotOk) {
        std::fprintf(stderr, "usage: soakgen SEED FRAMES [SLOT]\n");
        return 2;
    }
    RestlessPlayer player(static_cast<uint32_t>(seed), static_cast<int>(slot));
    const std::string script = player.script(frames);
    std::fwrite(script.data(), 1, script.size(), stdout);
    return 0;
}
