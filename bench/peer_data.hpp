#pragma once
// The peer benchmark data: the folder `shared/bench-data` beside the
// project root, or the folder that QUORVANE_BENCH_DATA names. The project
// root is the one this benchmark was configured from (QUORVANE_SOURCE_DIR,
// given by bench/CMakeLists.txt).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace quorvane::bench {

inline std::filesystem::path peer_data_folder() {
  if (const char* named = std::getenv("QUORVANE_BENCH_DATA"); named && *named) return named;
  return std::filesystem::path(QUORVANE_SOURCE_DIR).parent_path() / "shared" / "bench-data";
}

// The path of one file of the peer data; none, with a line on standard
// error that says where it was sought, when it is not there.
inline std::optional<std::filesystem::path> peer_data_file(const std::string& name) {
  const std::filesystem::path file = peer_data_folder() / name;
  std::error_code ignored;
  if (std::filesystem::is_regular_file(file, ignored)) return file;
  std::fprintf(stderr, "peer data %s not found (set QUORVANE_BENCH_DATA to the folder that holds it)\n",
               file.string().c_str());
  return std::nullopt;
}

}  // namespace quorvane::bench
