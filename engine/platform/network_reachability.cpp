/*
 * Walks the system's list of interface addresses and stops at the first entry that qualifies. A
 * failure to get the list counts as no network.
 */
#include "engine/platform/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace pawpair::engine {

bool IsAnyNetworkInterfaceUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !reachable;
         entry = entry->ifa_next) {
        const bool running =
            (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        const bool loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // An entry can have a null address, so that is tested before its family is read.
        const bool hasAddress =
            entry->ifa_addr != nullptr &&
            (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        reachable = running && !loopback && hasAddress;
    }
    // The list is allocated by getifaddrs and must be released here, after the last use of its
    // entries.
    freeifaddrs(interfaces);
    return reachable;
}

}  // namespace pawpair::engine
