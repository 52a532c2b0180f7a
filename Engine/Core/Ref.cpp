/*
 * Gives each live object a slot in a shared table, whose generation tells a reference whether its
 * target is still there.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Core/Names.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

std::vector<Referable::Slot> Referable::Slots;
std::vector<std::uint32_t> Referable::FreeSlots;

Referable::Referable()
{
    if (FreeSlots.empty()) {
        _index = std::uint32_t(Slots.size());
        Slots.emplace_back();
    } else {
        _index = FreeSlots.back();
        FreeSlots.pop_back();
    }
    Slots[_index].target = this;
}

Referable::~Referable()
{
    // The generation must rise before the slot is reused: a reference holding 1 then finds 2 and
    // reads as absent.
    InvalidateRefs();
    FreeSlots.push_back(_index);
}

void Referable::ThrowAbsent(const std::type_info& type)
{
    throw std::logic_error(fmt::format("Followed a reference to a {} that is not there", NameOf(type)));
}

} // namespace Engine
