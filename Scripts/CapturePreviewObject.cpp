#include "Scripts/CapturePreviewObject.h"

#include "Engine/Graphics/GroundShadow.h"
#include "Engine/Loading/Schema.h"

using namespace Engine;

void CapturePreviewObject::Describe(Schema<CapturePreviewObject>& schema)
{
    constexpr int LargestTexture = 2048;
    schema.Field("previewCamera", &CapturePreviewObject::previewCamera).Required();
    schema.Field("rawImage", &CapturePreviewObject::rawImage).Required();
    schema.Field("shadowDistance", &CapturePreviewObject::shadowDistance).Positive();
    schema.Field("textureSize", &CapturePreviewObject::textureSize).Positive().AtMost(LargestTexture);
}

void CapturePreviewObject::OnCreate()
{
    _rt = std::make_unique<RenderTexture>(PixelSize{textureSize});
    rawImage->texture = previewCamera->target = _rt.get();
}

void CapturePreviewObject::OnEnable()
{
    _originShadowDistance = std::exchange(ShadowSettings::Get().distance, shadowDistance);
}

void CapturePreviewObject::OnDisable()
{
    ShadowSettings::Get().distance = _originShadowDistance;
}
