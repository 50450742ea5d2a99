#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

/// An emitter's parameters as read from a particle plist (docs/formats.md). Angles in degrees,
/// lengths in pixels (y up), times in seconds; every variance v spreads a value over ±v.
struct ParticleConfig {
    enum class Mode { Gravity, Radial };
    enum class PositionType { Free, Relative, Grouped };

    Mode mode = Mode::Gravity;
    float duration = -1;  // -1: endless
    unsigned maxParticles = 1;
    float emissionRate = 0;
    PositionType positionType = PositionType::Free;
    Point sourcePositionVariance;

    float life = 0, lifeVariance = 0;
    float startSize = 0, startSizeVariance = 0, endSize = -1, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0}, endColor, endColorVariance{0, 0, 0, 0};
    float angle = 0, angleVariance = 0;

    // Gravity mode.
    Point gravity;
    float speed = 0, speedVariance = 0;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    bool rotationIsDir = false;

    // Radial mode.
    float startRadius = 0, startRadiusVariance = 0, endRadius = -1, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    std::string blendSource = "src_alpha", blendDestination = "one_minus_src_alpha";
    BlendMode blend = BlendMode::Alpha;
    std::string textureFile;
    std::vector<uint8_t> textureData;  // decoded from base64: a PNG
};

/// A particle emitter loaded from a plist. The simulation runs from a node timer, so it pauses
/// off stage. Free particles stay where they were born in the world while the emitter moves,
/// relative ones follow the emitter's parent, grouped ones the emitter itself.
class ParticleSystem : public Node {
public:
    /// Null (and one log line) when the file is missing or not a particle plist.
    static ParticleSystem* create(const std::string& plist);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture2D* texture);
    /// Reads a particle plist from bytes; false with `error` set when the bytes are not usable.
    static bool parseConfig(const void* data, size_t size, ParticleConfig& out, std::string* error = nullptr);
    ~ParticleSystem() override;

    /// Kills every live particle and starts emitting again from time 0.
    void resetSystem();
    /// Stops emitting; live particles finish their lives.
    void stopSystem();
    /// Emitting (the duration has not run out and stopSystem was not called).
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    unsigned getTotalParticles() const { return config_.maxParticles; }
    /// Removes the system from its parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    const ParticleConfig& getConfig() const { return config_; }
    void setPositionType(ParticleConfig::PositionType t) { config_.positionType = t; }
    ParticleConfig::PositionType getPositionType() const { return config_.positionType; }
    void setDuration(float d) { config_.duration = d; }
    void setEmissionRate(float r) { config_.emissionRate = r; }
    BlendMode getBlendMode() const { return config_.blend; }
    void setBlendMode(BlendMode b) { config_.blend = b; }
    Texture2D* getTexture() const { return texture_; }
    void setTexture(Texture2D* texture);
    /// Fixes the random sequence (tests and benchmarks).
    void setRandomSeed(uint32_t seed) { random_.seed(seed); }

    /// The particles' centres in world coordinates (design space), for tests and debugging.
    std::vector<Point> getParticleWorldPositions() const;

    void onEnter() override;
    void onExit() override;
    void draw(Renderer& renderer, const AffineTransform& world) override;
    /// The timer: emits, moves and ages particles.
    void updateParticles(float dt);

private:
    struct Particle {
        Point origin;  // birth point in the particle space
        Point pos;     // offset from origin, emitter units
        Point dir;     // gravity mode velocity
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;  // radial mode
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        float scale = 1;  // the emitter's scale at birth (free and relative particles)
    };

    ParticleSystem() = default;
    bool initWithConfig(const ParticleConfig& config, Texture2D* texture);
    void addParticle();
    float random11();
    AffineTransform particleSpaceToWorld() const;

    ParticleConfig config_;
    Texture2D* texture_ = nullptr;  // retained
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    double elapsed_ = 0;
    double emitCounter_ = 0;
    std::mt19937 random_{0x5eed};
    std::vector<Quad> quads_;
};

} // namespace engine
