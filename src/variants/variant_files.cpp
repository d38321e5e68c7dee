#include "variant_files.h"

#include <array>
#include <cerrno>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "output_buffer.h"
#include "problem_file_text.h"
#include "variant_documents.h"

namespace {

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

} // namespace

void VariantFileName(int number, int count, std::span<char, VariantNameRoom> name) {
    int width = 2;
    for (int rest = count / 100; rest > 0; rest /= 10) {
        ++width;
    }
    constexpr std::string_view Start = "nuska-";
    constexpr std::string_view End = ".txt";
    std::size_t at = 0;
    for (char c : Start) {
        name[at++] = c;
    }
    int divisor = 1;
    for (int k = 1; k < width; ++k) {
        divisor *= 10;
    }
    for (; divisor > 0; divisor /= 10) {
        name[at++] = static_cast<char>('0' + number / divisor % 10);
    }
    for (char c : End) {
        name[at++] = c;
    }
    name[at] = '\0';
}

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
