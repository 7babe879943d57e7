// The game's own program run beside it (a watch in a window of its own, a recording's check): the
// platform's child programs, or a stand-in put in their place (the tests' own, which run no program).
#pragma once

#include <string>
#include <vector>

class objChildPrograms {
public:
    virtual ~objChildPrograms() = default;
    // As startThisProgram, programStatus and stopProgram (platform/Platform.h): a handle, 0 when the
    // program cannot start; -1 while it runs, then its exit status.
    virtual int start(const std::vector<std::string>& arguments, bool shown);
    virtual int status(int handle);
    virtual void stop(int handle);
    // As runThisProgram: waits for the program; -1 when it cannot be waited for here (the browser).
    virtual int run(const std::vector<std::string>& arguments);

    static objChildPrograms& current();
    // Puts `programs` in the platform's place; null puts the platform's back.
    static void use(objChildPrograms* programs);
};
