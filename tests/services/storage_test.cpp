/*
 * Checks what the local services leave on disk: preferences, credentials, the shared services
 * file, downloads and analytics. Most tests write through the services, end or restart the world,
 * and then look at the files or read the values back. Tests that need a full disk, a sudden death
 * or several writers do that part in a forked child, whose exit status carries its verdict. The
 * parent has to wait for the child before it starts its own world on the same files again.
 */
#include "services/analytics.h"
#include "services/credentials.h"
#include "services/files.h"
#include "services/local/storage/disk.h"
#include "services/local/storage/sqlite.h"
#include "services/preferences.h"
#include "tests/services_support/services_test.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace services {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class StorageTest : public tests::ServicesTest {
protected:
    /// Starts as the real program does: no lockstep, and hashes at their full cost.
    void StartForReal(const std::function<void()>& addContent = [] {})
    {
        // The fixture's own Restart would install the services in lockstep with cheap hashing, so
        // the world is built here by hand. Quit has stored both clocks and m_running stays false,
        // so a later Quit keeps those stored values.
        Quit();
        WorldTest::Restart();
        MountShippedContent();
        addContent();
        LocalServices::Install({.dataFolder = DataFolder(), .servicesFile = ServicesFile()});
    }

    /// Runs `work` in a process of its own, as another install.
    pid_t Spawn(const std::string& install, const std::function<void()>& work)
    {
        // The world ends before the fork, so the child inherits no open database. The parent is
        // left without a world too, and must call Restart before it uses the services again.
        Quit();
        const pid_t child = fork();
        if (child == 0) {
            try {
                RestartAs(install);
                work();
                Quit();
            } catch (const std::exception& error) {
                // An exception that left this block would carry on into the child's copy of the
                // test runner.
                ADD_FAILURE() << error.what();
            }
            // _exit runs no destructors, so the child does not remove the temporary folder that
            // the parent still uses. It does not flush stdio either, hence the fflush, without
            // which failure messages could be lost.
            fflush(stdout);
            _exit(HasFailure() ? 1 : 0);
        }
        return child;
    }

    static int StatusOf(pid_t child)
    {
        // The raw status is 0 for a normal exit with code 0 alone. A failed check gives another
        // value, and so does a signal.
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    static void CountPlayers(int count)
    {
        for (int player = 0; player < count; ++player) {
            // Each add is awaited before the next begins, so all of them have ended when this
            // returns.
            Await(Database().Child("Save/Counter/Player").Transact([](const Json& now) { return now.As<int>() + 1; }));
        }
    }
};

TEST_F(StorageTest, PreferencesLastUntilAllAreDeletedWithTheCredentials)
{
    Preferences().SetInt("music", 0);
    Preferences().SetText("date", "1/2/2026");
    Credentials().Set({{"Account", "a@b.c"}, {"Password", kPassword}});
    Restart();
    // The default differs from the saved 0, so an answer of 0 shows that the value was kept.
    EXPECT_EQ(Preferences().GetInt("music", 1), 0);
    EXPECT_EQ(Preferences().GetText("date"), "1/2/2026");
    // The key holds text, so asking for a number gives the default.
    EXPECT_EQ(Preferences().GetInt("date", -1), -1);
    EXPECT_EQ(Credentials().Get("Password"), kPassword);

    Preferences().Delete("date");
    EXPECT_FALSE(Preferences().Has("date"));
    EXPECT_TRUE(Preferences().Has("music"));

    Preferences().DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences().Has("music"));
    EXPECT_EQ(Credentials().Get("Account"), "NULL");
}

TEST_F(StorageTest, NoFileHoldsAPasswordOrCanBeReadByOthers)
{
    StartForReal();
    const auto request = Accounts().CreateUser("a@b.c", kPassword);
    // Without lockstep the full-cost hash takes real time, so this polls for about a minute at
    // least before it gives up.
    for (int wait = 0; wait < 6'000 && !request.IsDone(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        RunFrames();
    }
    Credentials().Set({{request.Result().email, kPassword}});
    Quit();
    for (const fs::path& file :
         {ServicesFile(), DataFolder() / "credentials.sealed", DataFolder() / "credentials.key"}) {
        EXPECT_THAT(disk::Read(file).value(), Not(HasSubstr(kPassword))) << file;
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
    // Argon2 counts m in KiB, so 65536 is 64 MiB.
    EXPECT_THAT(Sqlite(ServicesFile()).Scalar("SELECT password_hash FROM accounts").Text(),
                HasSubstr("$argon2id$v=19$m=65536"));
}

TEST_F(StorageTest, ADamagedFileIsNamedAndLeftAlone)
{
    Preferences().SetInt("music", 0);
    Credentials().Set({{"Account", "a@b.c"}});
    Quit();
    for (const fs::path& file : {ServicesFile(), DataFolder() / "preferences.json", DataFolder() / "credentials.sealed",
                                 DataFolder() / "credentials.key"}) {
        const std::string sound = disk::Read(file).value();
        const std::string half = sound.substr(0, sound.size() / 2);
        // Cut in half, cut to one byte, short of its last three bytes, replaced by text, and a
        // good first half followed by bytes of 0xFF.
        for (const std::string& damaged : {half, sound.substr(0, 1), sound.substr(0, sound.size() - 3),
                                           std::string(4096, 'x'), half + std::string(half.size(), '\xff')}) {
            disk::Replace(file, damaged);
            EXPECT_THAT([this] { Restart(); },
                        ThrowsMessage<engine::Error>(AllOf(HasSubstr(file.filename()), HasSubstr("is damaged"))));
            // The failed start has left a world behind. It must end before the file is compared
            // and damaged again.
            Quit();
            EXPECT_TRUE(disk::Read(file) == damaged) << file;
        }
        // Each file is made whole again, so the next refusal can name just the file under test.
        disk::Replace(file, sound);
    }
    Restart();
    EXPECT_EQ(Credentials().Get("Account"), "a@b.c");
}

TEST_F(StorageTest, RefusesAForeignDatabaseALostKeyAndAnUnusableFolder)
{
    const auto expectRefusal = [this](const char* cause) {
        EXPECT_THAT([this] { Restart(); }, ThrowsMessage<engine::Error>(HasSubstr(cause)));
    };
    Credentials().Set({{"Account", "a@b.c"}});
    Quit();
    // SQLite takes an empty file as a new database, which the table then makes a foreign one.
    disk::Replace(ServicesFile(), "");
    Sqlite(ServicesFile()).Run("CREATE TABLE recipes (name)");
    expectRefusal("another program's");
    // The faults pile up: the database is still foreign here, so this message also shows that the
    // key is checked first.
    fs::remove(DataFolder() / "credentials.key");
    expectRefusal("credentials.key is missing");
    fs::remove_all(DataFolder());
    // A file now stands where the data folder should be.
    disk::Touch(DataFolder());
    expectRefusal("Cannot create the folder");
}

TEST_F(StorageTest, AFullDiskFailsWritesAndKeepsWhatWasSaved)
{
    SignUp();
    SeedSaved("Gold", 1);
    Preferences().SetInt("music", 1);
    DesignAnalytics().Enable();
    DesignAnalytics().Send("Kept");
    const fs::path analytics = DataFolder() / "analytics.jsonl";
    const pid_t child = Spawn("first", [this, &analytics] {
        const User user = Await(Accounts().SignIn("player@example.org", kPassword));
        // By default this signal kills a process that writes past its file size limit. Ignored, it
        // lets the write fail with an error that the services can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Room for the start of an analytics line only: none of it stays.
        const auto before = fs::file_size(analytics);
        // The limit applies to the child alone, so the parent can write again later.
        limit.rlim_cur = before + 8;
        setrlimit(RLIMIT_FSIZE, &limit);
        DesignAnalytics().Enable();
        DesignAnalytics().Send("Lost");
        EXPECT_EQ(fs::file_size(analytics), before);

        limit.rlim_cur = 0;
        // At 0 no regular file can take another byte, whichever service writes it.
        setrlimit(RLIMIT_FSIZE, &limit);
        const auto untouched = HasSubstr("Nothing was changed.");
        EXPECT_THAT(
            [&] { Await(Database().Child("Save/" + user.id + "/Gold").Set(2)); },
            ThrowsMessage<ServiceError>(AllOf(HasSubstr("Cannot save to " + ServicesFile().string()), untouched)));
        EXPECT_THAT([] { Credentials().Set({{"Account", "a@b.c"}}); },
                    ThrowsMessage<ServiceError>(AllOf(HasSubstr("credentials.sealed: the disk is full"), untouched)));
        Preferences().SetInt("music", 2);
        // Save reports the failure in the log instead of throwing, so the test claims the logged
        // line.
        Preferences().Save();
        EXPECT_TRUE(TookError("preferences.json: the disk is full"));
    });
    EXPECT_EQ(StatusOf(child), 0);
    Restart();
    Await(Accounts().SignIn("player@example.org", kPassword));
    EXPECT_EQ(Saved("Gold"), 1);
    EXPECT_EQ(Preferences().GetInt("music"), 1);
    DesignAnalytics().Enable();
    DesignAnalytics().Send("Later");
    // Each line is parsed as JSON, so a leftover piece of "Lost" would show up here.
    EXPECT_THAT(AnalyticsEvents("design"), ElementsAre("Kept", "Later"));
}

TEST_F(StorageTest, AStartOnAFullDiskSaysSoAndChangesNothing)
{
    SignUp();
    SeedSaved("Gold", 1);
    const pid_t child = Spawn("first", [this] {
        // Spawn has already started the services without a limit. They quit so that the start
        // itself meets the full disk.
        Quit();
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_THAT([this] { Restart(); }, ThrowsMessage<engine::Error>(
                                               AllOf(HasSubstr("Cannot save to"), HasSubstr("Nothing was changed."))));
    });
    EXPECT_EQ(StatusOf(child), 0);
    Restart();
    Await(Accounts().SignIn("player@example.org", kPassword));
    EXPECT_EQ(Saved("Gold"), 1);
}

TEST_F(StorageTest, ProcessesThatCreateOneFileTogetherLoseNoAdd)
{
    Quit();
    // The fixture's own start made this file. Without it, the four children compete to create it.
    fs::remove(ServicesFile());
    std::vector<pid_t> children;
    for (const std::string name : {"a", "b", "c", "d"}) {
        children.push_back(Spawn(name, [name] {
            SignUp(name + "@example.org");
            CountPlayers(25);
        }));
    }
    for (const pid_t child : children) {
        EXPECT_EQ(StatusOf(child), 0);
    }
    Restart();
    // Four children with 25 adds each make 100, if no transaction overwrites another's.
    EXPECT_EQ(Services().Peek("Save/Counter/Player"), 100);
}

TEST_F(StorageTest, AKilledProcessKeepsEveryWriteThatHadEnded)
{
    const pid_t child = Spawn("first", [] {
        SignUp();
        CountPlayers(3);
        Preferences().SetInt("music", 1);
        Preferences().Save();
        // SIGKILL cannot be caught, so no Quit, destructor or flush can save anything that was
        // still pending.
        raise(SIGKILL);
    });
    EXPECT_TRUE(WIFSIGNALED(StatusOf(child)));
    Restart();
    EXPECT_EQ(Services().Peek("Save/Counter/Player"), 3);
    EXPECT_EQ(Preferences().GetInt("music"), 1);
}

TEST_F(StorageTest, DownloadsTheObjectsThatTheContentShipped)
{
    // The explicit length keeps the zero byte, which would otherwise end the string after one
    // character.
    const std::string video("a\0\xff", 3);
    StartForReal([&] { engine::Content::AddFile("storage/Video/Twig/V1.mp4", video); });
    Restart();
    const fs::path cached = DataFolder() / "TEMP" / "Twig_1.mp4";
    // A path that climbs out of the storage folder is answered as not found, and leaves no file at
    // the target.
    EXPECT_EQ(ErrorOf(Files().Download("../settings/services.yaml", cached)), ErrorCode::NotFound);
    EXPECT_FALSE(fs::exists(cached));
    Await(Files().Download("Video/Twig/V1.mp4", cached));
    EXPECT_EQ(disk::Read(cached), video);
}

TEST_F(StorageTest, AnalyticsAreAppendedOnceEnabled)
{
    DesignAnalytics().Send("Dropped");
    DesignAnalytics().Enable();
    DesignAnalytics().Send("Level:1-1:Lose");
    Restart();
    DesignAnalytics().Enable();
    BackendAnalytics().Enable();
    // The log has one entry per line, so a line break within an event must be stored escaped.
    DesignAnalytics().Send("two\nlines");
    BackendAnalytics().Send("Onboarding_Start");
    EXPECT_THAT(AnalyticsEvents("design"), ElementsAre("Level:1-1:Lose", "two\nlines"));
    EXPECT_THAT(AnalyticsEvents("backend"), ElementsAre("Onboarding_Start"));
}

} // namespace
} // namespace services
