#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {

class CancellationSource;

/// Tells a waiting sequence whether it is still wanted. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancelled() const { return _source.IsExpired(); }

private:
    friend class CancellationSource;
    explicit CancellationToken(Ref<const Referable> source) : _source(source) {}

    Ref<const Referable> _source;
};

/// Hands out tokens. They are cancelled by `Cancel`, and when the source is gone.
class CancellationSource final : private Referable {
public:
    CancellationToken GetToken() const { return CancellationToken(static_cast<const Referable*>(this)); }
    /// Cancels the tokens handed out so far. Later ones start afresh.
    void Cancel() { InvalidateRefs(); }
};

} // namespace Engine
