#include "CamposSolicitacao.h"

#include "ContaContabil.h"
#include "MaterialSolicitacao.h"
#include "Registro.h"
#include "SqlDetalheSolicitacao.h"

#include "db/Query.h"
#include "framework/U_QUIRA.h"

#include <QCoreApplication>

namespace {

// The messages keep the translation context of the entry screen.
struct DaEntrada {
    Q_DECLARE_TR_FUNCTIONS(TF_Detalhe_Solicitacao_Compra_Usuario)
};
using Kind = UiServices::Kind;

QVariant codigoDigitado(const CodigoDigitado &c) { return c.valido() ? QVariant(c.texto()) : QVariant(); }

} // namespace

namespace CamposSolicitacao {

Recusa empresaSemPermissao(const Registro &r)
{
    r.define("RAZAO_SOCIAL", {});
    return {DaEntrada::tr("Usuário não tem Permissão para esta Empresa! - Verifique!"), Kind::Warning,
            QStringLiteral("CODIGO_EMPRESA")};
}

std::optional<Recusa> empresa(const Registro &r)
{
    if (r.texto("CODIGO_EMPRESA").isEmpty())
        return std::nullopt;
    const QVariant codigo = r.valor("CODIGO_EMPRESA");
    db::Query q;
    q.setSql(SqlDetalheSolicitacao::permissaoEmpresa());
    q.paramByName(QStringLiteral("p_codigo_empresa")).setValue(codigo);
    q.open();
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
    const CodigoDigitado codigo = r.codigo("CODIGO_ALMOXARIFADO");
    if (codigo.vazio()) {
        r.define("NOME_ALMOXARIFADO", {});
        return std::nullopt;
    }
    db::Query q;
    q.setSql(SqlDetalheSolicitacao::almoxarifado());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(r.valor("CODIGO_EMPRESA"));
    q.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(codigoDigitado(codigo));
    q.open();
    if (q.isEmpty())
        return almoxarifadoInexistente();
    r.define("NOME_ALMOXARIFADO", q.fieldByName(QStringLiteral("NOME")).value());
    return std::nullopt;
}

Recusa funcionarioInexistente(const Registro &r)
{
    r.define("NOME_FUNCIONARIO", {});
    return {DaEntrada::tr("Funcionário Inexistente !"), Kind::Error, QStringLiteral("CODIGO_FUNCIONARIO")};
}

std::optional<Recusa> solicitante(const Registro &r)
{
    const CodigoDigitado codigo = r.codigo("CODIGO_FUNCIONARIO");
    if (codigo.vazio()) {
        r.define("NOME_FUNCIONARIO", {});
        return std::nullopt;
    }
    db::Query q;
    q.setSql(SqlDetalheSolicitacao::funcionario());
    q.paramByName(QStringLiteral("funcionario")).setValue(codigoDigitado(codigo));
    q.open();
    if (q.isEmpty())
        return funcionarioInexistente(r);
    r.define("NOME_FUNCIONARIO", BuscaValor(QStringLiteral("QUIRA_RH.FUNCIONARIO"), QStringLiteral("nome"),
                                            QStringLiteral("codigo_funcionario"), QString(), r.valor("CODIGO_FUNCIONARIO")));
    return std::nullopt;
}

Recusa ordemServicoInexistente()
{
    return {DaEntrada::tr("Ordem de Serviço Inexistente ou Encerrada!"), Kind::Error,
            QStringLiteral("SEQUENCIAL_ORDEM_SERVICO")};
}

std::optional<Recusa> ordemServico(const Registro &r, QString &descricao)
{
    descricao.clear();
    const CodigoDigitado codigo = r.codigo("SEQUENCIAL_ORDEM_SERVICO");
    if (codigo.vazio())
        return std::nullopt;
    db::Query q;
    q.setSql(SqlDetalheSolicitacao::ordemServico());
    q.paramByName(QStringLiteral("sequencial_ordem_servico")).setValue(codigoDigitado(codigo));
    q.open();
    if (q.isEmpty())
        return ordemServicoInexistente();
    descricao = q.fieldByName(QStringLiteral("descricao_ordem_servico")).asString();
    return std::nullopt;
}

std::optional<Recusa> tipo(const Registro &r)
{
    db::Query q;
    q.setSql(SqlDetalheSolicitacao::tipoMaterial());
    q.paramByName(QStringLiteral("cod_material")).setValue(r.valor("CODIGO_MATERIAL"));
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    const bool servico = q.fieldByName(QStringLiteral("TIPO_MATERIAL")).asString() == QLatin1String("S");
    const bool direta = q.fieldByName(QStringLiteral("APLICACAO_DIRETA")).asFloat() == 1;
    if (servico || !direta || !r.estoque())
        return std::nullopt;
    r.define("TIPO", 2.0);
    return Recusa{DaEntrada::tr("Para o material informado, o tipo de Aplicação deve ser Direta."), Kind::Warning,
                  QStringLiteral("TIPO")};
}

void criada(const Registro &r, const ContextoSolicitacao &c, const Criada &valores)
{
    db::Query &q = r.query();
    q.fieldByName(QStringLiteral("codigo_material")).setValue(valores.material);
    q.fieldByName(QStringLiteral("quantidade")).setValue(valores.quantidade);
    q.fieldByName(QStringLiteral("codigo_objeto_custo_orcamento")).setValue(valores.objetoCusto);
    q.fieldByName(QStringLiteral("codigo_funcionario")).setValue(valores.solicitante);
    r.define("DESC_OBJETO_CUSTO_ORCAMENTO", BuscaValor(QStringLiteral("Quira_Ger.Objeto_Custo"), QStringLiteral("descricao"),
                                                       QStringLiteral("codigo_objeto_custo"), QString(), valores.objetoCusto));
    r.define("NOME_FUNCIONARIO", BuscaValor(QStringLiteral("QUIRA_RH.FUNCIONARIO"), QStringLiteral("nome"),
                                            QStringLiteral("codigo_funcionario"), QString(), valores.solicitante));
    db::Query &nomes = MaterialSolicitacao::abreNomes(c, valores.material);
    for (const char *campo : {"MATERIAL", "FAMILIA", "GRUPO", "UNIDADE_MEDIDA"})
        r.define(campo, nomes.isEmpty() ? QVariant() : nomes.fieldByName(QLatin1String(campo)).value());
    ContaContabil::contaConfigurada(r, c);
}

Recusa quantidadeInvalida()
{
    return {DaEntrada::tr("Quantidade inválida! Informe um número com até 4 casas decimais."), Kind::Warning,
            QStringLiteral("QUANTIDADE")};
}

} // namespace CamposSolicitacao
