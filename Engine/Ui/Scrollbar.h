#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// A position along a track, from 0 at the left to 1 at the right, with a handle that shows it.
class Scrollbar final : public Component {
public:
    static void Describe(Schema<Scrollbar>& schema);

    float GetValue() const { return value; }
    /// Kept within 0 and 1.
    void SetValue(float newValue);

private:
    void OnLateUpdate() override;

    float value = 0;
    Ref<Object> handle; ///< Slides along the width of the scrollbar's own rectangle.
};

} // namespace Engine
