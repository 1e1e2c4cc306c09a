/*
 * Three value keys of growing depth: a stage takes two indices, a group three and a quest four, so
 * each key carries the indices of the levels above it. Defaulted equality and the std::hash
 * specialisations make them usable as unordered_set keys, while MessagePackFields lists the
 * members as pointers in a fixed order.
 */
#pragma once
// Positions of quest stages, groups and quests in their holders. The quest
// components keep sets of them, so equality and hash compare every field.
#include <cstddef>
#include <functional>
#include <tuple>

namespace Components {

struct QuestStageInfo {
    int QuestStageIndex = 0;
    int QuestsHolderIndex = 0;

    friend bool operator==(const QuestStageInfo&, const QuestStageInfo&) = default;
    // The tuple runs from the innermost index outwards, which differs from QuestDataInfo below;
    // its order is independent of the hash.
    static constexpr auto MessagePackFields() {
        return std::tuple{&QuestStageInfo::QuestStageIndex, &QuestStageInfo::QuestsHolderIndex};
    }
};

struct QuestGroupInfo {
    int QuestGroupIndex = 0;
    int QuestStageIndex = 0;
    int QuestsHolderIndex = 0;

    friend bool operator==(const QuestGroupInfo&, const QuestGroupInfo&) = default;
    static constexpr auto MessagePackFields() {
        return std::tuple{&QuestGroupInfo::QuestGroupIndex, &QuestGroupInfo::QuestStageIndex,
                          &QuestGroupInfo::QuestsHolderIndex};
    }
};

struct QuestDataInfo {
    int QuestsHolderIndex = 0;
    int QuestStageIndex = 0;
    int QuestGroupIndex = 0;
    int QuestContainerIndex = 0;

    friend bool operator==(const QuestDataInfo&, const QuestDataInfo&) = default;
    // Outermost index first here, unlike the stage and group keys.
    static constexpr auto MessagePackFields() {
        return std::tuple{&QuestDataInfo::QuestsHolderIndex, &QuestDataInfo::QuestStageIndex,
                          &QuestDataInfo::QuestGroupIndex, &QuestDataInfo::QuestContainerIndex};
    }
};

namespace detail {
// Multiplying the seed makes position count. Where std::hash<int> yields the value itself, stage 1
// in holder 2 gives (17 * 31 + 1) * 31 + 2 = 16370, and stage 2 in holder 1 gives 16400. Overflow
// wraps, since size_t is unsigned.
inline std::size_t CombineHash(std::size_t seed, int value) { return seed * 31u + std::hash<int>{}(value); }
}  // namespace detail

}  // namespace Components

template <>
struct std::hash<Components::QuestStageInfo> {
    std::size_t operator()(const Components::QuestStageInfo& v) const noexcept {
        using Components::detail::CombineHash;
        return CombineHash(CombineHash(17, v.QuestStageIndex), v.QuestsHolderIndex);
    }
};

template <>
struct std::hash<Components::QuestGroupInfo> {
    std::size_t operator()(const Components::QuestGroupInfo& v) const noexcept {
        using Components::detail::CombineHash;
        return CombineHash(CombineHash(CombineHash(17, v.QuestGroupIndex), v.QuestStageIndex), v.QuestsHolderIndex);
    }
};

template <>
struct std::hash<Components::QuestDataInfo> {
    std::size_t operator()(const Components::QuestDataInfo& v) const noexcept {
        using Components::detail::CombineHash;
        // The innermost call runs first, so the holder is mixed in before stage, group and
        // container.
        return CombineHash(
            CombineHash(CombineHash(CombineHash(17, v.QuestsHolderIndex), v.QuestStageIndex), v.QuestGroupIndex),
            v.QuestContainerIndex);
    }
};
