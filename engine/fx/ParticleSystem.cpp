/*
 * Emits, ages and moves the particles of one effect. Enabling registers the component with the
 * world's EffectsSystem, which then calls Simulate once a frame; Play and Stop only set state that
 * Simulate acts on, apart from clearing particles. Particles live in world space, so those already
 * emitted do not follow the object when it moves.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/EffectsSystem.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
// A step of at most a third of a second over cycles of at least kMinDuration needs
// a few dozen rounds; the cap only guards against rounding that stops progress.
constexpr int kMaxCyclesPerStep = 1000;

void CollectSystems(SceneObject& object, std::vector<Ref<ParticleSystem>>& out) {
  for (Ref<ParticleSystem>& system : object.GetComponents<ParticleSystem>()) out.push_back(system);
  for (Transform* child : object.transform().children()) CollectSystems(child->gameObject(), out);
}

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& s) {
  s.Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("shapeAngle", &ParticleSystem::shapeAngle)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("maxParticles", &ParticleSystem::maxParticles);
}

// Covers destruction without a prior OnDisable, so the effects system is not left with a dangling
// pointer.
ParticleSystem::~ParticleSystem() {
  if (registeredWith_) registeredWith_->Remove(*this);
}

void ParticleSystem::Awake() {
  // Each system draws its own sequence, so copies of one effect do not look alike,
  // while a run with the same events repeats exactly.
  if (EffectsSystem* effects = world().Find<EffectsSystem>()) random_.seed(effects->NextSeed());
}

void ParticleSystem::OnEnable() {
  if (EffectsSystem* effects = world().Find<EffectsSystem>()) {
    effects->Add(*this);
    registeredWith_ = effects;
  } else if (!warnedNoEffects_) {
    warnedNoEffects_ = true;
    world().log().Warning("ParticleSystem on '" + gameObject().name() +
                          "': the world has no effects system, so it stands still");
  }
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  // Clears this system's own particles; children are left to their own OnDisable.
  Stop(false, true);
  if (registeredWith_) registeredWith_->Remove(*this);
  registeredWith_ = nullptr;
}

// Applies the action to this system first, then to those on all descendants. References are
// collected before the children are touched, and one that no longer resolves is skipped.
template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& action) {
  action(*this);
  if (!withChildren) return;
  std::vector<Ref<ParticleSystem>> found;
  for (Transform* child : transform().children()) CollectSystems(child->gameObject(), found);
  for (const Ref<ParticleSystem>& system : found) {
    if (ParticleSystem* target = system.Get()) action(*target);
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
    // Play does nothing on a system that is still playing, so a one-shot effect restarts only
    // after its last particle has died or after Stop.
    if (system.playing_ || !system.isActiveAndEnabled()) return;
    system.playing_ = true;
    system.emitting_ = true;
    system.cycleTime_ = 0.0;
    system.rateCarry_ = 0.0;
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForSelfAndChildren(withChildren, [clear](ParticleSystem& system) {
    system.playing_ = false;
    system.emitting_ = false;
    if (clear) system.particles_.clear();
  });
}

void ParticleSystem::Simulate(float dt) {
  // The negated test also rejects NaN; a dt of 0, as when time is paused, leaves everything still.
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;
  // Ageing runs before emission, so new particles are first drawn at age 0 and at their start
  // point.
  Age(dt);
  if (emitting_) Emit(dt);
  // A one-shot effect counts as playing until its last particle is gone, not just until emission
  // ends.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Age(float dt) {
  for (Particle& particle : particles_) particle.age += dt;
  std::erase_if(particles_, [](const Particle& particle) {
    return !(particle.age + static_cast<float>(kTimeTolerance) < particle.lifetime);
  });
  const glm::vec3 fall(0.0f, -kGravity * gravityModifier * dt, 0.0f);
  for (Particle& particle : particles_) {
    // Velocity changes before position, so a step already moves with the new speed.
    particle.velocity += fall;
    particle.position += particle.velocity * dt;
  }
}

// Splits the step at cycle ends. With a looping duration of 1, a cycle time of 0.9 and a dt of
// 0.3, the first round covers 0.9 to 1.0 and the second 0 to 0.2. Without looping, emission stops
// at 1.0 and the rest is dropped.
void ParticleSystem::Emit(double dt) {
  const double length = duration > kMinDuration ? duration : kMinDuration;
  double remaining = dt;
  for (int cycle = 0; remaining > 0.0 && emitting_ && cycle < kMaxCyclesPerStep; ++cycle) {
    const double from = cycleTime_;
    const double to = std::min(length, from + remaining);
    remaining -= to - from;
    for (const ParticleBurst& burst : bursts) {
      // The interval includes its start and excludes its end, so a burst on the border of two
      // steps fires once.
      if (burst.time >= from && burst.time < to) Spawn(burst.count);
    }
    if (emissionRate > 0.0f) {
      // Fractions carry over: a rate of 10 with steps of 0.25 gives 2.5, so 2 particles spawn and
      // 0.5 is kept; the next step reaches 3.0 and spawns 3.
      rateCarry_ += static_cast<double>(emissionRate) * (to - from);
      const double whole = std::floor(rateCarry_);
      rateCarry_ -= whole;
      // Capped while still a double, because converting a value too large for int is undefined.
      Spawn(static_cast<int>(std::min(whole, static_cast<double>(maxParticles))));
    }
    cycleTime_ = to;
    if (cycleTime_ + kTimeTolerance >= length) {
      if (looping) {
        cycleTime_ = 0.0;
      } else {
        emitting_ = false;
      }
    }
  }
}

void ParticleSystem::Spawn(int count) {
  const std::size_t limit = maxParticles > 0 ? static_cast<std::size_t>(maxParticles) : 0;
  if (count <= 0 || particles_.size() >= limit) return;
  // Fills only the free room: with a limit of 100, 95 alive and 20 asked for, 5 are spawned.
  const std::size_t n = std::min(static_cast<std::size_t>(count), limit - particles_.size());
  const glm::vec3 origin = transform().position();
  const glm::quat rotation = transform().rotation();
  const float radius = shapeRadius > 0.0f ? shapeRadius : 0.0f;
  const float maxTilt = glm::radians(std::clamp(shapeAngle, 0.0f, 90.0f));
  for (std::size_t i = 0; i < n; ++i) {
    glm::vec3 offset(0.0f);
    glm::vec3 direction(0.0f, 1.0f, 0.0f);
    if (shape == ParticleShape::Sphere) {
      direction = RandomUnitVector();
      // The cube root spreads start points evenly through the ball's volume; a draw of 0.125 lands
      // at half the radius.
      offset = direction * (radius * std::cbrt(Uniform(0.0f, 1.0f)));
    } else {
      const float phi = Uniform(0.0f, kTwoPi);
      // The square root spreads start points evenly over the disc's area.
      const float reach = std::sqrt(Uniform(0.0f, 1.0f));
      const glm::vec3 radial(std::cos(phi), 0.0f, std::sin(phi));
      offset = radial * (radius * reach);
      // Points further out lean further out, as from a cone's apex below the disc.
      const float tilt = maxTilt * (radius > 0.0f ? reach : Uniform(0.0f, 1.0f));
      // radial is a horizontal unit vector, so the result has length 1 and startSpeed is the true
      // speed. With an angle of 30 degrees, a point halfway out tilts by 15.
      direction = glm::vec3(0.0f, std::cos(tilt), 0.0f) + radial * std::sin(tilt);
    }
    Particle particle;
    particle.position = origin + rotation * offset;
    particle.velocity = rotation * direction * startSpeed;
    particle.color = startColor;
    particle.size = startSize;
    particle.lifetime = startLifetime;
    particles_.push_back(particle);
  }
}

float ParticleSystem::Uniform(float min, float max) {
  // 24 random bits: every value is exact in a float, and the same on every machine.
  const float unit = static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
  return min + (max - min) * unit;
}

// An even height plus an even angle covers the sphere evenly. A z of 0.6 gives a ring of 0.8; the
// max keeps rounding from passing a negative number to the root.
glm::vec3 ParticleSystem::RandomUnitVector() {
  const float z = Uniform(-1.0f, 1.0f);
  const float phi = Uniform(0.0f, kTwoPi);
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(phi), ring * std::sin(phi), z};
}

ENGINE_COMPONENT(ParticleSystem);

}  // namespace engine
