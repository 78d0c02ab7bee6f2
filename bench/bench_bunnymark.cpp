#include "bench/bench_bunnymark.h"

#include <png.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/Process.h"

namespace {

constexpr int kRounds = 5;
constexpr std::array<int, 3> kSprites = {1000, 5000, 20000};

// About half a second of frames at each count on this machine.
int framesFor(int sprites) { return sprites <= 1000 ? 150 : sprites <= 5000 ? 60 : 20; }

struct Peer {
    const char* name;
    // The program and its arguments before IMAGE SPRITES FRAMES; empty
    // when the peer is not installed.
    std::vector<std::string> command;
};

std::vector<Peer> peers() {
    std::vector<Peer> out;
    out.push_back({"Zorvia", {ZORVIA_BUNNYMARK}});
    const std::string sfml = ZORVIA_SFML_BUNNYMARK;
    out.push_back({"SFML", sfml.empty() ? std::vector<std::string>{} : std::vector<std::string>{sfml}});
    const std::string love = ZORVIA_LOVE;
    out.push_back(
        {"LOVE", love.empty() ? std::vector<std::string>{} : std::vector<std::string>{love, ZORVIA_LOVE_BUNNYMARK}});
    return out;
}

// A 16 x 16 bunny: white with a grey outline, its corners transparent.
bool writeBunny(const std::string& path) {
    constexpr int kSize = 16;
    std::array<unsigned char, kSize * kSize * 4> pixels{};
    auto inside = [](int x, int y) {
        const int dx = x - 8, dy = y - 10;
        const bool body = dx * dx + dy * dy <= 25;
        const bool ears = (x == 5 || x == 6 || x == 10 || x == 11) && y >= 1 && y <= 6;
        return body || ears;
    };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (!inside(x, y)) continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            unsigned char* p = &pixels[static_cast<size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = edge ? 120 : 250;
            p[3] = 255;
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kSize;
    image.height = kSize;
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

}  // namespace

void benchBunnymark() {
    std::printf("\nbunnymark: 16 x 16 sprites bouncing in a 1024 x 768 window; CPU per frame of the whole process\n");
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zorvia_bunnymark_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string image = (dir / "bunny.png").string();
    if (!writeBunny(image)) {
        std::printf("  unavailable: cannot write %s\n", image.c_str());
        return;
    }
    const std::vector<Peer> all = peers();
    for (const Peer& peer : all)
        if (peer.command.empty()) std::printf("  %s is not installed: skipped\n", peer.name);

    // Rounds interleave the peers and the counts, each round starting with
    // another peer, so that a busy moment of the machine does not fall on one
    // peer alone.
    std::map<std::pair<std::string, int>, std::vector<double>> times;
    for (int round = 0; round < kRounds; ++round) {
        for (int sprites : kSprites) {
            for (size_t k = 0; k < all.size(); ++k) {
                const Peer& peer = all[(k + static_cast<size_t>(round)) % all.size()];
                if (peer.command.empty()) continue;
                bench::ProcessOptions run;
                run.args = peer.command;
                run.args.insert(run.args.end(), {image, std::to_string(sprites), std::to_string(framesFor(sprites))});
                run.environment = {{"SDL_AUDIODRIVER", "dummy"}};
                const bench::ProcessResult result = bench::runProcess(run);
                const std::optional<double> ms = bench::figureIn(result.output, "cpu_ms_per_frame ");
                if (result.status == 0 && ms) times[{peer.name, sprites}].push_back(*ms);
            }
        }
    }
    std::printf("  %-8s", "sprites");
    for (const Peer& peer : all)
        if (!peer.command.empty()) std::printf(" %12s", peer.name);
    for (const Peer& peer : all)
        if (!peer.command.empty() && std::string(peer.name) != "Zorvia") std::printf("  Zorvia/%-6s", peer.name);
    std::printf("\n");
    for (int sprites : kSprites) {
        std::printf("  %-8d", sprites);
        std::map<std::string, double> medians;
        for (const Peer& peer : all) {
            if (peer.command.empty()) continue;
            const auto& list = times[{peer.name, sprites}];
            if (list.empty()) {
                std::printf(" %12s", "failed");
                continue;
            }
            medians[peer.name] = bench::median(list);
            std::printf(" %9.2f ms", medians[peer.name]);
        }
        for (const Peer& peer : all) {
            if (peer.command.empty() || std::string(peer.name) == "Zorvia") continue;
            if (medians.count("Zorvia") && medians.count(peer.name))
                std::printf("  %13.2f", medians["Zorvia"] / medians[peer.name]);
            else
                std::printf("  %13s", "-");
        }
        std::printf("\n");
    }
    std::printf("  (medians of %d interleaved rounds; a ratio below 1 is Zorvia faster)\n", kRounds);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
