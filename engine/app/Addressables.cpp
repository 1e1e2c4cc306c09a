/*
 * Maps keys, guids and labels to assets and hands out reference-counted loads that finish during a
 * later Tick. LoadCatalogue turns JSON entries into make functions using readers registered by
 * type name, so a type must be registered before a catalogue names it. Acquire shares one load per
 * key and type, Tick counts its frames down, Finish runs make, and ReleaseLoad drops the asset
 * with the last reference. A new loader becomes the current one and remembers its predecessor.
 */
#include "engine/app/Addressables.h"
#include "engine/scene/JsonAsset.h"

#include <algorithm>

#include "engine/app/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace engine {
namespace {
// Returns a reference to the pointer itself, so the constructor and destructor can assign through
// it.
Addressables*& CurrentLoader() {
    static Addressables* current = nullptr;
    return current;
}
}  // namespace

Addressables::Addressables() : previous_(CurrentLoader()) {
    CurrentLoader() = this;
    RegisterType<JsonAsset>("Json", [](const nlohmann::json& j, const AssetLocation&) {
        auto asset = std::make_unique<JsonAsset>();
        asset->json = j;
        return asset;
    });
    // Templates of scene objects; components come from the ComponentRegistry.
    RegisterType<GameObject>("Prefab", [](const nlohmann::json& j, const AssetLocation& location) {
        return BuildTemplate(j, location.path);
    });
}

Addressables::~Addressables() {
    Clear();
    if (CurrentLoader() == this) CurrentLoader() = previous_;
}

Addressables* Addressables::Current() { return CurrentLoader(); }

void Addressables::AddEntry(Entry entry) {
    // Key and type together identify an entry; one key may appear under several types. On a clash
    // the earlier entry stays.
    for (const Entry& e : entries_)
        if (e.location.key == entry.location.key && e.location.type == entry.location.type) {
            Log::Error("Addressables: \"" + entry.location.key + "\" is already in the catalogue with that type");
            return;
        }
    entries_.push_back(std::move(entry));
}

// True means the catalogue itself could be read. A bad entry is logged and skipped without
// affecting the others or the result.
bool Addressables::LoadCatalogue(std::string_view resourcePath) {
    auto json = Resources::LoadJson(resourcePath);
    const std::string file(resourcePath);
    if (!json) {
        Log::Error("Addressables: catalogue \"" + file + "\" is missing or unreadable");
        return false;
    }
    if (!json->is_object() || !json->contains("assets") || !json->at("assets").is_array()) {
        Log::Error("Addressables: catalogue \"" + file + "\" has no \"assets\" array");
        return false;
    }
    std::size_t index = 0;
    for (const auto& a : json->at("assets")) {
        const std::string where = "Addressables: catalogue \"" + file + "\" entry " + std::to_string(index++);
        try {
            Entry e;
            // A missing or mistyped field throws here and ends up in the catch below, which drops
            // just this entry.
            e.location.key = a.at("key").get<std::string>();
            e.location.typeName = a.at("type").get<std::string>();
            e.location.path = a.at("path").get<std::string>();
            if (a.contains("guid")) e.location.guid = a.at("guid").get<std::string>();
            if (a.contains("labels")) e.location.labels = a.at("labels").get<std::vector<std::string>>();
            if (e.location.key.empty()) throw std::runtime_error("empty \"key\"");
            if (!Resources::IsSafeRelativePath(e.location.path)) throw std::runtime_error("unsafe \"path\"");
            auto reader = readers_.find(e.location.typeName);
            if (reader == readers_.end()) throw std::runtime_error("unknown \"type\" " + e.location.typeName);
            // Must be set before the lambda below copies location, or the copy would carry the
            // wrong type.
            e.location.type = reader->second.type;
            // Reader and location are captured by value, so loading needs neither the catalogue
            // JSON nor the reader table any more. Exceptions thrown inside surface in Finish,
            // which marks the load as failed.
            e.make = [read = reader->second.read, location = e.location]() -> std::unique_ptr<Object> {
                auto content = Resources::LoadJson(location.path);
                if (!content) throw AssetLoadException("cannot read \"" + location.path + "\"");
                auto asset = read(*content, location);
                if (!asset) throw AssetLoadException("the reader of " + location.typeName + " gave nothing");
                if (asset->name().empty()) asset->SetName(location.key);
                return asset;
            };
            AddEntry(std::move(e));
        } catch (const std::exception& ex) {
            Log::Error(where + ": " + ex.what());
        }
    }
    return true;
}

std::vector<AssetLocation> Addressables::Locations(std::string_view keyOrLabel,
                                                   std::optional<std::type_index> type) const {
    std::vector<AssetLocation> out;
    for (const Entry& e : entries_) {
        if (type && e.location.type != *type) continue;
        // An entry is listed once even if several of its names match. Empty guids are skipped so
        // that an empty query does not match every entry without one.
        const bool match =
            e.location.key == keyOrLabel || (!e.location.guid.empty() && e.location.guid == keyOrLabel) ||
            std::find(e.location.labels.begin(), e.location.labels.end(), keyOrLabel) != e.location.labels.end();
        if (match) out.push_back(e.location);
    }
    return out;
}

std::shared_ptr<detail::AssetLoad> Addressables::Acquire(std::string_view key, std::type_index type) {
    // Keys are searched through the whole list before guids, so a key wins over an equal guid of
    // another entry.
    auto entry = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& e) { return e.location.key == key && e.location.type == type; });
    if (entry == entries_.end())
        entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
            return !e.location.guid.empty() && e.location.guid == key && e.location.type == type;
        });
    // A key and a guid of one asset share its load.
    const LoadKey id{entry == entries_.end() ? std::string(key) : entry->location.key, type};
    // Joins a load whether it is still waiting or already done; only the reference count changes.
    if (auto it = loads_.find(id); it != loads_.end()) {
        ++it->second->references;
        return it->second;
    }
    auto load = std::make_shared<detail::AssetLoad>();
    load->location.key = std::string(key);
    load->location.type = type;
    load->references = 1;
    load->framesTotal = load->framesLeft = loadFrames_;
    if (entry == entries_.end()) {
        // A missing asset still yields a load, which fails when its frames run out. It is not put
        // in loads_, so each such request gets its own.
        load->missing = true;
    } else {
        load->location = entry->location;
        load->make = entry->make;
        loads_[id] = load;
    }
    // Counts new loads only, under the entry's key even when the caller asked by guid.
    ++loadsStarted_[id.first];
    inFlight_.push_back(load);
    return load;
}

void Addressables::ReleaseLoad(const std::shared_ptr<detail::AssetLoad>& load) {
    if (load->references <= 0) return;
    if (--load->references > 0) return;
    auto it = loads_.find(LoadKey{load->location.key, load->location.type});
    // The slot may by now belong to a newer load of the same key, for instance after a failure and
    // a retry, and that one must stay.
    if (it != loads_.end() && it->second == load) loads_.erase(it);
    // Unloaded: the asset is destroyed; a load still running is dropped
    // when it finishes.
    load->asset.reset();
}

void Addressables::Finish(detail::AssetLoad& load) {
    auto fail = [&](std::string message) {
        load.status = AsyncStatus::Failed;
        load.error = std::move(message);
        auto it = loads_.find(LoadKey{load.location.key, load.location.type});
        // Removing the failed load lets the next Acquire start afresh instead of joining the
        // failure.
        if (it != loads_.end() && it->second.get() == &load) loads_.erase(it);
    };
    if (load.missing) {
        fail("Addressables: no asset \"" + load.location.key + "\" of the requested type");
        return;
    }
    if (auto f = failures_.find(load.location.key); f != failures_.end()) {
        // Copied first, since the erase below may destroy the stored message. With a count of 2,
        // the next two loads of this key to finish fail and the third reaches make.
        std::string message = f->second.first;
        if (--f->second.second <= 0) failures_.erase(f);
        fail(std::move(message));
        return;
    }
    try {
        auto asset = load.make();
        // When every holder has released the load meanwhile, the new asset is destroyed here,
        // though the status still becomes Succeeded.
        if (load.references > 0) load.asset = std::move(asset);
        load.status = AsyncStatus::Succeeded;
    } catch (const std::exception& e) {
        fail(e.what());
    }
}

void Addressables::Tick() {
    if (inFlight_.empty()) return;
    std::vector<std::shared_ptr<detail::AssetLoad>> current;
    // Works on a separate list, so loads requested while an asset is being made wait for the next
    // Tick and do not disturb this loop.
    current.swap(inFlight_);
    for (auto& load : current) {
        // A load of 3 frames finishes on the third Tick; one of 0 or 1 finishes on the first.
        if (--load->framesLeft > 0) {
            inFlight_.push_back(load);
            continue;
        }
        load->framesLeft = 0;
        Finish(*load);
    }
}

void Addressables::Clear() {
    // Holders of a waiting load see it fail rather than wait for a Tick that no longer knows it.
    for (auto& load : inFlight_) {
        load->status = AsyncStatus::Failed;
        load->error = "Addressables: the loader was shut down";
    }
    inFlight_.clear();
    // Handles may still share these loads, so assets are destroyed explicitly instead of with the
    // last handle. Catalogue entries and load counts remain.
    for (auto& [key, load] : loads_) load->asset.reset();
    loads_.clear();
}

void Addressables::InjectFailure(std::string key, std::string message, int times) {
    // A count below 1 is taken as 1, and a second call for the same key replaces the first.
    failures_[std::move(key)] = {std::move(message), times < 1 ? 1 : times};
}

int Addressables::LoadsStarted(std::string_view key) const {
    auto it = loadsStarted_.find(key);
    return it == loadsStarted_.end() ? 0 : it->second;
}

bool Addressables::IsLoaded(std::string_view key) const {
    // Compares entry keys only, over all types; a guid finds nothing, and a load still waiting has
    // no asset yet.
    for (auto& [id, load] : loads_)
        if (id.first == key && load->asset) return true;
    return false;
}

int Addressables::References(std::string_view key) const {
    int n = 0;
    // Adds up the loads of every type under this key, including those still waiting.
    for (auto& [id, load] : loads_)
        if (id.first == key) n += load->references;
    return n;
}

}  // namespace engine
