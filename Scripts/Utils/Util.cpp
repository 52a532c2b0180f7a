/*
 * Holds static helpers for delayed actions, ray casts, explosions, and the reading of screen
 * shapes, names and level numbers. BombExplosion is the one that acts on the scene directly: it
 * sorts what a sphere overlaps by tag, breaks props and hands bodies to BlowUp.
 */
#include "Scripts/Utils/Util.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Platform/Device.h"
#include "Scripts/Blocks/BreakableObjects.h"
#include "Scripts/Characters/Character.h"
#include "Scripts/Characters/EnemyProperties/IBoss.h"
#include "Scripts/Constants.h"
#include "Scripts/Managers/GameManager.h"

using namespace Engine;
using Characters::Character;

namespace Utils {
namespace {

void BlowUp(Character& character, const Vec3& explosionPos, float force)
{
    constexpr int LimbsLost = 3;
    constexpr float PushRadius = 1;
    character.SetDead();
    character.DismemberedBody(LimbsLost);
    character.AddAffectToRagDollBody(force, explosionPos, PushRadius);
}

} // namespace

Task Util::ActionDelay(std::function<void()> action, float delay)
{
    co_await Seconds(delay);
    // An empty action still costs the full delay, so the task can serve as a plain wait.
    if (action)
        action();
}

std::optional<RaycastHit> Util::GetRaycastHit(const Vec3& position, const Vec3& direction, std::string_view layer)
{
    // The direction may come at any length, as it is normalized here; only the named layer can be
    // hit.
    return Physics::Raycast(position, Normalized(direction), LayerTable::Get().GetMask({layer}));
}

std::optional<RaycastHit> Util::GetRaycastHit(const Vec3& position, const Vec3& direction)
{
    return Physics::Raycast(position, Normalized(direction));
}

void Util::BombExplosion(const Vec3& explosionPos, float explosionRadius, float force, bool killHero)
{
    // The array's size caps how many colliders one blast can handle. Only the first `count`
    // entries are filled, so the loop stops there.
    std::array<Collider*, Constants::OverlapSize> caught{};
    const LayerMask layers = LayerTable::Get().GetMask({Layer::Enemy, Layer::Hero, Layer::Wall});
    const std::size_t count = Physics::OverlapSphere(explosionPos, explosionRadius, layers, caught);
    for (const Collider* collider : std::span(caught).first(count)) {
        Object& object = collider->GetObject();
        auto* character = object.GetComponent<Character>();
        // Enemies and props are affected whatever `killHero` says; the hero also needs a level
        // that is not finished. Bosses are spared, recognized by their interface and not by a tag.
        if (object.HasTag("Enemy")) {
            if (character && !character->isDead && !dynamic_cast<Characters::EnemyProperties::IBoss*>(character))
                BlowUp(*character, explosionPos, force);
        } else if (object.HasTag("Breakable")) {
            if (auto* prop = object.GetComponent<Blocks::BreakableObjects>())
                prop->Break(explosionPos);
        } else if (killHero && object.HasTag("Player") && !Managers::GameManager::Instance->finishLevel) {
            if (character && !character->isDead)
                BlowUp(*character, explosionPos, force);
        }
    }
}

ScreenAspectRatio Util::GetScreenAspectRatio()
{
    const PixelSize size = Device::Get().GetScreenSize();
    Log::Info("width={}, height={}", size.x, size.y);
    return GetScreenAspectRatio(size);
}

ScreenAspectRatio Util::GetScreenAspectRatio(PixelSize size)
{
    using enum ScreenAspectRatio;
    // The closest two shapes, 19.5 and 19.3 to 9, lie about 0.022 apart, so windows of 0.01 to
    // either side do not overlap and the table's order does not matter.
    constexpr float Tolerance = 0.01f;
    constexpr std::array<std::pair<float, ScreenAspectRatio>, 10> Shapes{{
        {16 / 9.0f, AR16By9},
        {2.0f, AR18By9},
        {18.5f / 9, AR18Point5By9},
        {19.5f / 9, AR19Point5By9},
        {19.3f / 9, AR19Point3By9},
        {20 / 9.0f, AR20By9},
        {21 / 9.0f, AR21By9},
        {1.6f, AR16By10},
        {4 / 3.0f, AR4By3},
        {1.5f, AR3By2},
    }};

    for (const auto& [ratio, shape] : Shapes) {
        // Height over width, for portrait screens: 1080 by 1920 gives 1.778, which is AR16By9. A
        // landscape size falls below 1 and matches nothing.
        if (std::abs(float(size.y) / float(size.x) - ratio) <= Tolerance)
            return shape;
    }
    return None;
}

std::string Util::GetRandomAnimationState(std::string_view state, int start, int end)
{
    return fmt::format("{} {}", state, Random::Get().Range(start, end));
}

std::string Util::ConvertCamelCaseToWords(std::string_view input)
{
    // The bounds test lets the loop ask about the character after the last one.
    const auto isUpper = [&](std::size_t i) { return i < input.size() && input[i] >= 'A' && input[i] <= 'Z'; };
    const auto isLower = [&](std::size_t i) { return i < input.size() && input[i] >= 'a' && input[i] <= 'z'; };
    std::string words;
    for (std::size_t i = 0; i < input.size(); ++i) {
        // A capital gets a space when it follows a small letter, or when it ends a run of capitals
        // and starts a word: "camelCase" becomes "camel Case" and "HTTPServer" becomes "HTTP
        // Server". A capital after a digit gets none.
        if (i > 0 && isUpper(i) && (isLower(i - 1) || (isUpper(i - 1) && isLower(i + 1))))
            words += ' ';
        words += input[i];
    }
    return words;
}

int Util::GetMapIndex(int resourceLevelId, std::size_t mapCount)
{
    // Ids count from 1: if a map had 10 levels, ids 1 to 10 would give 0 and 11 would give 1.
    const int map = (resourceLevelId - 1) / Constants::MapLevels;
    // Ids past the last map fall back to the first. A count of zero also gives 0, so callers must
    // check for an empty list before indexing, as LevelTransfer::SetBgImage does.
    return map < int(mapCount) ? map : 0;
}

} // namespace Utils
