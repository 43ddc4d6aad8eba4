#pragma once

// Web addresses that the message catalogues print. Every catalogue and every
// language names the vendor's sites through these constants, so one address is
// written the same way in every text. They are string literals, to be joined
// with the surrounding text at compile time: "Visit " OM_SUPPORT_URL " to ...".

// The vendor's support site, named by the advice lines of an error report.
#define OM_SUPPORT_URL "https://support.tavix.example/installer"

// The vendor's lifecycle-policy page, named by the operating-system notices.
#define OM_LIFECYCLE_POLICY_URL "https://www.tavix.example/legal/lifecycle-policy"

// The migration-guide article, named by the notices for hosts with a product installed.
#define OM_MIGRATION_GUIDE_URL "https://support.tavix.example/kb/migration-guide"

// The vendor's page of legal terms, named on the wizard's first page.
#define OM_LEGAL_TERMS_URL "https://www.tavix.example/legal"

// The vendor's update server: the default installation source, and a sample
// value of the source option in the usage text.
#define OM_UPDATE_SERVER_URL "https://autoinstall.tavix.example/"

// The vendor's update server for Windows hosts: a sample value of the source option.
#define OM_UPDATE_SERVER_WINDOWS_URL "https://autoinstall-win.tavix.example/"

// Where the error-report sender delivers the installer's error reports.
#define OM_ERROR_REPORT_URL "https://reports.tavix.example/installer/error-report"
