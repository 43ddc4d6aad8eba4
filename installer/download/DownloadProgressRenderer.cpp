#include "installer/download/DownloadProgressRenderer.h"

#include "common/foundation/Error.h"
#include "common/foundation/Log.h"
#include "common/messagestore/MessageFormat.h"

namespace {
enum LineKind { kind_none = 0, kind_percent = 1, kind_retry = 2, kind_final = 3, kind_waiting = 4 };

// The place that the renderer's consistency checks name in their internal errors;
// support matches these texts with reports from earlier releases.
const char* const kRendererPlace = "installer/ProgressValueRender";
}  // namespace

DownloadProgressRenderer::FileScope::~FileScope() {
    try {
        close();
    } catch (...) {
        // Ending a file only writes progress lines; a failure there must not
        // replace the exception that may be unwinding this scope.
    }
}

void DownloadProgressRenderer::FileScope::close() {
    if (!renderer) return;
    auto r = std::move(renderer);
    renderer.reset();
    r->endFile(completed);
}

std::shared_ptr<DownloadProgressRenderer> DownloadProgressRenderer::create() {
    std::shared_ptr<DownloadProgressRenderer> r(new DownloadProgressRenderer());
    r->files = std::make_shared<Value>(0, 0);
    r->files->addObserver(r);
    return r;
}

DownloadProgressRenderer::FileScope DownloadProgressRenderer::beginFile(
    const std::shared_ptr<DownloadProgressRenderer>& renderer, const std::string& path) {
    if (!renderer || !renderer->files) throw OM_INTERNAL_ERROR_AT(kRendererPlace, 14);
    Value& f = *renderer->files;
    if (f.total != 0 && f.value + 1 > f.total) throw OM_INTERNAL_ERROR_AT(kRendererPlace, 101);
    f.value += 1;
    renderer->filePath = path;
    FileScope scope(renderer);
    f.notifyObservers(false);
    return scope;
}

void DownloadProgressRenderer::attachValues(const std::shared_ptr<Value>& bytesValue,
                                            const std::shared_ptr<Value>& retriesValue) {
    bytes = bytesValue;
    retries = retriesValue;
    auto self = shared_from_this();
    if (bytes) bytes->addObserver(self);
    if (retries) retries->addObserver(self);
    render(std::nullopt);
}

void DownloadProgressRenderer::update() { render(std::nullopt); }

void DownloadProgressRenderer::render(const std::optional<Said>& finalText) {
    if (!files) throw OM_INTERNAL_ERROR_AT(kRendererPlace, 57);
    // The line's two fields: the file (its count, its name, the try) and its state.
    std::string file;
    if (files->total != 0) file += format_message(msg::download_total_progress, files->value, files->total);
    file += filePath;
    if (retries && retries->value != 0)
        file += format_message(msg::download_retry_progress, retries->value, retries->total);

    std::optional<Said> state;
    int kind;
    if (finalText) {
        state = finalText;
        kind = kind_final;
    } else if (retries && retries->label) {
        state = retries->label;
        kind = kind_retry;
    } else if (!bytes) {
        return;
    } else if (bytes->label) {
        // Nothing has come back yet: the downloader says whom it waits for, and how
        // much longer at most.
        state = bytes->label;
        kind = kind_waiting;
    } else {
        long long percent = 0;
        if (bytes->value != 0 && bytes->total != 0)
            percent = static_cast<long long>(static_cast<double>(bytes->value) * 100.0 /
                                             static_cast<double>(bytes->total));
        if (percent == 100) {
            state = said_sentences(said_percent(percent), said(msg::download_done));
            kind = kind_final;
        } else {
            state = said_percent(percent);
            kind = kind_percent;
        }
    }

    const int oldKind = lastKind;
    lastKind = kind;
    const Said shown = said(msg::download_file_line, file, *state);
    if (!quiet) Log::say(Log::error, Log::console_status, shown);
    if (kind != oldKind) {
        Log::say((Log::isStatusLineSupported() || quiet) ? Log::warning : Log::error, shown);
    }
}

void DownloadProgressRenderer::endFile(bool success) {
    // A wait that ended without an answer leaves no row of its line: the error that
    // follows says what became of the file.
    if (!success && lastKind == kind_waiting && !quiet) Log::clearStatusLine();
    if (success) render(said(msg::download_completed));
    if (!quiet) {
        if (files && files->total == 0 && Log::isStatusLineSupported()) {
            Log::keepStatusLine();
        } else if (files && lastKind == kind_final && files->total != 0 && files->total == files->value) {
            Log::say(Log::error, Log::status, said(msg::download_all_done));
            Log::keepStatusLine();
        }
    }
    lastKind = kind_none;
    bytes.reset();
    retries.reset();
}
