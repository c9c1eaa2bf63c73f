/*
 * Adds a listener to the engine log on construction, copies what it hears into a list and removes
 * the listener on destruction. The queries filter that list by level and text.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace test_support {

// Collects the lines logged while it lives.
class LogCapture {
public:
    // The listener captures `this`, so the object must keep its address while registered; copying
    // is deleted for that reason.
    LogCapture()
        : id_(engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
              lines_.push_back({level, std::string(text)});
          })) {}
    ~LogCapture() { engine::Log::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The texts logged at `level`, oldest first.
    std::vector<std::string> At(engine::LogLevel level) const {
        std::vector<std::string> texts;
        for (const Line& line : lines_) {
            if (line.level == level) texts.push_back(line.text);
        }
        return texts;
    }
    std::vector<std::string> Errors() const { return At(engine::LogLevel::Error); }
    std::vector<std::string> Warnings() const { return At(engine::LogLevel::Warning); }
    // Lines at `level` that contain `containing`.
    int Count(engine::LogLevel level, std::string_view containing = {}) const {
        int n = 0;
        for (const Line& line : lines_) {
            // An empty `containing` is found in any text, so the default argument counts every
            // line at `level`.
            if (line.level == level && line.text.find(containing) != std::string::npos) ++n;
        }
        return n;
    }
    // Whether an error line contains `text`.
    bool Contains(std::string_view text) const { return Count(engine::LogLevel::Error, text) > 0; }
    // The listener stays registered, so lines logged afterwards are still collected.
    void Clear() { lines_.clear(); }

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    // Declared before `id_` so that the list exists by the time the listener is added.
    std::vector<Line> lines_;
    int id_;
};

}  // namespace test_support
