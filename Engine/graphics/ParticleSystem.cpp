/*
 * Emits, ages, moves and draws a bounded set of particles held in one vector. update() does the
 * emitting, ageing and moving, and is scheduled when the node enters the stage; draw() only reads
 * the result and builds one quad for each particle. Each particle gets its random start values and
 * its rates of change at birth in emit(), so advance() merely adds rate × time. Position is kept
 * relative to the emitter, and birthPlaceNow(), taken at birth and again at drawing, tells how far
 * the emitter has moved since.
 */
#include "Engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/Texture.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Seeds for each new system, from a sequence of the particles' own: effects vary from one another, the same way
// in every run, and nothing here touches the game's generator.
uint32_t nextSystemSeed() {
    // One sequence for all systems, so the seed a system gets depends on how many were initialised
    // before it.
    static std::minstd_rand seeds(20261229u);
    return uint32_t(seeds());
}

Color4F clamped(Color4F c) {
    return {std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f), std::clamp(c.a, 0.f, 1.f)};
}

uint8_t toByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

}  // namespace

Ref<ParticleSystem> ParticleSystem::create(int totalParticles) {
    Ref<ParticleSystem> system = make<ParticleSystem>();
    if (!system->initWithTotalParticles(totalParticles)) return nullptr;
    return system;
}

// With room for no particles nothing is emitted until setTotalParticles() raises the limit.
bool ParticleSystem::init() { return initWithTotalParticles(0); }

bool ParticleSystem::initWithTotalParticles(int totalParticles) {
    if (!Node::init()) return false;
    setTotalParticles(totalParticles);
    // Replaces any earlier seed, so setRandomSeed() has to come after initialisation.
    random_.seed(nextSystemSeed());
    return true;
}

void ParticleSystem::setTotalParticles(int total) {
    total_ = std::max(0, total);
    particles_.reserve(size_t(total_));  // all the room it will use, so emitting never allocates
    // Lowering the limit drops the surplus from the end of the vector at once, without letting it
    // play out.
    if (particles_.size() > size_t(total_)) particles_.resize(size_t(total_));
}

void ParticleSystem::setTexture(Texture2D* texture) { texture_ = texture; }

// The generator is not seeded again, so a second run differs from the first unless setRandomSeed()
// is called too.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

float ParticleSystem::random11() {
    // Scales the generator's whole range to -1 to 1, both ends included: its lowest number gives
    // -1, its highest 1.
    return float(random_() - random_.min()) / float(random_.max() - random_.min()) * 2 - 1;
}

Vec2 ParticleSystem::birthPlaceNow() const {
    switch (positionType_) {
        case ParticlePositionType::Free:
            return convertToWorldSpace(Vec2());
        case ParticlePositionType::Relative:
            return getPosition();
        case ParticlePositionType::Grouped:
            break;
    }
    return {};
}

// Each random11() call takes the next number of the sequence, so adding, dropping or reordering
// calls changes how effects with a fixed seed look.
void ParticleSystem::emit() {
    Particle p;
    p.timeToLive = std::max(0.f, life_ + lifeVar_ * random11());
    p.pos = Vec2(posVar_.x * random11(), posVar_.y * random11());
    p.birthPlace = birthPlaceNow();

    const auto varied = [this](Color4F base, Color4F var) {
        return clamped({base.r + var.r * random11(), base.g + var.g * random11(), base.b + var.b * random11(),
                        base.a + var.a * random11()});
    };
    p.color = varied(startColor_, startColorVar_);
    const Color4F end = varied(endColor_, endColorVar_);
    // The floor keeps the divisions below finite when the life comes out as 0. The deltas are
    // changes per second: red going from 1 to 0 over 2 seconds gives -0.5.
    const float life = std::max(p.timeToLive, 1e-6f);
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};

    p.size = std::max(0.f, startSize_ + startSizeVar_ * random11());
    // The marker value leaves deltaSize at 0, so the particle keeps its birth size.
    if (endSize_ != START_SIZE_EQUAL_TO_END_SIZE) {
        p.deltaSize = (std::max(0.f, endSize_ + endSizeVar_ * random11()) - p.size) / life;
    }
    p.rotation = startSpin_ + startSpinVar_ * random11();
    p.deltaRotation = (endSpin_ + endSpinVar_ * random11() - p.rotation) / life;

    const float angle = (angle_ + angleVar_ * random11()) * kRadiansPerDegree;
    if (mode_ == ParticleMode::Gravity) {
        p.direction = Vec2::forAngle(angle) * (speed_ + speedVar_ * random11());
    } else {
        p.radius = startRadius_ + startRadiusVar_ * random11();
        if (endRadius_ != START_RADIUS_EQUAL_TO_END_RADIUS) {
            p.deltaRadius = (endRadius_ + endRadiusVar_ * random11() - p.radius) / life;
        }
        p.angle = angle;
        // Held in radians a second, because advance() adds it to an angle in radians; 90 degrees a
        // second is stored as about 1.571.
        p.degreesPerSecond = (rotatePerSecond_ + rotatePerSecondVar_ * random11()) * kRadiansPerDegree;
        // Overwrites the offset drawn from posVar_, which therefore has no effect in radius mode.
        p.pos = Vec2::forAngle(p.angle) * p.radius;
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) {
    if (mode_ == ParticleMode::Gravity) {
        // Velocity changes before position, so gravity already counts in the first step: from
        // rest, -100 over 0.1 s gives a speed of -10 and a move of -1.
        p.direction += gravity_ * dt;
        p.pos += p.direction * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.pos = Vec2::forAngle(p.angle) * p.radius;
    }
    p.color = clamped({p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                       p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt});
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    if (active_) {
        // Without a set rate, the limit is spread over one life: 100 particles living 2 seconds
        // give 50 a second. With no positive life either, nothing is emitted.
        const float rate = emissionRate_ > 0 ? emissionRate_ : (life_ > 0 ? float(total_) / life_ : 0);
        // The counter stands still while the system is full, so no backlog bursts out once room
        // appears.
        if (rate > 0 && particles_.size() < size_t(total_)) {
            emitCounter_ += dt;
            const float interval = 1 / rate;
            // At 50 a second the interval is 0.02, so a step of 0.05 from a zero counter emits
            // three and leaves -0.01, which delays the next one. The carried remainder keeps the
            // average rate independent of frame length.
            while (particles_.size() < size_t(total_) && emitCounter_ > 0) {
                emit();
                emitCounter_ -= interval;
            }
        }
        elapsed_ += dt;
        // Infinity is tested first because its value, -1, would otherwise count as already
        // reached. The check follows the emission, so even a duration of 0 gets one update's worth
        // of particles.
        if (duration_ != DURATION_INFINITY && elapsed_ >= duration_) stopSystem();
    }

    // Living particles move; the dead are swapped out from the end, so nothing is copied but one particle.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
        } else {
            // The index stays put, since the particle moved into this slot has not been aged yet.
            // The swap also means that drawing order is not order of birth.
            p = particles_.back();
            particles_.pop_back();
        }
    }

    // Comes last because leaving the parent may release the final handle to this system; no member
    // may be touched after it.
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform) {
    if (particles_.empty()) return;
    const Vec2 origin = transform.apply(Vec2());
    const Vec2 here = birthPlaceNow();
    const AffineTransform toNode = transform.inverted();
    const Size t = texture_ ? texture_->getContentSize() : Size(1, 1);
    // The texture's size serves only for this check; the quads take their size from the particle.
    if (t.empty()) return;
    // Same corner order as `local` below, with v running down the picture while y runs up.
    static constexpr Vec2 kWholeTexture[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    const float opacity = getDisplayedOpacity() / 255.f;
    const bool premultiplied = blend_ == BlendMode::Premultiplied;

    for (const Particle& p : particles_) {
        // Where the particle is now in the emitter's space: born at its place and left there, for Free and
        // Relative, however the emitter has moved since.
        Vec2 pos = p.pos;
        if (positionType_ == ParticlePositionType::Free) {
            // Brings the emitter's birth place back into its present space. If an unturned,
            // unscaled emitter went from world x 100 to 130, this adds -30 and the particle still
            // shows around 100.
            pos += toNode.apply(origin + (p.birthPlace - here));
        } else if (positionType_ == ParticlePositionType::Relative) {
            pos += p.birthPlace - here;
        }
        const float half = p.size / 2;
        const float radians = -p.rotation * kRadiansPerDegree;  // clockwise
        const float c = std::cos(radians), s = std::sin(radians);
        const Vec2 local[4] = {{-half, -half}, {half, -half}, {-half, half}, {half, half}};
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i) {
            // Turns the corner about the particle's centre, then shifts it into place, and only
            // then applies the node's transform.
            corners[i] = transform.apply(pos + Vec2(local[i].x * c - local[i].y * s, local[i].x * s + local[i].y * c));
        }
        const float a = p.color.a * opacity;
        // Premultiplied blending expects colour already scaled by alpha, the node's opacity
        // included: full red at alpha 0.5 is sent as 128. Other modes get the colour unscaled.
        const float k = premultiplied ? a : 1;
        renderer.drawQuad(texture_.get(), corners, kWholeTexture,
                          {toByte(p.color.r * k), toByte(p.color.g * k), toByte(p.color.b * k), toByte(a)}, blend_);
    }
}

}  // namespace engine
