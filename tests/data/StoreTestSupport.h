/*
 * Shared helpers for tests that touch the preference store or the log. StoreTest opens a new
 * in-memory store and configures the built-in secrets before each test, then opens another
 * afterwards so that no entries carry over. LoggedLines registers a log listener for its own
 * lifetime and keeps what it hears.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "TempFolder.h"
#include "data/GameDataServices.h"
#include "data/PrefsSecrets.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/base/Log.h"
#include "engine/io/PlayerPrefs.h"

namespace store_test {

struct LoggedLine {
    engine::LogLevel level;
    std::string text;
};

// Collects every line logged while it lives.
class LoggedLines {
public:
    LoggedLines()
        : id_(engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
              // The view is copied into a string because the logged text need not outlive the
              // callback.
              lines_.push_back({level, std::string(text)});
          })) {}
    ~LoggedLines() { engine::Log::RemoveListener(id_); }
    // The listener holds this object's address and the destructor removes one id, so a copy would
    // remove the same id again.
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    const std::vector<LoggedLine>& All() const { return lines_; }
    std::vector<std::string> At(engine::LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& line : lines_) {
            if (line.level == level) texts.push_back(line.text);
        }
        return texts;
    }
    void Clear() { lines_.clear(); }

private:
    // Has to stay above id_: members are built in declaration order, and the listener registered
    // for id_ writes into this list.
    std::vector<LoggedLine> lines_;
    int id_;
};

// An empty in-memory store under the built-in secrets.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::OpenInMemory();
        SecurityPlayerPrefs::Configure(PrefsSecrets::BuiltIn());
    }
    void TearDown() override { engine::PlayerPrefs::OpenInMemory(); }
};

}  // namespace store_test
