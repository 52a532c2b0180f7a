#pragma once

#include "Engine/Scene/Component.h"

namespace Panels {

/// Base of every screen. It sits on the screen's root, and the screen is up while that object is on.
class Panel : public Engine::Component {
public:
    /// An override of either runs this one too.
    virtual void Show() { GetObject().SetActive(true); }
    virtual void Hide() { GetObject().SetActive(false); }
};

} // namespace Panels
