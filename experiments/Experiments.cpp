/*
 * Holds the table of the twelve experiments and hands it to the catalogue, which other code asks
 * for an entry by experiment number. A row joins that number to a scene factory, the intro and
 * explanation texts and the last step. The number in a class name is not the experiment's number:
 * experiment 12 is Level9, while Level12 is experiment 2. A scene gives its number to its base
 * class, as Level9 does with 12, so the number there and in the row must agree.
 */
#include "experiments/Experiments.h"

#include "experiments/01_bouncing_bubbles/Level10.h"
#include "experiments/02_balloon_fountain/Level12.h"
#include "experiments/03_snowstorm/Level2.h"
#include "experiments/04_popcorn/Level3.h"
#include "experiments/05_train/Level11.h"
#include "experiments/06_balancing_nuts/Level1.h"
#include "experiments/07_milk_and_soda/Level8.h"
#include "experiments/08_flammable_gas/Level5.h"
#include "experiments/09_tornado/Level4.h"
#include "experiments/10_burning_money/Level7.h"
#include "experiments/11_solubility/Level6.h"
#include "experiments/12_ketchup_diver/Level9.h"
#include "framework/Catalogue.h"

namespace {

// One row an experiment, in the order of their numbers. Texts are shown
// exactly as written here, UTF-8.
const ExperimentEntry kExperiments[] = {
    {
        .number = 1,
        .name = "bouncing_bubbles",
        .sceneClass = "Level10",
        .createScene = &Level10::createScene,
        .introText = "In this experiment, we will make bubbles that cam bounce.",
        .explanationText = "This happens because when you drop pieces of dry ice into hot water, you get combination "
                           "of carbon dioxide gas and water vapour that bubbles out of the water. By covering the "
                           "bucket the smoke builds the pressure. This pressure pushes the smoke through the tube, "
                           "creating a flow of smoke that fills the bubbles. Bubbles will break when they hit the "
                           "ground, but they don’t break if they land on a softer fabric like gloves tor towel.",
        .lastStep = 11,
    },
    {
        .number = 2,
        .name = "balloon_fountain",
        .sceneClass = "Level12",
        .createScene = &Level12::createScene,
        .introText = "In this experiment, we will make fountain water using bottle and ballon.",
        .explanationText = "This happens because the air in the balloon pushed down on the water and forced it to "
                           "flow through straw.",
        .lastStep = 8,
    },
    {
        .number = 3,
        .name = "snowstorm",
        .sceneClass = "Level2",
        .createScene = &Level2::createScene,
        .introText = "In this experiment, we will create a snowstorm using colors.",
        .explanationText = "This is because of super absorbent polymer. The polymer soaks up water using the process "
                           "of osmosis.",
        .lastStep = 6,
    },
    {
        .number = 4,
        .name = "popcorn",
        .sceneClass = "Level3",
        .createScene = &Level3::createScene,
        .introText = "In this experiment, we will demonstrate reaction that will make the popcorn dance.",
        .explanationText = "This happens because a chemical reaction occurs between the acetic acid in vinegar and "
                           "the sodium bicarbonate in baking soda. This causes a release of chemical energy and the "
                           "formation of carbon dioxide gas so the popcorn and bubbles together have a lower density "
                           "than water and thus rise to the surface of the liquid.",
        .lastStep = 5,
    },
    {
        .number = 5,
        .name = "train",
        .sceneClass = "Level11",
        .createScene = &Level11::createScene,
        .introText = "In this experiment, we will make a electric train.",
        .explanationText = "This is because the battery, magnet and copper wire make a circuit that generates a "
                           "magnet field. the magnets have been carefully aligned so the force on both magnets "
                           "points in the same direction, and as a result battery and magnets move. But as they "
                           "move, the magnetic field moves with them and you get a constant motion.",
        .lastStep = 7,
    },
    {
        .number = 6,
        .name = "balancing_nuts",
        .sceneClass = "Level1",
        .createScene = &Level1::createScene,
        .introText = "In this experiment, we will learn to balance nuts on the edge of the glass.",
        .explanationText = "This happens because when you balance the nuts on the edge of the glass, they still have "
                           "a little bit of magnetism effect. This weak magnetic field is just enough to attract the "
                           "hex nuts to the magnet.",
        .lastStep = 13,
    },
    {
        .number = 7,
        .name = "milk_and_soda",
        .sceneClass = "Level8",
        .createScene = &Level8::createScene,
        .introText = "In this experiment, we will learn the reaction between milk and soda.",
        .explanationText = "The separation happens because of a reaction between phosphoric acid and milk. "
                           "Phosphoric acid molecules attach to the molecules of milk, increasing the density and "
                           "separating them from the rest of the liquid. The remaining liquid, having less density "
                           "than the phosphoric acid and milk molecules, floats on top.",
        .lastStep = 9,
    },
    {
        .number = 8,
        .name = "flammable_gas",
        .sceneClass = "Level5",
        .createScene = &Level5::createScene,
        .introText = "In this experiment, we will demonstrate the movement of flammable gases that are lighter "
                     "than air.",
        .explanationText = "This is because methane gas is lighter than air it floats upward when it is pumped in "
                           "soap water you will observe that the gas raises in the air. As we ignite the lighter "
                           "near the bucket, the methane gas catches the fire because it is highly flammable gas as "
                           "it contains hydrocarbon.",
        .lastStep = 8,
    },
    {
        .number = 9,
        .name = "tornado",
        .sceneClass = "Level4",
        .createScene = &Level4::createScene,
        .introText = "In this experiment, we will make tornado in the bottle.",
        .explanationText = "This is because if you spin the water in the bottle while pouring it out, it cause a "
                           "vortex to form. That vortex looks like a tornado in the bottle. The formation of the "
                           "vortex makes it easier for air to come into the bottle and allows the water to pour out "
                           "faster. You’ll notice that the hole in the middle of the vortex that allows the air to "
                           "come up inside the bottle.",
        .lastStep = 5,
    },
    {
        .number = 10,
        .name = "burning_money",
        .sceneClass = "Level7",
        .createScene = &Level7::createScene,
        .introText = "In this experiment, we will learn burning money without damaging it.",
        .explanationText = "This is because, alcohol burns with invisible blue flame. The water from the "
                           "water-alcohol mixture absorbs much of the heat energy that is generated when you ignite "
                           "the bill. The temperature of the money does not rise above the temperature required to "
                           "burn the paper. The water is first heated to its boiling point and then vaporised by the "
                           "heat of combustion from the burning alcohol.",
        .lastStep = 10,
    },
    {
        .number = 11,
        .name = "solubility",
        .sceneClass = "Level6",
        .createScene = &Level6::createScene,
        .introText = "In this experiment, we will demonstrate to check the solubility of substance.",
        .explanationText = "Here we learn that when a substance mixes with water and it forms a solution, the "
                           "substance is soluble. This means that it is able to join with the water particles. When "
                           "a substance mixes with the water and does not form a solution and only forms a mixture, "
                           "the substance is insoluble. This means that the particles of the substance are not able "
                           "to join with the water particles.",
        .lastStep = 2,
    },
    {
        .number = 12,
        .name = "ketchup_diver",
        .sceneClass = "Level9",
        .createScene = &Level9::createScene,
        .introText = "In this experiment, we will see what causes a ketchup packet to rising and falling in "
                     "the bottle of water.",
        .explanationText = "This happens because gases are more squishable. According to the density, when you "
                           "decrease the volume, you increase the density and the ketchup packet sinks. When you "
                           "increase the volume, the density decreases, and ketchup floats to the top of the bottle.",
        .lastStep = 8,
    },
};

}  // namespace

// Passes on the whole table in one call. The rows hold only the addresses of the createScene
// functions, so registering builds no scene, and the table lasts as long as the program. A row's
// lastStep has to fit the steps its scene counts: in experiment 12 four drops take the step from 0
// to 4 and four taps from 4 to 8, which is the row's value. Adding a step to Level9 would
// therefore concern its row as well. The explanation text is compared with the popup's label in
// the Level9 test, which reads it from here through experimentEntry(12).
void registerExperiments() { setExperiments(kExperiments); }
