#pragma once

#include "Services/Inbox.h"
#include "Services/Review/StoreReview.h"

#include <set>

namespace Services {

/// The store review on a machine without a store. Each operation answers at the next frame, as its plan says; a
/// review that it "presents" is only a line in the log. A flow is launched at most once, and only one it handed out.
class LocalStoreReview final : public StoreReview {
public:
    /// What each operation answers. Any code but `NoError` fails the operation with it.
    struct Plan {
        ReviewErrorCode request = ReviewErrorCode::NoError;
        ReviewErrorCode launch = ReviewErrorCode::NoError;
    };

    LocalStoreReview() = default;
    explicit LocalStoreReview(Plan plan) : _plan(plan) {}

    std::shared_ptr<const ReviewRequest> RequestReviewFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& reviewInfo) override;

private:
    Plan _plan;
    std::uint64_t _lastId = 0;
    std::set<std::uint64_t> _ready; ///< Flows handed out and not yet launched.
    Inbox _inbox;
};

} // namespace Services
