#pragma once

#include <optional>
#include <string>
#include <vector>

namespace services {

/// The services that take requests. Each keeps its own in order.
enum class Service { Accounts, Database, SeasonDatabase, Functions, Files };

enum class RequestKind {
    CreateUser,
    SignIn,
    RefreshUser,
    Reauthenticate,
    ChangePassword,
    DeleteUser,
    Get,
    Query,
    Set,
    Remove,
    Update,
    Transaction,
    Call,
    Download,
};

/// What can be seen of a request from outside.
struct Request {
    Service service;
    RequestKind kind;
    /// The database paths it touches ("Save/{uid}/Gold"), or the address, function or object it names.
    std::vector<std::string> paths;
};

/// Picks requests. Left as it is, it picks the next one of any sort.
struct RequestFilter {
    static constexpr int kAll = -1;

    /// Leaves `skip` and `count` aside.
    bool Matches(const Request& request) const;

    std::optional<Service> service;
    std::optional<RequestKind> kind;
    std::string path; ///< Part of one of the request's paths, such as "/Gold".
    int skip = 0;     ///< Matching requests to let through first.
    int count = 1;    ///< How many to pick then, or `kAll`.
};

} // namespace services
