#include "installer/download/ExtensionFeed.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <sstream>

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"
#include "common/messagestore/Messages.h"
#include "installer/download/DownloadProgressRenderer.h"
#include "installer/download/Downloader.h"

namespace ExtCatalog {

namespace {

// Boost's JSON reader descends one call per array or object, so an answer nested a
// few ten thousand levels deep would overflow the stack before any error could be
// raised. The feed is a list of flat objects; nesting this deep is never a feed.
constexpr int max_feed_nesting = 64;

// Counts every "[" and "{" outside strings, so it never counts less than the reader
// descends: where it took a bracket for markup that the reader would not, the
// reader stops with an error there anyway.
bool nested_deeper_than(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace

IFeedDownloader::~IFeedDownloader() = default;

CurlFeedDownloader::CurlFeedDownloader(const std::string& b, const DownloadPolicy& s) : base(b), settings(s) {
    if (base.empty()) throw OM_INTERNAL_ERROR();
}

std::string CurlFeedDownloader::download(const std::string& platform, const std::string& version,
                                         const std::string& apiVersion) {
    if (platform.empty() || version.empty() || apiVersion.empty()) throw OM_INTERNAL_ERROR();
    const std::string path =
        "api/" + apiVersion + "/packages?platform=" + platform + "&version=" + version + "&om-compatible";
    const std::string url = base + (base.back() == '/' ? "" : "/") + path;
    DebugLog() << "Debug: download extension catalog feed: " << url;
    auto downloader = Downloader::create(path, settings);
    downloader->addMirror(base);
    auto renderer = DownloadProgressRenderer::create();
    std::ostringstream text;
    {
        auto scope = DownloadProgressRenderer::beginFile(renderer, url);
        renderer->attachValues(downloader->getBytes(), downloader->getAttempts());
        downloader->download(text);
    }
    return text.str();
}

Feed::Feed(const std::string& baseUrl, const DownloadPolicy& settings)
    : downloader(std::make_shared<CurlFeedDownloader>(baseUrl, settings)) {}

Feed::Feed(std::shared_ptr<IFeedDownloader> d) : downloader(std::move(d)) {
    if (!downloader) throw OM_INTERNAL_ERROR();
}

Feed::~Feed() = default;

FeedTable Feed::load(const std::string& platform, const std::string& version) {
    Log::say(Log::error, said(msg::download_ext_catalog_feed));
    const std::string text = downloader->download(platform, version, "v4");

    if (nested_deeper_than(text, max_feed_nesting))
        throw keyed_error(errkind::system, msg::err_ext_catalog_feed_parse,
                          "arrays and objects nested more than " + std::to_string(max_feed_nesting) + " levels deep");
    boost::property_tree::ptree tree;
    try {
        std::istringstream in(text);
        boost::property_tree::read_json(in, tree);
    } catch (const std::exception& cause) {
        throw keyed_error(errkind::system, msg::err_ext_catalog_feed_parse, cause.what());
    }

    FeedTable table;
    for (const auto& child : tree) {
        FeedEntry entry;
        std::string code;
        try {
            entry.downloadUrl = child.second.get<std::string>("download_url");
            entry.name = child.second.get<std::string>("name");
            code = child.second.get<std::string>("code");
        } catch (const std::exception& cause) {
            Log::say(Log::info, said(msg::err_ext_catalog_feed_parse_item, cause.what()));
            continue;
        }
        if (!table.emplace(code, entry).second)
            DebugLog() << "the extension feed holds the code " << code << " twice; the first entry is kept";
    }
    return table;
}

}  // namespace ExtCatalog
