#pragma once

#include <string>

// One row per experiment number: the class of the scene that plays it and
// the texts of its popups. Every lookup by experiment number reads this
// table; the scenes themselves are found in the scene registry.
struct ExperimentEntry {
    int number;
    const char* sceneClass;
    const char* introText;
    const char* explanationText;
};

// The row of an experiment number, or null outside 1..12.
const ExperimentEntry* experimentEntry(int number);

// "level_%d.png", "detail_screen_%d.png".
std::string thumbnailFile(int number);
std::string detailScreenFile(int number);

// Replaces the running scene at once, without a transition, with a new scene
// of the experiment from the scene registry. Outside 1..12 the running scene
// stays; a row whose scene is not registered warns once and also leaves
// it.
void startExperiment(int number);

// Has the images of an experiment decoded in the frames before it starts,
// as level select waits after its thumbnail was picked.
void preloadExperiment(int number);

// Opens an experiment as if its thumbnail had been picked on level select:
// for teachers and testers who want one experiment directly.
void openExperimentAtLaunch(int number);
