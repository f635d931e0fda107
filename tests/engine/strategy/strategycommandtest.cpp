/*
 * Runs the strategy command on the test rule sets, returning its exit code.
 */
#include <QCoreApplication>

#include "strategycommand.h"
#include "testrules.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return yomba::runStrategyCommand(argc, argv, yomba::strategy::testing::testRuleSets());
}
