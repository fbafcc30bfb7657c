/*
 * Answers questions about the machine, its user and its network from the environment, the name
 * service and the list of interfaces.
 */
#include "platform/system/host.h"

#include <QHostInfo>
#include <QNetworkInterface>

#include <algorithm>

namespace dolvex {

QStringList hostAddresses()
{
    QStringList addresses;
    for (const QHostAddress& address : QHostInfo::fromName(QHostInfo::localHostName()).addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            addresses.append(address.toString());
    }
    return addresses;
}

QString workstationName()
{
    // LOGNAME counts only when USER is not set at all; an empty USER is used as it is.
    return QHostInfo::localHostName() + " # " + qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
}

bool isNetworkUp()
{
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& interface) {
        return interface.flags().testFlag(QNetworkInterface::IsRunning)
               && !interface.flags().testFlag(QNetworkInterface::IsLoopBack)
               && !interface.addressEntries().isEmpty();
    });
}

bool isRemoteDesktop()
{
    // The part before the colon names the host: ":0" and "unix:0" are local, "pc7:0" is not.
    const QString displayHost = qEnvironmentVariable("DISPLAY").section(':', 0, 0);
    return qEnvironmentVariableIsSet("XRDP_SESSION") || (!displayHost.isEmpty() && displayHost != "unix");
}

} // namespace dolvex
