#pragma once
#include <signal.h>
#include <sys/resource.h>

// Lowers this process's file-size limit while it lives, so that writes past
// limit bytes fail; the old limit comes back afterwards. SIGXFSZ is ignored
// meanwhile, as both programs ignore it from their start.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  struct sigaction oldSignal_ {};
};
