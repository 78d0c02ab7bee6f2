#include "menus/LevelScene.h"

#include "app/Globals.h"
#include "app/Layout.h"
#include "app/SceneRegistry.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "engine/time/Director.h"
#include "framework/Catalogue.h"

namespace {
// A lift this far or further from the touch-down was a scroll, not a tap.
constexpr float kScrollDistance = 5;
// The arrow buttons and the hand between them, on the floor under the row
// (screen-layer units: the squeeze draws them 0.8 as far from the middle).
constexpr zv::Vec2 kLeftArrow{284.5f, 96};
constexpr zv::Vec2 kRightArrow{739.5f, 96};
constexpr zv::Vec2 kSwipeHand{560, 100};
// The hand's swipe to the left: from the right of the middle to its left.
constexpr zv::Vec2 kSwipe{-96, 0};
}  // namespace

LevelScene* LevelScene::create() { return zv::createAutoreleased<LevelScene>(); }

zv::Scene* LevelScene::createScene() { return zv::wrapInScene(create()); }

bool LevelScene::init() {
    if (!Layer::init()) return false;
    const zv::Size win = zv::Director::getInstance().getWinSize();
    const float shift = static_cast<float>(I5_Change);

    background = zv::Sprite::create("level_screen_bg.png");
    background->setName("background");
    background->setPosition(win.width / 2, win.height / 2);
    background->setScale(scaleX, scaleY);
    addChild(background);

    homeButton = addButton("homeButton", "home_button.png", {60 * scaleX - shift, 710 * scaleY});
    leftArrow = addButton("leftArrow", "level_arrow_left.png", design(kLeftArrow.x, kLeftArrow.y));
    rightArrow = addButton("rightArrow", "level_arrow_right.png", design(kRightArrow.x, kRightArrow.y));

    swipeHand = zv::Sprite::create("swipe_hand.png");
    swipeHand->setName("swipeHand");
    swipeHand->setPosition(design(kSwipeHand.x, kSwipeHand.y));
    swipeHand->setScale(scaleX, scaleY);
    swipeHand->setOpacity(0);
    addChild(swipeHand);
    swipeHand->runAction(zv::RepeatForever::create(zv::Sequence::create(
        {zv::MoveTo::create(0, design(kSwipeHand.x, kSwipeHand.y)), zv::FadeIn::create(0.3f),
         zv::DelayTime::create(0.3f), zv::EaseBackInOut::create(zv::MoveBy::create(1.0f, design(kSwipe.x, kSwipe.y))),
         zv::FadeOut::create(0.3f), zv::DelayTime::create(1.5f)})));

    // The first thumbnail is centred; each next one steps right by half a
    // window and half its own width.
    thumbnailLayer = zv::Layer::create();
    thumbnailLayer->setName("thumbnailLayer");
    for (int k = 1; k <= experimentCount(); ++k) {
        zv::Sprite* thumbnail = zv::Sprite::create(thumbnailFile(k));
        thumbnail->setName("thumbnail" + std::to_string(k));
        thumbnail->setScale(0.8f * scaleX, 0.8f * scaleY);
        thumbnail->setTouchTarget(zv::Node::TouchTarget::Button);
        thumbnailLayer->addChild(thumbnail, 0);
        thumbnail->setPosition(win.width / 2, win.height / 2);
        if (k >= 2)
            thumbnail->setPositionX(thumbnails.back()->getPositionX() + win.width / 2 +
                                    thumbnail->getContentSize().width / 2);
        thumbnails.push_back(thumbnail);
    }
    thumbnailLayer->setContentSize({win.width, 0.9f * win.height});

    scrollView = zv::ScrollView::create({win.width + shift + 0.7f * shift, win.height});
    scrollView->setName("scrollView");
    scrollView->setDirection(zv::ScrollView::Direction::Horizontal);
    scrollView->setContentSize({(thumbnails.empty() ? 0 : thumbnails.back()->getPositionX()) + win.width / 2, 0});
    addChild(scrollView);
    scrollView->setScale(1, 1);
    if (isIphone5) scrollView->setPositionX(scrollView->getPositionX() - shift);
    scrollView->setContainer(thumbnailLayer);
    thumbnailLayer->setScale(1, 1);

    listen(ClaimedTouches::Shared);
    squeezeOnTallScreen({background});

    // A glide comes to rest with a thumbnail in the middle of the window;
    // the first and the last rest at the row's ends.
    const float middle = scrollView->convertToNodeSpace({win.width / 2, win.height / 2}).x;
    std::vector<float> rests;
    for (const zv::Sprite* thumbnail : thumbnails) rests.push_back(middle - thumbnail->getPositionX());
    scrollView->setSnapOffsets(std::move(rests));
    scrollView->setGliding(true);
    return true;
}

zv::Sprite* LevelScene::addButton(const std::string& name, const std::string& file, zv::Vec2 at) {
    zv::Sprite* button = zv::Sprite::create(file);
    button->setName(name);
    button->setPosition(at);
    button->setScale(scaleX, scaleY);
    button->setTouchTarget(zv::Node::TouchTarget::Button);
    addChild(button);
    return button;
}

void LevelScene::playLvl() {
    startExperiment(whichLevel);
    // The pick switched touch off. An experiment that cannot start leaves
    // this screen running, and it must answer again; one that starts takes
    // its place at the end of this frame, before another touch arrives.
    setTouchEnabled(true);
}

void LevelScene::touchBegan() {
    if (inside(homeButton) && homeButton->getNumberOfRunningActions() == 0) {
        press(homeButton, scaleX, scaleY);
        clickedSound();
        zv::Director::getInstance().replaceScene(zv::TransitionFade::create(1.0f, scenes::titleScreen()));
        setTouchEnabled(false);
        return;
    }
    startPoint = touchPoint;
}

void LevelScene::touchMoved() { zv::log("Size == %f", static_cast<double>(scrollView->getPositionX())); }

void LevelScene::touchEnded() {
    if (startPoint.distance(touchPoint) >= kScrollDistance) return;
    // An arrow scrolls the row by one thumbnail, the way it points.
    for (auto [arrow, steps] : {std::pair{leftArrow, -1}, {rightArrow, 1}}) {
        if (!inside(arrow)) continue;
        press(arrow, scaleX, scaleY);
        clickedSound();
        scrollView->glideBySnaps(steps);
        return;
    }
    selectThumbnailAt(touchPoint);
}

bool LevelScene::selectThumbnailAt(zv::Vec2 layerPoint) {
    // Through world space, so the row's scroll offset counts.
    const zv::Vec2 inRow = thumbnailLayer->convertToNodeSpace(convertToWorldSpace(layerPoint));
    for (size_t i = 0; i < thumbnails.size(); ++i) {
        zv::Sprite* thumbnail = thumbnails[i];
        if (!thumbnail->getBoundingBox().containsPoint(inRow) || thumbnail->getNumberOfRunningActions() != 0) continue;
        thumbnail->runAction(zv::Sequence::create({zv::ScaleTo::create(0.3f, 1.1f * scaleX, 1.1f * scaleY),
                                                   zv::ScaleTo::create(0.3f, 0.8f * scaleX, 0.8f * scaleY),
                                                   zv::DelayTime::create(2.0f)}));
        clickedSound();
        whichLevel = static_cast<int>(i) + 1;
        preloadExperiment(whichLevel);
        setTouchEnabled(false);
        scheduleOnce([this](float) { playLvl(); }, 1.0f, "playLvl");
        return true;
    }
    return false;
}

void LevelScene::onKeyReleased(zv::KeyCode key) {
    if (key == zv::KeyCode::Back) zv::Director::getInstance().replaceScene(scenes::titleScreen());
}
