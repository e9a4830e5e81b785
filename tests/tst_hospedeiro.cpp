// The module on a host's connection that carries session settings of the host's own
// (date style, client encoding, output formats, time zone, search path, transaction
// defaults): every screen action shows, tells and stores what the same action does
// under the connection's default settings, computed in the same run; and once control
// is back in the event loop the host finds its own settings on its connection, outside
// any transaction. A host whose transactions are read only by default sees the same
// data, and a save is refused with the message that says why, storing nothing.
#include "tst_entrada_apoio.h"

#include "PdfText.h"
#include "TelaVista.h"
#include "TmpProprio.h"

#include "db/Database.h"
#include "db/Error.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/DBGrid.h"
#include "framework/U_VisualizaPdf.h"
#include "purchase/AnexosSolicitacao.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <optional>

namespace {

// ---- The host's settings ----

struct Ajuste {
    const char *nome;
    const char *sql;       // as the host runs it on its connection
    const char *parametro; // the setting it changes
    // The same asked for when the host connects (libpq's PGOPTIONS), for the settings a
    // host usually brings in its connection string; null: only SET.
    const char *aoConectar;
};

const Ajuste Ajustes[] = {
    {"DateStyle SQL, DMY", "SET DateStyle = 'SQL, DMY'", "DateStyle", "-c DateStyle=SQL,\\ DMY"},
    {"DateStyle German", "SET DateStyle = 'German'", "DateStyle", nullptr},
    {"DateStyle Postgres, MDY", "SET DateStyle = 'Postgres, MDY'", "DateStyle", nullptr},
    {"DateStyle ISO, MDY", "SET DateStyle = 'ISO, MDY'", "DateStyle", nullptr},
    {"client_encoding LATIN1", "SET client_encoding = 'LATIN1'", "client_encoding", nullptr},
    {"client_encoding WIN1252", "SET client_encoding = 'WIN1252'", "client_encoding", "-c client_encoding=WIN1252"},
    {"client_encoding SQL_ASCII", "SET client_encoding = 'SQL_ASCII'", "client_encoding", nullptr},
    {"IntervalStyle sql_standard", "SET IntervalStyle = 'sql_standard'", "IntervalStyle", nullptr},
    {"bytea_output escape", "SET bytea_output = 'escape'", "bytea_output", nullptr},
    {"extra_float_digits -15", "SET extra_float_digits = -15", "extra_float_digits", nullptr},
    {"extra_float_digits 3", "SET extra_float_digits = 3", "extra_float_digits", nullptr},
    {"TimeZone Pacific/Kiritimati", "SET TimeZone = 'Pacific/Kiritimati'", "TimeZone", "-c TimeZone=Pacific/Kiritimati"},
    {"TimeZone America/Adak", "SET TimeZone = 'America/Adak'", "TimeZone", "-c TimeZone=America/Adak"},
    {"search_path pg_catalog", "SET search_path = pg_catalog", "search_path", "-c search_path=pg_catalog"},
    {"search_path vazio", "SET search_path = ''", "search_path", nullptr},
    {"default_transaction_isolation serializable", "SET default_transaction_isolation = 'serializable'",
     "default_transaction_isolation", nullptr},
    // Not at connection: a host whose session is read only from the start cannot even
    // enable the ERP's role (quira.set_role writes the enabling).
    {"default_transaction_read_only on", "SET default_transaction_read_only = on", "default_transaction_read_only",
     nullptr},
};

// ---- The actions ----

enum class Acao { Periodo, Detalhe, Entrada, Fechamento, Anexo, Pesquisa, Filtro };

struct DescricaoAcao {
    Acao acao;
    const char *nome;
    bool grava; // a save: refused on a read-only session
};

const DescricaoAcao Acoes[] = {
    {Acao::Periodo, "lista por periodo", false},
    {Acao::Detalhe, "detalhe do lote", false},
    {Acao::Entrada, "nova solicitacao gravada", true},
    {Acao::Fechamento, "fechamento e relatorio", true},
    {Acao::Anexo, "anexo adicionado e visto", true},
    {Acao::Pesquisa, "pesquisa por data", false},
    {Acao::Filtro, "filtro por data", false},
};

const DescricaoAcao &descricao(Acao a)
{
    for (const DescricaoAcao &d : Acoes)
        if (d.acao == a)
            return d;
    Q_UNREACHABLE();
}

// What one run of an action gave.
struct Observacao {
    QStringList tela;         // what the user saw
    QStringList mensagens;    // messages and questions, and errors that reached the handler
    QStringList gravadoAntes; // what the action's rows held before it
    QStringList gravado;      // ... and after it
    QString sessaoAntes;      // the host's settings once set, before the screens open
    QString sessaoDepois;     // ... once control came back to the event loop
    // "where: the host's settings", read while a screen of the module showed modally,
    // once the events were processed; and what reads them (set while the action runs).
    QStringList sessaoNasTelas;
    std::function<void(const QString &onde)> confereNaTela;
    QString showAntes, showDepois;
    bool devolvida = false;   // the module's settings gone from the connection
    PGTransactionStatusType transacao = PQTRANS_UNKNOWN;
    qint64 ms = 0;
};

// The remark typed on the new request: accents, a cedilla and a dash that Latin-1
// does not have.
const QString Observacao1 = QStringLiteral("Reposição de peças — ação urgente ç ã é");
const QString NomeAnexo = QStringLiteral("Ficha técnica — peça ç ã é.png");

// Every byte value, forwards and backwards.
QByteArray todosOsBytes()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    for (int i = 255; i >= 0; --i)
        b.append(char(i));
    return b;
}

// Types a text key by key, letters beyond ASCII included (as an input method sends them).
void teclaTexto(QWidget *w, const QString &texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString md5(const QByteArray &b) { return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex()); }
QString simNao(bool b) { return b ? QStringLiteral("sim") : QStringLiteral("NÃO"); }

// The time of day set by a clock (the server's or the computer's) differs from run to
// run; its date does not.
QStringList semHora(QStringList l)
{
    static const QRegularExpression hora(QStringLiteral("\\d{1,2}:\\d{2}(:\\d{2})?"));
    for (QString &s : l)
        s.replace(hora, QStringLiteral("hh:mm"));
    return l;
}

// What the scripted UI recorded and what reached the application's handler.
QStringList mensagensDe(const ModuleFixture &f)
{
    QStringList l;
    for (const ScriptedUiServices::Entry &e : std::as_const(f.ui->entries))
        l << QStringLiteral("%1 %2: %3")
                 .arg(e.question ? QStringLiteral("pergunta") : QStringLiteral("mensagem"))
                 .arg(int(e.kind))
                 .arg(e.text);
    for (const QString &e : f.errors)
        l << QStringLiteral("erro: ") + e;
    if (f.ui->unansweredQuestions)
        l << QStringLiteral("perguntas sem resposta: %1").arg(f.ui->unansweredQuestions);
    return l;
}

// The settings the module needs and those the host set, as the host's session holds them.
QString sessaoDoHost(const TestDatabase &db, const QString &parametro)
{
    return db.scalarAsHost(QStringLiteral(
        "select string_agg(name || '=' || setting, '; ' order by name) from pg_catalog.pg_settings"
        " where lower(name) in ('datestyle', 'timezone', 'client_encoding', 'standard_conforming_strings',"
        " 'lock_timeout', 'statement_timeout', 'default_transaction_isolation', 'default_transaction_read_only',"
        " lower('%1'))").arg(parametro));
}

QStringList linhas(const QString &texto) { return texto.split(QLatin1Char('\n')); }

// A date of the server's calendar, `dias` days from today, as typed into a date editor.
QString diaDoServidor(const ModuleFixture &f, int dias, const char *formato = "DD/MM/YYYY")
{
    return f.scalar(QStringLiteral("select to_char(localtimestamp(0) + make_interval(days => %1), '%2')")
                        .arg(dias).arg(QLatin1String(formato)));
}

// ---- What each action stores, read back as the superuser ----

QStringList gravadoDe(Acao a, const ModuleFixture &f)
{
    const QString agora = QStringLiteral(
        "case when %1 is null then '-' when abs(extract(epoch from localtimestamp(0) - %1)) < 600 then 'agora'"
        " else 'outra hora' end");
    switch (a) {
    case Acao::Entrada:
        return linhas(f.scalar(
            QStringLiteral("select coalesce(string_agg(format('%s|%s/%s|%s|%s|%s|%s|%s|%s|%s|md5 %s|len %s|octets %s|%s|"
                           "%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s',"
                           " id_solicitacao_compra, ano_solicitacao, numero_solicitacao, codigo_empresa, codigo_material,"
                           " quantidade, codigo_unidade_medida, marca, to_char(data, 'YYYY-MM-DD HH24:MI:SS'),"
                           " to_char(previsao_entrega, 'YYYY-MM-DD HH24:MI:SS'), md5(observacao), length(observacao),"
                           " octet_length(observacao), observacao, tipo, forma, origem, prioridade, uso_interno,"
                           " codigo_funcionario, codigo_almoxarifado, sequencial_ordem_servico,"
                           " codigo_objeto_custo_orcamento, codigo_objeto_custo, codigo_empenho, aprovado,"
                           " to_char(data_aprovacao, 'YYYY-MM-DD'), %1, autorizante, versao_registro),"
                           " E'\\n' order by id_solicitacao_compra), '')"
                           " from quira_mat.solicitacao_compra where id_solicitacao_lote = 1")
                .arg(agora.arg(QLatin1String("data_aprovacao")))));
    case Acao::Fechamento:
        return {f.scalar(QStringLiteral("select format('%s|%s|%s|%s|%s|%s', usuario_fechamento,"
                                        " to_char(data_fechamento, 'YYYY-MM-DD'), %1, relatorio_aprovacao is not null,"
                                        " descricao, versao_registro)"
                                        " from quira_mat.solicitacao_lote where id_solicitacao_lote = 1")
                            .arg(agora.arg(QLatin1String("data_fechamento"))))};
    case Acao::Anexo:
        return linhas(f.scalar(QStringLiteral(
            "select coalesce(string_agg(format('%s|%s|md5 nome %s|%s|octets %s|md5 %s|%s|%s|%s|meia-noite %s|%s',"
            " a.id_solicitacao_compra_anexos, a.nome_arquivo, md5(a.nome_arquivo), a.observacao, octet_length(a.anexo),"
            " md5(a.anexo), a.enviar_fornecedor, a.usuario, to_char(a.data, 'YYYY-MM-DD'),"
            " a.data = date_trunc('day', a.data), a.versao_registro), E'\\n' order by a.id_solicitacao_compra_anexos), '')"
            " from quira_mat.solicitacao_compra_anexos a"
            " join quira_mat.solicitacao_compra s using (ano_solicitacao, numero_solicitacao)"
            " where s.id_solicitacao_compra = 1")));
    default:
        return {};
    }
}

// ---- The actions, as a user does them ----

// The batch list with every situation, searched over a period typed into its editors.
void listaPorPeriodo(LoteFixture &x, Observacao &o)
{
    TF_SolicitacaoCompraLote *l = x.mostra();
    x.marcaTodas();
    const QString inicio = diaDoServidor(x.f, -60, "DDMMYYYY"), fim = diaDoServidor(x.f, -1, "DDMMYYYY");
    QVERIFY(foca(l->edtDataInicial));
    digita(l->edtDataInicial, inicio);
    QTest::keyClick(l->edtDataInicial, Qt::Key_Tab);
    QVERIFY(foca(l->edtDataFinal));
    digita(l->edtDataFinal, fim);
    QTest::keyClick(l->edtDataFinal, Qt::Key_Tab);
    QTest::mouseClick(l->B_Localiza, Qt::LeftButton);
    o.tela << x.linhas().join(QLatin1Char(' ')) << oQueSeVe(l);
}

// The batch detail of batch 10 (three requests in three situations).
void detalheDoLote(LoteFixture &x, Observacao &o)
{
    x.mostra();
    x.marcaTodas();
    QVERIFY(noDetalheDoLote(x, 10, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        o.tela << oQueSeVe(&d);
        o.confereNaTela(QStringLiteral("detalhe"));
    }));
}

// Runs `abre` and, if it shows a request entry screen modally, `passo` on it; then
// closes the screen with what is left unsaved discarded. For a session that may refuse
// the request before its screen opens; returns whether it opened.
bool naEntradaSeAbrir(const std::function<void()> &abre, const std::function<void(Entrada &)> &passo)
{
    bool abriu = false;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto *e = dynamic_cast<Entrada *>(QApplication::activeModalWidget());
        if (!e || abriu)
            return;
        abriu = true;
        vigia.stop();
        passo(*e);
        if (e->isVisible()) {
            if (e->MainTable)
                e->Cancela();
            e->close();
        }
    });
    vigia.start();
    abre();
    return abriu;
}

// A new request of batch 1 typed and saved: material, brand, quantity, delivery date
// and a remark with accents. On a read-only session the request may be refused before
// its screen opens.
void novaSolicitacao(LoteFixture &x, bool somenteLeitura, Observacao &o)
{
    x.mostra();
    const QString previsao = diaDoServidor(x.f, 20, "DDMMYYYY");
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        const auto digitaEGrava = [&](Entrada &e) {
            QTRY_VERIFY(e.material.codigo->hasFocus());
            digita(e.material.codigo, QStringLiteral("1001"));
            QTest::keyClick(e.material.codigo, Qt::Key_Tab);
            QTRY_VERIFY(e.marca->hasFocus());
            QTest::keyClicks(e.marca, QStringLiteral("Fixabem"));
            QTest::keyClick(e.marca, Qt::Key_Tab);
            QTRY_VERIFY(e.quantidade->hasFocus());
            QTest::keyClicks(e.quantidade, QStringLiteral("12,5"));
            QTest::keyClick(e.quantidade, Qt::Key_Tab);
            QVERIFY(foca(e.previsaoEntrega));
            digita(e.previsaoEntrega, previsao);
            QVERIFY(foca(e.observacao));
            teclaTexto(e.observacao, Observacao1);
            QCOMPARE(e.observacao->toPlainText(), Observacao1);
            o.tela << QStringLiteral("-- entrada, antes de gravar") << oQueSeVe(&e);
            o.confereNaTela(QStringLiteral("entrada"));
            ScreenForm::clica(e.B_Grava);
            o.tela << QStringLiteral("entrada fechada ao gravar: ") + simNao(!e.isVisible());
        };
        const auto adiciona = [&] { ScreenForm::clica(d.btnAdicionarSolicitacao); };
        if (somenteLeitura)
            naEntradaSeAbrir(adiciona, digitaEGrava);
        else
            QVERIFY(naEntrada(adiciona, digitaEGrava));
        o.tela << QStringLiteral("-- detalhe do lote depois") << oQueSeVe(&d);
        o.confereNaTela(QStringLiteral("detalhe depois da entrada"));
    }));
    o.tela = semHora(o.tela);
}

// Batch 1 closed ("Fechar", answered yes), then its stored report viewed and opened.
void fechamento(LoteFixture &x, Observacao &o)
{
    x.mostra();
    x.f.ui->answer(UiServices::mrYes);
    QString visto;
    QString aberto;
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        d.btnFecharReabrir->click();
        o.tela << oQueSeVe(&d);
        o.confereNaTela(QStringLiteral("detalhe fechado"));
        if (!d.btnRelatorioFechamento->isEnabled())
            return;
        ModalDriver visor;
        visor.on<TF_VisualizaPdf>(QStringLiteral("F_VisualizaPdf"), QStringLiteral("reads the pages and opens the copy"),
                                  [&](TF_VisualizaPdf &v) {
            o.tela << QStringLiteral("visualização: %1, %2").arg(v.windowTitle(), v.lblPaginas->text());
            for (int p = 0; p < v.Documento->pageCount(); ++p)
                visto += v.Documento->getAllText(p).text();
            v.btnAbrir->click();
            o.confereNaTela(QStringLiteral("visualização"));
            v.close();
        });
        visor.run([&] { d.btnRelatorioFechamento->click(); });
        if (!x.f.ui->opened.isEmpty())
            aberto = x.f.ui->opened.constLast();
    }));
    o.tela << QStringLiteral("texto visto: ") + withoutSpaces(semHora({visto}).constFirst());
    const QByteArray gravado = QByteArray::fromHex(
        x.f.scalar(QStringLiteral("select encode(relatorio_aprovacao, 'hex') from quira_mat.solicitacao_lote"
                                  " where id_solicitacao_lote = 1")).toLatin1());
    QFile copia(aberto);
    const QByteArray lido = !aberto.isEmpty() && copia.open(QIODevice::ReadOnly) ? copia.readAll() : QByteArray();
    o.tela << QStringLiteral("aberto: %1").arg(QFileInfo(aberto).fileName())
           << QStringLiteral("aberto igual ao gravado, byte a byte: ") + simNao(!gravado.isEmpty() && lido == gravado)
           << QStringLiteral("gravado é um PDF: ") + simNao(gravado.startsWith("%PDF"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("gravado.pdf"));
    QFile arquivo(pdf);
    QString texto;
    if (!gravado.isEmpty() && arquivo.open(QIODevice::WriteOnly) && arquivo.write(gravado) == gravado.size()) {
        arquivo.close();
        texto = pdfText(pdf);
    }
    o.tela << QStringLiteral("-- texto do relatório gravado") << texto.split(QLatin1Char('\n'));
    // Its images (the company's logo, read from the database): sizes and pixels.
    o.tela << QStringLiteral("-- imagens do relatório gravado")
           << runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("imagem"))});
    for (const QFileInfo &i : QDir(dir.path()).entryInfoList({QStringLiteral("imagem*")}, QDir::Files, QDir::Name)) {
        QFile f(i.filePath());
        o.tela << i.fileName() + QStringLiteral(" md5 ") + (f.open(QIODevice::ReadOnly) ? md5(f.readAll()) : QString());
    }
    o.tela = semHora(o.tela);
}

// A file of every byte value, with an accented name, attached to request 1 and viewed.
void anexo(LoteFixture &x, Observacao &o)
{
    QTemporaryDir origem;
    const QString arquivo = QDir(origem.path()).filePath(NomeAnexo);
    const QByteArray conteudo = todosOsBytes();
    {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size());
    }
    QVERIFY(avulsa(1, tmInsertUpdate, [&](Entrada &e) {
        AnexosSolicitacao &a = *e.AnexosDaSolicitacao;
        e.paginas->setCurrentWidget(e.paginaAnexos);
        x.f.ui->chooseFile(arquivo);
        ScreenForm::clica(a.B_AdicionaAnexo);
        o.tela << linhasDaGrade(a.cxGrid5);
        ScreenForm::clica(a.B_VisualizaAnexo);
        o.confereNaTela(QStringLiteral("anexos"));
    }));
    QString visto;
    if (!x.f.ui->opened.isEmpty())
        visto = x.f.ui->opened.constLast();
    QFile copia(visto);
    const QByteArray lido = !visto.isEmpty() && copia.open(QIODevice::ReadOnly) ? copia.readAll() : QByteArray();
    o.tela << QStringLiteral("visto: %1").arg(QFileInfo(visto).fileName())
           << QStringLiteral("visto igual ao arquivo, byte a byte: ") + simNao(lido == conteudo)
           << QStringLiteral("md5 visto: ") + md5(lido);
    o.tela = semHora(o.tela);
}

// The service-order lookup of batch 1's detail searched by its opening date: as the
// date is shown, then the identical comparison with a date typed; the last row chosen.
void pesquisaPorData(LoteFixture &x, Observacao &o)
{
    x.mostra();
    const QString mesAno = x.f.scalar(QStringLiteral("select to_char(data_abertura, '/MM/YYYY') from quira_man.ordem_servico"
                                                     " where sequencial_ordem_servico = 1"));
    const QString desde = x.f.scalar(QStringLiteral("select to_char(data_abertura, 'DD/MM/YYYY') from quira_man.ordem_servico"
                                                    " where sequencial_ordem_servico = 4"));
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        ModalDriver pesquisa;
        pesquisa.on<TF_PesquisaGlobal5>(QStringLiteral("F_PesquisaGlobal5"),
                                        QStringLiteral("searches by the opening date, chooses the last row"),
                                        [&](TF_PesquisaGlobal5 &p) {
            auto procura = [&](const QString &operador, QRadioButton *modo, const QString &texto) {
                p.ComboBox1->setCurrentIndex(p.ComboBox1->findText(QStringLiteral("Data Abertura")));
                QVERIFY(p.ComboBox1->currentIndex() >= 0);
                p.ComboBox2->setCurrentIndex(p.ComboBox2->findData(operador));
                QVERIFY(p.ComboBox2->currentIndex() >= 0);
                QTest::mouseClick(modo, Qt::LeftButton, {}, QPoint(5, modo->height() / 2));
                QVERIFY(modo->isChecked());
                p.Word_Search->selectAll();
                QTest::keyClicks(p.Word_Search, texto);
                QTest::mouseClick(p.B_Localiza, Qt::LeftButton);
                o.tela << QStringLiteral("-- %1 %2").arg(operador, texto) << oQueSeVe(&p);
            };
            o.tela << QStringLiteral("-- lista inicial") << linhasDaGrade(p.DBGrid1);
            procura(QStringLiteral("Contendo"), p.RadioMaiuscula, mesAno);
            procura(QStringLiteral(">="), p.RadioIdentico, desde);
            o.confereNaTela(QStringLiteral("pesquisa"));
            p.Query->last();
            p.B_OK->click();
        });
        pesquisa.run([&] { d.btnPesquisaOrdemServico->click(); });
        o.tela << QStringLiteral("-- escolhida") << QStringLiteral("ordem de serviço: ") + d.dbedtOrdemSErvico->text();
    }));
}

// The batch list with every situation, filtered by the batch date: between two days,
// or from today on.
void filtroPorData(LoteFixture &x, Observacao &o)
{
    TF_SolicitacaoCompraLote *l = x.mostra();
    x.marcaTodas();
    const QString de = diaDoServidor(x.f, -20), ate = diaDoServidor(x.f, -5), hoje = diaDoServidor(x.f, 0);
    ModalDriver filtro;
    filtro.on<TF_FiltroGlobal2>(QStringLiteral("F_FiltroGlobal2"), QStringLiteral("date criteria, OK"),
                                [&](TF_FiltroGlobal2 &d) {
        db::Query &q = *d.Q_Criterio;
        while (!q.isEmpty())
            q.deleteRecord();
        const QList<QStringList> criterios{{"E", "data_solicitacao", "ENTRE", de, ate},
                                           {"OU", "data_solicitacao", "MAIOR IGUAL", hoje, ""}};
        for (const QStringList &c : criterios) {
            q.append();
            q.fieldByName(QStringLiteral("CONECTOR")).setValue(c[0]);
            q.fieldByName(QStringLiteral("CAMPO")).setValue(c[1]);
            q.fieldByName(QStringLiteral("OPERADOR")).setValue(c[2]);
            q.fieldByName(QStringLiteral("VALOR1")).setValue(c[3]);
            q.fieldByName(QStringLiteral("VALOR2")).setValue(c[4]);
            q.post();
        }
        o.confereNaTela(QStringLiteral("filtro"));
        QTest::mouseClick(d.B_OK, Qt::LeftButton);
    });
    filtro.run([&] { l->Filtro1->trigger(); });
    QVERIFY(filtro.problems().isEmpty());
    o.tela << x.linhas().join(QLatin1Char(' ')) << oQueSeVe(l);
}

// Runs action `a` on a fresh database as ana, after the host ran `ajuste` on its
// connection or connected with `opcoes` (neither: the connection as the fixture opened
// it); `somenteLeitura`: the host's transactions are read only.
void executa(Acao a, const QString &ajuste, const QString &opcoes, const QString &parametro, bool somenteLeitura,
             Observacao &o)
{
    QElapsedTimer relogio;
    relogio.start();
    TmpProprio tmp;
    // The delivery date is typed when no lead time fills it.
    LoteFixture x(1, QStringLiteral("ana"),
                  a == Acao::Entrada ? QStringLiteral("update quira.config_quira set utiliza_lead_time = 0") : QString());
    TestDatabase &host = x.f.database;
    if (!opcoes.isEmpty()) {
        // The host connects again, asking for its settings in its connection string.
        const QByteArray antes = qgetenv("PGOPTIONS");
        qputenv("PGOPTIONS", opcoes.toUtf8());
        x.f.loginAs(QStringLiteral("ana"));
        if (antes.isEmpty())
            qunsetenv("PGOPTIONS");
        else
            qputenv("PGOPTIONS", antes);
    }
    if (!ajuste.isEmpty())
        host.execAsHost(ajuste);
    o.sessaoAntes = sessaoDoHost(host, parametro);
    o.showAntes = host.scalarAsHost(QStringLiteral("SHOW ") + parametro);
    o.gravadoAntes = gravadoDe(a, x.f);
    o.confereNaTela = [&](const QString &onde) {
        const bool devolvida = QTest::qWaitFor([&] { return !x.f.dataModule->Database1->sessionPinned(); }, 5000);
        o.sessaoNasTelas << onde + QStringLiteral(": ")
                + (devolvida ? sessaoDoHost(host, parametro) : QStringLiteral("<still the module's settings>"));
    };
    switch (a) {
    case Acao::Periodo: listaPorPeriodo(x, o); break;
    case Acao::Detalhe: detalheDoLote(x, o); break;
    case Acao::Entrada: novaSolicitacao(x, somenteLeitura, o); break;
    case Acao::Fechamento: fechamento(x, o); break;
    case Acao::Anexo: anexo(x, o); break;
    case Acao::Pesquisa: pesquisaPorData(x, o); break;
    case Acao::Filtro: filtroPorData(x, o); break;
    }
    o.confereNaTela = nullptr;
    if (QTest::currentTestFailed()) {
        qWarning().noquote() << "what the user was told:" << mensagensDe(x.f).join(QLatin1Char('\n'));
        return;
    }
    o.mensagens = mensagensDe(x.f);
    o.gravado = gravadoDe(a, x.f);
    // Back in the event loop, the host's settings come back to its connection.
    o.devolvida = QTest::qWaitFor([&] { return !x.f.dataModule->Database1->sessionPinned(); }, 5000);
    o.transacao = PQtransactionStatus(host.handle());
    o.sessaoDepois = sessaoDoHost(host, parametro);
    o.showDepois = host.scalarAsHost(QStringLiteral("SHOW ") + parametro);
    o.ms = relogio.elapsed();
}

} // namespace

class tst_Hospedeiro : public QObject {
    Q_OBJECT
private slots:
    void mesmoResultadoQueSemAjuste_data();
    void mesmoResultadoQueSemAjuste();
    void cleanupTestCase();

private:
    // The action under the connection's default settings, run once per action.
    const Observacao *base(Acao a);
    QHash<int, std::optional<Observacao>> m_base;
    qint64 m_msBase = 0;
};

const Observacao *tst_Hospedeiro::base(Acao a)
{
    auto it = m_base.find(int(a));
    if (it != m_base.end())
        return it->has_value() ? &**it : nullptr;
    Observacao o;
    executa(a, QString(), QString(), QStringLiteral("DateStyle"), false, o);
    m_msBase += o.ms;
    const bool grava = descricao(a).grava;
    const bool boa = !QTest::currentTestFailed() && !o.mensagens.join(QLatin1Char('\n')).contains(QLatin1String("erro: "))
        && !o.tela.join(QLatin1Char('\n')).contains(QStringLiteral(": NÃO")) && (!grava || o.gravado != o.gravadoAntes)
        && o.devolvida && o.transacao == PQTRANS_IDLE && o.sessaoDepois == o.sessaoAntes
        && std::all_of(o.sessaoNasTelas.cbegin(), o.sessaoNasTelas.cend(),
                       [&](const QString &s) { return s.endsWith(QStringLiteral(": ") + o.sessaoAntes); });
    if (!boa)
        qWarning().noquote() << "the action under the default settings went wrong:\n"
                             << o.mensagens.join(QLatin1Char('\n')) << "\n"
                             << o.tela.join(QLatin1Char('\n'));
    m_base.insert(int(a), boa ? std::optional<Observacao>(o) : std::nullopt);
    return boa ? &*m_base.find(int(a)).value() : nullptr;
}

void tst_Hospedeiro::mesmoResultadoQueSemAjuste_data()
{
    QTest::addColumn<QString>("ajuste"); // SQL the host runs on its connection
    QTest::addColumn<QString>("opcoes"); // or the options it connects with
    QTest::addColumn<QString>("parametro");
    QTest::addColumn<int>("acao");
    QTest::addColumn<bool>("somenteLeitura");
    for (const Ajuste &j : Ajustes) {
        const bool somenteLeitura = qstrcmp(j.parametro, "default_transaction_read_only") == 0;
        for (const DescricaoAcao &d : Acoes)
            QTest::addRow("SET %s | %s", j.nome, d.nome)
                << QString::fromLatin1(j.sql) << QString() << QString::fromLatin1(j.parametro) << int(d.acao)
                << somenteLeitura;
        if (j.aoConectar)
            for (const DescricaoAcao &d : Acoes)
                QTest::addRow("ao conectar %s | %s", j.nome, d.nome)
                    << QString() << QString::fromLatin1(j.aoConectar) << QString::fromLatin1(j.parametro)
                    << int(d.acao) << somenteLeitura;
    }
}

void tst_Hospedeiro::mesmoResultadoQueSemAjuste()
{
    QFETCH(QString, ajuste);
    QFETCH(QString, opcoes);
    QFETCH(QString, parametro);
    QFETCH(int, acao);
    QFETCH(bool, somenteLeitura);
    const Acao a = Acao(acao);
    const Observacao *b = base(a);
    QVERIFY2(b, "the same action under the connection's default settings failed (see above)");
    Observacao o;
    executa(a, ajuste, opcoes, parametro, somenteLeitura, o);
    if (QTest::currentTestFailed())
        return;

    if (somenteLeitura && descricao(a).grava) {
        // Refused once with the message that says what the host must change; nothing stored.
        const QString recusa = db::mensagens::sessaoSomenteLeitura();
        int vezes = 0;
        for (const QString &m : std::as_const(o.mensagens))
            vezes += m.contains(recusa);
        QVERIFY2(vezes == 1, qPrintable(o.mensagens.join(QLatin1Char('\n'))));
        for (const QString &m : std::as_const(o.mensagens))
            QVERIFY2(!m.startsWith(QLatin1String("erro: ")) || m == QStringLiteral("erro: ") + recusa,
                     qPrintable(o.mensagens.join(QLatin1Char('\n'))));
        QCOMPARE(o.gravado, o.gravadoAntes);
    } else {
        QCOMPARE(o.mensagens, b->mensagens);
        QCOMPARE(o.tela, b->tela);
        QCOMPARE(o.gravado, b->gravado);
    }

    // The host's connection as the host left it, and outside any transaction.
    QVERIFY2(o.devolvida, "the module's session settings were still on the host's connection");
    QCOMPARE(o.showDepois, o.showAntes);
    QCOMPARE(o.sessaoDepois, o.sessaoAntes);
    // ... and already while the module's screens showed, whenever its events ran.
    for (const QString &s : std::as_const(o.sessaoNasTelas))
        QCOMPARE(s, s.left(s.indexOf(QStringLiteral(": "))) + QStringLiteral(": ") + o.sessaoAntes);
    QCOMPARE(int(o.transacao), int(PQTRANS_IDLE));
}

void tst_Hospedeiro::cleanupTestCase()
{
    qInfo() << "the actions under the default settings took" << m_msBase << "ms";
}

QTEST_MAIN(tst_Hospedeiro)
#include "tst_hospedeiro.moc"
