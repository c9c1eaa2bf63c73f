/*
 * Turns text into one flat list of fields in two passes: the tokenizer splits lines into value,
 * quote and comma tokens, and the parser joins these into fields.
 */
#include "shell/util/CsvParser.h"

#include <sstream>

std::vector<Token> StreamTokenizer(std::istream& reader) {
    std::vector<Token> tokens;
    std::string value;
    std::string line;
    // The value outlives the line: "a,b" followed by "c,d" yields the fields a and bc.
    while (std::getline(reader, line)) {
        for (char c : line) {
            const bool quote = c == '"' || c == '\'';
            if (!quote && c != ',') {
                value.push_back(c);
                continue;
            }
            if (!value.empty()) tokens.push_back({TokenType::Value, std::move(value)});
            // A moved-from string has unspecified contents, so it is cleared before reuse.
            value.clear();
            tokens.push_back({quote ? TokenType::Quote : TokenType::Comma, std::string(1, c)});
        }
    }
    return tokens;
}

CsvParser::CsvParser(std::string_view text) {
    std::istringstream stream{std::string(text)};
    Parse(stream);
}

CsvParser::CsvParser(std::istream& stream) {
    Parse(stream);
}

void CsvParser::Parse(std::istream& stream) {
    std::string field;
    bool inQuotes = false;
    for (Token& token : StreamTokenizer(stream)) {
        switch (token.Type) {
            case TokenType::Value:
                field += token.Value;
                break;
            case TokenType::Quote:
                // The quotes themselves are dropped: "a,b",c, yields the fields a,b and c.
                inQuotes = !inQuotes;
                break;
            case TokenType::Comma:
                if (inQuotes) {
                    field += ',';
                } else {
                    fields_.push_back(std::move(field));
                    field.clear();
                }
                break;
        }
    }
}
