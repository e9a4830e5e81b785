#include "ValidacaoSolicitacao.h"

#include "RegraAlcada.h"
#include "SqlSolicitacaoLote.h"
#include "SqlValidacaoSolicitacao.h"
#include "U_Detalhe_Solicitacao_Compra_Usuario.h"

#include "db/Error.h"
#include "db/Query.h"
#include "db/Values.h"
#include "framework/Abort.h"
#include "framework/DBControls.h"
#include "framework/U_QUIRA.h"

#include <QGroupBox>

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

} // namespace

ValidacaoSolicitacao::ValidacaoSolicitacao(db::Query *lote, Entrada *entrada, std::function<bool(double)> bloqueado)
    : m_lote(lote), m_entrada(entrada), m_bloqueado(std::move(bloqueado))
{
}

db::Field &ValidacaoSolicitacao::campo(const char *nome) const { return m_solicitacao->fieldByName(QLatin1String(nome)); }

QVariant ValidacaoSolicitacao::valor(const char *nome) const { return campo(nome).value(); }

void ValidacaoSolicitacao::abreDoMaterial(db::Query &q) const
{
    numero(q, "material", valor("CODIGO_MATERIAL"));
    q.open();
}

void ValidacaoSolicitacao::define(const char *nome, const QVariant &v)
{
    db::Field *f = m_solicitacao->findField(QLatin1String(nome));
    if (!f)
        return; // a column this request query does not have
    const bool vazio = v.isNull() || db::textOf(v).isEmpty();
    if (f->isNull() == vazio && f->asString() == db::textOf(v))
        return;
    f->setValue(v);
}

void ValidacaoSolicitacao::recusa(const QString &mensagem, Kind tipo, QWidget *foco)
{
    UiServices::instance().message(mensagem, tipo, m_entrada);
    if (foco && m_entrada && m_entrada->podeFocar(foco))
        foco->setFocus(Qt::OtherFocusReason);
    throw Abort();
}

void ValidacaoSolicitacao::Executa(db::Query &solicitacao)
{
    // The checks read what the entry screen shows of this very request.
    if (!m_lote || !m_entrada || m_entrada->MainTable != &solicitacao)
        throw db::UserError(tr("A solicitação só pode ser gravada pela tela \"Detalhe Solicitação de Compra\" aberta nela. "
                               "Feche a tela e abra a solicitação novamente pelo lote."),
                            QStringLiteral("Q_SolicitacaoCompraBeforePost: no request entry screen shows the request"));
    m_solicitacao = &solicitacao;

    RegraAlcada regra(m_entrada);
    regra.Verifica(solicitacao);                              // 1
    if (m_entrada->Utiliza_Baixa_Solicit_Compra == 1)
        materialNoAlmoxarifado();                             // 2
    materialBloqueado();                                      // 3
    materialPermitido();                                      // 4
    tipoDoMaterial();                                         // 5
    unidade();                                                // 6
    liberacaoCompra();                                        // 7
    grupoAtivo();                                             // 8
    const Aprovacao aprovada = aprovacao();                   // 9: written once everything passed
    objetoCustoDaConta();                                     // 10
    objetoCustoDoUsuario();                                   // 11
    quantidade();                                             // 12
    contaContabil();                                          // 13
    classificacaoDoEstoque();                                 // 14
    saidaDaConta();                                           // 15
    dataEntrega();                                            // 16
    contaInformada();                                         // 17
    solicitante();                                            // 18
    registroEstoque();                                        // 19
    // The cost object the request is stored with may not be the one step 1 checked.
    regra.VerificaNovamente(solicitacao);

    define("APROVADO", aprovada.aprovado);
    define("DATA_APROVACAO", aprovada.data);
    define("AUTORIZANTE", aprovada.autorizante);
}

// 2. The warehouse stocks the material, and the user may request it.
void ValidacaoSolicitacao::materialNoAlmoxarifado()
{
    Consulta q(SqlValidacaoSolicitacao::materialNoAlmoxarifado(valor("TIPO").toDouble() == 1));
    numero(q, "COD_MATERIAL", valor("CODIGO_MATERIAL"));
    numero(q, "codigo_almoxarifado", valor("CODIGO_ALMOXARIFADO"));
    q.open();
    if (q.isEmpty())
        recusa(tr("Material não pertence ao almoxarifado informado, verifique!"), Kind::Information, m_entrada->DBEdit13);
}

// 3.
void ValidacaoSolicitacao::materialBloqueado()
{
    if (m_bloqueado && m_bloqueado(valor("CODIGO_MATERIAL").toDouble()))
        recusa(tr("Não é possível realizar esta operação com um material bloqueado !"), Kind::Error, m_entrada->DBEdit13);
}

// 4. The user may request the material, and its group is active.
void ValidacaoSolicitacao::materialPermitido()
{
    Consulta q(SqlValidacaoSolicitacao::materialPermitido());
    abreDoMaterial(q);
    if (q.isEmpty())
        recusa(tr("Material inexistente ou não permitido!"), Kind::Error, m_entrada->DBEdit13);
    m_familia = q.fieldByName(QStringLiteral("CODIGO_FAMILIA")).asString();
    m_nomeFamilia = q.fieldByName(QStringLiteral("FAMILIA")).asString();
    m_grupo = q.fieldByName(QStringLiteral("CODIGO_GRUPO")).asString();
    m_nomeGrupo = q.fieldByName(QStringLiteral("GRUPO")).asString();
    if (q.fieldByName(QStringLiteral("GRUPO_ATIVO")).asFloat() == 0)
        recusaGrupoDesativado();
}

void ValidacaoSolicitacao::recusaGrupoDesativado()
{
    recusa(tr("Não será possível comprar este material, pois o grupo do mesmo está desativado! \r(FAMILIA = %1 - %2; "
              "GRUPO = %3 - %4)")
               .arg(m_familia, m_nomeFamilia, m_grupo, m_nomeGrupo),
           Kind::Error, m_entrada->DBEdit13);
}

// 5. A direct-application material is no stock request.
void ValidacaoSolicitacao::tipoDoMaterial()
{
    Consulta q(SqlValidacaoSolicitacao::aplicacaoDireta());
    abreDoMaterial(q);
    if (q.fieldByName(QStringLiteral("aplicacao_direta")).asFloat() == 1 && valor("TIPO").toDouble() == 1)
        recusa(tr("Material imcompatível com o tipo de solicitação\rPara o tipo de soliticação:\r1) ESTOQUE: somente serão "
                  "aceitos materiais de estoque\r2) APLICAÇÃO DIRETA: Aceita materiais de estoque e materiais de aplicação "
                  "direta"),
               Kind::Error, m_entrada->DBEdit13);
}

// 6. The unit of the request is the material's default conversion.
void ValidacaoSolicitacao::unidade()
{
    Consulta q(SqlValidacaoSolicitacao::unidadePadrao());
    abreDoMaterial(q);
    if (q.isEmpty())
        recusa(tr("ATENÇÃO: Este material não possui uma unidade conversão default !"), Kind::Error, m_entrada->DBEdit13);
    define("CODIGO_UNIDADE_MEDIDA", q.fieldByName(QStringLiteral("unidade_medida")).value());
}

// 7. The material is released for purchase and its identification allows buying it.
void ValidacaoSolicitacao::liberacaoCompra()
{
    Consulta q(SqlValidacaoSolicitacao::liberacaoCompra());
    abreDoMaterial(q);
    m_confirmaCompra = q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("CONFIRMA_COMPRA")).asInteger();
    m_dataAprovacao = q.fieldByName(QStringLiteral("Data_Aprovacao")).asDateTime();
    if (q.isEmpty() || q.fieldByName(QStringLiteral("Data_visto")).isNull())
        recusa(tr("ATENÇÃO: Este material não está liberado para compra.\rPor favor entre em contato com o Departamento "
                  "de Compras."),
               Kind::Error, m_entrada->DBEdit13);
    if (q.fieldByName(QStringLiteral("EFETUA_COMPRA")).asFloat() == 0)
        recusa(tr("ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! "),
               Kind::Error, m_entrada->DBEdit13);
}

// 8. The group is still active.
void ValidacaoSolicitacao::grupoAtivo()
{
    Consulta q(SqlValidacaoSolicitacao::grupoAtivo());
    abreDoMaterial(q);
    if (q.isEmpty())
        recusaGrupoDesativado();
}

// 9. A stored request keeps the code it is stored with. A new one, or one whose insert
// has not reached the database yet, takes the code its material gives now, whatever an
// earlier refused or failed save left in the record: so a material changed after such
// a save can never keep an approval that only the former material allowed.
ValidacaoSolicitacao::Aprovacao ValidacaoSolicitacao::aprovacao()
{
    const db::Query &s = *m_solicitacao;
    const bool gravada = s.state() == db::Query::State::Edit && s.rowStatus() != db::Query::RowStatus::Inserted;
    if (gravada) {
        const QVariant codigo = campo("APROVADO").oldValue();
        if (!db::textOf(codigo).trimmed().isEmpty())
            return {codigo, campo("DATA_APROVACAO").oldValue(), campo("AUTORIZANTE").oldValue()};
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
void ValidacaoSolicitacao::objetoCustoDaConta()
{
    if (m_entrada->plano_contas_unificado != 1 || !m_entrada->ClassificacaoVisivel())
        return;
    Consulta q(SqlValidacaoSolicitacao::contaExigeObjetoCusto());
    numero(q, "codigo_empenho", valor("CODIGO_EMPENHO"));
    numero(q, "codigo_empresa", valor("CODIGO_EMPRESA"));
    q.open();
    if (q.isEmpty() || q.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat() != 1
        || !campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").isNull())
        return;
    Consulta funcionario(SqlSolicitacaoLote::funcionario());
    funcionario.setObjectName(QStringLiteral("Q_Funcionario"));
    funcionario.paramByName(QStringLiteral("username")).setAsString(UsuarioBanco());
    funcionario.open();
    const QVariant objeto = funcionario.fieldByName(QStringLiteral("codigo_objeto_custo")).value();
    if (!funcionario.isEmpty() && objeto.isNull())
        recusa(tr("ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!"), Kind::Error,
               m_entrada->DBEdit12);
    define("CODIGO_OBJETO_CUSTO_ORCAMENTO", objeto);
    define("DESC_OBJETO_CUSTO_ORCAMENTO",
           objeto.isNull() ? QVariant()
                           : BuscaValor(QStringLiteral("QUIRA_GER.OBJETO_CUSTO"), QStringLiteral("descricao"),
                                        QStringLiteral("codigo_objeto_custo"), QString(), objeto));
}

// 11. The cost object is one the user may charge.
void ValidacaoSolicitacao::objetoCustoDoUsuario()
{
    if (campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").isNull() || !m_entrada->ClassificacaoVisivel())
        return;
    Consulta q(SqlValidacaoSolicitacao::objetoCustoDoUsuario());
    q.paramByName(QStringLiteral("username")).setAsString(UsuarioBanco());
    numero(q, "objeto", valor("CODIGO_OBJETO_CUSTO_ORCAMENTO"));
    q.open();
    if (q.isEmpty())
        recusa(tr("ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !"), Kind::Error,
               m_entrada->DBEdit12);
}

// 12.
void ValidacaoSolicitacao::quantidade()
{
    if (!(campo("QUANTIDADE").asFloat() > 0))
        recusa(tr("A quantidade deve ser maior ZERO !"), Kind::Error, m_entrada->DBEdit3);
}

// 13. The account decides the cost object, and must be a financial one of the company.
void ValidacaoSolicitacao::contaContabil()
{
    if (m_entrada->plano_contas_unificado != 1 || !m_entrada->ClassificacaoVisivel())
        return;
    m_entrada->verifica_conta_contabil(valor("CODIGO_EMPENHO").toDouble());
    // The first row of the account query as the entry screen left it (none: no such
    // account of the company, read as zeros).
    db::Query &conta = *m_entrada->Q_ContaContabil;
    auto daConta = [&conta](const char *nome) {
        return conta.isEmpty() ? QVariant() : conta.fieldByName(QLatin1String(nome)).value();
    };
    if (daConta("possui_objeto_custo").toDouble() >= 1) {
        Consulta q(SqlValidacaoSolicitacao::objetoCustoDaConta());
        numero(q, "codigo_conta_contabil", daConta("codigo_conta_contabil"));
        numero(q, "objeto", valor("CODIGO_OBJETO_CUSTO_ORCAMENTO"));
        q.open();
        if (q.isEmpty())
            recusa(tr("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), Kind::Error,
                   m_entrada->DBEdit12);
    }
    if (daConta("possui_centro_custo").toDouble() == 0 && !campo("CODIGO_OBJETO_CUSTO_ORCAMENTO").isNull()) {
        define("CODIGO_OBJETO_CUSTO_ORCAMENTO", {});
        define("DESC_OBJETO_CUSTO_ORCAMENTO", {});
    }
    if (campo("CODIGO_EMPENHO").isNull())
        return;
    Consulta q(SqlValidacaoSolicitacao::contaFinanceira());
    numero(q, "codigo_empenho", valor("CODIGO_EMPENHO"));
    numero(q, "codigo_empresa", valor("CODIGO_EMPRESA"));
    q.open();
    if (q.isEmpty())
        recusa(tr("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
                  "Plano de Contas! "),
               Kind::Error, m_entrada->DBEdit14);
}

// 14. A stock request is charged to its group's stock account and its warehouse's
// cost object, whatever was typed.
void ValidacaoSolicitacao::classificacaoDoEstoque()
{
    if (valor("TIPO").toDouble() != 1)
        return;
    {
        Consulta q(SqlValidacaoSolicitacao::contaEstoque());
        numero(q, "material", valor("CODIGO_MATERIAL"));
        numero(q, "codigo_empresa", valor("CODIGO_EMPRESA"));
        q.open();
        if (!q.isEmpty()) {
            define("CODIGO_EMPENHO", q.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
            define("DESCRICAO_EMPENHO", q.fieldByName(QStringLiteral("DESCRICAO")).value());
        }
    }
    Consulta q(SqlValidacaoSolicitacao::objetoCustoAlmoxarifado());
    numero(q, "codigo_almoxarifado", valor("CODIGO_ALMOXARIFADO"));
    q.open();
    if (q.isEmpty())
        return;
    define("CODIGO_OBJETO_CUSTO_ORCAMENTO", q.fieldByName(QStringLiteral("codigo_objeto_custo")).value());
    define("DESC_OBJETO_CUSTO_ORCAMENTO", q.fieldByName(QStringLiteral("descricao_objeto_custo")).value());
}

// 15. The account as its editor checks it when the focus leaves it.
void ValidacaoSolicitacao::saidaDaConta()
{
    if (!m_entrada->DBEdit14->text().isEmpty())
        m_entrada->DBEdit14Exit(m_entrada->DBEdit14);
}

// 16. Nothing is delivered before the batch's date (an empty forecast is earlier than
// any date).
void ValidacaoSolicitacao::dataEntrega()
{
    const QDate previsao = m_entrada->AdrockDBDateTimeEdit2->date();
    const db::Field &data = m_lote->fieldByName(QStringLiteral("DATA_SOLICITACAO"));
    if (previsao.isValid() && (data.isNull() || previsao >= data.asDateTime().date()))
        return;
    recusa(tr("A data de solicitação (%1)\rnão pode ser maior do que a\rdata prevista para entrega (%2).")
               .arg(data.asString(), m_entrada->AdrockDBDateTimeEdit2->text()),
           Kind::Warning, m_entrada->AdrockDBDateTimeEdit2);
}

// 17.
void ValidacaoSolicitacao::contaInformada()
{
    if (!m_entrada->DBEdit14->text().isEmpty() || !m_entrada->ClassificacaoVisivel())
        return;
    recusa(ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() != 0
               ? tr("É necessário informar a Conta contábil!")
               : tr("É necessário informar o Empenho !"),
           Kind::Error, m_entrada->DBEdit14);
}

// 18.
void ValidacaoSolicitacao::solicitante()
{
    if (m_entrada->DBEdit11->text().isEmpty())
        recusa(tr("Precisa digitar Solicitante !"), Kind::Error, m_entrada->DBEdit11);
}

// 19. The warehouse keeps a stock record of the material.
void ValidacaoSolicitacao::registroEstoque()
{
    Consulta q(SqlValidacaoSolicitacao::registroEstoque());
    numero(q, "CODIGO_ALMOXARIFADO", valor("CODIGO_ALMOXARIFADO"));
    numero(q, "CODIGO_MATERIAL", valor("CODIGO_MATERIAL"));
    q.open();
    if (q.isEmpty())
        recusa(tr("ATENÇÃO: Almoxarifado não Cadastrado para este Material, Verifique o cadastro de Materiais!"),
               Kind::Error, m_entrada->DBEdit13);
}
