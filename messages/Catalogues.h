#pragma once

#include <map>
#include <string>
#include <vector>

// The compiled-in catalogues. Each language has up to three fillers (console and
// usage texts, web texts, error texts), named by its row in the language table
// (Languages.h); a filler only sets map[key] = text.
using MessageMap = std::map<std::string, std::string>;
using CatalogueFiller = void (*)(MessageMap&);

#define OM_DECLARE_CATALOGUES(lang)               \
    namespace catalogue_##lang {                  \
        void fillUiCatalogue(MessageMap& map);    \
        void fillWebCatalogue(MessageMap& map);   \
        void fillErrorCatalogue(MessageMap& map); \
    }

OM_DECLARE_CATALOGUES(en_US)
OM_DECLARE_CATALOGUES(ar)
OM_DECLARE_CATALOGUES(ca_ES)
OM_DECLARE_CATALOGUES(cs_CZ)
OM_DECLARE_CATALOGUES(da_DK)
OM_DECLARE_CATALOGUES(de_DE)
OM_DECLARE_CATALOGUES(el_GR)
OM_DECLARE_CATALOGUES(es_ES)
OM_DECLARE_CATALOGUES(fi_FI)
OM_DECLARE_CATALOGUES(fr_FR)
OM_DECLARE_CATALOGUES(he_IL)
OM_DECLARE_CATALOGUES(hu_HU)
OM_DECLARE_CATALOGUES(id_ID)
OM_DECLARE_CATALOGUES(it_IT)
OM_DECLARE_CATALOGUES(ja_JP)
OM_DECLARE_CATALOGUES(ko_KR)
OM_DECLARE_CATALOGUES(ms_MY)
OM_DECLARE_CATALOGUES(nb_NO)
OM_DECLARE_CATALOGUES(nl_NL)
OM_DECLARE_CATALOGUES(pl_PL)
OM_DECLARE_CATALOGUES(pt_BR)
OM_DECLARE_CATALOGUES(pt_PT)
OM_DECLARE_CATALOGUES(ro_RO)
OM_DECLARE_CATALOGUES(ru_RU)
OM_DECLARE_CATALOGUES(sv_SE)
OM_DECLARE_CATALOGUES(th_TH)
OM_DECLARE_CATALOGUES(tl_PH)
OM_DECLARE_CATALOGUES(tr_TR)
OM_DECLARE_CATALOGUES(uk_UA)
OM_DECLARE_CATALOGUES(vi_VN)
OM_DECLARE_CATALOGUES(zh_CN)
OM_DECLARE_CATALOGUES(zh_TW)

// The key set of each catalogue, in key order, as the English fillers write them:
// English defines the keys, and every translation is checked against these sets.
const std::vector<std::string>& uiCatalogueKeys();
const std::vector<std::string>& webCatalogueKeys();
const std::vector<std::string>& errorCatalogueKeys();

// The keys of the console and usage catalogue that no translation writes: they
// read in English under every locale.
const std::vector<std::string>& uiCatalogueEnglishOnlyKeys();
