/*
 * Checks what the file, folder and drive lists show: names matched against patterns, the files of
 * a folder, the path from the root down to a folder with its subfolders, and the mount points
 * offered as drives. The folder tests build real temporary trees, while mount parsing works on a
 * fixed table, so its result does not depend on the machine.
 */
#include "ui/FileSystemLists.h"

#include "tests/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace marovane::ui {
namespace {

TEST(MatchesPattern, FieldPatternIgnoresTheCaseOfTheExtension) {
    struct Case {
        const char* name;
        bool matches;
    } cases[] = {
        {"a.krd", true},      {"A.KRD", true},    {"run.Vec", true}, {"x.dat", true},
        {"x.dat.bak", false}, {"krd", false},     {"a.krdx", false}, {"a.txt", false},
        {"a.b.krd", true},    {"Log.txt", false}, {".dat", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, FieldFilePattern), c.matches) << c.name;
    // The second pattern matches: "?" takes the b, then "1." and the rest follow. In "ab12.txt" a
    // 2 stands where the pattern wants the dot.
    EXPECT_TRUE(MatchesPattern("ab1.txt", "*.mak;a?1.*"));
    EXPECT_FALSE(MatchesPattern("ab12.txt", "a?1.*"));
}

TEST(ListFiles, ShowsMatchingVisibleFilesAlphabeticallyWithoutRegardToCase) {
    test::TempDir dir;
    for (const char* name : {"b.KRD", "a.krd", "C.dat", "c.txt", ".versteckt.krd", "Log.txt"})
        test::WriteBytes(dir.file(name), "x");
    // The folder's name fits the pattern, yet only files may be listed.
    std::filesystem::create_directory(dir.file("ordner.vec"));
    // Plain byte order would put "C.dat" first, since capitals sort before small letters.
    EXPECT_EQ(ListFiles(dir.path(), FieldFilePattern),
              (std::vector<std::string>{"a.krd", "b.KRD", "C.dat"}));
    EXPECT_TRUE(ListFiles(dir.file("fehlt"), FieldFilePattern).empty());
}

TEST(FolderListEntries, PathFromTheRootThenTheSubfolders) {
    test::TempDir dir;
    for (const char* name : {"zwei", "Eins", ".versteckt"})
        std::filesystem::create_directory(dir.file(name));
    test::WriteBytes(dir.file("datei.krd"), "x");
    auto entries = FolderListEntries(dir.path() + "/");
    // At least the root, the folder itself and its two visible subfolders; this also keeps size()
    // - 3 from wrapping below zero.
    ASSERT_GE(entries.size(), 4u);
    EXPECT_EQ(entries.front(), (FolderEntry{"/", "/", 0, true}));
    // Two subfolders follow the folder itself, so it is third from the end. The hidden folder and
    // datei.krd must not appear, or this position would shift.
    const auto& own = entries[entries.size() - 3];
    EXPECT_EQ(own.path, dir.path());
    EXPECT_TRUE(own.onPath);
    EXPECT_EQ(entries[entries.size() - 2],
              (FolderEntry{dir.file("Eins"), "Eins", own.depth + 1, false}));
    EXPECT_EQ(entries.back(), (FolderEntry{dir.file("zwei"), "zwei", own.depth + 1, false}));
    // Runs from the first folder below the root to the folder itself, where depth equals index.
    // Writing k + 2 avoids an unsigned subtraction.
    for (std::size_t k = 1; k + 2 < entries.size(); ++k) {
        EXPECT_EQ(entries[k].depth, static_cast<int>(k));
        EXPECT_TRUE(entries[k].onPath);
    }
}

TEST(ParseMountPoints, KeepsTheUsersVolumesOnly) {
    // The type alone does not decide: tmpfs is dropped at /dev/shm and below /run but kept at
    // /tmp. The octal escape \040 becomes a blank, the repeated /home appears once, the line
    // without a mount point is skipped, and the result is sorted.
    const char* mounts = "proc /proc proc rw 0 0\n"
                         "sysfs /sys sysfs rw 0 0\n"
                         "/dev/sda1 / ext4 rw 0 0\n"
                         "tmpfs /dev/shm tmpfs rw 0 0\n"
                         "tmpfs /run tmpfs rw 0 0\n"
                         "tmpfs /run/user/1000 tmpfs rw 0 0\n"
                         "/dev/sdb1 /run/media/anna/USB\\040STICK vfat rw 0 0\n"
                         "/dev/sda2 /home ext4 rw 0 0\n"
                         "tmpfs /tmp tmpfs rw 0 0\n"
                         "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                         "server:/export /mnt/messdaten nfs4 rw 0 0\n"
                         "/dev/sr0 /media/cdrom iso9660 ro 0 0\n"
                         "/dev/sda2 /home ext4 rw 0 0\n"
                         "kaputt\n";
    EXPECT_EQ(ParseMountPoints(mounts),
              (std::vector<std::string>{"/", "/home", "/media/cdrom", "/mnt/messdaten",
                                        "/run/media/anna/USB STICK", "/tmp"}));
}

TEST(MachineDrives, AlwaysHoldTheDriveOfTheStartFolder) {
    auto drives = MachineDrives("/");
    EXPECT_NE(std::find(drives.begin(), drives.end(), "/"), drives.end());
}

} // namespace
} // namespace marovane::ui
