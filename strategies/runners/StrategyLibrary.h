#pragma once
// The strategy and state graphs of the content folder. They have their own
// catalogue, "Strategies.json" (the format of catalogue.json: key, type,
// path), read before the main content so component blueprints can name
// graphs by key. Each graph file lists its nodes with their type, fields and
// links by node id; every graph is checked when loaded, and a wrong file is a
// ContentError naming the file and the node's field (data/README.md).
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "strategies/graph/StrategyGraph.h"

namespace Strategies {

class StrategyLibrary {
public:
    // The process's graphs.
    static StrategyLibrary& Current();
    // Forgets every graph (tests, the end of a run).
    static void Reset();

    // Reads the catalogue and every graph it lists; a missing catalogue
    // means no graphs. Throws ContentError on the first wrong file.
    void Load(const std::string& catalogue = "Strategies.json");
    // Loads the content folder's catalogue unless that was done already, so
    // whoever first needs a graph (a blueprint naming one) finds it.
    void EnsureLoaded();
    // Reads one graph from JSON in memory; graphs it names must be known
    // already or be added in the same Load. `file` is the name errors use.
    void LoadGraph(const std::string& key, const std::string& type, const nlohmann::json& json,
                   const std::string& file);

    std::shared_ptr<BaseStrategy> Find(const std::string& key) const;
    template <class T>
    std::shared_ptr<T> Find(const std::string& key) const {
        return std::dynamic_pointer_cast<T>(Find(key));
    }
    std::size_t Count() const { return graphs.size(); }
    // The catalogue the last Load looked for and did not find; empty when it
    // was there (or none was loaded).
    const std::string& MissingCatalogue() const { return missingCatalogue; }

private:
    struct Entry;
    Entry ReadEntry(const nlohmann::json& asset, std::size_t index, const std::string& catalogue);
    std::shared_ptr<BaseStrategy> Make(const std::string& key, const std::string& type, const std::string& file,
                                       const std::string& field);
    void Fill(BaseStrategy& graph, const nlohmann::json& json, const std::string& file);
    std::map<std::string, std::shared_ptr<BaseStrategy>> graphs;
    bool catalogueLoaded = false;
    std::string missingCatalogue;
};

}  // namespace Strategies
