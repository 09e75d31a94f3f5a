// Runs every differential table under tests/data against the registered
// operations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "differential.h"
#include "test_literal.h"

namespace qv::testing {

// The map is built on the first call, so code that registers an operation during static
// initialisation finds it ready, whatever order the source files are initialised in.
std::map<std::string, DiffOp>& diff_ops() {
  static std::map<std::string, DiffOp> ops;
  return ops;
}

namespace {

// Keeps empty cells, so columns do not shift: "op", two tabs and "3" give three cells with an
// empty middle one.
std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    auto tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return out;
}

std::vector<std::filesystem::path> tables() {
  std::vector<std::filesystem::path> out;
  for (const auto& entry : std::filesystem::directory_iterator(QV_TEST_DATA_DIR)) {
    auto name = entry.path().filename().string();
    if (name.starts_with("diff_") && name.ends_with(".tsv")) out.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the output the same between runs.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(Differential, TablesMatchReference) {
  auto files = tables();
  // Without this, a wrong data directory would pass with nothing checked.
  ASSERT_FALSE(files.empty()) << "no differential tables in " << QV_TEST_DATA_DIR;
  for (const auto& path : files) {
    std::ifstream in(path);
    std::string line;
    int line_no = 0;
    int failures = 0;
    while (std::getline(in, line)) {
      ++line_no;
      if (line.empty() || line[0] == '#') continue;
      auto cols = split_tabs(line);
      if (cols.size() < 2) {
        ADD_FAILURE() << path.filename().string() << ":" << line_no << ": a row needs an operation and a result";
        continue;
      }
      std::string mismatch;
      auto op = diff_ops().find(cols[0]);
      if (op == diff_ops().end()) {
        mismatch = "unregistered operation " + cols[0];
      } else {
        // An exception from a literal or an operation becomes this row's mismatch, and the
        // remaining rows still run.
        try {
          std::vector<PyValue> args;
          // The first column is the operation and the last the expected result; a row of two
          // columns calls the operation with no arguments.
          for (std::size_t i = 1; i + 1 < cols.size(); ++i) args.push_back(parse_literal(cols[i]));
          mismatch = check_result(parse_expected(cols.back()), op->second(args));
        } catch (const std::exception& e) {
          mismatch = std::string("threw ") + e.what();
        }
      }
      // All mismatches are counted, but only the first 20 of a table are printed.
      if (!mismatch.empty() && ++failures <= 20)
        ADD_FAILURE() << path.filename().string() << ":" << line_no << ": " << line << "\n  " << mismatch;
    }
    EXPECT_EQ(failures, 0) << path.filename().string();
  }
}

}  // namespace
}  // namespace qv::testing
