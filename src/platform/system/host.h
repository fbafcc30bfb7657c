#pragma once

#include <QStringList>

/// What the operating system knows about this machine's place in the network.
namespace dolvex {

/// The IPv4 addresses of the machine's own name, in the name service's order.
QStringList hostAddresses();

/// "machine # user"
QString workstationName();

/// Whether an interface other than loopback is up and has an address. Nothing is sent.
bool isNetworkUp();

/// Whether the screen belongs to another machine: an RDP session, or X11 over the network.
bool isRemoteDesktop();

} // namespace dolvex
