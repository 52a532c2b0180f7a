#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Services {

/// How a store review operation ended.
enum class ReviewErrorCode {
    NoError,
    StoreNotFound,      ///< The device has no store that takes reviews, or one too old to.
    NetworkUnavailable, ///< The store could not be reached.
    InvalidRequest,     ///< The review flow was unknown to the store, or had been launched already.
    InternalError,      ///< The store failed on its side.
};

/// The code as the log writes it.
std::string_view GetName(ReviewErrorCode code);

/// A review flow that the store is ready to present, from a request that succeeded. It may be launched once.
struct ReviewInfo {
    std::uint64_t id = 0;
};

/// A store operation under way. The store answers on the main thread, at a later frame; until then it is not done.
struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
};

struct ReviewRequest : ReviewOperation {
    ReviewInfo reviewInfo; ///< Only when it succeeded.
};

/// The store's in-app review. A publisher's own derives from it; how the review is presented is the store's.
class StoreReview {
public:
    using Factory = std::function<std::unique_ptr<StoreReview>()>;

    virtual ~StoreReview() = default;

    virtual std::shared_ptr<const ReviewRequest> RequestReviewFlow() = 0;
    /// Done once the player has finished with the review, or the store has decided not to show it.
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& reviewInfo) = 0;

    /// Which store the game talks to, chosen before the game starts. Unless a program chooses, it is the local one,
    /// which always succeeds.
    static void Use(Factory make) { Choice() = std::move(make); }
    static std::unique_ptr<StoreReview> Make();

private:
    static Factory& Choice();
};

} // namespace Services
