#pragma once

#include <string_view>

namespace services {

/// Takes named events, and drops them until it is enabled.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Enable() = 0;
    virtual void Send(std::string_view event) = 0;
};

/// The analytics that come with the accounts and the database.
AnalyticsService& BackendAnalytics();
/// The game-analytics service, which takes design events such as "Level:2-3:Lose".
AnalyticsService& DesignAnalytics();

} // namespace services
