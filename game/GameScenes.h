#pragma once

// Fills the scene registry with every screen of the game. Each program entry
// calls it once before the launch.
void registerGameScenes();
