#pragma once
// A quest's position in the quest hierarchy. Quest records and quest
// components carry it; two positions are equal when all four indices are.
#include <cstddef>
#include <functional>

namespace Commands {

struct QuestDataInfo {
    int QuestsHolderIndex = 0;
    int QuestStageIndex = 0;
    int QuestGroupIndex = 0;
    int QuestContainerIndex = 0;

    friend constexpr bool operator==(const QuestDataInfo&, const QuestDataInfo&) = default;
    bool Equals(const QuestDataInfo& other) const { return *this == other; }
    int GetHashCode() const {
        unsigned h = static_cast<unsigned>(QuestsHolderIndex);
        h = h * 397u ^ static_cast<unsigned>(QuestStageIndex);
        h = h * 397u ^ static_cast<unsigned>(QuestGroupIndex);
        h = h * 397u ^ static_cast<unsigned>(QuestContainerIndex);
        return static_cast<int>(h);
    }
};

}  // namespace Commands

template <>
struct std::hash<Commands::QuestDataInfo> {
    std::size_t operator()(const Commands::QuestDataInfo& q) const noexcept {
        return static_cast<std::size_t>(static_cast<unsigned>(q.GetHashCode()));
    }
};
