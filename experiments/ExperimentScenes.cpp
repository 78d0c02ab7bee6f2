#include "experiments/ExperimentScenes.h"

#include "app/SceneRegistry.h"
#include "experiments/Level1.h"
#include "experiments/Level10.h"
#include "experiments/Level11.h"
#include "experiments/Level12.h"
#include "experiments/Level2.h"
#include "experiments/Level3.h"
#include "experiments/Level4.h"
#include "experiments/Level5.h"
#include "experiments/Level6.h"
#include "experiments/Level7.h"
#include "experiments/Level8.h"
#include "experiments/Level9.h"

void registerExperimentScenes() {
    // One line per experiment, in the order of their numbers.
    scenes::setExperiment(1, &Level10::createScene);
    scenes::setExperiment(2, &Level12::createScene);
    scenes::setExperiment(3, &Level2::createScene);
    scenes::setExperiment(4, &Level3::createScene);
    scenes::setExperiment(5, &Level11::createScene);
    scenes::setExperiment(6, &Level1::createScene);
    scenes::setExperiment(7, &Level8::createScene);
    scenes::setExperiment(8, &Level5::createScene);
    scenes::setExperiment(9, &Level4::createScene);
    scenes::setExperiment(10, &Level7::createScene);
    scenes::setExperiment(11, &Level6::createScene);
    scenes::setExperiment(12, &Level9::createScene);
}
