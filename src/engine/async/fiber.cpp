/*
 * Keeps the unfinished fibers and moves their coroutines along. The registry's reference is what
 * keeps a fiber alive, from `Make` until `Release` erases it and destroys the root frame.
 */
#include "engine/async/fiber.h"

#include "engine/base/slot.h"
#include "engine/scene/census.h"

#include <algorithm>
#include <map>
#include <utility>

namespace engine::detail {
namespace {

struct Fibers {
    std::map<std::uint64_t, std::shared_ptr<Fiber>> bySerial;
    std::uint64_t lastSerial = 0;
};

Slot<Fibers> fibers;

} // namespace

std::shared_ptr<Fiber> Fiber::Make(Kind kind, std::coroutine_handle<> root)
{
    auto fiber = std::make_shared<Fiber>(kind, root);
    fiber->m_serial = ++fibers->lastSerial;
    fibers->bySerial.emplace(fiber->m_serial, fiber);
    return fiber;
}

void Fiber::StopAll()
{
    // The newest goes first, as it may be working for an older one. A local's destructor may start more.
    while (!fibers->bySerial.empty()) {
        // Extracting the entry keeps the fiber alive through `Stop` and shortens the list even if
        // the fiber is running and cannot be released yet.
        const auto newest = fibers->bySerial.extract(std::prev(fibers->bySerial.end()));
        newest.mapped()->Stop();
    }
}

int CountFibers(bool routines)
{
    const Fiber::Kind kind = routines ? Fiber::Kind::Routine : Fiber::Kind::Task;
    return static_cast<int>(std::ranges::count_if(fibers->bySerial, [kind](const auto& entry) {
        return entry.second->GetKind() == kind && !entry.second->IsStopped();
    }));
}

std::weak_ptr<Fiber> Fiber::SuspendAt(std::coroutine_handle<> frame)
{
    m_current = frame;
    return weak_from_this();
}

void Fiber::Resume()
{
    if (m_stopped) {
        return;
    }
    // Code that runs inside may call `StopAll`, which drops the registry's reference, yet the
    // members are used after the resume.
    const auto self = shared_from_this();
    m_running = true;
    m_current.resume();
    m_running = false;
    if (m_stopped || m_root.done()) {
        Release();
    }
}

void Fiber::Stop()
{
    // A running frame must not be destroyed beneath itself, so `Resume` releases it when control
    // comes back.
    if (!std::exchange(m_stopped, true) && !m_running) {
        Release();
    }
}

void Fiber::Release()
{
    const auto self = shared_from_this();
    // Set before the frame goes, as a local's destructor may call `Stop` and must not release a
    // second time.
    m_stopped = true;
    fibers->bySerial.erase(m_serial);
    m_root.destroy();
}

void Resume(const std::weak_ptr<Fiber>& fiber)
{
    if (const auto running = fiber.lock()) {
        running->Resume();
    }
}

} // namespace engine::detail
