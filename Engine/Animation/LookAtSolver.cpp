/*
 * Each Solve walks the links in order and reads a bone's pose only at its turn, so a child aims
 * from where its parent's turn has left it.
 */
#include "Engine/Animation/LookAtSolver.h"

#include "Engine/Core/Clock.h"
#include "Engine/Loading/Schema.h"

namespace Engine {

void LookAtSolver::Link::Describe(Schema<Link>& schema)
{
    schema.Field("bone", &Link::bone).Required();
    schema.Field("axis", &Link::axis);
    schema.Field("offset", &Link::offset);
    schema.Field("weight", &Link::weight).AtLeast(0).AtMost(1);
    schema.Field("limit", &Link::limit).AtLeast(0);
}

void LookAtSolver::Describe(Schema<LookAtSolver>& schema)
{
    schema.Field("target", &LookAtSolver::target);
    schema.Field("links", &LookAtSolver::links).Required();
}

void LookAtSolver::Solve()
{
    constexpr float Lag = 0.08f;
    // The weight rises even while there is no target, so one that is set later gets the full turn
    // at once.
    _weight = glm::mix(_weight, 1.0f, SmoothingShare(Lag, Clock::Get().GetRealDeltaTime()));
    if (!target)
        return;
    for (const Link& link : links) {
        const Vec3 pointing = link.bone->GetRotation() * link.axis;
        const Vec3 wanted = target->GetPosition() + link.offset - link.bone->GetPosition();
        const float angle = AngleBetween(pointing, wanted);
        // At full weight, a limit of 60 and an angle of 90 give a share of 60 / 90, a turn of 60
        // degrees.
        const float share = link.weight * _weight * (angle > link.limit ? link.limit / angle : 1);
        link.bone->SetRotation(glm::slerp(NoRotation, TurnBetween(pointing, wanted), share) * link.bone->GetRotation());
    }
}

void LookAtSolver::OnEnable()
{
    Listed::OnEnable();
    _weight = 0;
}

} // namespace Engine
