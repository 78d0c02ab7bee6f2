#pragma once

// Experiment 9 opened directly, with helpers to play it by its named nodes.
#include <gtest/gtest.h>

#include "experiments/09_tornado/Level4.h"
#include "tests/game/ExperimentFixture.h"

namespace tornado {

constexpr zv::Vec2 kLowerBottle{512, 360.41f};
constexpr zv::Vec2 kNozzle{512, 474.22f};
constexpr zv::Vec2 kUpperBottle{512, 587.55f};

}  // namespace tornado

class Level4Test : public ExperimentTest<Level4, 9> {
protected:
    // Plays up to the rocking arrow, the bottles stacked.
    void stackBottles() {
        startPlay();
        sim.advance(3);
        place("fullBottlePanel", tornado::kLowerBottle, 1);
        place("nozzlePanel", tornado::kNozzle, 1);
        place("emptyBottlePanel", tornado::kUpperBottle, 5);
    }
};
