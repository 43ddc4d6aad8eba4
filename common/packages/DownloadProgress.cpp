/*
 * Gives the two abstract progress interfaces their out-of-line destructors.
 */
#include "common/packages/DownloadProgress.h"

ProgressValueObserver::~ProgressValueObserver() = default;

// Destructors are implicitly noexcept, so the specifier must be repeated here.
PackagesProgress::~PackagesProgress() noexcept(false) {}
