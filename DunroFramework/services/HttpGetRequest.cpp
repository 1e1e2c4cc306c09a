#include "DunroFramework/services/HttpGetRequest.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>

#include <httplib.h>

namespace DunroFramework {

// Shared by the request and its worker: whichever goes last frees it, so a
// worker let go at destruction never reaches freed memory.
struct HttpGetRequest::State {
    std::mutex mutex;
    std::condition_variable workerEnded;
    bool ended = false;
    std::unique_ptr<httplib::Client> client;
    // A duplicate of the request's socket while it is open: shutting it down
    // cuts a connect or a read at once, from any thread, without waiting for
    // the library's own lock (held through the connect). Being our own
    // descriptor, its number cannot be reused by another file meanwhile.
    int liveSocket = -1;
    std::atomic<bool> done{false};
    std::atomic<bool> resolving{true};
    std::string host;
    std::chrono::milliseconds limit{0};
    bool succeeded = false;
    std::string error;

    ~State() {
        if (liveSocket >= 0) ::close(liveSocket);
    }

    void Finish(bool ok, std::string why) {
        std::lock_guard lock(mutex);
        if (done.load()) return;
        succeeded = ok;
        error = std::move(why);
        done.store(true);
    }

    std::string TimedOut() const {
        std::string text = "timed out after " + std::to_string(limit.count()) + " ms";
        if (resolving.load()) text += " looking up the host name \"" + host + "\"";
        return text;
    }
};

namespace {

// Splits "http://host:port/path" into the scheme-host-port part, the host
// (without the brackets of an IPv6 literal) and the path.
bool SplitHttpUrl(const std::string& url, std::string& origin, std::string& host, std::string& path) {
    const std::string scheme = "http://";
    if (url.compare(0, scheme.size(), scheme) != 0 || url.size() == scheme.size()) return false;
    const std::size_t slash = url.find('/', scheme.size());
    origin = url.substr(0, slash);
    path = slash == std::string::npos ? "/" : url.substr(slash);
    const std::string authority = origin.substr(scheme.size());
    if (authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos) return false;
        host = authority.substr(1, close - 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    return !host.empty();
}

constexpr std::chrono::milliseconds LibraryLimitMargin{50};

void SetHttpTimeouts(httplib::Client& client, std::chrono::milliseconds left) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(left - seconds);
    client.set_connection_timeout(seconds.count(), micros.count());
    client.set_read_timeout(seconds.count(), micros.count());
    client.set_write_timeout(seconds.count(), micros.count());
}

}  // namespace

void HttpGetRequest::Run(State& s, Resolver& resolve, const std::string& path,
                         std::chrono::steady_clock::time_point deadline) {
    std::string address, why;
    if (!resolve(s.host, address, why)) {
        s.Finish(false, "cannot look up the host name \"" + s.host + "\": " + why);
        return;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) s.Finish(false, s.TimedOut());
    if (s.done.load()) return;  // aborted or timed out while looking up: no connect
    s.resolving.store(false);
    // The connect and every read get what is left of the limit and a little
    // more: the worker ends by the deadline even when nobody aborts it, and
    // the main loop's own check at the deadline comes first.
    SetHttpTimeouts(*s.client, left + LibraryLimitMargin);
    s.client->set_hostname_addr_map({{s.host, address}});
    s.client->set_socket_options([&s](int socket) {
        std::lock_guard lock(s.mutex);
        if (s.liveSocket >= 0) ::close(s.liveSocket);
        s.liveSocket = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
        // Aborted between the check above and the connect: cut it now.
        if (s.done.load() && s.liveSocket >= 0) ::shutdown(s.liveSocket, SHUT_RDWR);
    });
    httplib::Result result = s.client->Get(path);
    {
        std::lock_guard lock(s.mutex);
        if (s.liveSocket >= 0) ::close(s.liveSocket);
        s.liveSocket = -1;
    }
    // Past the deadline a failure is the time-out, whether the library's
    // limit or the main loop's abort noticed it first.
    if (!result && std::chrono::steady_clock::now() >= deadline) s.Finish(false, s.TimedOut());
    else if (!result) s.Finish(false, httplib::to_string(result.error()));
    else if (result->status < 200 || result->status > 299)
        s.Finish(false, "HTTP status " + std::to_string(result->status));
    else s.Finish(true, "");
}

bool HttpGetRequest::ResolveHost(const std::string& host, std::string& address, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int code = ::getaddrinfo(host.c_str(), nullptr, &hints, &found); code != 0) {
        error = ::gai_strerror(code);
        return false;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, ::freeaddrinfo);
    char text[INET6_ADDRSTRLEN] = {};
    const void* bytes = nullptr;
    if (found->ai_family == AF_INET) bytes = &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    else if (found->ai_family == AF_INET6) bytes = &reinterpret_cast<const sockaddr_in6*>(found->ai_addr)->sin6_addr;
    if (!bytes || !::inet_ntop(found->ai_family, bytes, text, sizeof text)) {
        error = "no usable address";
        return false;
    }
    address = text;
    return true;
}

HttpGetRequest::HttpGetRequest(const std::string& url, std::chrono::milliseconds timeout, Resolver resolve)
    : state(std::make_shared<State>()) {
    state->limit = std::min(timeout, Limit);
    deadline = std::chrono::steady_clock::now() + state->limit;
    std::string origin, path;
    if (!SplitHttpUrl(url, origin, state->host, path)) {
        state->Finish(false, "not a plain HTTP address: \"" + url + "\"");
        return;
    }
    state->client = std::make_unique<httplib::Client>(origin);
    worker = std::thread([s = state, path, limit = deadline, resolve = std::move(resolve)]() mutable {
        Run(*s, resolve, path, limit);
        std::lock_guard lock(s->mutex);
        s->ended = true;
        s->workerEnded.notify_all();
    });
}

HttpGetRequest::~HttpGetRequest() {
    // Never left running unowned into static destruction, never waited for
    // past the grace: the abort cuts a connect or an answer in flight at
    // once, so that worker is joined; one still in a name lookup is let go.
    Abort("aborted");
    if (!worker.joinable()) return;
    bool ended = false;
    {
        std::unique_lock lock(state->mutex);
        ended = state->workerEnded.wait_for(lock, AbortGrace, [this] { return state->ended; });
    }
    if (ended) worker.join();
    else worker.detach();
}

bool HttpGetRequest::Finished() {
    if (state->done.load()) return true;
    if (std::chrono::steady_clock::now() < deadline) return false;
    Abort(state->TimedOut());
    return true;
}

void HttpGetRequest::Abort(const std::string& reason) {
    // Marked first, so a late answer cannot turn the abort into a success.
    state->Finish(false, reason);
    std::lock_guard lock(state->mutex);
    if (state->liveSocket >= 0) ::shutdown(state->liveSocket, SHUT_RDWR);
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
