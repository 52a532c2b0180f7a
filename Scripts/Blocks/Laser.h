#pragma once

#include "Engine/Graphics/StripRenderer.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Variable.h"

namespace Blocks {

/// A beam along its object's right axis that blinks on and off, and kills the first character it meets until the
/// attempt has ended. Bosses stop it unharmed. What it kills is what it draws, in the same frame.
class Laser final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Laser>& schema);

    /// Switches its hum on or off to match the sound setting.
    void PlaySfx();

    /// In the lit half of its cycle.
    bool IsOn() const { return _active; }
    /// Where the beam last drawn starts.
    const Engine::Vec3& GetStart() const { return _startPos; }
    /// Where that beam ends: on what it met, or far off when it met nothing.
    const Engine::Vec3& GetEnd() const { return _endPos; }

private:
    /// A beam that meets nothing is drawn this far.
    static constexpr float OpenLength = 100;
    /// Lengths of the beam's picture that run out along it in a second of game time: with its picture 3 units
    /// long, 24 units a second.
    static constexpr float ScrollRate = 8;

    /// A beam switched off and on again hums as the setting is now, and shows nothing until it has cast once more.
    void OnEnable() override { PlaySfx(); }
    void OnDisable() override { Disable(); }
    void OnUpdate() override;

    /// Runs the picture out along the beam, also while it is off.
    void PlayLaserAnim() const;
    void Shoot();
    void ShootIn2D();
    /// Along its right axis, with the far end in the plane of play when `inPlane` is set.
    void Cast(bool inPlane);
    void CheckToKill(const Engine::RaycastHit& hit) const;
    void Disable() const;
    void DrawLine(const Engine::Vec3& startPos, const Engine::Vec3& endPos);
    static void ShowEnd(const Engine::Ref<Engine::Object>& end, bool shown, const Engine::Vec3& position);

    float cycle = 2; ///< Seconds of game time on, then as long off. With 0 it stays on.
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Ref<Engine::Object> laserStart;
    Engine::Ref<Engine::Object> laserEnd;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::BoolReference setting_SoundEnable;
    bool in2D = false; ///< Keeps the beam in the plane of play.

    Engine::Vec3 _startPos{0};
    Engine::Vec3 _endPos{0};
    bool _active = true;
    float _timer = 0;
};

} // namespace Blocks
