/*
 * Poses a model by the scene's objects: one object is found for each bone name on creation, and
 * their current poses become the matrices whenever the model is drawn or measured. The outline is
 * looked up once too, but whether it is active, and its width, are read each time.
 */
#include "Engine/Graphics/MeshRenderer.h"

#include "Engine/Graphics/Material.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float OutlineUnit = 0.022f;
// A bone is tested with a square 3 across, so a shape reaching farther could vanish while still
// partly in view.
constexpr float LongestReach = 1.5f; ///< Of any shape from its bone.

/// Where a bone carries the model's vertices; zero for one that is missing.
Mat4 ToMatrix(const Ref<Object>& bone)
{
    return bone ? bone->GetPose().ToMatrix() : Mat4{0};
}

} // namespace

void Outline::Describe(Schema<Outline>& schema)
{
    schema.Field("color", &Outline::color);
    schema.Field("width", &Outline::width).AtLeast(0);
}

void Outline::Show(const Color& lineColor, float lineWidth)
{
    SetEnabled(true);
    color = lineColor;
    width = lineWidth;
}

void MeshRenderer::Describe(Schema<MeshRenderer>& schema)
{
    schema.Field("model", &MeshRenderer::model).Required();
    schema.Field("material", &MeshRenderer::material);
    schema.Field("rig", &MeshRenderer::rig);
    schema.AfterLoad(&MeshRenderer::CheckParts);
}

void MeshRenderer::SetMaterial(Material* newMaterial)
{
    material = newMaterial;
    // The palette is fetched here rather than in Draw, so a new material has to come through this
    // method to show.
    _palette = model->GetPalette(material);
}

void MeshRenderer::Draw(DrawList& list) const
{
    const auto isNearView = [&](const Ref<Object>& bone) {
        return bone && Rect::Around(bone->GetPosition(), Vec2{2 * LongestReach}).Overlaps(list.GetView());
    };
    // A missing bone counts as out of view, so a model that has lost them all is not drawn.
    if (std::ranges::none_of(_bones, isNearView))
        return;

    const bool isOutlined = _outline && _outline->IsActive();
    const std::span<Mat4> matrices = list.AddMesh(*model, _palette, isOutlined ? _outline->color : Black,
                                                  isOutlined ? _outline->width * OutlineUnit : 0);
    // The list hands out the room for the matrices, and it is filled here in the order of the
    // bones.
    std::ranges::transform(_bones, matrices.begin(), ToMatrix);
}

std::optional<Rect> MeshRenderer::FindReach(float tilt) const
{
    // Only the first of them, one for each bone, are filled and read.
    std::array<Mat4, Model::MostBones> matrices;
    std::ranges::transform(_bones, matrices.begin(), ToMatrix);
    const bool isOutlined = _outline && _outline->IsActive();
    return model->FindReach(std::span(matrices).first(_bones.size()), isOutlined ? _outline->width * OutlineUnit : 0,
                            tilt);
}

void MeshRenderer::OnCreate()
{
    // The model's order must be kept, and a bone not found keeps its place, since matrices are
    // matched to bones by index.
    for (const std::string& name : model->GetBones())
        _bones.emplace_back(FindBone(name));
    _outline = GetObject().GetComponent<Outline>();
    // Called even without a material, because this is what first fills the palette.
    SetMaterial(material);
}

void MeshRenderer::CheckParts() const
{
    for (const std::string& name : model->GetBones())
        ExpectContent(FindBone(name) != nullptr, fmt::format("a bone called \"{}\" for the model", name));
    if (material)
        model->CheckColors(*material);
}

Object* MeshRenderer::FindBone(const std::string& name) const
{
    // An empty name means the renderer's own object; others are sought below the rig or, without
    // one, below this object.
    return name.empty() ? &GetObject() : (rig ? *rig : GetObject()).FindBelow(name);
}

} // namespace Engine
