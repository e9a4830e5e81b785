#include "ValidacaoSolicitacao.h"

#include "ConsultasSolicitacao.h"
#include "ContaContabil.h"
#include "RegraAlcada.h"
#include "Registro.h"
#include "SqlSolicitacaoLote.h"
#include "SqlValidacaoSolicitacao.h"

#include "db/Error.h"
#include "db/Query.h"
#include "db/Values.h"
#include "framework/U_QUIRA.h"

using Kind = UiServices::Kind;

namespace {

// A code or key bound as a number (numeric on the server), null staying null.
void numero(db::Query &q, const char *nome, const QVariant &v)
{
    db::Param &p = q.paramByName(QLatin1String(nome));
    p.setAsFloat(v.toDouble());
    if (v.isNull())
        p.clear();
}

// A temporary query of one step.
struct Consulta : db::Query {
    explicit Consulta(const QStringList &sql) { setSql(sql); }
};

// The fields whose editors the save's refusals take the user to. The steps on the
// material take the user to the warehouse, where the material has to be looked at.
const QString Almoxarifado = QStringLiteral("CODIGO_ALMOXARIFADO");
const QString ObjetoCusto = QStringLiteral("CODIGO_OBJETO_CUSTO_ORCAMENTO");
const QString Conta = QStringLiteral("CODIGO_EMPENHO");

std::optional<Recusa> noAlmoxarifado(const std::optional<Recusa> &r)
{
    return r ? std::optional<Recusa>(r->noCampo(Almoxarifado)) : std::nullopt;
}

// A date or date-time value (null: an invalid one).
QDateTime data(const QVariant &v)
{
    if (v.isNull())
        return {};
    return v.typeId() == QMetaType::QString ? db::parseDateTime(v.toString()) : v.toDateTime();
}

// A date as its date editor shows it: dd/mm/yyyy, or the mask's separators alone
// ("//") when there is none.
QString comoEditor(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("//"); }

} // namespace

ValidacaoSolicitacao::ValidacaoSolicitacao(const ContextoSolicitacao &contexto, const QVariant &dataLote,
                                           std::function<bool(double)> bloqueado)
    : m_contexto(contexto), m_dataLote(dataLote), m_bloqueado(std::move(bloqueado))
{
    if (!m_contexto.consultas) {
        m_consultas = std::make_unique<ConsultasSolicitacao>();
        m_contexto.consultas = m_consultas.get();
    }
    if (!m_bloqueado)
        m_bloqueado = MaterialEstaBloqueado;
}

ValidacaoSolicitacao::~ValidacaoSolicitacao() = default;

void ValidacaoSolicitacao::SemTelaDeEntrada()
{
    throw db::UserError(tr("A solicitação só pode ser gravada pela tela \"Detalhe Solicitação de Compra\" aberta nela. "
                           "Feche a tela e abra a solicitação novamente pelo lote."),
                        QStringLiteral("Q_SolicitacaoCompraBeforePost: no request entry screen shows the request"));
}

void ValidacaoSolicitacao::abreDoMaterial(db::Query &q) const
{
    numero(q, "material", registro().valor("CODIGO_MATERIAL"));
    q.open();
}

std::optional<Recusa> ValidacaoSolicitacao::Executa(db::Query &solicitacao)
{
    m_registro = std::make_unique<Registro>(solicitacao);

    RegraAlcada regra;
    if (auto recusa = regra.Verifica(solicitacao)) // 1
        return recusa;
    if (m_contexto.modoBaixa())
        if (auto recusa = materialNoAlmoxarifado()) // 2
            return recusa;
    using V = ValidacaoSolicitacao;
    for (Passo passo : {&V::materialBloqueado,  // 3
                        &V::materialPermitido,  // 4
                        &V::tipoDoMaterial,     // 5
                        &V::unidade,            // 6
                        &V::liberacaoCompra,    // 7
                        &V::grupoAtivo})        // 8
        if (auto recusa = (this->*passo)())
            return recusa;
    const Aprovacao aprovada = aprovacao(); // 9: written once everything passed
    for (Passo passo : {&V::objetoCustoDaConta,     // 10
                        &V::objetoCustoDoUsuario,   // 11
                        &V::quantidade,             // 12
                        &V::contaContabil,          // 13
                        &V::classificacaoDoEstoque, // 14
                        &V::saidaDaConta,           // 15
                        &V::dataEntrega,            // 16
                        &V::contaInformada,         // 17
                        &V::solicitante,            // 18
                        &V::registroEstoque})       // 19
        if (auto recusa = (this->*passo)())
            return recusa;
    // The cost object the request is stored with may not be the one step 1 checked.
    if (auto recusa = regra.VerificaNovamente(solicitacao))
        return recusa;

    registro().define("APROVADO", aprovada.aprovado);
    registro().define("DATA_APROVACAO", aprovada.data);
    registro().define("AUTORIZANTE", aprovada.autorizante);
    return std::nullopt;
}

// 2. The warehouse stocks the material, and the user may request it.
std::optional<Recusa> ValidacaoSolicitacao::materialNoAlmoxarifado()
{
    Consulta q(SqlValidacaoSolicitacao::materialNoAlmoxarifado(registro().valor("TIPO").toDouble() == 1));
    numero(q, "COD_MATERIAL", registro().valor("CODIGO_MATERIAL"));
    numero(q, "codigo_almoxarifado", registro().valor("CODIGO_ALMOXARIFADO"));
    q.open();
    if (!q.isEmpty())
        return std::nullopt;
    return Recusa{tr("Material não pertence ao almoxarifado informado, verifique!"), Kind::Information, Almoxarifado};
}

// 3.
std::optional<Recusa> ValidacaoSolicitacao::materialBloqueado()
{
    return noAlmoxarifado(MaterialSolicitacao::bloqueado(registro(), m_bloqueado));
}

// 4. The user may request the material, and its group is active.
std::optional<Recusa> ValidacaoSolicitacao::materialPermitido()
{
    Consulta q(SqlValidacaoSolicitacao::materialPermitido());
    abreDoMaterial(q);
    if (q.isEmpty())
        return Recusa{tr("Material inexistente ou não permitido!"), Kind::Error, Almoxarifado};
    m_grupo = MaterialSolicitacao::GrupoDoMaterial::de(q);
    return noAlmoxarifado(MaterialSolicitacao::grupoAtivo(m_grupo));
}

// 5. A direct-application material is no stock request.
std::optional<Recusa> ValidacaoSolicitacao::tipoDoMaterial()
{
    Consulta q(SqlValidacaoSolicitacao::aplicacaoDireta());
    abreDoMaterial(q);
    if (q.fieldByName(QStringLiteral("aplicacao_direta")).asFloat() != 1 || registro().valor("TIPO").toDouble() != 1)
        return std::nullopt;
    return Recusa{tr("Material imcompatível com o tipo de solicitação\rPara o tipo de soliticação:\r1) ESTOQUE: somente "
                     "serão aceitos materiais de estoque\r2) APLICAÇÃO DIRETA: Aceita materiais de estoque e materiais de "
                     "aplicação direta"),
                  Kind::Error, Almoxarifado};
}

// 6. The unit of the request is the material's default conversion.
std::optional<Recusa> ValidacaoSolicitacao::unidade()
{
    Consulta q(SqlValidacaoSolicitacao::unidadePadrao());
    abreDoMaterial(q);
    if (q.isEmpty())
        return Recusa{tr("ATENÇÃO: Este material não possui uma unidade conversão default !"), Kind::Error, Almoxarifado};
    registro().define("CODIGO_UNIDADE_MEDIDA", q.fieldByName(QStringLiteral("unidade_medida")).value());
    return std::nullopt;
}

// 7. The material is released for purchase and its identification allows buying it.
std::optional<Recusa> ValidacaoSolicitacao::liberacaoCompra()
{
    Consulta q(SqlValidacaoSolicitacao::liberacaoCompra());
    abreDoMaterial(q);
    m_confirmaCompra = q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("CONFIRMA_COMPRA")).asInteger();
    m_dataAprovacao = q.fieldByName(QStringLiteral("Data_Aprovacao")).asDateTime();
    if (q.isEmpty() || q.fieldByName(QStringLiteral("Data_visto")).isNull())
        return Recusa{tr("ATENÇÃO: Este material não está liberado para compra.\rPor favor entre em contato com o "
                         "Departamento de Compras."),
                      Kind::Error, Almoxarifado};
    return noAlmoxarifado(
        MaterialSolicitacao::liberadoPelaIdentificacao(q.fieldByName(QStringLiteral("EFETUA_COMPRA")).value()));
}

// 8. The group is still active.
std::optional<Recusa> ValidacaoSolicitacao::grupoAtivo()
{
    Consulta q(SqlValidacaoSolicitacao::grupoAtivo());
    abreDoMaterial(q);
    if (!q.isEmpty())
        return std::nullopt;
    return MaterialSolicitacao::grupoDesativado(m_grupo).noCampo(Almoxarifado);
}

// 9. A stored request keeps the code it is stored with. A new one, or one whose insert
// has not reached the database yet, takes the code its material gives now, whatever an
// earlier refused or failed save left in the record: so a material changed after such
// a save can never keep an approval that only the former material allowed.
ValidacaoSolicitacao::Aprovacao ValidacaoSolicitacao::aprovacao()
{
    const db::Query &s = registro().query();
    const bool gravada = s.state() == db::Query::State::Edit && s.rowStatus() != db::Query::RowStatus::Inserted;
    if (gravada) {
        db::Query &q = registro().query();
        const QVariant codigo = q.fieldByName(QStringLiteral("APROVADO")).oldValue();
        if (!db::textOf(codigo).trimmed().isEmpty())
            return {codigo, q.fieldByName(QStringLiteral("DATA_APROVACAO")).oldValue(),
                    q.fieldByName(QStringLiteral("AUTORIZANTE")).oldValue()};
    }
    switch (m_confirmaCompra) {
    case 0:
        return {QStringLiteral("S"), m_dataAprovacao, UsuarioBanco()};
    case 1:
        return {QStringLiteral("P"), {}, {}};
    default:
        return {};
    }
}

// 10. An account that requires a cost object gets the user's own when none is given.
std::optional<Recusa> ValidacaoSolicitacao::objetoCustoDaConta()
{
    if (!m_contexto.unificado() || !m_contexto.classificacaoVisivel)
        return std::nullopt;
    Consulta q(SqlValidacaoSolicitacao::contaExigeObjetoCusto());
    numero(q, "codigo_empenho", registro().valor("CODIGO_EMPENHO"));
    numero(q, "codigo_empresa", registro().valor("CODIGO_EMPRESA"));
    q.open();
    if (q.isEmpty() || q.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat() != 1
        || !registro().nulo("CODIGO_OBJETO_CUSTO_ORCAMENTO"))
        return std::nullopt;
    Consulta funcionario(SqlSolicitacaoLote::funcionario());
    funcionario.setObjectName(QStringLiteral("Q_Funcionario"));
    funcionario.paramByName(QStringLiteral("username")).setAsString(UsuarioBanco());
    funcionario.open();
    const QVariant objeto = funcionario.fieldByName(QStringLiteral("codigo_objeto_custo")).value();
    if (!funcionario.isEmpty() && objeto.isNull())
        return Recusa{tr("ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!"), Kind::Error,
                      ObjetoCusto};
    registro().define("CODIGO_OBJETO_CUSTO_ORCAMENTO", objeto);
    registro().define("DESC_OBJETO_CUSTO_ORCAMENTO",
                      objeto.isNull() ? QVariant()
                                      : BuscaValor(QStringLiteral("QUIRA_GER.OBJETO_CUSTO"), QStringLiteral("descricao"),
                                                   QStringLiteral("codigo_objeto_custo"), QString(), objeto));
    return std::nullopt;
}

// 11. The cost object is one the user may charge.
std::optional<Recusa> ValidacaoSolicitacao::objetoCustoDoUsuario()
{
    if (registro().nulo("CODIGO_OBJETO_CUSTO_ORCAMENTO") || !m_contexto.classificacaoVisivel)
        return std::nullopt;
    Consulta q(SqlValidacaoSolicitacao::objetoCustoDoUsuario());
    q.paramByName(QStringLiteral("username")).setAsString(UsuarioBanco());
    numero(q, "objeto", registro().valor("CODIGO_OBJETO_CUSTO_ORCAMENTO"));
    q.open();
    if (!q.isEmpty())
        return std::nullopt;
    return Recusa{tr("ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !"),
                  Kind::Error, ObjetoCusto};
}

// 12.
std::optional<Recusa> ValidacaoSolicitacao::quantidade()
{
    if (registro().valor("QUANTIDADE").toDouble() > 0)
        return std::nullopt;
    return Recusa{tr("A quantidade deve ser maior ZERO !"), Kind::Error, QStringLiteral("QUANTIDADE")};
}

// 13. The account decides the cost object, and must be a financial one of the company.
std::optional<Recusa> ValidacaoSolicitacao::contaContabil()
{
    if (!m_contexto.unificado() || !m_contexto.classificacaoVisivel)
        return std::nullopt;
    ContaContabil::verificaContaContabil(registro(), m_contexto, registro().valor("CODIGO_EMPENHO").toDouble());
    // The first row of the account query as that rule left it (none: no such account
    // of the company, read as zeros).
    db::Query &conta = *m_contexto.consultas->Q_ContaContabil;
    auto daConta = [&conta](const char *nome) {
        return conta.isEmpty() ? QVariant() : conta.fieldByName(QLatin1String(nome)).value();
    };
    if (daConta("possui_objeto_custo").toDouble() >= 1) {
        Consulta q(SqlValidacaoSolicitacao::objetoCustoDaConta());
        numero(q, "codigo_conta_contabil", daConta("codigo_conta_contabil"));
        numero(q, "objeto", registro().valor("CODIGO_OBJETO_CUSTO_ORCAMENTO"));
        q.open();
        if (q.isEmpty())
            return Recusa{tr("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                          Kind::Error, ObjetoCusto};
    }
    if (daConta("possui_centro_custo").toDouble() == 0 && !registro().nulo("CODIGO_OBJETO_CUSTO_ORCAMENTO")) {
        registro().define("CODIGO_OBJETO_CUSTO_ORCAMENTO", {});
        registro().define("DESC_OBJETO_CUSTO_ORCAMENTO", {});
    }
    if (registro().nulo("CODIGO_EMPENHO"))
        return std::nullopt;
    Consulta q(SqlValidacaoSolicitacao::contaFinanceira());
    numero(q, "codigo_empenho", registro().valor("CODIGO_EMPENHO"));
    numero(q, "codigo_empresa", registro().valor("CODIGO_EMPRESA"));
    q.open();
    if (!q.isEmpty())
        return std::nullopt;
    return Recusa{tr("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro "
                     "de Plano de Contas! "),
                  Kind::Error, Conta};
}

// 14. A stock request is charged to its group's stock account and its warehouse's
// cost object, whatever was typed.
std::optional<Recusa> ValidacaoSolicitacao::classificacaoDoEstoque()
{
    if (registro().valor("TIPO").toDouble() != 1)
        return std::nullopt;
    {
        Consulta q(SqlValidacaoSolicitacao::contaEstoque());
        numero(q, "material", registro().valor("CODIGO_MATERIAL"));
        numero(q, "codigo_empresa", registro().valor("CODIGO_EMPRESA"));
        q.open();
        if (!q.isEmpty()) {
            registro().define("CODIGO_EMPENHO", q.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
            registro().define("DESCRICAO_EMPENHO", q.fieldByName(QStringLiteral("DESCRICAO")).value());
        }
    }
    Consulta q(SqlValidacaoSolicitacao::objetoCustoAlmoxarifado());
    numero(q, "codigo_almoxarifado", registro().valor("CODIGO_ALMOXARIFADO"));
    q.open();
    if (!q.isEmpty()) {
        registro().define("CODIGO_OBJETO_CUSTO_ORCAMENTO", q.fieldByName(QStringLiteral("codigo_objeto_custo")).value());
        registro().define("DESC_OBJETO_CUSTO_ORCAMENTO", q.fieldByName(QStringLiteral("descricao_objeto_custo")).value());
    }
    return std::nullopt;
}

// 15. The account as its editor's check takes it when the focus leaves it.
std::optional<Recusa> ValidacaoSolicitacao::saidaDaConta()
{
    if (registro().texto("CODIGO_EMPENHO").isEmpty())
        return std::nullopt;
    return ContaContabil::verificaConta(registro(), m_contexto);
}

// 16. Nothing is delivered before the batch's date (an empty forecast is earlier than
// any date).
std::optional<Recusa> ValidacaoSolicitacao::dataEntrega()
{
    const QDate previsao = data(registro().valor("PREVISAO_ENTREGA")).date();
    if (previsao.isValid() && (m_dataLote.isNull() || previsao >= data(m_dataLote).date()))
        return std::nullopt;
    return Recusa{tr("A data de solicitação (%1)\rnão pode ser maior do que a\rdata prevista para entrega (%2).")
                      .arg(db::textOf(m_dataLote), comoEditor(previsao)),
                  Kind::Warning, QStringLiteral("PREVISAO_ENTREGA")};
}

// 17.
std::optional<Recusa> ValidacaoSolicitacao::contaInformada()
{
    if (!registro().texto("CODIGO_EMPENHO").isEmpty() || !m_contexto.classificacaoVisivel)
        return std::nullopt;
    return Recusa{ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() != 0
                      ? tr("É necessário informar a Conta contábil!")
                      : tr("É necessário informar o Empenho !"),
                  Kind::Error, Conta};
}

// 18.
std::optional<Recusa> ValidacaoSolicitacao::solicitante()
{
    if (!registro().texto("CODIGO_FUNCIONARIO").isEmpty())
        return std::nullopt;
    return Recusa{tr("Precisa digitar Solicitante !"), Kind::Error, QStringLiteral("CODIGO_FUNCIONARIO")};
}

// 19. The warehouse keeps a stock record of the material.
std::optional<Recusa> ValidacaoSolicitacao::registroEstoque()
{
    Consulta q(SqlValidacaoSolicitacao::registroEstoque());
    numero(q, "CODIGO_ALMOXARIFADO", registro().valor("CODIGO_ALMOXARIFADO"));
    numero(q, "CODIGO_MATERIAL", registro().valor("CODIGO_MATERIAL"));
    q.open();
    if (!q.isEmpty())
        return std::nullopt;
    return Recusa{tr("ATENÇÃO: Almoxarifado não Cadastrado para este Material, Verifique o cadastro de Materiais!"),
                  Kind::Error, Almoxarifado};
}
