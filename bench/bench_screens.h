#pragma once

#include <string>

// The real game in a window, screen by screen: the title, level select, and
// every experiment picked on level select and played to its end by its
// replay script. Prints the CPU per frame and the worst frame of each screen
// (an experiment's detail screen and its busiest step), and of the frames
// at scene changes.
void benchScreens();

// The same session drawn with SDL's software renderer, in a child process,
// for the peak memory of the game itself (GL drivers keep tens of
// megabytes of their own).
void benchSessionMemory(const std::string& benchProgram);
// The child's side of it: runs the session and exits.
int runMemorySession();

// The real program from its start to its first drawn frame in a window, as
// a whole process.
void benchLaunch();
