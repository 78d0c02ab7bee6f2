#pragma once

#include <future>
#include <string>
#include <vector>

// The folder of the built assets: $ZORVIA_ASSETS, or where this build put
// them.
std::string defaultAssetRoot();

// The launch check. Every file the asset build made for the game (its
// manifest) and every file the catalogue names for an experiment that can
// start (its thumbnail, its detail screen) must be present and readable to
// its end, each image a PNG of the size it was made at and each sound a
// sound file. One warning names each file that is not, and says why; the
// names are returned. The experiments must be registered first.
std::vector<std::string> checkGameFiles();

struct GameFileProblem {
    std::string name;
    std::string why;
};

// The same check begun ahead, on a thread of its own, so that it reads the
// files while the window opens; `finish` waits for it and gives the same
// warnings as checkGameFiles, at the moment it is called. The experiments
// must be registered before it starts.
class GameFilesCheck {
public:
    explicit GameFilesCheck(const std::string& assetRoot);
    ~GameFilesCheck();
    GameFilesCheck(const GameFilesCheck&) = delete;
    GameFilesCheck& operator=(const GameFilesCheck&) = delete;

    std::vector<std::string> finish();

private:
    std::string root_;
    bool manifestFound_ = false;
    std::future<std::vector<GameFileProblem>> problems_;
};
