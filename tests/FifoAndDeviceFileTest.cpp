// A FIFO (or any file that is not a regular file) among the selected files: the checks and the
// loader must not wait for a writer that never comes.
#include "fields/Additional.h"
#include "fields/files/FieldLoader.h"
#include "macro/Checks.h"
#include "macro/MacroEvent.h"
#include "macro/RunLoop.h"
#include "tests/TestSupport.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace marovane {
namespace {

// Opens the FIFO's writing end when the test has not finished in time, so that a reader blocked
// in open() wakes up and the test fails instead of hanging.
class FifoWatchdog {
  public:
    // thread_ is declared last, so the path, the mutex, the condition variable and both flags are
    // already constructed when the thread enters watch(). Moving it up would let watch() use
    // members that do not exist yet.
    explicit FifoWatchdog(std::string path)
        : path_(std::move(path)), thread_([this] { watch(); }) {}
    ~FifoWatchdog() {
        {
            // Setting the flag under the mutex keeps the watcher from missing the wake-up between
            // its look at done_ and going to sleep.
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    bool fired() const { return fired_; }

  private:
    void watch() {
        std::unique_lock lock(mutex_);
        // The predicate covers spurious wake-ups and a test that ended before the thread got here.
        if (wake_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) return;
        // Set before the FIFO is opened, so a reader released by that open already finds fired()
        // true.
        fired_ = true;
        // Without O_NONBLOCK this open would itself wait for a reader; with it the call fails at
        // once when there is none. A reader stuck in open() is freed, and the close then gives it
        // end of file.
        int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> fired_ = false;
    std::thread thread_;
};

const std::string NotARegularFile =
    "!!! FEHLER !!!\r\n"
    "    Die aktuelle Datei kann nicht geöffnet werden, da folgender "
    "Fehler aufgetreten ist:\r\n"
    "    Fehler beim Zugriff auf Pfad/Datei   (Fehler-Nr. 75)\r\n"
    "    Die Bearbeitung der aktuellen Datei wird abgebrochen!\r\n";

struct FifoAndDeviceFiles : ::testing::Test, test::Fixture {
    std::string fifo = dir.file("fifo.krd");
    FifoAndDeviceFiles() {
        if (::mkfifo(fifo.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
        test::WriteBytes(dir.file("a.krd"),
                         test::ReadBytes(test::RealField("krd/cavity/day2a005000.krd")));
    }
};

TEST_F(FifoAndDeviceFiles, AFifoExistsAndLoadsAsAnOpenErrorWithoutWaiting) {
    FifoWatchdog watchdog(fifo);
    EXPECT_TRUE(FileExists(fifo));
    LoadVectorField(program, fifo);
    EXPECT_FALSE(watchdog.fired());
    EXPECT_TRUE(program.run.AbortFile);
    // Compares the whole log, so an additional message fails the test as well.
    EXPECT_EQ(log(), "Orginaldatei '" + fifo + "' einladen... " + NotARegularFile);
}

TEST_F(FifoAndDeviceFiles, TheRunGoesOnWithTheNextFile) {
    FifoWatchdog watchdog(fifo);
    // The FIFO comes first, so loading a.krd afterwards shows that the error ended only the one
    // file. The list is filled from index 1.
    program.run.SelectedFileCount = 2;
    program.run.SelectedFileNames.dim(2);
    program.run.SelectedFileNames(1) = "fifo.krd";
    program.run.SelectedFileNames(2) = "a.krd";
    auto event = std::make_shared<MacroEvent>();
    event->add(EventIdKey, 50003);
    event->add("Checked", true);
    program.macro.append(event);

    ASSERT_TRUE(CheckBeforeRun(program));
    RunMacro(program);
    EXPECT_FALSE(watchdog.fired());
    const std::string shown = ui.shownLog;
    EXPECT_NE(shown.find(NotARegularFile), std::string::npos) << shown;
    EXPECT_NE(shown.find("Orginaldatei '" + dir.file("a.krd") + "' einladen... fertig"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("'Vektorfeld anzeigen' eingeschaltet"), std::string::npos) << shown;
    EXPECT_NE(shown.find("FEHLERHAFT"), std::string::npos) << shown;
}

TEST_F(FifoAndDeviceFiles, ADeviceIsNoFieldFile) {
    const std::string device = dir.file("zero.krd");
    // Reading /dev/zero to its end would never finish, and the symbolic link means that the kind
    // of its target has to count.
    std::filesystem::create_symlink("/dev/zero", device);
    LoadVectorField(program, device);
    EXPECT_TRUE(program.run.AbortFile);
    EXPECT_NE(log().find("(Fehler-Nr. 75)"), std::string::npos) << log();
}

} // namespace
} // namespace marovane
