#include "variants_command.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output_buffer.h"
#include "saved_problem.h"
#include "set_folder.h"
#include "shown_text.h"
#include "variant_documents.h"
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

// 0, or the errno of what failed.
template <class Write> int WriteFile(const std::string& path, Write write) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    OutputBuffer out(fd);
    write(out);
    int error = out.Flush() ? 0 : out.Error();
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

// Every file of the set in folder; 0 or the errno of the first that failed.
int WriteSet(const std::string& folder, const VariantOptions& options, const VariantSet& set) {
    const std::string made = OptionsText(options);
    for (std::size_t k = 0; k < set.variants.size(); ++k) {
        const int number = static_cast<int>(k + 1);
        std::array<char, VariantNameRoom> name{};
        VariantFileName(number, options.count, name);
        const int error = WriteFile(folder + "/" + name.data(), [&](OutputBuffer& out) {
            out.Text("# Nuska ");
            out.Integer(number);
            out.Text(": transport ");
            out.Text(made);
            out.Text("\n");
            char text[MaxProblemFileText];
            out.Text({text, ProblemFileText(set.variants[k].entered, text)});
        });
        if (error != 0) {
            return error;
        }
    }
    if (const int error = WriteFile(folder + "/" + SheetFileName, [&](OutputBuffer& out) {
            WriteVariantSheet(options, set.variants, out);
        })) {
        return error;
    }
    if (const int error = WriteFile(folder + "/" + KeyFileName, [&](OutputBuffer& out) {
            WriteAnswerKey(options, set.variants, out);
        })) {
        return error;
    }
    // Every file on disk before the folder takes its name: one sync of the
    // file system for them all, not one for each of a thousand files.
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int error = syncfs(fd) == 0 ? 0 : errno;
    close(fd);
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
    return 0;
}
