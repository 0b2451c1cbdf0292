// Answers with its exit code which start state the show command it was
// started with asks for (the numbers of StartState, in order).

#include "shell/StartState.h"

int main() {
    return static_cast<int>(RequestedStartState());
}
