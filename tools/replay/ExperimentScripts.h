#pragma once

// Each experiment's replay script (tests/replay/NAME.replay), which plays it
// from its detail screen to its end as a finger would.
struct ExperimentScript {
    int number;
    const char* name;
};

inline constexpr ExperimentScript kExperimentScripts[] = {
    {1, "bouncing_bubbles"}, {2, "balloon_fountain"}, {3, "snowstorm"},     {4, "popcorn"}, {5, "train"},
    {6, "balancing_nuts"},   {7, "milk_and_soda"},    {8, "flammable_gas"}, {9, "tornado"}, {10, "burning_money"},
    {11, "solubility"},      {12, "ketchup_diver"},
};
