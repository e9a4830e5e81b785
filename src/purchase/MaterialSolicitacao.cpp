/*
 * Checks the material of a purchase request and fills in the fields that depend on it. The main
 * check runs its steps in a fixed order and stops at the first refusal; an empty result means the
 * material is accepted. The smaller functions hold single rules and messages it combines, while
 * the empty code is dealt with apart, by semMaterial. Fields written before a refusal are not
 * undone here, and the names query is shared and left open on the last material asked for.
 */
#include "MaterialSolicitacao.h"

#include "ConsultasSolicitacao.h"
#include "ContaContabil.h"
#include "ContextoSolicitacao.h"
#include "Registro.h"
#include "SqlMaterial.h"

#include "db/Query.h"
#include "framework/U_QUIRA.h"

#include <QCoreApplication>

namespace {

// The messages keep the translation context of the screen or step that first showed
// them.
struct DaEntrada {
    Q_DECLARE_TR_FUNCTIONS(TF_Detalhe_Solicitacao_Compra_Usuario)
};
struct DaGravacao {
    Q_DECLARE_TR_FUNCTIONS(ValidacaoSolicitacao)
};

using Kind = UiServices::Kind;
const QString Material = QStringLiteral("CODIGO_MATERIAL");

// The code is passed on as its text, not as a number; one that is not valid becomes null.
QVariant codigoDigitado(const CodigoDigitado &c) { return c.valido() ? QVariant(c.texto()) : QVariant(); }

} // namespace

namespace MaterialSolicitacao {

bool semMaterial(const Registro &r)
{
    if (!r.codigo("CODIGO_MATERIAL").vazio())
        return false;
    r.define("MATERIAL", {});
    // Only a request being inserted loses its forecast with the material; an existing one keeps
    // the date it holds.
    if (r.inserindo())
        r.define("PREVISAO_ENTREGA", {});
    return true;
}

Recusa inexistente(const ContextoSolicitacao &c)
{
    return {c.modoBaixa() ? DaEntrada::tr("Material não cadastrado para o almoxarifado informado ou não Existente !")
                          : DaEntrada::tr("Material não Existente !"),
            Kind::Error, Material};
}

std::optional<Recusa> bloqueado(const Registro &r, const std::function<bool(double)> &estaBloqueado)
{
    // The lookup comes in as a function, so this rule opens no query itself; verifica passes
    // MaterialEstaBloqueado. A null code is asked about as 0.
    if (!estaBloqueado(r.valor("CODIGO_MATERIAL").toDouble()))
        return std::nullopt;
    return Recusa{DaEntrada::tr("Não é possível realizar esta operação com um material bloqueado !"), Kind::Error,
                  Material};
}

std::optional<Recusa> liberadoPelaIdentificacao(const QVariant &efetuaCompra)
{
    // A null flag converts to 0 and is refused, the reverse of grupoAtivo, where null passes.
    if (efetuaCompra.toDouble() != 0)
        return std::nullopt;
    return Recusa{DaEntrada::tr("ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para "
                                "compra ! "),
                  Kind::Error, Material};
}

GrupoDoMaterial GrupoDoMaterial::de(db::Query &q)
{
    // Without a row the texts stay empty and the active flag is null, which grupoAtivo accepts.
    // The query must already be open on the material.
    auto texto = [&q](const char *campo) { return q.isEmpty() ? QString() : q.fieldByName(QLatin1String(campo)).asString(); };
    return {texto("CODIGO_FAMILIA"), texto("FAMILIA"), texto("CODIGO_GRUPO"), texto("GRUPO"),
            q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("GRUPO_ATIVO")).value()};
}

Recusa grupoDesativado(const GrupoDoMaterial &g)
{
    // The four values go in through one arg call, which substitutes in a single pass, so a name
    // that happens to contain "%3" is shown as it is.
    return {DaGravacao::tr("Não será possível comprar este material, pois o grupo do mesmo está desativado! \r(FAMILIA "
                           "= %1 - %2; GRUPO = %3 - %4)")
                .arg(g.familia, g.nomeFamilia, g.grupo, g.nomeGrupo),
            Kind::Error, Material};
}

std::optional<Recusa> grupoAtivo(const GrupoDoMaterial &g)
{
    // Refuses only a flag that is present and converts to 0; null, as from a query without a row,
    // is no refusal.
    if (g.ativo.isNull() || g.ativo.toDouble() != 0)
        return std::nullopt;
    return grupoDesativado(g);
}

db::Query &abreNomes(const ContextoSolicitacao &c, const QVariant &material)
{
    db::Query &q = *c.consultas->Q_Pesquisa_Material;
    // Closed first so that the query runs again with the new material. The caller gets the shared
    // query itself, so a later call replaces the row an earlier one returned.
    q.close();
    q.paramByName(QStringLiteral("material")).setValue(material);
    q.open();
    return q;
}

std::optional<Recusa> verifica(const Registro &r, const ContextoSolicitacao &c)
{
    const QVariant material = codigoDigitado(r.codigo("CODIGO_MATERIAL"));
    if (auto recusa = bloqueado(r, MaterialEstaBloqueado))
        return recusa;

    // The material's stock records, in the request's warehouse when it has one.
    const CodigoDigitado almoxarifado = r.codigo("CODIGO_ALMOXARIFADO");
    db::Query estoque;
    // The second argument decides whether the statement filters by warehouse, and the parameter
    // below is bound under the same test; the two conditions must change together.
    estoque.setSql(SqlMaterial::estoqueDoMaterial(r.estoque(), !almoxarifado.vazio()));
    estoque.paramByName(QStringLiteral("COD_MATERIAL")).setValue(material);
    if (!almoxarifado.vazio())
        estoque.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(codigoDigitado(almoxarifado));
    estoque.open();
    if (estoque.isEmpty()) {
        // A material of an inactive group is told so, not that it does not exist.
        if (auto recusa = grupoAtivo(GrupoDoMaterial::de(abreNomes(c, r.valor("CODIGO_MATERIAL")))))
            return recusa;
        // Reached also when the names query has no row: the group flag is then null and grupoAtivo
        // lets it pass.
        return inexistente(c);
    }

    db::Query &validacao = *c.consultas->q_validacao;
    validacao.close();
    validacao.paramByName(QStringLiteral("cod_material")).setValue(material);
    validacao.open();
    // The stock query has already found the material, so no row here is answered as a missing
    // permission and not as an unknown code.
    if (validacao.isEmpty())
        return Recusa{DaEntrada::tr("Usuário conectado não tem permissão para solicitar compra deste Material. Verificar "
                                    "permissão \"Solicitar Compra\" no cadastro de grupos de Família!"),
                      Kind::Error, Material};
    // The material's own default warehouse.
    if (validacao.fieldByName(QStringLiteral("codigo_almoxarifado")).isNull())
        return Recusa{DaEntrada::tr("ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !"),
                      Kind::Error, Material};

    // Family and group come from the stock row, since the names are read further down. An account
    // can rule the cost object, so the default account is settled before verificaObjetoCusto runs.
    if (auto recusa = ContaContabil::contaDoMaterial(r, c, estoque.fieldByName(QStringLiteral("codigo_familia")).value(),
                                                     estoque.fieldByName(QStringLiteral("codigo_grupo")).value()))
        return recusa;
    // This comes after the default account, so a refusal here can leave that account written in
    // the request.
    if (r.estoque() && estoque.fieldByName(QStringLiteral("aplicacao_direta")).asFloat() == 1)
        return Recusa{DaEntrada::tr("Material imcompatível com o tipo de solicitação!") + QChar(13)
                          + DaEntrada::tr("Para o tipo de soliticação ESTOQUE, somente serão aceitos materiais de estoque."),
                      Kind::Error, Material};
    if (auto recusa = ContaContabil::verificaObjetoCusto(r, c))
        return recusa;

    // Names: they stay in the request when a later step refuses.
    db::Query &nomes = abreNomes(c, r.valor("CODIGO_MATERIAL"));
    // Without a row the six fields are set to null, so nothing of a previous material stays in the
    // request.
    for (const char *campo : {"MATERIAL", "FAMILIA", "GRUPO", "UNIDADE_MEDIDA", "CODIGO_FAMILIA", "CODIGO_GRUPO"})
        r.define(campo, nomes.isEmpty() ? QVariant() : nomes.fieldByName(QLatin1String(campo)).value());
    // Without a row the null flag is refused here, so the group check below always has a row to
    // read.
    if (auto recusa = liberadoPelaIdentificacao(nomes.isEmpty() ? QVariant()
                                                                 : nomes.fieldByName(QStringLiteral("EFETUA_COMPRA")).value()))
        return recusa;
    return grupoAtivo(GrupoDoMaterial::de(nomes));
}

} // namespace MaterialSolicitacao
