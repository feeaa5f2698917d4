/*
 * Writes events to a local file as they are sent, once enabled; events sent before that are
 * dropped, not kept for later.
 */
#include "services/local/install/local_analytics.h"

#include "engine/base/date.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "services/local/storage/disk.h"

namespace services {

using engine::Json;

void LocalAnalytics::Send(std::string_view event)
{
    if (!m_enabled) {
        return;
    }
    const Json line = Json::Object{{"time", engine::WallClock::Now()}, {"service", m_name}, {"event", event}};
    try {
        disk::Append(m_file, line.Write() + '\n');
    } catch (const engine::Error& error) {
        // Losing an event is logged and goes no further, so the caller carries on.
        engine::Log::Warning("An analytics event was lost. {}", error.what());
    }
}

} // namespace services
