// The module's private temporary folder (PastaTemporaria): created closed to other
// users, refused when someone else prepared it, files created exclusively under their
// base name only.
#include "db/Error.h"
#include "framework/PastaTemporaria.h"
#include "TmpProprio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Permission bits of the path itself: lstat does not follow a link, so a link's own bits would
// come back and not its target's. A failed call gives 0, which matches neither 0700 nor 0600 and
// fails the caller's comparison.
mode_t modo(const QString &caminho)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(caminho).constData(), &st) != 0)
        return 0;
    // 07777 keeps the setuid, setgid and sticky bits too, so 01700 would not pass for 0700.
    return st.st_mode & 07777;
}

} // namespace

class tst_PastaTemporaria : public QObject {
    Q_OBJECT
private slots:
    void criaFechadaAosOutros();
    void arquivosExclusivosPeloNome_data();
    void arquivosExclusivosPeloNome();
    void pastaPreparadaPorOutroRecusada_data();
    void pastaPreparadaPorOutroRecusada();
    void arquivoPlantadoNaoEhSobrescrito();
};

void tst_PastaTemporaria::criaFechadaAosOutros()
{
    TmpProprio tmp;
    // The umask belongs to the whole process, so it is put back right after the call, ahead of
    // checks that could leave the function early.
    const mode_t mascara = ::umask(0); // the widest umask: the folder's mode is the module's own
    const QString pasta = PastaTemporaria::caminho();
    ::umask(mascara);
    QCOMPARE(pasta, tmp.pasta());
    QVERIFY(QFileInfo(pasta).isDir());
    QCOMPARE(modo(pasta), mode_t(0700));
    // Found again as it is.
    QCOMPARE(PastaTemporaria::caminho(), pasta);
}

void tst_PastaTemporaria::arquivosExclusivosPeloNome_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QStringList>("esperados"); // the files of three writes
    QTest::newRow("nome simples") << "Relatorio.pdf"
                                  << QStringList{"Relatorio.pdf", "Relatorio (2).pdf", "Relatorio (3).pdf"};
    // The folders are dropped and the "_2" stays part of the name; the counter is added in
    // brackets before the extension.
    QTest::newRow("caminho reduzido ao nome") << "../../etc/Relatorio_Lote_2.pdf"
                                              << QStringList{"Relatorio_Lote_2.pdf", "Relatorio_Lote_2 (2).pdf",
                                                             "Relatorio_Lote_2 (3).pdf"};
    QTest::newRow("separador do outro sistema") << "C:\\Temp\\Relatorio.pdf"
                                                << QStringList{"Relatorio.pdf", "Relatorio (2).pdf", "Relatorio (3).pdf"};
    QTest::newRow("sem extensao") << "LEIAME" << QStringList{"LEIAME", "LEIAME (2)", "LEIAME (3)"};
    // ".." leaves no usable file name, so "arquivo" takes its place and is numbered like the
    // others.
    QTest::newRow("nome vazio") << ".." << QStringList{"arquivo", "arquivo (2)", "arquivo (3)"};
}

void tst_PastaTemporaria::arquivosExclusivosPeloNome()
{
    QFETCH(QString, nome);
    QFETCH(QStringList, esperados);
    TmpProprio tmp;
    QStringList gravados;
    for (int i = 0; i < 3; ++i) {
        // Each pass writes other bytes, so reading them back shows that the path returned belongs
        // to this write and not an earlier one.
        const QByteArray dados = QByteArray("conteudo ") + QByteArray::number(i);
        const QString arquivo = PastaTemporaria::grava(nome, dados);
        QCOMPARE(QFileInfo(arquivo).absolutePath(), tmp.pasta());
        QCOMPARE(modo(arquivo), mode_t(0600));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), dados);
        gravados << QFileInfo(arquivo).fileName();
    }
    QCOMPARE(gravados, esperados);
}

void tst_PastaTemporaria::pastaPreparadaPorOutroRecusada_data()
{
    QTest::addColumn<QString>("preparo");
    QTest::newRow("link simbolico") << "link";
    QTest::newRow("aberta a outros") << "0755";
    QTest::newRow("arquivo comum") << "arquivo";
}

void tst_PastaTemporaria::pastaPreparadaPorOutroRecusada()
{
    QFETCH(QString, preparo);
    TmpProprio tmp;
    QTemporaryDir alvo; // where a link would lead
    const QByteArray pasta = QFile::encodeName(tmp.pasta());
    if (preparo == QLatin1String("link")) {
        QVERIFY(::symlink(QFile::encodeName(alvo.path()).constData(), pasta.constData()) == 0);
    } else if (preparo == QLatin1String("0755")) {
        // mkdir's mode is cut by the umask, so chmod sets 0755 for certain: under umask 077, mkdir
        // with 0755 would give 0700, a folder the module accepts.
        QVERIFY(::mkdir(pasta.constData(), 0700) == 0);
        QVERIFY(::chmod(pasta.constData(), 0755) == 0);
    } else {
        // Opening for writing creates an empty ordinary file where the folder should be.
        QFile f(tmp.pasta());
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY_THROWS_EXCEPTION(db::Error, PastaTemporaria::grava(QStringLiteral("Relatorio.pdf"), "x"));
    // Nothing was written through the link.
    QVERIFY(QDir(alvo.path()).entryList(QDir::Files).isEmpty());
    // caminho() must refuse too, and its message must hold the folder's path. QFAIL returns from
    // the function if nothing is thrown.
    try {
        PastaTemporaria::caminho();
        QFAIL("the folder was accepted");
    } catch (const db::Error &e) {
        QVERIFY2(e.message().contains(tmp.pasta()), qPrintable(e.message()));
    }
}

void tst_PastaTemporaria::arquivoPlantadoNaoEhSobrescrito()
{
    TmpProprio tmp;
    QTemporaryDir alvo;
    const QString vitima = QDir(alvo.path()).filePath(QStringLiteral("vitima.txt"));
    {
        QFile f(vitima);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("original");
    }
    // The folder must exist before a link can be put in it; grava then finds it as its own and
    // accepts it.
    PastaTemporaria::caminho();
    // A link planted under the name the module will use.
    const QString plantado = QDir(tmp.pasta()).filePath(QStringLiteral("Relatorio.pdf"));
    QVERIFY(QFile::link(vitima, plantado));
    const QString arquivo = PastaTemporaria::grava(QStringLiteral("Relatorio.pdf"), "novo");
    // The link takes up the name, so the write moves to the next number instead of following the
    // link to vitima.txt.
    QCOMPARE(QFileInfo(arquivo).fileName(), QStringLiteral("Relatorio (2).pdf"));
    QFile f(vitima);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("original"));
}

QTEST_GUILESS_MAIN(tst_PastaTemporaria)
#include "tst_pastatemporaria.moc"
