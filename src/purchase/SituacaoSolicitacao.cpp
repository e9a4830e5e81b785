/*
 * Sorts a purchase request into one situation with a colour, and writes matching rules as SQL
 * text. Row values pass through Codigos::de, which flattens nulls, then situacaoDe, where the
 * first matching test wins, then corSituacao. On the SQL side naoBaixada supplies the write-off
 * test to condicaoLote, and contadoresLote wraps those conditions in sums. The C++ tests and the
 * SQL text share only SemCodigo, so a changed rule has to be changed by hand on both sides.
 */
#include "SituacaoSolicitacao.h"

#include "db/Values.h"

namespace SituacaoSolicitacao {

namespace {
// Null, invalid and unreadable values all end as 0, just as coalesce(..., 0) treats nulls in the
// SQL conditions. For text, d counts only when db::parseNumber reports success.
double numeroOuZero(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return 0;
    if (v.typeId() == QMetaType::QString) {
        double d = 0;
        return db::parseNumber(v.toString(), &d) ? d : 0;
    }
    return v.toDouble();
}

// Not written off: write-off mode off, or on and no write-off date.
QString naoBaixada(const QString &a)
{
    return QStringLiteral("((:utiliza_baixa = 1 AND %1.data_baixa IS NULL) OR :utiliza_baixa = 0)").arg(a);
}
} // namespace

Codigos Codigos::de(const QVariant &aprovado, const QVariant &numeroProcesso, const QVariant &ordemCompra,
                    const QVariant &dataBaixa)
{
    Codigos c;
    // Trimming lets a padded code such as "S " match the one-letter tests in situacaoDe.
    c.aprovado = db::textOf(aprovado).trimmed();
    c.numeroProcesso = numeroOuZero(numeroProcesso);
    c.ordemCompra = numeroOuZero(ordemCompra);
    c.baixada = !db::textOf(dataBaixa).isEmpty();
    return c;
}

// The order of the tests settles overlaps. "S" with process 12 and order 0 fails the Aprovada test
// and becomes EmCompra; with order 7 it becomes Comprada; in mode 1 with a write-off date both
// become Baixada. A mode other than 0 or 1 makes naoBaixada and the Baixada test false, which
// leaves only Incompleta or Outra.
Situacao situacaoDe(const Codigos &c, int utilizaBaixa)
{
    const bool naoBaixada = (utilizaBaixa == 1 && !c.baixada) || utilizaBaixa == 0;
    const QString &a = c.aprovado;
    if (a == QLatin1String("P") && naoBaixada)
        return AguardandoAprovacao;
    if (a == QLatin1String("S") && c.numeroProcesso == 0 && naoBaixada)
        return Aprovada;
    if (a == QLatin1String("N") && naoBaixada)
        return Reprovada;
    if (c.numeroProcesso != 0 && c.ordemCompra == 0 && a != QLatin1String("N") && naoBaixada)
        return EmCompra;
    if (c.ordemCompra > 0 && naoBaixada)
        return Comprada;
    if (utilizaBaixa == 1 && c.baixada)
        return Baixada;
    if (a == QLatin1String(SemCodigo))
        return Incompleta;
    return Outra;
}

QColor corSituacao(Situacao s)
{
    // The switch has no default, so a compiler that checks enum switches can point out a situation
    // added without a colour.
    switch (s) {
    case AguardandoAprovacao: return QColor(128, 0, 128);
    case Aprovada: return QColor(0, 128, 0);
    case Reprovada: return QColor(255, 0, 0);
    case EmCompra: return QColor(0, 0, 255);
    case Comprada: return QColor(0, 0, 0);
    case Baixada: return QColor(128, 128, 128);
    case Incompleta: return QColor(0, 0, 0);
    case Outra: break;
    }
    return QColor(128, 0, 128);
}

QColor corTextoSelecao() { return QColor(255, 255, 255); }
QColor corFundoSelecao() { return QColor(10, 36, 106); }

QString condicaoLote(Situacao s, const QString &a)
{
    // Both arguments go into one arg() call, which fills the markers in a single pass and leaves
    // inserted text alone. The OR inside naoBaixada(a) carries its own brackets, so it can follow
    // an AND.
    switch (s) {
    case AguardandoAprovacao:
        return QStringLiteral("%1.aprovado = 'P' AND %2").arg(a, naoBaixada(a));
    case Aprovada:
        return QStringLiteral("%1.aprovado = 'S' AND coalesce(%1.numero_processo, 0) = 0 AND %2").arg(a, naoBaixada(a));
    case Reprovada:
        return QStringLiteral("%1.aprovado = 'N' AND %2").arg(a, naoBaixada(a));
    case EmCompra:
        return QStringLiteral("coalesce(%1.numero_processo, 0) <> 0 AND coalesce(%1.ordem_compra, 0) = 0"
                              " AND coalesce(%1.aprovado, '%3') <> 'N' AND %2")
            .arg(a, naoBaixada(a), QLatin1String(SemCodigo));
    case Comprada:
        return QStringLiteral("coalesce(%1.ordem_compra, 0) > 0 AND %2").arg(a, naoBaixada(a));
    case Baixada:
        return QStringLiteral(":utiliza_baixa = 1 AND %1.data_baixa IS NOT NULL").arg(a);
    case Incompleta:
        return QStringLiteral("%1.aprovado IS NULL").arg(a);
    case Outra: break;
    }
    // A situation without a condition still yields valid SQL that matches no row.
    return QStringLiteral("1 = 0");
}

QString condicaoAvulsa(Situacao s, const QString &a)
{
    switch (s) {
    case AguardandoAprovacao:
        return QStringLiteral("%1.aprovado = 'P' AND %1.data_aprovacao IS NULL").arg(a);
    case Aprovada:
        return QStringLiteral("%1.aprovado = 'S' AND coalesce(%1.numero_processo, 0) = 0"
                              " AND %1.data_aprovacao IS NOT NULL").arg(a);
    case Reprovada:
        return QStringLiteral("%1.aprovado = 'N' AND %1.data_baixa IS NULL").arg(a);
    case EmCompra:
        return QStringLiteral("coalesce(%1.numero_processo, 0) <> 0 AND coalesce(%1.ordem_compra, 0) = 0").arg(a);
    case Comprada:
        return QStringLiteral("coalesce(%1.ordem_compra, 0) > 0").arg(a);
    case Baixada:
        // This is the one condition here that reads :utiliza_baixa; the others leave that
        // parameter out of the text.
        return condicaoLote(Baixada, a);
    case Incompleta:
    case Outra: break;
    }
    return QStringLiteral("1 = 0");
}

QStringList contadoresLote(const QString &a, const QString &quantidade)
{
    // Each name brings its own comma except the last, so the lines join into a select list. The
    // outer coalesce is needed because sum() over no rows is null.
    auto soma = [&](Situacao s, const char *nome) {
        return QStringLiteral("       coalesce(sum(CASE WHEN %1 THEN %2 ELSE 0 END), 0) %3")
            .arg(condicaoLote(s, a), quantidade, QLatin1String(nome));
    };
    return {QStringLiteral("       coalesce(sum(%1), 0) quantidade_solicitacao,").arg(quantidade),
            soma(AguardandoAprovacao, "aguardando_aprovacao,"),
            soma(Aprovada, "aprovadas,"),
            soma(Reprovada, "reprovadas,"),
            soma(EmCompra, "em_compras,"),
            soma(Comprada, "compradas,"),
            soma(Baixada, "baixadas")};
}

} // namespace SituacaoSolicitacao
