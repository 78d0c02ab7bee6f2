// Prints the benchmark figures; nothing here passes or fails.
#include <cstdlib>

#include "bench/bench_launch.h"
#include "bench/bench_particles.h"
#include "bench/bench_simulation.h"
#include "engine/core/Log.h"

int main() {
    zv::setLogToStderr(false);
    benchSimulation();
    benchParticles();
    benchLaunch();
    return EXIT_SUCCESS;
}
