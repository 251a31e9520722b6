#pragma once
// While alive, files of this process (and of the processes it starts) cannot grow past a
// limit: a write beyond it fails part-way with "File too large", as one on a full disk does.
// The signal that would end the process there instead is ignored meanwhile.
#include <signal.h>
#include <sys/resource.h>

namespace test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &_previousAction);
        getrlimit(RLIMIT_FSIZE, &_previousLimit);
        rlimit small = _previousLimit;
        small.rlim_cur = bytes;
        _set = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_previousLimit);
        sigaction(SIGXFSZ, &_previousAction, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    /// Whether the limit holds.
    bool set() const { return _set; }

private:
    struct sigaction _previousAction {};
    rlimit _previousLimit{};
    bool _set = false;
};

}  // namespace test
