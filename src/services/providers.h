#pragma once

namespace services {

class AccountService;
class AdService;
class AnalyticsService;
class CredentialStore;
class DatabaseService;
class FileService;
class FunctionService;
class PreferenceStore;
class SocialService;

/// What stands behind `Accounts()`, `Database()` and the other accessors.
struct Providers {
    AccountService& accounts;
    DatabaseService& database;
    DatabaseService& seasonDatabase;
    FunctionService& functions;
    FileService& files;
    AdService& ads;
    SocialService& social;
    AnalyticsService& backendAnalytics;
    AnalyticsService& designAnalytics;
    PreferenceStore& preferences;
    CredentialStore& credentials;
};

/// Serves the accessors until the runtime ends; before this they throw. The owner of the providers lives in a slot
/// filled earlier, and so outlasts their use.
void Provide(const Providers& providers);

} // namespace services
