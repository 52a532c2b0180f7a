#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Gl/Objects.h"

#include <list>

namespace Engine::Gl {

/// The texture for each paint in use, made when it is first asked for.
class TextureCache {
public:
    /// Binds it too.
    GLuint Get(const Paint& paint);
    /// Frees those whose source is gone.
    void Sweep();
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        Paint paint;
        Ref<const Referable> identity;
        Texture texture;
    };

    std::list<Entry> _entries;
};

} // namespace Engine::Gl
