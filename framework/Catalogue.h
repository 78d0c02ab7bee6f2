#pragma once

#include <span>
#include <string>

namespace zv {
class Scene;
}

// One row per experiment, numbered from 1 in order: everything the game and
// its tools know of an experiment outside its own folder. Every lookup by
// experiment number reads this table; the program entry hands it over once,
// before the launch (registerExperiments in experiments/Experiments.h).
struct ExperimentEntry {
    int number = 0;
    // Its folder (experiments/NN_name/), its replay script (NAME.replay)
    // and its art are named for what it shows.
    const char* name = "";
    // The class of the scene that plays it, as the game's descriptions name it.
    const char* sceneClass = "";
    // A new scene of it; null where none can be built (then it cannot start).
    zv::Scene* (*createScene)() = nullptr;
    const char* introText = "";
    const char* explanationText = "";
    // The step index's value once its last step is done.
    int lastStep = 0;
};

// The experiments the game offers, in number order (rows numbered 1, 2, ...).
void setExperiments(std::span<const ExperimentEntry> rows);
std::span<const ExperimentEntry> experiments();
[[nodiscard]] int experimentCount();

// The row of an experiment number, or null outside 1..experimentCount().
const ExperimentEntry* experimentEntry(int number);

// Its folder in the source tree, "experiments/NN_name" (NN its number in
// two digits), and its replay script there, which plays it from its detail
// screen to its end as a finger would.
std::string experimentFolder(const ExperimentEntry& entry);
std::string replayScriptOf(const ExperimentEntry& entry);

// "level_%d.png", "detail_screen_%d.png".
std::string thumbnailFile(int number);
std::string detailScreenFile(int number);

// Replaces the running scene at once, without a transition, with a new scene
// of the experiment. Outside the table the running scene stays; a row whose
// scene cannot be built warns once and also leaves it.
void startExperiment(int number);

// Has the images of an experiment decoded in the frames before it starts,
// as level select waits after its thumbnail was picked.
void preloadExperiment(int number);

// Opens an experiment as if its thumbnail had been picked on level select:
// for teachers and testers who want one experiment directly.
void openExperimentAtLaunch(int number);
