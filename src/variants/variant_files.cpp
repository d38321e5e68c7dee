#include "variant_files.h"

#include <algorithm>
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

// "nuska-07.txt": as many digits as the count has, at least two.
std::string VariantFileName(int number, int count) {
    std::string digits = std::to_string(number);
    const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
    return "nuska-" + std::string(width - digits.size(), '0') + digits + ".txt";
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

// The documents of a set beside its problem files, with what each is for
// as the list after a set says it.
struct SetDocument {
    std::string_view name;
    std::string_view holds;
    void (*write)(const VariantOptions&, const std::vector<Variant>&, OutputBuffer&);
};

const SetDocument SetDocuments[] = {
    {"nuskalar.md", "the students' sheet", WriteVariantSheet},
    {"nuskalar.html", "the students' sheets to print, one for each student", WriteVariantSheetPage},
    {"zhauaptar.md", "the answer key: each table's F and step, the optimal plan",
     [](const VariantOptions& o, const std::vector<Variant>& v, OutputBuffer& out) {
         WriteAnswerKey(o, v, SolutionFormat::Markdown, out);
     }},
    {"zhauaptar.html", "the answer key to print",
     [](const VariantOptions& o, const std::vector<Variant>& v, OutputBuffer& out) {
         WriteAnswerKey(o, v, SolutionFormat::Html, out);
     }},
    {"sheshimder.html", "every variant's worked solution to print, each from a new sheet",
     WriteVariantSolutions},
};

} // namespace

std::string WrittenList(const std::string& dir, int count) {
    std::string files = VariantFileName(1, count);
    if (count > 1) {
        files += " ... " + VariantFileName(count, count);
    }
    std::size_t width = files.size();
    for (const SetDocument& document : SetDocuments) {
        width = std::max(width, document.name.size());
    }
    const auto line = [&](std::string_view name, std::string_view holds) {
        return "  " + std::string(name) + std::string(width + 2 - name.size(), ' ') +
               std::string(holds) + "\n";
    };
    std::string list =
        "Written to " + dir + ":\n" + line(files, "the problems, one for each student");
    for (const SetDocument& document : SetDocuments) {
        list += line(document.name, document.holds);
    }
    return list + "To print a page: open it in a browser and print it on A4 (or save it as PDF).\n";
}

int WriteSet(const std::string& folder, const VariantOptions& options, const VariantSet& set) {
    const std::string made = OptionsText(options);
    for (std::size_t k = 0; k < set.variants.size(); ++k) {
        const int number = static_cast<int>(k + 1);
        const int error = WriteFile(
            folder + "/" + VariantFileName(number, options.count), [&](OutputBuffer& out) {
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
    for (const SetDocument& document : SetDocuments) {
        if (const int error =
                WriteFile(folder + "/" + std::string(document.name),
                          [&](OutputBuffer& out) { document.write(options, set.variants, out); })) {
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
