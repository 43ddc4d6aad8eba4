#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/packages/DownloadProgress.h"

// Renders the console line of the file being downloaded: which file, how far, which
// retry, how it ended. The log file gets a line whenever the kind of the line changes.
class DownloadProgressRenderer : public ProgressValueObserver,
                                 public std::enable_shared_from_this<DownloadProgressRenderer> {
public:
    using Value = ProgressValue<unsigned long>;

    // Ends its file when it goes out of scope; the owner sets `completed` once the
    // file has been fetched and verified.
    class FileScope {
    public:
        explicit FileScope(std::shared_ptr<DownloadProgressRenderer> r) : renderer(std::move(r)) {}
        FileScope(FileScope&& other) noexcept : completed(other.completed), renderer(std::move(other.renderer)) {}
        FileScope(const FileScope&) = delete;
        FileScope& operator=(const FileScope&) = delete;
        FileScope& operator=(FileScope&&) = delete;
        ~FileScope();

        // Finishes the file now instead of at the end of the scope.
        void close();

        bool completed = false;

    private:
        std::shared_ptr<DownloadProgressRenderer> renderer;
    };

    static std::shared_ptr<DownloadProgressRenderer> create();
    static FileScope beginFile(const std::shared_ptr<DownloadProgressRenderer>& renderer, const std::string& path);

    void attachValues(const std::shared_ptr<Value>& bytesValue, const std::shared_ptr<Value>& retriesValue);
    void update() override;
    // The file's line, with its state said: the text given (the file's end), or what
    // the values hold.
    void render(const std::optional<Said>& finalText);
    void endFile(bool success);

    std::shared_ptr<Value> files;
    // The path of the file begun last: data the line names, not a said text.
    std::string filePath;
    std::shared_ptr<Value> retries;
    std::shared_ptr<Value> bytes;
    int lastKind = 0;
    bool quiet = false;

private:
    DownloadProgressRenderer() = default;
};
