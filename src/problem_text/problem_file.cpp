#include "problem_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "big_m.h"
#include "key_codes.h"
#include "sense.h"
#include "shown_text.h"

namespace {

// What a word of the file stands for: how it is named in a message, how
// many digits it may have and the range of its value.
struct WordKind {
    const char* name;
    int digits;
    std::int32_t low;
    std::int32_t high;
    bool takesM = false; // the word M: a blocked route, whose cost is M
};

// Every value of so many digits can be typed.
constexpr std::int32_t LargestOf(int digits) {
    std::int32_t largest = 1;
    for (int k = 0; k < digits; ++k) {
        largest *= 10;
    }
    return largest - 1;
}

constexpr WordKind Suppliers{"a number of suppliers", CountDigits, MinCount, MaxCount};
constexpr WordKind Consumers{"a number of consumers", CountDigits, MinCount, MaxCount};
constexpr WordKind Supply{"a supply", EntryAmountDigits, 0, LargestOf(EntryAmountDigits)};
constexpr WordKind Demand{"a demand", EntryAmountDigits, 0, LargestOf(EntryAmountDigits)};
constexpr WordKind Cost{"a cost", EntryCostDigits, 0, LargestOf(EntryCostDigits), true};

bool IsSeparator(std::uint8_t byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

constexpr std::uint8_t CommentStart = '#';

// A problem file is some hundred bytes: the first read has room for one.
constexpr std::size_t FirstReadBytes = 4096;

struct Word {
    std::string_view text;
    int line = 1;
    int column = 1;
};

// Walks the text word by word, keeping count of lines and columns.
class Words {
  public:
    explicit Words(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
        static constexpr std::uint8_t ByteOrderMark[] = {0xEF, 0xBB, 0xBF};
        if (bytes_.size() >= 3 && std::memcmp(bytes_.data(), ByteOrderMark, 3) == 0) {
            pos_ = 3;
        }
    }

    // The next word; false at the end of the text.
    bool Next(Word& word) {
        SkipSpace();
        if (pos_ == bytes_.size()) {
            return false;
        }
        word.line = line_;
        word.column = column_;
        const std::size_t start = pos_;
        while (pos_ < bytes_.size() && !IsSeparator(bytes_[pos_]) && bytes_[pos_] != CommentStart) {
            Advance();
        }
        word.text =
            std::string_view(reinterpret_cast<const char*>(bytes_.data()) + start, pos_ - start);
        return true;
    }

    int Line() const { return line_; }
    int Column() const { return column_; }

  private:
    void SkipSpace() {
        while (pos_ < bytes_.size()) {
            if (bytes_[pos_] == CommentStart) {
                while (pos_ < bytes_.size() && !EndsLine()) {
                    Advance();
                }
            } else if (IsSeparator(bytes_[pos_])) {
                Advance();
            } else {
                return;
            }
        }
    }

    // An LF ends a line, and so does a CR that no LF follows, as some
    // editors still save; in CR LF the CR stands at the line's end.
    bool EndsLine() const {
        return bytes_[pos_] == '\n' ||
               (bytes_[pos_] == '\r' && (pos_ + 1 == bytes_.size() || bytes_[pos_ + 1] != '\n'));
    }

    void Advance() {
        if (EndsLine()) {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
        }
        ++pos_;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
};

std::string Range(const WordKind& kind) {
    return std::string(kind.name) + " of " + std::to_string(kind.low) + " to " +
           std::to_string(kind.high) + (kind.takesM ? " or M" : "");
}

TextFault FaultAt(const Word& word, std::string expected) {
    return TextFault{word.line, word.column, std::move(expected), QuotedWord(word.text)};
}

// The value of a word of the kind, or the fault that it is not one. A word
// of too many digits is told by its value when that is out of range, since
// that is what the user got wrong; leading zeros alone make it too long.
bool ValueOf(const Word& word, const WordKind& kind, std::int32_t& value, TextFault& fault) {
    if (kind.takesM && word.text == "M") {
        value = BlockedCost;
        return true;
    }
    std::int32_t number = 0;
    for (const char ch : word.text) {
        if (ch < '0' || ch > '9') {
            fault = FaultAt(word, Range(kind));
            return false;
        }
        number = std::min(number * 10 + (ch - '0'), kind.high + 1);
    }
    if (number < kind.low || number > kind.high) {
        fault = FaultAt(word, Range(kind));
        return false;
    }
    if (word.text.size() > static_cast<std::size_t>(kind.digits)) {
        fault = FaultAt(word, std::string(kind.name) + " of at most " +
                                  std::to_string(kind.digits) + " digits");
        return false;
    }
    value = number;
    return true;
}

void Type(EntryKeys& keys, std::string_view word) {
    for (const char ch : word) {
        keys.codes[keys.size++] = static_cast<std::uint8_t>(ch);
    }
    keys.codes[keys.size++] = KeyEnter;
}

// Reads the next word as a value of the kind into target and types it.
bool Take(Words& words, const WordKind& kind, std::int32_t& target, TextRead& read) {
    Word word;
    if (!words.Next(word)) {
        read.fault = TextFault{words.Line(), words.Column(), Range(kind), "the end of the file"};
        return false;
    }
    if (!ValueOf(word, kind, target, read.fault)) {
        return false;
    }
    Type(read.text.keys, word.text);
    return true;
}

bool TakeCount(Words& words, const WordKind& kind, std::uint8_t& target, TextRead& read) {
    std::int32_t value = 0;
    if (!Take(words, kind, value, read)) {
        return false;
    }
    target = static_cast<std::uint8_t>(value);
    return true;
}

bool TakeAll(Words& words, TextRead& read) {
    Problem& p = read.text.problem;
    Words ahead = words;
    Word first;
    if (ahead.Next(first) && first.text == MaximumWord) {
        p.Maximise = true;
        words = ahead;
    }
    if (!TakeCount(words, Suppliers, p.Na, read) || !TakeCount(words, Consumers, p.Nb, read)) {
        return false;
    }
    for (int i = 1; i <= p.Na; ++i) {
        if (!Take(words, Supply, p.A[i], read)) {
            return false;
        }
    }
    for (int j = 1; j <= p.Nb; ++j) {
        if (!Take(words, Demand, p.B[j], read)) {
            return false;
        }
    }
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (!Take(words, Cost, p.C[i][j], read)) {
                return false;
            }
        }
    }
    Word extra;
    if (words.Next(extra)) {
        read.fault = FaultAt(extra, "the end of the file");
        return false;
    }
    // A blocked route of a problem of the largest profit is worth -M.
    TakeSense(p, p.Maximise);
    return true;
}

std::string Failure(const char* path, const char* what) {
    return ShownName(path) + ": " + what;
}

} // namespace

TextRead ReadProblemText(std::span<const std::uint8_t> bytes) {
    TextRead read;
    Words words(bytes);
    read.ok = TakeAll(words, read);
    return read;
}

std::string FaultLine(std::string_view name, const TextFault& fault) {
    return ShownName(name) + ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column) +
           ": expected " + fault.expected + ", found " + fault.found;
}

FileRead ReadProblemFile(const char* path) {
    FileRead result;
    const bool standardInput = std::string_view(path) == "-";
    const char* name = standardInput ? "standard input" : path;
    const int fd = standardInput ? STDIN_FILENO : open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.failure = Failure(name, "cannot read: ") + std::strerror(errno);
        return result;
    }
    // The buffer grows with the file, up to one byte more than the largest
    // file, which tells a file that is too large.
    constexpr std::size_t Limit = MaxFileBytes + 1;
    std::vector<std::uint8_t> bytes(FirstReadBytes);
    std::size_t size = 0;
    int error = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size == Limit) {
                break;
            }
            bytes.resize(std::min(2 * size, Limit));
        }
        const ssize_t got = read(fd, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = errno;
            break;
        }
        if (got == 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    if (!standardInput) {
        close(fd);
    }
    if (error != 0) {
        result.failure = Failure(name, "cannot read: ") + std::strerror(error);
        return result;
    }
    return ProblemOfBytes(name, std::span(bytes).first(size));
}

FileRead ProblemOfBytes(const char* name, std::span<const std::uint8_t> bytes) {
    FileRead result;
    if (bytes.size() > MaxFileBytes) {
        result.failure = Failure(name, "larger than 1 MiB");
        return result;
    }
    const TextRead read = ReadProblemText(bytes);
    if (!read.ok) {
        result.failure = FaultLine(name, read.fault);
        return result;
    }
    result.ok = true;
    result.text = read.text;
    return result;
}
