#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Ramp.h"

namespace Engine {

/// One kind of particle. A pair of numbers is a range to draw from; a list runs over a particle's life.
struct Emitter {
    static void Describe(Schema<Emitter>& schema);

    Picture* picture = nullptr;
    int burst = 0;     ///< So many at the start...
    float perUnit = 0; ///< ...and so many for each unit that the object moves, until the system is stopped.
    Vec2 life{0.5f};
    float radius = 0;     ///< They start this far out along their way.
    Vec2 heading{0, 360}; ///< From the object's up axis, anticlockwise.
    Vec2 speed{0};
    float drag = 0;
    float gravity = 0;
    Vec2 size{0.2f};
    Curve growth{1};
    float length = 1;         ///< Its height over its width.
    bool pointsAhead = false; ///< Its top points the way it flies. Otherwise it lies at `angle` and turns by `spin`.
    Vec2 angle{0, 360};
    Vec2 spin{0};
    Gradient color;
    float glow = 0;
    int order = 20;

private:
    void Check() const;
};

/// Flat particles in the plane of play. Once born they no longer follow their object.
class ParticleSystem final : public Drawable {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    /// Starts it, or starts it again. Particles that are alive live on.
    void Play();
    /// No more are born. Particles that are alive live on.
    void Stop() { _emitting = false; }
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    /// What it is made of, so that game code can match what it draws.
    const std::vector<Emitter>& GetEmitters() const { return emitters; }

    void Draw(DrawList& list) const override;

    Gradient colorOverLifetime; ///< Tints the particles of every emitter.

private:
    struct Particle {
        const Emitter* emitter;
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float size;
        float life;
        float age = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Emit(const Emitter& emitter, int count);
    void EmitAlongTheWay();

    std::vector<Emitter> emitters;
    bool playOnEnable = false;
    bool realTime = false; ///< Slow motion does not stretch it.

    std::vector<Particle> _particles;
    Vec3 _lastPosition{0};
    float _travelled = 0;
    bool _emitting = false;
};

} // namespace Engine
