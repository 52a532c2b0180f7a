#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <cstdint>
#include <utility>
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

    /// Both colliders' ids, the earlier first, then their bodies' jumps, so that a teleport from floor to floor is a
    /// new contact. Each pair of counts is packed into one number, which orders as the pair does.
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    struct Touch {
        Key key;
        std::array<Side, 2> sides;
        std::size_t pointCount = 0; ///< None when one is a trigger.
    };

    /// A touch's key and its place in the list. A touch with its points is large, and so only these are sorted.
    using Entry = std::pair<Key, std::size_t>;

    Touch& Add(const ColliderProxy& first, const ColliderProxy& second);
    void FindCollisions();
    void FindOverlaps();
    static void NotifyEnded(const Touch& touch);
    static void NotifyPresent(const Touch& touch, bool isNew);
    template <class Notice>
    static void Tell(const Ref<Collider>& collider, Component::Notice kind, const Notice& notice);

    std::vector<Touch> _present;
    std::vector<Touch> _earlier;
    std::vector<Entry> _presentOrder; ///< By key.
    std::vector<Entry> _earlierOrder;
    std::vector<bool> _hasEnded; ///< Of the earlier touches, in their order.
    std::vector<bool> _isNew;    ///< Of the present touches, in their order.
};

} // namespace Engine
