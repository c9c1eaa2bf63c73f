#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace soundgen {

enum class Kind { Click, Crack, Pop, Chime, Whoosh, Fanfare, Lament, Boom, Zap, Music };

struct ClipSpec {
    std::string name;
    Kind kind = Kind::Click;
};

// Lines "name, kind"; blank lines and lines starting with '#' are skipped. Names may hold
// spaces but no path separators. On the first bad line: std::nullopt and `error` says
// which line and why.
std::optional<std::vector<ClipSpec>> ParseClipList(std::istream& in, std::string& error);

}  // namespace soundgen
