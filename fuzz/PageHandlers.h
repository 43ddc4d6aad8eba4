#pragma once

// Every page of the page server, as the fuzz targets that reach the pages pick them:
// by the low four bits of an input byte, so the table has sixteen rows at most.

#include <cstddef>
#include <functional>

#include "installer/webui/pageserver/ComponentPages.h"
#include "installer/webui/pageserver/ComponentSettingsPage.h"
#include "installer/webui/pageserver/ExaminationPage.h"
#include "installer/webui/pageserver/PageServer.h"
#include "installer/webui/pageserver/PreferencesPage.h"
#include "installer/webui/pageserver/ProductIcons.h"
#include "installer/webui/pageserver/ProductPages.h"
#include "installer/webui/pageserver/ProgressPage.h"
#include "installer/webui/pageserver/SummaryPage.h"

namespace fuzz {

using PageHandler = std::function<void(pageserver::PageServerState&, pageserver::kit::HandlerArg&)>;

inline const PageHandler pageHandlers[] = {
    pageserver::handleRoot,
    pageserver::handleSummary,
    pageserver::handlePreferences,
    pageserver::handleProductSelection,
    pageserver::handleInstallationTypeSelection,
    [](pageserver::PageServerState& s, pageserver::kit::HandlerArg& a) {
        pageserver::componentsPage(s, a, pageserver::ComponentPageKind::select);
    },
    [](pageserver::PageServerState& s, pageserver::kit::HandlerArg& a) {
        pageserver::componentsPage(s, a, pageserver::ComponentPageKind::update);
    },
    [](pageserver::PageServerState& s, pageserver::kit::HandlerArg& a) {
        pageserver::componentsPage(s, a, pageserver::ComponentPageKind::addRemove);
    },
    pageserver::handleExamine,
    pageserver::handleComponentSettings,
    pageserver::handleInstallProgress,
    pageserver::handlePercentage,
    pageserver::handleClear,
    pageserver::handleLog,
    pageserver::handleEnabledProductIcon,
    pageserver::handleDisabledProductIcon,
};
constexpr std::size_t pageHandlerCount = sizeof pageHandlers / sizeof pageHandlers[0];
static_assert(pageHandlerCount <= 16, "pages are chosen by four bits");
// handlePercentage: the progress feed, which the progress page adds to itself as markup.
constexpr std::size_t progressFeedPage = 11;

}  // namespace fuzz
