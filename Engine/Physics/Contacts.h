#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collision.h"

#include <array>
#include <vector>

namespace Engine {

struct ColliderProxy;

/// Remembers what touched what, and tells the components of both objects what has changed.
class Contacts {
public:
    /// After each step of the simulation.
    void Update();

private:
    static constexpr std::size_t MostPoints = 4;

    struct Side {
        Ref<Collider> collider;
        std::array<ContactPoint, MostPoints> points{};
    };

    struct Touch {
        /// Both colliders' ids and their bodies' jumps, so that a teleport from floor to floor is a new contact.
        std::array<int, 4> key;
        std::array<Side, 2> sides;
        std::size_t pointCount = 0; ///< None when one is a trigger.

        bool operator<(const Touch& other) const { return key < other.key; }
    };

    Touch& Add(const ColliderProxy& first, const ColliderProxy& second);
    void FindCollisions();
    void FindOverlaps();
    static void NotifyEnded(const Touch& touch);
    static void NotifyPresent(const Touch& touch, bool isNew);
    template <class Notice>
    static void Tell(const Ref<Collider>& collider, const Notice& notice);

    std::vector<Touch> _present;
    std::vector<Touch> _earlier;
};

} // namespace Engine
