#pragma once

#include <string>
#include <vector>

namespace driver {

// The pages the browser has reached, in order; the last is the current page. A
// page is appended once: going back to it later leaves the history as it is.
class PageHistory {
public:
    // Only "summary".
    void reset();
    void setCurrent(const std::string& page);
    bool contains(const std::string& page) const;
    // The empty text for an empty history.
    std::string current() const;
    const std::vector<std::string>& entries() const { return pages; }
    // Each entry after a blank, in single quotes, for the log.
    std::string describe() const;

private:
    std::vector<std::string> pages;
};

}  // namespace driver
