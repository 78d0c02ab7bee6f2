/*
 * Keeps the table of experiments and answers lookups by number from it: rows, file names, scenes
 * to start and images to preload. setExperiments must run first; until then the table is empty and
 * every number is unknown.
 */
#include "framework/Catalogue.h"

#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/ScreenImages.h"
#include "engine/time/Director.h"

namespace {

// A view, not a copy: the rows must outlive every lookup.
std::span<const ExperimentEntry> gExperiments;

}  // namespace

void setExperiments(std::span<const ExperimentEntry> rows) { gExperiments = rows; }
std::span<const ExperimentEntry> experiments() { return gExperiments; }
int experimentCount() { return static_cast<int>(gExperiments.size()); }

const ExperimentEntry* experimentEntry(int number) {
    // Number 1 is index 0, so the rows must stand in number order without gaps.
    if (number < 1 || number > experimentCount()) return nullptr;
    return &gExperiments[static_cast<size_t>(number - 1)];
}

std::string experimentFolder(const ExperimentEntry& entry) {
    // Number 9 gives a folder name that starts with 09_.
    return zv::format("experiments/%02d_%s", entry.number, entry.name);
}

std::string replayScriptOf(const ExperimentEntry& entry) {
    return experimentFolder(entry) + "/" + entry.name + ".replay";
}

std::string thumbnailFile(int number) { return zv::format("level_%d.png", number); }
std::string detailScreenFile(int number) { return zv::format("detail_screen_%d.png", number); }

void startExperiment(int number) {
    const ExperimentEntry* entry = experimentEntry(number);
    if (!entry) return;
    // A row without a factory and a factory that returns null end alike, in the warning below.
    zv::Scene* scene = entry->createScene ? entry->createScene() : nullptr;
    // A scene that cannot be built leaves the running screen, and says so.
    if (!scene) {
        zv::warn("experiment %d (%s) has no scene to start", number, entry->sceneClass);
        return;
    }
    zv::Director::getInstance().replaceScene(scene);
}

void preloadExperiment(int number) {
    zv::TextureCache& textures = zv::Director::getInstance().getTextureCache();
    const zv::ScreenImages lists = zv::ScreenImages::read(textures.assetRoot());
    // Its own images, and the frame's and the settings panel's that every
    // experiment shows.
    for (const std::string& screen :
         {"Experiment " + std::to_string(number) + ":", std::string("Experiment frame"), std::string("Settings panel")})
        textures.preload(lists.imagesOf(screen));
}

void openExperimentAtLaunch(int number) {
    if (!experimentEntry(number)) return;
    // Written after the check, so an unknown number leaves the current level as it was.
    whichLevel = number;
    startExperiment(number);
}
