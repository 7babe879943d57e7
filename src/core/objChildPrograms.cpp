#include "core/objChildPrograms.h"

#include "platform/Platform.h"

namespace {

objChildPrograms platformPrograms;
objChildPrograms* used = &platformPrograms;

}  // namespace

int objChildPrograms::start(const std::vector<std::string>& arguments, bool shown)
{
    return startThisProgram(arguments, shown);
}

int objChildPrograms::status(int handle)
{
    return programStatus(handle);
}

void objChildPrograms::stop(int handle)
{
    stopProgram(handle);
}

int objChildPrograms::run(const std::vector<std::string>& arguments)
{
    return runThisProgram(arguments);
}

objChildPrograms& objChildPrograms::current()
{
    return *used;
}

void objChildPrograms::use(objChildPrograms* programs)
{
    used = programs != nullptr ? programs : &platformPrograms;
}
