#include "variant_files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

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

// What each document is for, as the list after a set says it, and how it
// is written: in the order of SetDocumentNames.
struct SetDocument {
    std::string_view holds;
    void (*write)(const VariantOptions&, const std::vector<Variant>&, OutputBuffer&);
};

const SetDocument SetDocuments[] = {
    {"the students' sheet", WriteVariantSheet},
    {"the students' sheets to print, one for each student", WriteVariantSheetPage},
    {"the answer key: each table's F and step, the optimal plan",
     [](const VariantOptions& o, const std::vector<Variant>& v, OutputBuffer& out) {
         WriteAnswerKey(o, v, SolutionFormat::Markdown, out);
     }},
    {"the answer key to print",
     [](const VariantOptions& o, const std::vector<Variant>& v, OutputBuffer& out) {
         WriteAnswerKey(o, v, SolutionFormat::Html, out);
     }},
    {"every variant's worked solution to print, each from a new sheet", WriteVariantSolutions},
};
static_assert(std::size(SetDocuments) == SetDocumentNames.size());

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
    for (std::size_t k = 0; k < SetDocumentNames.size(); ++k) {
        if (const int error = WriteFile(folder + "/" + SetDocumentNames[k], [&](OutputBuffer& out) {
                SetDocuments[k].write(options, set.variants, out);
            })) {
            return error;
        }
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

std::string WrittenList(const std::string& dir, int count) {
    std::array<char, VariantNameRoom> first{};
    std::array<char, VariantNameRoom> last{};
    VariantFileName(1, count, first);
    VariantFileName(count, count, last);
    std::string files = first.data();
    if (count > 1) {
        files += std::string(" ... ") + last.data();
    }
    std::size_t width = files.size();
    for (const char* name : SetDocumentNames) {
        width = std::max(width, std::string_view(name).size());
    }
    const auto line = [&](std::string_view name, std::string_view holds) {
        return "  " + std::string(name) + std::string(width + 2 - name.size(), ' ') +
               std::string(holds) + "\n";
    };
    std::string list =
        "Written to " + dir + ":\n" + line(files, "the problems, one for each student");
    for (std::size_t k = 0; k < SetDocumentNames.size(); ++k) {
        list += line(SetDocumentNames[k], SetDocuments[k].holds);
    }
    return list + "To print a page: open it in a browser and print it on A4 (or save it as PDF).\n";
}
