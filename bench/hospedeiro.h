#pragma once
// main() of a benchmark that plays the host: a QApplication (offscreen unless the
// environment says otherwise), then every benchmark registered.
#include <benchmark/benchmark.h>

#include <QApplication>

inline int principalDeHospedeiro(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
