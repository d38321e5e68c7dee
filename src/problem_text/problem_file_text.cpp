#include "problem_file_text.h"

#include <charconv>
#include <string_view>

#include "big_m.h"

namespace {

constexpr std::string_view Heading =
    "# suppliers consumers / supplies / demands / costs, one line per supplier\n";
// A problem of the largest profit says so in its first word.
constexpr std::string_view MaximumHeading =
    "# the largest profit / suppliers consumers / supplies / demands / profits, one line per "
    "supplier\nmax\n";

class TextOut {
  public:
    explicit TextOut(std::span<char, MaxProblemFileText> out) : out_(out) {}

    void Text(std::string_view text) {
        text.copy(out_.data() + size_, text.size());
        size_ += text.size();
    }
    void Number(std::int32_t value) {
        size_ = static_cast<std::size_t>(
            std::to_chars(out_.data() + size_, out_.data() + out_.size(), value).ptr - out_.data());
    }
    // The values at 1..n of a line, separated by blanks; a line of costs
    // has the word M for a blocked route, as the file is read.
    template <typename Values> void Line(const Values& values, int n, bool costs = false) {
        for (int k = 1; k <= n; ++k) {
            if (k > 1) {
                Text(" ");
            }
            if (costs && IsBlocked(values[k])) {
                Text("M");
            } else {
                Number(values[k]);
            }
        }
        Text("\n");
    }
    std::size_t Size() const { return size_; }

  private:
    std::span<char, MaxProblemFileText> out_;
    std::size_t size_ = 0;
};

// A problem of 5 x 5 with every value at its widest: the counts, ten amounts
// of six digits and 25 costs of four, each with a blank or a line end.
constexpr std::size_t WidestText =
    MaximumHeading.size() + 4 + std::size_t{10} * 7 + std::size_t{25} * 5;
static_assert(Heading.size() <= MaximumHeading.size());
static_assert(WidestText <= MaxProblemFileText);

} // namespace

std::size_t ProblemFileText(const Problem& p, std::span<char, MaxProblemFileText> out) {
    TextOut text(out);
    text.Text(p.Maximise ? MaximumHeading : Heading);
    text.Number(p.Na);
    text.Text(" ");
    text.Number(p.Nb);
    text.Text("\n");
    text.Line(p.A, p.Na);
    text.Line(p.B, p.Nb);
    for (int i = 1; i <= p.Na; ++i) {
        text.Line(p.C[i], p.Nb, true);
    }
    return text.Size();
}
