#pragma once

#include <string>
#include <string_view>

/// Keeps offensive and personal words out of what players write. The lists are in settings/word_filter.yaml.
namespace WordFilter {

/// The text itself when there is nothing to object to.
std::string Censor(std::string_view text);

} // namespace WordFilter
