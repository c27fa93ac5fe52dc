/*
 * Saves the SIGXFSZ action before ignoring it, and lowers only the soft limit, so that the
 * destructor may raise it back.
 */
#include "support/FileSizeLimit.h"

#include "files/BinaryFile.h"

FileSizeLimit::FileSizeLimit(rlim_t limit) {
  ::sigaction(SIGXFSZ, nullptr, &oldSignal_);
  IgnoreFileSizeSignal();
  ::getrlimit(RLIMIT_FSIZE, &old_);
  rlimit lowered = old_;
  lowered.rlim_cur = limit;
  ::setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &old_);
  ::sigaction(SIGXFSZ, &oldSignal_, nullptr);
}
