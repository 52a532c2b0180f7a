#pragma once

#include "Engine/Graphics/Drawable.h"

namespace Engine {

/// A line round the visible parts of the model on its object, while it is enabled.
class Outline final : public Component {
public:
    static void Describe(Schema<Outline>& schema);

    /// Switches it on.
    void Show(const Color& lineColor, float lineWidth);

    Color color = Black;
    float width = 1; ///< 1 is a bold line on a phone.
};

/// Draws a toon-shaded model, each shape where its bone is.
class MeshRenderer final : public Drawable {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    const Material* GetMaterial() const { return material; }
    const Model& GetModel() const { return *model; }
    /// Null brings back the model's own paints.
    void SetMaterial(Material* newMaterial);

    void Draw(DrawList& list) const override;
    /// Where its model reaches in the world now, as a camera with that tilt shows it.
    std::optional<Rect> FindReach(float tilt) const;

private:
    void OnCreate() override;
    void CheckParts() const;
    Object* FindBone(const std::string& name) const;

    Model* model = nullptr;
    Material* material = nullptr;
    Ref<Object> rig; ///< Where the bones are, if not below its own object.

    std::vector<Ref<Object>> _bones;
    Ref<Outline> _outline;
    Model::Palette _palette;
};

} // namespace Engine
