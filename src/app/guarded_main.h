#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <string_view>

namespace app {

/// What a program's `main` does around its body: a failure that escapes it is printed to the standard error, after
/// `prefix`, and the program exits with a failure.
template <class Body>
int GuardedMain(std::string_view prefix, Body body, int argc, char** argv)
{
    try {
        return body(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}{}\n", prefix, failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace app
