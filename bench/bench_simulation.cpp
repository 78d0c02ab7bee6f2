#include "bench/bench_simulation.h"

#include <chrono>
#include <cstdio>

#include "engine/actions/Tween.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Director.h"
#include "tools/replay/Simulator.h"

void benchSimulation() {
    constexpr int kSprites = 300;
    constexpr int kFrames = 20000;
    Simulator sim;
    zv::Layer* layer = sim.runningLayer();
    for (int i = 0; i < kSprites; ++i) {
        zv::Sprite* sprite = zv::Sprite::create("hint.png");
        sprite->setPosition(static_cast<float>(i % 30) * 34, static_cast<float>(i / 30) * 70);
        layer->addChild(sprite, i % 5);
        sprite->runAction(zv::RepeatForever::create(zv::Sequence::create(
            {zv::MoveBy::create(0.5f, {20, 10}), zv::ScaleTo::create(0.3f, 1.2f), zv::RotateBy::create(0.4f, 90),
             zv::FadeTo::create(0.2f, 120), zv::MoveBy::create(0.5f, {-20, -10}), zv::ScaleTo::create(0.3f, 1.0f),
             zv::FadeTo::create(0.2f, 255)})));
    }
    sim.frames(60);
    const auto start = std::chrono::steady_clock::now();
    sim.frames(kFrames);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double simulated = kFrames / 60.0;
    std::printf("headless simulation, %d sprites with actions: %.1f us per frame, %.0fx real time\n", kSprites,
                seconds / kFrames * 1e6, simulated / seconds);
}
