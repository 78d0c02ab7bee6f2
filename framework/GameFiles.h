#pragma once

#include <string>
#include <vector>

// The launch check. Every file the asset build made for the game (its
// manifest) and every file the catalogue names for an experiment the scene
// registry can start (its thumbnail, its detail screen) must be present and
// readable to its end, each image a PNG of the size it was made at and each
// sound a sound file. One warning names each file that is not, and says
// why; the names are returned. The registry must be filled first.
std::vector<std::string> checkGameFiles();
