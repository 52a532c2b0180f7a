/*
 * Compares what touches after a step with what touched after the step before, and tells the
 * components on both sides the difference. Collisions are read from Bullet's manifolds and trigger
 * overlaps are tested pair by pair; both become touches in one list, ordered by a key that stays
 * the same while the contact lasts. A touch without points is an overlap, and that decides which
 * kind of notice goes out. Ended touches are told before present ones.
 */
#include "Engine/Physics/Contacts.h"

#include "Engine/Physics/Simulation.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsLive(const Ref<Collider>& collider)
{
    return collider && collider->IsActive() && !collider->GetObject().IsDoomed();
}

const ColliderProxy& ProxyOf(const btCollisionObject* object)
{
    // Needs the user pointer of each collision object in the world to be its proxy.
    return *static_cast<const ColliderProxy*>(object->getUserPointer());
}

bool CanNotice(const Collider& trigger, const Collider& other)
{
    // Of two triggers, only the earlier looks for the later.
    return (LayerTable::Get().GetNoticing(trigger.GetLayer()) & MaskOf(other.GetLayer())) != 0 &&
           &trigger.GetObject() != &other.GetObject() &&
           !(other.IsTrigger() && other.GetProxy().id < trigger.GetProxy().id);
}

} // namespace

void Contacts::Update()
{
    // The lists and their orders change places together, because an order holds indexes into its
    // own list.
    _earlier.swap(_present);
    _earlierOrder.swap(_presentOrder);
    _present.clear();
    _presentOrder.clear();
    FindCollisions();
    FindOverlaps();
    for (std::size_t i = 0; i < _present.size(); ++i)
        _presentOrder.emplace_back(_present[i].key, i);
    // Touches with the same key stay in the order in which they were found, since the index breaks
    // the tie.
    std::ranges::sort(_presentOrder);

    // Both lists are in the order of their keys, so one walk down the two of them tells what has ended and what is
    // new.
    _hasEnded.assign(_earlierOrder.size(), false);
    _isNew.assign(_presentOrder.size(), false);
    // With earlier keys A, B and present keys B, C, the walk marks A as ended, passes over B in
    // both lists and marks C as new.
    for (std::size_t early = 0, late = 0; early < _earlierOrder.size() || late < _presentOrder.size();) {
        if (late == _presentOrder.size() ||
            (early < _earlierOrder.size() && _earlierOrder[early].first < _presentOrder[late].first)) {
            _hasEnded[early++] = true;
        } else if (early == _earlierOrder.size() || _presentOrder[late].first < _earlierOrder[early].first) {
            _isNew[late++] = true;
        } else {
            // The same key may stand more than once. All its entries are passed in both lists, or
            // else going from one touch to two would mark the second as new.
            const Key key = _presentOrder[late].first;
            while (early < _earlierOrder.size() && _earlierOrder[early].first == key)
                ++early;
            while (late < _presentOrder.size() && _presentOrder[late].first == key)
                ++late;
        }
    }
    for (std::size_t i = 0; i < _earlierOrder.size(); ++i) {
        if (_hasEnded[i])
            NotifyEnded(_earlier[_earlierOrder[i].second]);
    }
    for (std::size_t i = 0; i < _presentOrder.size(); ++i)
        NotifyPresent(_present[_presentOrder[i].second], _isNew[i]);
}

Contacts::Touch& Contacts::Add(const ColliderProxy& first, const ColliderProxy& second)
{
    // Whichever collider is given first, the key is the same. The sides keep the order given,
    // which `FindCollisions` relies on for its points.
    const auto [early, late] = std::minmax(
        {&first, &second}, [](const ColliderProxy* one, const ColliderProxy* other) { return one->id < other->id; });
    // Ids and jumps only count up from zero.
    const auto pack = [](int high, int low) { return std::uint64_t(high) << 32 | std::uint32_t(low); };
    Touch& touch = _present.emplace_back();
    touch.key = {pack(early->id, late->id), pack(early->CountJumps(), late->CountJumps())};
    touch.sides[0].collider = &first.collider;
    touch.sides[1].collider = &second.collider;
    return touch;
}

void Contacts::FindCollisions()
{
    btDispatcher& dispatcher = *Simulation::Get().world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet can keep a manifold for a pair that is near but not touching. Without points it
        // would also pass for a trigger overlap.
        if (manifold.getNumContacts() == 0)
            continue;
        Touch& touch = Add(ProxyOf(manifold.getBody0()), ProxyOf(manifold.getBody1()));
        touch.pointCount = std::size_t(manifold.getNumContacts());
        for (std::size_t k = 0; k < touch.pointCount; ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(int(k));
            // Bullet's normal points out of B towards A, so it serves A's side as it is and B's
            // side reversed. For a ball A on a floor B, the ball is given (0, 1, 0) and the floor
            // (0, -1, 0).
            const Vec3 normal = FromBullet(point.m_normalWorldOnB);
            touch.sides[0].points[k] = {FromBullet(point.getPositionWorldOnB()), normal};
            touch.sides[1].points[k] = {FromBullet(point.getPositionWorldOnA()), -normal};
        }
    }
}

void Contacts::FindOverlaps()
{
    for (const Collider* trigger : Collider::All()) {
        // Most colliders, the bones of the dead among them, are on layers that no trigger notices.
        const LayerMask noticed = trigger->IsTrigger() ? LayerTable::Get().GetNoticing(trigger->GetLayer()) : 0;
        if (noticed == 0)
            continue;
        const ColliderProxy& zone = trigger->GetProxy();
        for (const Collider* other : Collider::All()) {
            if ((noticed & MaskOf(other->GetLayer())) == 0)
                continue;
            const ColliderProxy& visitor = other->GetProxy();
            // The cheap test of bounds comes before the exact test of shapes. The touch keeps a
            // point count of zero, which marks it as an overlap.
            if (zone.GetBounds().Overlaps(visitor.GetBounds()) && CanNotice(*trigger, *other) &&
                visitor.Overlaps(*zone.shape, zone.object.getWorldTransform()))
                Add(zone, visitor);
        }
    }
}

template <class Notice>
void Contacts::Tell(const Ref<Collider>& collider, Component::Notice kind, const Notice& notice)
{
    // A collider that is merely switched off is let through, so that active components beside it
    // still hear that a collision has ended.
    if (!collider || collider->GetObject().IsDoomed())
        return;
    // By index, because a notice may add a component.
    const auto& components = collider->GetObject().GetComponents();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (Component& each = *components[i]; each.IsActive() && (each._deafTo & kind) == 0)
            notice(each);
    }
}

void Contacts::NotifyEnded(const Touch& touch)
{
    for (const int own : {0, 1}) {
        const Ref<Collider>& other = touch.sides[1 - own].collider;
        // A collision's end is told even if the other collider is gone, so that one is passed as a
        // pointer that may be null. A trigger's exit passes a reference and needs both to be live.
        if (touch.pointCount > 0)
            Tell(touch.sides[own].collider, Component::CollisionExit,
                 [&](Component& each) { each.OnCollisionExit(other.Get()); });
        else if (IsLive(other) && IsLive(touch.sides[own].collider))
            Tell(touch.sides[own].collider, Component::TriggerExit,
                 [&](Component& each) { each.OnTriggerExit(*other); });
    }
}

void Contacts::NotifyPresent(const Touch& touch, bool isNew)
{
    // An earlier notice of this step may have switched either off: what is dead is not hit again.
    if (!IsLive(touch.sides[0].collider) || !IsLive(touch.sides[1].collider))
        return;
    // An overlap that goes on sends nothing: only its start and its end are told.
    for (const int own : {0, 1}) {
        const Side& side = touch.sides[own];
        const Collision collision{*touch.sides[1 - own].collider, std::span(side.points).first(touch.pointCount)};
        if (touch.pointCount > 0 && isNew)
            Tell(side.collider, Component::CollisionEnter, [&](Component& each) { each.OnCollisionEnter(collision); });
        else if (touch.pointCount > 0)
            Tell(side.collider, Component::CollisionStay, [&](Component& each) { each.OnCollisionStay(collision); });
        else if (isNew)
            Tell(side.collider, Component::TriggerEnter,
                 [&](Component& each) { each.OnTriggerEnter(collision.other); });
    }
}

} // namespace Engine
