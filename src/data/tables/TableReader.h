#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Resources.h"

// The fields of one line of a '|' content table, read strictly. A missing column or an
// integer column that does not parse records the first such error and reads as 0 or empty.
class TableFields {
public:
    TableFields(std::string_view line, int lineNumber);

    int Int(std::size_t column);
    std::string Text(std::size_t column);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    const std::string_view* Field(std::size_t column);

    std::vector<std::string_view> fields_;
    int lineNumber_;
    std::string error_;
};

// Reads a content table resource: one row per LF-terminated line up to the first empty line,
// fields at '|', no header row. A CR before the LF stays part of the last field.
class TableReader {
public:
    struct Failure {
        int line = 0;  // counted from 0; 0 when the resource itself is missing
        std::string message;
    };

    static std::vector<std::string_view> Lines(std::string_view text);

    // Appends one row per line made by parse(TableFields&). Stops at the first failing line,
    // keeping the rows before it, and returns false with *failure filled in.
    template <class Row, class Parse>
    static bool Load(std::string_view resource, std::vector<Row>& rows, Parse parse,
                     Failure* failure) {
        auto text = engine::Resources::LoadText(resource);
        if (!text) {
            *failure = {0, "resource " + std::string(resource) + " is missing"};
            return false;
        }
        int lineNumber = 0;
        for (std::string_view line : Lines(*text)) {
            TableFields fields(line, lineNumber);
            Row row = parse(fields);
            if (!fields.ok()) {
                *failure = {lineNumber, fields.error()};
                return false;
            }
            rows.push_back(std::move(row));
            ++lineNumber;
        }
        return true;
    }
};
