#pragma once
// The store's in-app review flow: request, then launch with the result.

#include "platform/promise/Promise.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::services::review {

enum class ReviewErrorCode : int {
    NoError = 0,
    StoreNotAvailable = 1,
    InvalidRequest = 2,
    NetworkError = 3,
    InternalError = 4,
};
std::string_view ToName(ReviewErrorCode code);

// The store's handle of one requested flow.
struct ReviewInfo {
    std::string FlowId;
};

struct ReviewRequest {
    ReviewErrorCode Error = ReviewErrorCode::NoError;
    // Empty when the store gave no flow.
    std::optional<ReviewInfo> Info;
};

class IReviewClient {
public:
    virtual ~IReviewClient() = default;
    virtual platform::promise::Promise<ReviewRequest> RequestReviewFlow() = 0;
    virtual platform::promise::Promise<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

// Answers at once with the outcome set here.
class LocalReviewClient final : public IReviewClient {
public:
    platform::promise::Promise<ReviewRequest> RequestReviewFlow() override;
    platform::promise::Promise<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) override;

    ReviewErrorCode RequestError = ReviewErrorCode::NoError;
    bool EmptyResult = false;
    ReviewErrorCode LaunchError = ReviewErrorCode::NoError;
    int Requests = 0;
    int Launches = 0;
};

}  // namespace platform::services::review
