// The web build's text (stb_truetype) held against the desktop's (SDL_ttf),
// on this machine: the game's fonts have the same line height, measure the
// game's words within a pixel or two, and break every popup text of the game
// into the same lines at the same places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/null/NullPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/web/StbFonts.h"
#include "engine/scene/Label.h"
#include "engine/time/Director.h"
#include "framework/Catalogue.h"
#include "framework/GameFiles.h"
#include "framework/PopupLabel.h"
#include "tools/replay/Simulator.h"

namespace {

// The headless backend, measuring text as the web build does.
class StbMetricsPlatform : public zv::NullPlatform {
public:
    explicit StbMetricsPlatform(const std::string& root)
        : NullPlatform(root, {1024, 768}), fonts_({root + "/LiberationSans-Regular.ttf"}) {}
    float measure(const zv::TextStyle& style, const std::string& utf8) override { return fonts_.measure(style, utf8); }
    float lineHeight(const zv::TextStyle& style) override { return fonts_.lineHeight(style); }

private:
    zv::StbFonts fonts_;
};

struct Popup {
    std::string name;
    std::string text;
    PopupLabelStyle style;
};

// Every popup text of the game in the box and size it is shown in: the
// safety notice, and each experiment's intro and explanation.
std::vector<Popup> gamePopups() {
    std::vector<Popup> popups = {{"safety notice",
                                  "Kids don't perform any expirement without adult administration.",
                                  {.fontSize = 50, .align = zv::TextAlign::Center, .box = {668, 400}}}};
    for (const ExperimentEntry& entry : experiments()) {
        const std::string number = std::to_string(entry.number);
        popups.push_back({"intro " + number, entry.introText, {.box = {668, 460}}});
        popups.push_back({"explanation " + number, entry.explanationText, {.box = {837, 510}}});
    }
    return popups;
}

struct Laid {
    std::vector<std::string> lines;
    std::vector<float> tops;
};

Laid layOut(zv::Platform& platform, const Popup& popup) {
    zv::Director::getInstance().setPlatform(&platform);
    zv::Label* label = createPopupLabel(popup.text, popup.style);
    Laid laid;
    for (const zv::TextLine& line : label->lines()) {
        laid.lines.push_back(line.text);
        laid.tops.push_back(line.y);
    }
    return laid;
}

class WebTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        zv::SdlOptions options;
        options.assetRoot = defaultAssetRoot();
        options.offscreen = true;
        options.audio = false;
        desktop_ = zv::SdlPlatform::create(options);
        ASSERT_TRUE(desktop_) << "no offscreen SDL window";
        web_ = std::make_unique<StbMetricsPlatform>(defaultAssetRoot());
    }
    void TearDown() override {
        zv::Director::destroy();
        desktop_.reset();
    }

    std::unique_ptr<zv::SdlPlatform> desktop_;
    std::unique_ptr<StbMetricsPlatform> web_;
};

TEST_F(WebTextTest, TheGamesFontsHaveTheDesktopsLineHeightAndMeasureItsWordsAlike) {
    zv::StbFonts fonts({});
    std::vector<std::string> words;
    for (const Popup& popup : gamePopups()) {
        std::istringstream in(popup.text);
        for (std::string word; in >> word;) words.push_back(word);
    }
    for (const char* file : {"ComicNeue-Bold.otf", "LiberationSans-Regular.ttf"})
        for (float size : {20.0f, 28.0f, 35.0f, 50.0f, 70.0f}) {
            zv::TextStyle style;
            style.fontFile = defaultAssetRoot() + "/" + file;
            style.fontSize = size;
            const std::string where = std::string(file) + " at " + std::to_string(static_cast<int>(size));
            EXPECT_EQ(fonts.lineHeight(style), desktop_->text().lineHeight(style)) << where;
            float worst = 0;
            std::string worstWord;
            for (const std::string& word : words) {
                const float off = std::abs(fonts.measure(style, word) - desktop_->text().measure(style, word));
                if (off > worst) worst = off, worstWord = word;
            }
            // The desktop's glyphs are hinted, a pixel wider or narrower here
            // and there: two pixels at most on a word.
            EXPECT_LE(worst, 2.0f) << where << ", \"" << worstWord << "\"";
        }
}

TEST_F(WebTextTest, EveryPopupOfTheGameBreaksIntoTheDesktopsLines) {
    for (const Popup& popup : gamePopups()) {
        const Laid desktop = layOut(*desktop_, popup);
        const Laid web = layOut(*web_, popup);
        EXPECT_EQ(web.lines, desktop.lines) << popup.name;
        EXPECT_EQ(web.tops, desktop.tops) << popup.name;
        EXPECT_GT(desktop.lines.size(), 0u) << popup.name;
    }
}

}  // namespace
