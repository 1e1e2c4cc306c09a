#pragma once
// The simulated store-review SDK: a review flow is requested, then launched
// with the information the request gave. Both answer on a later frame with
// the scripted error code.
#include <optional>

#include "engine/base/Task.h"

namespace sdk::review {

enum class ReviewErrorCode {
    NoError,
    PlayStoreNotFound,
    NetworkError,
    ErrorRequestingFlow,
    ErrorLaunchingFlow,
    InternalError
};
const char* ToString(ReviewErrorCode code);
// The code of a name as ToString gives it; nullopt for an unknown name.
std::optional<ReviewErrorCode> ReviewErrorCodeFromString(std::string_view name);

struct ReviewInfo {
    int flowId = 0;
};

struct ReviewFlowRequest {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> info;  // absent on error, or when scripted so
};

class ReviewManager {
public:
    ReviewErrorCode requestOutcome = ReviewErrorCode::NoError;
    ReviewErrorCode launchOutcome = ReviewErrorCode::NoError;
    bool requestGivesNoInfo = false;
    int answerFrames = 1;

    engine::Task<ReviewFlowRequest> RequestReviewFlow();
    engine::Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info);

    int requestsMade() const { return requests_; }
    int launchesMade() const { return launches_; }

private:
    int requests_ = 0;
    int launches_ = 0;
};

}  // namespace sdk::review
