// Hostile input: a campaign of 10,000 generated inputs (fixed seed) pasted into every
// data-aware editor of the batch list, the batch detail and the request entry screen,
// typed into the lookups' search boxes under every column, operator and letter-case
// option, and written as filter criteria of the batch list. Random Unicode, NUL, lone
// surrogates, right-to-left marks, 32k-character texts, nan, inf, 1e400, -0, 1,2,3,
// impossible dates, quotes, % and _, backslashes, SQL words, 400-digit numbers. Nothing
// crashes; every statement keeps one of the shapes the same screens run on ordinary
// input (only bound values and quoted literals vary); the only messages are the
// refusals the screens have; a number field never holds NaN or infinity; and what is
// saved is what the columns allow. Memos: 1 MB and 10 MB pasted are cut to the memo's
// limit, and the server refuses longer texts.
#include "tst_entrada_apoio.h"

#include "db/Error.h"
#include "db/StatementLog.h"
#include "framework/Abort.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "purchase/SqlMaterial.h"

#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr quint32 Semente = 1215;

// The inputs: half from a catalogue of known troublemakers, half composed at random.
class Hostis {
public:
    QString proxima()
    {
        ++m_geradas;
        if (m_sorteio.bounded(2) == 0)
            return catalogo()[int(m_sorteio.bounded(quint32(catalogo().size())))];
        return composta();
    }
    int geradas() const { return m_geradas; }

    static const QStringList &catalogo()
    {
        static const QStringList c = [] {
            QStringList l{QString(), QStringLiteral(" "), QStringLiteral("nan"), QStringLiteral("NaN"),
                          QStringLiteral("inf"), QStringLiteral("-inf"), QStringLiteral("Infinity"), QStringLiteral("1e400"),
                          QStringLiteral("-1e400"), QStringLiteral("-0"), QStringLiteral("+0"), QStringLiteral("0"),
                          QStringLiteral("1,2,3"), QStringLiteral("1.2.3"), QStringLiteral("12,5"), QStringLiteral("0x10"),
                          QStringLiteral("31/02/2024"), QStringLiteral("00/00/0000"), QStringLiteral("29/02/2023"),
                          QStringLiteral("99/99/9999"), QStringLiteral("01/01/0001"), QStringLiteral("'"), QStringLiteral("''"),
                          QStringLiteral("\""), QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("%_%"),
                          QStringLiteral("\\"), QStringLiteral("\\'"), QStringLiteral("\\\\'"), QStringLiteral("' OR '1'='1"),
                          QStringLiteral("1 OR 1=1"), QStringLiteral("1; DROP TABLE quira_mat.solicitacao_lote; --"),
                          QStringLiteral("'); DELETE FROM quira_mat.solicitacao_compra; --"), QStringLiteral("SELECT"),
                          QStringLiteral("NULL"), QStringLiteral("null"), QStringLiteral("/* Clausula WHERE */"),
                          QStringLiteral("/*"), QStringLiteral("--"), QStringLiteral("$1"), QStringLiteral(":codigo_empresa"),
                          QStringLiteral("$$ x $$"), QStringLiteral("E'\\x41'"), QStringLiteral("U&'\\0041'"),
                          QString(400, QLatin1Char('9')), QStringLiteral("-") + QString(400, QLatin1Char('9')),
                          QStringLiteral("1") + QString(399, QLatin1Char('0')) + QStringLiteral(",5"),
                          QString(32768, QLatin1Char('x')), QString(32768, QChar(0x05D0)),
                          QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QString(QChar(0)),
                          QString(QChar(0xD800)), QString(QChar(0xDC00)) + QStringLiteral("1"),
                          QStringLiteral("\u202Eabc\u202C"), QStringLiteral("\u200F123"), QStringLiteral("\u061C1"),
                          QStringLiteral("\U0001F600"), QStringLiteral("\uFEFF1"), QStringLiteral("1\u00A0"),
                          QStringLiteral("\u0661\u0662"), QStringLiteral("１２"), QStringLiteral("\r\n"),
                          QStringLiteral("\t1"), QStringLiteral("ǅ"), QStringLiteral("ß"), QStringLiteral("İ")};
            return l;
        }();
        return c;
    }

private:
    QString composta()
    {
        // Mostly short; now and then a text of 32k characters.
        const int tamanho = m_sorteio.bounded(50) == 0 ? 32768 : int(m_sorteio.bounded(40));
        QString s;
        s.reserve(tamanho);
        for (int i = 0; i < tamanho; ++i) {
            switch (m_sorteio.bounded(8)) {
            case 0: s += QChar(char16_t(m_sorteio.bounded(0x20))); break;                 // controls, NUL
            case 1: s += QChar(char16_t(0xD800 + m_sorteio.bounded(0x800))); break;       // lone surrogates
            case 2: s += QChar(char16_t(0x0590 + m_sorteio.bounded(0x200))); break;       // Hebrew, Arabic
            case 3: s += QChar(char16_t(0x2000 + m_sorteio.bounded(0x70))); break;        // marks, spaces
            case 4: s += QChar(char16_t(0x4E00 + m_sorteio.bounded(0x5000))); break;      // CJK
            case 5: s += QLatin1Char("'\"%_\\;:$,.-+e/0123456789"[m_sorteio.bounded(25)]); break;
            default: s += QChar(char16_t(0x20 + m_sorteio.bounded(0xE0))); break;         // Latin
            }
        }
        return s;
    }

    QRandomGenerator m_sorteio{Semente};
    int m_geradas = 0;
};

// A statement's shape: its text with every quoted literal and every number written
// as a placeholder (the filter writes values as quoted literals and parsed numbers).
QString forma(const QString &sql)
{
    static const QRegularExpression literal(QStringLiteral("'(?:[^']++|'')*+'"));
    static const QRegularExpression numero(QStringLiteral("-?\\b\\d+(?:\\.\\d+)?\\b"));
    // A list of values (IN (...)) is one value, however long.
    static const QRegularExpression lista(QStringLiteral("(0|'\\?')(?:\\s*,\\s*(?:0|'\\?'))+"));
    QString f = sql;
    f.replace(literal, QStringLiteral("'?'"));
    f.replace(numero, QStringLiteral("0"));
    f.replace(lista, QStringLiteral("\\1"));
    return f.simplified();
}

// The refusals the screens have: the module's own texts (those its translation files
// hold, "%1" standing for any value); a server's or a library's raw text is none of them.
const QList<QRegularExpression> &recusasConhecidas()
{
    static const QList<QRegularExpression> r = [] {
        QList<QRegularExpression> l;
        QFile ts(QFINDTESTDATA("../translations/compras_en.ts"));
        if (!ts.open(QIODevice::ReadOnly))
            return l;
        const QString texto = QString::fromUtf8(ts.readAll());
        static const QRegularExpression fonte(QStringLiteral("<source>(.*?)</source>"),
                                              QRegularExpression::DotMatchesEverythingOption);
        for (auto it = fonte.globalMatch(texto); it.hasNext();) {
            QString t = it.next().captured(1);
            t.replace(QLatin1String("&apos;"), QLatin1String("'")).replace(QLatin1String("&quot;"), QLatin1String("\""));
            t.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
            t.replace(QLatin1String("&amp;"), QLatin1String("&"));
            QString padrao = QRegularExpression::escape(t);
            padrao.replace(QRegularExpression(QStringLiteral("\\\\?%\\d")), QStringLiteral(".*"));
            l << QRegularExpression(QStringLiteral("^") + padrao + QStringLiteral("$"),
                                    QRegularExpression::DotMatchesEverythingOption);
        }
        return l;
    }();
    return r;
}

// Everything the campaign watches: the statements' shapes, the messages, the slowest input.
struct Observador {
    ModuleFixture &f;
    QSet<QString> formasConhecidas;
    QMap<QString, int> formasNovas;   // shape and how often
    QMap<QString, int> mensagens;     // every message and error text, how often
    bool aprendendo = true;           // ordinary input: shapes are learned
    bool dentro = false;              // an input is being handled
    // The filter writes its values into the statement as quoted literals (tst_filtro
    // holds its hostile values to that): its shapes are counted, not held to the set.
    bool filtro = false;
    QSet<QString> formasDoFiltro;
    qint64 maisLentaMs = 0;
    int entradas = 0;

    explicit Observador(ModuleFixture &fixture) : f(fixture)
    {
        // The saves' own transaction statements.
        formasConhecidas << QStringLiteral("BEGIN") << QStringLiteral("COMMIT") << QStringLiteral("ROLLBACK");
        db::setStatementObserver([this](db::Database &, const QString &sql, const std::vector<db::BoundValue> &) {
            const QString s = forma(sql);
            // What runs outside a hostile input (screens opening, lists shown again) is
            // ordinary work: only what an input makes run is held to the known shapes.
            if (aprendendo || !dentro)
                formasConhecidas.insert(s);
            else if (filtro)
                formasDoFiltro.insert(s);
            else if (!formasConhecidas.contains(s))
                ++formasNovas[s];
        });
    }
    ~Observador() { db::setStatementObserver({}); }

    // One input handed to `passo`, its time and its messages recorded.
    void entrada(const std::function<void()> &passo)
    {
        const int antesUi = int(f.ui->entries.size());
        const int antesErros = int(f.errors.size());
        QElapsedTimer t;
        t.start();
        dentro = true;
        guard::run(passo);
        dentro = false;
        maisLentaMs = qMax(maisLentaMs, t.elapsed());
        if (!aprendendo && ++entradas % 1000 == 0)
            qInfo().noquote() << QStringLiteral("%1 inputs, slowest %2 ms").arg(entradas).arg(maisLentaMs);
        for (int i = antesUi; i < f.ui->entries.size(); ++i)
            ++mensagens[f.ui->entries[i].text];
        for (int i = antesErros; i < f.errors.size(); ++i)
            ++mensagens[f.errors[i]];
    }

    QStringList desconhecidas() const
    {
        QStringList l;
        for (auto it = mensagens.cbegin(); it != mensagens.cend(); ++it) {
            // The message quotes the input: surrogates stand for any character (a lone one
            // would make the text no valid Unicode, which no pattern matches).
            QString texto = it.key();
            for (QChar &c : texto)
                if (c.isSurrogate())
                    c = QChar(QChar::ReplacementCharacter);
            // A message may join several of the module's texts, one a line.
            bool conhecida = false;
            for (const QRegularExpression &r : recusasConhecidas())
                conhecida = conhecida || r.match(texto).hasMatch();
            if (!conhecida) {
                conhecida = true;
                for (const QString &linha : texto.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts)) {
                    bool esta = false;
                    for (const QRegularExpression &r : recusasConhecidas())
                        esta = esta || r.match(linha).hasMatch();
                    conhecida = conhecida && esta;
                }
            }
            if (!conhecida)
                l << QStringLiteral("%1 × %2").arg(it.value()).arg(it.key().left(300));
        }
        return l;
    }
};

// The data-aware text editors of a screen that a user can type into now.
QList<QWidget *> editores(QWidget &tela)
{
    QList<QWidget *> l;
    for (QWidget *w : tela.findChildren<QWidget *>()) {
        if (!dynamic_cast<DataControl *>(w) || !w->isEnabled() || !w->isVisibleTo(&tela))
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->isReadOnly())
            l << w;
        else if (auto *m = qobject_cast<QPlainTextEdit *>(w); m && !m->isReadOnly())
            l << w;
    }
    return l;
}

// Pastes `texto` over what the editor holds and leaves it, as a user would.
void colaESai(QWidget *w, const QString &texto)
{
    QGuiApplication::clipboard()->setText(texto);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->selectAll();
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->selectAll();
    QTest::keySequence(w, QKeySequence::Paste);
    auto *dc = dynamic_cast<DataControl *>(w);
    dc->commit();
    if (dc->onExit)
        dc->onExit();
}

// A number field holds a number or nothing.
QString numeroInvalido(QWidget *w)
{
    auto *dc = dynamic_cast<DataControl *>(w);
    db::Field *campo = dc ? dc->field() : nullptr;
    if (!campo || campo->isNull())
        return {};
    if (campo->dataType() != db::FieldType::Float && campo->dataType() != db::FieldType::Integer)
        return {};
    const double v = campo->value().toDouble();
    return std::isfinite(v) ? QString() : QStringLiteral("%1 holds %2").arg(w->objectName()).arg(v);
}

const QStringList Ordinarias{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("ABC"), QString(),
                             QStringLiteral("01/01/2024"), QStringLiteral("999999")};

} // namespace

class tst_CampanhaEntrada : public QObject {
    Q_OBJECT
private slots:
    void campanha();
    void memoColado_data();
    void memoColado();
    void servidorRecusaTextoAlemDoLimite_data();
    void servidorRecusaTextoAlemDoLimite();
};

void tst_CampanhaEntrada::campanha()
{
    // How the 10,000 inputs are spread.
    constexpr int NaEntrada = 4500, NoDetalhe = 1500, NaLista = 500, NaPesquisa5 = 1200, NaPesquisa2 = 1000,
                  NaPesquisa = 300, NoFiltro = 1000;
    static_assert(NaEntrada + NoDetalhe + NaLista + NaPesquisa5 + NaPesquisa2 + NaPesquisa + NoFiltro == 10000);

    QVERIFY2(recusasConhecidas().size() > 100, "the module's texts were not found in translations/compras_en.ts");
    LoteFixture x;
    TF_SolicitacaoCompraLote *lista = x.mostra();
    ModuleFixture &f = x.f;
    Observador obs(f);
    Hostis hostis;
    QStringList faltas; // number fields found holding what is no number

    // Pastes into each editor in turn: first the ordinary inputs (shapes learned), then `n` hostile ones.
    auto nosEditores = [&](QWidget &tela, int n) {
        const QList<QWidget *> alvos = editores(tela);
        QVERIFY2(!alvos.isEmpty(), qPrintable(tela.objectName()));
        obs.aprendendo = true;
        for (QWidget *w : alvos)
            for (const QString &t : Ordinarias)
                obs.entrada([&] { colaESai(w, t); });
        obs.aprendendo = false;
        for (int i = 0; i < n; ++i) {
            QWidget *w = alvos[i % alvos.size()];
            if (!w->isEnabled())
                continue;
            const QString t = hostis.proxima();
            obs.entrada([&] { colaESai(w, t); });
            const QString falta = numeroInvalido(w);
            if (!falta.isEmpty())
                faltas << falta;
        }
    };

    // The batch list's own editors, then a search with what they hold.
    nosEditores(*lista, NaLista);
    obs.aprendendo = true; // the search and the saves below run the screens' own statements
    obs.entrada([&] { lista->B_LocalizaClick(lista->B_Localiza); });
    lista = x.mostra(); // a list searched as it opens: batch 1 listed again

    // The batch detail's header editors of batch 1; then saved.
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        nosEditores(d, NoDetalhe);
        obs.aprendendo = true;
        obs.entrada([&] { d.B_Grava->click(); });
    }));
    // A new request's editors on the entry screen; then saved.
    QVERIFY(noLote(x, 1, 0, [&](Entrada &e) {
        nosEditores(e, NaEntrada);
        obs.aprendendo = true;
        obs.entrada([&] { ScreenForm::clica(e.B_Grava); });
    }));

    // The lookups: every column, operator and letter case in turn.
    const QString sqlMaterial = QStringLiteral("SELECT CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, LEAD_TIME, DATA_VISTO"
                                               "  FROM QUIRA_MAT.MATERIAL");
    auto porColuna = [&](TF_PesquisaPorColuna &p, QAbstractButton *busca, int n) {
        const QList<QRadioButton *> casos{p.RadioMaiuscula, p.RadioMinuscula, p.RadioIdentico};
        for (int i = 0; i < n + Ordinarias.size(); ++i) {
            obs.aprendendo = i < Ordinarias.size();
            const QString t = obs.aprendendo ? Ordinarias[i] : hostis.proxima();
            p.ComboBox1->setCurrentIndex(i % p.ComboBox1->count());
            p.ComboBox2->setCurrentIndex((i / p.ComboBox1->count()) % p.ComboBox2->count());
            casos[(i / (p.ComboBox1->count() * p.ComboBox2->count())) % 3]->setChecked(true);
            obs.entrada([&] {
                p.Word_Search->setText(t);
                busca->click();
            });
        }
    };
    // Learning covers each column and operator with ordinary input first.
    auto aprendePorColuna = [&](TF_PesquisaPorColuna &p, QAbstractButton *busca) {
        obs.aprendendo = true;
        for (int c = 0; c < p.ComboBox1->count(); ++c)
            for (int o = 0; o < p.ComboBox2->count(); ++o)
                for (QRadioButton *r : {p.RadioMaiuscula, p.RadioMinuscula, p.RadioIdentico})
                    for (const QString &t : {QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("01/01/2024"), QString()}) {
                        p.ComboBox1->setCurrentIndex(c);
                        p.ComboBox2->setCurrentIndex(o);
                        r->setChecked(true);
                        obs.entrada([&] {
                            p.Word_Search->setText(t);
                            busca->click();
                        });
                    }
    };
    {
        TF_PesquisaGlobal5 p;
        ModalDriver modal;
        modal.on(p.objectName(), QStringLiteral("hostile searches"), [&] {
            aprendePorColuna(p, p.B_Localiza);
            porColuna(p, p.B_Localiza, NaPesquisa5);
            p.reject();
        });
        obs.aprendendo = true; // the lookup's own opening
        modal.run([&] { p.Open(sqlMaterial, 1, 1, 1, pgWordSearch, QString()); });
    }
    {
        TF_PesquisaGlobal2 p;
        ModalDriver modal;
        modal.on(p.objectName(), QStringLiteral("hostile searches"), [&] {
            aprendePorColuna(p, p.B_Pesquisa);
            porColuna(p, p.B_Pesquisa, NaPesquisa2);
            p.reject();
        });
        obs.aprendendo = true; // the lookup's own opening
        modal.run([&] { p.Open(sqlMaterial, 1, 1, 1, pgWordSearch); });
    }
    {
        TF_PesquisaGlobal p;
        p.Query->setSql(QStringList{QStringLiteral("SELECT CODIGO_MATERIAL, NOME FROM QUIRA_MAT.MATERIAL"),
                                    QStringLiteral(" WHERE UPPER(NOME) LIKE :WordSearch")});
        p.WordSearch = true;
        ModalDriver modal;
        modal.on(p.objectName(), QStringLiteral("hostile word searches"), [&] {
            const QList<QRadioButton *> opcoes{p.RadioConteudo, p.RadioIniciado, p.RadioFinalizado};
            for (int i = 0; i < NaPesquisa + 6; ++i) {
                obs.aprendendo = i < 6;
                const QString t = obs.aprendendo ? Ordinarias[i] : hostis.proxima();
                opcoes[i % 3]->setChecked(true);
                obs.entrada([&] {
                    p.Word_Search->setText(t);
                    p.B_Pesquisa->click();
                });
            }
            p.reject();
        });
        obs.aprendendo = true; // the lookup's own opening
        modal.run([&] { p.Open(); });
    }

    // Filter criteria on the batch list: each field and operator in turn, both values hostile.
    {
        const QStringList operadores = TF_FiltroGlobal2::Operadores();
        const QStringList campos = lista->MainTable->fieldNames();
        auto filtra = [&](int i, const QString &v1, const QString &v2) {
            ModalDriver modal;
            modal.on<TF_FiltroGlobal2>(QStringLiteral("F_FiltroGlobal2"), QStringLiteral("criteria, OK"), [&](TF_FiltroGlobal2 &d) {
                db::Query &q = *d.Q_Criterio;
                while (!q.isEmpty())
                    q.deleteRecord();
                q.append();
                q.fieldByName(QStringLiteral("CONECTOR")).setValue(QStringLiteral("E"));
                q.fieldByName(QStringLiteral("CAMPO")).setValue(campos[i % campos.size()]);
                q.fieldByName(QStringLiteral("OPERADOR")).setValue(operadores[(i / campos.size()) % operadores.size()]);
                q.fieldByName(QStringLiteral("VALOR1")).setValue(v1);
                q.fieldByName(QStringLiteral("VALOR2")).setValue(v2);
                q.post();
                QTest::mouseClick(d.B_OK, Qt::LeftButton);
            });
            obs.entrada([&] { modal.run([&] { lista->Filtro1->trigger(); }); });
        };
        obs.aprendendo = true;
        // Each field and operator with values of its kind, each operator without values.
        for (int i = 0; i < campos.size() * operadores.size(); ++i) {
            if (campos[i % campos.size()].contains(QLatin1String("data"), Qt::CaseInsensitive))
                filtra(i, QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024"));
            else
                filtra(i, QStringLiteral("1"), QStringLiteral("2"));
            if (i % campos.size() == 0)
                filtra(i, QString(), QString());
        }
        obs.aprendendo = false;
        obs.filtro = true;
        // One value, or both for the operators that take two, from the hostile inputs.
        for (int i = 0, usadas = 0; usadas < NoFiltro; ++i) {
            const QString v1 = hostis.proxima();
            ++usadas;
            QString v2;
            if (i % 2 && usadas < NoFiltro) {
                v2 = hostis.proxima();
                ++usadas;
            }
            filtra(i, v1, v2);
        }
    }

    qInfo().noquote() << QStringLiteral("%1 hostile inputs, %2 shapes of statement (%3 more of the filter's), slowest input %4 ms")
                             .arg(hostis.geradas()).arg(obs.formasConhecidas.size()).arg(obs.formasDoFiltro.size())
                             .arg(obs.maisLentaMs);
    for (auto it = obs.mensagens.cbegin(); it != obs.mensagens.cend(); ++it)
        qInfo().noquote() << it.value() << "×" << it.key().left(120);
    QStringList novas;
    for (auto it = obs.formasNovas.cbegin(); it != obs.formasNovas.cend(); ++it) {
        novas << QStringLiteral("%1 × %2").arg(it.value()).arg(it.key());
        qInfo().noquote() << "new shape:" << novas.last();
    }
    QVERIFY2(novas.isEmpty(), qPrintable(QStringLiteral("statements of a new shape:\n") + novas.join(QLatin1Char('\n'))));
    QVERIFY2(obs.desconhecidas().isEmpty(), qPrintable(QStringLiteral("unexpected messages:\n") + obs.desconhecidas().join('\n')));
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join('\n')));
    QCOMPARE(hostis.geradas(), 10000);
    // Nothing stored that the columns forbid.
    QCOMPARE(f.scalar("select count(*) from quira_mat.solicitacao_compra where quantidade = 'NaN'"
                      " or codigo_material = 'NaN' or codigo_almoxarifado = 'NaN' or codigo_funcionario = 'NaN'"),
             QStringLiteral("0"));
    QCOMPARE(f.scalar("select count(*) from quira_mat.solicitacao_compra where char_length(observacao) > 1024"
                      " or char_length(uso_interno) > 250 or position(U&'\\FFFD' in coalesce(observacao, '') || coalesce(marca, '')) > 0"),
             QStringLiteral("0"));
}

// Memos pasted with 1 MB and 10 MB of text: the editor keeps its limit's worth.
void tst_CampanhaEntrada::memoColado_data()
{
    QTest::addColumn<int>("tamanho");
    QTest::newRow("1 MB") << 1024 * 1024;
    QTest::newRow("10 MB") << 10 * 1024 * 1024;
}

void tst_CampanhaEntrada::memoColado()
{
    QFETCH(int, tamanho);
    LoteFixture x;
    x.mostra();
    QString texto(tamanho, QLatin1Char('m'));
    QVERIFY(noDetalheDoLote(x, 1, [&](TF_SolicitacaoCompraLoteDetalhe &d) {
        DBMemo *memo = d.findChild<DBMemo *>(QStringLiteral("dbmmUsoInterno"));
        QVERIFY(memo && memo->maxLength() > 0);
        QElapsedTimer t;
        t.start();
        colaESai(memo, texto);
        QCOMPARE(memo->text().size(), memo->maxLength());
        QCOMPARE(d.MainTable->fieldByName("USO_INTERNO").asString().size(), memo->maxLength());
        qInfo() << "batch memo pasted in" << t.elapsed() << "ms";
    }));
    QVERIFY(noLote(x, 1, 0, [&](Entrada &e) {
        for (DBMemo *memo : {e.observacao, e.usoInterno}) {
            QElapsedTimer t;
            t.start();
            colaESai(memo, texto);
            QCOMPARE(memo->text().size(), memo->maxLength());
            QCOMPARE(e.MainTable->fieldByName(memo->dataField()).asString().size(), memo->maxLength());
            qInfo() << memo->objectName() << "pasted in" << t.elapsed() << "ms";
        }
    }));
}

// Beyond the memos' limits the server itself refuses the text, whoever writes it.
void tst_CampanhaEntrada::servidorRecusaTextoAlemDoLimite_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<int>("limite");
    QTest::newRow("observação da solicitação") << "solicitacao_compra" << "observacao" << 1024;
    QTest::newRow("uso interno da solicitação") << "solicitacao_compra" << "uso_interno" << 250;
    QTest::newRow("uso interno do lote") << "solicitacao_lote" << "uso_interno" << 250;
}

void tst_CampanhaEntrada::servidorRecusaTextoAlemDoLimite()
{
    QFETCH(QString, tabela);
    QFETCH(QString, coluna);
    QFETCH(int, limite);
    ModuleFixture f;
    const QString chave = tabela == QLatin1String("solicitacao_lote") ? "id_solicitacao_lote" : "id_solicitacao_compra";
    const QString muda = QStringLiteral("update quira_mat.%1 set %2 = repeat('x', %3) where %4 = 1");
    f.database.execAsHost(muda.arg(tabela, coluna).arg(limite).arg(chave));
    QVERIFY_THROWS_EXCEPTION(db::Error, f.database.execAsHost(muda.arg(tabela, coluna).arg(limite + 1).arg(chave)));
    QCOMPARE(f.scalar(QStringLiteral("select char_length(%1) from quira_mat.%2 where %3 = 1").arg(coluna, tabela, chave)),
             QString::number(limite));
}

QTEST_MAIN(tst_CampanhaEntrada)
#include "tst_campanha_entrada.moc"
