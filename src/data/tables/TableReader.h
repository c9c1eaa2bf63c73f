#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Debug.h"
#include "data/enums/EnumTable.h"
#include "engine/io/Resources.h"

// The values a numeric column may hold, both ends included.
struct IntRange {
    int min = 0;
    int max = 0;
};

// The fields of one line of a '|' content table, read strictly. A missing column or an
// integer column that does not parse records the first such error and reads as 0 or empty.
// A value the game sums, multiplies, counts or indexes with is read with its range: one
// outside it is an out-of-range error and reads as 0 as well.
class TableFields {
public:
    TableFields(std::string_view line, int lineNumber);

    int Int(std::size_t column);
    int Int(std::size_t column, IntRange range);
    // A value the enumeration declares; any other is out of range and reads as `fallback`.
    template <TabledEnum E>
    E Enum(std::size_t column, E fallback) {
        const int value = Int(column);
        if (!ok()) return fallback;
        if (auto read = EnumTable::FromValue<E>(value)) return *read;
        OutOfRange(column, value, "is not a " + std::string(EnumTable::TypeName<E>()));
        return fallback;
    }
    std::string Text(std::size_t column);
    // Records a rule between the line's values that the line breaks, as an out-of-range error.
    void Refuse(std::size_t column, int value, const std::string& why);

    bool ok() const { return error_.empty(); }
    bool outOfRange() const { return outOfRange_; }
    const std::string& error() const { return error_; }

private:
    const std::string_view* Field(std::size_t column);
    void OutOfRange(std::size_t column, int value, const std::string& why);

    std::vector<std::string_view> fields_;
    int lineNumber_;
    std::string error_;
    bool outOfRange_ = false;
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
    // keeping the rows before it, and returns false with *failure filled in. An out-of-range
    // value is also logged with the table's name, as the table's own error may not say where.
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
                if (fields.outOfRange())
                    Debug::LogError(std::string(resource) + " " + fields.error());
                return false;
            }
            rows.push_back(std::move(row));
            ++lineNumber;
        }
        return true;
    }
};
