#pragma once

#include <fmt/format.h>

#include <exception>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

/// A fault that ends the callback, routine or task it happens in. The engine logs it and goes on with the frame.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...))
    {
    }
};

/// The message of a caught exception of any type.
std::string MessageOf(const std::exception_ptr& failure);

/// Logs the error "<what> failed: <message>".
void LogFailure(std::string_view what, const std::exception_ptr& failure);

/// Runs `work` as a callback of its own: an exception ends only it, and is logged under the name `what`.
template <class Work>
void Contain(std::string_view what, Work&& work)
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        LogFailure(what, std::current_exception());
    }
}

/// The element at a signed index; throws when there is none.
template <class Container, class Index>
decltype(auto) At(Container& container, Index index)
{
    if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, std::size(container))) {
        throw Error("index {} is outside a list of {}", index, std::size(container));
    }
    return container[static_cast<std::size_t>(index)];
}

/// A container's size as the `int` that game rules count in.
template <class Container>
int Count(const Container& container)
{
    return static_cast<int>(std::size(container));
}

} // namespace engine
