#pragma once
// One HTTP GET on a worker thread, with one limit for the whole request (the
// name lookup, the connect, the send and the full answer), never more than
// `Limit`. The main loop polls Finished(); past the limit the request is
// aborted and reported as timed out.
//
// Destroying the request never holds the caller for long: a connect or an
// answer in flight is cut at once and the worker joined; a worker still in a
// name lookup, which nothing can interrupt, is waited for `AbortGrace` and
// then let go. It ends when the resolver gives up, connects nowhere, and
// touches nothing but the state it shares with the request.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace DunroFramework {

class HttpGetRequest {
public:
    static constexpr std::chrono::milliseconds Limit{5000};
    static constexpr std::chrono::milliseconds AbortGrace{500};

    // Turns a host name into a numeric address; false with the reason when
    // it cannot. Runs on the worker thread.
    using Resolver = std::function<bool(const std::string& host, std::string& address, std::string& error)>;
    // The system's resolver (getaddrinfo), first address found.
    static bool ResolveHost(const std::string& host, std::string& address, std::string& error);

    // `url`: "http://host[:port][/path]". The request starts at once; a
    // `timeout` over `Limit` is cut to it.
    HttpGetRequest(const std::string& url, std::chrono::milliseconds timeout = Limit, Resolver resolve = ResolveHost);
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
    static void Run(State& s, Resolver& resolve, const std::string& path,
                    std::chrono::steady_clock::time_point deadline);
    void Abort(const std::string& reason);

    std::shared_ptr<State> state;
    std::chrono::steady_clock::time_point deadline;
    std::thread worker;
};

}  // namespace DunroFramework
