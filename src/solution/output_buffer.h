#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Where text goes that is no file: on the page, a download being made.
class ByteSink {
  public:
    // Takes all the bytes; returns 0, or the errno of why it could not.
    virtual int Take(const char* bytes, std::size_t size) = 0;

  protected:
    ~ByteSink() = default;
};

// Text on its way to a file descriptor or a sink through one fixed buffer, so that
// nothing grows however long the text. The first write that fails is kept
// and everything after it is dropped: a full disk or a closed pipe must end
// as a failure, never pass for success.
class OutputBuffer {
  public:
    explicit OutputBuffer(int fd) : fd_(fd) {}
    explicit OutputBuffer(ByteSink& sink) : sink_(&sink) {}
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void Text(std::string_view text);
    void Integer(std::int64_t value);
    // Writes out what is held; false once any write has failed.
    bool Flush();
    bool Failed() const { return error_ != 0; }
    // The errno of the first write that failed, 0 while none has.
    int Error() const { return error_; }

  private:
    static constexpr std::size_t Size = 8192;

    char data_[Size]{};
    std::size_t used_ = 0;
    int fd_ = -1;
    ByteSink* sink_ = nullptr;
    int error_ = 0;
};
