// Package elements of build descriptions and extension catalogues, read through
// the XML binding layer as every kind of package the readers make from them.

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/foundation/Error.h"
#include "common/foundation/TinyBind.h"
#include "common/packages/Package.h"
#include "common/packages/PackageFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::text_of(data, size);
    tinybind::Document doc;
    doc.Parse(text.c_str());
    TiXmlElement* root = doc.FirstChildElement();
    if (!root) return 0;

    std::vector<TiXmlElement*> pending{root};
    while (!pending.empty()) {
        TiXmlElement* e = pending.back();
        pending.pop_back();
        for (TiXmlElement* child = e->FirstChildElement(); child; child = child->NextSiblingElement())
            pending.push_back(child);
        if (e->ValueStr() != "package") continue;
        for (Package::type_t type : {'b', 't', 'x', 'e'}) {
            std::unique_ptr<Package> p;
            try {
                p.reset(Package::createFromXml(e, type));
            } catch (const error&) {
                continue;
            } catch (const tinybind::err&) {
                continue;
            }
            // The package's copy of the element is left to whoever holds the package.
            std::unique_ptr<TiXmlNode> copy(p->getXmlElement());
            FUZZ_CHECK(p->getType() == type);
            FUZZ_CHECK(std::strcmp(p->getName(), e->Attribute("name")) == 0);
            FUZZ_CHECK((type == 'e') == (copy != nullptr));
            if (type == 'e') FUZZ_CHECK(dynamic_cast<ExtCatalogPackage*>(p.get()) != nullptr);
            p->getFile();
            for (const auto& d : p->getRequires()) FUZZ_CHECK(d->getMaster() == p.get());
        }
    }
    return 0;
}
