#include "MorvaneFramework/variables/GlobalData.h"

#include "MorvaneFramework/assets/AssetFields.h"
#include "MorvaneFramework/assets/ScriptableAssets.h"
#include "MorvaneFramework/variables/KeyValueSaver.h"
#include "MorvaneFramework/variables/Leaderboard.h"
#include "core/base/ZEMTDebug.h"

namespace MorvaneFramework {

using ZEMTFramework::Core::ZEMTDebug;

namespace {
GlobalData::TimerSaverFactory& TimerFactory() {
    static GlobalData::TimerSaverFactory factory;
    return factory;
}
}  // namespace

void GameConfiguration::ReadFields(const nlohmann::json& fields, const ScriptableAssets& assets,
                                   const std::string& file) {
    AssetFields::Ref(fields, "saver", saver, assets, file);
    AssetFields::Ref(fields, "leaderboards", leaderboards, assets, file);
}

std::unique_ptr<GlobalData>& GlobalData::instance() {
    static std::unique_ptr<GlobalData> value;
    return value;
}

GlobalData& GlobalData::Instance() {
    auto& value = instance();
    if (!value) {
        value = std::make_unique<GlobalData>();
        value->Load();
    }
    return *value;
}

bool SaveNow() {
    Saver* saver = CurrentSaver();
    if (!saver) return true;
    engine::FileSafety::FailureNotice& notice = GlobalData::Instance().saveNotice;
    try {
        saver->Save();
    } catch (const std::exception& e) {
        if (notice.Failed())
            ZEMTFramework::Core::ZEMTDebug::LogError(std::string("[Saver] the game could not be saved (") + e.what() +
                                                     "); it goes on without saving and saves again when it can");
        return false;
    }
    if (notice.Succeeded()) ZEMTFramework::Core::ZEMTDebug::Log("[Saver] the game is saved again");
    return true;
}

void GlobalData::Reset() { instance().reset(); }

void GlobalData::SetTimerSaverFactory(TimerSaverFactory factory) { TimerFactory() = std::move(factory); }

Leaderboard* GlobalData::FindLeaderboard(const std::string& id) const {
    return Leaderboards ? Leaderboards->Find(id) : nullptr;
}

void GlobalData::Load() {
    auto* config = ScriptableAssets::Current().Get<GameConfiguration>(CONFIG_PATH);
    saver = config ? config->GetSaver() : nullptr;
    Leaderboards = config ? config->leaderboards : nullptr;
    if (!saver)
        ZEMTDebug::LogError(std::string("[GlobalData] no game configuration \"") + CONFIG_PATH +
                            "\" with a saver; nothing is saved");
    TimerSaver = TimerFactory() ? TimerFactory()() : nullptr;
    // Timers read their entries when they load; the file is in by then.
    if (TimerSaver) TimerSaver->Load();
    // The save is in the tables before any variable or channel reads them.
    // A saver that already holds the file (a new global data object after
    // the old one went) keeps its record and what was set since.
    auto* keyValue = dynamic_cast<KeyValueSaver*>(saver);
    if (saver && !(keyValue && keyValue->IsLoaded())) saver->Load();
}

}  // namespace MorvaneFramework
