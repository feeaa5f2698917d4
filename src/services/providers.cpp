/*
 * Holds one set of references to the services and hands them out one at a time through free
 * functions. `Provide` stores the set, and each accessor reads it through `Installed`, so a call
 * made too early ends in an exception.
 */
#include "services/providers.h"

#include "engine/base/slot.h"
#include "services/accounts.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/credentials.h"
#include "services/database.h"
#include "services/files.h"
#include "services/functions.h"
#include "services/preferences.h"
#include "services/social.h"

namespace services {
namespace {

engine::Slot<std::optional<Providers>> installed;

const Providers& Installed()
{
    const std::optional<Providers>* providers = installed.Peek();
    // Covers both a slot that was not filled yet and one whose optional is empty.
    if (!providers || !*providers) {
        throw engine::Error("no services are installed");
    }
    return **providers;
}

} // namespace

void Provide(const Providers& providers)
{
    // `Providers` has reference members and so cannot be assigned; `emplace` builds it anew, also
    // when a set is already there.
    installed->emplace(providers);
}

AccountService& Accounts()
{
    return Installed().accounts;
}

DatabaseRef Database()
{
    return {Installed().database, {}};
}

DatabaseRef SeasonDatabase()
{
    return {Installed().seasonDatabase, {}};
}

FunctionService& Functions()
{
    return Installed().functions;
}

FileService& Files()
{
    return Installed().files;
}

AdService& Ads()
{
    return Installed().ads;
}

SocialService& Social()
{
    return Installed().social;
}

AnalyticsService& BackendAnalytics()
{
    return Installed().backendAnalytics;
}

AnalyticsService& DesignAnalytics()
{
    return Installed().designAnalytics;
}

PreferenceStore& Preferences()
{
    return Installed().preferences;
}

CredentialStore& Credentials()
{
    return Installed().credentials;
}

} // namespace services
