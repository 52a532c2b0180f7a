#pragma once

#include "Engine/Scene/Variable.h"
#include "Engine/Ui/Graphic.h"
#include "Scripts/Ui/LevelTransferData.h"

namespace Ui {

/// Covers the screen with a picture of the next level's map while that level is put in place.
class LevelTransfer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LevelTransfer>& schema);

    /// Shows, holds for `idleTime`, runs `loadAction` if there is one, and hides.
    void Play(float idleTime, std::function<void()> loadAction);
    /// Once the next level is chosen: its map's picture is made ready, so that the cover comes without waiting for it.
    void Prepare();

private:
    void OnCreate() override { _titleScale = titleImage->GetObject().GetLocalScale(); }
    Engine::Routine DoPlay(float idleTime, std::function<void()> loadAction, int sequence);
    void Show();
    void Hide(int sequence);
    void SetBgImage() const;

    std::vector<LevelTransferData*> data; ///< One for each map.
    Engine::Ref<Engine::Image> titleImage;
    Engine::Ref<Engine::Image> bgImage;
    float showDuration = 0.3f;
    float closeDuration = 0.2f;
    Engine::IntReference var_ResourceLevelId;

    Engine::Vec3 _titleScale{1};
    int _sequences = 0; ///< Started so far. Only the hiding of the last one switches the overlay off.
};

} // namespace Ui
