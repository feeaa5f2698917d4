#pragma once

#include "engine/base/log.h"
#include "game/core/framework/game_start_test.h"

namespace Pellorin::GameCore::Tool {

/// A piece of work that calls back when it is done, at once or later.
class IProcessable {
public:
    virtual ~IProcessable() = default;
    virtual void Process(std::function<void()> onCompleted) = 0;
};

/// Runs items one after another. It is held by `shared_ptr`, and the running item's callback keeps it alive.
template <std::derived_from<IProcessable> T>
class Processer : public std::enable_shared_from_this<Processer<T>> {
public:
    explicit Processer(std::vector<std::shared_ptr<T>> items) : m_processableItems(std::move(items)) {}

    /// Does nothing while a chain runs.
    void Start(std::function<void()> onCompleted)
    {
        if (m_currentIndex == kIdle) {
            m_onDone = std::move(onCompleted);
            RunProcessableItems();
        }
    }

    void RunProcessableItems()
    {
        while (++m_currentIndex < engine::Count(m_processableItems)) {
            if (const auto& item = m_processableItems[m_currentIndex]) {
                item->Process([self = this->shared_from_this()] { self->RunProcessableItems(); });
                return;
            }
            const std::string complaint = fmt::format("m_processableItems[{0}] == null", m_currentIndex);
            engine::Log::Error("{}", complaint);
            GameStartTest::Trace(complaint);
        }
        if (m_onDone) {
            GameStartTest::Trace("DoOnDone");
            m_onDone();
        }
        m_currentIndex = kIdle;
    }

private:
    static constexpr int kIdle = -1;

    std::vector<std::shared_ptr<T>> m_processableItems;
    std::function<void()> m_onDone;
    int m_currentIndex = kIdle;
};

} // namespace Pellorin::GameCore::Tool
