#include "Engine/Graphics/Gl/TextureCache.h"

namespace Engine::Gl {
namespace {

Bitmap Rasterise(const Paint& paint)
{
    if (paint.source)
        return paint.source->Rasterise(paint.density);
    Bitmap white({1, 1});
    white.At(0, 0) = glm::u8vec4{255};
    return white;
}

} // namespace

GLuint TextureCache::Get(const Paint& paint)
{
    for (const Entry& entry : _entries) {
        // A new source may have been given the address of one that is gone.
        if (entry.paint == paint && !entry.identity.IsExpired()) {
            glBindTexture(GL_TEXTURE_2D, entry.texture);
            return entry.texture;
        }
    }

    const Bitmap bitmap = Rasterise(paint);
    Entry& entry = _entries.emplace_back();
    entry.paint = paint;
    entry.identity = paint.source ? paint.source->GetIdentity() : nullptr;
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, paint.repeats.x ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, paint.repeats.y ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return entry.texture;
}

void TextureCache::Sweep()
{
    _entries.remove_if([](const Entry& entry) { return entry.identity.IsExpired(); });
}

} // namespace Engine::Gl
