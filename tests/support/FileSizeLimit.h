#pragma once
#include <sys/resource.h>

// Lowers this process's file-size limit while it lives, so that writes past
// limit bytes fail; the old limit comes back afterwards.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
};
