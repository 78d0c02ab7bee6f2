#pragma once

// SIGINT and SIGTERM ask the program to stop. The window loop and the replay
// runner look between frames and end cleanly (the log complete, everything
// released) with exit status 128 + the signal's number, as a shell reports a
// program its signal ended.
void listenForStopSignals();
// The signal that asked to stop, or 0 while none has.
[[nodiscard]] int stopSignal();
// The exit status of a run a signal stopped.
[[nodiscard]] int stoppedExitStatus();
