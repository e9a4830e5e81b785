// The consumption classification of a request on the entry screen: default account of
// the material's group, the check of a typed commitment or ledger account, the cost
// object an account fixes, frees or forbids, who may change the account, and the
// delivery forecast from the lead time. One table over the demo data: chart of
// accounts unified or not, stock or direct application, group with configured
// accounts or not, cost objects allowed 0, 1 or several, approved, account changeable,
// lead time.
#include "tst_entrada_apoio.h"

#include "purchase/CodigoDigitado.h"
#include "purchase/ContaContabil.h"
#include "purchase/SqlContaContabil.h"

#include "framework/UiServices.h"

#include <QGroupBox>
#include <QLabel>

class tst_Contabil : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void classificacao_data();
    void classificacao();
    void valida_data();
    void valida();
    void criaSolicitacao();
};

namespace {
// Request 33: direct application, company 1, material 2002, account 310204, cost
// object 102; awaiting approval here.
const QString Direta33 = QStringLiteral("update quira_mat.solicitacao_compra set aprovado = 'P' where id_solicitacao_compra = 33");
// The request moved to warehouse 1, which stocks 1005 and 1006 (warehouse 2 does not).
QString NoAlmoxarifado1(int solicitacao)
{
    return QStringLiteral("update quira_mat.solicitacao_compra set codigo_almoxarifado = 1 where id_solicitacao_compra = %1")
        .arg(solicitacao);
}
// Group 1/3 (material 1003) without configured accounts.
const QString GrupoSemContas =
    QStringLiteral("update quira_mat.grupo set codigo_empenho = null where codigo_familia = 1 and codigo_grupo = 3");
const QString ParaMaterial = QStringLiteral(
    "Conta contábil inválida para o material informado (Material: PAPEL SULFITE A4 75G).\rSó serão permitidas o uso das "
    "contas contábeis configuradas na aba \"Consumo\" do cadastro do grupo deste material(Grupo: PAPELARIA).");
} // namespace

void tst_Contabil::classificacao_data()
{
    QTest::addColumn<int>("unificado");
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<int>("lote");        // a new request of this batch (0: request `solicitacao`, outside batches)
    QTest::addColumn<int>("solicitacao");
    QTest::addColumn<QString>("material"); // typed, then Tab (empty: not typed)
    QTest::addColumn<QString>("conta");    // typed, then Tab (empty: not typed)
    QTest::addColumn<QString>("contaFinal");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("objeto");
    QTest::addColumn<bool>("objetoLivre"); // the cost object can be typed and looked up
    QTest::addColumn<bool>("contaLivre");  // the account can be typed
    QTest::addColumn<bool>("grupo");       // "Classificação Consumo" shown
    QTest::addColumn<int>("previsao");     // days after the request's date; -1 none; -2 not looked at
    QTest::addColumn<bool>("previsaoLivre");
    QTest::addColumn<QString>("mensagem");

    const QString escritorio = "MATERIAL DE ESCRITÓRIO", maquinas = "MANUTENÇÃO DE MÁQUINAS E EQUIPAMENTOS";
    // Not unified: commitments.
    QTest::newRow("empenho, estoque: a conta do grupo")
        << 0 << "ana" << NoAlmoxarifado1(24) << 0 << 24 << "1005" << "" << "310101" << escritorio << "102" << true << true << true << -2
        << true << "";
    QTest::newRow("empenho, direta: o objeto configurado para o grupo")
        << 0 << "ana" << Direta33 + "; update quira_mat.solicitacao_compra set codigo_objeto_custo_orcamento = 104 where id_solicitacao_compra = 33"
        << 0 << 33 << "1002" << "310202" << "310202" << "PEÇAS DE REPOSIÇÃO" << "102" << true << true << true << -2 << true
        << "";
    QTest::newRow("empenho, direta, grupo sem configuracao: a unica conta")
        << 0 << "ana" << Direta33 << 0 << 33 << "1001" << "" << "310201" << maquinas << "102" << true << true << true << -2
        << true << "";
    // Unified chart: ledger accounts.
    QTest::newRow("unificado, direta: conta com um objeto, fixo")
        << 1 << "ana" << Direta33 + ";" + NoAlmoxarifado1(33) << 0 << 33 << "1006" << "" << "310102" << "MATERIAL DE LIMPEZA E COPA" << "101" << false
        << true << true << -2 << true << "";
    QTest::newRow("unificado, direta: conta com varios objetos, a escolher")
        << 1 << "ana" << Direta33 + "; update quira_mat.solicitacao_compra set codigo_objeto_custo_orcamento = 104 where id_solicitacao_compra = 33;" + NoAlmoxarifado1(33)
        << 0 << 33 << "1005" << "310101" << "310101" << escritorio << "104" << true << true << true << -2 << true << "";
    QTest::newRow("unificado, direta: conta fora das configuradas do grupo")
        << 1 << "ana" << Direta33 + ";" + NoAlmoxarifado1(33) << 0 << 33 << "1005" << "310103" << "310103" << "" << "" << false << true << true << -2
        << true << ParaMaterial;
    QTest::newRow("unificado, direta, grupo sem contas: conta sem objetos no rateio")
        << 1 << "ana" << Direta33 + ";" + GrupoSemContas << 0 << 33 << "1003" << "310201" << "310201" << maquinas << "102"
        << true << true << true << -2 << true << "";
    QTest::newRow("unificado, direta, grupo sem contas: conta sintetica")
        << 1 << "ana" << Direta33 + ";" + GrupoSemContas << 0 << 33 << "1003" << "3102" << "3102" << "" << "" << false
        << true << true << -2 << true << "Conta contábil inválida para esta empresa";
    QTest::newRow("unificado, direta: nenhuma conta valida")
        << 1 << "ana" << Direta33 + ";" + GrupoSemContas + "; update quira_ger.empenho set tipo_empenho_financeiro = 0"
        << 0 << 33 << "1003" << "110401" << "110401" << "" << "" << false << true << true << -2 << true
        << "Código conta contábil informado não existe";
    QTest::newRow("unificado, estoque: classificacao escondida, conta do grupo")
        << 1 << "ana" << NoAlmoxarifado1(24) << 0 << 24 << "1005" << "" << "310101" << escritorio << "" << false << true << false << -2
        << true << "";
    QTest::newRow("unificado, aprovada: objeto travado")
        << 1 << "ana" << "" << 0 << 33 << "" << "" << "310204" << "SERVIÇOS DE USINAGEM E PINTURA" << "102" << false
        << false << true << -2 << false << "";
    // Who may change the account: the defaults still fill it.
    QTest::newRow("usuario que nao altera a conta")
        << 0 << "bruno" << "" << 0 << 24 << "1001" << "" << "310201" << maquinas << "102" << true << false << true << -2
        << true << "";
    QTest::newRow("usuario sem funcionario")
        << 0 << "diego" << "" << 0 << 24 << "" << "" << "110401" << "ESTOQUE DE MATERIAIS DE MANUTENÇÃO" << "102" << true
        << false << true << -2 << true << "";
    // Lead time, for a new request of batch 1 (stock).
    QTest::newRow("novo: prazo de entrega do material")
        << 0 << "ana" << "" << 1 << 0 << "1001" << "" << "310201" << maquinas << "101" << true << true << true << 7
        << false << "";
    QTest::newRow("novo: material sem prazo")
        << 0 << "ana" << "" << 1 << 0 << "1003" << "" << "310201" << maquinas << "101" << true << true << true << 0
        << false << "";
    QTest::newRow("novo: prazos desligados")
        << 0 << "ana" << "update quira.config_quira set utiliza_lead_time = 0" << 1 << 0 << "1001" << "" << "310201"
        << maquinas << "101" << true << true << true << -1 << true << "";
}

void tst_Contabil::classificacao()
{
    QFETCH(int, unificado);
    QFETCH(QString, usuario);
    QFETCH(QString, preparo);
    QFETCH(int, lote);
    QFETCH(int, solicitacao);
    QFETCH(QString, material);
    QFETCH(QString, conta);
    QFETCH(QString, contaFinal);
    QFETCH(QString, descricao);
    QFETCH(QString, objeto);
    QFETCH(bool, objetoLivre);
    QFETCH(bool, contaLivre);
    QFETCH(bool, grupo);
    QFETCH(int, previsao);
    QFETCH(bool, previsaoLivre);
    QFETCH(QString, mensagem);
    LoteFixture x(1, usuario,
                  QStringLiteral("update quira.config_quira set plano_contas_unificado = %1;").arg(unificado) + preparo);
    auto passo = [&](Entrada &e) {
        QCOMPARE(e.plano_contas_unificado, unificado);
        QCOMPARE(e.conta.rotulo->text(), unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
        if (!material.isEmpty()) {
            QVERIFY(foca(e.material.codigo));
            digita(e.material.codigo, material);
            QTest::keyClick(e.material.codigo, Qt::Key_Tab);
        }
        if (!conta.isEmpty()) {
            QVERIFY(foca(e.conta.codigo));
            digita(e.conta.codigo, conta);
            QTest::keyClick(e.conta.codigo, Qt::Key_Tab);
            if (!mensagem.isEmpty())
                QTRY_VERIFY(e.conta.codigo->hasFocus());
        }
        QCOMPARE(x.f.ui->messages(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!mensagem.isEmpty())
            QCOMPARE(x.f.ui->entries.last().kind, UiServices::Kind::Warning);
        const db::Query &q = *e.MainTable;
        auto campo = [&](const char *nome) { return const_cast<db::Query &>(q).fieldByName(nome).asString(); };
        QCOMPARE(campo("CODIGO_EMPENHO"), contaFinal);
        QCOMPARE(campo("DESCRICAO_EMPENHO"), descricao);
        QCOMPARE(campo("CODIGO_OBJETO_CUSTO_ORCAMENTO"), objeto);
        QCOMPARE(e.objetoCusto.pesquisa->isEnabled() && !e.objetoCusto.codigo->isReadOnly(), objetoLivre);
        QCOMPARE(e.conta.codigo->isEnabled() && !e.conta.codigo->isReadOnly(), contaLivre);
        QCOMPARE(e.conta.pesquisa->isEnabled(), contaLivre);
        QCOMPARE(e.ClassificacaoVisivel(), grupo);
        QCOMPARE(e.height(), unificado != 1 ? 660 : grupo ? 685 : 606);
        if (previsao == -1)
            QVERIFY(const_cast<db::Query &>(q).fieldByName("PREVISAO_ENTREGA").isNull());
        else if (previsao >= 0)
            QCOMPARE(const_cast<db::Query &>(q).fieldByName("PREVISAO_ENTREGA").asDateTime().date(),
                     const_cast<db::Query &>(q).fieldByName("DATA").asDateTime().date().addDays(previsao));
        QCOMPARE(e.previsaoEntrega->isEnabled(), previsaoLivre);
    };
    if (lote != 0) {
        x.mostra();
        QVERIFY(noLote(x, lote, 0, passo));
    } else {
        QVERIFY(avulsa(solicitacao, tmInsertUpdate, passo));
    }
}

// The valid-account list in its two uses: the validation decides whether the group
// configures accounts by company 1 and the companies related to the request's, the
// lookup by the request's own company.
void tst_Contabil::valida_data()
{
    QTest::addColumn<int>("empresa");
    QTest::addColumn<int>("familia");
    QTest::addColumn<int>("grupo");
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<QString>("conta");
    QTest::addColumn<int>("validade"); // ContaContabil::Validade
    QTest::addColumn<int>("pesquisa"); // rows of the account lookup
    // Group 2/1 configures 310101: only it.
    QTest::newRow("configurada") << 1 << 2 << 1 << "" << "310101" << int(ContaContabil::Validade::Valida) << 1;
    QTest::newRow("fora do grupo") << 1 << 2 << 1 << "" << "310102" << int(ContaContabil::Validade::ForaDoGrupo) << 1;
    // A branch uses its company's chart.
    QTest::newRow("filial") << 4 << 2 << 1 << "" << "310101" << int(ContaContabil::Validade::Valida) << 1;
    // Company 2's chart, group configured with company 1's accounts only in the proviso.
    QTest::newRow("outra empresa") << 2 << 2 << 1 << "" << "310101" << int(ContaContabil::Validade::Valida) << 1;
    // Without configured accounts: every active financial leaf account of the company.
    QTest::newRow("grupo sem contas") << 1 << 1 << 3 << GrupoSemContas << "310203"
                                      << int(ContaContabil::Validade::Valida) << 10;
    QTest::newRow("conta sintetica") << 1 << 1 << 3 << GrupoSemContas << "3102"
                                     << int(ContaContabil::Validade::ForaDaEmpresa) << 10;
    QTest::newRow("desativada") << 1 << 1 << 3 << GrupoSemContas << "310299"
                                << int(ContaContabil::Validade::ForaDaEmpresa) << 10;
    QTest::newRow("nao financeira") << 1 << 1 << 3 << GrupoSemContas << "900001"
                                    << int(ContaContabil::Validade::ForaDaEmpresa) << 10;
    QTest::newRow("empresa sem plano") << 5 << 1 << 3 << GrupoSemContas + "; delete from quira_fis.filial where codigo_empresa_filial = 5"
                                       << "310201" << int(ContaContabil::Validade::Inexistente) << 0;
}

void tst_Contabil::valida()
{
    QFETCH(int, empresa);
    QFETCH(int, familia);
    QFETCH(int, grupo);
    QFETCH(QString, preparo);
    QFETCH(QString, conta);
    QFETCH(int, validade);
    QFETCH(int, pesquisa);
    ModuleFixture f;
    if (!preparo.isEmpty())
        f.exec(preparo);
    f.loginAs("ana");
    ConsultasSolicitacao consultas;
    const ContaContabil::FamiliaGrupo material{true, familia, grupo};
    QCOMPARE(int(ContaContabil::validaConta(*consultas.Q_Verifica_conta_contabil, empresa, material, CodigoDigitado(conta))),
             validade);
    db::Query lookup;
    lookup.setSql(SqlContaContabil::pesquisaConta(true));
    lookup.paramByName("CODIGO_EMPRESA").setValue(double(empresa));
    lookup.paramByName("CODIGO_FAMILIA").setValue(double(familia));
    lookup.paramByName("CODIGO_GRUPO").setValue(double(grupo));
    lookup.open();
    QCOMPARE(lookup.recordCount(), pesquisa);
}

// A request made with its material, quantity, cost object and requester: shown for
// the user to finish it, with the names and the group's account filled in.
void tst_Contabil::criaSolicitacao()
{
    LoteFixture x;
    x.mostra();
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        Entrada &e = *d.F_Detalhe_Solicitacao_Compra_Usuario;
        e.vOrigem = QStringLiteral("L");
        ModalDriver modal;
        modal.on<Entrada>(e.objectName(), "the request made, looked at, then abandoned", [&](Entrada &t) {
            const db::Query &q = *t.MainTable;
            auto campo = [&](const char *nome) { return const_cast<db::Query &>(q).fieldByName(nome).asString(); };
            QCOMPARE(q.state(), db::Query::State::Insert);
            QCOMPARE(campo("CODIGO_MATERIAL"), QStringLiteral("1005"));
            QCOMPARE(campo("QUANTIDADE"), QStringLiteral("3"));
            QCOMPARE(campo("MATERIAL"), QStringLiteral("PAPEL SULFITE A4 75G"));
            QCOMPARE(campo("GRUPO"), QStringLiteral("PAPELARIA"));
            QCOMPARE(campo("NOME_FUNCIONARIO"), QStringLiteral("MARTA RIBEIRO ALVES"));
            QCOMPARE(campo("DESC_OBJETO_CUSTO_ORCAMENTO"), QStringLiteral("ALMOXARIFADO CENTRAL"));
            // Group 2/1 does not configure an empty account: its own commitment.
            QCOMPARE(campo("CODIGO_EMPENHO"), QStringLiteral("310101"));
            QCOMPARE(campo("DESCRICAO_EMPENHO"), QStringLiteral("MATERIAL DE ESCRITÓRIO"));
            t.Cancela();
            t.close();
        });
        modal.run([&] { e.CriaSolicitacao(*d.Q_SolicitacaoCompra, 1005, 3, 105, 6); });
        QCOMPARE(d.Q_SolicitacaoCompra->state(), db::Query::State::Browse);
    }));
}

QTEST_MAIN(tst_Contabil)
#include "tst_contabil.moc"
