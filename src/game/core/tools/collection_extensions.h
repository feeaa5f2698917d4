#pragma once

#include "engine/base/random.h"

#include <algorithm>
#include <vector>

namespace CollectionExtensions {

/// Appends the item unless the list has it.
template <class T>
void AddOnce(std::vector<T>& list, const std::type_identity_t<T>& item)
{
    if (std::ranges::find(list, item) == list.end()) {
        list.push_back(item);
    }
}

template <class List>
void Shuffle(List& list, engine::RandomSource& random = engine::Random())
{
    random.Shuffle(list);
}

} // namespace CollectionExtensions
