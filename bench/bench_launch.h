#pragma once

// Times the desktop backend from opening an offscreen 1024 x 768 window to
// the end of its first frame, a full-screen sprite, and prints the median of
// a few launches.
void benchLaunch();
