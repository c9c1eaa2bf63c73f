/*
 * Turns the command line into a set of options, or into an error text at the first argument it
 * cannot use. Arguments are read left to right; an option with a value takes the next argument and
 * steps over it. The caller has to look at the error first, since options read before a failure
 * stay set.
 */
#include "AppOptions.h"

#include <charconv>

namespace {

bool ParsePositive(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number above zero: 60 passes, while 60x, 0, -3, an empty text and
    // a number too large for int fail.
    return error == std::errc{} && stop == end && value > 0;
}

}  // namespace

// The program name must not be among the arguments, as it would end up as an unknown option.
ParsedOptions ParseAppOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    AppOptions& options = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            // Reading goes on after a help request, so a later bad argument still gives an error.
            options.help = true;
        } else if (argument == "--frames") {
            if (!hasValue || !ParsePositive(arguments[i + 1], options.frames)) {
                parsed.error = "--frames needs a positive number of frames";
                return parsed;
            }
            // Skips the value, which would otherwise be read as an option of its own.
            ++i;
        } else if (argument == "--stage") {
            if (!hasValue || !ParsePositive(arguments[i + 1], options.stage)) {
                parsed.error = "--stage needs a positive stage number";
                return parsed;
            }
            ++i;
        } else if (argument == "--autoplay") {
            options.autoplay = true;
        } else if (argument == "--seed") {
            // ParsePositive writes an int, so the number passes through a local and the optional
            // seed is set only once it is valid.
            int seed = 0;
            if (!hasValue || !ParsePositive(arguments[i + 1], seed)) {
                parsed.error = "--seed needs a positive number";
                return parsed;
            }
            options.seed = static_cast<unsigned>(seed);
            ++i;
        } else if (argument == "--data-dir") {
            if (!hasValue || arguments[i + 1].empty()) {
                parsed.error = "--data-dir needs a directory";
                return parsed;
            }
            // The increment moves to the value, so the loop goes on behind it.
            options.dataDir = arguments[++i];
        } else if (argument == "--screenshot") {
            if (!hasValue || arguments[i + 1].empty()) {
                parsed.error = "--screenshot needs a PNG file name";
                return parsed;
            }
            options.screenshot = arguments[++i];
        } else {
            parsed.error = "Unknown option: " + argument;
            return parsed;
        }
    }
    return parsed;
}

std::string AppUsage() {
    // A new option has to be added here as well as in the parser.
    return "Usage: pelorin [options]\n"
           "  --headless        run without a display (fixed 1/60 s frames)\n"
           "  --frames N        stop after N frames\n"
           "  --stage N         start stage N directly (developer option)\n"
           "  --autoplay        the board AI plays; with --stage it quits when the stage ends\n"
           "  --seed N          seed of the gameplay generator and of the AI\n"
           "  --data-dir DIR    folder for preferences, logs and saved games\n"
           "  --screenshot F    write the last frame to the PNG file F\n"
           "  --help            show this help\n";
}
