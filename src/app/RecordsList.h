// `ovix --records`: the records of the save folder whose recordings still go as recorded, one a line.
#pragma once

#include "app/CommandLine.h"

// Checks each record's recording in a run of its own (`--verify`, without video) and prints the records
// that hold, in the lines of records.txt; says on standard error how many did not and how long it took.
// Returns the exit status.
int printVerifiedRecords(const LaunchOptions& options);
