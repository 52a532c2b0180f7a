#include "Scripts/CapturePreviewObject.h"

#include "Engine/Graphics/GroundShadow.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Ui/Layout.h"

#include <algorithm>
#include <cmath>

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
    // No sharper than the image shows it on this screen: each pixel of it is drawn anew in every frame, with its
    // models at several samples a pixel, and more than are shown only blur away again.
    const UiFrame shown = UiFrame::Of(rawImage->GetObject());
    const Vec2 pixels = shown.rect.GetSize() * Vec2{shown.pose.scale};
    const int side = int(std::ceil(std::max(pixels.x, pixels.y)));
    _rt = std::make_unique<RenderTexture>(PixelSize{side > 0 ? std::min(side, textureSize) : textureSize});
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
