// The material of a purchase request on the request entry screen: the material check
// (kind of material x write-off mode x user's rights), the stock panel's figures against
// figures counted by hand from the demo data, the pending-requests view opened from the
// panel, the material lookup in both forms, hostile text in the material field, and the
// look at the material while its code is being typed.
#include "tst_entrada_apoio.h"

#include "purchase/U_SolicitacoesPendentes.h"

#include "framework/C_PesquisaGlobal5.h"
#include "framework/DBGrid.h"

#include <QClipboard>
#include <QTimer>

namespace {

const UiServices::Kind Erro = UiServices::Kind::Error;

// Request 24 (outside a batch, stock, company 1, warehouse 2, material 1002, three days
// old) made changeable, with `preparo` applied.
QString avulsa24(const QString &preparo = {})
{
    return QStringLiteral("update quira_mat.solicitacao_compra set aprovado = 'P' where id_solicitacao_compra = 24;")
        + preparo;
}

// Types `texto` into the material field and leaves it with Tab.
void digitaMaterial(Entrada &e, const QString &texto)
{
    QVERIFY(foca(e.material.codigo));
    digita(e.material.codigo, texto);
    QTest::keyClick(e.material.codigo, Qt::Key_Tab);
}

QString campo(Entrada &e, const char *nome) { return e.MainTable->fieldByName(QLatin1String(nome)).asString(); }

// The nine figures of the panel, in the order of its captions.
QStringList figuras(Entrada &e)
{
    QStringList l;
    for (QLabel *f : {e.painelEstoque->stEstoqueInicial, e.painelEstoque->stEstoqueMinimo, e.painelEstoque->stEstoqueMaximo, e.painelEstoque->stConsumoAtual, e.painelEstoque->stConsumoAnterior,
                      e.painelEstoque->stConsumoTrimestral, e.painelEstoque->stSolicitacoesPendentes, e.painelEstoque->stOrdensPendentes, e.painelEstoque->stPrecoUltimaCompra})
        l << f->text();
    return l;
}

// The issues of the demo data (database/demo/05_movimentos_compras.sql) of a material in
// one warehouse of issue base `b`, dated from `de` to `ate` (inclusive): one issue every
// third day from 178 days ago to yesterday, of b, 2b and 3b in turn.
double saidas(double b, const QDateTime &de, const QDateTime &ate)
{
    double total = 0;
    for (int dias = 1; dias <= 178; dias += 3) {
        const QDateTime data(QDate::currentDate().addDays(-dias), QTime(0, 0));
        if (data >= de && data <= ate)
            total += b * (1 + (dias / 3) % 3);
    }
    return total;
}

QDateTime inicioDoMes(const QDate &d, int meses = 0) { return QDateTime(QDate(d.year(), d.month(), 1).addMonths(meses), QTime(0, 0)); }

// Stock, this month's and last month's issues and the quarter's average of a material of
// issue base `b` in one warehouse, for a request of `data`, as the panel shows them.
QStringList consumos(double b, const QDate &data)
{
    const QDate hoje = QDate::currentDate();
    const double estoque = 30 * b + 5 * 22 * b - saidas(b, inicioDoMes(hoje, -12), QDateTime::currentDateTime());
    const double atual = saidas(b, inicioDoMes(hoje), QDateTime::currentDateTime());
    const double anterior = saidas(b, inicioDoMes(hoje, -1), inicioDoMes(hoje).addSecs(-1));
    const double trimestre = saidas(b, inicioDoMes(data, -3), inicioDoMes(data).addSecs(-1)) / 3;
    return {db::formatNumber(estoque, "###,##0.00"), db::formatNumber(atual, "###,##0.00"),
            db::formatNumber(anterior, "###,##0.00"), db::formatNumber(trimestre, "###,##0.00")};
}

// Counts the openings of a query.
struct Aberturas {
    int n = 0;
    explicit Aberturas(db::Query *q)
    {
        q->afterOpen = [this](db::Query &) { ++n; };
    }
};

} // namespace

class tst_Material : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void verificacao_data();
    void verificacao();
    void painel_data();
    void painel();
    void pendentes_data();
    void pendentes();
    void pesquisa_data();
    void pesquisa();
    void textoHostil_data();
    void textoHostil();
    void previaAoDigitar();
    void saidaAntesDaPausa();
};

// ---- The material check ----

void tst_Material::verificacao_data()
{
    QTest::addColumn<int>("baixa");
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<int>("solicitacao");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("mensagem"); // empty: accepted
    QTest::addColumn<QString>("nome");     // MATERIAL afterwards
    const QString naoCadastrado = QStringLiteral("Material não cadastrado para o almoxarifado informado ou não Existente !");
    const QString naoExiste = QStringLiteral("Material não Existente !");
    const QString bloqueado = QStringLiteral("Não é possível realizar esta operação com um material bloqueado !");
    const QString semPermissao = QStringLiteral(
        "Usuário conectado não tem permissão para solicitar compra deste Material. Verificar permissão \"Solicitar "
        "Compra\" no cadastro de grupos de Família!");
    const QString anterior = QStringLiteral("ROLAMENTO RÍGIDO DE ESFERAS 6205 2RS"); // 1002, the request's own
    const QString noAlmoxarifado1 = QStringLiteral("update quira_mat.solicitacao_compra set codigo_almoxarifado = 1"
                                                   " where id_solicitacao_compra = 24;");

    QTest::newRow("estoque") << 1 << "ana" << "" << 24 << "1001" << "" << "PARAFUSO SEXTAVADO M10 X 40 ZINCADO";
    QTest::newRow("desbloqueado depois de bloqueado") << 1 << "ana" << "" << 24 << "3002" << ""
                                                      << "ROLAMENTO 6206 2RS (DESBLOQUEADO)";
    QTest::newRow("bloqueado pelo histórico") << 1 << "ana" << "" << 24 << "3001" << bloqueado << anterior;
    QTest::newRow("bloqueado pela situação") << 1 << "ana" << "" << 24 << "3003" << bloqueado << anterior;
    QTest::newRow("baixa: fora do almoxarifado") << 1 << "ana" << "" << 24 << "1005" << naoCadastrado << anterior;
    QTest::newRow("sem baixa: fora do almoxarifado") << 0 << "ana" << "" << 24 << "1005" << naoExiste << anterior;
    QTest::newRow("baixa: inexistente") << 1 << "ana" << "" << 24 << "9999" << naoCadastrado << anterior;
    QTest::newRow("sem baixa: inexistente") << 0 << "ana" << "" << 24 << "9999" << naoExiste << anterior;
    QTest::newRow("sem registro de estoque") << 0 << "ana" << "" << 24 << "3010" << naoExiste << anterior;
    // For "Estoque" the stock statement already leaves a direct-application material out.
    QTest::newRow("aplicação direta em estoque") << 1 << "ana" << "" << 24 << "2002" << naoCadastrado << anterior;
    QTest::newRow("aplicação direta") << 1 << "ana" << "update quira_mat.solicitacao_compra set aprovado = 'P'"
                                                       " where id_solicitacao_compra = 33;"
                                      << 33 << "2001" << "" << "SERVIÇO DE USINAGEM DE EIXO";
    QTest::newRow("sem permissão (ana, 5/1)") << 1 << "ana" << noAlmoxarifado1 << 24 << "1009" << semPermissao << anterior;
    QTest::newRow("com permissão (bruno, 5/1)") << 1 << "bruno" << noAlmoxarifado1 << 24 << "1009" << ""
                                                << "MOUSE ÓPTICO USB";
    QTest::newRow("sem permissão (eduardo, 1/2)") << 1 << "eduardo" << "" << 24 << "1007" << semPermissao << anterior;
    QTest::newRow("com permissão (eduardo, 1/1)") << 1 << "eduardo" << "" << 24 << "1001" << ""
                                                  << "PARAFUSO SEXTAVADO M10 X 40 ZINCADO";
    QTest::newRow("sem estoque padrão")
        << 1 << "ana" << "update quira_mat.material set codigo_almoxarifado = null where codigo_material = 1007;" << 24
        << "1007" << "ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !" << anterior;
    // The names stay in the request when a later step refuses.
    QTest::newRow("não liberado para compra")
        << 1 << "ana" << "" << 24 << "3005"
        << "ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! "
        << "CHAPA DE AÇO CARBONO 3 MM (PRODUÇÃO INTERNA)";
    QTest::newRow("grupo desativado")
        << 1 << "ana" << "" << 24 << "3008"
        << QStringLiteral("Não será possível comprar este material, pois o grupo do mesmo está desativado! \r"
                          "(FAMILIA = 6 - MATERIAIS DESCONTINUADOS; GRUPO = 1 - ITENS FORA DE LINHA)")
        << anterior;
    QTest::newRow("só estoque inativo") << 1 << "ana" << "" << 24 << "3009" << ""
                                        << "FILTRO DE AR DO COMPRESSOR (ESTOQUE INATIVO)";
    // Not released (no DATA_VISTO) is the save's refusal, not the material check's.
    QTest::newRow("aguardando liberação") << 1 << "ana" << "" << 24 << "3004" << ""
                                          << "ARRUELA LISA M10 (AGUARDANDO LIBERAÇÃO)";
}

void tst_Material::verificacao()
{
    QFETCH(int, baixa);
    QFETCH(QString, usuario);
    QFETCH(QString, preparo);
    QFETCH(int, solicitacao);
    QFETCH(QString, material);
    QFETCH(QString, mensagem);
    QFETCH(QString, nome);
    LoteFixture x(baixa, usuario, avulsa24(preparo));
    QVERIFY(avulsa(solicitacao, tmInsertUpdate, [&](Entrada &e) {
        QVERIFY(x.f.ui->messages().isEmpty());
        digitaMaterial(e, material);
        if (mensagem.isEmpty()) {
            QCOMPARE(x.f.ui->messages(), QStringList());
            QTRY_VERIFY(e.marca->hasFocus());
            QCOMPARE(e.MaterialDoPainel(), material.toDouble());
        } else {
            QCOMPARE(x.f.ui->messages(), QStringList{mensagem});
            QCOMPARE(x.f.ui->entries.last().kind, Erro);
            QTRY_VERIFY(e.material.codigo->hasFocus());
        }
        QCOMPARE(campo(e, "CODIGO_MATERIAL"), material);
        QCOMPARE(campo(e, "MATERIAL"), nome);
        QCOMPARE(e.material.nome->text(), nome);
    }));
}

// ---- The stock panel ----

void tst_Material::painel_data()
{
    QTest::addColumn<int>("lote");       // 0: request 24 changed
    QTest::addColumn<QString>("material"); // typed; empty: the request's own
    QTest::addColumn<double>("base");     // issue base of the material in warehouse 2
    QTest::addColumn<QString>("estoque"); // minimum/maximum
    QTest::addColumn<QString>("pendentes"); // requests/orders/price
    QTest::addColumn<bool>("botao");
    // 1002 in warehouse 2: minimum and maximum of its stock record; the request being
    // shown (24, three days old) left out of the pending requests, so only request 3 (6)
    // and not request 1 (two days old); open order 5003 (20); latest price 44,10.
    QTest::newRow("solicitação 24") << 0 << "" << 1.0 << "8,00/30,00" << "6,00/20,00/44,10" << true;
    // 1001 in warehouse 2 of a new request of batch 1 (two days old): the material's
    // minimum and maximum; requests 4 (300) and 32 (100); order 5003 800 - 300 received;
    // latest price of company 1: 5003.
    QTest::newRow("1001 no lote 1") << 1 << "1001" << 20.0 << "200,00/1.000,00" << "400,00/500,00/0,92" << true;
    // Only inactive stock records: nine zeros and no button.
    QTest::newRow("estoque inativo") << 0 << "3009" << 0.0 << "" << "" << false;
    // A new request without a material.
    QTest::newRow("sem material") << 1 << "" << -1.0 << "" << "" << false;
}

void tst_Material::painel()
{
    QFETCH(int, lote);
    QFETCH(QString, material);
    QFETCH(double, base);
    QFETCH(QString, estoque);
    QFETCH(QString, pendentes);
    QFETCH(bool, botao);
    LoteFixture x(1, QStringLiteral("ana"), avulsa24());
    auto passo = [&](Entrada &e) {
        if (!material.isEmpty())
            digitaMaterial(e, material);
        QCOMPARE(x.f.ui->messages(), QStringList());
        QStringList esperadas;
        if (base < 0) {
            esperadas = QStringList(9, QStringLiteral("0.00"));
        } else if (base == 0) {
            esperadas = QStringList(9, QStringLiteral("0,00"));
        } else {
            const QStringList c = consumos(base, e.MainTable->fieldByName("DATA").asDateTime().date());
            esperadas << c.at(0) << estoque.split('/') << c.mid(1) << pendentes.split('/');
        }
        QCOMPARE(figuras(e), esperadas);
        QCOMPARE(e.painelEstoque->B_SolicitacoesPendentes->isVisible(), botao);
        QVERIFY(!e.painelEstoque->stMaterialPrevia->isVisible());
    };
    if (lote == 0) {
        QVERIFY(avulsa(24, tmInsertUpdate, passo));
    } else {
        x.mostra();
        QVERIFY(noLote(x, lote, 0, passo));
    }
}

// ---- The pending-requests view ----

void tst_Material::pendentes_data()
{
    QTest::addColumn<int>("baixa");
    QTest::addColumn<QString>("linhas"); // number:quantity
    QTest::addColumn<QString>("rodape");
    // Requests of 1002 in company 1, warehouse 2, up to the day of request 24: request 3
    // (6), and in write-off mode request 24 itself (5); request 1 is later.
    QTest::newRow("baixa") << 1 << "3:6,00 24:5,00" << " 11,00";
    QTest::newRow("sem baixa") << 0 << "3:6,00" << " 6,00";
    // A write-off on or before the day counts 0 (request 24 itself, written off on its day).
    QTest::newRow("baixa, baixada antes") << 1 << "3:6,00 24:0,00" << " 6,00";
}

void tst_Material::pendentes()
{
    QFETCH(int, baixa);
    QFETCH(QString, linhas);
    QFETCH(QString, rodape);
    LoteFixture x(baixa, QStringLiteral("ana"),
                  avulsa24(QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("baixa, baixada antes")
                               ? QStringLiteral("update quira_mat.solicitacao_compra set data_baixa = data + interval '1 hour'"
                                                " where id_solicitacao_compra = 24;")
                               : QString()));
    QVERIFY(avulsa(24, tmInsertUpdate, [&](Entrada &e) {
        // The panel's own figure comes from the database service, not from the view.
        QCOMPARE(e.painelEstoque->stSolicitacoesPendentes->text(), QStringLiteral("6,00"));
        QVERIFY(e.painelEstoque->B_SolicitacoesPendentes->isVisible());
        QStringList vistas;
        QString somado;
        ModalDriver modal;
        modal.on<TF_SolicitacoesPendentes>(
            QStringLiteral("F_SolicitacoesPendentes"), QStringLiteral("the pending requests read, then closed"),
            [&](TF_SolicitacoesPendentes &p) {
                QCOMPARE(p.windowTitle(), QStringLiteral("Solicitações Pendentes"));
                QCOMPARE(p.size(), QSize(690, 402));
                QVERIFY(p.parent() == &e);
                for (QWidget *w : std::initializer_list<QWidget *>{p.B_Localiza, p.b_detalhe, p.b_imprime, p.b_grafico})
                    QVERIFY(!w->isVisible());
                QVERIFY(p.B_Sair->isVisible());
                QVERIFY(p.cxGrid1->isReadOnly());
                QStringList titulos;
                for (GridColumn *c : p.cxGrid1->columns())
                    titulos << QStringLiteral("%1 %2 %3").arg(c->caption(), c->fieldName()).arg(c->width());
                QCOMPARE(titulos, (QStringList{"Empresa CODIGO_EMPRESA 94", "Data DATA 110", "Ano ANO_SOLICITACAO 143",
                                               "Número NUMERO_SOLICITACAO 145", "Quantidade QUANTIDADE 161"}));
                for (int i = 0; i < p.Q_SolicitacoesPendentes->recordCount(); ++i)
                    vistas << p.cxGrid1->displayText(i, "NUMERO_SOLICITACAO") + ':'
                                  + p.cxGrid1->displayText(i, "QUANTIDADE");
                somado = p.cxGrid1->footerText("QUANTIDADE");
                p.close();
            });
        modal.run([&] { e.painelEstoque->B_SolicitacoesPendentes->click(); });
        QCOMPARE(vistas.join(' '), linhas);
        QCOMPARE(somado, rodape);
        // Released when closed.
        QVERIFY(e.findChildren<TF_SolicitacoesPendentes *>().isEmpty());
    }));
}

// ---- The material lookup ----

void tst_Material::pesquisa_data()
{
    QTest::addColumn<int>("baixa");
    QTest::addColumn<QString>("almoxarifado"); // of request 24
    QTest::addColumn<QList<int>>("listados");
    QTest::addColumn<QList<int>>("ausentes");
    // Write-off mode: the materials stocked in the warehouse, none without one. Always:
    // not blocked, of an active group the user may request, of stock for "Estoque".
    QTest::newRow("baixa, almoxarifado 2") << 1 << "2" << QList<int>{1001, 1002, 3002, 3005}
                                           << QList<int>{1005, 1009, 2002, 3001, 3008};
    QTest::newRow("baixa, sem almoxarifado") << 1 << "null" << QList<int>{} << QList<int>{1001, 1002};
    QTest::newRow("sem baixa") << 0 << "2" << QList<int>{1001, 1005, 3010} << QList<int>{1009, 2002, 3001, 3008};
}

void tst_Material::pesquisa()
{
    QFETCH(int, baixa);
    QFETCH(QString, almoxarifado);
    QFETCH(QList<int>, listados);
    QFETCH(QList<int>, ausentes);
    LoteFixture x(baixa, QStringLiteral("ana"),
                  avulsa24(QStringLiteral("update quira_mat.solicitacao_compra set codigo_almoxarifado = %1"
                                          " where id_solicitacao_compra = 24;")
                               .arg(almoxarifado)));
    QVERIFY(avulsa(24, tmInsertUpdate, [&](Entrada &e) {
        QList<int> codigos;
        QTimer::singleShot(0, &e, [&] {
            auto *p = qobject_cast<TF_PesquisaGlobal5 *>(QApplication::activeModalWidget());
            QVERIFY(p);
            for (p->Query->first(); !p->Query->eof(); p->Query->next())
                codigos << p->Query->field(0).asInteger();
            if (codigos.contains(1001) && p->Query->locate(p->Query->field(0).fieldName(), 1001.0))
                p->B_OK->click();
            else
                p->B_Cancela->click();
        });
        QVERIFY(foca(e.material.codigo));
        QTest::keyClick(e.material.codigo, Qt::Key_F3);
        for (int c : listados)
            QVERIFY2(codigos.contains(c), qPrintable(QString::number(c)));
        for (int c : ausentes)
            QVERIFY2(!codigos.contains(c), qPrintable(QString::number(c)));
        if (listados.isEmpty())
            QVERIFY(codigos.isEmpty());
        // The material chosen is checked and named.
        QCOMPARE(campo(e, "CODIGO_MATERIAL"), listados.isEmpty() ? QStringLiteral("1002") : QStringLiteral("1001"));
        QCOMPARE(campo(e, "MATERIAL"), listados.isEmpty() ? QStringLiteral("ROLAMENTO RÍGIDO DE ESFERAS 6205 2RS")
                                                          : QStringLiteral("PARAFUSO SEXTAVADO M10 X 40 ZINCADO"));
        QCOMPARE(x.f.ui->messages(), QStringList());
    }));
}

// ---- Hostile text ----

void tst_Material::textoHostil_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("colado");    // pasted instead of typed
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("digitado"); // what the field holds afterwards
    QTest::addColumn<int>("consultas");  // looks at the material while typing
    QTest::addColumn<QString>("registro"); // the request's material afterwards
    const QString material = QStringLiteral("Material não cadastrado para o almoxarifado informado ou não Existente !");
    const QString colagem = QStringLiteral("O texto colado não é um número: o campo aceita apenas números.");
    // What the field lets through and is no code: refused before it reaches the request.
    QTest::newRow("decimal") << "1001,5" << false << material << "1001,5" << 0 << "1002";
    QTest::newRow("sinal") << "-" << false << material << "-" << 0 << "1002";
    QTest::newRow("separador") << "," << false << material << "," << 0 << "1002";
    QTest::newRow("longo demais") << "123456789012345678901234567890" << false << material
                                  << "123456789012345678901234567890" << 0 << "1002";
    // A code of no material: asked, with the code as a bound value, and refused.
    QTest::newRow("negativo") << "-1001" << false << material << "-1001" << 1 << "-1001";
    // Letters, quotes and commands are not even taken into the field: their digits are.
    QTest::newRow("aspas digitadas") << "1001' or '1'='1" << false << material << "100111" << 1 << "100111";
    QTest::newRow("aspas coladas") << "1001' or '1'='1" << true << colagem << "1002" << 0 << "1002";
    QTest::newRow("comando colado") << "1; drop table quira_mat.material" << true << colagem << "1002" << 0 << "1002";
}

// Whatever is typed or pasted, the field's own message and the focus kept, the request
// unchanged, nothing but a code asked of the database, and no technical text.
void tst_Material::textoHostil()
{
    QFETCH(QString, texto);
    QFETCH(bool, colado);
    QFETCH(QString, mensagem);
    QFETCH(QString, digitado);
    QFETCH(int, consultas);
    QFETCH(QString, registro);
    LoteFixture x(1, QStringLiteral("ana"), avulsa24());
    QVERIFY(avulsa(24, tmInsertUpdate, [&](Entrada &e) {
        Aberturas previas(e.painelEstoque->Q_PreviaMaterial);
        e.painelEstoque->tmPreviaMaterial->setInterval(10);
        QVERIFY(foca(e.material.codigo));
        e.material.codigo->selectAll();
        if (colado) {
            QGuiApplication::clipboard()->setText(texto);
            QTest::keyClick(e.material.codigo, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(e.material.codigo, texto);
        }
        QCOMPARE(e.material.codigo->text(), digitado);
        QTest::qWait(100);
        QCOMPARE(previas.n, consultas);
        QTest::keyClick(e.material.codigo, Qt::Key_Tab);
        QCOMPARE(x.f.ui->messages(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!mensagem.isEmpty() && !colado) {
            QCOMPARE(x.f.ui->entries.last().kind, Erro);
            QTRY_VERIFY(e.material.codigo->hasFocus());
            QCOMPARE(e.material.codigo->text(), digitado);
        }
        QCOMPARE(campo(e, "CODIGO_MATERIAL"), registro);
    }));
    QCOMPARE(x.f.scalar("select count(*) from quira_mat.material"), QStringLiteral("21"));
}

// ---- Typing a material code ----

// A burst of keys asks once, after the pause; the panel shows the material typed, the
// request keeps its own until the field is left, and the pending requests listed are
// those of the material shown.
void tst_Material::previaAoDigitar()
{
    LoteFixture x(1, QStringLiteral("ana"), avulsa24());
    QVERIFY(avulsa(24, tmInsertUpdate, [&](Entrada &e) {
        Aberturas previas(e.painelEstoque->Q_PreviaMaterial);
        e.painelEstoque->tmPreviaMaterial->setInterval(150);
        QCOMPARE(e.painelEstoque->stSolicitacoesPendentes->text(), QStringLiteral("6,00"));
        QVERIFY(foca(e.material.codigo));
        e.material.codigo->selectAll();
        for (const char *tecla : {"1", "0", "0", "1"}) {
            QTest::keyClicks(e.material.codigo, QLatin1String(tecla));
            QTest::qWait(20);
        }
        QCOMPARE(previas.n, 0);
        QTRY_COMPARE(previas.n, 1);
        QTest::qWait(300);
        QCOMPARE(previas.n, 1);
        QVERIFY(e.painelEstoque->stMaterialPrevia->isVisible());
        QCOMPARE(e.painelEstoque->stMaterialPrevia->text(), QStringLiteral("PARAFUSO SEXTAVADO M10 X 40 ZINCADO"));
        // Requests 4 (300) and 32 (100) of 1001, up to the day of request 24.
        QCOMPARE(e.painelEstoque->stSolicitacoesPendentes->text(), QStringLiteral("400,00"));
        QVERIFY(e.painelEstoque->B_SolicitacoesPendentes->isVisible());
        QCOMPARE(campo(e, "CODIGO_MATERIAL"), QStringLiteral("1002"));
        QCOMPARE(campo(e, "MATERIAL"), QStringLiteral("ROLAMENTO RÍGIDO DE ESFERAS 6205 2RS"));
        QVERIFY(e.material.codigo->hasFocus());

        QVariant listado;
        ModalDriver modal;
        modal.on<TF_SolicitacoesPendentes>(QStringLiteral("F_SolicitacoesPendentes"), QStringLiteral("read and closed"),
                                           [&](TF_SolicitacoesPendentes &p) {
                                               listado = p.Q_SolicitacoesPendentes->paramByName("p_codigo_material").value();
                                               p.close();
                                           });
        modal.run([&] { e.painelEstoque->B_SolicitacoesPendentes->click(); });
        QCOMPARE(listado.toDouble(), 1001.0);

        // A code the user may not request shows no material.
        QVERIFY(foca(e.material.codigo));
        digita(e.material.codigo, "1009");
        QTRY_COMPARE(previas.n, 2);
        QVERIFY(!e.painelEstoque->stMaterialPrevia->isVisible());
        QCOMPARE(figuras(e), QStringList(9, QStringLiteral("0.00")));
        QVERIFY(!e.painelEstoque->B_SolicitacoesPendentes->isVisible());

        // Leaving the field: the check decides and names the material.
        digita(e.material.codigo, "1001");
        QTest::keyClick(e.material.codigo, Qt::Key_Tab);
        QCOMPARE(x.f.ui->messages(), QStringList());
        QCOMPARE(campo(e, "MATERIAL"), QStringLiteral("PARAFUSO SEXTAVADO M10 X 40 ZINCADO"));
        QVERIFY(!e.painelEstoque->stMaterialPrevia->isVisible());
        QCOMPARE(e.painelEstoque->stSolicitacoesPendentes->text(), QStringLiteral("400,00"));
        QTest::qWait(300);
        QCOMPARE(previas.n, 2);
    }));
}

// Leaving the field before the pause is over asks nothing more than the check.
void tst_Material::saidaAntesDaPausa()
{
    LoteFixture x(1, QStringLiteral("ana"), avulsa24());
    QVERIFY(avulsa(24, tmInsertUpdate, [&](Entrada &e) {
        Aberturas previas(e.painelEstoque->Q_PreviaMaterial);
        e.painelEstoque->tmPreviaMaterial->setInterval(100);
        digitaMaterial(e, "1001");
        QTest::qWait(250);
        QCOMPARE(previas.n, 0);
        QCOMPARE(campo(e, "MATERIAL"), QStringLiteral("PARAFUSO SEXTAVADO M10 X 40 ZINCADO"));
    }));
}

QTEST_MAIN(tst_Material)
#include "tst_material.moc"
