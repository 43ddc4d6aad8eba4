/*
 * Keeps one process-wide Timing, built on the first call and shared by reference.
 */
#include "installer/download/DownloadTiming.h"

downloader_internal::Timing& downloader_internal::timing() {
    static Timing t;
    return t;
}
