/*
 * Runs the shared lookup dialog, created on first use, and stores the chosen value in a record.
 */
#include "PesquisaCodigo.h"

#include "db/Query.h"
#include "framework/Ambiente.h"
#include "framework/DataSource.h"

void PesquisaCodigo::escolhe(DataSource *fonte, const QString &campo, const std::function<void()> &verifica) const
{
    TF_PesquisaGlobal5 *pesquisa = F_PesquisaGlobal5();
    if (!pesquisa)
        pesquisa = TF_PesquisaGlobal5::create(Ambiente::janela());
    const QVariant valor = pesquisa->Open(sql, 1, campoPadrao, operadorPadrao, pgWordSearch, QString(), parametros);
    // Null is tested first, so a cancelled lookup never puts the record into edit state.
    if (valor.isNull() || !fonte->edit())
        return;
    fonte->dataSet()->fieldByName(campo).setValue(valor);
    verifica();
}
