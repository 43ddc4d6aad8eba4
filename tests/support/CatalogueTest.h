#pragma once

// The common ground of the catalogue tests: a scratch home holding an options store
// built from the defaults, the downloader's timing put back after each test, and a
// real HTTP server on 127.0.0.1 for the test to serve from.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "installer/download/Downloader.h"
#include "support/HttpServer.h"
#include "support/OptionStore.h"

namespace testsupport {

class CatalogueTest : public ::testing::Test {
protected:
    // For SetUp: an empty log recording up to recordLevel, a fresh store of the
    // defaults over a scratch home named after homePrefix, downloads tried `retries`
    // times, and waits between tries that return at once.
    void setUpStore(const std::string& homePrefix, int retries, int recordLevel = 1);
    void TearDown() override;

    TestHttpServer server;
    std::unique_ptr<ScratchOptionStore> store;
    std::filesystem::path home;
    downloader_internal::Timing saved;
    // What the fetchers and downloaders of the test are handed: the store's retries.
    DownloadPolicy downloads;
};

}  // namespace testsupport
