#pragma once

// The common ground of the catalogue tests: a scratch home holding an options store
// built from the defaults, the downloader's timing put back after each test, and a
// real HTTP server on 127.0.0.1 for the test to serve from.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/foundation/Log.h"
#include "installer/download/Downloader.h"
#include "installer/download/TestHttpServer.h"
#include "installer/options/Options.h"

class CatalogueTest : public ::testing::Test {
protected:
    // For SetUp: an empty log recording up to recordLevel, a fresh store whose home
    // is <homePrefix><pid> under the temporary folder, downloads tried `retries`
    // times, and waits between tries that return at once.
    void setUpStore(const std::string& homePrefix, int retries, int recordLevel = 1) {
        Log::resetForTesting();
        Log::recordLevel = recordLevel;
        home = std::filesystem::temp_directory_path() / (homePrefix + std::to_string(::getpid()));
        std::filesystem::create_directories(home);
        Options::setHomeDirForTesting(home.string());
        char arg0[] = "omnisetup";
        char* argv[] = {arg0, nullptr};
        try {
            Options::rebuildForTesting(1, argv);
        } catch (...) {
            // a store with the defaults is in place either way
        }
        Options::instance().downloadRetryCount = retries;
        saved = downloader_internal::timing();
        downloader_internal::timing().sleep = [](unsigned) {};
    }
    void TearDown() override {
        downloader_internal::timing() = saved;
        server.stop();
        std::filesystem::remove_all(home);
        Log::resetForTesting();
    }

    TestHttpServer server;
    std::filesystem::path home;
    downloader_internal::Timing saved;
};
