#pragma once

#include "engine/base/random.h"

namespace CollectionExtensions {

template <class List>
void Shuffle(List& list, engine::RandomSource& random = engine::Random())
{
    random.Shuffle(list);
}

} // namespace CollectionExtensions
