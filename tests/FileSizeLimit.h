// A file size limit for one step of a test: writes beyond it fail (EFBIG) as they would on a full
// disk. SIGXFSZ, which would end the test, is ignored while the limit holds.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace qel::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (getrlimit(RLIMIT_FSIZE, &old_) != 0)
            return;
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = bytes;
        set_ = true;
        ok_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool ok() const { return ok_; }
    // Back to the limit and the signal handling from before.
    void lift()
    {
        if (!set_)
            return;
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
        set_ = false;
    }

private:
    rlimit old_{};
    void (*previous_)(int) = SIG_DFL;
    bool set_ = false;
    bool ok_ = false;
};

} // namespace qel::test
