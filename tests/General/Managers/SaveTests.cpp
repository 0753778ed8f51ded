/*
 * Checks that saved progress survives kills, full disks, damaged files and a second running copy.
 * Tests that must die, lose rights or hit limits play in a forked child, and the parent judges the
 * exit status and the files left behind. Wake begins a run and may leave a failure to read, Start
 * is used where the run should succeed, and Restart ends it. The save is a database file with a
 * write-ahead log next to it, so many checks look at both files.
 */
#include "Engine/Core/Guard.h"
#include "General/Data/ProfileData.h"
#include "General/RulesTest.h"
#include "General/Signals/Locations/LocationSignals.h"

#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace Vesperlock::Tests {

namespace {

using testing::AllOf;
using testing::HasSubstr;

class SaveTest : public RulesTest {
protected:
    std::string SavePath() const { return Data.Path() + "/save.db"; }
    static std::string Failure() { return Engine::Application::Current().Failure().value_or(""); }

    /// Runs `play` in a process of its own, whose exit code tells whether its expectations held.
    template <class Play>
    static pid_t Spawn(const Play& play) {
        // Output still in the buffer would be copied by the fork and printed by both processes.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            const bool hasFinished = Engine::Guard(nullptr, play);
            std::fflush(nullptr);
            // Leaving this way skips destructors and exit handlers, so the child neither closes
            // the save in an orderly way nor carries on with the parent's tests. HasFailure is
            // inherited, so a failure before the fork also gives 1.
            _exit(hasFinished && !HasFailure() ? 0 : 1);
        }
        return child;
    }

    static int StatusOf(pid_t child) {
        int status = -1;
        // Also reaps the child. The raw status is 0 only for a normal exit with code 0, so
        // comparing it with 0 rules out death by signal too.
        waitpid(child, &status, 0);
        return status;
    }

    /// Earns coins until a write fails; then makes room and expects the last count that was saved.
    template <class MakeRoom>
    void ExpectEarlierSaveSurvives(const MakeRoom& makeRoom) {
        int saved = Item(Coins).Count();
        // A coin counts as saved once its change has returned without an error. The bound of 1000
        // ends the loop if no write fails, and the missing failure text then fails the test.
        while (saved < 1000 && Engine::Guard(nullptr, [] { Item(Coins).ChangeCount(1, ""); })) {
            ++saved;
        }
        EXPECT_THAT(Failure(), HasSubstr("cannot be saved to " + SavePath()));
        // The failed run ends while there is still no room, so closing it cannot quietly complete
        // the lost write.
        Restart();
        makeRoom();
        Start();
        EXPECT_EQ(Item(Coins).Count(), saved);
    }
};

TEST_F(SaveTest, NewRowsWaitForTheBatchAndOldOnesAreLeftAlone) {
    Content.Write("records/a.yaml", "Old: !WeaponItemData {id: 8, name: Old, initialCount: 3}");
    Start();
    Item(Coins).ChangeCount(1, "");
    // Replaces the file, so record 8 is gone from the content while its row stays in the save.
    Content.Write("records/a.yaml", "New: !WeaponItemData {id: 9, name: New, initialCount: 4}");
    Restart();
    // Waking and loading are separate here so that the listener is in place before records are
    // added.
    Wake();
    ItemsCollection::Instance().OnAnyRecordAdded.Add(&ItemsCollection::Instance(), [](ItemData* item) {
        if (item->Id() == 9) {
            // The row is not in the database yet, so this change must reach the waiting row: 4 +
            // 10 = 14.
            item->ChangeCount(10, "");
            EXPECT_FALSE(DatabaseManager::Instance().SelectRecord<Rows::Items>(9));
        }
    });
    ASSERT_TRUE(Load());

    std::map<int, int> counts;
    for (const Rows::Items& row : DatabaseManager::Instance().SelectRecords<Rows::Items>()) {
        counts[row.Id] = row.Count;
    }
    EXPECT_EQ(counts, (std::map<int, int>{{Coins, 101}, {Gems, 5}, {Energy, 60}, {Experience, 0}, {8, 3}, {9, 14}}));
}

TEST_F(SaveTest, WritesLeaveTheirLogInPlayAndALoadingLocationMovesItIntoTheFile) {
    Start();
    // Empties the log into the file first, which gives a settled state to compare with.
    Send(BeginLocationLoadingSignal{});
    const std::string settled = Data.Read("save.db");
    // More writes than make a long log: moving it into the file waits on the disk, which a frame in play must not.
    for (int write = 0; write < 1500; ++write) {
        Item(Coins).ChangeCount(1, "");
    }
    // Compared inside EXPECT_TRUE so that a failure does not print the whole file.
    EXPECT_TRUE(Data.Read("save.db") == settled);

    Send(BeginLocationLoadingSignal{});
    EXPECT_FALSE(Data.Read("save.db") == settled);
    Relaunch();
    // The 100 coins of a new game and 1500 earned ones.
    EXPECT_EQ(Item(Coins).Count(), 1600);
}

TEST_F(SaveTest, ABatchIsInsertedWholeOrNotAtAll) {
    Start();
    Rows::Items fresh{.Id = 50};
    Rows::Items taken{.Id = Coins};
    DatabaseManager& database = DatabaseManager::Instance();
    database.ScheduleInsertRecord(fresh);
    database.ScheduleInsertRecord(taken);

    // The second row reuses the key of the coins, so the insert fails and row 50 must be undone
    // with it.
    EXPECT_THROW(database.InsertScheduledRecords(), std::runtime_error);
    EXPECT_FALSE(database.SelectRecord<Rows::Items>(50));

    database.DeleteRecord(taken);
    // The failed batch is still scheduled, so with the clash removed the same two rows go in.
    database.InsertScheduledRecords();
    EXPECT_TRUE(database.SelectRecord<Rows::Items>(50));
}

TEST_F(SaveTest, AKilledGameKeepsEveryChangeThatHadReturned) {
    // The page is shared with the child; an ordinary variable would be copied by the fork and stay
    // unchanged here. It starts each round at 100, the count of a new game, for kills that come
    // before the first change.
    auto* returned = static_cast<volatile int*>(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    // The early kills hit the making of the file and the first rows, the late ones checkpoints of the log.
    for (useconds_t delay = 100; delay < 200'000; delay += delay / 3) {
        std::filesystem::remove(SavePath());
        *returned = 100;
        const pid_t game = Spawn([&] {
            Start();
            while (true) {
                Item(Coins).ChangeCount(1, "");
                *returned = Item(Coins).Count();
            }
        });
        usleep(delay);
        kill(game, SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(StatusOf(game)));

        ASSERT_NO_FATAL_FAILURE(Start()) << delay;
        // The kill can fall between the saving of a coin and the note of it, so one more is
        // allowed but never one fewer.
        EXPECT_THAT(Item(Coins).Count() - *returned, testing::AnyOf(0, 1)) << delay;
        Restart();
    }
}

TEST_F(SaveTest, TheLogOfADeletedSaveDoesNotHauntTheNewOne) {
    ASSERT_EQ(StatusOf(Spawn([&] {
                  Start();
                  Item(Coins).SetCount(7, "");
              })),
              0);
    // The child left without closing the save, so its log must still be there; otherwise the rest
    // would prove nothing.
    ASSERT_NE(Data.Read("save.db-wal"), "");
    std::filesystem::remove(SavePath());

    Start();

    EXPECT_EQ(Item(Coins).Count(), 100);
}

TEST_F(SaveTest, ADamagedOrForeignFileIsNamedAndLeftAsItWas) {
    Start();
    Restart();
    const std::string whole = Data.Read("save.db");
    // Works on a copy and overwrites as many bytes as it is given, so the size and all other
    // positions stay the same.
    const auto with = [&](size_t at, std::string_view bytes) {
        return std::string(whole).replace(at, bytes.size(), bytes);
    };
    const Engine::Table* const oneTable[] = {&Rows::Items::Table()};
    // The database is a temporary and closes at the end of this statement, before other.db is read
    // below.
    Engine::Database(Data.Path() + "/other.db", oneTable).SelectAll<Rows::Items>();

    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", std::string(5000, 'x')},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"last page damaged", with(whole.size() - 4096, std::string(64, '\xff'))},
        {"column missing", with(whole.find("PlayMusic"), "PlayMagic")},
        {"other tables", Data.Read("other.db")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Data.Write("save.db", bytes);
        Wake();
        EXPECT_THAT(Failure(), HasSubstr(SavePath() + " cannot be loaded"));
        // The run is ended before the files are compared, so changes made on closing would show as
        // well.
        Restart();
        EXPECT_TRUE(Data.Read("save.db") == bytes);
        EXPECT_FALSE(std::filesystem::exists(SavePath() + "-wal"));
    }

    std::filesystem::remove(SavePath());
    // A directory in place of the file must be refused with the same message.
    std::filesystem::create_directory(SavePath());
    Wake();
    EXPECT_THAT(Failure(), HasSubstr(SavePath() + " cannot be loaded"));
}

TEST_F(SaveTest, AFileThatMayNotBeReadOrWrittenIsRefusedAtOnce) {
    Start();
    Restart();
    // Another user has to reach the folder, so that the mode of the file alone decides.
    chmod(Data.Path().c_str(), 0777);
    for (const mode_t mode : {0000, 0444}) {
        chmod(SavePath().c_str(), mode);
        const pid_t game = Spawn([&] {
            constexpr uid_t Nobody = 65534;
            // Root is not held back by file modes, so the child gives up its rights. The parent
            // keeps them, as the change affects only the child.
            ASSERT_TRUE(getuid() != 0 || setuid(Nobody) == 0);
            // Opening alone must fail, also for the read-only mode 0444, before anything is
            // written.
            EXPECT_THAT([&] { const Engine::Database save(SavePath(), Rows::AllTables()); },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr(SavePath() + " cannot be loaded")));
        });
        EXPECT_EQ(StatusOf(game), 0) << mode;
    }
}

TEST_F(SaveTest, ARefusedFileKeepsItsLogToo) {
    ASSERT_EQ(StatusOf(Spawn([&] {
                  const Engine::Table* const oneTable[] = {&Rows::Items::Table()};
                  Engine::Database foreign(SavePath(), oneTable);
                  Rows::Items row;
                  foreign.Insert(row);
                  // Leaves from inside the play, so the database is not closed and its row remains
                  // in the log.
                  _exit(0);
              })),
              0);
    const std::string before = Data.Read("save.db") + Data.Read("save.db-wal");

    Wake();
    EXPECT_THAT(Failure(), AllOf(HasSubstr(SavePath()), HasSubstr("no such table")));
    Restart();

    EXPECT_TRUE(Data.Read("save.db") + Data.Read("save.db-wal") == before);
}

TEST_F(SaveTest, AFailingWriteEndsTheRunAndKeepsTheEarlierSave) {
    EXPECT_EQ(StatusOf(Spawn([&] {
                  Start();
                  // By default this signal ends the process; ignored, it lets the write return an
                  // error that the game can report.
                  std::signal(SIGXFSZ, SIG_IGN);
                  // Leaves room for about 10,000 more bytes of log. The hard limit stays open so
                  // that the soft one can be raised again later.
                  rlimit limit{.rlim_cur = std::filesystem::file_size(SavePath() + "-wal") + 10'000,
                               .rlim_max = RLIM_INFINITY};
                  setrlimit(RLIMIT_FSIZE, &limit);
                  ExpectEarlierSaveSurvives([&] {
                      limit.rlim_cur = RLIM_INFINITY;
                      setrlimit(RLIMIT_FSIZE, &limit);
                  });
              })),
              0);
}

TEST_F(SaveTest, AFullDiskIsReportedAndKeepsTheEarlierSave) {
    // Differs from the 0 and 1 that Spawn gives, so a missing right is not taken for a failed
    // test.
    constexpr int CannotMount = 77;
    const int status = StatusOf(Spawn([&] {
        // The ids are read before unshare, because in the new user namespace they are not mapped
        // until the files below are written.
        const std::string user = fmt::format("0 {} 1", getuid());
        const std::string group = fmt::format("0 {} 1", getgid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            _exit(CannotMount);
        }
        // Linux lets an unprivileged process write gid_map only after setgroups has been denied.
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << user;
        std::ofstream("/proc/self/gid_map") << group;
        if (mount("tmpfs", Data.Path().c_str(), "tmpfs", 0, "size=512k") != 0) {
            _exit(CannotMount);
        }
        const std::string ballast = Data.Path() + "/ballast";
        // Tries to write 1 MiB to a disk of 512 KiB, so it takes whatever space is left.
        const auto fill = [&] { std::ofstream(ballast) << std::string(1 << 20, 'x'); };

        fill();
        Wake();
        EXPECT_THAT(Failure(), AllOf(HasSubstr(SavePath()), HasSubstr("disk is full")));
        std::filesystem::remove(ballast);
        Relaunch();
        // The disk was full while the save was first made; now it fills up again behind a working
        // one.
        fill();
        ExpectEarlierSaveSurvives([&] { std::filesystem::remove(ballast); });
    }));
    if (WEXITSTATUS(status) == CannotMount) {
        GTEST_SKIP() << "This user cannot mount a small file system";
    }
    EXPECT_EQ(status, 0);
}

TEST_F(SaveTest, ASecondCopyIsTurnedAwayUntilTheFirstHasGone) {
    const pid_t first = Spawn([&] {
        Start();
        Item(Coins).SetCount(7, "");
        // Freezes the first copy while it still holds the save. The parent's wait uses WUNTRACED
        // because a stopped child has not ended.
        raise(SIGSTOP);
    });
    waitpid(first, nullptr, WUNTRACED);

    Wake();
    EXPECT_THAT(Failure(), AllOf(HasSubstr("already running"), HasSubstr(Data.Path())));

    kill(first, SIGKILL);
    // Waits until the first copy is really gone, since kill only sends the signal.
    StatusOf(first);
    Relaunch();
    EXPECT_EQ(Item(Coins).Count(), 7);
    // The first copy and this run make two sessions; the refused attempt does not count.
    EXPECT_EQ(ProfileData::Current().Session(), 2);
}

} // namespace

} // namespace Vesperlock::Tests
