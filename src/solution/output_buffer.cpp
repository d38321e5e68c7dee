#include "output_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "decimal.h"

void OutputBuffer::Text(std::string_view text) {
    while (!text.empty() && !Failed()) {
        if (used_ == Size) {
            Flush();
            continue;
        }
        const std::size_t room = Size - used_;
        const std::size_t part = text.size() < room ? text.size() : room;
        std::memcpy(data_ + used_, text.data(), part);
        used_ += part;
        text.remove_prefix(part);
    }
}

void OutputBuffer::Integer(std::int64_t value) {
    Text(Decimal(value).Text());
}

bool OutputBuffer::Flush() {
    if (sink_ != nullptr) {
        if (used_ > 0 && !Failed()) {
            error_ = sink_->Take(data_, used_);
        }
        used_ = 0;
        return !Failed();
    }
    std::size_t done = 0;
    while (done < used_ && !Failed()) {
        const ssize_t written = write(fd_, data_ + done, used_ - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
        } else if (written < 0 && errno != EINTR) {
            error_ = errno;
        } else if (written == 0) {
            error_ = EIO; // a write that takes nothing would never end
        }
    }
    used_ = 0;
    return !Failed();
}
