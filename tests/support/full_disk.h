#pragma once
// A disk that fills up, for the tests of writers that must keep the old file.

#include <csignal>
#include <sys/resource.h>

namespace kov::test {

// While alive, no file of this process grows beyond `bytes`: writes past that
// fail as on a full disk, also for root.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit limit = m_previous;
    limit.rlim_cur = bytes;
    m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_handler);
  }
  bool active() const { return m_active; }

 private:
  rlimit m_previous{};
  void (*m_handler)(int) = nullptr;
  bool m_active = false;
};

}  // namespace kov::test
