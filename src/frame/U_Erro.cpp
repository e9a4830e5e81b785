/*
 * Turns exceptions into a modal error dialog, one at a time. installErrorHandler routes what the
 * guard catches to Translate, which queues the failure and, unless one is already on screen,
 * passes each queued one to Mostra. Mostra tries the list of accounting inconsistencies for
 * failures that carry the accounting marker, and otherwise shows a message: the text meant for the
 * user, the database's wording, or the raw text. The raw text stays in sMensagemTecnica so that
 * the user can copy it with the displayed one. Failures raised while handling a failure are queued
 * or replaced by the raw text, so they do not open a second dialog on top.
 */
#include "U_Erro.h"

#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "db/Database.h"
#include "db/Error.h"
#include "db/Query.h"
#include "framework/Abort.h"
#include "framework/UiServices.h"

#include <QAction>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>
#include <memory>

namespace {

const QColor Navy(0, 0, 128);

// The dialog's background: white, a navy strip along the top, a light strip under
// the text for the button, and a thin navy frame (the dialog has no border of its own).
QPixmap backgroundArtwork(const QSize &size)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    QLinearGradient top(0, 0, size.width(), 0);
    top.setColorAt(0, Navy);
    top.setColorAt(1, QColor(86, 120, 196));
    p.fillRect(QRect(0, 0, size.width(), 6), top);
    // In the 208 pixel high dialog the strip starts at y = 160, so the button, from 170 to 198,
    // lies inside it.
    const int strip = 48;
    p.fillRect(QRect(0, size.height() - strip, size.width(), strip), QColor(238, 242, 250));
    p.setPen(QColor(200, 208, 228));
    p.drawLine(0, size.height() - strip, size.width(), size.height() - strip);
    p.setPen(Navy);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height. Without the
    // -1 the right and bottom edges would fall outside the pixmap.
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return pm;
}

// The icon: a navy disc with a white exclamation mark.
QPixmap iconArtwork(const QSize &size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // For the 53 x 57 label the disc is 49 across and starts at (2, 4). The margin leaves room for
    // the outline, which is drawn half outside the disc.
    const qreal d = std::min(size.width(), size.height()) - 4;
    const QRectF disc((size.width() - d) / 2, (size.height() - d) / 2, d, d);
    QLinearGradient fill(disc.topLeft(), disc.bottomRight());
    fill.setColorAt(0, QColor(64, 96, 176));
    fill.setColorAt(1, Navy);
    p.setPen(QPen(QColor(0, 0, 96), 1.5));
    p.setBrush(fill);
    p.drawEllipse(disc);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const qreal cx = disc.center().x();
    // All parts of the mark scale with the disc. At 49 pixels the bar is about 6.9 wide and ends
    // near y = 33.4, and the dot below it starts near y = 37, which leaves a visible gap.
    const qreal w = d * 0.14;
    QPainterPath bar;
    bar.addRoundedRect(QRectF(cx - w / 2, disc.top() + d * 0.18, w, d * 0.42), w / 2, w / 2);
    p.drawPath(bar);
    p.drawEllipse(QPointF(cx, disc.top() + d * 0.76), w * 0.62, w * 0.62);
    return pm;
}

} // namespace

TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TF_Erro"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setPixmap(backgroundArtwork(Image1->size()));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(22, 28, 53, 57);
    Image2->setPixmap(iconArtwork(Image2->size()));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(92, 28, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoPal = Memo1->palette();
    memoPal.setColor(QPalette::Text, Navy);
    memoPal.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memoPal);
    // Replaces the text field's built-in edit menu with PopupMenu1, opened by the handler
    // connected below.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(386, 170, 80, 28);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QPalette buttonPal = SpeedButton1->palette();
    buttonPal.setColor(QPalette::ButtonText, Navy);
    SpeedButton1->setPalette(buttonPal);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Return is the main key and Enter the one on the keypad; both are needed for either to close
    // the dialog. The window context lets them work while the text field has the focus.
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    // The menu's short-cuts work on the whole dialog, as with any popup menu of a form.
    addAction(Copiarinformaestcnicas1);
    addAction(Fechar1);

    // The background covers the whole dialog and must stay beneath the other widgets, or it would
    // hide them.
    Image1->lower();

    guard::connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    guard::connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    guard::connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    // A scroll area reports the position in its viewport's coordinates, so it is mapped to the
    // screen through the viewport and not through Memo1 itself.
    connect(Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        guard::run([this, pos] { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(pos)); });
    });

    // The button and both actions were created without text and get it here, which is why this
    // runs after all of them exist.
    retranslateUi();
}

TF_Erro::~TF_Erro() = default;

void TF_Erro::retranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent *event)
{
    // Covers a translator installed while the dialog exists. Only the fixed texts change; a
    // message already in Memo1 stays as it was.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

QString TF_Erro::messageOf(const std::exception &E)
{
    // A db::Error carries its text as a QString, taken as it stands. For other exceptions what()
    // is read as UTF-8.
    if (const auto *dbError = dynamic_cast<const db::Error *>(&E))
        return dbError->message();
    return QString::fromUtf8(E.what());
}

bool TF_Erro::isAccountingFailure(const QString &message)
{
    // The marker may stand anywhere in the message but must match in upper case.
    return message.contains(QLatin1String("CTB_ONLINE"), Qt::CaseSensitive);
}

void TF_Erro::Translate(const std::exception &E)
{
    Falha falha{messageOf(E), {}};
    // A UserError brings two texts: the technical one replaces the message as the raw text, and
    // the one for the user is displayed without asking the database.
    if (const auto *paraUsuario = dynamic_cast<const db::UserError *>(&E)) {
        falha.tecnica = paraUsuario->technical();
        falha.paraUsuario = paraUsuario->message();
    }
    // A failure while another is being shown (the dialog's own queries, a screen
    // behind it) waits for its turn.
    m_pendentes.append(falha);
    // The dialog's exec() runs an event loop, so this method can be entered again from inside it.
    // If B fails while A is shown, the inner call only queues B and returns; the outer loop shows
    // B once A is closed.
    if (m_mostrando)
        return;
    m_mostrando = true;
    // Resets the flag on every way out. If it stayed set after an exception, later failures would
    // be queued and never shown. Entries still waiting are kept for the next call.
    struct Fim {
        bool &mostrando;
        ~Fim() { mostrando = false; }
    } fim{m_mostrando};
    // The queue is tested again after each failure, because Mostra itself may append to it.
    while (!m_pendentes.isEmpty())
        Mostra(m_pendentes.takeFirst());
}

void TF_Erro::Mostra(const Falha &falha)
{
    // A failure that brings its own text for the user skips the accounting list, even when its raw
    // text has the marker.
    if (falha.paraUsuario.isEmpty() && isAccountingFailure(falha.tecnica)) {
        // Stays false when the listing throws, so the original message is shown first and the
        // listing's failure follows from the queue.
        bool listou = false;
        try {
            listou = TranslateInconsistencia();
        } catch (const std::exception &e) {
            // Listing failed: its own failure is shown after this one.
            m_pendentes.append({messageOf(e), {}});
        }
        if (listou)
            return;
        // Nothing was recorded to list: the failure's own message is shown instead.
    }
    TranslateMensagem(falha);
}

QString TF_Erro::mensagemDoBanco(const QString &message)
{
    // A failed lookup, for instance on a lost connection, must not hide the failure being reported
    // or raise another one: the raw message is returned. An empty answer from the database does
    // the same.
    try {
        db::Query q(this);
        q.setObjectName(QStringLiteral("Q_MensagemErro"));
        q.setSql(QStringList{QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem")});
        q.paramByName(QStringLiteral("1")).setAsString(message);
        q.open();
        const QString texto = q.fieldByName(QStringLiteral("mensagem")).asString();
        return texto.isEmpty() ? message : texto;
    } catch (const std::exception &) {
        return message;
    }
}

// The database's message for a failure (or the user's text it came with), shown
// modally; the raw text is kept.
void TF_Erro::TranslateMensagem(const Falha &falha)
{
    // Stored before the dialog opens, because the copy action reads it while exec() is running.
    sMensagemTecnica = falha.tecnica;
    Memo1->setPlainText(falha.paraUsuario.isEmpty() ? mensagemDoBanco(falha.tecnica) : falha.paraUsuario);
    exec();
}

// An accounting-consistency failure: the database records the inconsistencies, the
// list shows them when there are any, and the database clears them again, whatever
// happened while listing.
bool TF_Erro::TranslateInconsistencia()
{
    {
        // The block ends this query before the list opens. If recording throws, the method leaves
        // here, with nothing listed or cleared.
        db::Query q;
        q.setSql(QStringList{QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia()")});
        q.execSql();
    }

    bool listou = false;
    // Holds an exception from the listing so that the clearing below still runs; it is thrown
    // again at the end, and Mostra queues it.
    std::exception_ptr failure;
    {
        // The inner block destroys the screen, and its query with it, before the rows it listed
        // are deleted.
        std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> screen;
        try {
            screen = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
            // Closing first makes open() run the query again, so the list includes the rows just
            // recorded.
            screen->Q_Inconsistencia->close();
            screen->Q_Inconsistencia->open();
            if (!screen->Q_Inconsistencia->isEmpty()) {
                // Set only when there are rows to show. With an empty list no screen appears, and
                // the false result makes Mostra show the plain message.
                listou = true;
                screen->exec();
            }
        } catch (...) {
            failure = std::current_exception();
        }
    }

    {
        db::Query q;
        // Both statements or neither, as one block.
        db::Transaction transaction(*q.database());
        q.setSql(QStringList{QStringLiteral("select pkg_inconsistencia_contabil.zera_inconsistencia()")});
        q.execSql();
        q.setSql(QStringList{QStringLiteral("delete from quira_fis.inconsistencia_contabilizacao")});
        q.execSql();
        transaction.commit();
    }

    if (failure)
        std::rethrow_exception(failure);
    return listou;
}

// Ends the exec() in TranslateMensagem, after which Translate goes on to the next waiting failure.
// The button, the Fechar action and its two keys all arrive here.
void TF_Erro::SpeedButton1Click() { done(QDialog::Accepted); }

void TF_Erro::Copiarinformaestcnicas1Click()
{
    // The copy holds the displayed text under its heading, a blank line, then the raw text under
    // the second heading. The two differ when the database or a UserError supplied the displayed
    // wording.
    const QStringList lines{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                            QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    // A text of lines: every line ends with a line break.
    UiServices::instance().setClipboardText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void installErrorHandler(TF_Erro *dialog)
{
    // The handler keeps a guarded pointer because it can outlive the dialog: libExit deletes the
    // dialog before it removes the handler. With a deleted or null dialog the message goes to the
    // log.
    QPointer<TF_Erro> target(dialog);
    guard::setExceptionHandler([target](const std::exception &e) {
        if (target)
            target->Translate(e);
        else
            qWarning("%s", qUtf8Printable(TF_Erro::messageOf(e))); // no stream: see guard::report
    });
}
