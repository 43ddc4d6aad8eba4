#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/foundation/Error.h"
#include "common/messagestore/Said.h"
#include "installer/download/DownloadPolicy.h"

class BuildManager;
class ComponentManager;
class ComponentsChangeset;
class ComponentsExamine;
class ParamManager;
class Release;
class TiXmlDocument;
class TiXmlElement;
struct ProductProgress;

namespace tinybind {
class Document;
}

// Reads the page server's request documents and builds the back end's answers. It
// knows nothing of pages or installations: the web loop keeps those, calls one
// parser and the builders of a command between reset() and getResponse(), and
// sends what getResponse() returns. Used by the loop's thread only.
class BackendProtocol {
public:
    // One product choice of "product_selection" or "installation_type_selection".
    struct ProductSelection {
        std::string id;
        std::string release_id;
        std::string installation_type;
        bool customize = false;
    };
    // What "set_preferences" may change; the caller fills in the current values first.
    struct Preferences {
        std::string source;
        std::string target;
        DownloadProxy proxy;
    };
    struct ProductIconRequest {
        std::string prod_id;
        bool enabled = false;
    };
    // One product's part of "component_selection".
    struct ComponentSelection {
        std::string product_id;
        std::vector<std::string> install;
        std::vector<std::string> remove;
    };
    // The compatibility check's suggestion of better-suited products.
    struct Bestwith {
        std::string id, description, version, instead_of;
    };
    struct BestwithProduct {
        std::string id, description, version;
        std::vector<Bestwith> suggestions;
    };
    // A selected release as progress answers show it while the installation has not
    // registered its products yet: taken when the job starts, so that the answer
    // never reads the catalogue the installation thread works on.
    struct ProgressProduct {
        std::string release_id, id, name, action, version, codename;
    };
    // product id -> (setting id -> value); a later duplicate replaces the earlier one.
    using ParamValues = std::map<std::string, std::map<std::string, std::string>>;

    class ComponentSender;
    class ParamSender;

    BackendProtocol();
    ~BackendProtocol();
    BackendProtocol(const BackendProtocol&) = delete;
    BackendProtocol& operator=(const BackendProtocol&) = delete;

    // The request text as a document, and its command name (empty without `value`).
    // "no XML root node in request package", a root of another name, and the binding
    // layer's missing-child error for a request without `command`.
    static std::unique_ptr<tinybind::Document> parseRequest(const std::string& text, std::string& command);

    // ---- the frame of every answer
    void reset();
    bool hasAnswer() const { return answer != nullptr; }
    // Flushes the pending warnings into the answer, then hands it out.
    const TiXmlDocument& getResponse();
    TiXmlElement* rootElement() const;
    // A warning the page shows the operator: said (the catalogue's, the vendor's or a
    // command's words), as a failure is.
    void addWarning(const Said& text);
    void appendWarning(const Said& text);
    void sendOk() {}
    // The failure's said text (without a line break after its last line) and class.
    void sendError(const Said& message, ErrorClass errorClass);
    // The error's lines joined by line breaks, and its class name.
    void sendError(const error& e);
    void sendPrepareSelfUpgrade();
    void sendStartSelfUpgrade();
    void sendCurrentPage(const std::string& page);
    void sendBadPage(const std::string& page);
    // The kind of run (one of protocol::runKind) on the answer's root.
    void sendRunKind(const char* kind);
    void flushWarnings();
    bool acceptsWarnings() const;
    const std::vector<std::string>& pendingWarnings() const { return warnings; }
    std::string parseSetLocale(const TiXmlElement* root) const;

    // ---- releases, preferences, product choice, icons
    void sendReleasesList(const BuildManager& builds, const ComponentManager* components);
    void appendReleaseInstallTypes(TiXmlElement* releaseElement, const Release* release,
                                   const ComponentManager* components);
    void sendBestwithInfo(const std::vector<BestwithProduct>& products);
    void sendPreferences(const std::string& source, bool locked, const std::string& target,
                         const DownloadProxy& proxy);
    bool parsePreferences(Preferences& preferences, const TiXmlElement* element);
    std::vector<ProductSelection> parseProductSelection(const TiXmlElement* root) const;
    ProductIconRequest parseProductIconRequest(const TiXmlElement* root) const;
    void sendProductIcon(const std::vector<char>& bytes);

    // ---- components
    void sendComponents(const ComponentManager* components, const std::set<std::string>& presetProductIds,
                        const ComponentsChangeset* changeset);
    std::vector<ComponentSelection> parseComponentSelection(const TiXmlElement* root) const;
    void sendComponentsDependenciesInfo(const ComponentManager* components, const ComponentsChangeset& changeset);

    // ---- examination, progress, log
    void sendExamine(const ComponentsExamine& examine);
    bool parseExamineAnswer(const TiXmlElement* root, const ComponentsExamine& examine);
    void sendProgress(const std::string& console, bool finished, bool succeeded,
                      const std::vector<ProductProgress>& progress, const std::vector<ProgressProduct>& selected);
    unsigned long parseLogSize(const TiXmlElement* root) const;
    void sendLog(const std::string& text);

    // ---- component settings
    void sendComponentParams(ParamManager* params);
    ParamValues parseComponentParams(const TiXmlElement* root) const;

    // The address the source type "tavix" stands for.
    static std::string defaultSource();

private:
    std::unique_ptr<TiXmlDocument> answer;
    std::vector<std::string> warnings;
};

// RFC 4648 base64 with MIME line breaks: a CR LF after every 76 characters, checked
// after each whole group of three bytes, so a multiple of 57 bytes ends with one.
std::string encodeBase64(const std::vector<char>& bytes);
