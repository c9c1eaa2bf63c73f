#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

// A small comma-separated text reader. Quotes (double or single) group commas into a
// field; text after the last comma or quote of the input is not read.
enum class TokenType { Comma = 0, Quote = 1, Value = 2 };

struct Token {
    TokenType Type = TokenType::Value;
    std::string Value;
};

// Tokens of the text, line by line; line ends neither add nor end a value.
std::vector<Token> StreamTokenizer(std::istream& reader);

class CsvParser {
public:
    explicit CsvParser(std::string_view text);
    explicit CsvParser(std::istream& stream);

    const std::vector<std::string>& Fields() const { return fields_; }

private:
    void Parse(std::istream& stream);

    std::vector<std::string> fields_;
};
