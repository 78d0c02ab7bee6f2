#pragma once

#include <string>

// A short line told to the player over whatever screen runs: a dark band at
// the top of the window with the text in the popups' look, gone after a few
// seconds. It belongs to the running scene and goes with it.
void showToast(const std::string& text);
