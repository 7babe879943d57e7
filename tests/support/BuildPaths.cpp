/*
 * Turns the path macros that the build defines for this source into constants the tests link
 * against.
 */
#include "BuildPaths.h"

namespace buildPaths {
const char* const sourceDir = OVIX_SOURCE_DIR;
const char* const buildDir = OVIX_BUILD_DIR;
const char* const dataDir = OVIX_DATA_DIR;
const char* const game = OVIX_BINARY;
const char* const assetgen = OVIX_ASSETGEN;
const char* const soakgen = OVIX_SOAKGEN;
const char* const cmake = OVIX_CMAKE;
}
