#pragma once

// Registers the scene of every experiment built so far.
void registerExperimentScenes();
