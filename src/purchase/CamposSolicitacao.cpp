/*
 * Checks what was typed into a purchase request's own fields against the database and writes the
 * names the codes stand for into the record. The warehouse, requester and service order share
 * consultaDoCodigo: a null query means nothing was typed, an empty answer means an unknown code.
 * The company and the type run queries of their own. A check returns nullopt to let the request go
 * on, or a Recusa with the message, its kind and the field concerned. criada fills a new request
 * without these checks, then has ContaContabil choose the account.
 */
#include "CamposSolicitacao.h"

#include "ContaContabil.h"
#include "MaterialSolicitacao.h"
#include "Registro.h"
#include "SqlDetalheSolicitacao.h"

#include "db/Query.h"
#include "framework/U_QUIRA.h"

#include <QCoreApplication>
#include <memory>

namespace {

// The messages keep the translation context of the entry screen.
struct DaEntrada {
    Q_DECLARE_TR_FUNCTIONS(TF_Detalhe_Solicitacao_Compra_Usuario)
};
using Kind = UiServices::Kind;

// Text that is no code becomes null instead of being refused here, so "abc" still goes through the
// lookup and is judged by its answer.
QVariant codigoDigitado(const CodigoDigitado &c) { return c.valido() ? QVariant(c.texto()) : QVariant(); }

// The lookup of the code typed into `campo`, opened with the code bound to `parametro`
// (and the record's company to CODIGO_EMPRESA when the statement names it); null when
// nothing was typed. An empty answer means the code does not exist.
std::unique_ptr<db::Query> consultaDoCodigo(const Registro &r, const char *campo, const QStringList &sql,
                                            const char *parametro)
{
    const CodigoDigitado codigo = r.codigo(campo);
    // Only an empty text skips the lookup; blanks count as something typed and go on with a null
    // code.
    if (codigo.vazio())
        return nullptr;
    auto q = std::make_unique<db::Query>();
    q->setSql(sql);
    // findParam is tested because not every statement names the company; those that don't can use
    // the same helper.
    if (db::Param *empresa = q->findParam(QStringLiteral("CODIGO_EMPRESA")))
        empresa->setValue(r.valor("CODIGO_EMPRESA"));
    q->paramByName(QLatin1String(parametro)).setValue(codigoDigitado(codigo));
    q->open();
    return q;
}

} // namespace

namespace CamposSolicitacao {

Recusa empresaSemPermissao(const Registro &r)
{
    // The name is emptied so that the refused code does not stand beside the previous company's
    // name.
    r.define("RAZAO_SOCIAL", {});
    return {DaEntrada::tr("Usuário não tem Permissão para esta Empresa! - Verifique!"), Kind::Warning,
            QStringLiteral("CODIGO_EMPRESA")};
}

std::optional<Recusa> empresa(const Registro &r)
{
    // An empty company passes with RAZAO_SOCIAL left as it is, unlike the warehouse and the
    // requester, whose names are emptied with their codes.
    if (r.texto("CODIGO_EMPRESA").isEmpty())
        return std::nullopt;
    const QVariant codigo = r.valor("CODIGO_EMPRESA");
    db::Query q;
    q.setSql(SqlDetalheSolicitacao::permissaoEmpresa());
    q.paramByName(QStringLiteral("p_codigo_empresa")).setValue(codigo);
    q.open();
    // Only whether a row came back matters here; the company's name is looked up separately below.
    if (q.isEmpty())
        return empresaSemPermissao(r);
    r.define("RAZAO_SOCIAL", BuscaValor(QStringLiteral("QUIRA_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                        QStringLiteral("Codigo_Empresa"), QString(), codigo));
    return std::nullopt;
}

Recusa almoxarifadoInexistente()
{
    return {DaEntrada::tr("Almoxarifado inexistente ou não pertence a empresa selecionada!"), Kind::Warning,
            QStringLiteral("CODIGO_ALMOXARIFADO")};
}

std::optional<Recusa> almoxarifado(const Registro &r)
{
    const auto q = consultaDoCodigo(r, "CODIGO_ALMOXARIFADO", SqlDetalheSolicitacao::almoxarifado(), "CODIGO_ALMOXARIFADO");
    // The refusal leaves NOME_ALMOXARIFADO untouched; only an accepted or an empty code changes
    // it.
    if (q && q->isEmpty())
        return almoxarifadoInexistente();
    // `q` is null when nothing was typed, so it is tested before the field is read, and the name
    // is then emptied.
    r.define("NOME_ALMOXARIFADO", q ? q->fieldByName(QStringLiteral("NOME")).value() : QVariant());
    return std::nullopt;
}

Recusa funcionarioInexistente(const Registro &r)
{
    r.define("NOME_FUNCIONARIO", {});
    return {DaEntrada::tr("Funcionário Inexistente !"), Kind::Error, QStringLiteral("CODIGO_FUNCIONARIO")};
}

std::optional<Recusa> solicitante(const Registro &r)
{
    const auto q = consultaDoCodigo(r, "CODIGO_FUNCIONARIO", SqlDetalheSolicitacao::funcionario(), "funcionario");
    if (q && q->isEmpty())
        return funcionarioInexistente(r);
    // The lookup only proves that the employee exists; the name comes from a second search, by the
    // code as the record holds it.
    r.define("NOME_FUNCIONARIO", q ? BuscaValor(QStringLiteral("QUIRA_RH.FUNCIONARIO"), QStringLiteral("nome"),
                                                QStringLiteral("codigo_funcionario"), QString(), r.valor("CODIGO_FUNCIONARIO"))
                                   : QVariant());
    return std::nullopt;
}

Recusa ordemServicoInexistente()
{
    return {DaEntrada::tr("Ordem de Serviço Inexistente ou Encerrada!"), Kind::Error,
            QStringLiteral("SEQUENCIAL_ORDEM_SERVICO")};
}

std::optional<Recusa> ordemServico(const Registro &r, QString &descricao)
{
    // Cleared first, so that a refusal or an empty order never leaves an earlier order's
    // description with the caller.
    descricao.clear();
    const auto q = consultaDoCodigo(r, "SEQUENCIAL_ORDEM_SERVICO", SqlDetalheSolicitacao::ordemServico(),
                                    "sequencial_ordem_servico");
    if (q && q->isEmpty())
        return ordemServicoInexistente();
    if (q)
        descricao = q->fieldByName(QStringLiteral("descricao_ordem_servico")).asString();
    return std::nullopt;
}

std::optional<Recusa> tipo(const Registro &r)
{
    db::Query q;
    q.setSql(SqlDetalheSolicitacao::tipoMaterial());
    q.paramByName(QStringLiteral("cod_material")).setValue(r.valor("CODIGO_MATERIAL"));
    q.open();
    // With no material row there is nothing to hold the type against, so the request passes.
    if (q.isEmpty())
        return std::nullopt;
    const bool servico = q.fieldByName(QStringLiteral("TIPO_MATERIAL")).asString() == QLatin1String("S");
    const bool direta = q.fieldByName(QStringLiteral("APLICACAO_DIRETA")).asFloat() == 1;
    // The refusal needs all three together: not a service, the direct flag equal to 1, and a stock
    // request. Type "S" with the flag at 1 passes even for stock, and any material passes when the
    // request is not for stock.
    if (servico || !direta || !r.estoque())
        return std::nullopt;
    // The type is corrected before the refusal is returned, so the caller gets a message about a
    // record already changed.
    r.define("TIPO", 2.0);
    return Recusa{DaEntrada::tr("Para o material informado, o tipo de Aplicação deve ser Direta."), Kind::Warning,
                  QStringLiteral("TIPO")};
}

void criada(const Registro &r, const ContextoSolicitacao &c, const Criada &valores)
{
    db::Query &q = r.query();
    // The material must be in the record before contaConfigurada runs at the end, because that
    // function reads it back from there and returns at once when it is empty.
    q.fieldByName(QStringLiteral("codigo_material")).setValue(valores.material);
    q.fieldByName(QStringLiteral("quantidade")).setValue(valores.quantidade);
    q.fieldByName(QStringLiteral("codigo_objeto_custo_orcamento")).setValue(valores.objetoCusto);
    q.fieldByName(QStringLiteral("codigo_funcionario")).setValue(valores.solicitante);
    r.define("DESC_OBJETO_CUSTO_ORCAMENTO", BuscaValor(QStringLiteral("Quira_Ger.Objeto_Custo"), QStringLiteral("descricao"),
                                                       QStringLiteral("codigo_objeto_custo"), QString(), valores.objetoCusto));
    r.define("NOME_FUNCIONARIO", BuscaValor(QStringLiteral("QUIRA_RH.FUNCIONARIO"), QStringLiteral("nome"),
                                            QStringLiteral("codigo_funcionario"), QString(), valores.solicitante));
    db::Query &nomes = MaterialSolicitacao::abreNomes(c, valores.material);
    // Lookup and record use the same four field names; with no row all four are emptied, so no
    // name of another material remains.
    for (const char *campo : {"MATERIAL", "FAMILIA", "GRUPO", "UNIDADE_MEDIDA"})
        r.define(campo, nomes.isEmpty() ? QVariant() : nomes.fieldByName(QLatin1String(campo)).value());
    ContaContabil::contaConfigurada(r, c);
}

Recusa quantidadeInvalida()
{
    // The 4 is part of the text and not tied to the `decimais` given to QuantidadeDigitada; a
    // change to one needs a change to the other.
    return {DaEntrada::tr("Quantidade inválida! Informe um número com até 4 casas decimais."), Kind::Warning,
            QStringLiteral("QUANTIDADE")};
}

} // namespace CamposSolicitacao
