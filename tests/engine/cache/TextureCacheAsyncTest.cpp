/*
 * Drives the texture cache's asynchronous loading from the test's own thread. Requests are queued
 * with addImageAsync, and their completions arrive only while the test steps Director frames, so a
 * test must step frames before it can look at results. The fixture's request() records completions
 * in calls, and drain() alternates frames with short sleeps until nothing is pending. The tests
 * then cover duplicate and failing files, the references held on targets, and tearing down the
 * cache or the Director in the middle of a load.
 */
#include "ContentFixture.h"

#include "engine/director/Scheduler.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {
// One completion as request() saw it; the thread is noted because completions must arrive on the
// thread that steps the frames, not on the decoding one.
struct Call {
    std::string name;
    bool gotTexture;
    std::thread::id thread;
};

/// A target that notes the completions it receives through a member function.
class Receiver : public Node {
public:
    // Returns an autoreleased object, so a test that looks at it after the pool is cleared must
    // retain it first.
    static Receiver* create()
    {
        auto* r = new Receiver();
        r->autorelease();
        return r;
    }
    void loaded(Ref* texture) { textures.push_back(texture); }
    // Plain pointers without a reference: good for counting and comparing with null, not for use
    // after the cache is gone.
    std::vector<Ref*> textures;
};
} // namespace

class TextureCacheAsyncTest : public ContentFixture {
protected:
    /// Steps frames until every async request has completed (bounded, so a fault fails instead of hanging).
    void drain()
    {
        // The frame delivers finished work and the sleep gives the decoder time. With 5000 rounds
        // of at least 1 ms, a lost completion fails after some seconds.
        for (int i = 0; i < 5000 && TextureCache::getInstance()->pendingAsync() > 0; ++i) {
            Director::getInstance()->stepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion leaves just this function, not the calling test, so callers still
        // check their own counts.
        ASSERT_EQ(TextureCache::getInstance()->pendingAsync(), 0u);
    }

    std::vector<Call> calls;
    void request(const std::string& name, Ref* target = nullptr)
    {
        // The name is captured by value because the completion runs in a later frame, after the
        // caller's string may be gone. The captured this means the fixture has to outlive the
        // request.
        TextureCache::getInstance()->addImageAsync(
            name, [this, name](Texture2D* t) { calls.push_back({name, t != nullptr, std::this_thread::get_id()}); },
            target);
    }
};

TEST_F(TextureCacheAsyncTest, EveryRequestCompletesOnceOnTheMainThread)
{
    allowMissingFiles();
    const std::string good = writePng("a.png", 8, 8);
    const std::string cached = writePng("b.png", 4, 4);
    dir.write("broken.png", "not a png at all");
    // Loaded synchronously first, so that the later request for the same path is a cache hit; the
    // pointer is kept to show that the hit does not replace the texture.
    Texture2D* hit = TextureCache::getInstance()->addImage(cached);
    ASSERT_NE(hit, nullptr);

    const std::vector<std::pair<std::string, bool>> cases = {
        {good, true}, {cached, true}, {dir.path() + "/missing.png", false}, {dir.path() + "/broken.png", false},
        {good, true},  // the same file twice: one decode, two completions
    };
    for (const auto& [name, ok] : cases) request(name);
    // Never synchronously, not even for the cache hit.
    EXPECT_TRUE(calls.empty());
    // The cache hit, the failing files and the duplicate all count as pending, five in total.
    EXPECT_EQ(TextureCache::getInstance()->pendingAsync(), cases.size());
    drain();

    ASSERT_EQ(calls.size(), cases.size());
    for (const auto& [name, ok] : cases) {
        SCOPED_TRACE(name);
        size_t n = 0;
        for (const Call& c : calls)
            if (c.name == name) {
                ++n;
                EXPECT_EQ(c.gotTexture, ok);
                EXPECT_EQ(c.thread, std::this_thread::get_id());
            }
        // The good file stands in the list twice, so this loop visits it twice and finds both
        // completions each time.
        EXPECT_EQ(n, name == good ? 2u : 1u);
    }
    Texture2D* loaded = TextureCache::getInstance()->textureForKey(good);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getPixelsWide(), 8);
    EXPECT_EQ(TextureCache::getInstance()->textureForKey(cached), hit);

    // Nothing more arrives later.
    Director::getInstance()->stepFrame();
    EXPECT_EQ(calls.size(), cases.size());
}

TEST_F(TextureCacheAsyncTest, TargetIsRetainedUntilItsSelectorRuns)
{
    allowMissingFiles();
    const std::string good = writePng("a.png", 8, 8);
    Receiver* r = Receiver::create();
    // After the pool is cleared below, this is the test's one reference. A count above 1 then
    // comes from the pending requests, and a count of 1 after drain() shows they gave theirs back.
    r->retain();
    TextureCache::getInstance()->addImageAsync(good, r, callfuncO_selector(Receiver::loaded));
    TextureCache::getInstance()->addImageAsync(dir.path() + "/missing.png", r, callfuncO_selector(Receiver::loaded));
    AutoreleasePool::getInstance()->clear();
    EXPECT_GT(r->getReferenceCount(), 1u);
    drain();
    // Each in its own time: the missing file is known at once, the decode takes a while.
    ASSERT_EQ(r->textures.size(), 2u);
    // The missing file still runs the selector, with null. Counting nulls avoids relying on which
    // of the two requests finishes first.
    EXPECT_EQ(std::count(r->textures.begin(), r->textures.end(), nullptr), 1);
    EXPECT_EQ(r->getReferenceCount(), 1u);
    r->release();
}

TEST_F(TextureCacheAsyncTest, CacheDestroyedWithRequestsPendingDropsThem)
{
    std::vector<std::string> files;
    for (int i = 0; i < 12; ++i) {
        // Appended rather than "p" + to_string(i): GCC 12's -Wrestrict misfires on that form at -O2.
        std::string name = "p";
        name += std::to_string(i);
        name += ".png";
        files.push_back(writePng(name, 128, 128));
    }
    Receiver* r = Receiver::create();
    r->retain();
    for (const std::string& f : files) request(f, r);
    AutoreleasePool::getInstance()->clear();
    TextureCache::destroyInstance();
    // The worker is joined and the targets let go, without a completion.
    EXPECT_EQ(r->getReferenceCount(), 1u);
    // Frames after the teardown would deliver a completion that was still queued somewhere.
    for (int i = 0; i < 5; ++i) Director::getInstance()->stepFrame();
    EXPECT_TRUE(calls.empty());
    r->release();

    // A new cache works as usual.
    request(files[0]);
    drain();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].gotTexture);
}

TEST_F(TextureCacheAsyncTest, DirectorDestroyedWithRequestsPending)
{
    const std::string good = writePng("a.png", 64, 64);
    for (int i = 0; i < 4; ++i) request(good);
    // The Director goes first, while the cache still has work queued; the cache must then shut
    // down without it.
    Director::destroyInstance();
    TextureCache::destroyInstance();
    EXPECT_TRUE(calls.empty());
    runEmptyScene();
}

TEST_F(TextureCacheAsyncTest, CompletionMayDestroyTheCache)
{
    const std::string a = writePng("a.png", 8, 8);
    int completions = 0;
    for (int i = 0; i < 3; ++i)
        TextureCache::getInstance()->addImageAsync(a, [&](Texture2D*) {
            // The cache is destroyed from within its own delivery, with two more requests for the
            // same file outstanding. They must be dropped, so the count stays at 1.
            ++completions;
            TextureCache::destroyInstance();
        });
    // Watches the counter rather than calling drain(), which would ask for the cache again after
    // the callback has destroyed it.
    for (int i = 0; i < 2000 && completions == 0; ++i) {
        Director::getInstance()->stepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int i = 0; i < 5; ++i) Director::getInstance()->stepFrame();
    EXPECT_EQ(completions, 1);
}

TEST_F(TextureCacheAsyncTest, ReloadKeepsTextureObjects)
{
    const std::string a = writePng("a.png", 8, 8);
    Texture2D* t = TextureCache::getInstance()->addImage(a);
    ASSERT_NE(t, nullptr);
    unsigned version = t->getVersion();
    // Overwrites the same path with a wider image, so the reload shows in the width (8 to 16)
    // while the key stays the same.
    writePng("a.png", 16, 8);
    TextureCache::getInstance()->reloadAllTextures();
    // The object must stay the same because holders of the pointer are not told of a reload; the
    // raised version is how they can notice it.
    EXPECT_EQ(TextureCache::getInstance()->addImage(a), t);
    EXPECT_EQ(t->getPixelsWide(), 16);
    EXPECT_GT(t->getVersion(), version);
}
