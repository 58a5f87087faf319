/*
 * Checks resizing a file and the queries about the disk that holds it, against real files in
 * temporary folders and against statvfs. Failures of SetFileSize are read from the message boxes
 * the fixture records, while DiskFreeSpace and DriveOfFolder report theirs through a zero or an
 * empty result.
 */
#include "fields/system/FileSize.h"
#include "fields/system/DiskSpace.h"
#include "tests/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/statvfs.h>

namespace marovane {
namespace {

TEST(SetFileSize, CutsAndExtendsKeepingTheFront) {
    test::Fixture fx;
    std::string content;
    for (int k = 0; k < 1000; ++k)
        content += static_cast<char>('a' + k % 26);
    std::string path = fx.dir.file("c.col");
    test::WriteBytes(path, content);
    SetFileSize(fx.program, path, 700);
    EXPECT_EQ(test::ReadBytes(path), content.substr(0, 700));
    // Growing from 700 to 1200 bytes is checked by the length and the first 700 bytes; the content
    // of the 500 added bytes is left open.
    SetFileSize(fx.program, path, 1200);
    EXPECT_EQ(std::filesystem::file_size(path), 1200u);
    EXPECT_EQ(test::ReadBytes(path).substr(0, 700), content.substr(0, 700));
    EXPECT_TRUE(fx.ui.boxes.empty());
}

TEST(SetFileSize, EachFailingStepHasItsBox) {
    struct Case {
        const char* name;
        bool exists;
        std::int32_t size;
        const char* text;
    };
    // A missing file fails at opening and a negative size at positioning, so each case must
    // produce its own text.
    const Case cases[] = {
        {"missing file", false, 10,
         "Fehler beim Öffnen der Datei zum Einstellen der neuen Dateigröße!"},
        {"negative size", true, -1, "Fehler beim Positionieren des Dateizeigers!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Fixture fx;
        std::string path = fx.dir.file("c.col");
        if (c.exists) test::WriteBytes(path, "12345");
        SetFileSize(fx.program, path, c.size);
        // Stops here unless there is exactly one box, because the checks below index boxes[0].
        ASSERT_EQ(fx.ui.boxes.size(), 1u);
        EXPECT_EQ(fx.ui.boxes[0].text, c.text);
        EXPECT_EQ(fx.ui.boxes[0].title, "Schwerer Fehler");
        EXPECT_EQ(fx.ui.boxes[0].icon, ui::Icon::Critical);
        EXPECT_EQ(fx.ui.boxes[0].buttons, ui::Buttons::Ok);
        EXPECT_EQ(std::filesystem::exists(path), c.exists); // nothing created
        if (c.exists) {
            EXPECT_EQ(test::ReadBytes(path), "12345");
        }
    }
}

TEST(DiskFreeSpace, MatchesStatvfsInSixtyFourBitsAndIsZeroOnFailure) {
    test::TempDir dir;
    // The keyword struct is needed because the function statvfs has the same name as the type.
    struct statvfs info {};
    ASSERT_EQ(::statvfs(dir.path().c_str(), &info), 0);
    // Both factors are widened before multiplying, so the product is formed in 64 bits.
    std::int64_t expected = std::int64_t(info.f_bavail) * std::int64_t(info.f_frsize);
    // Other processes may write between the two queries, hence the tolerance of 64 MiB instead of
    // equality.
    EXPECT_NEAR(static_cast<double>(DiskFreeSpace(dir.path())), static_cast<double>(expected),
                64.0 * 1024 * 1024);
    EXPECT_EQ(DiskFreeSpace("/no/such/drive/"), 0);
}

TEST(DiskSpace, TheDriveOfAFolderIsItsMountPoint) {
    EXPECT_EQ(DriveOfFolder("/"), "/");
    EXPECT_EQ(DriveOfFolder("/proc/self"), "/proc");
    test::TempDir dir;
    std::string drive = DriveOfFolder(dir.path() + "/");
    EXPECT_FALSE(drive.empty());
    // rfind with start 0 can only match at the front, so this says that the drive is a prefix of
    // the folder's path.
    EXPECT_EQ(dir.path().rfind(drive, 0), 0u);
    EXPECT_EQ(DriveOfFolder("/no/such/folder"), "");
    EXPECT_FALSE(IsCdRomVolume(dir.path()));
}

TEST(DiskSpace, OnlyReadOnlyOpticalFileSystemsCountAsCdRom) {
    struct Case {
        std::int64_t type;
        bool readOnly;
        bool cdRom;
    };
    // ISO 9660 counts as a CD-ROM with either mount flag. UDF counts only when read-only, and the
    // other file systems listed here do not count even then.
    const Case cases[] = {
        {ISOFS_SUPER_MAGIC, true, true},  {ISOFS_SUPER_MAGIC, false, true},
        {UDF_SUPER_MAGIC, true, true},    {UDF_SUPER_MAGIC, false, false},
        {EXT4_SUPER_MAGIC, true, false},  {EXT4_SUPER_MAGIC, false, false},
        {MSDOS_SUPER_MAGIC, true, false}, {TMPFS_MAGIC, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsCdRomFileSystem(c.type, c.readOnly), c.cdRom)
            << std::hex << c.type << (c.readOnly ? " ro" : " rw");
}

} // namespace
} // namespace marovane
