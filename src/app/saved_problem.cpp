#include "saved_problem.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "problem_file_text.h"
#include "shown_text.h"

namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// 0, or the error that stopped the writing.
int WriteAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return errno;
        }
        if (written == 0) {
            return ENOSPC;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// The new name in the folder lasts only once the folder itself is on disk;
// a folder that cannot be synced still has the new file in it.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// The owner and group of the file replaced: both where the program may
// (run as root), else the group alone where the user is in it, else those
// of the user; the save goes on either way.
void KeepOwner(int fd, const struct stat& old) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
        [[maybe_unused]] const int group = fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
}

} // namespace

bool SavedProblem::Prepare(const char* path) {
    shown_ = path;
    target_ = path;
    struct stat link {};
    if (lstat(path, &link) == 0 && S_ISLNK(link.st_mode)) {
        // Saving through a link replaces the file it points to, not the link.
        char* resolved = realpath(path, nullptr);
        if (resolved == nullptr) {
            error_ = errno;
            return false;
        }
        target_ = resolved;
        std::free(resolved);
    }
    // A file saved over keeps its permissions, and its owner and group
    // where the program may give them; a new one gets those of any file the
    // user makes.
    mode_t mode = 0;
    struct stat existing {};
    const bool replaces = stat(target_.c_str(), &existing) == 0;
    if (replaces) {
        if (S_ISDIR(existing.st_mode)) {
            error_ = EISDIR;
            return false;
        }
        if (!S_ISREG(existing.st_mode)) {
            reason_ = "not a regular file";
            return false;
        }
        mode = existing.st_mode & 07777;
    } else if (errno != ENOENT) {
        error_ = errno;
        return false;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    folder_ = FolderOf(target_);
    temp_ = (folder_ == "/" ? "" : folder_) + "/.transport-XXXXXX";
    fd_ = mkostemp(temp_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        return false;
    }
    pending_ = true;
    if (replaces) {
        KeepOwner(fd_, existing);
    }
    // After the owner: a change of owner takes the set-user-ID bits away.
    if (fchmod(fd_, mode) != 0) {
        error_ = errno;
        Discard();
        return false;
    }
    return true;
}

void SavedProblem::Entered(const Problem& p) {
    if (!pending_) {
        return;
    }
    char text[MaxProblemFileText];
    const std::size_t size = ProblemFileText(p, text);
    error_ = WriteAll(fd_, text, size);
    if (error_ == 0 && fsync(fd_) != 0) {
        error_ = errno;
    }
    if (error_ != 0) {
        Discard();
        return;
    }
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0 || rename(temp_.c_str(), target_.c_str()) != 0) {
        error_ = errno;
        Discard();
        return;
    }
    pending_ = false;
    SyncFolder(folder_);
}

void SavedProblem::Discard() {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (pending_) {
        unlink(temp_.c_str());
        pending_ = false;
    }
}

std::string SavedProblem::Failure() const {
    return ShownName(shown_) +
           ": cannot save: " + (reason_ != nullptr ? reason_ : std::strerror(error_));
}
