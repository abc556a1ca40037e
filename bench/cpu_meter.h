// CPU and wall time of this process over a stretch of a run.
#pragma once

#include <sys/resource.h>

#include <chrono>

namespace bench {

class CpuMeter {
 public:
  CpuMeter() : wallStart_(std::chrono::steady_clock::now()), cpuStart_(CpuSeconds()) {}
  double Wall() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
  }
  // User and system time of every thread of the process.
  double Cpu() const { return CpuSeconds() - cpuStart_; }

 private:
  static double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
  }
  std::chrono::steady_clock::time_point wallStart_;
  double cpuStart_;
};

}  // namespace bench
