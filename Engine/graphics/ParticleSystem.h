#pragma once
// A particle system drawn as textured quads: smoke, sparks, bursts. Its settings are set in code. It draws its
// randomness from a generator of its own, so how an effect looks never changes the game's random sequence.

#include <cstdint>
#include <random>
#include <vector>

#include "Engine/core/Color.h"
#include "Engine/scene/Node.h"

namespace engine {

class Texture2D;

/// How particles move: thrown and pulled (gravity), or turning round the emitter (radius).
enum class ParticleMode { Gravity, Radius };

/// Which space emitted particles stay in when the emitter moves.
enum class ParticlePositionType {
    Free,      ///< the world: moving the emitter leaves them where they were
    Relative,  ///< the emitter's parent: they follow the parent but not the emitter
    Grouped,   ///< the emitter: they move with it
};

class ParticleSystem : public Node {
public:
    /// `duration` that never ends.
    static constexpr float DURATION_INFINITY = -1;
    /// `endSize` and `endRadius` that equal the start value.
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;

    /// A system of at most `totalParticles` alive at once, emitting at once when on stage.
    static Ref<ParticleSystem> create(int totalParticles);
    bool init() override;
    bool initWithTotalParticles(int totalParticles);

    // ---- Emission ---------------------------------------------------------------------------------------------
    /// Seconds of emission, or DURATION_INFINITY.
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    /// Particles a second; 0 means total ÷ life.
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    void setTotalParticles(int total);
    int getTotalParticles() const { return total_; }
    /// Seconds each particle lives, ± the variance.
    void setLife(float seconds) { life_ = seconds; }
    void setLifeVar(float seconds) { lifeVar_ = seconds; }
    /// Emission offsets from the emitter, ± in points on each axis.
    void setPosVar(Vec2 points) { posVar_ = points; }
    void setPositionType(ParticlePositionType type) { positionType_ = type; }
    /// Takes the system out of its parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

    // ---- Motion -----------------------------------------------------------------------------------------------
    void setEmitterMode(ParticleMode mode) { mode_ = mode; }
    /// Direction of emission, counter-clockwise degrees from the x axis, ± the variance.
    void setAngle(float degrees) { angle_ = degrees; }
    void setAngleVar(float degrees) { angleVar_ = degrees; }
    /// Gravity mode: points a second, ± the variance.
    void setSpeed(float speed) { speed_ = speed; }
    void setSpeedVar(float speed) { speedVar_ = speed; }
    /// Gravity mode: points a second².
    void setGravity(Vec2 gravity) { gravity_ = gravity; }
    /// Radius mode: distance from the emitter at birth and at death, points.
    void setStartRadius(float radius) { startRadius_ = radius; }
    void setStartRadiusVar(float radius) { startRadiusVar_ = radius; }
    void setEndRadius(float radius) { endRadius_ = radius; }
    void setEndRadiusVar(float radius) { endRadiusVar_ = radius; }
    /// Radius mode: counter-clockwise degrees a second.
    void setRotatePerSecond(float degrees) { rotatePerSecond_ = degrees; }
    void setRotatePerSecondVar(float degrees) { rotatePerSecondVar_ = degrees; }

    // ---- Looks ------------------------------------------------------------------------------------------------
    /// Side of a particle, points, at birth and at death; an end size of START_SIZE_EQUAL_TO_END_SIZE keeps it.
    void setStartSize(float points) { startSize_ = points; }
    void setStartSizeVar(float points) { startSizeVar_ = points; }
    void setEndSize(float points) { endSize_ = points; }
    void setEndSizeVar(float points) { endSizeVar_ = points; }
    /// Turn of a particle, clockwise degrees, at birth and at death.
    void setStartSpin(float degrees) { startSpin_ = degrees; }
    void setStartSpinVar(float degrees) { startSpinVar_ = degrees; }
    void setEndSpin(float degrees) { endSpin_ = degrees; }
    void setEndSpinVar(float degrees) { endSpinVar_ = degrees; }
    /// Colour at birth and at death, each channel ± its variance.
    void setStartColor(Color4F color) { startColor_ = color; }
    void setStartColorVar(Color4F color) { startColorVar_ = color; }
    void setEndColor(Color4F color) { endColor_ = color; }
    void setEndColorVar(Color4F color) { endColorVar_ = color; }
    /// The picture of every particle; null draws plain squares.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }
    /// Additive on, or back to alpha blending.
    void setBlendAdditive(bool additive) { blend_ = additive ? BlendMode::Additive : BlendMode::Alpha; }

    // ---- Running ----------------------------------------------------------------------------------------------
    /// Clears the particles and starts emitting again.
    void resetSystem();
    /// Stops emitting; living particles play out.
    void stopSystem();
    bool isActive() const { return active_; }
    int getParticleCount() const { return int(particles_.size()); }
    /// Seeds this system's own generator, for effects that must look the same each time (and for tests).
    void setRandomSeed(uint32_t seed) { random_.seed(seed); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    struct Particle {
        Vec2 pos;         ///< in the emitter's space
        Vec2 birthPlace;  ///< the emitter's place at birth: world for Free, parent space for Relative
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        Vec2 direction;                                                      ///< gravity mode, points a second
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;  ///< radius mode, radians
    };
    float random11();
    void emit();
    void advance(Particle& p, float dt);
    Vec2 birthPlaceNow() const;

    std::vector<Particle> particles_;
    int total_ = 0;
    float duration_ = DURATION_INFINITY, elapsed_ = 0, emitCounter_ = 0, emissionRate_ = 0;
    float life_ = 1, lifeVar_ = 0;
    Vec2 posVar_;
    ParticlePositionType positionType_ = ParticlePositionType::Free;
    bool autoRemove_ = false;
    bool active_ = true;

    ParticleMode mode_ = ParticleMode::Gravity;
    float angle_ = 0, angleVar_ = 0;
    float speed_ = 0, speedVar_ = 0;
    Vec2 gravity_;
    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = START_RADIUS_EQUAL_TO_END_RADIUS, endRadiusVar_ = 0;
    float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;

    float startSize_ = 0, startSizeVar_ = 0, endSize_ = START_SIZE_EQUAL_TO_END_SIZE, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    Ref<Texture2D> texture_;
    BlendMode blend_ = BlendMode::Alpha;

    std::minstd_rand random_;
};

}  // namespace engine
