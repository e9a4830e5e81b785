#include "AnexosSolicitacao.h"

#include "db/Error.h"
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

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using T = AnexosSolicitacao;

namespace {

qint64 &limite()
{
    static qint64 bytes = 200ll * 1024 * 1024;
    return bytes;
}

// Documents and images: types whose programs show them and run nothing of theirs.
const QSet<QString> &tiposVisualizaveis()
{
    static const QSet<QString> tipos{
        // documents
        QStringLiteral("pdf"), QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("rtf"),
        QStringLiteral("odt"), QStringLiteral("ods"), QStringLiteral("odp"), QStringLiteral("doc"),
        QStringLiteral("docx"), QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("ppt"),
        QStringLiteral("pptx"),
        // images
        QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
        QStringLiteral("bmp"), QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("webp")};
    return tipos;
}

QString erroDoSistema(int codigo) { return QString::fromLocal8Bit(std::strerror(codigo)); }

// A size in megabytes as the user reads it: "200", "12,5".
QString megabytes(qint64 bytes)
{
    constexpr qint64 mb = 1024 * 1024;
    if (bytes % mb == 0)
        return QString::number(bytes / mb);
    return QString::number(double(bytes) / double(mb), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

qint64 AnexosSolicitacao::tamanhoMaximo() { return limite(); }

void AnexosSolicitacao::setTamanhoMaximo(qint64 bytes)
{
    if (bytes > 0)
        limite() = bytes;
}

bool AnexosSolicitacao::abreComVisualizador(const QString &nomeArquivo)
{
    const QFileInfo nome(PastaTemporaria::nomeSimples(nomeArquivo));
    // ".bashrc" has no type, only a name.
    if (nome.completeBaseName().isEmpty())
        return false;
    return tiposVisualizaveis().contains(nome.suffix().toLower());
}

// ---- Statements ----

QStringList AnexosSolicitacao::sqlLista()
{
    // The content stays in the database until a document is viewed.
    return {QStringLiteral("SELECT a.id_solicitacao_compra_anexos,"),
            QStringLiteral("       a.ano_solicitacao,"),
            QStringLiteral("       a.numero_solicitacao,"),
            QStringLiteral("       a.nome_arquivo,"),
            QStringLiteral("       a.observacao,"),
            QStringLiteral("       a.enviar_fornecedor,"),
            QStringLiteral("       a.usuario,"),
            QStringLiteral("       a.data,"),
            QStringLiteral("       a.versao_registro"),
            QStringLiteral("  FROM quira_mat.solicitacao_compra_anexos a"),
            QStringLiteral(" WHERE a.ano_solicitacao    = :ano_solicitacao"),
            QStringLiteral("   AND a.numero_solicitacao = :numero_solicitacao"),
            QStringLiteral(" ORDER BY a.id_solicitacao_compra_anexos")};
}

QStringList AnexosSolicitacao::sqlInsere()
{
    return {QStringLiteral("insert into QUIRA_MAT.SOLICITACAO_COMPRA_ANEXOS "),
            QStringLiteral("(id_solicitacao_compra_anexos,"),
            QStringLiteral(" ano_solicitacao, "),
            QStringLiteral(" numero_solicitacao, "),
            QStringLiteral(" nome_arquivo, "),
            QStringLiteral(" anexo, "),
            QStringLiteral(" enviar_fornecedor, "),
            QStringLiteral(" usuario, "),
            QStringLiteral(" data) "),
            QStringLiteral("values "),
            QStringLiteral("(:id_solicitacao_compra_anexos,"),
            QStringLiteral(" :ano_solicitacao, "),
            QStringLiteral(" :numero_solicitacao, "),
            QStringLiteral(" :nome_arquivo, "),
            QStringLiteral(" :anexo, "),
            QStringLiteral(" :enviar_fornecedor, "),
            QStringLiteral(" :usuario, "),
            QStringLiteral(" :data) ")};
}

QString AnexosSolicitacao::sqlConteudo()
{
    return QStringLiteral("SELECT a.anexo FROM quira_mat.solicitacao_compra_anexos a"
                          " WHERE a.id_solicitacao_compra_anexos = $1");
}

// ---- The tab ----

AnexosSolicitacao::AnexosSolicitacao(TF_DetailGridBase *dono, QWidget *pagina) : QObject(dono), m_tela(dono)
{
    criaComponentes(pagina);

    Q_Anexos = tela::cria<db::Query>(dono, "Q_Anexos");
    Q_Anexos->setSql(sqlLista());
    Q_Anexos->setCachedUpdates(true);
    UPD_Anexos = tela::cria<db::UpdateSql>(dono, "UPD_Anexos");
    // Only the description and the send flag ever change, and only on the row the user saw.
    UPD_Anexos->modifySql = QStringList{QStringLiteral("update quira_mat.solicitacao_compra_anexos"),
                                        QStringLiteral("set"),
                                        QStringLiteral("  OBSERVACAO = :OBSERVACAO,"),
                                        QStringLiteral("  ENVIAR_FORNECEDOR = :ENVIAR_FORNECEDOR"),
                                        QStringLiteral("where"),
                                        QStringLiteral("  ID_SOLICITACAO_COMPRA_ANEXOS = "),
                                        QStringLiteral(":OLD_ID_SOLICITACAO_COMPRA_ANEXOS"),
                                        QStringLiteral("  AND VERSAO_REGISTRO = :OLD_VERSAO_REGISTRO"),
                                        QStringLiteral("RETURNING VERSAO_REGISTRO")};
    UPD_Anexos->deleteSql = QStringList{QStringLiteral("delete from quira_mat.solicitacao_compra_anexos"),
                                        QStringLiteral("where"),
                                        QStringLiteral("  ID_SOLICITACAO_COMPRA_ANEXOS = "),
                                        QStringLiteral(":OLD_ID_SOLICITACAO_COMPRA_ANEXOS"),
                                        QStringLiteral("  AND VERSAO_REGISTRO = :OLD_VERSAO_REGISTRO")};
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
    auto coluna = [g](const char *campo, const QString &titulo, int largura, bool somenteLeitura) {
        GridColumn *c = g->addColumn(QLatin1String(campo), titulo, largura,
                                     QStringLiteral("cxGrid5DBTableView1") + QLatin1String(campo));
        c->setHeaderAlignment(Qt::AlignCenter);
        c->setReadOnly(somenteLeitura);
        return c;
    };
    coluna("OBSERVACAO", QStringLiteral("Descrição"), 290, false);
    coluna("NOME_ARQUIVO", QStringLiteral("Nome Arquivo"), 146, true);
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
    Q_Anexos->close();
    Q_Anexos->paramByName(QStringLiteral("ano_solicitacao")).setAsFloat(ano.toDouble());
    Q_Anexos->paramByName(QStringLiteral("numero_solicitacao")).setAsFloat(numero.toDouble());
    Q_Anexos->open();
}

void AnexosSolicitacao::GravaPendente()
{
    cxGrid5->commitEditor();
    if (Q_Anexos->state() != db::Query::State::Edit)
        return;
    // A row only looked at is not written again.
    if (RegistroAlterado(Q_Anexos))
        Q_Anexos->post();
    else
        Q_Anexos->cancel();
}

void AnexosSolicitacao::Recusa(const QString &mensagem)
{
    UiServices::instance().message(mensagem, UiServices::Kind::Warning, m_tela);
    throw Abort();
}

// ---- Saving the list ----

void AnexosSolicitacao::Q_AnexosAfterPost(db::Query &) { GravaAlteracoes(); }

void AnexosSolicitacao::Q_AnexosAfterDelete(db::Query &) { GravaAlteracoes(); }

void AnexosSolicitacao::GravaAlteracoes()
{
    db::Query &q = *Q_Anexos;
    try {
        db::Transaction transacao(*q.database());
        q.applyUpdates();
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
    if (solicitacao.state() == db::Query::State::Insert || solicitacao.state() == db::Query::State::Edit) {
        m_tela->Grava();
        m_tela->Altera();
    }
    const QVariant ano = solicitacao.fieldByName(QStringLiteral("ANO_SOLICITACAO")).value();
    const QVariant numero = solicitacao.fieldByName(QStringLiteral("NUMERO_SOLICITACAO")).value();

    QVariant novo;
    const QString caminho = UiServices::instance().openFileName(m_tela, QString(), QString());
    if (!caminho.trimmed().isEmpty()) {
        if (const std::optional<QByteArray> conteudo = LeArquivo(caminho)) {
            db::Query q;
            q.setSql(sqlInsere());
            novo = ProximoSequencial(QStringLiteral("QUIRA_MAT.SQ_SOLICITACAO_COMPRA_ANEXOS"));
            q.paramByName(QStringLiteral("id_solicitacao_compra_anexos")).setAsFloat(novo.toDouble());
            q.paramByName(QStringLiteral("ano_solicitacao")).setAsFloat(ano.toDouble());
            q.paramByName(QStringLiteral("numero_solicitacao")).setAsFloat(numero.toDouble());
            q.paramByName(QStringLiteral("anexo")).setAsBlob(*conteudo);
            q.paramByName(QStringLiteral("enviar_fornecedor")).setAsFloat(1);
            q.paramByName(QStringLiteral("nome_arquivo")).setAsString(QFileInfo(caminho).fileName());
            q.paramByName(QStringLiteral("usuario")).setAsString(UsuarioBanco());
            q.paramByName(QStringLiteral("data")).setAsDateTime(QDateTime(DataServidor().date(), QTime(0, 0)));
            q.execSql();
        }
    }
    // The list again, on the new attachment, its description ready to be typed.
    Abre(ano, numero);
    if (!novo.isNull())
        Q_Anexos->locate(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS"), novo);
    if (!Q_Anexos->isEmpty()) {
        cxGrid5->setCurrentColumn(QStringLiteral("OBSERVACAO"));
        if (cxGrid5->isVisible())
            cxGrid5->setFocus(Qt::OtherFocusReason);
    }
}

std::optional<QByteArray> AnexosSolicitacao::LeArquivo(const QString &caminho)
{
    const QString nome = QFileInfo(caminho).fileName();
    // Opening never waits: a named pipe with no writer is refused below, not waited on.
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt; // nothing to attach
        Recusa(tr("Não foi possível ler o arquivo \"%1\": %2.").arg(nome, erroDoSistema(errno)));
    }
    QFile arquivo;
    if (!arquivo.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Recusa(tr("Não foi possível ler o arquivo \"%1\": %2.").arg(nome, arquivo.errorString()));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        Recusa(tr("Não foi possível ler o arquivo \"%1\": %2.").arg(nome, erroDoSistema(errno)));
    if (!S_ISREG(st.st_mode))
        Recusa(tr("\"%1\" não é um arquivo comum (é uma pasta, um dispositivo ou um canal) e não pode ser anexado.")
                   .arg(nome));
    if (st.st_size > tamanhoMaximo())
        Recusa(tr("O arquivo \"%1\" tem %2 MB: o tamanho máximo de um anexo é %3 MB.")
                   .arg(nome, megabytes(st.st_size), megabytes(tamanhoMaximo())));

    // Read up to its size and one byte more: a file that grows meanwhile is not taken.
    QByteArray dados(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype lidos = 0;
    for (qint64 r; lidos < dados.size() && (r = arquivo.read(dados.data() + lidos, dados.size() - lidos)) > 0;)
        lidos += r;
    char extra;
    if (arquivo.error() != QFileDevice::NoError)
        Recusa(tr("Não foi possível ler o arquivo \"%1\": %2.").arg(nome, arquivo.errorString()));
    if (lidos == dados.size() && arquivo.read(&extra, 1) > 0)
        Recusa(tr("O arquivo \"%1\" mudou enquanto era lido. Tente novamente.").arg(nome));
    dados.truncate(lidos);
    if (dados.isNull())
        dados = QByteArray("");
    return dados;
}

// ---- Delete ----

void AnexosSolicitacao::B_ExcluiAnexoClick(QObject *)
{
    if (!B_ExcluiAnexo->isEnabled() || !Q_Anexos->active() || Q_Anexos->isEmpty()
        || Q_Anexos->fieldByName(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS")).isNull())
        return;
    if (UiServices::instance().confirm(tr("Deseja excluir o arquivo?"), UiServices::Buttons::YesNo,
                                       UiServices::Kind::Confirmation, m_tela)
        != UiServices::mrYes)
        return;
    Q_Anexos->deleteRecord();
}

// ---- View ----

db::Result AnexosSolicitacao::Conteudo()
{
    const QVariant id = Q_Anexos->fieldByName(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS")).value();
    return Q_Anexos->database()->execBinary(sqlConteudo(), {{id, db::FieldType::Float}});
}

void AnexosSolicitacao::B_VisualizaAnexoClick(QObject *)
{
    if (!B_VisualizaAnexo->isEnabled() || !Q_Anexos->active() || Q_Anexos->isEmpty()
        || Q_Anexos->fieldByName(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS")).isNull())
        return;
    const QString nome = PastaTemporaria::nomeSimples(Q_Anexos->fieldByName(QStringLiteral("NOME_ARQUIVO")).asString());
    const db::Result lido = [this] {
        BusyCursor ampulheta;
        return Conteudo();
    }();
    if (lido.rows() == 0)
        Recusa(tr("O anexo \"%1\" não existe mais: outro usuário o excluiu. Feche a tela e abra novamente.").arg(nome));
    const QByteArray conteudo = lido.rawValue(0, 0);
    if (!abreComVisualizador(nome)) {
        UiServices::instance().message(
            tr("O arquivo \"%1\" não é um documento nem uma imagem e não será aberto aqui, pois poderia executar um "
               "programa. Escolha onde salvá-lo.")
                .arg(nome),
            UiServices::Kind::Information, m_tela);
        Salva(nome, conteudo);
        return;
    }
    const QString copia = PastaTemporaria::grava(nome, conteudo);
    if (!UiServices::instance().shellOpen(copia))
        Recusa(tr("Não há no computador um programa para abrir o arquivo \"%1\".").arg(nome));
}

void AnexosSolicitacao::Salva(const QString &nome, const QByteArray &conteudo)
{
    const QString destino = UiServices::instance().saveFileName(m_tela, tr("Salvar anexo"), nome);
    if (destino.isEmpty())
        return;
    QSaveFile arquivo(destino);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit()) {
        UiServices::instance().message(
            tr("Não foi possível salvar o arquivo em \"%1\": %2").arg(destino, arquivo.errorString()),
            UiServices::Kind::Error, m_tela);
        throw Abort();
    }
}
