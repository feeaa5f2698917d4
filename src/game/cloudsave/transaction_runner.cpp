/*
 * Adds to a stored counter inside a database transaction, with AddTransaction deciding on each
 * attempt whether the change may go through.
 */
#include "game/cloudsave/transaction_runner.h"

#include "engine/base/text.h"
#include "game/core/tools/main_thread_dispatcher.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace DBModifier {
namespace {

Task<bool> AddTo(services::DatabaseRef counter, int add, TransactionRunner::OnEnded onEnded)
{
    // Adding nothing counts as applied, without a look at the counter.
    if (add == 0) {
        if (onEnded) {
            onEnded(true);
        }
        co_return true;
    }
    const services::TransactionResult result = co_await counter.Transact([add](Json value) {
        return TransactionRunner::AddTransaction(value, add) ? std::optional(value) : std::nullopt;
    });
    if (onEnded) {
        // The callback is handed to the dispatcher and may run after this task has ended, which is
        // why AddToCounter waits for it.
        ProjectZK::Network::MainThreadDispatcher::Do(std::bind_front(onEnded, result.applied));
    }
    co_return result.applied;
}

} // namespace

Task<bool> TransactionRunner::Run(std::string_view path, int add, OnEnded onEnded) const
{
    return AddTo(databaseReference.Child(path), add, std::move(onEnded));
}

bool TransactionRunner::AddTransaction(Json& mutableData, int add)
{
    const std::optional<int> current = mutableData.IsNull() ? 0 : ParseInt(mutableData.Text());
    if (!current) {
        return false;
    }
    const std::int64_t sum = std::int64_t{*current} + add;
    // Only a subtraction can be refused: 3 with -5 stays 3. The sum has 64 bits, so it cannot
    // overflow before it is capped at 2147483647.
    if (add < 0 && sum < 0) {
        return false;
    }
    mutableData = std::min<std::int64_t>(sum, std::numeric_limits<int>::max());
    return true;
}

} // namespace DBModifier
