// The browser runs no other program.
#include <string>
#include <vector>

#include "platform/Platform.h"

int runThisProgram(const std::vector<std::string>& /*arguments*/)
{
    return -1;
}
