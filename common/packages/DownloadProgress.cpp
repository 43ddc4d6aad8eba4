#include "common/packages/DownloadProgress.h"

ProgressValueObserver::~ProgressValueObserver() = default;
