#pragma once
// One HTTP GET on a worker thread, with one limit for the whole request
// (connect, send and the full answer). The main loop polls Finished(); past
// the limit the request is aborted and reported as timed out. Destroying the
// request aborts it and joins the worker: an answer being read ends at once,
// a connect at the limit (keep it short), a name lookup at the resolver's.
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace DunroFramework {

class HttpGetRequest {
public:
    // `url`: "http://host[:port][/path]". The request starts at once.
    HttpGetRequest(const std::string& url, std::chrono::milliseconds timeout);
    ~HttpGetRequest();
    HttpGetRequest(const HttpGetRequest&) = delete;
    HttpGetRequest& operator=(const HttpGetRequest&) = delete;

    // True once the answer is in, the request failed, or the limit passed
    // (which aborts it).
    bool Finished();
    // After Finished: whether a response with a 2xx status came back, and
    // otherwise what went wrong.
    bool Succeeded() const;
    std::string Error() const;

private:
    struct State;
    void Abort(const std::string& reason);

    std::shared_ptr<State> state;
    std::chrono::steady_clock::time_point deadline;
    std::thread worker;
};

}  // namespace DunroFramework
