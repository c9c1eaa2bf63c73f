/*
 * Cuts table text into lines and lines into fields, and turns fields into checked values. The
 * first error stays in the TableFields object while later reads still return a value, so a parse
 * function can read its whole row and leave one ok() test to TableReader::Load. Lines and fields
 * are views, so the table's text must outlive them.
 */
#include "data/tables/TableReader.h"

#include "data/NumberText.h"

// Empty fields count: "a||b" gives three fields, and a trailing '|' adds an empty last one.
TableFields::TableFields(std::string_view line, int lineNumber) : lineNumber_(lineNumber) {
    std::size_t start = 0;
    while (true) {
        std::size_t bar = line.find('|', start);
        if (bar == std::string_view::npos) {
            fields_.push_back(line.substr(start));
            break;
        }
        fields_.push_back(line.substr(start, bar - start));
        start = bar + 1;
    }
}

const std::string_view* TableFields::Field(std::size_t column) {
    if (column < fields_.size()) return &fields_[column];
    if (ok()) {
        error_ = "line " + std::to_string(lineNumber_) + ": column " + std::to_string(column) +
                 " is missing";
    }
    return nullptr;
}

int TableFields::Int(std::size_t column) {
    const std::string_view* field = Field(column);
    if (field == nullptr) return 0;
    auto value = NumberText::ParseInt(*field);
    if (!value) {
        if (ok()) {
            error_ = "line " + std::to_string(lineNumber_) + ": column " + std::to_string(column) +
                     " is not an integer: \"" + std::string(*field) + "\"";
        }
        return 0;
    }
    return *value;
}

int TableFields::Int(std::size_t column, IntRange range) {
    const int value = Int(column);
    // Also true after an error in an earlier column, which keeps OutOfRange from replacing that
    // first error.
    if (!ok()) return 0;
    if (value < range.min || value > range.max) {
        OutOfRange(
            column, value,
            "is out of range " + std::to_string(range.min) + ".." + std::to_string(range.max));
        return 0;
    }
    return value;
}

void TableFields::Refuse(std::size_t column, int value, const std::string& why) {
    if (ok()) OutOfRange(column, value, why);
}

// Overwrites error_ without looking, so callers test ok() first.
void TableFields::OutOfRange(std::size_t column, int value, const std::string& why) {
    error_ = "line " + std::to_string(lineNumber_) + ": column " + std::to_string(column) + " = " +
             std::to_string(value) + " " + why;
    outOfRange_ = true;
}

std::string TableFields::Text(std::size_t column) {
    const std::string_view* field = Field(column);
    return field == nullptr ? std::string() : std::string(*field);
}

std::vector<std::string_view> TableReader::Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // After a final LF, start equals text.size(); the substring is then empty and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (line.empty()) break;
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}
