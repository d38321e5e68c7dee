#include "set_folder.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ending_signals.h"
#include "variant_files.h"

namespace {

// What the handler needs, set before it can run: the folder, open so that
// its files are named within it, and the count that names them.
struct Made {
    char path[PATH_MAX] = {};
    int fd = -1;
    int count = 0;
    struct sigaction previous[EndingSignalCount] = {};
    bool taken[EndingSignalCount] = {};
};
Made made;

// Every name the set can hold, made or not yet: the handler cannot read the
// folder, and a name that is not there costs one failed call.
void RemoveSetFiles(int fd, int count) {
    std::array<char, VariantNameRoom> name{};
    for (int k = 1; k <= count; ++k) {
        VariantFileName(k, count, name);
        unlinkat(fd, name.data(), 0);
    }
    for (const char* document : SetDocumentNames) {
        unlinkat(fd, document, 0);
    }
}

extern "C" void RemoveSetAndEnd(int signal) {
    RemoveSetFiles(made.fd, made.count);
    rmdir(made.path);
    EndBySignal(signal);
}

} // namespace

int SetFolder::Make(const std::string& parent, int count) {
    std::string temp = (parent == "/" ? "" : parent) + "/.transport-XXXXXX";
    if (temp.size() >= sizeof made.path) {
        return ENAMETOOLONG;
    }
    // Nothing can end the program between the folder's making and its
    // handlers being set: a signal that comes meanwhile waits for them.
    EndingSignalsHeld held;
    if (mkdtemp(temp.data()) == nullptr) {
        return errno;
    }
    path_ = temp;
    made_ = true;
    const mode_t mask = umask(0);
    umask(mask);
    if (chmod(path_.c_str(), 0777 & ~mask) != 0) {
        const int error = errno;
        Remove();
        return error;
    }
    made.fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (made.fd < 0) {
        const int error = errno;
        Remove();
        return error;
    }
    std::memcpy(made.path, path_.c_str(), path_.size() + 1);
    made.count = count;
    struct sigaction action {};
    action.sa_handler = RemoveSetAndEnd;
    // A second signal waits while the first one removes the set.
    sigemptyset(&action.sa_mask);
    for (int signal : EndingSignals) {
        sigaddset(&action.sa_mask, signal);
    }
    for (std::size_t k = 0; k < EndingSignalCount; ++k) {
        made.taken[k] = !IgnoredAtStart(EndingSignals[k]);
        if (made.taken[k]) {
            sigaction(EndingSignals[k], &action, &made.previous[k]);
        }
    }
    return 0;
}

int SetFolder::Rename(const std::string& target) {
    if (!made_) {
        return ENOENT;
    }
    // A signal that comes while the name is given waits, and ends the
    // program once the folder is the set.
    EndingSignalsHeld held;
    if (rename(path_.c_str(), target.c_str()) != 0) {
        return errno;
    }
    made_ = false;
    GiveBackSignals();
    return 0;
}

void SetFolder::Remove() {
    if (!made_) {
        return;
    }
    EndingSignalsHeld held;
    if (DIR* folder = opendir(path_.c_str())) {
        while (const dirent* entry = readdir(folder)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                unlinkat(dirfd(folder), entry->d_name, 0);
            }
        }
        closedir(folder);
    }
    rmdir(path_.c_str());
    made_ = false;
    GiveBackSignals();
}

void SetFolder::GiveBackSignals() {
    for (std::size_t k = 0; k < EndingSignalCount; ++k) {
        if (made.taken[k]) {
            sigaction(EndingSignals[k], &made.previous[k], nullptr);
            made.taken[k] = false;
        }
    }
    if (made.fd >= 0) {
        close(made.fd);
        made.fd = -1;
    }
}
