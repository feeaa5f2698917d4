#pragma once

/// What a run's gains are multiplied by. The level select makes each 1, or 2 for the bonus that the level offers.
struct ActData {
    int runeBonus = 0;
    int goldBonus = 0;
    int expBonus = 0;
    int shardBonus = 0;
};
