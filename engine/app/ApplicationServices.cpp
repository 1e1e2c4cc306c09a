// What the application offers beyond its life cycle: opening web addresses,
// the platform, the version and the wall clock.
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/app/Application.h"
#include "engine/base/Log.h"

extern char** environ;

namespace engine {
namespace {

struct ServicesState {
    std::string opener = "xdg-open";
    std::string version = "1.0";
    std::function<std::chrono::system_clock::time_point()> clock;
    std::vector<pid_t> openers;
};

ServicesState& ServicesGlobals() {
    static ServicesState s;
    return s;
}

void ReapFinished() {
    auto& openers = ServicesGlobals().openers;
    std::erase_if(openers, [](pid_t pid) {
        int status = 0;
        return ::waitpid(pid, &status, WNOHANG) != 0;  // done, or not ours any more
    });
}

// Only web pages and mail: an address from content or a remote config must
// not make the opener run a file, a script or another program's handler.
bool OpenableScheme(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

}  // namespace

bool Application::OpenURL(std::string_view url) {
    ReapFinished();
    const std::string text(url);
    const bool control = std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    if (text.empty() || text.front() == '-' || control || !OpenableScheme(text)) {
        // A leading '-' would reach the opener as an option.
        Log::Error("Application: refused to open the address \"" + text + "\"");
        return false;
    }
    ServicesState& s = ServicesGlobals();
    std::string program = s.opener;
    char* argv[] = {program.data(), const_cast<char*>(text.c_str()), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error("Application: cannot start \"" + program + "\" to open \"" + text + "\": " + std::strerror(error));
        return false;
    }
    s.openers.push_back(pid);
    return true;
}

void Application::SetUrlOpener(std::string program) {
    ServicesGlobals().opener = program.empty() ? "xdg-open" : std::move(program);
}

std::vector<int> Application::WaitForUrlOpeners() {
    std::vector<int> statuses;
    for (pid_t pid : ServicesGlobals().openers) {
        int status = 0;
        pid_t r;
        do r = ::waitpid(pid, &status, 0);
        while (r < 0 && errno == EINTR);
        if (r == pid) statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    ServicesGlobals().openers.clear();
    return statuses;
}

std::string Application::platformName() {
    utsname u{};
    if (::uname(&u) == 0 && u.sysname[0]) return u.sysname;
    return "Unknown";
}

const std::string& Application::version() { return ServicesGlobals().version; }
void Application::SetVersion(std::string version) { ServicesGlobals().version = std::move(version); }

std::chrono::system_clock::time_point Application::systemTime() {
    return ServicesGlobals().clock ? ServicesGlobals().clock() : std::chrono::system_clock::now();
}

void Application::SetSystemTimeSource(std::function<std::chrono::system_clock::time_point()> source) {
    ServicesGlobals().clock = std::move(source);
}

long Application::localUtcOffset(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    if (!::localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

void Application::ResetServices() {
    ServicesState& s = ServicesGlobals();
    s.opener = "xdg-open";
    s.version = "1.0";
    s.clock = nullptr;
    // Openers still running stay listed, so they are reaped later.
}

}  // namespace engine
