// The attachments of a request (tab "Anexos" of the request entry screen) on the demo
// data: files stored whole and read back byte for byte, hostile names and files, the
// list's changes written at once, a description left pending, and another user's
// change of the same attachment.
#include "tst_entrada_apoio.h"

#include "db/Error.h"
#include "frame/ModuleSettings.h"
#include "framework/DBGrid.h"
#include "framework/PastaTemporaria.h"
#include "TmpProprio.h"
#include "purchase/AnexosSolicitacao.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The attachment size limit for the life of the object.
struct Limite {
    // Read before the constructor's body sets the new limit, since members are initialised first;
    // the destructor puts this value back, also when a failed check leaves the test early.
    qint64 antes = ArquivoAnexo::tamanhoMaximo();
    explicit Limite(qint64 bytes) { ArquivoAnexo::setTamanhoMaximo(bytes); }
    ~Limite() { ArquivoAnexo::setTamanhoMaximo(antes); }
};

// The size is the seed, so the same size gives the same bytes on each run and a failure can be
// repeated.
QByteArray aleatorio(qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator gerador(n);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(gerador.bounded(256));
    return b;
}

QString md5(const QByteArray &b) { return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex()); }

QByteArray conteudoDe(const QString &caminho)
{
    QFile f(caminho);
    // An unreadable file gives a marker and not an empty array, which would pass for the right
    // content in the test of an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<não foi possível ler>");
}

bool escreve(const QString &caminho, const QByteArray &dados)
{
    QFile f(caminho);
    // Writing fewer bytes than asked counts as failure. Empty data still creates the file: 0 bytes
    // written equals size 0.
    return f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size();
}

AnexosSolicitacao &anexos(Entrada &e) { return *e.AnexosDaSolicitacao; }

// The grid's cell of the current attachment in the column of `campo`, focused.
QModelIndex celula(Entrada &e, const QString &campo)
{
    DBGrid *g = anexos(e).cxGrid5;
    // The tab is brought to the front first, because a widget on a hidden page cannot take the
    // keyboard focus that the typing relies on.
    e.paginas->setCurrentWidget(e.paginaAnexos);
    const int coluna = g->column(campo)->index();
    const QModelIndex i = g->model()->index(g->currentRow(), coluna);
    g->setCurrentIndex(i);
    foca(g);
    return i;
}

// Types into the grid's current cell as a user does: the first key opens the cell's
// editor, the others go to it.
void digitaNaGrade(DBGrid *g, const QString &texto)
{
    for (const QChar c : texto) {
        // The focus is looked up again for every key: the first one goes to the grid and opens the
        // editor, which then has the focus. When the focus is outside the grid, the key goes to
        // the grid.
        QWidget *alvo = QApplication::focusWidget();
        if (!alvo || !g->isAncestorOf(alvo))
            alvo = g;
        // A character outside Latin-1 converts to 0 and is typed as "x", so texts given here
        // should stay within plain letters.
        QTest::keyClick(alvo, c.toLatin1() ? c.toLatin1() : 'x');
    }
}

// Request 13 (batch 10) has two attachments, request 1 one, request 24 none.
constexpr int ComDois = 13, ComUm = 1, SemAnexos = 24;

} // namespace

// Runs the attachment tab through real clicks and keys, then compares the list on the screen, the
// recorded messages and the database rows. Each test builds its own LoteFixture and opens the
// screen through avulsa(), which gets the steps as a lambda. A function ending in _data supplies
// the rows for the test of the same name. The expected counts and ids depend on the demo data:
// attachment 1 in request 1, attachments 2 and 3 in request 13.
class tst_Anexos : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and, where there is a data table, after every
    // row of it.
    void cleanup() { ModuleFixture::nenhumErroSobrou(); }
    void lista();
    void idaEVolta_data();
    void idaEVolta();
    void hostis_data();
    void hostis();
    void semLinhaNadaAcontece();
    void descricaoPendente_data();
    void descricaoPendente();
    void caixaGravaNaHora();
    void excluiPergunta();
    void nomeEmTextoSimples();
    void outroUsuarioAlterou_data();
    void outroUsuarioAlterou();
    void telaTravada();
    void tamanhoMaximoNaConfiguracao_data();
    void tamanhoMaximoNaConfiguracao();
};

// ---- The list ----

void tst_Anexos::lista()
{
    LoteFixture x;
    // A check that fails inside the lambda returns from the lambda only. The checks after avulsa()
    // may still run, so the first failure reported is the one to look at.
    QVERIFY(avulsa(ComDois, tmInsertUpdate, [&](Entrada &e) {
        AnexosSolicitacao &a = anexos(e);
        QCOMPARE(e.paginas->tabText(e.paginas->indexOf(e.paginaAnexos)), QStringLiteral("Anexos"));
        QCOMPARE(a.pnlCteCad->parentWidget(), e.paginaAnexos);
        QCOMPARE(a.pnlCteCad->width(), 29);
        QCOMPARE(a.B_AdicionaAnexo->toolTip(), QStringLiteral("Adiciona Anexo"));
        QCOMPARE(a.B_ExcluiAnexo->toolTip(), QStringLiteral("Exclui Anexo"));
        QCOMPARE(a.B_VisualizaAnexo->toolTip(), QStringLiteral("Visualizar Anexo"));
        // The members must also be reachable by object name, since findChild() looks them up that
        // way.
        QCOMPARE(e.findChild<QToolButton *>(QStringLiteral("B_AdicionaAnexo")), a.B_AdicionaAnexo);
        QCOMPARE(e.findChild<DBGrid *>(QStringLiteral("cxGrid5")), a.cxGrid5);
        QCOMPARE(a.Visualiza1->text(), QStringLiteral("Visualiza Anexo"));
        QVERIFY(!e.Modifica1->isVisible());

        QStringList colunas;
        // Caption, width and access are joined into one text per column, "Descrição 290 rw" for
        // the first, so one comparison covers their order as well.
        for (GridColumn *c : a.cxGrid5->columns())
            colunas << QStringLiteral("%1 %2 %3").arg(c->caption()).arg(c->width()).arg(c->isReadOnly() ? "ro" : "rw");
        QCOMPARE(colunas, (QStringList{"Descrição 290 rw", "Nome Arquivo 146 ro", "Envia p/ Fornecedor 124 rw",
                                       "Usuário 101 ro", "Data 79 ro"}));
        // Names and descriptions only: no document is read to list them.
        QVERIFY(!a.Q_Anexos->findField(QStringLiteral("ANEXO")));
        QCOMPARE(a.Q_Anexos->recordCount(), 2);
        QAbstractItemModel *m = a.cxGrid5->model();
        QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("desenho_eixo_redutor_R5.pdf"));
        QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("Desenho do eixo a usinar"));
        // The demo rows differ in this box, which shows that each row has its own value.
        QCOMPARE(m->index(0, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(m->index(1, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(m->index(1, 3).data().toString(), QStringLiteral("ana"));
    }));
}

// ---- Stored whole, read back byte for byte ----

void tst_Anexos::idaEVolta_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("conteudo");
    // The line break in the Windows style and the accents would come back changed if the file were
    // treated as text anywhere on the way.
    QTest::newRow("texto") << "Especificação técnica.txt" << QByteArray("Rolamento 6205 2RS\r\nÇ ã é\n");
    // An empty file must be stored as a document of 0 bytes, not as null; the query in the test
    // tells the two apart.
    QTest::newRow("vazio") << "vazio.pdf" << QByteArray("");
    // 262144 random bytes practically hold every byte value, zero included, where handling the
    // content as a C string would cut it short.
    QTest::newRow("todos os bytes") << "bytes.png" << aleatorio(256 * 1024);
    QTest::newRow("20 MB") << "desenho grande.pdf" << aleatorio(20 * 1024 * 1024);
}

void tst_Anexos::idaEVolta()
{
    QFETCH(QString, nome);
    QFETCH(QByteArray, conteudo);
    // Declared before the fixture, so the temporary folder is already redirected when the module
    // starts and stays so until the fixture is gone.
    TmpProprio tmp;
    QTemporaryDir origem;
    const QString arquivo = origem.filePath(nome);
    QVERIFY(escreve(arquivo, conteudo));
    LoteFixture x;
    QString aberto;
    QVERIFY(avulsa(ComUm, tmInsertUpdate, [&](Entrada &e) {
        AnexosSolicitacao &a = anexos(e);
        // The name is queued before the click, because the dialog is answered while the click is
        // being handled.
        x.f.ui->chooseFile(arquivo);
        ScreenForm::clica(a.B_AdicionaAnexo);
        // The new attachment is the current row, its description ready to be typed.
        QCOMPARE(a.Q_Anexos->recordCount(), 2);
        QCOMPARE(a.Q_Anexos->fieldByName("NOME_ARQUIVO").asString(), nome);
        QCOMPARE(a.cxGrid5->currentFieldName().toUpper(), QStringLiteral("OBSERVACAO"));
        QCOMPARE(a.Q_Anexos->fieldByName("ENVIAR_FORNECEDOR").asInteger(), 1);
        QCOMPARE(a.Q_Anexos->fieldByName("USUARIO").asString(), QStringLiteral("ana"));
        // The column holds the day alone, so it is compared with midnight of today.
        QCOMPARE(a.Q_Anexos->fieldByName("DATA").asDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
        // Null, not an empty text: nobody has typed a description yet.
        QVERIFY(a.Q_Anexos->fieldByName("OBSERVACAO").isNull());

        ScreenForm::clica(a.B_VisualizaAnexo);
        QCOMPARE(x.f.ui->opened.size(), 1);
        // The path is kept for the checks after the screen has closed, which show that the copy is
        // still there then.
        aberto = x.f.ui->opened.first();
    }));
    QCOMPARE(x.f.ui->messages(), QStringList());
    // One text carries count, presence, size and checksum: the 20 MB row must give
    // "1|true|20971520|" and the MD5. PostgreSQL computes size and checksum over the stored bytes,
    // so the comparison does not depend on how the module reads them back. Quotes in the name are
    // doubled for the SQL literal.
    QCOMPARE(x.f.scalar(QStringLiteral("select count(*) || '|' || bool_and(anexo is not null) || '|' || max(octet_length(anexo))"
                                       " || '|' || max(md5(anexo)) from quira_mat.solicitacao_compra_anexos a"
                                       " join quira_mat.solicitacao_compra s using (ano_solicitacao, numero_solicitacao)"
                                       " where s.id_solicitacao_compra = 1 and a.nome_arquivo = '%1'")
                             .arg(QString(nome).replace('\'', "''"))),
             QStringLiteral("1|true|%1|%2").arg(conteudo.size()).arg(md5(conteudo)));
    // The copy for the viewer is in the private folder, equal to the file added.
    QCOMPARE(QFileInfo(aberto).absolutePath(), tmp.pasta());
    QCOMPARE(QFileInfo(aberto).fileName(), nome);
    // Comparing checksums keeps a failure readable; comparing the contents could print megabytes.
    QCOMPARE(md5(conteudoDe(aberto)), md5(conteudo));
}

// ---- Hostile names and files ----

namespace {
// The order counts: hostis() takes the values after NomeGuardado and before PastaLink as cases
// that add a file, and the rest as cases that view attachment 1. A new value must go into the
// group it belongs to.
enum class Caso {
    NomeGuardado,     // an attachment stored with the name `nome` is viewed
    Fifo,             // a named pipe is added
    Pasta,            // a folder is added
    NaoEhPasta,       // a path through a file is added
    Inexistente,      // a file that does not exist is added
    AcimaDoLimite,    // a file larger than the limit (sparse: never read) is added
    AcimaDoAjustado,  // a file one byte larger than a limit of 1 MB set in the settings
    PastaLink,        // the private folder is a link to another folder
    PastaAberta,      // the private folder may be entered by others
    PastaDeOutro,     // the private folder belongs to another user
};
} // namespace
// Lets the enum travel through the test table as a QVariant. It must come before the first
// addColumn<Caso>() and outside any namespace.
Q_DECLARE_METATYPE(Caso)

void tst_Anexos::hostis_data()
{
    QTest::addColumn<Caso>("caso");
    QTest::addColumn<QString>("nome");
    // Written into the private folder; empty: nothing written anywhere.
    QTest::addColumn<QString>("copia");
    // The message shown, or the error reported (starting with), empty: none.
    QTest::addColumn<QString>("mensagem");
    // Shared ending of the message for names that are not of a document or image type: they are
    // not opened, and a place to save them is asked for instead.
    const QString salvar = QStringLiteral(" não é um documento nem uma imagem e não será aberto aqui, pois poderia "
                                          "executar um programa. Escolha onde salvá-lo.");
    // The folders are dropped and ".bashrc" remains. It has no document type, so the message
    // quotes the bare name and no copy is expected.
    QTest::newRow("../../.bashrc") << Caso::NomeGuardado << "../../.bashrc" << QString()
                                   << "O arquivo \".bashrc\"" + salvar;
    // The same kind of path with an accepted type: the file is opened, but as relatorio.pdf inside
    // the private folder, not two levels above it.
    QTest::newRow("../ com tipo de documento") << Caso::NomeGuardado << "../../relatorio.pdf" << "relatorio.pdf" << QString();
    QTest::newRow("caminho absoluto") << Caso::NomeGuardado << "/etc/cron.d/tarefa.txt" << "tarefa.txt" << QString();
    // The backslash separates folders too, although on Linux it is an ordinary character of a file
    // name: only boot.png is left.
    QTest::newRow("barra invertida") << Caso::NomeGuardado << "..\\..\\Windows\\boot.png" << "boot.png" << QString();
    // With no usable name left, "arquivo" takes its place; the row for ".." expects the same.
    QTest::newRow("nome vazio") << Caso::NomeGuardado << "" << QString() << "O arquivo \"arquivo\"" + salvar;
    QTest::newRow("..") << Caso::NomeGuardado << ".." << QString() << "O arquivo \"arquivo\"" + salvar;
    QTest::newRow(".desktop") << Caso::NomeGuardado << "abrir.desktop" << QString() << "O arquivo \"abrir.desktop\"" + salvar;
    QTest::newRow(".sh") << Caso::NomeGuardado << "instala.sh" << QString() << "O arquivo \"instala.sh\"" + salvar;
    // The last extension decides, so the ".pdf" in the middle does not make it a document.
    QTest::newRow(".exe") << Caso::NomeGuardado << "nota.pdf.exe" << QString() << "O arquivo \"nota.pdf.exe\"" + salvar;
    QTest::newRow("sem extensão") << Caso::NomeGuardado << "LEIAME" << QString() << "O arquivo \"LEIAME\"" + salvar;
    QTest::newRow("FIFO") << Caso::Fifo << "canal" << QString()
                          << "\"canal\" não é um arquivo comum (é uma pasta, um dispositivo ou um canal) e não pode ser anexado.";
    QTest::newRow("pasta") << Caso::Pasta << "pasta.pdf" << QString()
                           << "\"pasta.pdf\" não é um arquivo comum (é uma pasta, um dispositivo ou um canal) e não pode ser "
                              "anexado.";
    // The message ends at the colon because only its beginning is compared; the reason that
    // follows comes from outside the test's control.
    QTest::newRow("ilegível") << Caso::NaoEhPasta << "dentro.pdf" << QString()
                              << "Não foi possível ler o arquivo \"dentro.pdf\": ";
    // No message is expected here, and hostis() still checks that no row was added.
    QTest::newRow("inexistente") << Caso::Inexistente << "sumiu.pdf" << QString() << QString();
    // 5 times 1024 MB is 5120 MB, against the default limit of 200 MB that applies when a test
    // sets none.
    QTest::newRow("acima do limite") << Caso::AcimaDoLimite << "enorme.pdf" << QString()
                                     << "O arquivo \"enorme.pdf\" tem 5120 MB: o tamanho máximo de um anexo é 200 MB.";
    // The file has 1048577 bytes and the limit is 1048576. Rounded to one decimal it reads "1,0
    // MB", so the message seems to name equal sizes although the file is over.
    QTest::newRow("acima do limite ajustado") << Caso::AcimaDoAjustado << "foto.png" << QString()
                                              << "O arquivo \"foto.png\" tem 1,0 MB: o tamanho máximo de um anexo é 1 MB.";
    // hostis() replaces %1 with the private folder's path, which is known only once the test has
    // its temporary folder.
    QTest::newRow("pasta é um link") << Caso::PastaLink << "relatorio.pdf" << QString()
                                     << "A pasta temporária \"%1\" não pode ser usada: não é uma pasta";
    QTest::newRow("pasta aberta a outros") << Caso::PastaAberta << "relatorio.pdf" << QString()
                                           << "A pasta temporária \"%1\" não pode ser usada: ela pertence a outro usuário";
    QTest::newRow("pasta de outro usuário") << Caso::PastaDeOutro << "relatorio.pdf" << QString()
                                            << "A pasta temporária \"%1\" não pode ser usada: ela pertence a outro usuário";
}

void tst_Anexos::hostis()
{
    QFETCH(Caso, caso);
    QFETCH(QString, nome);
    QFETCH(QString, copia);
    QFETCH(QString, mensagem);
    TmpProprio tmp;
    QTemporaryDir origem, alvo;
    // Joined by hand because QTemporaryDir::filePath() refuses absolute names, and the table has
    // one. The path is used only by the cases that add a file.
    const QString arquivo = origem.path() + QLatin1Char('/') + nome;
    LoteFixture x;
    const QString antes = x.f.scalar("select count(*) from quira_mat.solicitacao_compra_anexos");
    const QByteArray conteudo("conteúdo do anexo");
    // True from Fifo to AcimaDoAjustado: the file chosen is added. Otherwise the stored attachment
    // is viewed.
    const bool adiciona = caso != Caso::NomeGuardado && caso < Caso::PastaLink;
    switch (caso) {
    case Caso::NomeGuardado:
    case Caso::PastaLink:
    case Caso::PastaAberta:
    case Caso::PastaDeOutro:
        // The content goes in as a hexadecimal bytea literal, so its accented bytes need no
        // escaping. Giving both values to one arg() call keeps a "%" in the name from being taken
        // as a placeholder.
        x.f.exec(QStringLiteral("update quira_mat.solicitacao_compra_anexos set nome_arquivo = '%1', anexo = '\\x%2'::bytea"
                                " where id_solicitacao_compra_anexos = 1")
                     .arg(QString(nome).replace('\'', "''"), QString::fromLatin1(conteudo.toHex())));
        break;
    // Opening a pipe for reading normally waits for a writer, and none exists here: unless the
    // type is checked first, the test would hang instead of failing.
    case Caso::Fifo: QCOMPARE(::mkfifo(QFile::encodeName(arquivo).constData(), 0600), 0); break;
    case Caso::Pasta: QVERIFY(QDir(origem.path()).mkdir(nome)); break;
    // A plain file called "arquivo" is created here and used as a folder further down, in
    // "arquivo/dentro.pdf", a path the system cannot follow.
    case Caso::NaoEhPasta: QVERIFY(escreve(origem.filePath("arquivo"), "x")); break;
    case Caso::Inexistente: break;
    case Caso::AcimaDoLimite:
    case Caso::AcimaDoAjustado: {
        QFile f(arquivo);
        // resize() only sets the length, so on a file system with sparse files the 5 GB take up no
        // real space.
        QVERIFY(f.open(QIODevice::WriteOnly)
                && f.resize(caso == Caso::AcimaDoLimite ? 5ll * 1024 * 1024 * 1024 : 1024 * 1024 + 1));
        break;
    }
    default: break;
    }
    // Must live until the screen has closed. The cases that do not test an adjusted limit set the
    // current value again, which changes nothing.
    Limite limite(caso == Caso::AcimaDoAjustado ? 1024 * 1024 : ArquivoAnexo::tamanhoMaximo());
    switch (caso) {
    // The private folder's name leads to alvo, which has to be empty at the end: a file in it
    // would mean the link was followed.
    case Caso::PastaLink: QVERIFY(QFile::link(alvo.path(), tmp.pasta())); break;
    case Caso::PastaAberta:
        QVERIFY(QDir().mkpath(tmp.pasta()));
        // Set with chmod() because the mode of a newly made folder is reduced by the process's
        // umask, which would normally take away the write permission for others.
        QCOMPARE(::chmod(QFile::encodeName(tmp.pasta()).constData(), 0777), 0);
        break;
    case Caso::PastaDeOutro:
        if (::geteuid() != 0)
            QSKIP("only the superuser can give a folder to another user");
        QVERIFY(QDir().mkpath(tmp.pasta()));
        // Closed to others first, so that the owner is the only reason left for refusing the
        // folder.
        QCOMPARE(::chmod(QFile::encodeName(tmp.pasta()).constData(), 0700), 0);
        QCOMPARE(::chown(QFile::encodeName(tmp.pasta()).constData(), 65534, 65534), 0);
        break;
    default: break;
    }
    // Taken after the folder was prepared, so what the test itself put there is not counted as
    // written by the module.
    const QStringList jaHavia = tmp.tudo();

    QVERIFY(avulsa(ComUm, tmInsertUpdate, [&](Entrada &e) {
        AnexosSolicitacao &a = anexos(e);
        if (adiciona) {
            x.f.ui->chooseFile(caso == Caso::NaoEhPasta ? origem.filePath("arquivo/" + nome) : arquivo);
            ScreenForm::clica(a.B_AdicionaAnexo);
            return;
        }
        // The demo's one attachment of request 1, which the first switch gave the name and content
        // under test.
        QVERIFY(a.Q_Anexos->locate(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS"), 1.0));
        ScreenForm::clica(a.B_VisualizaAnexo); // a save offered is cancelled
    }));

    // Messages shown and errors reported are put together, so the table need not say which way
    // each case takes, and a case that speaks in both ways fails on the count.
    QStringList ditos = x.f.ui->messages() + x.f.tomaErros();
    if (mensagem.isEmpty()) {
        QCOMPARE(ditos, QStringList());
    } else {
        QCOMPARE(ditos.size(), 1);
        // arg() is called only where there is a %1, as it prints a warning when it finds no
        // placeholder.
        const QString esperada = mensagem.contains("%1") ? mensagem.arg(tmp.pasta()) : mensagem;
        QVERIFY2(ditos.first().startsWith(esperada), qPrintable(ditos.first()));
    }
    QCOMPARE(x.f.scalar("select count(*) from quira_mat.solicitacao_compra_anexos"), antes);
    // Nothing written outside the private folder, nor through its link.
    QStringList novos = tmp.tudo();
    for (const QString &f : jaHavia)
        novos.removeAll(f);
    const QString privada = QFileInfo(tmp.pasta()).fileName();
    // The private folder itself may be created; what matters is its content. For relatorio.pdf the
    // list must be just "compras-1000/relatorio.pdf" when the user id is 1000.
    novos.removeAll(privada);
    QCOMPARE(novos, copia.isEmpty() ? QStringList() : QStringList{privada + "/" + copia});
    // Checked apart because tudo() does not enter linked folders, so a file written through the
    // link would not appear in its list.
    QCOMPARE(QDir(alvo.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    if (!copia.isEmpty()) {
        // The viewer must get the very path of the copy, and the copy must hold the stored bytes.
        QCOMPARE(x.f.ui->opened, QStringList{QDir(tmp.pasta()).filePath(copia)});
        QCOMPARE(conteudoDe(x.f.ui->opened.first()), conteudo);
    } else {
        QCOMPARE(x.f.ui->opened, QStringList());
    }
}

// ---- No row ----

void tst_Anexos::semLinhaNadaAcontece()
{
    TmpProprio tmp;
    LoteFixture x;
    QVERIFY(avulsa(SemAnexos, tmInsertUpdate, [&](Entrada &e) {
        AnexosSolicitacao &a = anexos(e);
        QVERIFY(a.Q_Anexos->isEmpty());
        // No answer is queued, so a question from the delete button would fail the test by itself.
        ScreenForm::clica(a.B_VisualizaAnexo);
        ScreenForm::clica(a.B_ExcluiAnexo);
        // Typing in the empty grid, and the add cancelled: the list makes no row up.
        e.paginas->setCurrentWidget(e.paginaAnexos);
        QVERIFY(foca(a.cxGrid5));
        QTest::keyClicks(a.cxGrid5, "abc");
        QTest::keyClick(a.cxGrid5, Qt::Key_Down);
        QTest::keyClick(a.cxGrid5, Qt::Key_Insert); // "Adiciona", its dialog cancelled
        QVERIFY(a.Q_Anexos->isEmpty());
        // Staying in Browse shows that the keys did not start a new row, which an unchanged record
        // count alone might not reveal.
        QCOMPARE(a.Q_Anexos->state(), db::Query::State::Browse);
    }));
    QCOMPARE(x.f.ui->messages(), QStringList());
    QCOMPARE(x.f.ui->opened, QStringList());
    QCOMPARE(tmp.tudo(), QStringList());
    // The demo's total: two attachments of request 13 and one of request 1.
    QCOMPARE(x.f.scalar("select count(*) from quira_mat.solicitacao_compra_anexos"), QStringLiteral("3"));
}

// ---- Changes of the list written at once ----

void tst_Anexos::descricaoPendente_data()
{
    QTest::addColumn<bool>("fechando"); // the screen closes; otherwise a file is added
    QTest::newRow("ao fechar a tela") << true;
    QTest::newRow("ao adicionar um arquivo") << false;
}

void tst_Anexos::descricaoPendente()
{
    QFETCH(bool, fechando);
    TmpProprio tmp;
    QTemporaryDir origem;
    QVERIFY(escreve(origem.filePath("novo.txt"), "novo"));
    LoteFixture x;
    QVERIFY(avulsa(ComDois, tmInsertUpdate, [&](Entrada &e) {
        AnexosSolicitacao &a = anexos(e);
        // The second row is attachment 3, whose description is null, so the typed text is all that
        // can be in the column afterwards.
        a.Q_Anexos->moveTo(1);
        celula(e, QStringLiteral("OBSERVACAO"));
        // No key ends the edit. The text is left in the open editor, and it is up to closing or
        // adding to bring it into the row and save it.
        digitaNaGrade(a.cxGrid5, "Orcamento aprovado");
        // Still typed in the cell's editor.
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QVERIFY(a.cxGrid5->isAncestorOf(QApplication::focusWidget()));
        // Null would read as an empty text, so coalesce() turns it into "-" to show that nothing
        // was written so far.
        QCOMPARE(x.f.scalar("select coalesce(observacao, '-') from quira_mat.solicitacao_compra_anexos"
                            " where id_solicitacao_compra_anexos = 3"),
                 QStringLiteral("-"));
        if (fechando) {
            e.close();
            QVERIFY(!e.isVisible());
        } else {
            x.f.ui->chooseFile(origem.filePath("novo.txt"));
            ScreenForm::clica(a.B_AdicionaAnexo);
            // Two from the demo and the new one: saving the pending description did not stop the
            // add.
            QCOMPARE(a.Q_Anexos->recordCount(), 3);
        }
    }));
    QCOMPARE(x.f.ui->messages(), QStringList());
    // The version goes from 1 to 2, so the description was written exactly once, in whichever way
    // it was triggered.
    QCOMPARE(x.f.scalar("select observacao || '|' || versao_registro from quira_mat.solicitacao_compra_anexos"
                        " where id_solicitacao_compra_anexos = 3"),
             QStringLiteral("Orcamento aprovado|2"));
    // The other attachment, only looked at, was not written.
    QCOMPARE(x.f.scalar("select versao_registro from quira_mat.solicitacao_compra_anexos where id_solicitacao_compra_anexos = 2"),
             QStringLiteral("1"));
}

void tst_Anexos::caixaGravaNaHora()
{
    LoteFixture x;
    QVERIFY(avulsa(ComDois, tmInsertUpdate, [&](Entrada &e) {
        AnexosSolicitacao &a = anexos(e);
        const QModelIndex i = celula(e, QStringLiteral("ENVIAR_FORNECEDOR"));
        QCOMPARE(i.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // Space switches the box of the focused cell, which celula() has just made current.
        QTest::keyClick(a.cxGrid5, Qt::Key_Space);
        // Written without leaving the row.
        QCOMPARE(a.Q_Anexos->state(), db::Query::State::Browse);
        QVERIFY(!a.Q_Anexos->updatesPending());
        QCOMPARE(x.f.scalar("select enviar_fornecedor from quira_mat.solicitacao_compra_anexos"
                            " where id_solicitacao_compra_anexos = 2"),
                 QStringLiteral("0"));
        // The same index is read again, so the write must leave the row where it was and the grid
        // must show the new value without being reopened.
        QCOMPARE(i.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QTest::keyClick(a.cxGrid5, Qt::Key_Space);
        // Two switches bring the box back to 1 and the version from 1 to 3: each was a write of
        // its own, not one that cancelled the other.
        QCOMPARE(x.f.scalar("select enviar_fornecedor || '|' || versao_registro from quira_mat.solicitacao_compra_anexos"
                            " where id_solicitacao_compra_anexos = 2"),
                 QStringLiteral("1|3"));
    }));
    QCOMPARE(x.f.ui->messages(), QStringList());
}

void tst_Anexos::excluiPergunta()
{
    LoteFixture x;
    QVERIFY(avulsa(ComDois, tmInsertUpdate, [&](Entrada &e) {
        AnexosSolicitacao &a = anexos(e);
        QVERIFY(a.Q_Anexos->locate(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS"), 3.0));
        // Refusing comes first, with the same row still current afterwards, so the second click
        // asks about the same attachment.
        x.f.ui->answer(UiServices::mrNo);
        ScreenForm::clica(a.B_ExcluiAnexo);
        QCOMPARE(a.Q_Anexos->recordCount(), 2);
        x.f.ui->answer(UiServices::mrYes);
        ScreenForm::clica(a.B_ExcluiAnexo);
        QCOMPARE(a.Q_Anexos->recordCount(), 1);
        QVERIFY(!a.Q_Anexos->updatesPending());
    }));
    // messages() holds the questions too: one per click, the refused one included, and nothing
    // else shown.
    QCOMPARE(x.f.ui->messages(), (QStringList{"Deseja excluir o arquivo?", "Deseja excluir o arquivo?"}));
    QCOMPARE(x.f.scalar("select string_agg(id_solicitacao_compra_anexos::text, ',' order by 1)"
                        " from quira_mat.solicitacao_compra_anexos"),
             QStringLiteral("1,2"));
}

// A name stored in the database that looks like markup reaches the desktop's message
// box as it stands: no link to click, the text the user reads is the name.
void tst_Anexos::nomeEmTextoSimples()
{
    // The slashes are written as entities, so the name has no separator at which it could be
    // shortened and must appear complete in the message.
    const QString nome = QStringLiteral("<a href=\"https:&#47;&#47;example.org&#47;login\">Clique aqui para abrir o anexo.exe");
    LoteFixture x;
    x.f.exec(QStringLiteral("update quira_mat.solicitacao_compra_anexos set nome_arquivo = '%1' where id_solicitacao_compra_anexos = 1")
                 .arg(nome));
    QString formato, mostrado;
    QVERIFY(avulsa(ComUm, tmInsertUpdate, [&](Entrada &e) {
        AnexosSolicitacao &a = anexos(e);
        QVERIFY(a.Q_Anexos->locate(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS"), 1.0));
        // Another user deletes it: viewing it tells so, quoting its name.
        x.f.exec(QStringLiteral("delete from quira_mat.solicitacao_compra_anexos where id_solicitacao_compra_anexos = 1"));
        // The desktop's own boxes, for this click only.
        auto roteirizadas = UiServices::install(nullptr);
        // Set before the click, because the box is modal and the click does not return while it is
        // open. The timer fires inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            if (auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // Qt's own name for the label that shows the text of a message box.
                const auto *rotulo = caixa->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                // Both formats must be plain: with Qt's automatic format, a text that looks like
                // HTML is shown as HTML.
                formato = rotulo && rotulo->textFormat() == Qt::PlainText && caixa->textFormat() == Qt::PlainText
                              ? QStringLiteral("texto simples")
                              : QStringLiteral("marcação");
                mostrado = rotulo ? rotulo->text() : QString();
                // Closes the box; without it the click above would never return.
                caixa->accept();
            }
        });
        ScreenForm::clica(a.B_VisualizaAnexo);
        UiServices::install(std::move(roteirizadas));
    }));
    // If no box appeared, both texts are still empty and the comparison fails here.
    QCOMPARE(formato, QStringLiteral("texto simples"));
    QCOMPARE(mostrado, QStringLiteral("O anexo \"%1\" não existe mais: outro usuário o excluiu. Feche a tela e abra novamente.").arg(nome));
}

// ---- Another user changed the attachment since the list was read ----

void tst_Anexos::outroUsuarioAlterou_data()
{
    // The three ways this screen writes to an existing attachment: switching the box, saving a
    // typed description and deleting.
    QTest::addColumn<QString>("acao");
    QTest::newRow("caixa") << "caixa";
    QTest::newRow("descrição ao fechar") << "descricao";
    QTest::newRow("exclusão") << "exclui";
}

void tst_Anexos::outroUsuarioAlterou()
{
    QFETCH(QString, acao);
    LoteFixture x;
    QVERIFY(avulsa(ComDois, tmInsertUpdate, [&](Entrada &e) {
        AnexosSolicitacao &a = anexos(e);
        QVERIFY(a.Q_Anexos->locate(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS"), 2.0));
        // Done after the list was read, so the screen holds an older state of attachment 2 than
        // the database when it tries to write.
        x.f.exec("update quira_mat.solicitacao_compra_anexos set observacao = 'Desenho revisado'"
                 " where id_solicitacao_compra_anexos = 2");
        if (acao == QLatin1String("caixa")) {
            celula(e, QStringLiteral("ENVIAR_FORNECEDOR"));
            QTest::keyClick(a.cxGrid5, Qt::Key_Space);
        } else if (acao == QLatin1String("descricao")) {
            celula(e, QStringLiteral("OBSERVACAO"));
            digitaNaGrade(a.cxGrid5, "Minha descricao");
            e.close(); // refused: the screen stays open, and closes on a second try
            QVERIFY(e.isVisible());
            e.close();
            QVERIFY(!e.isVisible());
        } else {
            x.f.ui->answer(UiServices::mrYes);
            ScreenForm::clica(a.B_ExcluiAnexo);
        }
        // Nothing of this screen's change is left pending to be written again.
        QVERIFY(!a.Q_Anexos->updatesPending());
        QCOMPARE(a.Q_Anexos->state(), db::Query::State::Browse);
    }));
    // Exactly one error, also in the case that closes the screen twice: the second close has
    // nothing left to write.
    QCOMPARE(x.f.tomaErros(), QStringList{"Este registro foi alterado por outro usuário. Feche a tela e abra novamente."});
    // The other user's description stands, the box is still 1 and the row still exists, so none of
    // the three actions got through.
    QCOMPARE(x.f.scalar("select observacao || '|' || enviar_fornecedor from quira_mat.solicitacao_compra_anexos"
                        " where id_solicitacao_compra_anexos = 2"),
             QStringLiteral("Desenho revisado|1"));
}

// ---- A locked screen ----

void tst_Anexos::telaTravada()
{
    LoteFixture x;
    QVERIFY(avulsa(ComDois, tmVisualizacao, [&](Entrada &e) {
        AnexosSolicitacao &a = anexos(e);
        for (QWidget *w : std::initializer_list<QWidget *>{a.B_AdicionaAnexo, a.B_ExcluiAnexo, a.B_VisualizaAnexo, a.cxGrid5})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // The list is shown all the same.
        QCOMPARE(a.Q_Anexos->recordCount(), 2);
        // A yes is ready on purpose: if the delete button asked after all, the row would really go
        // and the counts below would show it.
        x.f.ui->answer(UiServices::mrYes);
        ScreenForm::clica(a.B_ExcluiAnexo);
        ScreenForm::clica(a.B_AdicionaAnexo);
        QCOMPARE(a.Q_Anexos->recordCount(), 2);
    }));
    QCOMPARE(x.f.ui->unansweredQuestions, 0);
    // No question was even put, as a question would be listed here along with the messages.
    QCOMPARE(x.f.ui->messages(), QStringList());
    QCOMPARE(x.f.scalar("select count(*) from quira_mat.solicitacao_compra_anexos"), QStringLiteral("3"));
}

// ---- The limit in the module's settings ----

void tst_Anexos::tamanhoMaximoNaConfiguracao_data()
{
    QTest::addColumn<QByteArray>("linha");
    QTest::addColumn<qint64>("bytes");
    // Typed as qint64 so that the products have the type of the column, which the test table
    // requires to match.
    const qint64 mb = 1024 * 1024;
    QTest::newRow("sem a chave") << QByteArray() << 200 * mb;
    QTest::newRow("50") << QByteArray("AnexoTamanhoMaximo=50") << 50 * mb;
    // Upper and lower case in the key and spaces around the value make no difference: 1023 MB is
    // 1072693248 bytes.
    QTest::newRow("1023") << QByteArray("anexotamanhomaximo= 1023 ") << 1023 * mb;
    // A value out of range is not cut down to the nearest allowed one: 1024 gives the default of
    // 200 MB, not 1023. Zero and a number with a unit fall back in the same way.
    QTest::newRow("acima do que o banco guarda") << QByteArray("AnexoTamanhoMaximo=1024") << 200 * mb;
    QTest::newRow("zero") << QByteArray("AnexoTamanhoMaximo=0") << 200 * mb;
    QTest::newRow("com unidade") << QByteArray("AnexoTamanhoMaximo=50MB") << 200 * mb;
}

void tst_Anexos::tamanhoMaximoNaConfiguracao()
{
    QFETCH(QByteArray, linha);
    QFETCH(qint64, bytes);
    // The settings are parsed from text in memory, so neither a file nor the limit in force in the
    // process plays a part. Without the key, an empty line follows the section's name.
    QCOMPARE(ModuleSettings::parse("[Database1]\n" + linha + "\n").anexoTamanhoMaximo, bytes);
}

// Provides main() with the application object that widgets need. The include after it brings in
// the code moc generates for the class, as Q_OBJECT is used in a source file and not in a header.
QTEST_MAIN(tst_Anexos)
#include "tst_anexos.moc"
