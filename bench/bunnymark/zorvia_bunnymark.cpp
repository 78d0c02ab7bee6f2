// The bunnymark on our engine: SPRITES copies of one small image bouncing
// about a 1024 x 768 window, each a Sprite moved every frame, drawn by the
// Director as the game draws its screens.
//   usage: zorvia_bunnymark IMAGE SPRITES FRAMES
// Prints "cpu_ms_per_frame X": the CPU time of the whole process (drivers'
// threads included) per frame over FRAMES frames, after a few to warm up.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/bunnymark/Bunnies.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"
#include "engine/time/FrameStats.h"

namespace {

// Moves its sprites every frame, by the rules every peer follows.
class Field : public zv::Layer {
public:
    static Field* create(const std::string& image, int count) { return zv::createAutoreleased<Field>(image, count); }
    bool init(const std::string& image, int count) {
        if (!Layer::init()) return false;
        bunnies_ = bunnymark::Bunnies(count);
        for (int i = 0; i < count; ++i) {
            zv::Sprite* sprite = zv::Sprite::create(image);
            sprite->setAnchorPoint({0, 1});
            addChild(sprite);
            sprites_.push_back(sprite);
        }
        place();
        scheduleUpdate();
        return true;
    }
    void update(float) override {
        bunnies_.step();
        place();
    }

private:
    void place() {
        // Positions run top-down from the window's top-left corner.
        for (size_t i = 0; i < sprites_.size(); ++i)
            sprites_[i]->setPosition(bunnies_.x(i), bunnymark::kHeight - bunnies_.y(i));
    }
    bunnymark::Bunnies bunnies_{0};
    std::vector<zv::Sprite*> sprites_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: zorvia_bunnymark IMAGE SPRITES FRAMES\n");
        return 2;
    }
    const std::filesystem::path image = argv[1];
    const int sprites = std::atoi(argv[2]);
    const int frames = std::atoi(argv[3]);
    zv::setLogToStderr(true);
    zv::SdlOptions options;
    options.assetRoot = image.parent_path().string();
    options.width = static_cast<int>(bunnymark::kWidth);
    options.height = static_cast<int>(bunnymark::kHeight);
    options.audio = false;
    options.title = "bunnymark";
    std::unique_ptr<zv::SdlPlatform> platform = zv::SdlPlatform::create(options);
    if (!platform) return 1;
    zv::Director& director = zv::Director::getInstance();
    director.setPlatform(platform.get());
    director.setOpenGLView(zv::GLView::create());
    director.getOpenGLView()->setDesignResolutionSize(bunnymark::kWidth, bunnymark::kHeight,
                                                      zv::ResolutionPolicy::ExactFit);
    zv::Scene* scene = zv::Scene::create();
    scene->addChild(Field::create(image.filename().string(), sprites));
    director.runWithScene(scene);

    std::vector<zv::InputEvent> events;
    auto frame = [&] {
        events.clear();
        platform->window().pollEvents(events);
        director.mainLoop();
    };
    for (int i = 0; i < bunnymark::kWarmUpFrames; ++i) frame();
    const double start = zv::FrameStats::cpuNow();
    for (int i = 0; i < frames; ++i) frame();
    std::printf("cpu_ms_per_frame %.3f\n", (zv::FrameStats::cpuNow() - start) / frames);
    zv::Director::destroy();
    return 0;
}
