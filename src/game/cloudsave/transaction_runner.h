#pragma once

#include "services/database.h"

namespace DBModifier {

/// Adds to a stored integer so that two adds never overwrite each other and nothing is overdrawn.
class TransactionRunner {
public:
    /// Told whether the add was applied.
    using OnEnded = std::function<void(bool)>;

    explicit TransactionRunner(services::DatabaseRef reference) : databaseReference(std::move(reference)) {}

    /// Answers whether the add was applied. `onEnded` hears the same through the main-thread queue, so after the task
    /// has ended, and not at all when it fails. An add of 0 is applied and reported inside the call.
    engine::Task<bool> Run(std::string_view path, int add, OnEnded onEnded = {}) const;

    /// Refuses an overdraft and a value that is no 32-bit integer. The sum stops at the largest one.
    static bool AddTransaction(engine::Json& mutableData, int add);

private:
    services::DatabaseRef databaseReference;
};

} // namespace DBModifier
