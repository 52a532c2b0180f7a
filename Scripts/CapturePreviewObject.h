#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Ui/Graphic.h"

/// Shows what a second camera sees in an image of the user interface.
class CapturePreviewObject final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CapturePreviewObject>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Camera> previewCamera;
    Engine::Ref<Engine::RawImage> rawImage;
    float shadowDistance = 5;
    int textureSize = 512;

    std::unique_ptr<Engine::RenderTexture> _rt;
    float _originShadowDistance = 0;
};
