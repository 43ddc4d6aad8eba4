#include "messages/Catalogues.h"

namespace catalogue_en_US {
void fillUiCatalogue(MessageMap& m) {
    m["Omnisetup"] = "Tavix Installer";
    m["error_sys_stable"] = "Not all packages were installed.";
    m["error_sys_unsure"] = "Warning! Not all packages were installed.\nPlease check if your system services are operable.";
    m["error_sys_broken"] = "Attention! Your software might be inoperable.";
    m["error_rep_again"] = "Please try to install packages again later.";
    m["error_supp_none"] = "Please resolve this issue and try to install the packages again.";
    m["error_supp_maybe"] =
        "Please resolve this issue and try to install the packages again.\n"
        "If you cannot resolve it, search for a solution at https://support.tavix.example/installer";
    m["error_supp_need"] = "If you cannot resolve it, search for a solution at https://support.tavix.example/installer";
}
}  // namespace catalogue_en_US
