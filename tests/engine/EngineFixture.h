#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/scene/Layer.h"
#include "engine/time/Director.h"
#include "tests/engine/TestPng.h"

// An engine on the headless backend with one running scene holding `layer`,
// and a folder of tiny test images.
class EngineFixture : public ::testing::Test, public zv::EventSink {
protected:
    void SetUp() override {
        assets_ =
            std::filesystem::temp_directory_path() / ("zorvia-engine-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(assets_);
        platform_ = std::make_unique<zv::NullPlatform>(assets_.string(), zv::Size{1024, 768});
        zv::setEventSink(this);
        zv::setLogToStderr(false);
        zv::Director& director = zv::Director::getInstance();
        director.setPlatform(platform_.get());
        director.setOpenGLView(zv::GLView::create());
        scene = zv::Scene::create();
        layer = zv::Layer::create();
        scene->addChild(layer);
        director.runWithScene(scene);
        events.clear();
    }

    void TearDown() override {
        zv::Director::destroy();
        zv::setEventSink(nullptr);
        zv::setLogToStderr(true);
        std::filesystem::remove_all(assets_);
    }

    void onEvent(const zv::Event& event) override { events.push_back(event); }

    // A plain grey PNG of the given size: the headless loader decodes it.
    void writeImage(const std::string& name, int width, int height) {
        ASSERT_TRUE(writeTestPng((assets_ / name).string(), width, height)) << name;
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) zv::Director::getInstance().mainLoop();
    }

    // View pixels of a design point in the 1024 x 768 window.
    static zv::Vec2 view(float x, float y) { return {x, 768 - y}; }

    std::vector<std::string> logLines() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.type == "log") out.push_back(e.text("text"));
        return out;
    }
    // The lines logged as complaints ("level": "warning").
    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.type == "log" && e.text("level") == "warning") out.push_back(e.text("text"));
        return out;
    }

    std::filesystem::path assets_;
    std::unique_ptr<zv::NullPlatform> platform_;
    zv::Scene* scene = nullptr;
    zv::Layer* layer = nullptr;
    std::vector<zv::Event> events;
};
