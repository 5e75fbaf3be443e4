// The dump tool, run as people run it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "swf/limits.h"
#include "swf/testing/sample_movies.h"
#include "swf/writer.h"

namespace swf {
namespace {

struct DumpRun {
  int exitCode = -1;
  std::string out;  // stdout and stderr together
};

DumpRun runDump(const std::string& arguments) {
  // The arguments reach the shell unquoted, so one string may hold several words or none; 2>&1
  // folds error output into the capture.
  const std::string command = std::string(SWFDUMP_PATH) + " " + arguments + " 2>&1";
  DumpRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return run;
  }
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  // Reads until the tool closes its output; each read appends only the n bytes it got.
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    run.out.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  // A tool ended by a signal has no exit status, so the run reports -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string writeTemp(const std::string& name, const Bytes& bytes) {
  std::string path = ::testing::TempDir() + name;
  // The temporary stream is flushed and closed at the end of this statement, so the file is whole
  // before the tool opens it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

TEST(SwfDump, PrintsHeaderAndTagsWithSpriteTagsIndented) {
  const Bytes bytes = writeMovie(samples::smallMovie());
  const DumpRun run = runDump(writeTemp("small.swf", bytes));
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::string header = "signature FWS\nversion 11\nfile length " +
                             std::to_string(bytes.size()) +
                             " bytes\nframe size 320 x 480 px\nframe rate 24 fps\nframe count 2\n";
  // The header must open the output; its file length is the written movie's own size, not a fixed
  // number.
  EXPECT_EQ(run.out.substr(0, header.size()), header) << run.out;
  // A leading newline pins each string to a line start; two spaces of indent mark a tag inside the
  // sprite.
  for (const std::string line : {"\nFileAttributes (69), 4 bytes\n", "\nDefineShape (2) id 10, ",
                                 "\nDefineSprite (39) id 20, ", "\n  PlaceObject2 (26), ",
                                 "\n  FrameLabel (43), 7 bytes\n", "\n  DoAction (12), 2 bytes\n",
                                 "\n  End (0), 0 bytes\n", "\nDefineSound (14) id 40, 507 bytes\n",
                                 "\nSymbolClass (76), 30 bytes\n", "\nEnd (0), 0 bytes\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << "missing \"" << line << "\" in\n"
                                                     << run.out;
  }
}

TEST(SwfDump, BadFileGoesToStderrWithExitOne) {
  Bytes bytes = writeMovie(samples::smallMovie());
  bytes.resize(bytes.size() - 1);
  const DumpRun run = runDump(writeTemp("cut.swf", bytes));
  EXPECT_EQ(run.exitCode, 1) << run.out;
  EXPECT_NE(run.out.find("file length"), std::string::npos) << run.out;

  // A path that cannot be opened is also a bad file, not bad usage.
  const DumpRun missing = runDump(::testing::TempDir() + "no-such-file.swf");
  EXPECT_EQ(missing.exitCode, 1) << missing.out;
}

// The player's limits hold for the dump: a file past the size cap is
// refused unread, one whose records pass the budget as soon as they do.
TEST(SwfDump, ReadsUnderThePlayersLimits) {
  const std::string pid = std::to_string(getpid());
  const std::string overCap = ::testing::TempDir() + "over-cap-" + pid + ".swf";
  {
    std::ofstream out(overCap, std::ios::binary);
    // Seeking to the cap and writing one byte makes a sparse file exactly one byte over.
    out.seekp(static_cast<std::streamoff>(limits::kFileBytes));
    out.put(0);  // a sparse file of the cap and one byte
  }
  const DumpRun large = runDump(overCap);
  std::remove(overCap.c_str());
  EXPECT_EQ(large.exitCode, 1) << large.out;
  EXPECT_NE(large.out.find("more than the 64 MB a movie may have"), std::string::npos) << large.out;

  Bytes file = writeMovie(samples::smallMovie());
  Bytes tags;
  // One tag past kDecodedBytes / sizeof(Tag), so that many Tag values would exceed the decode
  // budget.
  for (std::size_t i = 0; i <= limits::kDecodedBytes / sizeof(Tag); ++i) {
    tags.insert(tags.end(), {0x00, 0xFA});  // a tag of code 1000, no body
  }
  // Goes ahead of the last two bytes, the top-level End tag, so the added tags stay inside the
  // movie's tag list.
  file.insert(file.end() - 2, tags.begin(), tags.end());
  const auto length = static_cast<std::uint32_t>(file.size());
  // The length field is bytes 4 to 7, little-endian, after the three signature bytes and the
  // version; it must give the grown size.
  for (std::size_t i = 0; i < 4; ++i) {
    file[4 + i] = static_cast<std::uint8_t>(length >> (8 * i));
  }
  const std::string manyTags = writeTemp("many-tags-" + pid + ".swf", file);
  const DumpRun many = runDump(manyTags);
  std::remove(manyTags.c_str());
  EXPECT_EQ(many.exitCode, 1) << many.out.substr(0, 2000);
  EXPECT_NE(many.out.find("the most a movie may decode"), std::string::npos)
      << many.out.substr(0, 2000);
}

TEST(SwfDump, BadUsageExitsTwo) {
  // No argument and two arguments both print usage and exit 2; --help prints it and exits 0.
  EXPECT_EQ(runDump("").exitCode, 2);
  EXPECT_EQ(runDump("a.swf b.swf").exitCode, 2);
  EXPECT_EQ(runDump("--help").exitCode, 0);
}

}  // namespace
}  // namespace swf
