#include "Engine/Scene/AheadBranches.h"

#include <algorithm>

namespace Engine {

void AheadBranches::Add(const Object& branch)
{
    // A game that is never drawn, as in a test, would keep every branch it ever asked for.
    std::erase_if(_branches, [](const Ahead& ahead) { return !ahead.branch; });
    const auto found = std::ranges::find_if(_branches, [&](const Ahead& ahead) { return ahead.branch == &branch; });
    if (found == _branches.end())
        _branches.push_back({&branch});
    else
        found->shown = false;
}

void AheadBranches::Sweep()
{
    // While it opens it may be faded out still, and draw nothing: what it will show is wanted all the same.
    std::erase_if(_branches, [](Ahead& ahead) {
        if (!ahead.branch || (ahead.shown && !ahead.branch->IsActive()))
            return true;
        ahead.shown = ahead.shown || ahead.branch->IsActive();
        return false;
    });
}

} // namespace Engine
