// The bunnymark on SFML: one sf::Sprite a bunny, each drawn by the window,
// as an SFML program draws its sprites.
//   usage: sfml_bunnymark IMAGE SPRITES FRAMES
// Prints "cpu_ms_per_frame X", as zorvia_bunnymark does.
#include <SFML/Graphics.hpp>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "bench/bunnymark/Bunnies.h"

namespace {
double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: sfml_bunnymark IMAGE SPRITES FRAMES\n");
        return 2;
    }
    const int count = std::atoi(argv[2]);
    const int frames = std::atoi(argv[3]);
    sf::RenderWindow window(
        sf::VideoMode(static_cast<unsigned>(bunnymark::kWidth), static_cast<unsigned>(bunnymark::kHeight)),
        "bunnymark");
    window.setVerticalSyncEnabled(false);
    sf::Texture texture;
    if (!texture.loadFromFile(argv[1])) return 1;
    texture.setSmooth(true);
    std::vector<sf::Sprite> sprites(static_cast<size_t>(count), sf::Sprite(texture));
    bunnymark::Bunnies bunnies(count);
    auto frame = [&] {
        sf::Event event;
        while (window.pollEvent(event)) {
        }
        bunnies.step();
        for (size_t i = 0; i < sprites.size(); ++i) sprites[i].setPosition(bunnies.x(i), bunnies.y(i));
        window.clear();
        for (const sf::Sprite& sprite : sprites) window.draw(sprite);
        window.display();
    };
    for (int i = 0; i < bunnymark::kWarmUpFrames; ++i) frame();
    const double start = cpuMs();
    for (int i = 0; i < frames; ++i) frame();
    std::printf("cpu_ms_per_frame %.3f\n", (cpuMs() - start) / frames);
    return 0;
}
