#include "experiments/ExperimentScenes.h"

#include "app/SceneRegistry.h"
#include "experiments/Level4.h"

void registerExperimentScenes() {
    // One line per experiment, in the order of their numbers.
    scenes::setExperiment(9, &Level4::createScene);
}
