// CPU and wall time over a stretch of a run: of this process, or of the child processes that
// ended within it (a run of the game's executable).
#pragma once

#include <sys/resource.h>

#include <chrono>

namespace bench {

class CpuMeter {
 public:
  // who: RUSAGE_SELF or RUSAGE_CHILDREN.
  explicit CpuMeter(int who = RUSAGE_SELF)
      : who_(who), wallStart_(std::chrono::steady_clock::now()), cpuStart_(CpuSeconds()) {}
  double Wall() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
  }
  // User and system time of every thread of the process (or of the children waited for).
  double Cpu() const { return CpuSeconds() - cpuStart_; }

 private:
  double CpuSeconds() const {
    rusage usage{};
    getrusage(who_, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
  }
  int who_;
  std::chrono::steady_clock::time_point wallStart_;
  double cpuStart_;
};

}  // namespace bench
