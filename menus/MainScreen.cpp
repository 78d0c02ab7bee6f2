#include "menus/MainScreen.h"

#include <string>
#include <vector>

#include "app/CommonSound.h"
#include "app/Globals.h"
#include "app/Layout.h"
#include "app/RandomSource.h"
#include "app/SceneRegistry.h"
#include "app/ScreenSounds.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Tween.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "engine/time/Director.h"
#include "framework/PopupLabel.h"
#include "menus/ExitScreen.h"
#include "menus/ShareGate.h"

namespace {

// Most lie outside the screen, so the bubbles drift in and out of view.
constexpr std::array<zv::Vec2, MainScreen::kBubbleCount> kBubbleStarts = {{
    {258.43f, 701},      {271.4f, 491.25f},   {-17.83f, 579.61f}, {-19.13f, 392.35f},  {-31.13f, 212.23f},
    {-266.86f, 210.12f}, {-302.85f, 372.89f}, {522.05f, -360.9f}, {724.71f, -214.17f}, {1111.48f, -209.15f},
    {1180.87f, 349.55f}, {1149.75f, 553.18f}, {761.03f, -100},    {881.33f, -100},     {1100, 800},
    {1100, 800},         {764.27f, -100},     {351.17f, -49.94f}, {709.15f, -75.39f},  {1132.62f, 74.42f},
}};

constexpr const char* kNoticeText = "Kids don't perform any expirement without adult administration.";

// A little wiggle every few seconds: left, back, right, back.
zv::Sequence* wiggle() {
    return zv::Sequence::create({zv::DelayTime::create(3), zv::RotateTo::create(0.3f, -3),
                                 zv::RotateTo::create(0.2f, 0), zv::RotateTo::create(0.3f, 3),
                                 zv::RotateTo::create(0.2f, 0)});
}

std::string bubbleFrame(int bubble, int frame) {
    return zv::format(bubble == 0 ? "red_bubble_%d.png" : "main_bubble_%d.png", frame);
}

}  // namespace

MainScreen* MainScreen::create() { return zv::createAutoreleased<MainScreen>(); }

zv::Scene* MainScreen::createScene() { return zv::wrapInScene(create()); }

int MainScreen::randrange(int a, int b) {
    const auto span = static_cast<uint32_t>(b - a + 1);
    return a + static_cast<int>(randomWord() % span);
}

bool MainScreen::init() {
    if (!Layer::init()) return false;
    const zv::Size win = zv::Director::getInstance().getWinSize();

    background = zv::Sprite::create("main_screen_bg.png");
    background->setName("background");
    background->setPosition(win.width / 2, win.height / 2);
    background->setScale(scaleX, scaleY);
    addChild(background);

    musicButton = zv::Sprite::create(isMusicRunning ? "music_on_button.png" : "music_off_button.png");
    applySoundSwitch();
    if (isMusicRunning) zv::AudioEngine::getInstance().playBackgroundMusic("bg_sound.mp3", true);
    musicButton->setName("musicButton");
    musicButton->setPosition(302 * scaleX, 140 * scaleY + 30);
    musicButton->setScale(scaleX, scaleY);
    addChild(musicButton);
    musicButton->runAction(zv::RepeatForever::create(zv::EaseBounceInOut::create(wiggle())));

    title = zv::Sprite::create("title.png");
    title->setName("title");
    title->setPosition(design(490, 740));
    title->setScale(scaleX, scaleY);
    addChild(title);
    title->setAnchorPoint({0.48f, 0.9f});
    title->runAction(zv::RepeatForever::create(zv::EaseBounceInOut::create(
        zv::Sequence::create({zv::FadeTo::create(0.3f, 200), zv::DelayTime::create(0.5f), zv::FadeTo::create(0.3f, 255),
                              zv::ScaleTo::create(0.1f, 1.03f * scaleX, 1.03f * scaleY), zv::DelayTime::create(0.3f),
                              zv::ScaleTo::create(0.1f, scaleX, scaleY)}))));

    buildBubbles();

    playButton = zv::Sprite::create("main_play_button.png");
    playButton->setName("playButton");
    playButton->setPosition(design(512, 230));
    playButton->setScale(scaleX, scaleY);
    addChild(playButton);
    playButton->runAction(zv::RepeatForever::create(zv::EaseBackInOut::create(wiggle())));

    rain = zv::ParticleSystem::createRain();
    rain->setName("rain");
    rain->setTotalParticles(131070);
    rain->setPosition(design(512, 1050));
    rain->setScale(scaleX, scaleY);
    addChild(rain, 1000);

    if (!warningPopup) buildNotice();

    shareButton = zv::Sprite::create("share_btn.png");
    shareButton->setName("shareButton");
    addChild(shareButton);
    const zv::Size share = shareButton->getContentSize();
    shareButton->setPosition(share.width / 2 - static_cast<float>(I5_Change), win.height - share.height / 2);

    for (zv::Node* button : {musicButton, playButton, shareButton})
        button->setTouchTarget(zv::Node::TouchTarget::Button);
    listen(ClaimedTouches::Shared);
    squeezeOnTallScreen({background});
    return true;
}

void MainScreen::buildBubbles() {
    for (size_t i = 0; i < bubbleStarts.size(); ++i) bubbleStarts[i] = design(kBubbleStarts[i].x, kBubbleStarts[i].y);
    for (int i = 0; i < kBubbleCount; ++i) {
        zv::Sprite* bubble = zv::Sprite::create(bubbleFrame(i, 9));
        bubble->setName("bubble" + std::to_string(i));
        bubble->setPosition(bubbleStarts[static_cast<size_t>(i)]);
        bubble->setScale(scaleX, scaleY);
        addChild(bubble, 100);
        bubbles[static_cast<size_t>(i)] = bubble;
    }
    // Each drift path is drawn once and then repeats unchanged.
    for (int i = 2; i < kBubbleCount; ++i) {
        const int d1 = randrange(15, 25);
        const zv::Vec2 first = bubbleStarts[static_cast<size_t>(randrange(2, 19))];
        const int d2 = randrange(15, 25);
        const zv::Vec2 second = bubbleStarts[static_cast<size_t>(randrange(2, 19))];
        bubbles[static_cast<size_t>(i)]->runAction(zv::RepeatForever::create(zv::Sequence::create(
            {zv::MoveTo::create(static_cast<float>(d1), first), zv::MoveTo::create(static_cast<float>(d2), second)})));
    }
    // The first two rise and start again every 5 s.
    const zv::Vec2 rises[] = {{100 * scaleX, 130 * scaleY}, {0, 270 * scaleY}};
    for (int i = 0; i < 2; ++i) {
        const zv::Vec2 start = bubbleStarts[static_cast<size_t>(i)];
        bubbles[static_cast<size_t>(i)]->runAction(zv::RepeatForever::create(
            zv::Sequence::create({zv::MoveTo::create(5, start + rises[i]), zv::FadeTo::create(0, 0),
                                  zv::MoveTo::create(0, start), zv::FadeTo::create(0, 255)})));
    }
}

void MainScreen::buildNotice() {
    noticePanel = zv::Sprite::create("start_pop.png");
    noticePanel->setName("noticePanel");
    noticePanel->setPosition(design(512, 384));
    noticePanel->setScale(0, scaleY);
    addChild(noticePanel);

    noticeLabel = createPopupLabel(kNoticeText, {.fontSize = 50, .align = zv::TextAlign::Center, .box = {668, 400}});
    noticeLabel->setName("noticeLabel");
    noticeLabel->setPosition(design(512, 384));
    noticeLabel->setScale(0, scaleY);
    addChild(noticeLabel, 55);
}

bool MainScreen::popBubble() {
    for (int i = 0; i < kBubbleCount; ++i) {
        zv::Sprite* bubble = bubbles[static_cast<size_t>(i)];
        if (!inside(bubble) || bubble->getOpacity() != 255) continue;
        playSoundCue("bullet.mp3");
        // Below full opacity: cannot be popped again until it has faded back.
        bubble->setOpacity(254);
        std::vector<std::string> frames;
        for (int frame = 2; frame <= 9; ++frame) frames.push_back(bubbleFrame(i, frame));
        bubblePopAnimations[static_cast<size_t>(i)] = zv::Animation::create(frames, 0.05f);
        bubblePopActions[static_cast<size_t>(i)] = zv::Animate::create(bubblePopAnimations[static_cast<size_t>(i)]);
        bubble->runAction(zv::Sequence::create({bubblePopActions[static_cast<size_t>(i)], zv::FadeTo::create(0, 0),
                                                zv::MoveTo::create(0, bubbleStarts[static_cast<size_t>(i)]),
                                                zv::FadeTo::create(1, 255)}));
        return true;
    }
    return false;
}

void MainScreen::touchBegan() {
    if (popBubble()) return;
    if (inside(playButton)) {
        setTouchEnabled(false);
        clickedSound();
        press(playButton, scaleX, scaleY);
        if (!warningPopup) {
            warningPopup = true;
            scheduleOnce([this](float) { newGame(); }, 3.0f, "newGame");
            noticePanel->setScaleX(1.3f);
            noticeLabel->setScaleX(scaleX);
        } else {
            scheduleOnce([this](float) { newGame(); }, 0.3f, "newGame");
        }
    } else if (inside(musicButton)) {
        press(musicButton, scaleX, scaleY);
        flipSoundSwitch();
        musicButton->setTexture(isMusicRunning ? "music_on_button.png" : "music_off_button.png");
    } else if (inside(shareButton)) {
        press(shareButton, 1.0f, 1.0f);
        // A grown-up opens the way out of the game, not a child.
        if (!getChildByTag(kShareGateTag)) addChild(ShareGate::create(), 10000, kShareGateTag);
    }
}

void MainScreen::touchEnded() { logTouchPoint(); }

void MainScreen::newGame() {
    zv::Director::getInstance().replaceScene(zv::TransitionFade::create(1.0f, scenes::levelSelect()));
}

void MainScreen::onKeyReleased(zv::KeyCode key) {
    // The gate answers the back key itself.
    if (key != zv::KeyCode::Back || getChildByTag(kExitTag) || getChildByTag(kShareGateTag)) return;
    if (ExitScreen* exit = ExitScreen::create()) addChild(exit, 10000, kExitTag);
}
