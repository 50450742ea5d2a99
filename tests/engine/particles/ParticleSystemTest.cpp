/*
 * Writes small particle plists, loads them as ParticleSystem objects and checks what a known
 * number of frames does to them. The usual path is text from emitter(), a system from make(), a
 * place in the scene, then steps of 1/60 s. Being in the scene matters, because a system off stage
 * neither emits nor ages. Expected numbers therefore follow from rate, life, duration and pool
 * size.
 */
#include "../cache/ContentFixture.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {
// std::to_string writes fixed notation with six decimals, so 1e30 reaches the plist as a long run
// of digits without an exponent.
std::string real(const char* key, double v) { return std::string("<key>") + key + "</key><real>" + std::to_string(v) + "</real>"; }

// Takes three bytes at a time as one 24-bit number and cuts it into four 6-bit indices into k. A
// short tail is padded: the single byte 77 gives indices 19 and 16, hence TQ==.
std::string base64(const std::vector<uint8_t>& bytes)
{
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int s = 18; s >= 0; s -= 6) out += k[(n >> s) & 63];
        // The first break comes after 76 characters. The three characters added count towards
        // out.size() too, so later breaks are 228 characters apart.
        if (out.size() % 77 == 76) out += "\n  ";  // line breaks are allowed
    }
    if (i + 1 == bytes.size()) {
        uint32_t n = bytes[i] << 16;
        out += k[(n >> 18) & 63], out += k[(n >> 12) & 63], out += "==";
    } else if (i + 2 == bytes.size()) {
        uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += k[(n >> 18) & 63], out += k[(n >> 12) & 63], out += k[(n >> 6) & 63], out += "=";
    }
    return out;
}
} // namespace

class ParticleSystemTest : public ContentFixture {
protected:
    /// An emitter with no motion unless `extra` adds some.
    std::string emitter(double rate, int max, double life, double duration, const std::string& extra = "")
    {
        return plist("<key>maxParticles</key><integer>" + std::to_string(max) + "</integer>" + real("emissionRate", rate) +
                     real("life", life) + real("duration", duration) + real("startSize", 8) + real("endSize", -1) + extra);
    }
    // Passes a null from create() on to the caller, which the broken-file test relies on. The
    // fixed seed makes runs repeatable. Tests that load several systems side by side give each its
    // own file name.
    ParticleSystem* make(const std::string& text, const std::string& name = "pt.plist")
    {
        ParticleSystem* p = ParticleSystem::create(dir.write(name, text));
        if (p) p->setRandomSeed(7);
        return p;
    }
    void step(int n) { stepFrames(n); }
};

TEST_F(ParticleSystemTest, CountsOverTime)
{
    struct Case {
        const char* what;
        double rate;
        int max;
        double life, duration;
        // Particle counts after 0.5 s, 1.5 s and 3 s (60 frames a second), within one particle.
        int at05, at15, at3;
        bool activeAt3;
    };
    // Counts are rate times time. At 20 a second, 10 exist after 0.5 s, and a life of 1 s balances
    // births and deaths at 20. In the third case births end at 1 s, and by 1.5 s the older half
    // has died. The burst asks for 1000 * 0.05 = 50 and gets the pool's 30.
    const Case cases[] = {
        {"endless, limited by life", 20, 100, 1.0, -1, 10, 20, 20, true},
        {"endless, limited by the pool", 100, 15, 5.0, -1, 15, 15, 15, true},
        {"stops after its duration, live ones finish", 20, 100, 1.0, 1.0, 10, 10, 0, false},
        {"one-shot burst", 1000, 30, 2.0, 0.05, 30, 30, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem* p = make(emitter(c.rate, c.max, c.life, c.duration));
        ASSERT_NE(p, nullptr);
        scene()->addChild(p);
        step(30);
        EXPECT_NEAR(double(p->getParticleCount()), c.at05, 1.0);
        step(60);
        EXPECT_NEAR(double(p->getParticleCount()), c.at15, 1.0);
        step(90);
        EXPECT_NEAR(double(p->getParticleCount()), c.at3, 1.0);
        EXPECT_EQ(p->isActive(), c.activeAt3);
        // The tolerance above would let 16 pass for a pool of 15; the pool size itself is a hard
        // limit.
        EXPECT_LE(p->getParticleCount(), size_t(c.max));
        p->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, StopResetAndPauseOffStage)
{
    // A life of 10 s outlasts the whole test, so no particle dies of age and each change in the
    // count comes from emission or the reset.
    ParticleSystem* p = make(emitter(30, 100, 10, -1));
    ASSERT_NE(p, nullptr);
    // The test holds its own reference, since leaving the scene gives up the parent's. The
    // release() at the end balances it.
    p->retain();
    scene()->addChild(p);
    step(30);
    size_t n = p->getParticleCount();
    EXPECT_GT(n, 10u);

    // Off stage nothing is emitted or ages.
    p->removeFromParentAndCleanup(false);
    step(60);
    EXPECT_EQ(p->getParticleCount(), n);
    scene()->addChild(p);
    step(30);
    EXPECT_GT(p->getParticleCount(), n);

    p->stopSystem();
    EXPECT_FALSE(p->isActive());
    size_t stopped = p->getParticleCount();
    step(30);
    EXPECT_EQ(p->getParticleCount(), stopped);

    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 0u);
    step(30);
    EXPECT_GT(p->getParticleCount(), 10u);
    p->removeFromParent();
    p->release();
}

TEST_F(ParticleSystemTest, FreeParticlesKeepTheirWorldPositionWhileTheEmitterMoves)
{
    struct Case {
        const char* type;
        bool moveParent;
        // Whether the particles born before the move moved with it.
        bool followed;
    };
    // A free particle stays where it was born. A relative one follows the emitter's parent but not
    // the emitter's own move, and a grouped one follows both.
    const Case cases[] = {
        {"free", false, false}, {"free", true, false},         {"relative", false, false},
        {"relative", true, true}, {"grouped", false, true}, {"grouped", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.moveParent ? ", parent moves" : ", emitter moves"));
        // A short burst of still particles that live long.
        ParticleSystem* p = make(emitter(1000, 5, 10, 0.01, std::string("<key>positionType</key><string>") + c.type +
                                                               "</string>"));
        ASSERT_NE(p, nullptr);
        Node* holder = Node::create();
        holder->setPosition(100, 100);
        p->setPosition(10, 0);
        holder->addChild(p);
        scene()->addChild(holder);
        // Emission lasts 0.01 s, less than one frame, and 1000 * 0.01 = 10 births overfill the
        // pool of 5. All particles therefore exist before the move and none is born after it.
        step(2);
        std::vector<Point> before = p->getParticleWorldPositions();
        ASSERT_EQ(before.size(), 5u);
        for (const Point& q : before) {
            EXPECT_NEAR(q.x, 110, 0.01);
            EXPECT_NEAR(q.y, 100, 0.01);
        }
        // Both moves shift the emitter by 200 in x, so 110 becomes 310 either way: 300 + 10 or 100
        // + 210.
        if (c.moveParent)
            holder->setPosition(300, 100);
        else
            p->setPosition(210, 0);
        step(1);
        std::vector<Point> after = p->getParticleWorldPositions();
        ASSERT_EQ(after.size(), 5u);
        for (const Point& q : after) EXPECT_NEAR(q.x, c.followed ? 310 : 110, 0.01);

        // What is drawn is where the particles are.
        const DrawList& list = Director::getInstance()->getRenderer()->getDrawList();
        bool drawn = false;
        for (const DrawCommand& cmd : list.commands)
            if (cmd.kind == DrawCommand::Kind::Triangles && cmd.texture == p->getTexture()) {
                // The batch's first index leads to a left corner of a particle's square, half of
                // the 8 pixel size from its centre, so x is 306 or 106.
                const Vertex& v = list.vertices[list.indices[cmd.firstIndex]];
                EXPECT_NEAR(v.x, (c.followed ? 310 : 110) - 4, 0.01);
                drawn = true;
            }
        EXPECT_TRUE(drawn);
        holder->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, GravityRadialAndLook)
{
    // Straight up at 100 px/s, pulled down at 100 px/s^2: after 1 s it is 50 px up.
    ParticleSystem* g = make(emitter(1000, 1, 10, -1,
                                     real("angle", 90) + real("speed", 100) +
                                         "<key>gravity</key><array><real>0</real><real>-100</real></array>"
                                         "<key>startColor</key><array><real>1</real><real>0</real><real>0</real><real>1</real></array>"
                                         "<key>blendSource</key><string>src_alpha</string>"
                                         "<key>blendDestination</key><string>one</string>"),
                             "g.plist");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getBlendMode(), BlendMode::Additive);
    scene()->addChild(g);
    step(1);
    // The frame before gives birth to the single particle; these direct updates add one second.
    // Height is 100 * 1 - 100 * 1 * 1 / 2 = 50, and the speed is near zero there, so a frame more
    // or less hardly matters.
    for (int i = 0; i < 60; ++i) g->updateParticles(1.0f / 60);
    ASSERT_EQ(g->getParticleCount(), 1u);
    EXPECT_NEAR(g->getParticleWorldPositions()[0].y, 50, 2.5);

    // Radial: on a 40 px circle, a quarter turn a second.
    ParticleSystem* r = make(emitter(1000, 1, 10, -1,
                                     "<key>emitterMode</key><string>radial</string>" + real("startRadius", 40) +
                                         real("endRadius", -1) + real("rotatePerSecond", 90)),
                             "r.plist");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getBlendMode(), BlendMode::Alpha);
    r->setPosition(200, 200);
    scene()->addChild(r);
    step(1);
    for (int i = 0; i < 60; ++i) r->updateParticles(1.0f / 60);
    ASSERT_EQ(r->getParticleCount(), 1u);
    Point q = r->getParticleWorldPositions()[0];
    // The distance shows that the radius held. The y value shows the turn: after 90 degrees the
    // particle is straight above the centre, at 200 + 40.
    EXPECT_NEAR(q.distance(Point(200, 200)), 40, 0.5);
    EXPECT_NEAR(q.y, 240, 2);
}

TEST_F(ParticleSystemTest, TexturesFromFileEmbeddedOrWhite)
{
    std::string png = writePng("spark.png", 5, 5);
    std::ifstream in(png, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    ParticleSystem* file = make(emitter(10, 5, 1, -1, "<key>texture</key><string>spark.png</string>"), "f.plist");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getTexture(), TextureCache::getInstance()->addImage(png));

    writePng("other.png", 3, 3);
    // The named image does not exist, so the width of 5 has to come from the embedded bytes.
    ParticleSystem* embedded = make(emitter(10, 5, 1, -1, "<key>texture</key><string>gone.png</string>"
                                                          "<key>textureData</key><string>" + base64(bytes) + "</string>"),
                                    "e.plist");
    ASSERT_NE(embedded, nullptr);
    ASSERT_NE(embedded->getTexture(), nullptr);
    EXPECT_EQ(embedded->getTexture()->getPixelsWide(), 5);

    // Data that cannot be decoded, with no file name beside it, leaves a plain texture 2 pixels
    // wide.
    ParticleSystem* plain = make(emitter(10, 5, 1, -1, "<key>textureData</key><string>@@not base64@@</string>"), "w.plist");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getTexture()->getPixelsWide(), 2);
}

TEST_F(ParticleSystemTest, AutoRemoveOnFinish)
{
    ParticleSystem* p = make(emitter(100, 10, 0.2, 0.1));
    ASSERT_NE(p, nullptr);
    p->setAutoRemoveOnFinish(true);
    scene()->addChild(p);
    // Emission ends at 0.1 s and the last particle at about 0.3 s, well within 60 frames. The
    // check asks the scene, as p may no longer exist.
    step(60);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, BrokenFilesMakeNoSystem)
{
    allowMissingFiles();
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not a plist", "garbage"},
        {"no maxParticles", plist(real("life", 1))},
        {"array root", "<plist><array><real>1</real></array></plist>"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(make(text), nullptr);
    }
    EXPECT_EQ(ParticleSystem::create("pt/none_such.plist"), nullptr);

    // Hostile numbers are held in bounds rather than trusted.
    ParticleSystem* huge = make(plist("<key>maxParticles</key><integer>999999999</integer>" + real("emissionRate", 1e30) +
                                      real("life", 1e30) + real("startSize", -5)));
    ASSERT_NE(huge, nullptr);
    EXPECT_LE(huge->getTotalParticles(), 10000u);
    scene()->addChild(huge);
    step(2);
    // At 1e30 a second one frame asks for about 1.7e28 births, more than a 64-bit count can hold.
    // The pool limit has to win, and the particles have to survive their first frames.
    EXPECT_EQ(huge->getParticleCount(), size_t(huge->getTotalParticles()));
}
