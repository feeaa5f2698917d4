#pragma once

namespace ProjectVQ {

enum class SourceType { Enemy, Boss, Pot, treasure, returnPortal };

/// In the order of a roll's buckets.
enum class DropType { Gold, HealthPotion, Key, Rune, Hammer, None };

/// How likely each outcome of a loot roll is.
struct DropWeight {
    static constexpr int kMaxMagnification = 30;

    int GetTotalWeight() const { return gold + healthPotion + key + rune + hammer + none; }
    /// The sum of the buckets up to and including the one at `level`.
    int ClassInterval(int level) const;
    /// Moves that many thirtieths of `none` onto the items, each by its share.
    DropWeight copyDropWeight(int dropMagnificate) const;

    bool operator==(const DropWeight&) const = default;

    int gold = 0;
    int healthPotion = 0;
    int key = 0;
    int rune = 0;
    int hammer = 0;
    int none = 0;
};

} // namespace ProjectVQ
