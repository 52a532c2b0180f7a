#include "Engine/Animation/SpringBone.h"

#include "Engine/Core/Clock.h"
#include "Engine/Loading/Schema.h"

#include <algorithm>
#include <numbers>

namespace Engine {

void SpringBone::Describe(Schema<SpringBone>& schema)
{
    schema.Field("stiffness", &SpringBone::stiffness).AtLeast(0);
    schema.Field("drag", &SpringBone::drag).AtLeast(0);
    schema.Field("gravity", &SpringBone::gravity);
    schema.Field("flutter", &SpringBone::flutter);
    schema.Field("flutterRate", &SpringBone::flutterRate).AtLeast(0);
}

void SpringBone::Advance()
{
    constexpr float LongestStep = 1 / 30.0f; // A longer one would overshoot.
    constexpr double LagPerLink = 1.1;       // Radians, so that the wave runs down the chain.
    // Pulled toward the line of a parent that is itself swinging, the chain would whip itself into curls.
    for (Link& link : _links) {
        link.bone->SetLocalRotation(link.rest);
        link.straight = link.bone->GetPose().ToWorld(link.reach) - link.bone->GetPosition();
    }

    double phase = Clock::Get().GetGameTime() * flutterRate * 2 * std::numbers::pi;
    for (Link& link : _links) {
        Swing(link, float(std::sin(phase)), std::min(DeltaTime(), LongestStep));
        phase -= LagPerLink;
    }
    _isPlaced = true;
}

void SpringBone::OnCreate()
{
    for (Object* bone = &GetObject(); !bone->GetChildren().empty(); bone = bone->GetChildren().front().get())
        _links.push_back({bone, bone->GetLocalRotation(), bone->GetChildren().front()->GetLocalPosition()});
}

void SpringBone::OnEnable()
{
    Listed::OnEnable();
    _isPlaced = false;
}

void SpringBone::Swing(Link& link, float wave, float seconds) const
{
    const Vec3 root = link.bone->GetPosition();
    if (!_isPlaced)
        link.tip = root + link.straight;

    const Vec3 lean = Normalized(link.straight) - Normalized(link.tip - root);
    const Vec3 force = lean * stiffness + Up * (flutter * wave - gravity);
    link.velocity = (link.velocity + force * seconds) / (1 + drag * seconds);
    // Being dragged along gives it no speed of its own, so a teleport leaves it pointing back the way it came.
    const Vec3 way = Normalized(link.tip + link.velocity * seconds - root);
    link.velocity -= way * glm::dot(link.velocity, way);
    link.tip = root + way * glm::length(link.straight);
    const Quat rotation = link.bone->GetRotation();
    link.bone->SetRotation(TurnBetween(rotation * link.reach, way) * rotation);
}

} // namespace Engine
