// A request of a batch saved from its entry screen: the validation before it is
// posted (ValidacaoSolicitacao through the batch detail's request query), step by
// step on the demo data, with the message, its kind and the focus of each refusal, or
// the fields the save completes; the approval code that an earlier refused or failed
// save cannot carry over; the approval-authority rule on the cost object the request is
// stored with; a save without its entry screen; a connection lost in the middle.
#include "tst_entrada_apoio.h"

#include "db/Error.h"
#include "framework/Abort.h"

#include <QGroupBox>
#include <libpq-fe.h>

namespace {

using Kind = UiServices::Kind;

const QString Alcada = QStringLiteral("Este item não pode ser incluído na solicitação de compras porque ");
const QString ConexaoPerdida = QStringLiteral("A conexão com o banco de dados foi perdida.");
// The approval-authority rules of company 1 off, so that a row shows only its own step.
const QString SemAlcadas = QStringLiteral("update quira_mat.parametro_materiais set ativar_alcadas_compras = 0"
                                          " where codigo_empresa = 1;");
const QString Unificado = QStringLiteral("update quira.config_quira set plano_contas_unificado = 1;");

// A new request typed on the entry screen, written into the record as the screen's
// checks would leave it (so that each row reaches the save whatever those checks
// refuse): "chave=valor;..." with material, quantidade, conta, objeto (empty: none),
// previsao (days after the batch's date, empty: none) and solicitante (empty: none).
void preenche(LoteFixture &x, Entrada &e, const QString &digitado)
{
    // The focus first leaves whatever editor has it (its check runs now, not over
    // what is written below) for a field without a check of its own.
    QVERIFY(foca(e.DBMemo1));
    db::Query &q = *e.MainTable;
    auto poe = [&q](const char *campo, const QVariant &v) { q.fieldByName(QLatin1String(campo)).setValue(v); };
    QHash<QString, QString> v;
    for (const QString &par : digitado.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        v.insert(par.section(QLatin1Char('='), 0, 0), par.section(QLatin1Char('='), 1));
    if (v.contains("material")) {
        const QStringList m = x.f.scalar("select m.nome || '|' || m.codigo_familia || '|' || f.nome || '|' || m.codigo_grupo"
                                         " || '|' || g.nome from quira_mat.material m"
                                         " join quira_mat.familia f using (codigo_familia)"
                                         " join quira_mat.grupo g using (codigo_familia, codigo_grupo)"
                                         " where m.codigo_material = " + v["material"])
                                  .split(QLatin1Char('|'));
        poe("CODIGO_MATERIAL", v["material"]);
        poe("MATERIAL", m.value(0));
        poe("CODIGO_FAMILIA", m.value(1));
        poe("FAMILIA", m.value(2));
        poe("CODIGO_GRUPO", m.value(3));
        poe("GRUPO", m.value(4));
    }
    if (v.contains("quantidade"))
        poe("QUANTIDADE", v["quantidade"]);
    if (v.contains("conta"))
        poe("CODIGO_EMPENHO", v["conta"]);
    if (v.contains("objeto")) {
        poe("CODIGO_OBJETO_CUSTO_ORCAMENTO", v["objeto"]);
        poe("DESC_OBJETO_CUSTO_ORCAMENTO",
            v["objeto"].isEmpty() ? QString()
                                  : x.f.scalar("select descricao from quira_ger.objeto_custo where codigo_objeto_custo = "
                                               + v["objeto"]));
    }
    if (v.contains("previsao"))
        poe("PREVISAO_ENTREGA", v["previsao"].isEmpty() ? QVariant()
                                                        : QVariant(q.fieldByName("DATA").asDateTime().addDays(
                                                              v["previsao"].toInt())));
    if (v.contains("solicitante"))
        poe("CODIGO_FUNCIONARIO", v["solicitante"]);
}

// Saves as the user does (the focus on the field preenche left it on).
void grava(Entrada &e) { ScreenForm::clica(e.B_Grava); }

// What a request stored under the number of the entry screen's record holds of what
// the save completes: unit | approval code | "agora" when approved at the server's
// current time | approver | account | cost object; empty when nothing was stored.
QString gravado(LoteFixture &x, const QString &ano, const QString &numero)
{
    return x.f.scalar(
        "select coalesce(codigo_unidade_medida, '') || '|' || coalesce(aprovado, '') || '|'"
        " || case when data_aprovacao is null then ''"
        "         when abs(extract(epoch from localtimestamp(0) - data_aprovacao)) < 600 then 'agora' else 'outra' end"
        " || '|' || coalesce(autorizante, '') || '|' || coalesce(codigo_empenho::text, '') || '|'"
        " || coalesce(codigo_objeto_custo_orcamento::text, '')"
        "  from quira_mat.solicitacao_compra where ano_solicitacao = " + ano + " and numero_solicitacao = " + numero);
}

// A request entry screen whose account check (step 15 of the save) first runs `antes`.
class EntradaComPasso : public Entrada {
public:
    using Entrada::Entrada;
    std::function<void()> antes;
    void DBEdit14Exit(QObject *Sender) override
    {
        if (auto passo = std::exchange(antes, nullptr))
            passo();
        Entrada::DBEdit14Exit(Sender);
    }
};

} // namespace

class tst_AntesGravar : public QObject {
    Q_OBJECT
private slots:
    void validacao_data();
    void validacao();
    void aprovacaoNaoPassaDeUmaGravacaoAOutra_data();
    void aprovacaoNaoPassaDeUmaGravacaoAOutra();
    void codigoGravadoSeMantem_data();
    void codigoGravadoSeMantem();
    void regraNoObjetoDeCustoFinal_data();
    void regraNoObjetoDeCustoFinal();
    void semTelaDeEntrada();
    void conexaoPerdida_data();
    void conexaoPerdida();
};

// ---- The steps, one row each: the refusal, or what the save completes ----

void tst_AntesGravar::validacao_data()
{
    QTest::addColumn<QString>("preparo");   // SQL before the user logs in
    QTest::addColumn<int>("baixa");         // write-off mode
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<int>("lote");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mensagem");  // empty: saved
    QTest::addColumn<int>("tipo");          // UiServices::Kind of the message
    QTest::addColumn<QString>("foco");      // the editor the refusal goes back to
    QTest::addColumn<QString>("completado"); // what the stored request holds (see gravado)

    const int info = int(Kind::Information), aviso = int(Kind::Warning), erro = int(Kind::Error);
    // Batch 1: stock, warehouse 2, requester 2, its first request of family 1 group 2.
    // Batch 8: stock, warehouse 2, no request yet. Batch 10: direct application,
    // warehouse 2, its first request charged to cost object 104 (rule by value band).
    const QString estoque = "quantidade=5;previsao=1;material=";
    const QString direta = "quantidade=5;previsao=1;conta=310204;objeto=104;material=";
    const QString s = SemAlcadas;

    // 1
    QTest::newRow("1 regra de alçada diverge") << "" << 1 << "ana" << 1 << estoque + "1003"
        << Alcada + "a Regra de Alçada para a Família 1 - MANUTENÇÃO MECÂNICA e Grupo 3 - LUBRIFICANTES diverge da regra"
                    " dos ítens já incluídos!"
        << aviso << "" << "";
    QTest::newRow("1 regra de alçada igual") << "" << 1 << "ana" << 1 << estoque + "1001" << "" << 0 << ""
                                             << "PC|S|agora|ana|110401|102";
    // 2
    QTest::newRow("2 fora do almoxarifado") << s << 1 << "ana" << 8 << estoque + "1005"
        << "Material não pertence ao almoxarifado informado, verifique!" << info << "DBEdit13" << "";
    QTest::newRow("2 aplicação direta em lote de estoque") << s << 1 << "ana" << 8 << estoque + "2002"
        << "Material não pertence ao almoxarifado informado, verifique!" << info << "DBEdit13" << "";
    // 3
    QTest::newRow("3 bloqueado pelo histórico") << s << 1 << "ana" << 8 << estoque + "3001"
        << "Não é possível realizar esta operação com um material bloqueado !" << erro << "DBEdit13" << "";
    QTest::newRow("3 bloqueado pela situação") << s << 1 << "ana" << 8 << estoque + "3003"
        << "Não é possível realizar esta operação com um material bloqueado !" << erro << "DBEdit13" << "";
    // 4
    QTest::newRow("4 não permitido ao usuário") << s << 0 << "ana" << 8 << estoque + "1009"
        << "Material inexistente ou não permitido!" << erro << "DBEdit13" << "";
    QTest::newRow("4 grupo desativado") << s << 0 << "ana" << 8 << estoque + "3008"
        << "Não será possível comprar este material, pois o grupo do mesmo está desativado! \r(FAMILIA = 6 - MATERIAIS"
           " DESCONTINUADOS; GRUPO = 1 - ITENS FORA DE LINHA)"
        << erro << "DBEdit13" << "";
    // 5
    QTest::newRow("5 aplicação direta em lote de estoque") << s << 0 << "ana" << 8 << estoque + "2002"
        << "Material imcompatível com o tipo de solicitação\rPara o tipo de soliticação:\r1) ESTOQUE: somente serão"
           " aceitos materiais de estoque\r2) APLICAÇÃO DIRETA: Aceita materiais de estoque e materiais de aplicação direta"
        << erro << "DBEdit13" << "";
    QTest::newRow("5 aplicação direta em lote de aplicação direta") << "" << 1 << "ana" << 10 << direta + "2002" << ""
                                                                   << 0 << "" << "GL|S|agora|ana|310204|104";
    // 6
    QTest::newRow("6 sem unidade padrão") << s << 1 << "ana" << 8 << estoque + "3006"
        << "ATENÇÃO: Este material não possui uma unidade conversão default !" << erro << "DBEdit13" << "";
    // 7
    QTest::newRow("7 não liberado para compra") << s << 1 << "ana" << 8 << estoque + "3004"
        << "ATENÇÃO: Este material não está liberado para compra.\rPor favor entre em contato com o Departamento de Compras."
        << erro << "DBEdit13" << "";
    QTest::newRow("7 identificação não compra") << s << 1 << "ana" << 8 << estoque + "3005"
        << "ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! " << erro
        << "DBEdit13" << "";
    // 9
    QTest::newRow("9 aprovada na hora") << s << 1 << "ana" << 8 << estoque + "1007" << "" << 0 << ""
                                        << "PC|S|agora|ana|110401|102";
    QTest::newRow("9 aguarda aprovação") << s << 1 << "ana" << 8 << estoque + "1002" << "" << 0 << ""
                                         << "PC|P|||110401|102";
    // 10: the account requires a cost object and none was given: the user's own.
    QTest::newRow("10 objeto de custo do usuário") << s + Unificado << 1 << "ana" << 10
        << "quantidade=5;previsao=1;conta=310201;objeto=;material=1001" << "" << 0 << ""
        << "PC|S|agora|ana|310201|101";
    QTest::newRow("10 usuário sem objeto de custo") << s + Unificado << 1 << "eduardo" << 10
        << "quantidade=5;previsao=1;conta=310201;objeto=;material=1001"
        << "ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!" << erro << "DBEdit12" << "";
    // 11
    QTest::newRow("11 objeto de custo de outro usuário") << s << 1 << "ana" << 10 << QString(direta).replace("104", "108") + "2002"
        << "ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !" << erro << "DBEdit12"
        << "";
    // 12
    QTest::newRow("12 quantidade zero") << s << 1 << "ana" << 8 << "quantidade=0;previsao=1;material=1001"
                                        << "A quantidade deve ser maior ZERO !" << erro << "DBEdit3" << "";
    QTest::newRow("12 quantidade vazia") << s << 1 << "ana" << 8 << "previsao=1;material=1001"
                                         << "A quantidade deve ser maior ZERO !" << erro << "DBEdit3" << "";
    // 13: unified chart, a direct-application request.
    QTest::newRow("13 objeto fora da tabela de rateio") << s + Unificado << 1 << "ana" << 10
        << "quantidade=5;previsao=1;conta=310204;objeto=103;material=2002"
        << "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! " << erro << "DBEdit12"
        << "";
    QTest::newRow("13 conta sintética") << s + Unificado << 1 << "ana" << 10
        << "quantidade=5;previsao=1;conta=3102;objeto=104;material=2002"
        << "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano"
           " de Contas! "
        << erro << "DBEdit14" << "";
    QTest::newRow("13 conta que proíbe objeto de custo")
        << s + Unificado + "update quira_mat.grupo set codigo_empenho = 310103 where codigo_familia = 4 and codigo_grupo = 2;"
        << 1 << "ana" << 10 << "quantidade=5;previsao=1;conta=310103;objeto=104;material=2002" << "" << 0 << ""
        << "GL|S|agora|ana|310103|";
    QTest::newRow("13 conta com um só objeto de custo")
        << s + Unificado + "update quira_mat.grupo set codigo_empenho = 310102 where codigo_familia = 4 and codigo_grupo = 2;"
        << 1 << "ana" << 10 << "quantidade=5;previsao=1;conta=310102;objeto=104;material=2002" << "" << 0 << ""
        << "GL|S|agora|ana|310102|101";
    // 14: a stock request takes the group's stock account and the warehouse's cost object.
    QTest::newRow("14 conta e objeto digitados substituídos") << s << 1 << "ana" << 8
        << estoque + "1001;conta=310201;objeto=101" << "" << 0 << "" << "PC|S|agora|ana|110401|102";
    QTest::newRow("14 conta do grupo sem contas por empresa")
        << s + "update quira.config_quira set utiliza_grupo_contas = 0; update quira_mat.grupo set conta_contabil = 110403"
               " where codigo_familia = 1 and codigo_grupo = 1;"
        << 1 << "ana" << 8 << estoque + "1001" << "" << 0 << "" << "PC|S|agora|ana|110403|102";
    // 15: the account's own check.
    QTest::newRow("15 conta fora do grupo") << s + Unificado << 1 << "ana" << 10
        << "quantidade=5;previsao=1;conta=310101;objeto=101;material=2002"
        << "Conta contábil inválida para o material informado (Material: TINTA EPÓXI CINZA N6,5).\rSó serão permitidas o"
           " uso das contas contábeis configuradas na aba \"Consumo\" do cadastro do grupo deste material(Grupo: TINTAS E"
           " REVESTIMENTOS)."
        << aviso << "DBEdit14" << "";
    QTest::newRow("15 empenho desativado") << s << 1 << "ana" << 10 << QString(direta).replace("310204", "310299") + "2002"
                                           << "Empenho Desativado!!" << aviso << "DBEdit14" << "";
    // 16
    // {lote}: the batch's date, {lote-1}: the day before.
    QTest::newRow("16 previsão um dia antes do lote") << s << 1 << "ana" << 8 << "quantidade=5;previsao=-1;material=1001"
        << "A data de solicitação ({lote})\rnão pode ser maior do que a\rdata prevista para entrega ({lote-1})."
        << aviso << "AdrockDBDateTimeEdit2" << "";
    QTest::newRow("16 previsão vazia") << s << 1 << "ana" << 8 << "quantidade=5;previsao=;material=1001"
        << "A data de solicitação ({lote})\rnão pode ser maior do que a\rdata prevista para entrega (//)."
        << aviso << "AdrockDBDateTimeEdit2" << "";
    QTest::newRow("16 previsão no dia do lote") << s << 1 << "ana" << 8 << "quantidade=5;previsao=0;material=1001" << ""
                                                << 0 << "" << "PC|S|agora|ana|110401|102";
    // 17
    QTest::newRow("17 sem empenho") << s << 1 << "ana" << 10 << QString(direta).replace("conta=310204;", "conta=;") + "2002"
                                    << "É necessário informar o Empenho !" << erro << "DBEdit14" << "";
    QTest::newRow("17 sem conta contábil") << s + Unificado << 1 << "ana" << 10
        << QString(direta).replace("conta=310204;", "conta=;") + "2002" << "É necessário informar a Conta contábil!" << erro
        << "DBEdit14" << "";
    // 18
    QTest::newRow("18 sem solicitante") << s << 1 << "ana" << 8 << estoque + "1001;solicitante="
                                        << "Precisa digitar Solicitante !" << erro << "DBEdit11" << "";
    // 19: without write-off mode step 2 does not look at the warehouse.
    QTest::newRow("19 sem registro de estoque") << s << 0 << "ana" << 8 << estoque + "1005"
        << "ATENÇÃO: Almoxarifado não Cadastrado para este Material, Verifique o cadastro de Materiais!" << erro
        << "DBEdit13" << "";
}

void tst_AntesGravar::validacao()
{
    QFETCH(QString, preparo);
    QFETCH(int, baixa);
    QFETCH(QString, usuario);
    QFETCH(int, lote);
    QFETCH(QString, digitado);
    QFETCH(QString, mensagem);
    QFETCH(int, tipo);
    QFETCH(QString, foco);
    QFETCH(QString, completado);
    LoteFixture x(baixa, usuario, preparo);
    const QDate dataLote = QDate::fromString(
        x.f.scalar(QString("select data_solicitacao::date from quira_mat.solicitacao_lote where id_solicitacao_lote = %1")
                       .arg(lote)),
        Qt::ISODate);
    mensagem.replace("{lote}", dataLote.toString("dd/MM/yyyy"));
    mensagem.replace("{lote-1}", dataLote.addDays(-1).toString("dd/MM/yyyy"));
    x.mostra();
    x.marcaTodas();
    QString ano, numero;
    QVERIFY(noLote(x, lote, 0, [&](Entrada &e) {
        ano = e.MainTable->fieldByName("ANO_SOLICITACAO").asString();
        numero = e.MainTable->fieldByName("NUMERO_SOLICITACAO").asString();
        preenche(x, e, digitado);
        grava(e);
        if (mensagem.isEmpty()) {
            QCOMPARE(x.f.ui->messages(), QStringList());
            QVERIFY(!e.isVisible());
            return;
        }
        QCOMPARE(x.f.ui->messages(), QStringList{mensagem});
        QCOMPARE(int(x.f.ui->entries.last().kind), tipo);
        QWidget *alvo = foco.isEmpty() ? nullptr : e.findChild<QWidget *>(foco);
        if (alvo && e.podeFocar(alvo))
            QCOMPARE(e.focusWidget(), alvo);
        // The screen stays open on what the user typed, and no approval code was given.
        QVERIFY(e.isVisible());
        QCOMPARE(e.MainTable->state(), db::Query::State::Insert);
        QVERIFY(!e.MainTable->fieldByName("CODIGO_MATERIAL").isNull());
        QVERIFY(e.MainTable->fieldByName("APROVADO").isNull());
    }));
    QVERIFY2(x.f.errors.isEmpty(), qPrintable(x.f.errors.join('\n')));
    QCOMPARE(gravado(x, ano, numero), completado);
}

// ---- An approval code never outlives the save that gave it ----

// A save of a material approved at once fails (refused by a later step, or by the
// database when the row is written); the user changes the material to one whose
// requests wait for approval and saves again: the request waits for approval.
void tst_AntesGravar::aprovacaoNaoPassaDeUmaGravacaoAOutra_data()
{
    QTest::addColumn<QString>("primeira");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("recusada pela quantidade") << "quantidade=0" << "A quantidade deve ser maior ZERO !";
    QTest::newRow("recusada pela previsão")
        << "previsao=" << "A data de solicitação ({lote})\rnão pode ser maior do que a\rdata prevista para entrega (//).";
    QTest::newRow("falha ao escrever") << "marca=FALHA" << "";
}

void tst_AntesGravar::aprovacaoNaoPassaDeUmaGravacaoAOutra()
{
    QFETCH(QString, primeira);
    QFETCH(QString, mensagem);
    LoteFixture x(1, "ana",
                  "create function quira_mat.tst_falha() returns trigger language plpgsql as $$ begin"
                  " if new.marca = 'FALHA' then raise exception 'falha ao gravar'; end if; return new; end $$;"
                  "create trigger tst_falha before insert on quira_mat.solicitacao_compra"
                  " for each row execute function quira_mat.tst_falha();");
    mensagem.replace("{lote}", QDate::fromString(x.f.scalar("select data_solicitacao::date from quira_mat.solicitacao_lote"
                                                             " where id_solicitacao_lote = 1"),
                                                 Qt::ISODate)
                                   .toString("dd/MM/yyyy"));
    x.mostra();
    QString ano, numero;
    QVERIFY(noLote(x, 1, 0, [&](Entrada &e) {
        ano = e.MainTable->fieldByName("ANO_SOLICITACAO").asString();
        numero = e.MainTable->fieldByName("NUMERO_SOLICITACAO").asString();
        preenche(x, e, "quantidade=5;previsao=1;material=1001");
        if (primeira == "marca=FALHA")
            e.MainTable->fieldByName("MARCA").setValue("FALHA");
        else
            preenche(x, e, primeira);
        grava(e);
        QVERIFY(e.isVisible());
        if (mensagem.isEmpty()) {
            QCOMPARE(x.f.errors.size(), 1);
        } else {
            QCOMPARE(x.f.ui->messages(), QStringList{mensagem});
            // Nothing of an approval was written into the record.
            QVERIFY(e.MainTable->fieldByName("APROVADO").isNull());
            QVERIFY(e.MainTable->fieldByName("AUTORIZANTE").isNull());
        }
        QCOMPARE(gravado(x, ano, numero), QString());

        // Material 1002's identification asks for confirmation.
        x.f.ui->entries.clear();
        x.f.errors.clear();
        preenche(x, e, "quantidade=5;previsao=1;material=1002");
        e.MainTable->fieldByName("MARCA").setValue("SKF");
        grava(e);
        QCOMPARE(x.f.ui->messages(), QStringList());
        QVERIFY(!e.isVisible());
    }));
    QVERIFY2(x.f.errors.isEmpty(), qPrintable(x.f.errors.join('\n')));
    QCOMPARE(gravado(x, ano, numero), QStringLiteral("PC|P|||110401|102"));
}

// A stored request keeps the code it is stored with, its time and its approver; one
// stored without a code gets one from its material.
void tst_AntesGravar::codigoGravadoSeMantem_data()
{
    QTest::addColumn<int>("lote");
    QTest::addColumn<int>("solicitacao");
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<QString>("completado");
    QTest::newRow("aguardando continua aguardando")
        << 1 << 1 << "update quira_mat.solicitacao_compra set codigo_material = 1001 where id_solicitacao_compra = 1"
        << "PC|P|||110401|102";
    QTest::newRow("sem código recebe o do material")
        << 14 << 20 << "update quira_mat.solicitacao_compra set previsao_entrega = data + interval '3 days'"
           " where id_solicitacao_compra = 20"
        << "L|S|agora|ana|110401|102";
}

void tst_AntesGravar::codigoGravadoSeMantem()
{
    QFETCH(int, lote);
    QFETCH(int, solicitacao);
    QFETCH(QString, preparo);
    QFETCH(QString, completado);
    LoteFixture x(1, "ana", SemAlcadas + preparo);
    x.mostra();
    x.marcaTodas();
    const QString chave = x.f.scalar(QString("select ano_solicitacao || '|' || numero_solicitacao"
                                             " from quira_mat.solicitacao_compra where id_solicitacao_compra = %1")
                                         .arg(solicitacao));
    QVERIFY(noLote(x, lote, solicitacao, [&](Entrada &e) {
        QCOMPARE(e.MainTable->state(), db::Query::State::Edit);
        preenche(x, e, "quantidade=9");
        grava(e);
        QCOMPARE(x.f.ui->messages(), QStringList());
        QVERIFY(!e.isVisible());
    }));
    QVERIFY2(x.f.errors.isEmpty(), qPrintable(x.f.errors.join('\n')));
    QCOMPARE(gravado(x, chave.section('|', 0, 0), chave.section('|', 1, 1)), completado);
}

// ---- The approval-authority rule looks at the cost object the request is stored with ----

// Unified chart, direct application: the user gives cost object 102 or 104, the same
// rule as the batch's first request, and the account (the only account of its group
// here) allows exactly one cost object, 101, which the account check puts in. 101
// shares its levels with 102 but not with 104's value bands.
void tst_AntesGravar::regraNoObjetoDeCustoFinal_data()
{
    QTest::addColumn<QString>("objetoDoLote");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("completado");
    QTest::newRow("regra do objeto final diverge")
        << "104"
        << Alcada + "a Regra de Alçada para o Objeto de Custo 101 - ADMINISTRAÇÃO GERAL diverge da regra dos ítens já"
                    " incluídos!"
        << "";
    QTest::newRow("regra do objeto final igual") << "102" << "" << "GL|S|agora|ana|310102|101";
}

void tst_AntesGravar::regraNoObjetoDeCustoFinal()
{
    QFETCH(QString, objetoDoLote);
    QFETCH(QString, mensagem);
    QFETCH(QString, completado);
    LoteFixture x(1, "ana",
                  Unificado
                      + "update quira_mat.grupo set codigo_empenho = 310102 where codigo_familia = 4 and codigo_grupo = 2;"
                        "update quira_mat.solicitacao_compra set codigo_objeto_custo_orcamento = "
                      + objetoDoLote + " where id_solicitacao_lote = 10;");
    x.mostra();
    QString ano, numero;
    QVERIFY(noLote(x, 10, 0, [&](Entrada &e) {
        ano = e.MainTable->fieldByName("ANO_SOLICITACAO").asString();
        numero = e.MainTable->fieldByName("NUMERO_SOLICITACAO").asString();
        preenche(x, e, "quantidade=5;previsao=1;conta=310102;material=2002;objeto=" + objetoDoLote);
        grava(e);
        QCOMPARE(x.f.ui->messages(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(e.isVisible(), !mensagem.isEmpty());
        if (!mensagem.isEmpty())
            QCOMPARE(x.f.ui->entries.last().kind, Kind::Warning);
    }));
    QVERIFY2(x.f.errors.isEmpty(), qPrintable(x.f.errors.join('\n')));
    QCOMPARE(gravado(x, ano, numero), completado);
}

// ---- A save without its entry screen ----

// The batch detail's request posted when no entry screen shows it (gone, or showing
// another query): an error that says what to do, and the request stays as typed.
void tst_AntesGravar::semTelaDeEntrada()
{
    LoteFixture x;
    x.mostra();
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        db::Query &q = *d.Q_SolicitacaoCompra;
        const QString texto = "A solicitação só pode ser gravada pela tela \"Detalhe Solicitação de Compra\" aberta nela."
                              " Feche a tela e abra a solicitação novamente pelo lote.";
        auto postaRecusado = [&] {
            q.append();
            q.fieldByName("CODIGO_MATERIAL").setValue(1001);
            q.fieldByName("QUANTIDADE").setValue(5);
            try {
                q.post();
                QFAIL("posted without an entry screen");
            } catch (const db::UserError &erro) {
                QCOMPARE(erro.message(), texto);
            }
            QCOMPARE(q.state(), db::Query::State::Insert);
            QCOMPARE(q.fieldByName("CODIGO_MATERIAL").asFloat(), 1001.0);
            q.cancel();
        };
        // An entry screen that shows another query.
        SolicitacaoAvulsa outra(24);
        d.F_Detalhe_Solicitacao_Compra_Usuario->MainTable = &outra.q;
        postaRecusado();
        // No entry screen at all.
        delete d.F_Detalhe_Solicitacao_Compra_Usuario;
        QVERIFY(!d.F_Detalhe_Solicitacao_Compra_Usuario);
        postaRecusado();
    }));
    QVERIFY2(x.f.errors.isEmpty(), qPrintable(x.f.errors.join('\n')));
    QCOMPARE(x.f.ui->messages(), QStringList());
}

// ---- The connection lost in the middle of a save ----

// Killed between two statements of the validation (after the stock classification,
// before the account check) or while the row is written: nothing is stored, the user
// is told, and the entry screen keeps what was typed.
void tst_AntesGravar::conexaoPerdida_data()
{
    QTest::addColumn<bool>("naEscrita");
    QTest::newRow("entre dois passos da validação") << false;
    QTest::newRow("ao escrever a solicitação") << true;
}

void tst_AntesGravar::conexaoPerdida()
{
    QFETCH(bool, naEscrita);
    LoteFixture x(1, "ana",
                  SemAlcadas
                      + "create function quira_mat.tst_cai() returns trigger language plpgsql security definer as $$"
                        " begin if new.marca = 'CAI' then perform pg_terminate_backend(pg_backend_pid());"
                        " perform pg_sleep(5); end if; return new; end $$;"
                        "create trigger tst_cai before insert on quira_mat.solicitacao_compra"
                        " for each row execute function quira_mat.tst_cai();");
    x.mostra();
    const QString pid = QString::number(PQbackendPID(x.f.database.handle()));
    const QString antes = x.f.scalar("select count(*) from quira_mat.solicitacao_compra");
    x.marcaTodas();
    QVERIFY(x.vaiPara("L8"));
    TF_SolicitacaoCompraLoteDetalhe &d = *x.lista->F_SolicitacaoCompraLoteDetalhe;
    // Opened through the button, whose guard tells what fails on the lost connection
    // afterwards (the list read again) as every handler does.
    QVERIFY(naTelaModal(&d, [&] { x.lista->B_Altera->click(); }, [&] {
        delete d.F_Detalhe_Solicitacao_Compra_Usuario;
        auto *entrada = new EntradaComPasso(&d);
        d.F_Detalhe_Solicitacao_Compra_Usuario = entrada;
        QVERIFY(naEntrada([&] { ScreenForm::clica(d.btnAdicionarSolicitacao); }, [&](Entrada &e) {
            preenche(x, e, "quantidade=5;previsao=1;material=1001");
            if (naEscrita)
                e.MainTable->fieldByName("MARCA").setValue("CAI");
            else
                entrada->antes = [&] { x.f.exec("select pg_terminate_backend(" + pid + ")"); };
            grava(e);
            QVERIFY(!x.f.errors.isEmpty());
            QVERIFY2(x.f.errors.first().startsWith(ConexaoPerdida), qPrintable(x.f.errors.first()));
            QVERIFY(e.isVisible());
            QCOMPARE(e.MainTable->fieldByName("CODIGO_MATERIAL").asFloat(), 1001.0);
            QCOMPARE(e.MainTable->fieldByName("QUANTIDADE").asFloat(), 5.0);
        }));
    }));
    // What fails afterwards on the lost connection is told the same way.
    for (const QString &e : std::as_const(x.f.errors))
        QVERIFY2(e.startsWith(ConexaoPerdida), qPrintable(e));
    QCOMPARE(x.f.scalar("select count(*) from quira_mat.solicitacao_compra"), antes);
}

QTEST_MAIN(tst_AntesGravar)
#include "tst_antesgravar.moc"
