/*
 * Applies the accounting rules of a purchase request: the account its material may use, the cost
 * object that account fixes, leaves open or forbids, and the expected delivery. The functions up
 * to leadTime query the database and give plain results; those after it work on the request's
 * record, writing names and defaults and turning results into refusals. contaDoMaterial proposes
 * an account and hands it to verificaConta, which may go on to verificaContaContabil or
 * verificaObjetoCusto. The queries in the context's `consultas` are shared and left open, so their
 * last answer stays readable and each use binds its parameters anew.
 */
#include "ContaContabil.h"

#include "CodigoDigitado.h"
#include "ConsultasSolicitacao.h"
#include "ContextoSolicitacao.h"
#include "Registro.h"
#include "SqlContaContabil.h"

#include "db/Query.h"
#include "db/Values.h"
#include "framework/U_QUIRA.h"

#include <QCoreApplication>

namespace ContaContabil {

namespace {

// The messages of the entry screen's account and cost-object checks keep its
// translation context.
struct DaEntrada {
    Q_DECLARE_TR_FUNCTIONS(TF_Detalhe_Solicitacao_Compra_Usuario)
};
using Kind = UiServices::Kind;
const QString Conta = QStringLiteral("CODIGO_EMPENHO");
const QString ObjetoDeCusto = QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO");

QVariant descricaoEmpenho(const QString &tabela, const QVariant &codigo)
{
    return BuscaValor(tabela, QStringLiteral("descricao"), QStringLiteral("codigo_empenho"), QString(), codigo);
}

// A code typed by the user, bound with every digit; a text that is no code matches nothing.
void vinculaCodigo(db::Param &p, const CodigoDigitado &codigo)
{
    if (codigo.valido())
        p.setAsString(codigo.texto());
    else
        p.setValue(QVariant());
}

// Q_Verifica_conta_contabil on one account (`porConta`) or listing every valid account.
void filtra(db::Query &q, bool porConta)
{
    QStringList linhas = q.sql();
    // A statement too short to have the filter's place is replaced by the original one.
    if (linhas.size() < 2)
        linhas = SqlContaContabil::verificaContaContabil();
    // The account filter lives in the next-to-last line of the statement. Taking it off leaves an
    // empty line instead of removing it, so the line count holds and the next switch finds the
    // same place; a change to the SQL's last lines must keep this position.
    linhas[linhas.size() - 2] = porConta ? SqlContaContabil::filtroConta() : QString();
    q.setSql(linhas);
}

// Both callers run filtra first, which decides whether the answer is one account or the whole
// list.
void abreLista(db::Query &q, const QVariant &empresa, const FamiliaGrupo &material)
{
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    q.paramByName(QStringLiteral("CODIGO_FAMILIA")).setValue(material.familia);
    q.paramByName(QStringLiteral("CODIGO_GRUPO")).setValue(material.grupo);
    q.open();
}

// Null counts as 0 and decimals are cut off.
int inteiro(const db::Field &f) { return f.isNull() ? 0 : int(f.asFloat()); }

} // namespace

FamiliaGrupo familiaGrupo(const CodigoDigitado &material)
{
    FamiliaGrupo r;
    // Without a valid code no query runs, and `encontrado` keeps its default for the caller to
    // test.
    if (!material.valido())
        return r;
    db::Query q;
    q.setSql(SqlContaContabil::familiaGrupo());
    vinculaCodigo(q.paramByName(QStringLiteral("cod_material")), material);
    q.open();
    if (q.isEmpty())
        return r;
    r.encontrado = true;
    r.familia = q.fieldByName(QStringLiteral("codigo_familia")).value();
    r.grupo = q.fieldByName(QStringLiteral("codigo_grupo")).value();
    return r;
}

ObjetoCusto abreContaContabil(db::Query &Q_ContaContabil, double codigoEmpenho, const QVariant &empresa)
{
    Q_ContaContabil.close();
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empenho")).setAsFloat(codigoEmpenho);
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    Q_ContaContabil.open();
    // The query stays open on purpose: verificaContaContabil reads the cost object's code and name
    // from this same row.
    return objetoCustoDa(Q_ContaContabil);
}

ObjetoCusto objetoCustoDa(db::Query &Q_ContaContabil)
{
    // A query that was never opened, or found no row, forbids a cost object; the test also guards
    // the field reads below.
    if (!Q_ContaContabil.active() || Q_ContaContabil.isEmpty())
        return ObjetoCusto::Proibido;
    const int centroCusto = inteiro(Q_ContaContabil.fieldByName(QStringLiteral("possui_centro_custo")));
    const int objetos = inteiro(Q_ContaContabil.fieldByName(QStringLiteral("possui_objeto_custo")));
    // With centre 1 and object 1 the cost object is fixed; centre 1 with object 3 leaves it to be
    // chosen; centre 0 forbids it whatever the other value.
    if (centroCusto == 1 && objetos == 1)
        return ObjetoCusto::Fixo;
    return centroCusto != 0 ? ObjetoCusto::AEscolher : ObjetoCusto::Proibido;
}

Validade validaConta(db::Query &q, const QVariant &empresa, const FamiliaGrupo &material, const CodigoDigitado &conta)
{
    filtra(q, true);
    // Bound only after filtra has put the account filter in, since the unfiltered list is opened
    // without this parameter.
    vinculaCodigo(q.paramByName(QStringLiteral("CODIGO_EMPENHO")), conta);
    abreLista(q, empresa, material);
    if (!q.isEmpty())
        return Validade::Valida;
    // The account was not found, so the list is opened again without the filter, only to learn the
    // reason. The query is left holding that whole list, while after a valid account it holds just
    // that account.
    filtra(q, false);
    abreLista(q, empresa, material);
    if (q.isEmpty())
        return Validade::Inexistente;
    // The reason is taken from the first row of the list: "1" means the group's configuration
    // rules the account out, anything else means the company does.
    return q.fieldByName(QStringLiteral("mensagem")).asString() == QLatin1String("1") ? Validade::ForaDoGrupo
                                                                                      : Validade::ForaDaEmpresa;
}

ContaPadrao contaPadrao(db::Query &Q_Checagem, db::Query &q, const FamiliaGrupo &material, const QVariant &empresa,
                        bool estoque)
{
    ContaPadrao r;
    Q_Checagem.close();
    Q_Checagem.paramByName(QStringLiteral("familia")).setValue(material.familia);
    Q_Checagem.paramByName(QStringLiteral("grupo")).setValue(material.grupo);
    Q_Checagem.open();
    const bool semConfiguracao = Q_Checagem.fieldByName(QStringLiteral("CONTADOR")).asFloat() == 0;
    // A group with configured accounts gets no default unless the request is for stock; leaving
    // here also spares opening the list.
    if (!semConfiguracao && !estoque)
        return r;
    filtra(q, false);
    abreLista(q, empresa, material);
    // Outside stock a default is given only when there is exactly one candidate: three valid
    // accounts give none, whereas a stock request goes on and takes the first.
    if (q.recordCount() != 1 && !estoque)
        return r;
    r.define = true;
    // Only a stock request can arrive with an empty list, and its account is then 0 rather than
    // null.
    r.conta = q.isEmpty() ? QVariant(0.0) : q.fieldByName(QStringLiteral("CÓDIGO")).value();
    return r;
}

EmpenhoConfigurado empenhoConfigurado(db::Query &Q_Checagem3, const FamiliaGrupo &material, const CodigoDigitado &empenho)
{
    Q_Checagem3.close();
    Q_Checagem3.paramByName(QStringLiteral("familia")).setValue(material.familia);
    Q_Checagem3.paramByName(QStringLiteral("grupo")).setValue(material.grupo);
    vinculaCodigo(Q_Checagem3.paramByName(QStringLiteral("empenho")), empenho);
    Q_Checagem3.open();
    // No row gives both values null, which callers read as nothing configured.
    if (Q_Checagem3.isEmpty())
        return {};
    return {Q_Checagem3.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value(),
            Q_Checagem3.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value()};
}

QVariant empenhoDoGrupo(db::Query &Q_Checagem2, const FamiliaGrupo &material)
{
    Q_Checagem2.close();
    Q_Checagem2.paramByName(QStringLiteral("familia")).setValue(material.familia);
    Q_Checagem2.paramByName(QStringLiteral("grupo")).setValue(material.grupo);
    Q_Checagem2.open();
    // When the group has several commitments, the first row decides.
    return Q_Checagem2.isEmpty() ? QVariant() : Q_Checagem2.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
}

namespace {
Cadastro cadastro(const QStringList &sql, const QString &parametro, const CodigoDigitado &codigo)
{
    Cadastro r;
    if (!codigo.valido())
        return r;
    db::Query q;
    q.setSql(sql);
    vinculaCodigo(q.paramByName(parametro), codigo);
    q.open();
    r.existe = !q.isEmpty();
    // `ativo` is read only if a row exists, and a null there counts as inactive, so an active
    // entry always exists too.
    r.ativo = r.existe && inteiro(q.fieldByName(QStringLiteral("ativo"))) != 0;
    return r;
}
} // namespace

Cadastro empenho(const CodigoDigitado &codigo)
{
    return cadastro(SqlContaContabil::empenho(), QStringLiteral("empenho"), codigo);
}

Cadastro objetoCusto(const CodigoDigitado &codigo)
{
    return cadastro(SqlContaContabil::objetoCusto(), QStringLiteral("objeto"), codigo);
}

AlteracaoConta alteracaoConta()
{
    db::Query q;
    q.setSql(SqlContaContabil::alteraEmpenho());
    q.paramByName(QStringLiteral("username")).setAsString(UsuarioBanco());
    q.open();
    // A user with no row is told apart from one whose right is not 1; a null right counts as
    // denied.
    if (q.isEmpty())
        return AlteracaoConta::SemFuncionario;
    return inteiro(q.fieldByName(QStringLiteral("Empenho"))) == 1 ? AlteracaoConta::Permitida : AlteracaoConta::Negada;
}

bool usaLeadTime()
{
    db::Query q;
    q.setSql(SqlContaContabil::utilizaLeadTime());
    q.open();
    // Only the value 1 turns the lead time on; no row or a null leaves it off.
    return !q.isEmpty() && inteiro(q.fieldByName(QStringLiteral("UTILIZA_LEAD_TIME"))) == 1;
}

double leadTime(db::Query &Q_Lead_Time, const QVariant &material)
{
    Q_Lead_Time.close();
    Q_Lead_Time.paramByName(QStringLiteral("material")).setValue(material);
    Q_Lead_Time.open();
    // A material without a row has a lead time of 0 days, which makes the forecast fall on the
    // request's own date.
    return Q_Lead_Time.isEmpty() ? 0 : Q_Lead_Time.fieldByName(QStringLiteral("LEAD_TIME")).asFloat();
}

// ---- Rules over the request ----

Recusa contaInexistente(const Registro &r, const ContextoSolicitacao &c)
{
    // Only the description is emptied; the code typed stays in the record.
    r.define("DESCRICAO_EMPENHO", {});
    return {c.unificado() ? DaEntrada::tr("Conta contábil inexistente !") : DaEntrada::tr("Empenho Inexistente !"),
            Kind::Error, Conta};
}

Recusa objetoCustoInexistente(const Registro &r)
{
    r.define("DESC_OBJETO_CUSTO_ORCAMENTO", {});
    return {DaEntrada::tr("Objeto de Custo Inexistente !"), Kind::Error, ObjetoDeCusto};
}

std::optional<Recusa> verificaConta(const Registro &r, const ContextoSolicitacao &c)
{
    const CodigoDigitado codigo = r.codigo("CODIGO_EMPENHO");
    // Stock requests skip every account rule, including the refusal of an unknown or inactive
    // account.
    if (codigo.vazio() || r.estoque())
        return std::nullopt;
    const bool unificado = c.unificado();
    if (r.texto("CODIGO_MATERIAL").isEmpty()) {
        // Without a material the account cannot be judged, so it is removed and the refusal names
        // the material field, not the account.
        r.define("CODIGO_EMPENHO", {});
        return Recusa{unificado ? DaEntrada::tr("Material deve ser informado antes de selecionar  a Conta contábil !")
                                : DaEntrada::tr("Material deve ser informado antes de selecionar o empenho !"),
                      Kind::Warning, QStringLiteral("CODIGO_MATERIAL")};
    }
    const Cadastro cadastro = empenho(codigo);
    if (!cadastro.existe)
        return contaInexistente(r, c);
    if (!cadastro.ativo)
        return Recusa{DaEntrada::tr("Empenho Desativado!!"), Kind::Warning, Conta};
    // Written before the group and company rules run; if they refuse the account, the description
    // is emptied again at the end.
    r.define("DESCRICAO_EMPENHO", descricaoEmpenho(QStringLiteral("QUIRA_GER.EMPENHO"), r.valor("CODIGO_EMPENHO")));
    // Called for its effect on the record, its result unused: the cost object is fixed, kept or
    // emptied here, before validaConta decides whether the account is accepted.
    if (unificado)
        verificaContaContabil(r, c, r.valor("CODIGO_EMPENHO").toDouble());

    const FamiliaGrupo material = familiaGrupo(r.codigo("CODIGO_MATERIAL"));
    // In this mode the account is not held against the group's list, and an unknown material or a
    // missing cost object lets it pass. When the classification is hidden, a request that is not
    // unified goes on to validaConta like a unified one.
    if (!unificado && c.classificacaoVisivel) {
        // The cost object the group configures for the commitment, if any.
        if (!material.encontrado)
            return std::nullopt;
        const QVariant objeto = empenhoConfigurado(*c.consultas->Q_Checagem3, material, codigo).objetoCusto;
        if (objeto.isNull())
            return std::nullopt;
        r.define("CODIGO_OBJETO_CUSTO_ORCAMENTO", objeto);
        // The configured cost object gets the same check as a typed one, which fills in its
        // description or refuses it when it is missing or inactive.
        return verificaObjetoCusto(r, c);
    }
    if (!material.encontrado)
        return Recusa{DaEntrada::tr("Material não Existente !"), Kind::Error, QStringLiteral("CODIGO_MATERIAL")};
    QString mensagem;
    // There is no default case, so a compiler can warn when a new Validade value is left without a
    // message.
    switch (validaConta(*c.consultas->Q_Verifica_conta_contabil, r.valor("CODIGO_EMPRESA"), material, codigo)) {
    case Validade::Valida:
        return std::nullopt;
    case Validade::ForaDoGrupo:
        // Two lines, the second starting after a carriage return.
        mensagem = DaEntrada::tr("Conta contábil inválida para o material informado (Material: %1).")
                       .arg(r.valor("MATERIAL").toString())
            + QChar(13)
            + DaEntrada::tr("Só serão permitidas o uso das contas contábeis configuradas na aba \"Consumo\" do cadastro "
                            "do grupo deste material(Grupo: %1).")
                  .arg(r.valor("GRUPO").toString());
        break;
    case Validade::ForaDaEmpresa:
        mensagem = DaEntrada::tr("Conta contábil inválida para esta empresa");
        break;
    case Validade::Inexistente:
        mensagem = DaEntrada::tr("Código conta contábil informado não existe");
        break;
    }
    // Only the three refusals arrive here; the code stays in the record without its description.
    r.define("DESCRICAO_EMPENHO", {});
    return Recusa{mensagem, Kind::Warning, Conta};
}

std::optional<Recusa> materialAntesDaPesquisa(const Registro &r)
{
    // Unlike verificaConta, this leaves the account in the record and uses one wording for both
    // modes.
    if (!r.texto("CODIGO_MATERIAL").isEmpty())
        return std::nullopt;
    return Recusa{DaEntrada::tr("Material deve ser informado antes de selecionar o empenho!"), Kind::Warning,
                  QStringLiteral("CODIGO_MATERIAL")};
}

std::optional<Recusa> verificaObjetoCusto(const Registro &r, const ContextoSolicitacao &c)
{
    const CodigoDigitado codigo = r.codigo("CODIGO_OBJETO_CUSTO_ORCAMENTO");
    // An empty code passes, and so does any code while the classification is hidden.
    if (codigo.vazio() || !c.classificacaoVisivel)
        return std::nullopt;
    const Cadastro cadastro = objetoCusto(codigo);
    if (!cadastro.existe)
        return objetoCustoInexistente(r);
    // An inactive cost object is refused with its code and the present description left in place;
    // only an unknown one has the description emptied.
    if (!cadastro.ativo)
        return Recusa{DaEntrada::tr("Objeto de Custo não esta Ativo!!"), Kind::Warning, ObjetoDeCusto};
    r.define("DESC_OBJETO_CUSTO_ORCAMENTO",
             BuscaValor(QStringLiteral("QUIRA_GER.OBJETO_CUSTO"), QStringLiteral("descricao"),
                        QStringLiteral("codigo_objeto_custo"), QString(), r.valor("CODIGO_OBJETO_CUSTO_ORCAMENTO")));
    return std::nullopt;
}

std::optional<Recusa> contaDoMaterial(const Registro &r, const ContextoSolicitacao &c, const QVariant &familia,
                                      const QVariant &grupo)
{
    // While `exibindo` is set, an account already in the record is kept and no default is sought.
    if (c.exibindo && !r.nulo("CODIGO_EMPENHO"))
        return std::nullopt;
    // The family and group come from the caller and are marked as found, so the material is not
    // looked up again for the default.
    const ContaPadrao padrao = contaPadrao(*c.consultas->Q_Checagem, *c.consultas->Q_Verifica_conta_contabil,
                                           {true, familia, grupo}, r.valor("CODIGO_EMPRESA"), r.estoque());
    if (!padrao.define)
        return std::nullopt;
    r.define("CODIGO_EMPENHO", padrao.conta);
    // The account shown with its own name, also where its check does not run (stock).
    r.define("DESCRICAO_EMPENHO", descricaoEmpenho(QStringLiteral("QUIRA_GER.EMPENHO"), padrao.conta));
    // The default goes through the same check as a typed account, so it too can be refused after
    // being written.
    return verificaConta(r, c);
}

void contaConfigurada(const Registro &r, const ContextoSolicitacao &c)
{
    if (r.texto("CODIGO_MATERIAL").isEmpty())
        return;
    const FamiliaGrupo material = familiaGrupo(r.codigo("codigo_material"));
    // The account already in the record is tried first, as a pair with the material's group; only
    // if that pair is not configured does the group's own commitment take its place.
    QVariant conta = empenhoConfigurado(*c.consultas->Q_Checagem3, material, r.codigo("codigo_empenho")).empenho;
    if (conta.isNull())
        conta = empenhoDoGrupo(*c.consultas->Q_Checagem2, material);
    // When neither search gives an account, code and description are both emptied, replacing
    // whatever the record had.
    r.define("CODIGO_EMPENHO", conta);
    r.define("DESCRICAO_EMPENHO", conta.isNull() ? QVariant() : descricaoEmpenho(QStringLiteral("Quira_Ger.Empenho"), conta));
}

ObjetoCusto verificaContaContabil(const Registro &r, const ContextoSolicitacao &c, double codigoEmpenho)
{
    const ObjetoCusto objeto = abreContaContabil(*c.consultas->Q_ContaContabil, codigoEmpenho, r.valor("CODIGO_EMPRESA"));
    // A record that is neither new nor being edited is put into edit before fields are written;
    // this happens even when the cost object is left to be chosen and nothing changes.
    if (!r.inserindo() && !r.emEdicao())
        r.query().edit();
    db::Query &conta = *c.consultas->Q_ContaContabil;
    switch (objeto) {
    case ObjetoCusto::Fixo:
        // Code and description come from the one open row, so they always belong together.
        r.define("CODIGO_OBJETO_CUSTO_ORCAMENTO", conta.fieldByName(QStringLiteral("codigo_objeto_custo")).value());
        r.define("DESC_OBJETO_CUSTO_ORCAMENTO", conta.fieldByName(QStringLiteral("descricao")).value());
        break;
    // The cost object already in the record stays, to be kept or changed by the user.
    case ObjetoCusto::AEscolher:
        break;
    case ObjetoCusto::Proibido:
        r.define("CODIGO_OBJETO_CUSTO_ORCAMENTO", {});
        r.define("DESC_OBJETO_CUSTO_ORCAMENTO", {});
        break;
    }
    return objeto;
}

bool previsaoPeloPrazo(const Registro &r, const ContextoSolicitacao &c)
{
    if (!usaLeadTime()) {
        // Without the lead-time rule a forecast is emptied, and false tells the caller that the
        // rule is not in use.
        r.define("PREVISAO_ENTREGA", {});
        return false;
    }
    const double dias = leadTime(*c.consultas->Q_Lead_Time, r.valor("CODIGO_MATERIAL"));
    const QVariant data = r.valor("DATA");
    // The lead time is added as plain days, with no regard for weekends: 10 March plus 5 gives 15
    // March. Without a request date the forecast is emptied, yet the result is still true, since
    // it reports the rule and not a date.
    r.define("PREVISAO_ENTREGA",
             data.isNull() ? QVariant() : QVariant(db::fromDayCount(db::toDayCount(data.toDateTime()) + dias)));
    return true;
}

} // namespace ContaContabil
