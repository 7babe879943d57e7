// The desktop's GL context: what is settled before it is made.
#pragma once

// Has Mesa's software renderer (llvmpipe) rasterise on the thread that draws, the game's, rather than on
// threads of its own: at the game's fill its threads' wake-ups cost more than they save. Only the first
// context made after this heeds it, and GPU drivers ignore it; a player's own LP_NUM_THREADS is kept.
void rasteriseOnDrawingThread();
