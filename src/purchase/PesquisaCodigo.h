#pragma once
#include "framework/C_PesquisaGlobal5.h"

#include <QString>
#include <functional>

class DataSource;

// The lookup of a code editor on the module's lookup dialog (TF_PesquisaGlobal5, the
// value taken from its first column): the value chosen goes into the field `campo` of
// the data source's record (edit state first) and `verifica`, the field's check, runs.
// A cancelled lookup, or a record that cannot be edited, changes nothing.
struct PesquisaCodigo {
    QString sql;
    int campoPadrao = 2;    // the column searched first
    int operadorPadrao = 3; // the operator offered first (3: "Contendo")
    ParametrosPesquisa parametros;

    void escolhe(DataSource *fonte, const QString &campo, const std::function<void()> &verifica) const;
};
