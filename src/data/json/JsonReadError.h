#pragma once

#include <exception>
#include <string>
#include <string_view>

// A record's JSON that does not fit the record: names the member path ("panels[3].listinfo")
// and the fault. Readers throw it; each level adds its own part of the path on the way out.
class JsonReadError : public std::exception {
public:
    explicit JsonReadError(std::string fault) : fault_(std::move(fault)) { Update(); }

    void Prepend(std::string_view segment) {
        path_.insert(0, segment);
        Update();
    }

    const std::string& Path() const { return path_; }
    const std::string& Fault() const { return fault_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    void Update() {
        std::string_view path = path_;
        if (!path.empty() && path.front() == '.') path.remove_prefix(1);
        text_ = path.empty() ? fault_ : std::string(path) + ": " + fault_;
    }

    std::string path_;
    std::string fault_;
    std::string text_;
};
