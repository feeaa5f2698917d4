/*
 * Answers function calls by name through the request queue. Call gathers what the function needs,
 * the queued job picks the function, and an override may replace the answer afterwards.
 */
#include "services/local/local_functions.h"

namespace services {

using engine::Json;

LocalFunctions::LocalFunctions(AccountStore& store, RequestQueue& queue, const AccountService& accounts,
                               const ServerClock& clock)
    : m_store(store), m_queue(queue), m_accounts(accounts), m_clock(clock)
{
}

engine::Task<Json> LocalFunctions::Call(std::string name, Json data)
{
    // The caller and the time are fixed here, so signing out before the job runs does not change
    // them. Nobody signed in gives an empty id.
    const std::string callerId = m_accounts.CurrentUser().value_or(User()).id;
    const auto run = [this, name, data = std::move(data), callerId, time = m_clock.Now()]() -> Json {
        if (name == "GetServerTimestamp") {
            return Json::Object{{"timestamp", time}};
        }
        if (name == "ForceChangeUserEmail") {
            return ForceChangeUserEmail(callerId, data);
        }
        throw FunctionError(ErrorCode::NotFound, fmt::format("There is no function {}.", name));
    };
    // The override is copied at the time of the call; setting another one later does not affect
    // requests under way.
    return m_queue.Submit({Service::Functions, RequestKind::Call, {name}}, run,
                          [scripted = m_overrides[name]](const Json& answer) { return scripted.value_or(answer); });
}

void LocalFunctions::OverrideAnswer(const std::string& name, std::optional<Json> answer)
{
    // An optional that holds a null answer still overrides; only an empty one restores the
    // function's own.
    m_overrides[name] = std::move(answer);
}

Json LocalFunctions::ForceChangeUserEmail(const std::string& callerId, const Json& data)
{
    if (!callerId.empty() && data["playerUid"] != callerId) {
        throw FunctionError(ErrorCode::PermissionDenied, "Only your own address can be changed.");
    }
    try {
        m_store.ChangeEmail(callerId, data["playerNewEmail"].Text());
    } catch (const ServiceError& error) {
        // Unavailable passes through unchanged, while other failures become errors of the function
        // with the same code and text.
        if (error.Code() == ErrorCode::Unavailable) {
            throw;
        }
        throw FunctionError(error.Code(), error.what());
    }
    return "success";
}

} // namespace services
