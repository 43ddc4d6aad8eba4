/*
 * Records which wizard pages the browser has reached; a page stays reached until a reset cuts the
 * list back to the summary, which withdraws every later page at once.
 */
#include "installer/driver/web/PageHistory.h"

#include <algorithm>

#include "common/foundation/Joined.h"
#include "common/foundation/Log.h"
#include "installer/driver/run/FlowSteps.h"
#include "installer/webui/protocol/ProtocolNames.h"

namespace driver {

void PageHistory::reset() {
    pages.assign(1, protocol::page::summary);
    DebugLog() << "web_ui: pages: reset";
}

void PageHistory::setCurrent(const std::string& page) {
    // With summary, components and params in the list, setting components again changes nothing,
    // and current() still answers params.
    if (contains(page)) {
        DebugLog() << "web_ui: pages: set current: " << page << " skipped (" << describe() << ")";
        return;
    }
    DebugLog() << "web_ui: pages: set current: " << page << " (" << describe() << ")";
    pages.push_back(page);
}

bool PageHistory::contains(const std::string& page) const {
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

std::string PageHistory::current() const { return pages.empty() ? std::string() : pages.back(); }

std::string PageHistory::describe() const { return quoted_names(pages); }

}  // namespace driver
