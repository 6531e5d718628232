/*
 * Answers both steps of the review flow with promises already resolved from the client's public
 * fields, and counts the calls.
 */
#include "platform/services/review/ReviewClient.h"

namespace platform::services::review {

std::string_view ToName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::StoreNotAvailable: return "StoreNotAvailable";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
        case ReviewErrorCode::NetworkError: return "NetworkError";
        case ReviewErrorCode::InternalError: return "InternalError";
    }
    // Reached only by a value outside the enum, such as a cast 9.
    return "Unknown";
}

platform::promise::Promise<ReviewRequest> LocalReviewClient::RequestReviewFlow() {
    ++Requests;
    ReviewRequest request;
    request.Error = RequestError;
    // With EmptyResult set, Info stays empty while Error is still NoError, so a caller has to test
    // both.
    if (RequestError == ReviewErrorCode::NoError && !EmptyResult) {
        // Requests was raised above, so the first flow is "local-flow-1".
        request.Info = ReviewInfo{"local-flow-" + std::to_string(Requests)};
    }
    return platform::promise::Promise<ReviewRequest>::Resolved(std::move(request));
}

platform::promise::Promise<ReviewErrorCode> LocalReviewClient::LaunchReviewFlow(const ReviewInfo&) {
    ++Launches;
    return platform::promise::Promise<ReviewErrorCode>::Resolved(LaunchError);
}

}  // namespace platform::services::review
