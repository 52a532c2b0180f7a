#pragma once

#include "Engine/Scene/Listed.h"
#include "Engine/Scene/Responses.h"

namespace Engine {

struct Brush;

/// Answers a press and a release on the graphic of its object.
class Button final : public Listed<Button> {
public:
    static void Describe(Schema<Button>& schema);

    /// While it is held it is drawn smaller and darker. It takes the pointer over its whole size all the same.
    void ShowState(Brush& brush) const;

    Responses<> onClick;
    bool interactable = true;

private:
    friend class EventSystem;

    void OnCreate() override;
    void CheckGraphic() const;

    float pressedScale = 0.92f;
    bool _isHeld = false;
};

} // namespace Engine
