// Where the build put what the tests and benchmarks run and read. The paths are compiled into
// BuildPaths.cpp alone, so every other test source compiles to the same object in any checkout (and comes
// from the compiler cache in a fresh clone).
#pragma once

namespace buildPaths {
// The source tree, without a trailing slash.
extern const char* const sourceDir;
// The build tree, without a trailing slash.
extern const char* const buildDir;
// The generated data directory, with its trailing slash.
extern const char* const dataDir;
// The game, the data generator, the soak player's generator and cmake itself.
extern const char* const game;
extern const char* const assetgen;
extern const char* const soakgen;
extern const char* const cmake;
}
