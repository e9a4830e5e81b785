#include "RegraAlcada.h"

#include "db/Query.h"
#include "db/Values.h"

namespace {

// Whether the company's approval-authority rules are on.
bool alcadasAtivas(const QVariant &empresa)
{
    db::Query q;
    q.setObjectName(QStringLiteral("Q_AtivarAlcadas"));
    q.setSql(QStringList{QStringLiteral("select coalesce(ativar_alcadas_compras,0) ativar_alcadas_compra "),
                         QStringLiteral("  from quira_mat.parametro_materiais"),
                         QStringLiteral(" where codigo_empresa = :codigo_empresa")});
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa.toDouble());
    q.open();
    return !q.isEmpty() && q.field(0).asFloat() == 1;
}

// The reference request of the batch: its first stored request by key other than the
// one being saved (cost object, family and group 0 when not given).
struct Referencia {
    double objetoCusto = 0, familia = 0, grupo = 0;
    QVariant tipo;
};

std::optional<Referencia> referencia(const RegraAlcada::Solicitacao &s)
{
    db::Query q;
    q.setObjectName(QStringLiteral("Q_DadosPrimeiroItemIncluido"));
    q.setSql(QStringList{
        QStringLiteral("select coalesce(s.codigo_objeto_custo_orcamento,0) codigo_objeto_custo_orcamento,"),
        QStringLiteral("       coalesce(m.codigo_familia,0) codigo_familia,"),
        QStringLiteral("       coalesce(m.codigo_grupo,0) codigo_grupo,"),
        QStringLiteral("       s.tipo"),
        QStringLiteral("  from quira_mat.solicitacao_compra s"),
        QStringLiteral("  join quira_mat.material m on m.codigo_material = s.codigo_material"),
        QStringLiteral(" where s.id_solicitacao_lote           = :id_solicitacao_lote"),
        QStringLiteral("   and (s.ano_solicitacao, s.numero_solicitacao) is distinct from (:ano_solicitacao, :numero_solicitacao)"),
        QStringLiteral(" order by s.id_solicitacao_compra"),
        QStringLiteral(" limit 1")});
    auto numero = [&q](const char *nome, const QVariant &v) {
        db::Param &p = q.paramByName(QLatin1String(nome));
        p.setAsFloat(v.toDouble());
        if (v.isNull())
            p.clear();
    };
    numero("id_solicitacao_lote", s.lote);
    numero("ano_solicitacao", s.ano);
    numero("numero_solicitacao", s.numero);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return Referencia{q.fieldByName(QStringLiteral("codigo_objeto_custo_orcamento")).asFloat(),
                      q.fieldByName(QStringLiteral("codigo_familia")).asFloat(),
                      q.fieldByName(QStringLiteral("codigo_grupo")).asFloat(), q.fieldByName(QStringLiteral("tipo")).value()};
}

// The rules of one kind: by cost object (direct application) or by family and group
// (stock), with the columns that pick a rule and the table of its value bands.
struct Tipo {
    const char *regra;   // rule table
    const char *faixas;  // its value bands
    const char *chave;   // key column shared by the two
    QStringList colunas; // what picks the rule
};

const Tipo PorObjeto{"quira_ger.alcada_wf_custo", "quira_ger.alcada_wf_custo_valor", "id_alcada_wf_custo",
                     {QStringLiteral("codigo_objeto_custo")}};
const Tipo PorGrupo{"quira_ger.alcada_wf_grupo", "quira_ger.alcada_wf_grupo_valor", "id_alcada_wf_grupo",
                    {QStringLiteral("codigo_familia"), QStringLiteral("codigo_grupo")}};

// The rows of the company's rules for the key whose parameters end in `sufixo`: its
// levels (alcada_valor 0) or its value bands (alcada_valor 1).
QString selecao(const Tipo &t, bool faixas, const QString &sufixo)
{
    QString where = QStringLiteral("w.codigo_empresa = :codigo_empresa");
    for (const QString &c : t.colunas)
        where += QStringLiteral(" and a.%1 = :%1%2").arg(c, sufixo);
    if (faixas)
        return QStringLiteral("select v.alcada_valor, v.nivel_1, v.nivel_2, v.nivel_3, v.nivel_4"
                              " from %1 v join %2 a on a.%3 = v.%3"
                              " join quira_ger.alcada_wf w on w.id_alcada_wf = a.id_alcada_wf"
                              " where %4 and a.alcada_valor = 1")
            .arg(QLatin1String(t.faixas), QLatin1String(t.regra), QLatin1String(t.chave), where);
    return QStringLiteral("select a.nivel_1, a.nivel_2, a.nivel_3, a.nivel_4"
                          " from %1 a join quira_ger.alcada_wf w on w.id_alcada_wf = a.id_alcada_wf"
                          " where %2 and a.alcada_valor = 0")
        .arg(QLatin1String(t.regra), where);
}

struct Comparacao {
    bool possuiRegra = false;
    bool niveisDivergem = false;
    bool faixasDivergem = false;
};

// One question: whether the company has a rule for the request's key (levels only or
// by value), and whether its levels and its bands have rows that the reference's lack.
Comparacao compara(const Tipo &t, const QVariant &empresa, const QList<double> &chave, const QList<double> &ref)
{
    QString where = QStringLiteral("w.codigo_empresa = :codigo_empresa");
    for (const QString &c : t.colunas)
        where += QStringLiteral(" and a.%1 = :%1").arg(c);
    db::Query q;
    q.setObjectName(QStringLiteral("Q_RegraAlcada"));
    q.setSql(QStringList{
        QStringLiteral("select exists (select 1 from %1 a join quira_ger.alcada_wf w on w.id_alcada_wf = a.id_alcada_wf"
                       " where %2) possui_regra,")
            .arg(QLatin1String(t.regra), where),
        QStringLiteral("       exists (%1 except %2) niveis_divergem,")
            .arg(selecao(t, false, QString()), selecao(t, false, QStringLiteral("_ref"))),
        QStringLiteral("       exists (%1 except %2) faixas_divergem")
            .arg(selecao(t, true, QString()), selecao(t, true, QStringLiteral("_ref")))});
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa.toDouble());
    for (int i = 0; i < t.colunas.size(); ++i) {
        q.paramByName(t.colunas.at(i)).setAsFloat(chave.value(i));
        q.paramByName(t.colunas.at(i) + QStringLiteral("_ref")).setAsFloat(ref.value(i));
    }
    q.open();
    return {q.field(0).asBoolean(), q.field(1).asBoolean(), q.field(2).asBoolean()};
}

} // namespace

RegraAlcada::Solicitacao RegraAlcada::Solicitacao::doRegistro(db::Query &r)
{
    auto valor = [&r](const char *nome) {
        const db::Field *f = r.findField(QLatin1String(nome));
        return f ? f->value() : QVariant();
    };
    Solicitacao s;
    s.empresa = valor("CODIGO_EMPRESA");
    s.tipo = valor("TIPO");
    s.lote = valor("ID_SOLICITACAO_LOTE");
    s.ano = valor("ANO_SOLICITACAO");
    s.numero = valor("NUMERO_SOLICITACAO");
    s.objetoCusto = valor("CODIGO_OBJETO_CUSTO_ORCAMENTO");
    s.descObjetoCusto = db::textOf(valor("DESC_OBJETO_CUSTO_ORCAMENTO"));
    s.familia = valor("CODIGO_FAMILIA");
    s.nomeFamilia = db::textOf(valor("FAMILIA"));
    s.grupo = valor("CODIGO_GRUPO");
    s.nomeGrupo = db::textOf(valor("GRUPO"));
    return s;
}

bool RegraAlcada::Solicitacao::mesmaRegra(const Solicitacao &o) const
{
    auto igual = [](const QVariant &a, const QVariant &b) { return db::textOf(a) == db::textOf(b); };
    if (!(igual(empresa, o.empresa) && igual(tipo, o.tipo) && igual(lote, o.lote) && igual(ano, o.ano)
          && igual(numero, o.numero)))
        return false;
    // A direct-application request follows the rule of its cost object, any other the
    // rule of its material's family and group.
    if (tipo.toDouble() == 2)
        return igual(objetoCusto, o.objetoCusto);
    return igual(familia, o.familia) && igual(grupo, o.grupo);
}

std::optional<Recusa> RegraAlcada::Avalia(const Solicitacao &s)
{
    // Every refusal is a warning that takes the user to no field.
    const auto aviso = [](const QString &mensagem) { return Recusa{mensagem, UiServices::Kind::Warning, QString()}; };
    if (!alcadasAtivas(s.empresa))
        return std::nullopt;
    const std::optional<Referencia> ref = referencia(s);
    if (ref && db::textOf(ref->tipo) != db::textOf(s.tipo))
        return aviso(tr("Não é permitido misturar itens de \"Aplicação Direta\" e \"Estoque\"  no mesma solicitação de compras"));

    const QString texto = QStringLiteral("%1 - %2");
    if (s.tipo.toDouble() == 2) {
        const QString objeto = texto.arg(db::textOf(s.objetoCusto), s.descObjetoCusto);
        const Comparacao c = compara(PorObjeto, s.empresa, {s.objetoCusto.toDouble()},
                                     {ref ? ref->objetoCusto : 0});
        if (!c.possuiRegra)
            // %1 is the line break of the message box.
            return aviso(tr("Este item não pode ser incluído na solicitação de compras porque não possui Regras de Alçada de"
                      " compras tipo \"Aplicação Direta\" para o %1Objeto de Custo: %2")
                .arg(QString(QChar(13)), objeto));
        if (ref && c.niveisDivergem)
            return aviso(tr("Este item não pode ser incluído na solicitação de compras porque a Regra de Alçada para o Objeto de"
                      " Custo %1 diverge da regra dos ítens já incluídos!")
                .arg(objeto));
        if (ref && c.faixasDivergem)
            return aviso(tr("Este item não pode ser incluído na solicitação de compras porque a Regra de Alçada (POR VALOR) para"
                      " o Objeto de Custo %1 diverge da regra dos ítens já incluídos!")
                .arg(objeto));
        return std::nullopt;
    }

    const QString familia = texto.arg(db::textOf(s.familia), s.nomeFamilia);
    const QString grupo = texto.arg(db::textOf(s.grupo), s.nomeGrupo);
    const Comparacao c = compara(PorGrupo, s.empresa, {s.familia.toDouble(), s.grupo.toDouble()},
                                 {ref ? ref->familia : 0, ref ? ref->grupo : 0});
    if (!c.possuiRegra)
        return aviso(tr("Este item não pode ser incluído na solicitação de compras porque não possui Regras de Alçada de"
                  " compras tipo \"Estoque\" para a Família: %1 e o Grupo: %2")
            .arg(familia, grupo));
    if (ref && c.niveisDivergem)
        return aviso(tr("Este item não pode ser incluído na solicitação de compras porque a Regra de Alçada para a Família %1"
                  " e Grupo %2 diverge da regra dos ítens já incluídos!")
            .arg(familia, grupo));
    if (ref && c.faixasDivergem)
        return aviso(tr("Este item não pode ser incluído na solicitação de compras porque a Regra de Alçada (POR VALOR) para a"
                  " Família %1 e Grupo %2 diverge da regra dos ítens já incluídos!")
            .arg(familia, grupo));
    return std::nullopt;
}

std::optional<Recusa> RegraAlcada::Verifica(const Solicitacao &s)
{
    m_verificada = s;
    return Avalia(s);
}

std::optional<Recusa> RegraAlcada::VerificaNovamente(db::Query &registro)
{
    const Solicitacao agora = Solicitacao::doRegistro(registro);
    if (m_verificada && m_verificada->mesmaRegra(agora))
        return std::nullopt;
    // A direct-application request whose account rules took the cost object away is
    // stored without one, as its account asks: no rule names an empty cost object, and
    // the one it was typed with passed the first check.
    if (m_verificada && agora.tipo.toDouble() == 2 && agora.objetoCusto.isNull())
        return std::nullopt;
    return Verifica(agora);
}
