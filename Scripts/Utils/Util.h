#pragma once

#include "Engine/Physics/Physics.h"
#include "Engine/Timing/Task.h"

#include <functional>

/// The shape of an upright screen, by its height over its width.
enum class ScreenAspectRatio {
    None,
    AR16By9,
    AR18By9,
    AR19Point5By9,
    AR19Point3By9,
    AR21By9,
    AR16By10,
    AR4By3,
    AR3By2,
    AR20By9,
    AR18Point5By9
};

namespace Utils {

/// Small things that much of the game needs.
struct Util {
    /// Runs `action` after `delay` seconds of game time, whatever has become of the caller by then.
    static Engine::Task ActionDelay(std::function<void()> action, float delay);

    /// The nearest hit, however far, on one layer or on any.
    static std::optional<Engine::RaycastHit> GetRaycastHit(const Engine::Vec3& position, const Engine::Vec3& direction,
                                                           std::string_view layer);
    static std::optional<Engine::RaycastHit> GetRaycastHit(const Engine::Vec3& position, const Engine::Vec3& direction);

    /// Kills the enemies in reach, apart from bosses. With `killHero` it kills him too, until the attempt has ended.
    static void BombExplosion(const Engine::Vec3& explosionPos, float explosionRadius, float force, bool killHero);

    /// `None` for a shape that is none of the known ones, such as any landscape screen.
    static ScreenAspectRatio GetScreenAspectRatio();
    /// The same for a screen of that many pixels.
    static ScreenAspectRatio GetScreenAspectRatio(Engine::PixelSize size);
    /// "Dance 2", with a number from `start` to `end`.
    static std::string GetRandomAnimationState(std::string_view state, int start, int end);
    /// "HTMLParserError" gives "HTML Parser Error".
    static std::string ConvertCamelCaseToWords(std::string_view input);
    /// Which entry of a list with one for each map serves a level. The first stands in for maps beyond the list.
    static int GetMapIndex(int resourceLevelId, std::size_t mapCount);
};

} // namespace Utils
