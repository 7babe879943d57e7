// The state of the running game as text: every number the simulation keeps, written so that two runs of
// the same input can be compared line by line (with and without drawing, recorded and replayed).
#pragma once

#include <string>

// The state, one "name value..." line per item; floats with every digit they hold.
std::string gameStateText();
// Writes gameStateText() to a file; false when it cannot be written.
bool writeStateDump(const std::string& path);
