// Saving through a temporary file: what the file is after a save, and what
// is left when the problem is never entered.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "saved_problem.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

Problem TwoByTwo() {
    Problem p;
    p.Na = 2;
    p.Nb = 2;
    p.A[1] = 5;
    p.A[2] = 7;
    p.B[1] = 6;
    p.B[2] = 6;
    p.C[1] = {0, 1, 2};
    p.C[2] = {0, 3, 4};
    return p;
}

const std::string TwoByTwoText =
    "# suppliers consumers / supplies / demands / costs, one line per supplier\n"
    "2 2\n5 7\n6 6\n1 2\n3 4\n";

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(SavedProblem, ANewFileGetsThePermissionsOfTheUsersFiles) {
    TempFolder folder;
    const mode_t before = umask(027);
    SavedProblem saved;
    ASSERT_TRUE(saved.Prepare(folder.Path("new.txt").c_str()));
    umask(before);
    saved.Entered(TwoByTwo());
    EXPECT_FALSE(saved.Failed()) << saved.Failure();
    EXPECT_EQ(folder.Read("new.txt"), TwoByTwoText);
    EXPECT_EQ(ModeOf(folder.Path("new.txt")), 0640u);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"new.txt"});
}

TEST(SavedProblem, AFileSavedOverKeepsItsPermissions) {
    TempFolder folder;
    const std::string path = folder.Write("old.txt", "old");
    chmod(path.c_str(), 0604);
    SavedProblem saved;
    ASSERT_TRUE(saved.Prepare(path.c_str()));
    saved.Entered(TwoByTwo());
    EXPECT_EQ(folder.Read("old.txt"), TwoByTwoText);
    EXPECT_EQ(ModeOf(path), 0604u);
}

// Replacing by rename makes a new file: it is given the old one's owner and
// group, which only a program run as root may give away.
TEST(SavedProblem, AFileSavedOverKeepsItsOwnerAndGroup) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user, and these tests do not run "
                        "as root";
    }
    struct Owner {
        const char* what;
        uid_t user;
        gid_t group;
    };
    const Owner owners[] = {
        {"another user and group", 65534, 65534},
        {"another group, the same user", 0, 65534},
        {"another user, the same group", 65534, 0},
    };
    for (const Owner& owner : owners) {
        SCOPED_TRACE(owner.what);
        TempFolder folder;
        const std::string path = folder.Write("theirs.txt", "old");
        ASSERT_EQ(chown(path.c_str(), owner.user, owner.group), 0);
        chmod(path.c_str(), 04640);
        SavedProblem saved;
        ASSERT_TRUE(saved.Prepare(path.c_str()));
        saved.Entered(TwoByTwo());
        EXPECT_FALSE(saved.Failed()) << saved.Failure();
        EXPECT_EQ(folder.Read("theirs.txt"), TwoByTwoText);
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, owner.user);
        EXPECT_EQ(st.st_gid, owner.group);
        EXPECT_EQ(st.st_mode & 07777, 04640u);
    }
}

TEST(SavedProblem, SavedThroughALinkTheFileItPointsToIsReplaced) {
    TempFolder folder;
    fs::create_directory(folder.Path("lessons"));
    folder.Write("lessons/week1.txt", "old");
    fs::create_symlink("lessons/week1.txt", folder.Path("current.txt"));
    SavedProblem saved;
    ASSERT_TRUE(saved.Prepare(folder.Path("current.txt").c_str()));
    saved.Entered(TwoByTwo());
    EXPECT_TRUE(fs::is_symlink(folder.Path("current.txt")));
    EXPECT_EQ(folder.Read("lessons/week1.txt"), TwoByTwoText);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"current.txt", "lessons"}));
}

TEST(SavedProblem, NeverEnteredTheOldFileStaysAndNothingIsLeft) {
    TempFolder folder;
    const std::string path = folder.Write("old.txt", "old");
    {
        SavedProblem saved;
        ASSERT_TRUE(saved.Prepare(path.c_str()));
        // The temporary file is there while the run goes on.
        EXPECT_EQ(folder.Names().size(), 2u);
    }
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.txt"});
    EXPECT_EQ(folder.Read("old.txt"), "old");
}

} // namespace
