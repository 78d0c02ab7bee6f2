/*
 * Holds the fixed table of the twelve experiments and turns an experiment number into its texts,
 * its image file names, a preloaded set of textures or a running scene. The table decides which
 * numbers exist: both functions that start an experiment look the number up there first and do
 * nothing when it has no row. The scene itself comes from the registry, under the same number, and
 * the director then swaps it in. Preloading and the file name helpers skip the table and simply
 * put the number they are given into a name.
 */
#include "framework/Catalogue.h"

#include "app/Globals.h"
#include "app/SceneRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/ScreenImages.h"
#include "engine/time/Director.h"

namespace {

// Texts are shown exactly as written here, UTF-8.
const ExperimentEntry kExperiments[] = {
    {1, "Level10", "In this experiment, we will make bubbles that cam bounce.",
     "This happens because when you drop pieces of dry ice into hot water, you get combination "
     "of carbon dioxide gas and water vapour that bubbles out of the water. By covering the "
     "bucket the smoke builds the pressure. This pressure pushes the smoke through the tube, "
     "creating a flow of smoke that fills the bubbles. Bubbles will break when they hit the "
     "ground, but they don’t break if they land on a softer fabric like gloves tor towel."},
    {2, "Level12", "In this experiment, we will make fountain water using bottle and ballon.",
     "This happens because the air in the balloon pushed down on the water and forced it to "
     "flow through straw."},
    {3, "Level2", "In this experiment, we will create a snowstorm using colors.",
     "This is because of super absorbent polymer. The polymer soaks up water using the process "
     "of osmosis."},
    {4, "Level3", "In this experiment, we will demonstrate reaction that will make the popcorn dance.",
     "This happens because a chemical reaction occurs between the acetic acid in vinegar and "
     "the sodium bicarbonate in baking soda. This causes a release of chemical energy and the "
     "formation of carbon dioxide gas so the popcorn and bubbles together have a lower density "
     "than water and thus rise to the surface of the liquid."},
    {5, "Level11", "In this experiment, we will make a electric train.",
     "This is because the battery, magnet and copper wire make a circuit that generates a "
     "magnet field. the magnets have been carefully aligned so the force on both magnets "
     "points in the same direction, and as a result battery and magnets move. But as they "
     "move, the magnetic field moves with them and you get a constant motion."},
    {6, "Level1", "In this experiment, we will learn to balance nuts on the edge of the glass.",
     "This happens because when you balance the nuts on the edge of the glass, they still have "
     "a little bit of magnetism effect. This weak magnetic field is just enough to attract the "
     "hex nuts to the magnet."},
    {7, "Level8", "In this experiment, we will learn the reaction between milk and soda.",
     "The separation happens because of a reaction between phosphoric acid and milk. "
     "Phosphoric acid molecules attach to the molecules of milk, increasing the density and "
     "separating them from the rest of the liquid. The remaining liquid, having less density "
     "than the phosphoric acid and milk molecules, floats on top."},
    {8, "Level5",
     "In this experiment, we will demonstrate the movement of flammable gases that are lighter "
     "than air.",
     "This is because methane gas is lighter than air it floats upward when it is pumped in "
     "soap water you will observe that the gas raises in the air. As we ignite the lighter "
     "near the bucket, the methane gas catches the fire because it is highly flammable gas as "
     "it contains hydrocarbon."},
    {9, "Level4", "In this experiment, we will make tornado in the bottle.",
     "This is because if you spin the water in the bottle while pouring it out, it cause a "
     "vortex to form. That vortex looks like a tornado in the bottle. The formation of the "
     "vortex makes it easier for air to come into the bottle and allows the water to pour out "
     "faster. You’ll notice that the hole in the middle of the vortex that allows the air to "
     "come up inside the bottle."},
    {10, "Level7", "In this experiment, we will learn burning money without damaging it.",
     "This is because, alcohol burns with invisible blue flame. The water from the "
     "water-alcohol mixture absorbs much of the heat energy that is generated when you ignite "
     "the bill. The temperature of the money does not rise above the temperature required to "
     "burn the paper. The water is first heated to its boiling point and then vaporised by the "
     "heat of combustion from the burning alcohol."},
    {11, "Level6", "In this experiment, we will demonstrate to check the solubility of substance.",
     "Here we learn that when a substance mixes with water and it forms a solution, the "
     "substance is soluble. This means that it is able to join with the water particles. When "
     "a substance mixes with the water and does not form a solution and only forms a mixture, "
     "the substance is insoluble. This means that the particles of the substance are not able "
     "to join with the water particles."},
    {12, "Level9",
     "In this experiment, we will see what causes a ketchup packet to rising and falling in "
     "the bottle of water.",
     "This happens because gases are more squishable. According to the density, when you "
     "decrease the volume, you increase the density and the ketchup packet sinks. When you "
     "increase the volume, the density decreases, and ketchup floats to the top of the bottle."},
};

}  // namespace

// Walks the table comparing the number field, so the order of the rows does not matter; if two
// rows shared a number, the first would win. The pointer leads into a constant array that lives as
// long as the program, so callers may keep it and must not free it. The number is unrelated to the
// digits in sceneClass: 3 finds the row of "Level2".
const ExperimentEntry* experimentEntry(int number) {
    for (const ExperimentEntry& entry : kExperiments)
        if (entry.number == number) return &entry;
    // Reached for numbers such as 0 or 13; callers have to test for null before they read a text.
    return nullptr;
}

// Built from the experiment number, not from the scene class: experiment 3 gives "level_3.png"
// although its class is "Level2". The range is not checked here, so 13 would give "level_13.png".
std::string thumbnailFile(int number) { return zv::format("level_%d.png", number); }
// ExperimentScene::instructionScreen() passes whichLevel here to find the picture it shows before
// play.
std::string detailScreenFile(int number) { return zv::format("detail_screen_%d.png", number); }

void startExperiment(int number) {
    const ExperimentEntry* entry = experimentEntry(number);
    // An unknown number ends here silently, before the registry is asked. This check also
    // guarantees that the warning below has a row to take the class name from.
    if (!entry) return;
    zv::Scene* scene = scenes::experiment(number);
    // Every row has a scene; a program entry that forgot to register one
    // leaves the running screen, and says so.
    if (!scene) {
        zv::warn("experiment %d (%s) has no scene registered", number, entry->sceneClass);
        return;
    }
    // Reached only with a new scene in hand, so a failed lookup never costs the player the screen
    // that is running.
    zv::Director::getInstance().replaceScene(scene);
}

// Works from image lists kept by screen name: number 5 asks for "Experiment 5:", then for the two
// shared screens. The name must match the list's heading exactly as written, colon included; with
// the colon, "Experiment 1:" is not the beginning of "Experiment 12:".
void preloadExperiment(int number) {
    zv::TextureCache& textures = zv::Director::getInstance().getTextureCache();
    // The lists are read again on each call, from the same asset root the texture cache uses.
    const zv::ScreenImages lists = zv::ScreenImages::read(textures.assetRoot());
    // Its own images, and the frame's and the settings panel's that every
    // experiment shows.
    for (const std::string& screen :
         {"Experiment " + std::to_string(number) + ":", std::string("Experiment frame"), std::string("Settings panel")})
        textures.preload(lists.imagesOf(screen));
}

void openExperimentAtLaunch(int number) {
    // startExperiment() makes the same check, but only after whichLevel would have been
    // overwritten. Testing here first leaves whichLevel as it was when the number is unknown.
    if (!experimentEntry(number)) return;
    // Set before the scene is created, so that code reading whichLevel while the scene is being
    // built already finds the new number.
    whichLevel = number;
    startExperiment(number);
}
