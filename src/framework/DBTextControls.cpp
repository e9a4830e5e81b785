#include "DBTextControls.h"

#include "Construcao.h"
#include "db/Query.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTextCursor>
#include <QToolTip>
#include <memory>

namespace {

// A memo's paste (Ctrl+V, Shift+Ins, its menu's "Paste") takes only what fits in the
// memo's limit, before the editor lays it out: megabytes pasted into a memo of a few
// hundred characters would freeze the screen while being laid out, only to be cut.
class ColagemLimitada : public QObject {
public:
    explicit ColagemLimitada(DBMemo *memo) : QObject(memo), m_memo(memo) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event first: the memo is asked nothing about events it does not concern
        // (the focus leaving a memo that is being destroyed, among them).
        const bool colagem = event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event) == QKeySequence::Paste;
        const bool pedeMenu = event->type() == QEvent::ContextMenu;
        if (watched != m_memo || !(colagem || pedeMenu) || m_memo->isReadOnly() || m_memo->maxLength() <= 0)
            return false;
        if (colagem) {
            cola();
            return true;
        }
        std::unique_ptr<QMenu> menu(m_memo->createStandardContextMenu());
        if (auto *colar = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
            disconnect(colar, &QAction::triggered, nullptr, nullptr);
            connect(colar, &QAction::triggered, this, [this] { cola(); });
        }
        menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }

private:
    void cola()
    {
        const QTextCursor c = m_memo->textCursor();
        const qsizetype espaco =
            m_memo->maxLength() - (m_memo->toPlainText().size() - (c.selectionEnd() - c.selectionStart()));
        if (espaco <= 0)
            return;
        QString texto = QGuiApplication::clipboard()->text();
        if (texto.size() > espaco) {
            texto.truncate(espaco);
            if (texto.back().isHighSurrogate())
                texto.chop(1); // half a character is no character
        }
        m_memo->insertPlainText(texto);
    }

    DBMemo *m_memo;
};

} // namespace

// ---- DBMemo ----

DBMemo::DBMemo(QWidget *parent) : DataWidget(parent)
{
    setTabChangesFocus(true);
    installEventFilter(new ColagemLimitada(this));
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loading)
            return;
        enforceLimit();
        userChanged();
    });
}

void DBMemo::setMaxLength(int length)
{
    m_maxLength = qMax(0, length);
    enforceLimit();
}

void DBMemo::enforceLimit()
{
    if (m_maxLength <= 0)
        return;
    const int excess = int(toPlainText().size()) - m_maxLength;
    if (excess <= 0)
        return;
    // What was just typed or pasted ends at the cursor: it loses its last characters.
    const bool wasLoading = m_loading;
    m_loading = true;
    QTextCursor c = textCursor();
    if (c.position() >= excess) {
        c.clearSelection();
        c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
    } else {
        c.setPosition(m_maxLength);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    c.removeSelectedText();
    setTextCursor(c);
    m_loading = wasLoading;
}

void DBMemo::setText(const QString &text)
{
    m_loading = true;
    setPlainText(m_maxLength > 0 ? text.left(m_maxLength) : text);
    m_loading = false;
}

void DBMemo::showField(db::Field *f)
{
    if (!f)
        setText(QString());
    else
        setText(f->isBlob() ? QString::fromUtf8(f->asBytes()) : f->asString());
}

QVariant DBMemo::editedValue() const { return toPlainText(); }


// ---- DBText ----

DBText::DBText(QWidget *parent) : QLabel(parent), DataControl(this) { setTextFormat(Qt::PlainText); }

void DBText::showField(db::Field *f) { setText(f ? f->displayText() : QString()); }

QSize DBText::minimumSizeHint() const
{
    QSize s = QLabel::minimumSizeHint();
    s.setWidth(qMin(s.width(), fontMetrics().horizontalAdvance(QStringLiteral("MMM…"))));
    return s;
}

bool DBText::cortado() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width(); }

bool DBText::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (cortado())
            QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(), tela::dicaSimples(text()), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(e);
}

void DBText::paintEvent(QPaintEvent *e)
{
    if (!cortado()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    const QRect r = contentsRect();
    style()->drawItemText(&p, r, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                          fontMetrics().elidedText(text(), Qt::ElideRight, r.width()), foregroundRole());
}
