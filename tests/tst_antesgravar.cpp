// The validation of a request of a batch when it is saved (ValidacaoSolicitacao), over
// the request's record and the context it is saved in, without any screen: each step
// on the demo data with its refusal (message, kind and the field whose editor the user
// is taken back to) or what the save completes; the approval code a stored request
// keeps; the approval-authority rule on the cost object the request is stored with.
// Through the screens, the wiring: refusals shown on the entry screen with the focus on
// their editors and a request stored, an approval code that an earlier refused or
// failed save cannot carry over, a save without its entry screen, a connection lost in
// the middle.
#include "tst_entrada_apoio.h"

#include "db/Error.h"
#include "db/StatementLog.h"
#include "framework/Abort.h"
#include "framework/DBControls.h"
#include "purchase/SqlValidacaoSolicitacao.h"
#include "purchase/ValidacaoSolicitacao.h"

#include <libpq-fe.h>

namespace {

using Kind = UiServices::Kind;

const QString Alcada = QStringLiteral("Este item não pode ser incluído na solicitação de compras porque ");
const QString ConexaoPerdida = QStringLiteral("A conexão com o banco de dados foi perdida.");
// The approval-authority rules of company 1 off, so that a row shows only its own step.
const QString SemAlcadas = QStringLiteral("update quira_mat.parametro_materiais set ativar_alcadas_compras = 0"
                                          " where codigo_empresa = 1;");
const QString Unificado = QStringLiteral("update quira.config_quira set plano_contas_unificado = 1;");

// A request typed, written into its record as the entry screen's checks would leave
// it (so that each row reaches the save whatever those checks refuse):
// "chave=valor;..." with material, quantidade, conta, objeto (empty: none), previsao
// (days after the request's date, empty: none) and solicitante (empty: none).
void preenche(LoteFixture &x, db::Query &q, const QString &digitado)
{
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

// The same typed on the entry screen: the focus first leaves whatever editor has it
// (its check runs now, not over what is written) for a field without a check of its own.
void preenche(LoteFixture &x, Entrada &e, const QString &digitado)
{
    QVERIFY(foca(e.observacao));
    preenche(x, *e.MainTable, digitado);
}

// Saves as the user does (the focus on the field preenche left it on).
void grava(Entrada &e) { ScreenForm::clica(e.B_Grava); }

// What the save completes: unit | approval code | "agora" when approved at the
// server's current time | approver | account | cost object.
const char *Completado = "coalesce(codigo_unidade_medida, '') || '|' || coalesce(aprovado, '') || '|'"
                         " || case when data_aprovacao is null then ''"
                         "         when abs(extract(epoch from localtimestamp(0) - data_aprovacao)) < 600 then 'agora'"
                         "         else 'outra' end"
                         " || '|' || coalesce(autorizante, '') || '|' || coalesce(codigo_empenho::text, '') || '|'"
                         " || coalesce(codigo_objeto_custo_orcamento::text, '')";

// What the request stored under that year and number holds of it; empty when nothing
// was stored.
QString gravado(LoteFixture &x, const QString &ano, const QString &numero)
{
    return x.f.scalar(QStringLiteral("select ") + QLatin1String(Completado)
                      + " from quira_mat.solicitacao_compra where ano_solicitacao = " + ano
                      + " and numero_solicitacao = " + numero);
}

// What the record holds of it after the validation.
QString completado(LoteFixture &x, db::Query &q)
{
    auto texto = [&q](const char *campo) { return q.fieldByName(QLatin1String(campo)).asString(); };
    const QDateTime agora = QDateTime::fromString(x.f.scalar("select to_char(localtimestamp(0), 'YYYY-MM-DD\"T\"HH24:MI:SS')"),
                                                  Qt::ISODate);
    const db::Field &aprovacao = q.fieldByName("DATA_APROVACAO");
    const QString quando = aprovacao.isNull() ? QString()
                           : qAbs(aprovacao.asDateTime().secsTo(agora)) < 600 ? QStringLiteral("agora")
                                                                              : QStringLiteral("outra");
    return QStringList{texto("CODIGO_UNIDADE_MEDIDA"), texto("APROVADO"), quando, texto("AUTORIZANTE"),
                       texto("CODIGO_EMPENHO"), texto("CODIGO_OBJETO_CUSTO_ORCAMENTO")}
        .join(QLatin1Char('|'));
}

// The batch's date, which bounds the delivery forecast.
QVariant dataDoLote(const QVariant &lote)
{
    db::Query l;
    l.setSql(QStringLiteral("select data_solicitacao from quira_mat.solicitacao_lote where id_solicitacao_lote = :lote"));
    l.paramByName("lote").setValue(lote);
    l.open();
    return l.field(0).value();
}

// A request validated as its save from the entry screen would validate it: the
// configuration's switches, the classification shown unless the chart is unified and
// the request is of stock, the batch's date.
std::optional<Recusa> valida(db::Query &q)
{
    ContextoSolicitacao c;
    c.planoContasUnificado = ValorConfiguracao("plano_contas_unificado").toInt();
    c.utilizaBaixa = ValorConfiguracao("Utiliza_Baixa_Solicit_Compra").toInt();
    c.classificacaoVisivel = !c.unificado() || q.fieldByName("TIPO").asString() == "2";
    return ValidacaoSolicitacao(c, dataDoLote(q.fieldByName("ID_SOLICITACAO_LOTE").value())).Executa(q);
}

// The requests of batch `lote` as the batch detail reads them.
void abreLote(db::Query &q, int lote)
{
    q.setSql(SqlSolicitacaoCompra::solicitacoesDoLote());
    q.paramByName("id_solicitacao_lote").setAsFloat(lote);
    q.open();
}

// A new request of batch `lote` as it starts (the batch's company, date, type,
// warehouse, requester, service order, priority and internal use; the user's own cost
// object; its number), typed as `digitado`.
void novaDoLote(LoteFixture &x, db::Query &q, int lote, const QString &digitado)
{
    abreLote(q, lote);
    q.append();
    db::Query l;
    l.setSql(QStringList{"select l.codigo_empresa, l.id_solicitacao_lote, l.data_solicitacao, l.codigo_almoxarifado,"
                         "       l.codigo_funcionario, l.origem, l.prioridade, l.sequencial_ordem_servico, l.tipo,"
                         "       l.uso_interno, f.codigo_objeto_custo",
                         "  from quira_mat.solicitacao_lote l",
                         "  left join quira_rh.funcionario f on upper(f.username) = upper(session_user)",
                         " where l.id_solicitacao_lote = :lote"});
    l.paramByName("lote").setAsFloat(lote);
    l.open();
    for (const char *c : {"CODIGO_EMPRESA", "ID_SOLICITACAO_LOTE", "CODIGO_ALMOXARIFADO", "CODIGO_FUNCIONARIO", "ORIGEM",
                          "PRIORIDADE", "SEQUENCIAL_ORDEM_SERVICO", "TIPO", "USO_INTERNO"})
        q.fieldByName(c).setValue(l.fieldByName(c).value());
    q.fieldByName("DATA").setValue(l.fieldByName("DATA_SOLICITACAO").value());
    q.fieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").setValue(l.fieldByName("CODIGO_OBJETO_CUSTO").value());
    q.fieldByName("NUMERO_SOLICITACAO").setAsFloat(ProximoSequencial("QUIRA_MAT.SQ_SOLICITACAO_COMPRA"));
    q.fieldByName("ANO_SOLICITACAO").setAsInteger(QDate::currentDate().year());
    q.fieldByName("FORMA").setAsFloat(1);
    preenche(x, q, digitado);
}

// The date of a batch, and a message's {lote} and {lote-1} as those dates.
QString comDatas(LoteFixture &x, int lote, QString mensagem)
{
    const QDate data = QDate::fromString(
        x.f.scalar(QString("select data_solicitacao::date from quira_mat.solicitacao_lote where id_solicitacao_lote = %1")
                       .arg(lote)),
        Qt::ISODate);
    return mensagem.replace("{lote}", data.toString("dd/MM/yyyy")).replace("{lote-1}", data.addDays(-1).toString("dd/MM/yyyy"));
}

// The editor of the entry screen bound to a field of the request.
QWidget *editorDe(Entrada &e, const QString &campo)
{
    for (QWidget *w : e.findChildren<QWidget *>())
        if (auto *c = dynamic_cast<DataControl *>(w); c && !qobject_cast<QLabel *>(w) && c->dataField() == campo)
            return w;
    return nullptr;
}

} // namespace

class tst_AntesGravar : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void validacao_data();
    void validacao();
    void pelaTela_data();
    void pelaTela();
    void aprovacaoNaoPassaDeUmaGravacaoAOutra_data();
    void aprovacaoNaoPassaDeUmaGravacaoAOutra();
    void codigoGravadoSeMantem_data();
    void codigoGravadoSeMantem();
    void regraNoObjetoDeCustoFinal_data();
    void regraNoObjetoDeCustoFinal();
    void semTelaDeEntrada();
    void conexaoPerdida_data();
    void conexaoPerdida();

private:
    static void colunas();
};

// ---- The steps, one row each: the refusal, or what the save completes ----

void tst_AntesGravar::colunas()
{
    QTest::addColumn<QString>("preparo");   // SQL before the user logs in
    QTest::addColumn<int>("baixa");         // write-off mode
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<int>("lote");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mensagem");  // empty: saved
    QTest::addColumn<int>("tipo");          // UiServices::Kind of the message
    QTest::addColumn<QString>("campo");     // the field whose editor the refusal goes back to
    QTest::addColumn<QString>("completado"); // what the save completes (see Completado)
}

void tst_AntesGravar::validacao_data()
{
    colunas();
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
        << "Material não pertence ao almoxarifado informado, verifique!" << info << "CODIGO_ALMOXARIFADO" << "";
    QTest::newRow("2 aplicação direta em lote de estoque") << s << 1 << "ana" << 8 << estoque + "2002"
        << "Material não pertence ao almoxarifado informado, verifique!" << info << "CODIGO_ALMOXARIFADO" << "";
    // 3
    QTest::newRow("3 bloqueado pelo histórico") << s << 1 << "ana" << 8 << estoque + "3001"
        << "Não é possível realizar esta operação com um material bloqueado !" << erro << "CODIGO_ALMOXARIFADO" << "";
    QTest::newRow("3 bloqueado pela situação") << s << 1 << "ana" << 8 << estoque + "3003"
        << "Não é possível realizar esta operação com um material bloqueado !" << erro << "CODIGO_ALMOXARIFADO" << "";
    // 4
    QTest::newRow("4 não permitido ao usuário") << s << 0 << "ana" << 8 << estoque + "1009"
        << "Material inexistente ou não permitido!" << erro << "CODIGO_ALMOXARIFADO" << "";
    QTest::newRow("4 grupo desativado") << s << 0 << "ana" << 8 << estoque + "3008"
        << "Não será possível comprar este material, pois o grupo do mesmo está desativado! \r(FAMILIA = 6 - MATERIAIS"
           " DESCONTINUADOS; GRUPO = 1 - ITENS FORA DE LINHA)"
        << erro << "CODIGO_ALMOXARIFADO" << "";
    // 5
    QTest::newRow("5 aplicação direta em lote de estoque") << s << 0 << "ana" << 8 << estoque + "2002"
        << "Material imcompatível com o tipo de solicitação\rPara o tipo de soliticação:\r1) ESTOQUE: somente serão"
           " aceitos materiais de estoque\r2) APLICAÇÃO DIRETA: Aceita materiais de estoque e materiais de aplicação direta"
        << erro << "CODIGO_ALMOXARIFADO" << "";
    QTest::newRow("5 aplicação direta em lote de aplicação direta") << "" << 1 << "ana" << 10 << direta + "2002" << ""
                                                                   << 0 << "" << "GL|S|agora|ana|310204|104";
    // 6
    QTest::newRow("6 sem unidade padrão") << s << 1 << "ana" << 8 << estoque + "3006"
        << "ATENÇÃO: Este material não possui uma unidade conversão default !" << erro << "CODIGO_ALMOXARIFADO" << "";
    // 7
    QTest::newRow("7 não liberado para compra") << s << 1 << "ana" << 8 << estoque + "3004"
        << "ATENÇÃO: Este material não está liberado para compra.\rPor favor entre em contato com o Departamento de Compras."
        << erro << "CODIGO_ALMOXARIFADO" << "";
    QTest::newRow("7 identificação não compra") << s << 1 << "ana" << 8 << estoque + "3005"
        << "ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! " << erro
        << "CODIGO_ALMOXARIFADO" << "";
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
        << "ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!" << erro << "CODIGO_OBJETO_CUSTO_ORCAMENTO" << "";
    // 11
    QTest::newRow("11 objeto de custo de outro usuário") << s << 1 << "ana" << 10 << QString(direta).replace("104", "108") + "2002"
        << "ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !" << erro << "CODIGO_OBJETO_CUSTO_ORCAMENTO"
        << "";
    // 12
    QTest::newRow("12 quantidade zero") << s << 1 << "ana" << 8 << "quantidade=0;previsao=1;material=1001"
                                        << "A quantidade deve ser maior ZERO !" << erro << "QUANTIDADE" << "";
    QTest::newRow("12 quantidade vazia") << s << 1 << "ana" << 8 << "previsao=1;material=1001"
                                         << "A quantidade deve ser maior ZERO !" << erro << "QUANTIDADE" << "";
    // 13: unified chart, a direct-application request.
    QTest::newRow("13 objeto fora da tabela de rateio") << s + Unificado << 1 << "ana" << 10
        << "quantidade=5;previsao=1;conta=310204;objeto=103;material=2002"
        << "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! " << erro << "CODIGO_OBJETO_CUSTO_ORCAMENTO"
        << "";
    QTest::newRow("13 conta sintética") << s + Unificado << 1 << "ana" << 10
        << "quantidade=5;previsao=1;conta=3102;objeto=104;material=2002"
        << "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano"
           " de Contas! "
        << erro << "CODIGO_EMPENHO" << "";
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
        << aviso << "CODIGO_EMPENHO" << "";
    QTest::newRow("15 empenho desativado") << s << 1 << "ana" << 10 << QString(direta).replace("310204", "310299") + "2002"
                                           << "Empenho Desativado!!" << aviso << "CODIGO_EMPENHO" << "";
    // 16
    // {lote}: the batch's date, {lote-1}: the day before.
    QTest::newRow("16 previsão um dia antes do lote") << s << 1 << "ana" << 8 << "quantidade=5;previsao=-1;material=1001"
        << "A data de solicitação ({lote})\rnão pode ser maior do que a\rdata prevista para entrega ({lote-1})."
        << aviso << "PREVISAO_ENTREGA" << "";
    QTest::newRow("16 previsão vazia") << s << 1 << "ana" << 8 << "quantidade=5;previsao=;material=1001"
        << "A data de solicitação ({lote})\rnão pode ser maior do que a\rdata prevista para entrega (//)."
        << aviso << "PREVISAO_ENTREGA" << "";
    QTest::newRow("16 previsão no dia do lote") << s << 1 << "ana" << 8 << "quantidade=5;previsao=0;material=1001" << ""
                                                << 0 << "" << "PC|S|agora|ana|110401|102";
    // 17
    QTest::newRow("17 sem empenho") << s << 1 << "ana" << 10 << QString(direta).replace("conta=310204;", "conta=;") + "2002"
                                    << "É necessário informar o Empenho !" << erro << "CODIGO_EMPENHO" << "";
    QTest::newRow("17 sem conta contábil") << s + Unificado << 1 << "ana" << 10
        << QString(direta).replace("conta=310204;", "conta=;") + "2002" << "É necessário informar a Conta contábil!" << erro
        << "CODIGO_EMPENHO" << "";
    // 18
    QTest::newRow("18 sem solicitante") << s << 1 << "ana" << 8 << estoque + "1001;solicitante="
                                        << "Precisa digitar Solicitante !" << erro << "CODIGO_FUNCIONARIO" << "";
    // 19: without write-off mode step 2 does not look at the warehouse.
    QTest::newRow("19 sem registro de estoque") << s << 0 << "ana" << 8 << estoque + "1005"
        << "ATENÇÃO: Almoxarifado não Cadastrado para este Material, Verifique o cadastro de Materiais!" << erro
        << "CODIGO_ALMOXARIFADO" << "";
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
    QFETCH(QString, campo);
    QFETCH(QString, completado);
    LoteFixture x(baixa, usuario, preparo);
    db::Query q;
    novaDoLote(x, q, lote, digitado);
    const std::optional<Recusa> recusa = valida(q);
    if (mensagem.isEmpty()) {
        QVERIFY2(!recusa, qPrintable(recusa ? recusa->mensagem : QString()));
        QCOMPARE(::completado(x, q), completado);
        return;
    }
    QVERIFY(recusa);
    QCOMPARE(recusa->mensagem, comDatas(x, lote, mensagem));
    QCOMPARE(int(recusa->tipo), tipo);
    QCOMPARE(recusa->campo, campo);
    // No approval code is given to a refused request.
    QVERIFY(q.fieldByName("APROVADO").isNull());
}

// ---- Through the screens ----

// A few of the rows above saved from the entry screen of a new request of the batch:
// the message of its kind, the focus on the editor of the refusal's field (when it
// can take it), the screen open on what was typed; or the request stored.
void tst_AntesGravar::pelaTela_data()
{
    colunas();
    const int info = int(Kind::Information), aviso = int(Kind::Warning), erro = int(Kind::Error);
    const QString s = SemAlcadas;
    QTest::newRow("regra de alçada diverge") << "" << 1 << "ana" << 1 << "quantidade=5;previsao=1;material=1003"
        << Alcada + "a Regra de Alçada para a Família 1 - MANUTENÇÃO MECÂNICA e Grupo 3 - LUBRIFICANTES diverge da regra"
                    " dos ítens já incluídos!"
        << aviso << "" << "";
    QTest::newRow("material fora do almoxarifado") << s << 1 << "ana" << 8 << "quantidade=5;previsao=1;material=1005"
        << "Material não pertence ao almoxarifado informado, verifique!" << info << "CODIGO_ALMOXARIFADO" << "";
    QTest::newRow("quantidade zero") << s << 1 << "ana" << 8 << "quantidade=0;previsao=1;material=1001"
                                     << "A quantidade deve ser maior ZERO !" << erro << "QUANTIDADE" << "";
    QTest::newRow("conta fora do grupo") << s + Unificado << 1 << "ana" << 10
        << "quantidade=5;previsao=1;conta=310101;objeto=101;material=2002"
        << "Conta contábil inválida para o material informado (Material: TINTA EPÓXI CINZA N6,5).\rSó serão permitidas o"
           " uso das contas contábeis configuradas na aba \"Consumo\" do cadastro do grupo deste material(Grupo: TINTAS E"
           " REVESTIMENTOS)."
        << aviso << "CODIGO_EMPENHO" << "";
    QTest::newRow("previsão vazia") << s << 1 << "ana" << 8 << "quantidade=5;previsao=;material=1001"
        << "A data de solicitação ({lote})\rnão pode ser maior do que a\rdata prevista para entrega (//)."
        << aviso << "PREVISAO_ENTREGA" << "";
    QTest::newRow("aprovada na hora") << s << 1 << "ana" << 8 << "quantidade=5;previsao=1;material=1007" << "" << 0 << ""
                                      << "PC|S|agora|ana|110401|102";
}

void tst_AntesGravar::pelaTela()
{
    QFETCH(QString, preparo);
    QFETCH(int, baixa);
    QFETCH(QString, usuario);
    QFETCH(int, lote);
    QFETCH(QString, digitado);
    QFETCH(QString, mensagem);
    QFETCH(int, tipo);
    QFETCH(QString, campo);
    QFETCH(QString, completado);
    LoteFixture x(baixa, usuario, preparo);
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
        QCOMPARE(x.f.ui->messages(), QStringList{comDatas(x, lote, mensagem)});
        QCOMPARE(int(x.f.ui->entries.last().kind), tipo);
        QWidget *alvo = campo.isEmpty() ? e.observacao : editorDe(e, campo);
        QVERIFY(alvo);
        if (e.podeFocar(alvo))
            QCOMPARE(e.focusWidget(), alvo);
        // The screen stays open on what the user typed, and no approval code was given.
        QVERIFY(e.isVisible());
        QCOMPARE(e.MainTable->state(), db::Query::State::Insert);
        QVERIFY(!e.MainTable->fieldByName("CODIGO_MATERIAL").isNull());
        QVERIFY(e.MainTable->fieldByName("APROVADO").isNull());
    }));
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
            QCOMPARE(x.f.tomaErros().size(), 1);
        } else {
            QCOMPARE(x.f.ui->messages(), QStringList{mensagem});
            // Nothing of an approval was written into the record.
            QVERIFY(e.MainTable->fieldByName("APROVADO").isNull());
            QVERIFY(e.MainTable->fieldByName("AUTORIZANTE").isNull());
        }
        QCOMPARE(gravado(x, ano, numero), QString());

        // Material 1002's identification asks for confirmation.
        x.f.ui->entries.clear();
        preenche(x, e, "quantidade=5;previsao=1;material=1002");
        e.MainTable->fieldByName("MARCA").setValue("SKF");
        grava(e);
        QCOMPARE(x.f.ui->messages(), QStringList());
        QVERIFY(!e.isVisible());
    }));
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
    db::Query q;
    abreLote(q, lote);
    QVERIFY(q.locate("id_solicitacao_compra", double(solicitacao)));
    q.edit();
    preenche(x, q, "quantidade=9");
    const std::optional<Recusa> recusa = valida(q);
    QVERIFY2(!recusa, qPrintable(recusa ? recusa->mensagem : QString()));
    QCOMPARE(::completado(x, q), completado);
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
    db::Query q;
    novaDoLote(x, q, 10, "quantidade=5;previsao=1;conta=310102;material=2002;objeto=" + objetoDoLote);
    const std::optional<Recusa> recusa = valida(q);
    QCOMPARE(recusa ? recusa->mensagem : QString(), mensagem);
    if (recusa)
        QCOMPARE(recusa->tipo, Kind::Warning);
    else
        QCOMPARE(::completado(x, q), completado);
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
    QCOMPARE(x.f.ui->messages(), QStringList());
}

// ---- The connection lost in the middle of a save ----

// Killed between two statements of the validation (right after the stock
// classification) or while the row is written: nothing is stored, the user is told,
// and the entry screen keeps what was typed.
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
    const QString antes = x.f.scalar("select count(*) from quira_mat.solicitacao_compra");
    // The module's session ended (and gone) before the statement that follows the
    // stock classification's last one.
    struct Matador {
        explicit Matador(LoteFixture &x)
        {
            const QString ultimo = SqlValidacaoSolicitacao::objetoCustoAlmoxarifado().first();
            db::setStatementObserver([&x, ultimo, visto = false, matou = false](db::Database &d, const QString &sql,
                                                                               const std::vector<db::BoundValue> &) mutable {
                if (&d != x.f.dataModule->Database1 || matou)
                    return;
                if (visto) {
                    matou = true;
                    x.f.exec(QStringLiteral("select pg_terminate_backend(%1, 5000)").arg(PQbackendPID(d.handle())));
                }
                visto = sql.contains(ultimo);
            });
        }
        ~Matador() { db::setStatementObserver({}); }
    };
    std::optional<Matador> matador;
    x.marcaTodas();
    QVERIFY(x.vaiPara("L8"));
    TF_SolicitacaoCompraLoteDetalhe &d = *x.lista->F_SolicitacaoCompraLoteDetalhe;
    // Opened through the button, whose guard tells what fails on the lost connection
    // afterwards (the list read again) as every handler does.
    QVERIFY(naTelaModal(&d, [&] { x.lista->B_Altera->click(); }, [&] {
        QVERIFY(naEntrada([&] { ScreenForm::clica(d.btnAdicionarSolicitacao); }, [&](Entrada &e) {
            preenche(x, e, "quantidade=5;previsao=1;material=1001");
            if (naEscrita)
                e.MainTable->fieldByName("MARCA").setValue("CAI");
            else
                matador.emplace(x);
            grava(e);
            const QStringList erros = x.f.tomaErros();
            QVERIFY(!erros.isEmpty());
            QVERIFY2(erros.first().startsWith(ConexaoPerdida), qPrintable(erros.first()));
            QVERIFY(e.isVisible());
            QCOMPARE(e.MainTable->fieldByName("CODIGO_MATERIAL").asFloat(), 1001.0);
            QCOMPARE(e.MainTable->fieldByName("QUANTIDADE").asFloat(), 5.0);
        }));
    }));
    matador.reset();
    // What fails afterwards on the lost connection is told the same way.
    for (const QString &e : x.f.tomaErros())
        QVERIFY2(e.startsWith(ConexaoPerdida), qPrintable(e));
    QCOMPARE(x.f.scalar("select count(*) from quira_mat.solicitacao_compra"), antes);
}

QTEST_MAIN(tst_AntesGravar)
#include "tst_antesgravar.moc"
