#pragma once

#include "Engine/Ui/Graphic.h"

namespace Ui {

/// One star of the rating dialog. The dialog numbers the stars and answers their presses.
class StarButton final : public Engine::Component {
public:
    static void Describe(Engine::Schema<StarButton>& schema);

    /// Lights the star, or puts it out.
    void SetEnable(bool value);

    bool enable = false;
    int star = 0; ///< From 1, the first star, to 5.

private:
    void OnStart() override { SetEnable(enable); }
    void CheckButton() const;

    Engine::Ref<Engine::Image> on; ///< The lit star, over the unlit one.
};

} // namespace Ui
