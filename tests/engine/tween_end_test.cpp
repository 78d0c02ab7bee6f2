// A move to a place ends on that place exactly, even from far off: the hint
// marker comes back from the parking point (100000000, 100000000) with a
// move, and the drop test reads where it lands.
#include <gtest/gtest.h>

#include "engine/actions/Tween.h"
#include "tests/engine/EngineFixture.h"

using namespace zv;

class TweenEndTest : public EngineFixture {};

TEST_F(TweenEndTest, AMoveFromTheParkingPointEndsExactlyOnItsPlace) {
    struct Case {
        float seconds;
        Vec2 to;
    };
    for (const Case c : {Case{0.1f, {512, 616.57f}}, Case{0, {512, 180}}, Case{1, {494.49f, 400.25f}}}) {
        Node* node = Node::create();
        layer->addChild(node);
        node->setPosition(100000000.0f, 100000000.0f);
        node->runAction(MoveTo::create(c.seconds, c.to));
        Director::getInstance().getActionManager().update(ticksFromSeconds(c.seconds) + 1);
        EXPECT_EQ(node->getPosition(), c.to) << c.seconds << " s";
    }
}
