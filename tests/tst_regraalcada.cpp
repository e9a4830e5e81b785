// The approval-authority rule check (RegraAlcada) on the demo rules of company 1: the
// company's switch, type mixing in a batch, a rule for the cost object or the family and
// group, and the levels and value bands against the batch's reference request.
#include "ModuleFixture.h"

#include "db/Query.h"
#include "db/Values.h"
#include "purchase/RegraAlcada.h"
#include "purchase/SqlSolicitacaoCompra.h"

#include <QtTest>

// A request already stored in a batch: material, cost object (0: none) and type (0: the
// type of the request being saved).
struct Item {
    int material;
    int objeto;
    int tipo = 0;
};
Q_DECLARE_METATYPE(Item)

namespace {

const QString Chave = QStringLiteral("Este item não pode ser incluído na solicitação de compras porque ");

// A batch of its own with the given stored requests, keys from 900001 up, inserted in the
// opposite order of their keys (the reference is the first by key, not by storage).
int criaLote(ModuleFixture &f, int empresa, int tipo, const QList<Item> &itens)
{
    static int proximo = 900;
    const int lote = ++proximo;
    f.exec(QStringLiteral("insert into quira_mat.solicitacao_lote (id_solicitacao_lote, codigo_empresa, data_solicitacao,"
                          " descricao, origem, tipo) values (%1, %2, current_date, 'LOTE DE TESTE', 'L', %3)")
               .arg(lote)
               .arg(empresa)
               .arg(tipo));
    for (int i = int(itens.size()) - 1; i >= 0; --i)
        f.exec(QStringLiteral("insert into quira_mat.solicitacao_compra (id_solicitacao_compra, numero_solicitacao,"
                              " codigo_empresa, codigo_material, quantidade, data, tipo, origem, id_solicitacao_lote,"
                              " codigo_objeto_custo_orcamento, codigo_objeto_custo, aprovado)"
                              " values (%1, %1, %2, %3, 1, current_date, %4, 'L', %5, %6, %6, 'P')")
                   .arg(lote * 1000 + i + 1)
                   .arg(empresa)
                   .arg(itens[i].material)
                   .arg(itens[i].tipo ? itens[i].tipo : tipo)
                   .arg(lote)
                   .arg(itens[i].objeto ? QString::number(itens[i].objeto) : QStringLiteral("null")));
    return lote;
}

// The request being saved, as the batch detail's request query holds it: a new row of
// the batch, or (`propria`) its first stored request being changed.
void preenche(ModuleFixture &f, db::Query &q, int empresa, int tipo, int lote, int material, int objeto)
{
    auto poe = [&q](const char *campo, const QVariant &v) { q.fieldByName(QLatin1String(campo)).setValue(v); };
    poe("CODIGO_EMPRESA", empresa);
    poe("TIPO", tipo);
    poe("ID_SOLICITACAO_LOTE", lote);
    poe("CODIGO_MATERIAL", material);
    poe("CODIGO_OBJETO_CUSTO_ORCAMENTO", objeto ? QVariant(objeto) : QVariant());
    poe("DESC_OBJETO_CUSTO_ORCAMENTO",
        objeto ? f.scalar(QStringLiteral("select descricao from quira_ger.objeto_custo where codigo_objeto_custo = %1")
                              .arg(objeto))
               : QString());
    const QString sql = QStringLiteral("select m.codigo_familia || '|' || f.nome || '|' || m.codigo_grupo || '|' || g.nome"
                                       "  from quira_mat.material m"
                                       "  join quira_mat.familia f on f.codigo_familia = m.codigo_familia"
                                       "  join quira_mat.grupo g on g.codigo_familia = m.codigo_familia"
                                       "   and g.codigo_grupo = m.codigo_grupo"
                                       " where m.codigo_material = %1")
                            .arg(material);
    const QStringList m = f.scalar(sql).split(QLatin1Char('|'));
    poe("CODIGO_FAMILIA", m.value(0));
    poe("FAMILIA", m.value(1));
    poe("CODIGO_GRUPO", m.value(2));
    poe("GRUPO", m.value(3));
}

} // namespace

class tst_RegraAlcada : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void verifica_data();
    void verifica();
    void verificaNovamenteNoObjetoFinal();
};

void tst_RegraAlcada::verifica_data()
{
    QTest::addColumn<int>("empresa");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QList<Item>>("lote");  // the batch's stored requests
    QTest::addColumn<bool>("propria");      // the request saved is the batch's first one, changed
    QTest::addColumn<int>("material");
    QTest::addColumn<int>("objeto");
    QTest::addColumn<QString>("mensagem");  // empty: it passes

    const QString objetoDiverge = Chave + "a Regra de Alçada para o Objeto de Custo %1 diverge da regra dos ítens já incluídos!";
    const QString faixaDiverge =
        Chave + "a Regra de Alçada (POR VALOR) para o Objeto de Custo %1 diverge da regra dos ítens já incluídos!";
    using L = QList<Item>;
    // Switch
    QTest::newRow("alçadas desligadas na empresa") << 2 << 2 << L{{2002, 201}} << false << 2002 << 202 << "";
    QTest::newRow("empresa sem parâmetro") << 4 << 1 << L{} << false << 1006 << 0 << "";
    // Type mixing
    QTest::newRow("estoque em lote de aplicação direta")
        << 1 << 1 << L{{2002, 101, 2}} << false << 1001 << 105
        << "Não é permitido misturar itens de \"Aplicação Direta\" e \"Estoque\"  no mesma solicitação de compras";
    // Rule presence
    QTest::newRow("objeto de custo sem regra")
        << 1 << 2 << L{} << false << 2002 << 105
        << Chave + "não possui Regras de Alçada de compras tipo \"Aplicação Direta\" para o \rObjeto de Custo: 105 - ALMOXARIFADO CENTRAL";
    QTest::newRow("família e grupo sem regra")
        << 1 << 1 << L{} << false << 1006 << 105
        << Chave + "não possui Regras de Alçada de compras tipo \"Estoque\" para a Família: 2 - MATERIAL DE ESCRITÓRIO E"
                   " LIMPEZA e o Grupo: 2 - LIMPEZA E COPA";
    QTest::newRow("primeira do lote: só a presença") << 1 << 2 << L{} << false << 2002 << 103 << "";
    QTest::newRow("única do lote não difere de si mesma") << 1 << 2 << L{{2002, 101}} << true << 2002 << 103 << "";
    // Levels of a cost object
    QTest::newRow("mesmos níveis") << 1 << 2 << L{{2002, 101}} << false << 2002 << 102 << "";
    QTest::newRow("níveis contidos nos da referência") << 1 << 2 << L{{2002, 103}} << false << 2002 << 101 << "";
    QTest::newRow("um nível a mais")
        << 1 << 2 << L{{2002, 101}} << false << 2002 << 103 << objetoDiverge.arg("103 - MANUTENÇÃO ELÉTRICA");
    QTest::newRow("outros níveis")
        << 1 << 2 << L{{2002, 101}} << false << 2002 << 107 << objetoDiverge.arg("107 - SEGURANÇA DO TRABALHO");
    QTest::newRow("níveis contra regra por valor")
        << 1 << 2 << L{{2002, 104}} << false << 2002 << 101 << objetoDiverge.arg("101 - ADMINISTRAÇÃO GERAL");
    QTest::newRow("referência é a primeira pela chave")
        << 1 << 2 << L{{2002, 101}, {2002, 104}} << false << 2002 << 102 << "";
    // Value bands of a cost object
    QTest::newRow("só por valor contra níveis")
        << 1 << 2 << L{{2002, 101}} << false << 2002 << 104 << faixaDiverge.arg("104 - PRODUÇÃO - LINHA DE ESTAMPARIA");
    QTest::newRow("outras faixas")
        << 1 << 2 << L{{2002, 104}} << false << 2002 << 106 << faixaDiverge.arg("106 - TECNOLOGIA DA INFORMAÇÃO");
    QTest::newRow("faixas contidas nas da referência") << 1 << 2 << L{{2002, 104}} << false << 2002 << 108 << "";
    QTest::newRow("uma faixa a mais")
        << 1 << 2 << L{{2002, 108}} << false << 2002 << 104 << faixaDiverge.arg("104 - PRODUÇÃO - LINHA DE ESTAMPARIA");
    // Family and group
    QTest::newRow("grupo com os mesmos níveis") << 1 << 1 << L{{1001, 0}} << false << 1002 << 102 << "";
    QTest::newRow("grupo contido no da referência") << 1 << 1 << L{{3009, 0}} << false << 1001 << 102 << "";
    QTest::newRow("grupo com um nível a mais")
        << 1 << 1 << L{{1001, 0}} << false << 3009 << 102
        << Chave + "a Regra de Alçada para a Família 1 - MANUTENÇÃO MECÂNICA e Grupo 3 - LUBRIFICANTES diverge da regra"
                   " dos ítens já incluídos!";
    QTest::newRow("grupo por valor")
        << 1 << 1 << L{{1001, 0}} << false << 1004 << 107
        << Chave + "a Regra de Alçada (POR VALOR) para a Família 3 - SEGURANÇA DO TRABALHO e Grupo 1 - EQUIPAMENTOS DE"
                   " PROTEÇÃO INDIVIDUAL diverge da regra dos ítens já incluídos!";
}

void tst_RegraAlcada::verifica()
{
    QFETCH(int, empresa);
    QFETCH(int, tipo);
    QFETCH(QList<Item>, lote);
    QFETCH(bool, propria);
    QFETCH(int, material);
    QFETCH(int, objeto);
    QFETCH(QString, mensagem);
    ModuleFixture f;
    const int id = criaLote(f, empresa, tipo, lote);
    f.loginAs(QStringLiteral("ana"));

    db::Query q;
    q.setSql(SqlSolicitacaoCompra::solicitacoesDoLote());
    q.paramByName(QStringLiteral("id_solicitacao_lote")).setAsFloat(id);
    q.open();
    if (propria) {
        q.first();
        q.edit();
    } else {
        q.append();
        q.fieldByName(QStringLiteral("ANO_SOLICITACAO")).setValue(QDate::currentDate().year());
        q.fieldByName(QStringLiteral("NUMERO_SOLICITACAO")).setValue(999999);
    }
    preenche(f, q, empresa, tipo, id, material, objeto);

    const std::optional<Recusa> recusa = RegraAlcada::Avalia(RegraAlcada::Solicitacao::doRegistro(q));
    QCOMPARE(recusa ? recusa->mensagem : QString(), mensagem);
    // A warning that takes the user to no field.
    if (recusa) {
        QCOMPARE(recusa->tipo, UiServices::Kind::Warning);
        QCOMPARE(recusa->campo, QString());
    }
}

// Steps after the first may change the cost object: the check runs again on the final
// value, and only then.
void tst_RegraAlcada::verificaNovamenteNoObjetoFinal()
{
    ModuleFixture f;
    const int id = criaLote(f, 1, 2, {{2002, 101}});
    f.loginAs(QStringLiteral("ana"));
    db::Query q;
    q.setSql(SqlSolicitacaoCompra::solicitacoesDoLote());
    q.paramByName(QStringLiteral("id_solicitacao_lote")).setAsFloat(id);
    q.open();
    q.append();
    q.fieldByName(QStringLiteral("ANO_SOLICITACAO")).setValue(QDate::currentDate().year());
    q.fieldByName(QStringLiteral("NUMERO_SOLICITACAO")).setValue(999999);
    preenche(f, q, 1, 2, id, 2002, 102);

    RegraAlcada regra;
    QVERIFY(!regra.Verifica(q));
    // Nothing the rule depends on changed: no second check (a rule changed meanwhile is
    // not looked at again).
    f.exec(QStringLiteral("update quira_ger.alcada_wf_custo set nivel_3 = 'carla' where codigo_objeto_custo = 102"));
    QVERIFY(!regra.VerificaNovamente(q));
    // The account steps put another cost object in: checked again, and refused.
    preenche(f, q, 1, 2, id, 2002, 107);
    const std::optional<Recusa> recusa = regra.VerificaNovamente(q);
    QCOMPARE(recusa ? recusa->mensagem : QString(),
             Chave + "a Regra de Alçada para o Objeto de Custo 107 - SEGURANÇA DO TRABALHO diverge da regra dos ítens já"
                     " incluídos!");
    // The account rules took the cost object away (unified chart): nothing to check
    // again, the request is stored without one.
    preenche(f, q, 1, 2, id, 2002, 0);
    QVERIFY(!regra.VerificaNovamente(q));
}

QTEST_MAIN(tst_RegraAlcada)
#include "tst_regraalcada.moc"
