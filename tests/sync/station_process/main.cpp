#include "jobs.h"

#include <QCoreApplication>

/// A station that a test can kill: station_process HOME JOB
int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    dolvex::runJob(dolvex::Installation::load(arguments.value(1)), arguments.value(2));
}
