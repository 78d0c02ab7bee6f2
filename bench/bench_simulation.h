#pragma once

// Headless simulation speed against real time, with a few hundred sprites
// running actions.
void benchSimulation();
