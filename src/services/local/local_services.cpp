/*
 * Builds the local services as one Assembly around a shared database file, and puts them behind
 * the program's accessors. Install makes the Assembly, which opens and seeds the file, then
 * provides the services and schedules a callback that hands finished requests back in the Services
 * phase. The services share one RequestQueue, whose worker thread does the file work once seeding
 * is over. Peek and Seed go through that same queue, so they see what the requests posted before
 * them have done.
 */
#include "services/local/local_services.h"

#include "engine/base/slot.h"
#include "engine/scene/runtime.h"
#include "services/local/accounts/local_accounts.h"
#include "services/local/database/local_database.h"
#include "services/local/database/save_policy.h"
#include "services/local/database/season_policy.h"
#include "services/local/install/local_analytics.h"
#include "services/local/install/local_credentials.h"
#include "services/local/install/local_preferences.h"
#include "services/local/local_files.h"
#include "services/local/local_functions.h"
#include "services/local/local_social.h"
#include "services/local/service_settings.h"
#include "services/local/storage/disk.h"
#include "services/local/storage/services_file.h"
#include "services/providers.h"

#include <sodium.h>

namespace services {
namespace {

namespace fs = std::filesystem;
using engine::Json;

engine::Slot<std::optional<LocalServices>> current;

// Runs before the Assembly's members are built, because those open files in the folder. With
// "save" as the data folder, no services file and "/game" as the working directory, the database
// becomes "/game/save/services.db". A services file that is given resolves against the working
// directory, not the data folder.
LocalServices::Options Prepared(LocalServices::Options options)
{
    // sodium_init answers 1 when the library has been started before, so only a negative result is
    // a failure.
    if (sodium_init() < 0) {
        throw engine::Error("Cannot start the cryptography library.");
    }
    options.dataFolder = fs::absolute(options.dataFolder);
    options.servicesFile =
        options.servicesFile.empty() ? options.dataFolder / "services.db" : fs::absolute(options.servicesFile);
    disk::PrepareFolder(options.dataFolder);
    return options;
}

} // namespace

// Members are built in the order declared and destroyed in reverse. Options and settings come
// first because later initializers read them, and the queue comes before the services that hold a
// reference to it.
struct LocalServices::Assembly {
    explicit Assembly(Options prepared) : options(std::move(prepared))
    {
        // No request exists yet, so this thread may still touch the file. One transaction holds
        // all the seeding, and a failure part of the way leaves none of it behind.
        file.Write([this] {
            saveTree.Seed({}, settings.seed);
            seasonTree.Seed({}, settings.seasonSeed);
            seasonTree.Seed({}, seasonPolicy.FirstSeason(clock.Now()));
            files.Seed(settings.bucket);
        });
    }

    /// The requests under way use the members below.
    ~Assembly()
    {
        // Jobs run in the order posted, so waiting for an empty one waits for those before it.
        // Held requests were never posted and do not run.
        queue.RunNow([] {});
    }

    Tree& TreeOf(Service service) { return service == Service::SeasonDatabase ? seasonTree : saveTree; }

    const Options options;
    const ServiceSettings settings = ServiceSettings::Load();

    LocalCredentials credentials{options.dataFolder / "credentials.sealed", options.dataFolder / "credentials.key"};
    LocalPreferences preferences{options.dataFolder / "preferences.json", credentials};
    LocalAnalytics backendAnalytics{"backend", options.dataFolder / "analytics.jsonl"};
    LocalAnalytics designAnalytics{"design", options.dataFolder / "analytics.jsonl"};

    // After the start, only the worker thread touches these.
    Sqlite file = OpenServicesFile(options.servicesFile);
    AccountStore accountStore{file, options.cheapHashing ? HashCost::Cheap : HashCost::Full};
    Tree saveTree{file, "default"};
    Tree seasonTree{file, settings.seasonDatabase};
    const SavePolicy savePolicy{};
    const SeasonPolicy seasonPolicy{settings.seasonDays * engine::kMillisecondsPerDay};

    ServerClock clock;
    RequestQueue queue{options.lockstep};
    LocalAccounts accounts{accountStore, queue};
    LocalDatabase database{Service::Database, saveTree, savePolicy, queue, accounts, clock};
    LocalDatabase seasonDatabase{Service::SeasonDatabase, seasonTree, seasonPolicy, queue, accounts, clock};
    LocalFunctions functions{accountStore, queue, accounts, clock};
    LocalFiles files{file, queue};
    LocalAds ads;
    LocalSocial social;
};

LocalServices& LocalServices::Install(const Options& options)
{
    engine::Runtime& runtime = engine::Runtime::Current();
    if (current->has_value()) {
        throw engine::Error("the services are installed already");
    }
    // If the construction throws, the optional stays empty and nothing has been provided or
    // scheduled.
    Assembly& all = *current->emplace(options).m_all;
    Provide({all.accounts, all.database, all.seasonDatabase, all.functions, all.files, all.ads, all.social,
             all.backendAnalytics, all.designAnalytics, all.preferences, all.credentials});
    // The reference stays good when the LocalServices object moves, because the Assembly lives on
    // the heap.
    runtime.Schedule(engine::Phase::Services, [&all] {
        all.queue.Deliver();
        all.ads.Deliver();
    });
    return **current;
}

LocalServices& LocalServices::Current()
{
    if (!current.Peek() || !current->has_value()) {
        throw engine::Error("no services are installed");
    }
    return **current;
}

LocalServices::LocalServices(const Options& options) : m_all(std::make_unique<Assembly>(Prepared(options))) {}

// The destructor is defined here because unique_ptr needs the complete Assembly to delete it.
LocalServices::~LocalServices() = default;

RequestQueue& LocalServices::Requests()
{
    return m_all->queue;
}

ServerClock& LocalServices::Clock()
{
    return m_all->clock;
}

LocalAds& LocalServices::Ads()
{
    return m_all->ads;
}

Json LocalServices::Peek(std::string_view path, Service database)
{
    Json value;
    // Capturing locals by reference works because RunNow returns only after the job has ended. An
    // exception in the job, such as one from the path, reaches the caller.
    m_all->queue.RunNow([&] { value = m_all->TreeOf(database).Get(DatabasePath(path)); });
    return value;
}

void LocalServices::Seed(std::string_view path, const Json& value, Service database)
{
    m_all->queue.RunNow([&] { m_all->file.Write([&] { m_all->TreeOf(database).Set(DatabasePath(path), value); }); });
}

void LocalServices::SeedObject(const std::string& object, const std::string& bytes)
{
    m_all->files.Put(object, bytes);
}

void LocalServices::RerunTransactionHandlers(bool rerun)
{
    m_all->database.SetRerunsHandlers(rerun);
    m_all->seasonDatabase.SetRerunsHandlers(rerun);
}

void LocalServices::OverrideAnswer(const std::string& function, std::optional<Json> answer)
{
    m_all->functions.OverrideAnswer(function, std::move(answer));
}

} // namespace services
