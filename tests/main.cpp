// The entry of the test programs: the game's menus and experiments are
// registered once, before gtest reads the parameterised tests, some of which
// are made from the catalogue's rows.
#include <gtest/gtest.h>

#include "game/GameScenes.h"

int main(int argc, char** argv) {
    registerGameScenes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
