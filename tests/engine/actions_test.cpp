#include <gtest/gtest.h>

#include "engine/actions/Animate.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineFixture.h"

using namespace zv;

class ActionsTest : public EngineFixture {
protected:
    Node* addNode() {
        Node* node = Node::create();
        layer->addChild(node);
        return node;
    }
    // Steps the action manager directly in steps of `stepTicks` for `total`.
    static void stepFor(Ticks total, Ticks stepTicks) {
        for (Ticks done = 0; done < total; done += stepTicks)
            Director::getInstance().getActionManager().update(std::min(stepTicks, total - done));
    }
};

// Whatever the step size, composed actions end in the same state on the
// same tick.
TEST_F(ActionsTest, ComposedActionsEndTheSameAtAnyStepSize) {
    for (Ticks stepTicks : {Ticks{1000}, Ticks{7000}, Ticks{90000}}) {
        Node* node = addNode();
        node->setPosition(10, 20);
        node->runAction(Sequence::create({MoveBy::create(0.5f, {100, 0}), RotateBy::create(0.5f, 90),
                                          Spawn::create({ScaleTo::create(0.25f, 2, 3), FadeTo::create(0.5f, 55)}),
                                          Repeat::create(MoveBy::create(0.1f, {0, 10}), 3)}));
        const Ticks total = ticksFromSeconds(0.5 + 0.5 + 0.5 + 0.3);
        stepFor(total - 1, stepTicks == 90000 ? total - 1 : stepTicks);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1) << "step " << stepTicks;
        stepFor(1, 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0) << "step " << stepTicks;
        EXPECT_FLOAT_EQ(node->getPositionX(), 110);
        EXPECT_FLOAT_EQ(node->getPositionY(), 50);
        EXPECT_FLOAT_EQ(node->getRotation(), 90);
        EXPECT_FLOAT_EQ(node->getScaleX(), 2);
        EXPECT_FLOAT_EQ(node->getScaleY(), 3);
        EXPECT_EQ(node->getOpacity(), 55);
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, SequencePartsRunInOrderAndCallBacksFireWhenReached) {
    Node* node = addNode();
    std::vector<std::string> order;
    node->runAction(
        Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { order.push_back("a"); }),
                          MoveTo::create(0.5f, {100, 0}), CallFunc::create([&] { order.push_back("b"); })}));
    frames(29);
    EXPECT_TRUE(order.empty());
    frames(1);  // 0.5 s: the first call-back is reached on the last frame of the delay
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 50, 0.01);
    frames(15);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionsTest, FourteenRepeatsEndOnTheSameFrameAsAMatchingTimer) {
    Node* node = addNode();
    int repeatsEndedAt = -1, timerAt = -1, frame = 0;
    node->runAction(Sequence::create(
        {Repeat::create(DelayTime::create(0.3f), 14), CallFunc::create([&] { repeatsEndedAt = frame; })}));
    node->scheduleOnce([&](float) { timerAt = frame; }, 4.2f, "t");
    for (frame = 1; frame <= 300; ++frame) frames(1);
    EXPECT_EQ(repeatsEndedAt, 252);
    EXPECT_EQ(timerAt, 252);
}

TEST_F(ActionsTest, ZeroLengthFadeActsOnTheFirstStep) {
    Node* node = addNode();
    node->runAction(FadeTo::create(0, 170));
    frames(1);
    EXPECT_EQ(node->getOpacity(), 170);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, RepeatForeverNeverEndsAndStopAllActionsEndsIt) {
    Node* node = addNode();
    node->runAction(
        RepeatForever::create(Sequence::create({ScaleTo::create(0.3f, 1.1f), ScaleTo::create(0.3f, 1.0f)})));
    frames(36 * 10 + 9);  // ten pulses and a half rise
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    EXPECT_NEAR(node->getScaleX(), 1.05f, 1e-4);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    frames(10);
    EXPECT_NEAR(node->getScaleX(), 1.05f, 1e-4);
}

TEST_F(ActionsTest, CallBackMayStopItsOwnSequenceOrRemoveItsNode) {
    Node* node = addNode();
    node->retain();
    int after = 0;
    node->runAction(
        Sequence::create({CallFunc::create([&] { node->stopAllActions(); }), CallFunc::create([&] { ++after; })}));
    Node* other = addNode();
    other->runAction(
        Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++after; })}));
    frames(10);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(layer->getChildren().size(), 1u);
    node->release();
}

TEST_F(ActionsTest, EasingsKeepTheirEndPointsAndOvershootWhereTheyShould) {
    for (EaseKind kind :
         {EaseKind::BounceOut, EaseKind::BounceInOut, EaseKind::BackIn, EaseKind::BackOut, EaseKind::BackInOut}) {
        EXPECT_FLOAT_EQ(easeProgress(kind, 0), 0);
        EXPECT_FLOAT_EQ(easeProgress(kind, 1), 1);
    }
    EXPECT_LT(easeProgress(EaseKind::BackInOut, 0.1f), 0);  // pulls back first
    EXPECT_GT(easeProgress(EaseKind::BackInOut, 0.9f), 1);  // overshoots at the end
    EXPECT_NEAR(easeProgress(EaseKind::BounceInOut, 0.5f), 0.5f, 1e-6);

    Node* node = addNode();
    node->runAction(EaseBackInOut::create(MoveTo::create(1, {200, 0})));
    frames(60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 200);
}

TEST_F(ActionsTest, FrameAnimationShowsEachFrameForItsDelayAndKeepsOrRestoresTheLast) {
    for (const char* name : {"start.png", "f1.png", "f2.png", "f3.png"}) writeImage(name, 10, 10);
    for (bool restore : {false, true}) {
        Sprite* sprite = Sprite::create("start.png");
        layer->addChild(sprite);
        Animation* animation = Animation::create({"f1.png", "f2.png", "f3.png"}, 0.3f);
        animation->setRestoreOriginalFrame(restore);
        sprite->runAction(Animate::create(animation));
        std::vector<std::string> seen;
        for (int i = 0; i < 60; ++i) {
            frames(1);
            if (seen.empty() || seen.back() != sprite->describeTexture()) seen.push_back(sprite->describeTexture());
        }
        const std::vector<std::string> expected =
            restore ? std::vector<std::string>{"f1.png", "f2.png", "f3.png", "start.png"}
                    : std::vector<std::string>{"f1.png", "f2.png", "f3.png"};
        EXPECT_EQ(seen, expected);
        sprite->removeFromParent();
    }
}

TEST_F(ActionsTest, FrameChangesLandOnTheirTick) {
    for (const char* name : {"a.png", "b.png"}) writeImage(name, 10, 10);
    Sprite* sprite = Sprite::create("a.png");
    layer->addChild(sprite);
    sprite->runAction(Animate::create(Animation::create({"a.png", "b.png"}, 0.3f)));
    frames(17);
    EXPECT_EQ(sprite->describeTexture(), "a.png");
    frames(1);  // exactly 0.3 s
    EXPECT_EQ(sprite->describeTexture(), "b.png");
}

// The title screen's wiggle: an easing over a whole sequence, which bounces
// back and forth through its parts and still ends where the parts end.
TEST_F(ActionsTest, EasedSequenceMovesBackAndForthThroughItsPartsAndEndsOnTheLast) {
    Node* node = addNode();
    node->runAction(EaseBounceInOut::create(
        Sequence::create({DelayTime::create(3), RotateTo::create(0.3f, -3), RotateTo::create(0.2f, 0),
                          RotateTo::create(0.3f, 3), RotateTo::create(0.2f, 0), RotateTo::create(0.5f, 10)})));
    std::vector<float> angles;
    for (int i = 0; i < 270; ++i) {
        frames(1);
        angles.push_back(node->getRotation());
    }
    EXPECT_FLOAT_EQ(angles.back(), 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    // The bounce reaches the last part, falls back into the ones before it
    // and returns.
    auto reached = std::find_if(angles.begin(), angles.end(), [](float a) { return a > 9.5f; });
    ASSERT_NE(reached, angles.end());
    EXPECT_LT(*std::min_element(reached, angles.end()), 5);
    for (float a : angles) {
        EXPECT_GE(a, -3.0001f);
        EXPECT_LE(a, 10.0001f);
    }
}
