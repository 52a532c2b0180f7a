#pragma once

#include "Engine/Scene/Component.h"

namespace Panels {

/// Base of every screen. It sits on the screen's root, and the screen is up while that object is on.
class Panel : public Engine::Component {
public:
    /// Switches the screen's root on. An override adds its own steps and runs this one once.
    virtual void Show() { GetObject().SetActive(true); }
    /// Switches it off, on the same terms.
    virtual void Hide() { GetObject().SetActive(false); }
};

} // namespace Panels
