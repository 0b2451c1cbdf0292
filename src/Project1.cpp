// Wurzelix: the main block of the program.

#include "StartUp.h"

int main(int argc, char** argv) {
    return RunWurzelix(argc, argv);
}
