/*
 * Draws each mesh from one set of buffers, once for the model itself and, where it has an outline,
 * once more as a swollen copy. The view and tilt are set once for the whole call, while bones,
 * palette and outline are set anew for each mesh. A model's buffers are filled when it is first
 * drawn and found again by its address. Depth testing and culling are on only while the meshes are
 * drawn.
 */
#include "Engine/Graphics/Gl/ToonPass.h"

namespace Engine::Gl {
namespace {

static_assert(Model::MostBones == 24 && Model::MostPaints == 12, "The vertex shader has these numbers too");

// Tilt lifts a point by its depth: with a tilt of 0.5, one at z 2 is drawn 1 higher. Dividing z by
// 20 keeps depths from -20 to 20 within the clip range, and what lies beyond is cut off. An
// outline sends a zero normal, by which the fragment shader knows to leave its colour unlit.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 cornerNormal;
layout(location = 2) in vec3 swell;
layout(location = 3) in vec2 boneAndPaint;
uniform vec4 view;
uniform float tilt;
uniform mat4 bones[24];
uniform vec4 paints[12];
uniform vec4 outline; // Its colour and its width, which is 0 for the model itself.
out vec3 normal;
flat out vec3 paint;

const float DepthRange = 20.0;

void main()
{
    mat4 bone = bones[int(boneAndPaint.x)];
    vec3 world = (bone * vec4(position + swell * outline.w, 1.0)).xyz;
    world.y += world.z * tilt;
    gl_Position = vec4(world.xy * view.xy + view.zw, world.z / DepthRange, 1.0);
    normal = outline.w > 0.0 ? vec3(0.0) : mat3(bone) * cornerNormal;
    paint = outline.w > 0.0 ? outline.rgb : paints[int(boneAndPaint.y)].rgb;
})";

// Each tone begins over a narrow soft edge: for 0.1 the step runs from 0.06 to 0.14, so a sun
// value of 0.05 is wholly in shade. The floor of 0.001 avoids dividing by zero for an outline's
// normal.
constexpr const char* FragmentShader = R"(
in vec3 normal;
flat in vec3 paint;
out vec4 pixel;

const vec3 ToSun = normalize(vec3(-0.5, 0.7, -0.55));
const vec3 ToRimLight = normalize(vec3(0.8, 0.3, 0.5));
const vec3 Shade = vec3(0.62, 0.62, 0.8);

float Past(float edge, float value)
{
    return smoothstep(edge - 0.04, edge + 0.04, value);
}

void main()
{
    float reach = length(normal);
    vec3 facing = normal / max(reach, 0.001);
    float sun = dot(facing, ToSun);
    vec3 toned = mix(paint * Shade, paint, Past(0.1, sun)) + (paint * 0.16 + 0.06) * Past(0.82, sun);
    toned += vec3(0.16, 0.22, 0.26) * Past(0.42, dot(facing, ToRimLight));
    pixel = vec4(reach > 0.001 ? toned : paint, 1.0);
})";

} // namespace

ToonPass::ToonPass() : _program(VertexShader, FragmentShader) {}

void ToonPass::Draw(const DrawList& list, std::span<const std::size_t> meshes, DrawCounts& counts)
{
    _program.Use();
    glUniform4fv(_program.Find("view"), 1, &MapToClipSpace(list.GetView())[0]);
    glUniform1f(_program.Find("tilt"), list.GetTilt());
    const GLint bones = _program.Find("bones");
    const GLint paints = _program.Find("paints");
    const GLint outline = _program.Find("outline");
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW); // Because z runs into the screen.

    for (const std::size_t index : meshes) {
        const DrawList::Mesh& mesh = list.GetMeshes()[index];
        Bind(*mesh.model);
        const std::span<const Mat4> matrices = list.GetBones(mesh);
        // This reads from the first matrix on, so a mesh needs at least one bone, and at most the
        // 24 that the shader holds.
        glUniformMatrix4fv(bones, GLsizei(matrices.size()), GL_FALSE, &matrices.front()[0].x);
        glUniform4fv(paints, GLsizei(mesh.palette.size()), &mesh.palette.front().r);

        glCullFace(GL_BACK);
        // A width of 0 must be set again here, since the mesh before may have left its outline in
        // the uniform.
        glUniform4f(outline, 0, 0, 0, 0);
        glDrawElements(GL_TRIANGLES, GLsizei(mesh.model->GetIndices().size()), GL_UNSIGNED_SHORT, nullptr);
        counts.Add(mesh.model->GetIndices().size());
        if (mesh.outlineWidth > 0) {
            // Only the copy's inner far side is left, which the depth test hides behind the model
            // except around its edge.
            glCullFace(GL_FRONT);
            glUniform4f(outline, mesh.outlineColor.r, mesh.outlineColor.g, mesh.outlineColor.b, mesh.outlineWidth);
            // The count starts at the first index, so the model must keep its outlined triangles
            // ahead of the others.
            glDrawElements(GL_TRIANGLES, GLsizei(mesh.model->CountOutlinedIndices()), GL_UNSIGNED_SHORT, nullptr);
            counts.Add(mesh.model->CountOutlinedIndices());
        }
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void ToonPass::Bind(const Model& model)
{
    const auto [entry, isNew] = _buffers.try_emplace(&model);
    glBindVertexArray(entry->second.layout);
    if (!isNew)
        return;

    const auto fill = [](GLenum kind, GLuint buffer, const auto& data) {
        glBindBuffer(kind, buffer);
        glBufferData(kind, GLsizeiptr(std::span(data).size_bytes()), data.data(), GL_STATIC_DRAW);
    };
    fill(GL_ARRAY_BUFFER, entry->second.vertices, model.GetVertices());
    // The vertex array records this binding, so it has to be bound before.
    fill(GL_ELEMENT_ARRAY_BUFFER, entry->second.indices, model.GetIndices());
    DescribeVertex({3, 3, 3, 2});
}

} // namespace Engine::Gl
