#include "game/StopSignal.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace {
volatile std::sig_atomic_t gStopSignal = 0;

// A second signal while the program stops keeps the first one's status.
extern "C" void noteStopSignal(int signal) {
    if (gStopSignal == 0) gStopSignal = signal;
}
}  // namespace

void listenForStopSignals() {
    struct sigaction action {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

int stopSignal() { return gStopSignal; }

int stoppedExitStatus() { return 128 + gStopSignal; }
