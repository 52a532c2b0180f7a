/*
 * Names the error codes and makes the store review from the program's factory or, without one, the
 * local store.
 */
#include "Services/Review/StoreReview.h"

#include "Services/Review/LocalStoreReview.h"

namespace Services {

std::string_view GetName(ReviewErrorCode code)
{
    switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::StoreNotFound: return "StoreNotFound";
    case ReviewErrorCode::NetworkUnavailable: return "NetworkUnavailable";
    case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    case ReviewErrorCode::InternalError: return "InternalError";
    }
    // Reached only by a number cast to the type that matches no code.
    return "Unknown";
}

StoreReview::Factory& StoreReview::Choice()
{
    // Empty until `Use` fills it, which `Make` tests for.
    static Factory choice;
    return choice;
}

std::unique_ptr<StoreReview> StoreReview::Make()
{
    return Choice() ? Choice()() : std::make_unique<LocalStoreReview>();
}

} // namespace Services
