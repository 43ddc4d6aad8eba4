/*
 * Gives the protocol's word for a kind of run, either for a known kind or for a kind first derived
 * from the run's changes.
 */
#include "installer/webui/backend/ProtocolRunKind.h"

#include "installer/webui/protocol/ProtocolNames.h"

const char* runKindName(RunKind kind) {
    namespace k = protocol::runKind;
    static const struct {
        RunKind kind;
        const char* name;
    } names[] = {{RunKind::install, k::install},
                 {RunKind::upgrade, k::upgrade},
                 {RunKind::update, k::update},
                 {RunKind::addRemove, k::addRemove},
                 {RunKind::removal, k::removal}};
    for (const auto& row : names)
        if (row.kind == kind) return row.name;
    // A kind without a row is named as an update, so callers never receive null.
    return k::update;
}

const char* runKindOf(const RunChanges& changes) { return runKindName(runKindFrom(changes)); }
