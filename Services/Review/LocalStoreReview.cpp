/*
 * Plays the store's part from a fixed plan: the outcome is settled during the call, and the inbox
 * writes it into the shared operation at a later frame.
 */
#include "Services/Review/LocalStoreReview.h"

#include "Engine/Core/Log.h"

namespace Services {

std::shared_ptr<const ReviewRequest> LocalStoreReview::RequestReviewFlow()
{
    auto request = std::make_shared<ReviewRequest>();
    const ReviewErrorCode error = _plan.request;
    // Handed-out flows count from 1, so the 0 of a failed request never launches.
    std::uint64_t id = 0;
    if (error == ReviewErrorCode::NoError) {
        id = ++_lastId;
        _ready.insert(id);
    }
    _inbox.Post([request, error, id] {
        request->error = error;
        request->reviewInfo.id = id;
        request->isDone = true;
    });
    return request;
}

std::shared_ptr<const ReviewOperation> LocalStoreReview::LaunchReviewFlow(const ReviewInfo& reviewInfo)
{
    auto launch = std::make_shared<ReviewOperation>();
    // Erasing uses the flow up even when the plan fails the launch.
    ReviewErrorCode error = _ready.erase(reviewInfo.id) == 0 ? ReviewErrorCode::InvalidRequest : _plan.launch;
    if (error == ReviewErrorCode::NoError)
        Engine::Log::Info("Store review shown");
    _inbox.Post([launch, error] {
        launch->error = error;
        launch->isDone = true;
    });
    return launch;
}

} // namespace Services
