#pragma once
// Addressable assets: loaded asynchronously by key, found by key or label,
// shared and reference-counted. Keys and labels are looked up in a catalogue;
// a key never becomes a file path. Catalogue entries either read a content
// file (through a reader registered for the asset's type) or come from a
// factory added in code.
//
// Loads complete on a later frame (Tick, called by the frame driver before
// the task scheduler). Every request for a key and type that is loading or
// loaded shares that one load and holds one reference; releasing the last
// reference unloads the asset (it is destroyed). A failed load is dropped at
// once, so the next request loads again. Tests can slow loads down and
// inject failures.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Fwd.h"
#include "engine/base/Object.h"
#include "engine/base/Task.h"

namespace engine {

class AssetLoadException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A reference to an addressable asset by its catalogue guid (the form that
// authored content stores).
struct AssetReference {
    std::string assetGUID;
    bool RuntimeKeyIsValid() const { return !assetGUID.empty(); }
    const std::string& RuntimeKey() const { return assetGUID; }
    std::string ToString() const { return "[" + assetGUID + "]"; }
    friend bool operator==(const AssetReference&, const AssetReference&) = default;
};

struct AssetLocation {
    std::string key;       // the primary key
    std::string guid;      // optional second address, used by asset references
    std::string typeName;  // the registered type name ("" for code-made assets)
    std::type_index type = typeid(void);
    std::vector<std::string> labels;
    std::string path;  // content file, relative to the content folder ("" for code-made assets)
};

enum class AsyncStatus { None, Succeeded, Failed };

namespace detail {
struct AssetLoad {
    AssetLocation location;
    std::unique_ptr<Object> asset;
    AsyncStatus status = AsyncStatus::None;
    int framesTotal = 1;
    int framesLeft = 1;
    int references = 0;
    bool missing = false;
    std::string error;
    std::function<std::unique_ptr<Object>()> make;
};
}  // namespace detail

// One reference to a load. Copies share the reference; Release gives it back.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;

    bool IsValid() const { return load_ != nullptr; }
    bool IsDone() const { return load_ && load_->status != AsyncStatus::None; }
    AsyncStatus Status() const { return load_ ? load_->status : AsyncStatus::None; }
    // 0 to 1; 1 once done.
    float PercentComplete() const {
        if (!load_) return 0.f;
        if (load_->status != AsyncStatus::None) return 1.f;
        return static_cast<float>(load_->framesTotal - load_->framesLeft) / static_cast<float>(load_->framesTotal);
    }
    // The asset, or null (not done, failed, or unloaded).
    T* Result() const { return load_ ? dynamic_cast<T*>(load_->asset.get()) : nullptr; }
    const std::string& Error() const {
        static const std::string none;
        return load_ ? load_->error : none;
    }
    const AssetLocation* Location() const { return load_ ? &load_->location : nullptr; }

    struct Awaiter : detail::SchedulerAwaiter<Awaiter> {
        std::shared_ptr<detail::AssetLoad> load;
        bool await_ready() const { return !load || load->status != AsyncStatus::None; }
        bool IsReady() const { return load->status != AsyncStatus::None; }
        T* await_resume() {
            detail::SchedulerAwaiter<Awaiter>::await_resume();
            if (!load) throw AssetLoadException("Awaiting an empty asset handle");
            if (load->status == AsyncStatus::Failed) throw AssetLoadException(load->error);
            T* result = dynamic_cast<T*>(load->asset.get());
            if (!result) throw AssetLoadException("Asset \"" + load->location.key + "\" was unloaded");
            return result;
        }
    };
    // Awaiting is waiting with no token.
    Awaiter operator co_await() const { return WaitAsync(CancellationToken::None()); }
    Awaiter WaitAsync(CancellationToken token) const {
        Awaiter a;
        a.load = load_;
        a.token = std::move(token);
        return a;
    }

private:
    friend class Addressables;
    explicit AssetHandle(std::shared_ptr<detail::AssetLoad> load) : load_(std::move(load)) {}
    std::shared_ptr<detail::AssetLoad> load_;
};

class Addressables {
public:
    Addressables();
    ~Addressables();
    Addressables(const Addressables&) = delete;
    Addressables& operator=(const Addressables&) = delete;

    static Addressables* Current();
    // A number no other loader of this process had: tells a new loader from
    // an earlier one made at the same address.
    std::uint64_t Generation() const { return generation_; }

    // How catalogue entries of `typeName` are read from their content file.
    template <class T>
    void RegisterType(std::string typeName,
                      std::function<std::unique_ptr<T>(const nlohmann::json&, const AssetLocation&)> reader) {
        static_assert(std::is_base_of_v<Object, T>, "assets derive from engine::Object");
        readers_.insert_or_assign(std::move(typeName),
                                  Reader{std::type_index(typeid(T)),
                                         [reader = std::move(reader)](const nlohmann::json& j, const AssetLocation& l)
                                             -> std::unique_ptr<Object> { return reader(j, l); }});
    }

    // Reads a catalogue (a resource path in the content folder):
    //   {"assets": [{"key": "...", "type": "...", "path": "...", "guid": "...", "labels": ["..."]}]}
    // ("guid" and "labels" are optional.)
    // Bad entries are logged (naming the file and the entry) and skipped;
    // false when the file is missing or malformed.
    bool LoadCatalogue(std::string_view resourcePath);

    // Adds an asset made in code.
    template <class T>
    void AddAsset(std::string key, std::function<std::unique_ptr<T>()> factory, std::vector<std::string> labels = {},
                  std::string guid = {}) {
        static_assert(std::is_base_of_v<Object, T>, "assets derive from engine::Object");
        Entry e;
        e.location.key = std::move(key);
        e.location.guid = std::move(guid);
        e.location.type = typeid(T);
        e.location.labels = std::move(labels);
        e.make = [factory = std::move(factory)]() -> std::unique_ptr<Object> { return factory(); };
        AddEntry(std::move(e));
    }

    // Entries whose key, guid or one of whose labels is `keyOrLabel`, in
    // catalogue order; with a type, only entries of that type.
    std::vector<AssetLocation> Locations(std::string_view keyOrLabel,
                                         std::optional<std::type_index> type = std::nullopt) const;
    template <class T>
    std::vector<AssetLocation> Locations(std::string_view keyOrLabel) const {
        return Locations(keyOrLabel, std::type_index(typeid(T)));
    }

    // Starts (or joins) the load of the asset of type T under `key` (or a
    // guid). A key without such an asset fails on the next tick.
    template <class T>
    AssetHandle<T> LoadAsync(std::string_view key) {
        return AssetHandle<T>(Acquire(key, std::type_index(typeid(T))));
    }
    template <class T>
    AssetHandle<T> LoadAsync(const AssetReference& reference) {
        return AssetHandle<T>(Acquire(reference.assetGUID, std::type_index(typeid(T))));
    }
    // Gives one reference back and empties the handle.
    template <class T>
    void Release(AssetHandle<T>& handle) {
        if (!handle.load_) return;
        ReleaseLoad(handle.load_);
        handle.load_.reset();
    }

    // Advances the loads; called once per frame.
    void Tick();
    // Unloads everything, loaded or loading (their waiters see a failure).
    void Clear();

    // ---- for tests ----
    // Frames a load takes (at least 1).
    void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }
    // The next `times` loads of `key` fail with `message`.
    void InjectFailure(std::string key, std::string message = "injected failure", int times = 1);
    void ClearFailures() { failures_.clear(); }
    int LoadsStarted(std::string_view key) const;
    bool IsLoaded(std::string_view key) const;
    int References(std::string_view key) const;

private:
    struct Entry {
        AssetLocation location;
        std::function<std::unique_ptr<Object>()> make;
    };
    struct Reader {
        std::type_index type = typeid(void);
        std::function<std::unique_ptr<Object>(const nlohmann::json&, const AssetLocation&)> read;
    };
    using LoadKey = std::pair<std::string, std::type_index>;

    void AddEntry(Entry entry);
    std::shared_ptr<detail::AssetLoad> Acquire(std::string_view key, std::type_index type);
    void ReleaseLoad(const std::shared_ptr<detail::AssetLoad>& load);
    void Finish(detail::AssetLoad& load);

    std::vector<Entry> entries_;
    std::map<std::string, Reader> readers_;
    std::map<LoadKey, std::shared_ptr<detail::AssetLoad>> loads_;  // loading or loaded
    std::vector<std::shared_ptr<detail::AssetLoad>> inFlight_;
    std::map<std::string, std::pair<std::string, int>, std::less<>> failures_;
    std::map<std::string, int, std::less<>> loadsStarted_;
    int loadFrames_ = 1;
    Addressables* previous_ = nullptr;
    std::uint64_t generation_ = [] {
        static std::atomic<std::uint64_t> next{0};
        return ++next;
    }();
};

}  // namespace engine
