/*
 * Adds one action entry, describing how a run went, to an XML statistics file that gathers the
 * entries of successive runs. Release and component facts are first collected into plain records,
 * then turned into an element tree, and only then is the existing file read, extended and written
 * back whole. The duration counts from the construction of the TimeReport object, so that must
 * happen before the work to be measured. Failures to build or save the entry end in the debug log
 * instead of reaching the caller.
 */
#include "installer/driver/run/TimeReport.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "common/foundation/Error.h"
#include "common/foundation/FileOps.h"
#include "common/foundation/Log.h"
#include "common/foundation/TinyBind.h"
#include "common/packages/Version.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"

namespace {

const char* const mainProduct = "tavix";

struct ReleaseRecord {
    std::string id;
    std::string operation;
    int updateMode;
};

// The versions are filled only for mode "U"; "R" and "I" leave both empty, and report then writes
// no from and to attributes.
struct ComponentRecord {
    std::string name;
    std::string mode;
    std::string from;
    std::string to;
};

// Keeps only the components that the run changes. An empty list therefore means that nothing
// changed, which releaseElement relies on when it chooses the mode.
class ComponentReporter : public ComponentManager::Visitor {
public:
    std::vector<ComponentRecord> records;

    void visit(const std::shared_ptr<OmComponent>& c) override {
        // Removal is tested first, so a component marked for removal is recorded as "R" whatever
        // the second test would say.
        if (c->willBeRemoved())
            records.push_back({c->getDisplayName(), "R", "", ""});
        else if (c->willBeInstalledOrUpgraded()) {
            if (c->isInstalled())
                records.push_back({c->getDisplayName(), "U", c->getLocalVersion(), c->getServerVersion()});
            else
                records.push_back({c->getDisplayName(), "I", "", ""});
        }
    }
};

// Local time without separators or zone offset: 5 March 2024, 14:07:09 becomes 20240305T140709, 15
// characters, well within the buffer.
std::string basicIsoLocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) throw std::runtime_error("could not convert calendar time to local time");
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return text;
}

// Takes the records by value because it sorts them. The caller owns the returned element until it
// links it into a tree.
TiXmlElement* releaseElement(std::vector<ReleaseRecord> records, bool componentsChanged) {
    // Newest first. With 4.1.0 current and 4.2.0 selected, records[0] is 4.2.0, giving version
    // 4.1.0 and new_version 4.2.0.
    std::sort(records.begin(), records.end(),
              [](const ReleaseRecord& a, const ReleaseRecord& b) { return Version(b.id) < Version(a.id); });
    auto* release = new TiXmlElement("release");
    if (records.size() == 1) {
        if (records[0].updateMode == 1) {
            release->SetAttribute("version", "");
            release->SetAttribute("new_version", records[0].id);
        } else {
            release->SetAttribute("version", records[0].id);
        }
    } else if (records.size() == 2) {
        release->SetAttribute("version", records[1].id);
        release->SetAttribute("new_version", records[0].id);
    } else {
        // No tree owns the element yet, so it must be freed before the throw. None or more than
        // two records end here, and the run then leaves no entry.
        delete release;
        throw std::runtime_error("unexpected releases quantity");
    }
    // With two records the newer one decides the mode. A release that is itself up to date still
    // counts as an update when components change.
    std::string mode = records[0].operation;
    if (mode == "up2date" && componentsChanged) mode = "update";
    release->SetAttribute("mode", mode);
    return release;
}

}  // namespace

TimeReport::TimeReport() : start(std::time(nullptr)) {}

std::string TimeReport::directory() { return "/var/log/tavix/install"; }
std::string TimeReport::path() { return directory() + "/om_action_time.xml"; }

void TimeReport::report(BuildManager const* builds, ComponentManager const* components, bool success) noexcept {
    try {
        const long duration = static_cast<long>(std::time(nullptr) - start);

        // The cropped releases first, then the main list: the catalogue's own walk order.
        std::vector<ReleaseRecord> releases;
        // A release both selected and current passes this test once and gives a single record.
        if (builds)
            for (const auto& r : builds->getReleases(true))
                if (r->prod()->getId() == mainProduct && (r->isSelected() || r->isCurrent()))
                    releases.push_back({r->getId(), r->getOperationName(), r->getUpdateMode()});
        ComponentReporter changed;
        if (components) components->accept(changed);

        // Held by a unique_ptr until it joins the document, so an exception or the early return
        // below frees the whole subtree.
        auto action = std::make_unique<TiXmlElement>("action");
        action->SetAttribute("version", "1.0.0");
        action->SetAttribute("timestamp", basicIsoLocalTime());
        action->SetAttribute("duration", std::to_string(duration));
        action->SetAttribute("status", success ? "success" : "failed");
        action->LinkEndChild(releaseElement(releases, !changed.records.empty()));
        auto* list = new TiXmlElement("components");
        for (const auto& r : changed.records) {
            auto* c = new TiXmlElement("component");
            c->SetAttribute("name", r.name);
            c->SetAttribute("mode", r.mode);
            if (r.mode == "U") {
                c->SetAttribute("from", r.from);
                c->SetAttribute("to", r.to);
            }
            list->LinkEndChild(c);
        }
        action->LinkEndChild(list);

        if (!fileops::is_directory(directory())) {
            DebugLog() << "Unable to save time statistics: missed directory " << directory();
            return;
        }

        // An unreadable file is replaced by one holding only this run: the file is a
        // statistic, and a broken one must not stop every later run from adding to it.
        tinybind::Document doc;
        bool loaded = false;
        try {
            tinybind::Document existing(path());
            if (existing.RootElement() && existing.RootElement()->ValueStr() == "reports") {
                doc = existing;
                // Set only after the assignment, so a failure while copying still leads to a fresh
                // document.
                loaded = true;
            }
        } catch (...) {
            // Missing or unparsable: start afresh below.
        }
        if (!loaded) {
            doc.Clear();
            doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
            doc.LinkEndChild(new TiXmlElement("reports"));
        }
        // The document owns the entry from here, after the earlier runs' entries.
        doc.RootElement()->LinkEndChild(action.release());

        TiXmlPrinter printer;
        doc.Accept(&printer);
        try {
            fileops::replace_contents_durably(path(), printer.Str());
        } catch (const error& e) {
            DebugLog() << "Unable to save time statistics to file: " << e.getMessage();
        }
    } catch (const error& e) {
        DebugLog() << "Unable to save time statistics to file - " << e.getMessage();
    } catch (const std::exception& e) {
        DebugLog() << "Unable to save time statistics to file - " << e.what();
    } catch (...) {
        DebugLog() << "Unable to save time statistics to log file: unexpected error";
    }
}
