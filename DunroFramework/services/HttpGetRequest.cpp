#include "DunroFramework/services/HttpGetRequest.h"

#include <httplib.h>

namespace DunroFramework {

struct HttpGetRequest::State {
    std::mutex mutex;
    std::unique_ptr<httplib::Client> client;
    std::atomic<bool> done{false};
    bool succeeded = false;
    std::string error;

    void Finish(bool ok, std::string why) {
        std::lock_guard lock(mutex);
        if (done.load()) return;
        succeeded = ok;
        error = std::move(why);
        done.store(true);
    }
};

namespace {

// Splits "http://host:port/path" into the scheme-host-port part and the path.
bool SplitUrl(const std::string& url, std::string& origin, std::string& path) {
    const std::string scheme = "http://";
    if (url.compare(0, scheme.size(), scheme) != 0 || url.size() == scheme.size()) return false;
    const std::size_t slash = url.find('/', scheme.size());
    origin = url.substr(0, slash);
    path = slash == std::string::npos ? "/" : url.substr(slash);
    return true;
}

}  // namespace

HttpGetRequest::HttpGetRequest(const std::string& url, std::chrono::milliseconds timeout)
    : state(std::make_shared<State>()), deadline(std::chrono::steady_clock::now() + timeout) {
    std::string origin, path;
    if (!SplitUrl(url, origin, path)) {
        state->Finish(false, "not a plain HTTP address: \"" + url + "\"");
        return;
    }
    state->client = std::make_unique<httplib::Client>(origin);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(timeout - seconds);
    state->client->set_connection_timeout(seconds.count(), micros.count());
    state->client->set_read_timeout(seconds.count(), micros.count());
    state->client->set_write_timeout(seconds.count(), micros.count());
    worker = std::thread([s = state, path, limit = deadline] {
        httplib::Result result = s->client->Get(path);
        // The library's own read limit can fire a moment before the main
        // loop's deadline check: past the deadline, it is the time-out.
        if (!result && std::chrono::steady_clock::now() >= limit) s->Finish(false, "timed out");
        else if (!result) s->Finish(false, httplib::to_string(result.error()));
        else if (result->status < 200 || result->status > 299)
            s->Finish(false, "HTTP status " + std::to_string(result->status));
        else s->Finish(true, "");
    });
}

HttpGetRequest::~HttpGetRequest() {
    // Joined, never left running: a check still going at quit would otherwise
    // outlive the game into static destruction. The abort cuts a request in
    // flight at once; a connect still going ends at the request's limit.
    Abort("aborted");
    if (worker.joinable()) worker.join();
}

bool HttpGetRequest::Finished() {
    if (state->done.load()) return true;
    if (std::chrono::steady_clock::now() < deadline) return false;
    Abort("timed out");
    return true;
}

void HttpGetRequest::Abort(const std::string& reason) {
    // Marked first, so a late answer cannot turn the abort into a success.
    state->Finish(false, reason);
    if (state->client) state->client->stop();
}

bool HttpGetRequest::Succeeded() const {
    std::lock_guard lock(state->mutex);
    return state->done.load() && state->succeeded;
}

std::string HttpGetRequest::Error() const {
    std::lock_guard lock(state->mutex);
    return state->error;
}

}  // namespace DunroFramework
