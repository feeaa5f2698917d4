#pragma once

#include <algorithm>
#include <functional>
#include <ranges>

namespace engine {

/// Whether `range` holds `value`, compared with each element's `projection`.
template <class Range, class Value, class Projection = std::identity>
bool Has(const Range& range, const Value& value, Projection projection = {})
{
    return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

} // namespace engine
