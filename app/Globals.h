#pragma once

#include <cstdint>

// Process-wide state shared by every screen; main thread only.

// Current experiment number, from 1 (a row of the catalogue).
extern int32_t whichLevel;
// The player's sound switch: music and effects audible.
extern bool isMusicRunning;
// The safety notice has been shown in this run.
extern bool warningPopup;
// Design-to-layer factors, set at launch.
extern float scaleX;
extern float scaleY;
extern float scaleXY;
// Tall-screen layout flag and the horizontal shift used with it.
extern bool isIphone5;
extern int32_t I5_Change;

// Puts every global back to its value at load (a fresh process), for tests
// and replays that start the game more than once.
void resetGlobalsToLoadValues();
