/*
 * Checks ShellHost against a fake shell that records the links it is asked to open and the sounds
 * it is asked to play. Each sound definition is expected to decode once, with the samples shared
 * by every start. A failed decode is logged once and played as null samples. An unnamed sound is
 * called "sound" plus its id. Other tests check which links pass and which log prefix each kind of
 * report gets.
 */
#include "app/shell_host.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace app {
namespace {

// Keeps each played sample pointer so tests can compare them for identity, not just count plays.
class FakeShell : public Shell, public AudioSink {
 public:
  [[nodiscard]] Clock::time_point now() const override { return {}; }
  bool waitForInput(Clock::time_point, std::vector<PointerEvent>&) override { return false; }
  void present(const player::DrawList&) override {}
  AudioSink& audio() override { return *this; }
  render::Renderer& renderer() override { return drawing; }
  void openLink(const std::string& url) override { opened.push_back(url); }
  void play(const std::string& name, sound::StereoSamples samples) override {
    played.emplace_back(name, std::move(samples));
  }

  render::Renderer drawing;
  std::vector<std::string> opened;
  std::vector<std::pair<std::string, sound::StereoSamples>> played;
};

// Reads the stereo tone from the test data directory and uses it as sound 39; the two leading
// bytes are left zero.
swf::DefineSound toneSound() {
  std::ifstream in(std::string(VORTAMEL_SOUND_TEST_DATA) + "/tone_stereo_44k.mp3",
                   std::ios::binary);
  const std::vector<std::uint8_t> mp3{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
  swf::DefineSound sound;
  sound.id = 39;
  sound.data.resize(2 + mp3.size());  // SeekSamples 0, then the MP3 frames
  std::copy(mp3.begin(), mp3.end(), sound.data.begin() + 2);
  return sound;
}

TEST(ShellHost, EachSoundIsDecodedOnceAndEveryStartIsPlayed) {
  FakeShell shell;
  std::ostringstream log;
  ShellHost host(shell, log);
  const swf::DefineSound sound = toneSound();
  host.soundStarted(sound, "intro_sound_1");
  host.soundStarted(sound, "intro_sound_1");
  ASSERT_EQ(shell.played.size(), 2u);
  EXPECT_EQ(shell.played[0].first, "intro_sound_1");
  ASSERT_NE(shell.played[0].second, nullptr);
  // 11 × 1152 × 2 = 25344 values, 1152 being the samples in one MP3 frame and 2 the channels.
  EXPECT_EQ(shell.played[0].second->size(), 11u * 1152u * 2u);
  EXPECT_EQ(shell.played[0].second, shell.played[1].second);  // the same decoded samples
  EXPECT_EQ(log.str(), "");
}

TEST(ShellHost, ASoundWithoutANameIsCalledByItsId) {
  FakeShell shell;
  std::ostringstream log;
  ShellHost host(shell, log);
  swf::DefineSound broken;
  broken.id = 7;
  // An empty name falls back to "sound" plus the id; a sound with no data fails to decode and is
  // logged under that fallback name.
  host.soundStarted(toneSound(), "");
  host.soundStarted(broken, "");
  ASSERT_EQ(shell.played.size(), 2u);
  EXPECT_EQ(shell.played[0].first, "sound39");
  EXPECT_NE(shell.played[0].second, nullptr);
  EXPECT_EQ(shell.played[1].first, "sound7");
  // rfind from position 0 serves as a starts-with check.
  EXPECT_EQ(log.str().rfind("AUDIO: cannot play sound7: sound 7", 0), 0u) << log.str();
}

TEST(ShellHost, ABrokenSoundIsReportedOnceAndPlaysSilence) {
  FakeShell shell;
  std::ostringstream log;
  ShellHost host(shell, log);
  swf::DefineSound broken;
  broken.id = 42;
  broken.data = {0, 0, 'n', 'o', 'p', 'e'};
  host.soundStarted(broken, "intro_sound_2");
  host.soundStarted(broken, "intro_sound_2");
  ASSERT_EQ(shell.played.size(), 2u);
  EXPECT_EQ(shell.played[1].second, nullptr);
  const std::string text = log.str();
  EXPECT_EQ(text.rfind("AUDIO: cannot play intro_sound_2: sound 42", 0), 0u) << text;
  // One newline in all: the second start of the same broken sound plays silence again without
  // logging.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

TEST(ShellHost, OnlyWebLinksReachTheShell) {
  FakeShell shell;
  std::ostringstream log;
  ShellHost host(shell, log);
  host.openLink("https://example.com/", "_blank");
  host.openLink("javascript:alert(1)", "_blank");
  host.openLink("http://example.com/\x1b[2Jx\ny", "_self");
  EXPECT_EQ(shell.opened, std::vector<std::string>{"https://example.com/"});
  const std::string text = log.str();
  EXPECT_NE(text.find("LINK: not opening 'javascript:alert(1)': only http and https"),
            std::string::npos)
      << text;
  // The refused http link held an escape and a newline; neither may reach the log raw, and two
  // lines in all means one line for each refused link.
  EXPECT_EQ(text.find('\x1b'), std::string::npos) << "control characters reach the log";
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
}

// The game's errors, our own faults and the movie's warnings each have a
// prefix of their own in the log.
TEST(ShellHost, ErrorsFaultsAndWarningsAreToldApart) {
  // A pointer to a member lets one loop drive all three report methods. Each case gets a fresh
  // host and log, so its log holds only its own line.
  struct Case {
    void (ShellHost::*report)(const std::string&);
    const char* message;
    const char* logged;
  };
  const Case cases[] = {
      {&ShellHost::scriptError, "null reference: boton_abrir",
       "SCRIPT: null reference: boton_abrir\n"},
      {&ShellHost::playerFault, "vector::_M_range_check",
       "FAULT: vector::_M_range_check (a fault of vortamel, not of the game)\n"},
      {&ShellHost::movieWarning, "no font 7", "MOVIE: no font 7\n"},
  };
  for (const Case& c : cases) {
    FakeShell shell;
    std::ostringstream log;
    ShellHost host(shell, log);
    (host.*c.report)(c.message);
    EXPECT_EQ(log.str(), c.logged);
  }
}

}  // namespace
}  // namespace app
