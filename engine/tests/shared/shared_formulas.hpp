#pragma once
// The lines of the shared benchmark formulas; none where the file is not
// found.
#include <fstream>
#include <string>
#include <vector>

namespace test_support {

inline std::vector<std::string> shared_formulas() {
  std::ifstream in("/work/shared/bench-data/formulas.txt");
  if (!in) in.open("../shared/bench-data/formulas.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace test_support
