/*
 * Spins its object by tweening an angle from 0 to 360 degrees, with each finished turn starting
 * the next.
 */
#include "Scripts/Ui/Boss/Aura.h"

using namespace Engine;

namespace Ui {

void Aura::OnCreate()
{
    _image = GetObject().GetComponent<Image>();
    Turn();
}

void Aura::Turn()
{
    constexpr float WholeTurn = 360;
    Object* object = &GetObject();
    const Quat start = object->GetLocalRotation();
    // The angle is laid over the starting rotation, so a tilt is kept.
    Tween::Between(*object, 0.0f, WholeTurn, TurnTime,
                   [object, start](float degrees) { object->SetLocalRotation(start * AroundAxis(Forward, degrees)); })
        .SetEase(Ease::Linear)
        .OnComplete([aura = Ref<Aura>(this)] {
            if (aura)
                aura->Turn();
        });
}

} // namespace Ui
