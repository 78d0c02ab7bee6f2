/*
 * Registers the menu screens first, then the experiments, in one call.
 */
#include "game/GameScenes.h"

#include "experiments/Experiments.h"
#include "menus/MenuScenes.h"

void registerGameScenes() {
    registerMenuScenes();
    registerExperiments();
}
