/*
 * Registers a log listener for its own lifetime and keeps the messages of error level, ignoring
 * the other levels.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace engine::testing {

// Collects the error lines logged while it lives.
class LogCapture {
public:
    LogCapture()
        : id_(Log::AddListener([this](LogLevel level, std::string_view message) {
              if (level == LogLevel::Error) errors_.emplace_back(message);
          })) {}
    ~LogCapture() { Log::RemoveListener(id_); }
    // The listener holds this object's address and a copy would remove the same id again, so
    // copying is ruled out.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::vector<std::string> errors_;
    int id_;
};

}  // namespace engine::testing
