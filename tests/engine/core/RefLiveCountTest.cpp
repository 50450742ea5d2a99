#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

using namespace engine;

// The live count is what leak checks of whole screens compare; it must follow every create and
// the last release, including objects freed as a parent lets its children go.
TEST(RefLiveCountTest, FollowsCreationAndLastRelease)
{
    const long before = Ref::liveCount();
    {
        RefPtr<Node> parent(new Node());
        parent->release();  // the RefPtr holds the only reference now
        Node* child = new Node();
        parent->addChild(child);
        child->release();
        EXPECT_EQ(Ref::liveCount(), before + 2);
        child->retain();
        parent->removeChild(child);
        EXPECT_EQ(Ref::liveCount(), before + 2);
        child->release();
        EXPECT_EQ(Ref::liveCount(), before + 1);
    }
    EXPECT_EQ(Ref::liveCount(), before);
}
