#pragma once

// What the system refuses a test program: room on the disk, and the rights of root.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace celvo::test {

/// No file can grow beyond `room` bytes while this lives.
class SmallDisk {
 public:
  explicit SmallDisk(rlim_t room) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit small{room, usual_.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~SmallDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_{};
};

inline constexpr uid_t nobody = 65534;

/// Permissions do not bind root, which acts as nobody while this lives.
class OrdinaryUser {
 public:
  OrdinaryUser() : wasRoot_(geteuid() == 0 && seteuid(nobody) == 0) {}
  ~OrdinaryUser() { EXPECT_TRUE(!wasRoot_ || seteuid(0) == 0); }

 private:
  bool wasRoot_;
};

}  // namespace celvo::test
