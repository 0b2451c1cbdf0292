// Wurzelix: the main block of the program.

#include "StartUp.h"
#include "commandline/CommandLine.h"

int main(int argc, char** argv) {
    // Without arguments nothing is parsed: the window starts at once.
    if (argc > 1) {
        if (const auto exitCode = AnswerCommandLine(argc, argv)) return *exitCode;
    }
    return RunWurzelix(argc, argv);
}
