#pragma once

#include <array>

#include "framework/Screen.h"

namespace zv {
class Animate;
class Animation;
class Label;
class ParticleSystem;
class Sprite;
}  // namespace zv

// The title screen: title, play, music and share buttons over drifting
// bubbles that pop, and rain; the safety notice before the first game of a
// run; the back key asks whether to leave.
class MainScreen : public Screen {
public:
    static constexpr int kBubbleCount = 20;
    // The exit confirmation's tag among the screen's children.
    static constexpr int kExitTag = 12016;
    // The grown-ups' gate on share.
    static constexpr int kShareGateTag = 12017;

    static MainScreen* create();
    static zv::Scene* createScene();
    bool init() override;

    // A random integer from a to b inclusive.
    static int randrange(int a, int b);
    void newGame();

    void onKeyReleased(zv::KeyCode key) override;

    [[nodiscard]] zv::Vec2 bubbleStart(int index) const { return bubbleStarts[static_cast<size_t>(index)]; }

private:
    void touchBegan() override;
    void touchEnded() override;
    void buildBubbles();
    void buildNotice();
    bool popBubble();

    zv::Sprite* background = nullptr;
    zv::Sprite* title = nullptr;
    zv::Sprite* playButton = nullptr;
    zv::Sprite* musicButton = nullptr;
    std::array<zv::Sprite*, kBubbleCount> bubbles{};
    std::array<zv::Vec2, kBubbleCount> bubbleStarts{};
    std::array<zv::Animation*, kBubbleCount> bubblePopAnimations{};
    std::array<zv::Animate*, kBubbleCount> bubblePopActions{};
    zv::ParticleSystem* rain = nullptr;
    zv::Sprite* noticePanel = nullptr;
    zv::Label* noticeLabel = nullptr;
    zv::Sprite* shareButton = nullptr;
};
