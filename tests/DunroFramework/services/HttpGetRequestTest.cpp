// A request that cannot get through: a listener whose queue is full (the
// connect hangs) and a name lookup that hangs. Either fails at its limit
// with a clear error, and destroying the request mid-way returns at once
// without the worker touching freed state after.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "DunroFramework/services/HttpGetRequest.h"

namespace {

using namespace std::chrono_literals;
using DunroFramework::HttpGetRequest;

// A loopback listener with a backlog of none, filled by one connection it
// never accepts: the kernel drops every later connection attempt, so a
// connect to it hangs as to a host that does not answer.
class FullListener {
public:
    FullListener() {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener, 0) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port = ntohs(address.sin_port);
        filler = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) port = 0;
    }
    ~FullListener() {
        if (filler >= 0) ::close(filler);
        if (listener >= 0) ::close(listener);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    int port = 0;

private:
    int listener = -1;
    int filler = -1;
};

// A name lookup that blocks until released; shared with the worker, so its
// count of owners tells when the worker has let go of it.
struct HangingLookup {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;

    static HttpGetRequest::Resolver For(const std::shared_ptr<HangingLookup>& gate) {
        return [gate](const std::string&, std::string& address, std::string&) {
            std::unique_lock lock(gate->mutex);
            gate->entered = true;
            gate->changed.notify_all();
            gate->changed.wait(lock, [&] { return gate->released; });
            address = "127.0.0.1";
            return true;
        };
    }
    void WaitEntered() {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, 5s, [this] { return entered; });
    }
    void Release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
};

// From `start`, taken before the request is made (it starts on construction).
std::chrono::steady_clock::duration HttpRequestRunTime(
    HttpGetRequest& request, std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now()) {
    while (!request.Finished() && std::chrono::steady_clock::now() - start < 10s) std::this_thread::sleep_for(5ms);
    return std::chrono::steady_clock::now() - start;
}

// Waits (bounded) until only the test holds the lookup: the worker is gone.
bool HttpWorkerLetGo(const std::shared_ptr<HangingLookup>& gate) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (gate.use_count() > 1 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
    return gate.use_count() == 1;
}

// A request with `limit` to a listener whose backlog is full: it fails with
// `error` no sooner than `atLeast` and before `under`.
void ExpectAHangingConnectToTimeOut(std::chrono::milliseconds limit, std::chrono::milliseconds atLeast,
                                    std::chrono::milliseconds under, const std::string& error) {
    FullListener silent;
    ASSERT_NE(silent.port, 0);
    const auto start = std::chrono::steady_clock::now();
    HttpGetRequest request(silent.Url(), limit);
    const auto took = HttpRequestRunTime(request, start);
    EXPECT_GE(took, atLeast);
    EXPECT_LT(took, under);
    EXPECT_FALSE(request.Succeeded());
    EXPECT_EQ(request.Error(), error);
}

TEST(HttpGetRequestStuck, AConnectThatHangsFailsAtTheLimit) {
    ExpectAHangingConnectToTimeOut(300ms, 300ms, 3s, "timed out after 300 ms");
}

TEST(HttpGetRequestStuck, ANameLookupThatHangsFailsAtTheLimitAndSaysSo) {
    auto gate = std::make_shared<HangingLookup>();
    {
        const auto start = std::chrono::steady_clock::now();
        HttpGetRequest request("http://probe.example:8080/x", 300ms, HangingLookup::For(gate));
        const auto took = HttpRequestRunTime(request, start);
        EXPECT_GE(took, 300ms);
        EXPECT_LT(took, 3s);
        EXPECT_EQ(request.Error(), "timed out after 300 ms looking up the host name \"probe.example\"");
    }
    // The lookup answering after the request is gone connects nowhere and
    // frees the shared state on the worker.
    gate->Release();
    EXPECT_TRUE(HttpWorkerLetGo(gate));
}

TEST(HttpGetRequestStuck, ALimitOverFiveSecondsIsCutToFive) {
    ExpectAHangingConnectToTimeOut(60s, 5s, 8s, "timed out after 5000 ms");
}

// Destroying a request at its full limit mid-connect or mid-lookup: the
// caller (the game quitting) is held no longer than the grace.
TEST(HttpGetRequestStuck, DestroyingItMidConnectReturnsPromptly) {
    FullListener silent;
    ASSERT_NE(silent.port, 0);
    auto request = std::make_unique<HttpGetRequest>(silent.Url());
    std::this_thread::sleep_for(100ms);  // into the connect
    EXPECT_FALSE(request->Finished());
    const auto start = std::chrono::steady_clock::now();
    request.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, HttpGetRequest::AbortGrace + 1s);
}

TEST(HttpGetRequestStuck, DestroyingItMidLookupReturnsPromptlyAndTheWorkerEndsAlone) {
    auto gate = std::make_shared<HangingLookup>();
    auto request =
        std::make_unique<HttpGetRequest>("http://probe.example/", HttpGetRequest::Limit, HangingLookup::For(gate));
    gate->WaitEntered();
    const auto start = std::chrono::steady_clock::now();
    request.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, HttpGetRequest::AbortGrace + 1s);
    gate->Release();
    EXPECT_TRUE(HttpWorkerLetGo(gate));
}

TEST(HttpGetRequestLookup, FailuresAndNumericHostsReadClearly) {
    HttpGetRequest refused("http://nowhere.example/", 1s, [](const std::string&, std::string&, std::string& error) {
        error = "Name or service not known";
        return false;
    });
    HttpRequestRunTime(refused);
    EXPECT_EQ(refused.Error(), "cannot look up the host name \"nowhere.example\": Name or service not known");

    HttpGetRequest notHttp("https://example.com/", 1s);
    EXPECT_TRUE(notHttp.Finished());
    EXPECT_EQ(notHttp.Error(), "not a plain HTTP address: \"https://example.com/\"");

    std::string address, error;
    ASSERT_TRUE(HttpGetRequest::ResolveHost("127.0.0.1", address, error)) << error;
    EXPECT_EQ(address, "127.0.0.1");
    ASSERT_TRUE(HttpGetRequest::ResolveHost("::1", address, error)) << error;
    EXPECT_EQ(address, "::1");
}

}  // namespace
