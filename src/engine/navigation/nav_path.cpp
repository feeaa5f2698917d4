#include "engine/navigation/nav_path.h"

namespace engine {

// Sums the straight legs between neighbouring corners; fewer than two corners give 0.
float NavPath::Length() const
{
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += Distance(corners[i - 1], corners[i]);
    }
    return length;
}

} // namespace engine
