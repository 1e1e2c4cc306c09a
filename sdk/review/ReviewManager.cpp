#include "sdk/review/ReviewManager.h"

#include <algorithm>
#include <string_view>

namespace sdk::review {
namespace {

template <class T>
engine::Task<T> AnswerLater(T answer, int frames) {
    co_await engine::DelayFrames(std::max(1, frames));
    co_return answer;
}

constexpr ReviewErrorCode kCodes[] = {ReviewErrorCode::NoError,
                                      ReviewErrorCode::PlayStoreNotFound,
                                      ReviewErrorCode::NetworkError,
                                      ReviewErrorCode::ErrorRequestingFlow,
                                      ReviewErrorCode::ErrorLaunchingFlow,
                                      ReviewErrorCode::InternalError};

}  // namespace

const char* ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::NetworkError: return "NetworkError";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
        case ReviewErrorCode::InternalError: return "InternalError";
    }
    return "InternalError";
}

std::optional<ReviewErrorCode> ReviewErrorCodeFromString(std::string_view name) {
    for (const auto code : kCodes)
        if (name == ToString(code)) return code;
    return std::nullopt;
}

engine::Task<ReviewFlowRequest> ReviewManager::RequestReviewFlow() {
    ++requests_;
    ReviewFlowRequest answer{requestOutcome, std::nullopt};
    if (requestOutcome == ReviewErrorCode::NoError && !requestGivesNoInfo) answer.info = ReviewInfo{requests_};
    return AnswerLater(answer, answerFrames);
}

engine::Task<ReviewErrorCode> ReviewManager::LaunchReviewFlow(ReviewInfo) {
    ++launches_;
    return AnswerLater(launchOutcome, answerFrames);
}

}  // namespace sdk::review
