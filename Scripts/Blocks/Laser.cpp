/*
 * Casts a ray in each lit frame, draws the beam as far as the hit and kills a character found
 * there. OnUpdate scrolls the picture, advances the blink timer and then casts through Shoot or
 * ShootIn2D. Cast hands a single raycast result to the drawing and to CheckToKill, so the two
 * agree. Disable hides the line and both end markers, and the next cast brings back what it needs.
 */
#include "Scripts/Blocks/Laser.h"

#include "Engine/Core/Clock.h"
#include "Scripts/Characters/Character.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Utils/PlayPlane.h"

#include <cmath>

using namespace Engine;
using Utils::OnPlane;

namespace Blocks {

void Laser::Describe(Schema<Laser>& schema)
{
    schema.Field("cycle", &Laser::cycle).AtLeast(0);
    schema.Field("lineRenderer", &Laser::lineRenderer).Required();
    schema.Field("laserStart", &Laser::laserStart).Required();
    schema.Field("laserEnd", &Laser::laserEnd).Required();
    schema.Field("audioSource", &Laser::audioSource);
    schema.Field("setting_SoundEnable", &Laser::setting_SoundEnable).Required();
    schema.Field("in2D", &Laser::in2D);
    schema.Operation("PlaySfx", &Laser::PlaySfx);
}

void Laser::PlaySfx()
{
    if (audioSource)
        audioSource->SetEnabled(setting_SoundEnable.Get());
}

void Laser::OnUpdate()
{
    PlayLaserAnim();
    if (cycle != 0) {
        _timer += DeltaTime();
        // Each switch restarts the timer at zero and drops the overshoot: with a cycle of 2, a
        // switch at 2.01 is followed by a full 2 seconds. The else keeps a beam just switched off
        // from being switched on again in the same frame.
        if (_active && _timer >= cycle) {
            _active = false;
            _timer = 0;
            Disable();
        } else if (!_active && _timer >= cycle) {
            // Nothing has to be shown here, because the code below casts and draws in this same
            // frame.
            _active = true;
            _timer = 0;
        }
    }
    if (!_active)
        return;
    if (in2D)
        ShootIn2D();
    else
        Shoot();
}

void Laser::PlayLaserAnim() const
{
    if (!lineRenderer)
        return;
    // The beams that share the material run in step. Each sets the picture's place from the game's clock instead of
    // adding a step of its own, so that two beams in a room do not run it twice as fast.
    const double lengths = double(ScrollRate) * Clock::Get().GetGameTime();
    // Only the fraction is kept, so the float stays precise however long the game has run. At 1.3
    // seconds, 8 * 1.3 = 10.4 lengths gives an offset of -0.4.
    lineRenderer->material->offset.x = -float(lengths - std::floor(lengths));
}

void Laser::Shoot()
{
    Cast(false);
}

void Laser::ShootIn2D()
{
    // The object itself is moved onto the plane before the cast, so the ray starts there too.
    GetObject().SetPosition(OnPlane(GetObject().GetPosition()));
    Cast(true);
}

void Laser::Cast(bool inPlane)
{
    const Vec3 start = GetObject().GetPosition();
    const Vec3 along = Normalized(GetObject().GetRotation() * Right);
    const std::optional<RaycastHit> hit = Physics::Raycast(start, along);
    if (!hit) {
        DrawLine(start, start + along * OpenLength);
        ShowEnd(laserEnd, false, {});
        ShowEnd(laserStart, false, {});
        return;
    }
    const Vec3 end = inPlane ? OnPlane(hit->point) : hit->point;
    DrawLine(start, end);
    ShowEnd(laserStart, true, start);
    ShowEnd(laserEnd, true, end);
    CheckToKill(*hit);
}

void Laser::CheckToKill(const RaycastHit& hit) const
{
    const Object& struck = hit.collider->GetObject();
    // After the level has finished the beam still stops at a body and is drawn to it, but no
    // longer kills.
    if (!(struck.HasTag("Player") || struck.HasTag("Enemy")) || Managers::GameManager::Instance->finishLevel)
        return;
    auto* character = struck.GetComponent<Characters::Character>();
    // The cast asks for the boss interface on the actual object, so a boss is spared by its class,
    // whatever its tag.
    if (character && !dynamic_cast<const Characters::EnemyProperties::IBoss*>(character))
        character->SetDead();
}

void Laser::Disable() const
{
    if (lineRenderer)
        lineRenderer->GetObject().SetActive(false);
    ShowEnd(laserStart, false, {});
    ShowEnd(laserEnd, false, {});
}

void Laser::DrawLine(const Vec3& startPos, const Vec3& endPos)
{
    if (!lineRenderer)
        return;
    Object& line = lineRenderer->GetObject();
    line.SetActive(true);
    const Pose& space = line.GetPose();
    // The line's points are in the space of its own object, while _startPos and _endPos stay in
    // world space for the getters.
    lineRenderer->points = {space.ToLocal(startPos), space.ToLocal(endPos)};
    _startPos = startPos;
    _endPos = endPos;
}

void Laser::ShowEnd(const Ref<Object>& end, bool shown, const Vec3& position)
{
    if (!end)
        return;
    end->SetActive(shown);
    if (shown)
        end->SetPosition(position);
}

} // namespace Blocks
