// The extension catalogue feed as a server might send it: any text gives the table
// or the feed's parse error, never a crash.

#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "common/foundation/Error.h"
#include "installer/download/ExtensionFeed.h"

namespace {

class FixedFeed : public ExtCatalog::IFeedDownloader {
public:
    std::string text;
    std::string download(const std::string&, const std::string&, const std::string&) override { return text; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto source = std::make_shared<FixedFeed>();
    source->text = fuzz::text_of(data, size);
    ExtCatalog::Feed feed(source);
    try {
        const ExtCatalog::FeedTable table = feed.load("unix", "18.0.61");
        // Every entry comes from an object of the feed.
        std::size_t objects = 0;
        for (char c : source->text) objects += c == '{';
        FUZZ_CHECK(table.size() <= objects);
    } catch (const error& e) {
        FUZZ_CHECK(e.e_class == 4);
    }
    return 0;
}
