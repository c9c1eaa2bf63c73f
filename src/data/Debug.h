#pragma once

#include <charconv>
#include <concepts>
#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Log.h"

// The game's log wrapper. Every call goes to the engine's log sink at the same level, in
// every build and without filtering. Messages may be texts, numbers, booleans or anything
// with a stream operator.
class Debug {
public:
    template <class T>
    static void Log(const T& message) {
        engine::Log::Info(ToText(message));
    }

    template <class T>
    static void LogWarning(const T& message) {
        engine::Log::Warning(ToText(message));
    }

    template <class T>
    static void LogError(const T& message) {
        engine::Log::Error(ToText(message));
    }

    static void LogException(const std::exception& exception) {
        engine::Log::Write(engine::LogLevel::Exception, exception.what());
    }

    template <class T>
    static std::string ToText(const T& message) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(message));
        } else if constexpr (std::is_same_v<T, bool>) {
            return message ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            char buffer[64];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, message);
            return std::string(buffer, result.ptr);
        } else {
            std::ostringstream out;
            out << message;
            return out.str();
        }
    }
};
