#pragma once

#include <map>
#include <memory>
#include <string>

#include "installer/download/Downloader.h"

namespace ExtCatalog {

// Fetches the text of the extension catalogue feed.
class IFeedDownloader {
public:
    virtual ~IFeedDownloader();
    virtual std::string download(const std::string& platform, const std::string& version,
                                 const std::string& apiVersion) = 0;
};

// The feed over the web service at base, through the downloader with its retries.
class CurlFeedDownloader : public IFeedDownloader {
public:
    CurlFeedDownloader(const std::string& base, const DownloadPolicy& settings);
    std::string download(const std::string& platform, const std::string& version,
                         const std::string& apiVersion) override;

private:
    std::string base;
    DownloadPolicy settings;
};

struct FeedEntry {
    std::string name;
    std::string downloadUrl;
};

// The product's extensions that fit a platform and version, keyed by their code.
using FeedTable = std::map<std::string, FeedEntry>;

class Feed {
public:
    Feed(const std::string& baseUrl, const DownloadPolicy& settings);
    explicit Feed(std::shared_ptr<IFeedDownloader> downloader);
    virtual ~Feed();

    virtual FeedTable load(const std::string& platform, const std::string& version);

private:
    std::shared_ptr<IFeedDownloader> downloader;
};

}  // namespace ExtCatalog
