// build/vortamel --headless as a whole: what it refuses before any command
// runs, and the exit status of a script.
#include "app/headless.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/driver_session.h"
#include "app/tests/the_game.h"

namespace app {
namespace {

std::string tempFile(const std::string& name, const std::string& content) {
  // Named for this process: test runs of other checkouts share the folder.
  const auto path = std::filesystem::temp_directory_path() /
                    ("vortamel_headless_" + std::to_string(getpid()) + "_" + name);
  std::ofstream(path, std::ios::binary) << content;
  return path.string();
}

struct HeadlessCase {
  const char* name;
  std::string moviePath;
  std::string scriptPath;
  int status;
};

class Headless : public ::testing::TestWithParam<HeadlessCase> {};

TEST_P(Headless, ExitStatus) {
  const HeadlessCase& c = GetParam();
  Options options;
  options.headless = true;
  options.seed = 1;
  options.moviePath = c.moviePath;
  options.scriptPath = c.scriptPath;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = runHeadless(options, theGame());
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, c.status) << err;
  if (status != kExitOk) {
    EXPECT_FALSE(err.empty()) << "a failure says why";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Driver, Headless,
    ::testing::Values(HeadlessCase{"Plays", defaultMoviePath(),
                                   tempFile("ok.txt", "tick 3\nstate\nquit\n"), kExitOk},
                      HeadlessCase{"NoMovie", "/nonexistent/vortamel.swf",
                                   tempFile("ok2.txt", "state\n"), kExitFailed},
                      HeadlessCase{"NotAMovie", tempFile("junk.swf", "FWS\x0b not a movie at all"),
                                   tempFile("ok3.txt", "state\n"), kExitFailed},
                      HeadlessCase{"NoScript", defaultMoviePath(), "/nonexistent/script.txt",
                                   kExitBadScript},
                      HeadlessCase{"ScriptIsAFolder", defaultMoviePath(),
                                   std::filesystem::temp_directory_path().string(), kExitBadScript},
                      HeadlessCase{"BadLine", defaultMoviePath(),
                                   tempFile("bad.txt", "tick\nfly 1 2\n"), kExitBadScript}),
    [](const ::testing::TestParamInfo<HeadlessCase>& tp) { return tp.param.name; });

}  // namespace
}  // namespace app
