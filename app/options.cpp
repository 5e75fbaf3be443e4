/*
 * Turns the command line into Options in one pass, where ArgReader hands out each argument and,
 * for an option that needs a value, takes it from after '=' or from the next argument. Options may
 * come in any order. An operand (the SCRIPT) is anything that does not start with '-', a lone '-',
 * or anything after '--'. After the pass, a SCRIPT without --headless is refused and a missing
 * --movie falls back to the given default.
 */
#include "app/options.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "app/printable.h"

namespace app {
namespace {

std::uint64_t parseSeed(std::string_view text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars refuses a sign, spaces and values above 2^64-1, which it reports as
  // result_out_of_range. ptr != end catches trailing text such as "12x", and an empty text is
  // refused too.
  if (text.empty() || ec != std::errc() || ptr != end) {
    throw OptionsError("--seed needs a whole number from 0 to 18446744073709551615, not " +
                       inQuotes(text));
  }
  return value;
}

// The value of an option given as "--name VALUE" or "--name=VALUE".
class ArgReader {
 public:
  explicit ArgReader(std::span<const std::string_view> args) : args_(args) {}
  [[nodiscard]] bool done() const { return at_ >= args_.size(); }
  std::string_view next() { return args_[at_++]; }
  // With hasInline the value after '=' is used even when it is empty. Otherwise the next argument
  // is taken whatever it looks like, so "--movie --seed" uses "--seed" as the file name.
  std::string_view valueOf(std::string_view option, std::string_view inlineValue, bool hasInline) {
    if (hasInline) {
      return inlineValue;
    }
    if (done()) {
      throw OptionsError(std::string(option) + " needs a value");
    }
    return next();
  }

 private:
  std::span<const std::string_view> args_;
  std::size_t at_ = 0;
};

}  // namespace

Options parseOptions(std::span<const std::string_view> args, const std::string& defaultMovie) {
  Options options;
  bool movieGiven = false;
  bool scriptGiven = false;
  bool onlyOperands = false;
  ArgReader reader(args);
  while (!reader.done()) {
    const std::string_view arg = reader.next();
    if (onlyOperands || arg == "-" || !arg.starts_with("-")) {
      if (scriptGiven) {
        throw OptionsError("only one SCRIPT may be given, not also " + inQuotes(arg));
      }
      if (arg.empty()) {
        throw OptionsError("SCRIPT must not be an empty name");
      }
      options.scriptPath = arg == "-" ? std::string() : std::string(arg);  // "-": standard input
      scriptGiven = true;
      continue;
    }
    if (arg == "--") {
      onlyOperands = true;
      continue;
    }
    // Only the first '=' splits the argument: "--movie=a=b.swf" names the file "a=b.swf", and
    // "--seed=" gives an empty value that parseSeed refuses.
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const bool hasInline = equals != std::string_view::npos;
    const std::string_view inlineValue = hasInline ? arg.substr(equals + 1) : std::string_view();
    if ((name == "--help" || name == "-h" || name == "--headless") && hasInline) {
      throw OptionsError(std::string(name) + " takes no value");
    }
    if (name == "--help" || name == "-h") {
      options.help = true;
    } else if (name == "--headless") {
      options.headless = true;
    } else if (name == "--seed") {
      // options.seed starts empty, so a value here means --seed came earlier.
      if (options.seed) {
        throw OptionsError("--seed given twice");
      }
      options.seed = parseSeed(reader.valueOf(name, inlineValue, hasInline));
    } else if (name == "--movie") {
      if (movieGiven) {
        throw OptionsError("--movie given twice");
      }
      const std::string_view movie = reader.valueOf(name, inlineValue, hasInline);
      if (movie.empty()) {
        throw OptionsError("--movie needs a file name");
      }
      options.moviePath = movie;
      movieGiven = true;
    } else {
      throw OptionsError("unknown option " + inQuotes(arg));
    }
  }
  // This is checked after the pass, so the order of SCRIPT and --headless does not matter.
  if (scriptGiven && !options.headless) {
    throw OptionsError("a SCRIPT is read only with --headless");
  }
  if (!movieGiven) {
    options.moviePath = defaultMovie;
  }
  return options;
}

std::string usage(std::string_view program) {
  return "usage: " + std::string(program) +
         " [--seed N] [--movie FILE]\n"
         "       " +
         std::string(program) +
         " --headless [--seed N] [--movie FILE] [SCRIPT]\n"
         "\n"
         "Plays vortamelía, the locksmith puzzle, in a window.\n"
         "\n"
         "  --headless    play without a window, reading driver commands from SCRIPT\n"
         "                (standard input when no SCRIPT is given)\n"
         "  --seed N      seed the game's random numbers (0 to 18446744073709551615),\n"
         "                so that the locks come in the same order every run\n"
         "  --movie FILE  the movie to play (default: vortamel.swf beside the program)\n"
         "  -h, --help    show this text and exit\n";
}

std::string defaultMoviePath() {
  std::error_code error;
  // On Linux /proc/self/exe links to the running program. Any failure falls back to the bare name,
  // which is found relative to the current directory.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) {
    return "vortamel.swf";
  }
  return (exe.parent_path() / "vortamel.swf").string();
}

}  // namespace app
