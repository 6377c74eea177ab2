/*
 * The constructor makes the folder under the system's temporary directory and the destructor
 * deletes it, so the paths handed out are good for the object's lifetime.
 */
#pragma once
// A folder of its own for one test, removed with everything in it afterwards.
#include <filesystem>
#include <random>
#include <set>
#include <string>

namespace Tavrin::Testing {

class TempDir {
 public:
  TempDir() {
    // The counter separates folders within one process, the random number those of processes
    // running side by side.
    static int counter = 0;
    std::random_device entropy;
    m_path = std::filesystem::temp_directory_path() /
             ("plumeward-test-" + std::to_string(entropy()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(m_path);
  }
  ~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::string File(const char* name) const { return (m_path / name).string(); }
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) names.insert(entry.path().filename());
    return names;
  }

 private:
  std::filesystem::path m_path;
};

}  // namespace Tavrin::Testing
