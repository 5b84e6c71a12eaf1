#pragma once

namespace pawpair::engine {

// True when some network interface other than loopback is up and running with an IPv4 or IPv6
// address.
bool IsAnyNetworkInterfaceUp();

}  // namespace pawpair::engine
