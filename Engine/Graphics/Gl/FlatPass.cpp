#include "Engine/Graphics/Gl/FlatPass.h"

#include <algorithm>

namespace Engine::Gl {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform vec4 view;
out vec2 uv;
out vec4 color;

void main()
{
    gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
    uv = cornerUv;
    color = cornerColor;
})";

constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;

void main()
{
    pixel = texture(picture, uv) * color;
})";

constexpr std::array QuadCorners{0, 1, 2, 0, 2, 3};

} // namespace

FlatPass::FlatPass() : _program(VertexShader, FragmentShader)
{
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    DescribeVertex({2, 2, 4});
}

void FlatPass::Prepare(std::span<const DrawList::Flat> flats, const Rect& view)
{
    _vertices.clear();
    for (const DrawList::Flat& flat : flats) {
        for (const int corner : QuadCorners)
            _vertices.push_back(flat.quad[corner]);
    }
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(_vertices).size_bytes()), _vertices.data(), GL_STREAM_DRAW);

    _program.Use();
    glUniform4fv(_program.Find("view"), 1, &MapToClipSpace(view)[0]);
}

void FlatPass::DrawWith(GLuint texture, std::span<const DrawList::Flat> flats, const Rect& view, DrawCounts& counts)
{
    Prepare(flats, view);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(_vertices.size()));
    counts.Add(_vertices.size());
    glDisable(GL_BLEND);
}

bool FlatPass::Draw(std::span<const DrawList::Flat> flats, const Rect& view, TextureCache& textures, DrawCounts& counts,
                    bool blends, Pictures pictures)
{
    Prepare(flats, view);
    if (blends)
        glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    bool whole = true;
    for (auto first = flats.begin(); first != flats.end();) {
        const auto end = std::find_if(first, flats.end(), [&](const auto& flat) { return flat.paint != first->paint; });
        const bool ready =
            pictures == Pictures::Wait ? textures.Get(first->paint) != 0 : textures.GetWhenReady(first->paint) != 0;
        if (ready) {
            const auto corners = std::size_t(end - first) * QuadCorners.size();
            glDrawArrays(GL_TRIANGLES, GLint(std::size_t(first - flats.begin()) * QuadCorners.size()),
                         GLsizei(corners));
            counts.Add(corners);
        }
        whole = whole && ready;
        first = end;
    }
    glDisable(GL_BLEND);
    return whole;
}

} // namespace Engine::Gl
