#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Listed.h"

namespace Engine {

/// Something that cameras see while it is active.
class Drawable : public Listed<Drawable> {
public:
    virtual void Draw(DrawList& list) const = 0;
};

} // namespace Engine
