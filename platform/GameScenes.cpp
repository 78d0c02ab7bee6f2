#include "platform/GameScenes.h"

#include "experiments/ExperimentScenes.h"
#include "menus/MenuScenes.h"

void registerGameScenes() {
    registerMenuScenes();
    registerExperimentScenes();
}
