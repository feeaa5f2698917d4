/*
 * Builds the marker object that the local database recognises by equality.
 */
#include "services/database.h"

namespace services {

engine::Json ServerTimestamp()
{
    return engine::Json::Object{{".sv", "timestamp"}};
}

} // namespace services
