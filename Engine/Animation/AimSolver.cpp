/*
 * Bends a chain of bones in small steps until the aim object's axis points at the target, then
 * blends the result with the animated pose by positionWeight. It starts from the bones' current
 * rotations, so Solve must follow the animator's posing in each frame.
 */
#include "Engine/Animation/AimSolver.h"

#include "Engine/Loading/Schema.h"

namespace Engine {

void AimSolver::Link::Describe(Schema<Link>& schema)
{
    schema.Field("bone", &Link::bone).Required();
    schema.Field("weight", &Link::weight).AtLeast(0).AtMost(1);
}

void AimSolver::Describe(Schema<AimSolver>& schema)
{
    schema.Field("target", &AimSolver::target);
    schema.Field("positionWeight", &AimSolver::positionWeight).AtLeast(0).AtMost(1);
    schema.Field("aim", &AimSolver::aim).Required();
    schema.Field("axis", &AimSolver::axis);
    schema.Field("links", &AimSolver::links).Required();
    schema.Field("iterations", &AimSolver::iterations).AtLeast(1);
}

void AimSolver::Solve()
{
    if (!target || !aim || positionWeight <= 0)
        return;
    // The passes below overwrite the rotations, so the animated ones are kept for the final blend.
    std::vector<Quat> animated;
    animated.reserve(links.size());
    for (const Link& link : links)
        animated.push_back(link.bone->GetLocalRotation());

    const Vec3 goal = target->GetPosition();
    for (int pass = 0; pass < iterations; ++pass) {
        for (const Link& link : links) {
            const Vec3 pointing = aim->GetRotation() * axis;
            const Quat turn = TurnBetween(pointing, goal - aim->GetPosition());
            // The turn is in world space, so it multiplies from the left. It is measured afresh
            // for each bone, because the bone before has already moved the aim.
            link.bone->SetRotation(glm::slerp(NoRotation, turn, link.weight) * link.bone->GetRotation());
        }
    }

    // Blending each bone's own turn, parents first, keeps the chain in one piece at any weight.
    if (positionWeight < 1) {
        for (std::size_t i = 0; i < links.size(); ++i) {
            Object& bone = *links[i].bone;
            bone.SetLocalRotation(glm::slerp(animated[i], bone.GetLocalRotation(), positionWeight));
        }
    }
}

} // namespace Engine
