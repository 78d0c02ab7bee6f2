#pragma once

// Hands the table of every experiment to the catalogue.
void registerExperiments();
