/*
 * Runs the attachments tab of a purchase request: lists the files, edits their description and
 * supplier flag in the grid, and adds, deletes or views them. Edits and deletions go through the
 * query's cached updates; its afterPost and afterDelete events lead to GravaAlteracoes, which
 * writes them at once in a transaction. New files bypass the cache: SqlAnexos::grava stores them
 * and Abre reads the list again. Abre must have run for a request before there are rows to work
 * on. Refusals end in RecusaAcao, which shows a message and throws Abort.
 */
#include "AnexosSolicitacao.h"

#include "db/Query.h"
#include "db/UpdateSql.h"
#include "framework/Abort.h"
#include "framework/C_DetailGrid5.h"
#include "framework/Construcao.h"
#include "framework/DBGrid.h"
#include "framework/DataSource.h"
#include "framework/PastaTemporaria.h"
#include "framework/U_QUIRA.h"
#include "framework/UiServices.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using T = AnexosSolicitacao;

// ---- The tab ----

AnexosSolicitacao::AnexosSolicitacao(TF_DetailGridBase *dono, QWidget *pagina) : QObject(dono), m_tela(dono)
{
    // Comes first because the wiring below uses the grid, the buttons and Visualiza1 that it
    // creates.
    criaComponentes(pagina);

    Q_Anexos = tela::cria<db::Query>(dono, "Q_Anexos");
    Q_Anexos->setSql(SqlAnexos::lista());
    // Posts and deletions stay in the query's cache until applyUpdates sends them through the
    // statements of UPD_Anexos. No insert statement is given, since inserting is blocked below.
    Q_Anexos->setCachedUpdates(true);
    UPD_Anexos = tela::cria<db::UpdateSql>(dono, "UPD_Anexos");
    UPD_Anexos->modifySql = SqlAnexos::altera();
    UPD_Anexos->deleteSql = SqlAnexos::exclui();
    Q_Anexos->setUpdateObject(UPD_Anexos);
    UPD_Anexos->setDataSet(Q_Anexos);
    // A file is added by its own statement only: the list never makes a row up.
    Q_Anexos->beforeInsert = [](db::Query &) { throw Abort(); };
    Q_Anexos->afterPost = [this](db::Query &q) { Q_AnexosAfterPost(q); };
    Q_Anexos->afterDelete = [this](db::Query &q) { Q_AnexosAfterDelete(q); };
    DS_Anexos = tela::cria<DataSource>(dono, "DS_Anexos");
    DS_Anexos->setDataSet(Q_Anexos);
    cxGrid5->setDataSource(DS_Anexos);

    tela::aoClicar(B_AdicionaAnexo, this, &T::B_AdicionaAnexoClick);
    tela::aoClicar(B_ExcluiAnexo, this, &T::B_ExcluiAnexoClick);
    tela::aoClicar(B_VisualizaAnexo, this, &T::B_VisualizaAnexoClick);
    // The menu items call the same handlers as the buttons, so the handlers test for themselves
    // whether their button is enabled.
    tela::aoAcionar(dono->Adiciona1, this, &T::B_AdicionaAnexoClick, B_AdicionaAnexo);
    tela::aoAcionar(dono->Exclui1, this, &T::B_ExcluiAnexoClick, B_ExcluiAnexo);
    tela::aoAcionar(Visualiza1, this, &T::B_VisualizaAnexoClick, B_VisualizaAnexo);
    // A click on "Envia p/ Fornecedor" is written at once.
    guard::connect(cxGrid5, &DBGrid::checkToggled, this, [this] { Q_Anexos->post(); });
}

void AnexosSolicitacao::criaComponentes(QWidget *pagina)
{
    pnlCteCad = tela::cria<QFrame>(pagina, "pnlCteCad");
    pnlCteCad->setFixedWidth(29);
    pnlCteCad->setFrameShape(QFrame::NoFrame);
    B_AdicionaAnexo = tela::botao(pnlCteCad, "B_AdicionaAnexo", QStyle::SP_FileDialogNewFolder);
    B_ExcluiAnexo = tela::botao(pnlCteCad, "B_ExcluiAnexo", QStyle::SP_TrashIcon);
    B_VisualizaAnexo = tela::botao(pnlCteCad, "B_VisualizaAnexo", QStyle::SP_FileDialogContentsView);
    B_AdicionaAnexo->setToolTip(QStringLiteral("Adiciona Anexo"));
    B_ExcluiAnexo->setToolTip(QStringLiteral("Exclui Anexo"));
    B_VisualizaAnexo->setToolTip(QStringLiteral("Visualizar Anexo"));
    for (QToolButton *b : {B_AdicionaAnexo, B_ExcluiAnexo, B_VisualizaAnexo})
        b->setFixedSize(28, 28);
    auto *botoes = new QVBoxLayout(pnlCteCad);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->setSpacing(0);
    botoes->addWidget(B_AdicionaAnexo);
    botoes->addWidget(B_ExcluiAnexo);
    botoes->addWidget(B_VisualizaAnexo);
    botoes->addStretch(1);

    DBGrid *g = cxGrid5 = tela::cria<DBGrid>(pagina, "cxGrid5");
    // Adds a column; the last argument decides whether it can be edited. Only the description and
    // the supplier flag can, as the other columns are read-only.
    auto coluna = [g](const char *campo, const QString &titulo, int largura, bool somenteLeitura) {
        GridColumn *c = g->addColumn(QLatin1String(campo), titulo, largura,
                                     QStringLiteral("cxGrid5DBTableView1") + QLatin1String(campo));
        c->setHeaderAlignment(Qt::AlignCenter);
        c->setReadOnly(somenteLeitura);
        return c;
    };
    coluna("OBSERVACAO", QStringLiteral("Descrição"), 290, false);
    coluna("NOME_ARQUIVO", QStringLiteral("Nome Arquivo"), 146, true);
    // A ticked box stands for 1 in the field and an empty one for 0.
    coluna("ENVIAR_FORNECEDOR", QStringLiteral("Envia p/ Fornecedor"), 124, false)->setCheckBox(1.0, 0.0);
    coluna("USUARIO", QStringLiteral("Usuário"), 101, true);
    coluna("DATA", QStringLiteral("Data"), 79, true)->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));

    m_tela->setControlPopupMenu(g, m_tela->PopupMenu2);
    m_tela->Modifica1->setVisible(false);
    Visualiza1 = form5::criaItem(m_tela, m_tela->PopupMenu2, QStringLiteral("Visualiza1"), QKeySequence());
    Visualiza1->setText(QStringLiteral("Visualiza Anexo"));

    auto *l = new QHBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(g, 1);
    l->addWidget(pnlCteCad);
}

void AnexosSolicitacao::Abre(const QVariant &ano, const QVariant &numero)
{
    // Closed before the parameters change, so that open() runs the query again for the new
    // request. A null year or number is bound as 0.
    Q_Anexos->close();
    Q_Anexos->paramByName(QStringLiteral("ano_solicitacao")).setAsFloat(ano.toDouble());
    Q_Anexos->paramByName(QStringLiteral("numero_solicitacao")).setAsFloat(numero.toDouble());
    Q_Anexos->open();
}

void AnexosSolicitacao::GravaPendente()
{
    // Text still in the cell editor has to reach the record first, otherwise the comparison below
    // would miss it.
    cxGrid5->commitEditor();
    if (Q_Anexos->state() != db::Query::State::Edit)
        return;
    // A row only looked at is not written again.
    if (RegistroAlterado(Q_Anexos))
        Q_Anexos->post();
    else
        Q_Anexos->cancel();
}

// Does not return: the exception stops the caller, so code after a call to it may rely on the
// refused case being over.
void AnexosSolicitacao::RecusaAcao(const Recusa &recusa)
{
    UiServices::instance().message(recusa.mensagem, recusa.tipo, m_tela);
    throw Abort();
}

// The id of the current row, or a null value when the list is closed or empty. Deleting and
// viewing test for null before they touch a row.
QVariant AnexosSolicitacao::AnexoAtual() const
{
    if (!Q_Anexos->active() || Q_Anexos->isEmpty())
        return {};
    return Q_Anexos->fieldByName(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS")).value();
}

// ---- Saving the list ----

void AnexosSolicitacao::Q_AnexosAfterPost(db::Query &) { GravaAlteracoes(); }

void AnexosSolicitacao::Q_AnexosAfterDelete(db::Query &) { GravaAlteracoes(); }

// Sends the cached changes to the database as one unit. On failure the cache is dropped and the
// exception goes on to whoever posted or deleted.
void AnexosSolicitacao::GravaAlteracoes()
{
    db::Query &q = *Q_Anexos;
    try {
        db::Transaction transacao(*q.database());
        q.applyUpdates();
        // The cache is marked as written only once the commit has taken place, so a failed commit
        // can still be undone in the list. The guarded pointer turns the callback into a no-op if
        // the query has been destroyed by then.
        transacao.whenCommitted([t = QPointer<db::Query>(&q)] {
            if (t)
                t->commitUpdates();
        });
        transacao.commit();
    } catch (...) {
        // The list shows again what the database holds as far as this screen knows it;
        // the message says what happened.
        q.cancelUpdates();
        throw;
    }
}

// ---- Add ----

void AnexosSolicitacao::B_AdicionaAnexoClick(QObject *)
{
    if (!B_AdicionaAnexo->isEnabled() || !m_tela->MainTable)
        return;
    // A description being typed is written before anything else.
    cxGrid5->commitEditor();
    if (Q_Anexos->active())
        Q_Anexos->checkBrowseMode();
    db::Query &solicitacao = *m_tela->MainTable;
    // A request still being inserted or edited is saved before the file is chosen, as the
    // attachment is stored under its year and number. An exception from saving stops the whole
    // action.
    if (solicitacao.state() == db::Query::State::Insert || solicitacao.state() == db::Query::State::Edit) {
        m_tela->Grava();
        m_tela->Altera();
    }
    // Read after the save, so that a key value changed while saving is the one used.
    const QVariant ano = solicitacao.fieldByName(QStringLiteral("ANO_SOLICITACAO")).value();
    const QVariant numero = solicitacao.fieldByName(QStringLiteral("NUMERO_SOLICITACAO")).value();

    // Stays null when the dialog is cancelled or the file yields no content. The list is then
    // still read again, but no row is searched for.
    QVariant novo;
    const QString caminho = UiServices::instance().openFileName(m_tela, QString(), QString());
    if (!caminho.trimmed().isEmpty()) {
        const ArquivoAnexo::Leitura lido = ArquivoAnexo::le(caminho);
        // A refusal carries its own message and ends here. With neither refusal nor content,
        // nothing is stored.
        if (lido.recusa)
            RecusaAcao(*lido.recusa);
        // Only the file name is stored, without its folder: "C:/docs/nota.pdf" is kept as
        // "nota.pdf".
        if (lido.conteudo)
            novo = SqlAnexos::grava(ano, numero, QFileInfo(caminho).fileName(), *lido.conteudo);
    }
    // The list again, on the new attachment, its description ready to be typed.
    Abre(ano, numero);
    if (!novo.isNull())
        Q_Anexos->locate(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS"), novo);
    if (!Q_Anexos->isEmpty()) {
        cxGrid5->setCurrentColumn(QStringLiteral("OBSERVACAO"));
        // Focus moves only when the grid is on screen.
        if (cxGrid5->isVisible())
            cxGrid5->setFocus(Qt::OtherFocusReason);
    }
}

// ---- Delete ----

void AnexosSolicitacao::B_ExcluiAnexoClick(QObject *)
{
    if (!B_ExcluiAnexo->isEnabled() || AnexoAtual().isNull())
        return;
    // Any answer other than Yes leaves the row alone.
    if (UiServices::instance().confirm(tr("Deseja excluir o arquivo?"), UiServices::Buttons::YesNo,
                                       UiServices::Kind::Confirmation, m_tela)
        != UiServices::mrYes)
        return;
    // Deleting fires Q_AnexosAfterDelete, which writes the deletion at once; if that fails,
    // cancelUpdates drops it from the cache.
    Q_Anexos->deleteRecord();
}

// ---- View ----

void AnexosSolicitacao::B_VisualizaAnexoClick(QObject *)
{
    const QVariant anexo = AnexoAtual();
    if (!B_VisualizaAnexo->isEnabled() || anexo.isNull())
        return;
    const QString nome = PastaTemporaria::nomeSimples(Q_Anexos->fieldByName(QStringLiteral("NOME_ARQUIVO")).asString());
    // The content is fetched by id only when it is wanted. The lambda limits the hourglass to this
    // read, so the normal cursor is back before any message or dialog appears.
    const db::Result lido = [this, &anexo] {
        BusyCursor ampulheta;
        return SqlAnexos::leConteudo(*Q_Anexos->database(), anexo);
    }();
    // The list may be older than the database: a row deleted elsewhere still shows here but
    // returns no rows. RecusaAcao throws, so the read of row 0 below always has a row.
    if (lido.rows() == 0)
        RecusaAcao({tr("O anexo \"%1\" não existe mais: outro usuário o excluiu. Feche a tela e abra novamente.").arg(nome),
                    UiServices::Kind::Warning, QString()});
    const QByteArray conteudo = lido.rawValue(0, 0);
    // The file's name alone decides between opening and saving; the content is not looked at.
    if (!ArquivoAnexo::abreComVisualizador(nome)) {
        UiServices::instance().message(
            tr("O arquivo \"%1\" não é um documento nem uma imagem e não será aberto aqui, pois poderia executar um "
               "programa. Escolha onde salvá-lo.")
                .arg(nome),
            UiServices::Kind::Information, m_tela);
        Salva(nome, conteudo);
        return;
    }
    // The viewer gets a copy on disk, so changes made there do not reach the stored attachment.
    const QString copia = PastaTemporaria::grava(nome, conteudo);
    if (!UiServices::instance().shellOpen(copia))
        RecusaAcao({tr("Não há no computador um programa para abrir o arquivo \"%1\".").arg(nome),
                    UiServices::Kind::Warning, QString()});
}

void AnexosSolicitacao::Salva(const QString &nome, const QByteArray &conteudo)
{
    const QString destino = UiServices::instance().saveFileName(m_tela, tr("Salvar anexo"), nome);
    // An empty name means the user cancelled, which ends quietly without a message.
    if (destino.isEmpty())
        return;
    // A failed write comes back as a refusal with its text and kind; no value means the file was
    // saved.
    if (auto recusa = ArquivoAnexo::salva(destino, conteudo))
        RecusaAcao(*recusa);
}
