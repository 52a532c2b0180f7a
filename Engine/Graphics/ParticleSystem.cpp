/*
 * Gives birth to particles, moves them and draws them. Play fires the bursts and starts the
 * emission along the object's path. Each late update first ages and moves the living, then removes
 * the expired, and only then adds new ones, which are thus drawn once where they were born.
 * Particles point into the emitter list, so that list must not be changed or moved while any are
 * alive.
 */
#include "Engine/Graphics/ParticleSystem.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Loading/Schema.h"

#include <algorithm>

namespace Engine {
namespace {

float DrawFrom(const Vec2& range)
{
    return Random::Cosmetic().Range(range[0], range[1]);
}

} // namespace

void Emitter::Describe(Schema<Emitter>& schema)
{
    constexpr int MostAtOnce = 500;
    schema.Field("picture", &Emitter::picture).Required();
    schema.Field("burst", &Emitter::burst).AtLeast(0).AtMost(MostAtOnce);
    schema.Field("perUnit", &Emitter::perUnit).AtLeast(0).AtMost(MostAtOnce);
    schema.Field("life", &Emitter::life);
    schema.Field("radius", &Emitter::radius);
    schema.Field("heading", &Emitter::heading);
    schema.Field("speed", &Emitter::speed);
    schema.Field("drag", &Emitter::drag).AtLeast(0);
    schema.Field("gravity", &Emitter::gravity);
    schema.Field("size", &Emitter::size);
    schema.Field("growth", &Emitter::growth);
    schema.Field("length", &Emitter::length).Positive();
    schema.Field("pointsAhead", &Emitter::pointsAhead);
    schema.Field("angle", &Emitter::angle);
    schema.Field("spin", &Emitter::spin);
    schema.Field("color", &Emitter::color);
    schema.Field("glow", &Emitter::glow).AtLeast(0).AtMost(1);
    schema.Field("order", &Emitter::order);
    schema.AfterLoad(&Emitter::Check);
}

void Emitter::Check() const
{
    constexpr float LongestLife = 10;
    // A life above 0 also keeps the division by it in Draw valid.
    ExpectContent(life[0] > 0 && life[0] <= life[1] && life[1] <= LongestLife, "a life of up to 10 seconds");
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema)
{
    schema.Field("emitters", &ParticleSystem::emitters).Required();
    schema.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    schema.Field("playOnEnable", &ParticleSystem::playOnEnable);
    schema.Field("realTime", &ParticleSystem::realTime);
}

void ParticleSystem::Play()
{
    if (!IsActive())
        return;
    // The path is measured from here, so movement before the start gives birth to nothing.
    _lastPosition = GetObject().GetPosition();
    _travelled = 0;
    // With bursts alone this stays false, and IsPlaying ends with the last particle.
    _emitting = std::ranges::any_of(emitters, [](const Emitter& emitter) { return emitter.perUnit > 0; });
    for (const Emitter& emitter : emitters)
        Emit(emitter, emitter.burst);
}

void ParticleSystem::Draw(DrawList& list) const
{
    for (const Particle& particle : _particles) {
        const Emitter& emitter = *particle.emitter;
        // Runs from 0 at birth and stays below 1, because an update removes a particle as soon as
        // its age reaches its life.
        const float share = particle.age / particle.life;
        const Pose pose{Vec3{particle.position, 0}, emitter.pointsAhead ? TurnBetween(Up, Vec3{particle.velocity, 0})
                                                                        : AroundAxis(Forward, particle.angle)};
        // A size of 0.2 with a length of 3 and a growth of 0.5 gives 0.1 by 0.3.
        const Vec2 size = Vec2{1, emitter.length} * particle.size * emitter.growth.At(share);
        list.AddRect(emitter.order, list.PaintWith(emitter.picture), pose, Rect::Around({0, 0}, size),
                     Premultiply(emitter.color.At(share) * colorOverLifetime.At(share), emitter.glow));
    }
}

void ParticleSystem::OnCreate()
{
    constexpr float BriskSpeed = 8;
    float most = 0;
    // Room for one burst and for what is born during the longest life at the brisk speed: a burst
    // of 10 with 2 per unit and a life of 0.5 makes 10 + 8 = 18. It is an estimate; the list still
    // grows if an object is faster or Play is called again.
    for (const Emitter& emitter : emitters)
        most += float(emitter.burst) + std::ceil(emitter.perUnit * BriskSpeed * emitter.life[1]);
    _particles.reserve(std::size_t(most));
}

void ParticleSystem::OnEnable()
{
    Drawable::OnEnable();
    if (playOnEnable)
        Play();
}

void ParticleSystem::OnDisable()
{
    // Stopping alone would let the living fly on, so they are cleared as well.
    Stop();
    _particles.clear();
    Drawable::OnDisable();
}

void ParticleSystem::OnLateUpdate()
{
    const float elapsed = realTime ? Clock::Get().GetRealDeltaTime() : DeltaTime();
    for (Particle& particle : _particles) {
        particle.age += elapsed;
        particle.velocity.y -= particle.emitter->gravity * elapsed;
        // The exponential makes the loss independent of the frame rate: two half steps multiply to
        // the same factor as a whole one. A drag of 2 over half a second leaves about 37 percent
        // of the speed.
        particle.velocity *= std::exp(-particle.emitter->drag * elapsed);
        particle.position += particle.velocity * elapsed;
        particle.angle += particle.spin * elapsed;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_emitting)
        EmitAlongTheWay();
}

void ParticleSystem::EmitAlongTheWay()
{
    constexpr float LongestStride = 1; // A teleport leaves no heap of particles behind.
    const Vec3 position = GetObject().GetPosition();
    // The exchange stores the new position and yields the old one. It stores the full move even
    // when the stride is cut short, so the rest of a long jump is not made up later.
    const float stride = std::min(glm::distance(std::exchange(_lastPosition, position), position), LongestStride);
    const float before = std::exchange(_travelled, _travelled + stride);
    // Subtracting whole totals carries fractions over from frame to frame. At 4 per unit, going
    // from 0.2 to 0.6 gives int(2.4) - int(0.8) = 2, and the 0.4 left over counts towards the
    // next.
    for (const Emitter& emitter : emitters)
        Emit(emitter, int(_travelled * emitter.perUnit) - int(before * emitter.perUnit));
}

void ParticleSystem::Emit(const Emitter& emitter, int count)
{
    const Pose& pose = GetObject().GetPose();
    // The up axis is flattened into the plane of play, so that a tilted object still throws its
    // particles within it.
    const Vec3 up = Normalized(GetObject().GetUp() * Vec3{1, 1, 0});
    for (int i = 0; i < count; ++i) {
        // Each takes its own slice of the fan, so that a burst is never lopsided.
        const float slice = (float(i) + DrawFrom({0, 1})) / float(count);
        // For the second of 4 particles, a draw of 0.5 gives the slice (1 + 0.5) / 4 = 0.375,
        // which is 135 degrees in a fan from 0 to 360.
        const Vec2 way = AroundAxis(Forward, glm::mix(emitter.heading[0], emitter.heading[1], slice)) * up;
        _particles.push_back({.emitter = &emitter,
                              .position = Vec2{pose.position} + way * emitter.radius,
                              .velocity = way * DrawFrom(emitter.speed),
                              .angle = DrawFrom(emitter.angle),
                              .spin = DrawFrom(emitter.spin),
                              .size = DrawFrom(emitter.size),
                              .life = DrawFrom(emitter.life)});
    }
}

} // namespace Engine
