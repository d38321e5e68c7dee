#include "variants_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "set_folder.h"
#include "shown_text.h"
#include "solution_command.h"
#include "variant_files.h"
#include "variant_search.h"

namespace {

constexpr int StatusFailed = 1;

// The folder's name without the slashes that may end it.
std::string WithoutEndSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// 0 when path is not there or is an empty folder, else why it cannot be
// the set's folder.
int NotUsable(const std::string& path) {
    struct stat there {};
    if (lstat(path.c_str(), &there) != 0) {
        return errno == ENOENT ? 0 : errno;
    }
    if (!S_ISDIR(there.st_mode)) {
        return EEXIST;
    }
    DIR* folder = opendir(path.c_str());
    if (folder == nullptr) {
        return errno;
    }
    int error = 0;
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            error = ENOTEMPTY;
            break;
        }
    }
    closedir(folder);
    return error;
}

int Failure(const char* dir, int error) {
    std::fprintf(stderr, "%s: cannot write the variants: %s\n", ShownName(dir).c_str(),
                 std::strerror(error));
    return StatusFailed;
}

} // namespace

int WriteVariantsFolder(const VariantOptions& options, const char* dir) {
    const std::string target = WithoutEndSlashes(dir);
    if (const int error = NotUsable(target)) {
        return Failure(dir, error);
    }
    // Made before the search, so that a place where nothing can be written
    // is refused at once.
    const std::string parent = FolderOf(target);
    SetFolder temp;
    if (const int error = temp.Make(parent, options.count)) {
        return Failure(dir, error);
    }

    const VariantSet set = FindVariants(options);
    if (set.variants.size() < static_cast<std::size_t>(options.count)) {
        temp.Remove();
        std::fprintf(stderr, "transport: %s\n", ShortfallLine(options, set).c_str());
        return StatusFailed;
    }
    int error = WriteSet(temp.Path(), options, set);
    if (error == 0) {
        error = temp.Rename(target);
    }
    if (error != 0) {
        temp.Remove();
        return Failure(dir, error);
    }
    if (const int fd = open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return PrintToStandardOutput(WrittenList(target, options.count));
}
