/*
 * Runs the strategy command and exits with the code it returns.
 */
#include <QCoreApplication>

#include "strategy/yombarules.h"
#include "strategycommand.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return yomba::runStrategyCommand(argc, argv, {yomba::strategy::yombaRules()});
}
