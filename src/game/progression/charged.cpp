/*
 * Both functions await a task inside a `try`, turning a `std::exception` into a logged `false`; an
 * exception of another type still reaches the caller.
 */
#include "game/progression/charged.h"

#include "engine/base/log.h"

namespace ProjectVQ {

engine::Task<bool> Charged(engine::Task<bool> add)
{
    try {
        co_return co_await add;
    } catch (const std::exception& failure) {
        engine::Log::Warning("a change of the record failed: {}", failure.what());
        co_return false;
    }
}

engine::Task<bool> Written(engine::Task<> write)
{
    try {
        co_await write;
        co_return true;
    } catch (const std::exception& failure) {
        engine::Log::Warning("a write of the record failed: {}", failure.what());
        co_return false;
    }
}

} // namespace ProjectVQ
