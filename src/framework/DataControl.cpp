#include "DataControl.h"

#include "Abort.h"
#include "db/Query.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {

// Exits being handled right now, by any control: while one runs, the focus that its
// message boxes take and give back starts no other exit.
int exitDepth = 0;

struct ExitScope {
    ExitScope() { ++exitDepth; }
    ~ExitScope() { --exitDepth; }
};

struct Counter {
    explicit Counter(int &c) : c(c) { ++c; }
    ~Counter() { --c; }
    int &c;
};

} // namespace

// ---- DataControl ----

DataControl::DataControl(QWidget *self) : m_self(self) {}

DataControl::~DataControl() = default;

void DataControl::release()
{
    m_links.solta();
    m_source = nullptr;
    onExit = nullptr;
    onCheck = nullptr;
}

void DataControl::setDataSource(DataSource *source)
{
    m_source = source;
    link();
    reload();
}

void DataControl::setDataField(const QString &fieldName)
{
    m_fieldName = fieldName;
    reload();
}

db::Field *DataControl::field() const
{
    if (!m_source || m_fieldName.isEmpty())
        return nullptr;
    return m_source->field(m_fieldName);
}

void DataControl::setSearchButton(QAbstractButton *button) { m_searchButton = button; }
QAbstractButton *DataControl::searchButton() const { return m_searchButton; }

bool DataControl::exitInProgress() { return exitDepth > 0; }

void DataControl::link()
{
    m_links.solta();
    if (!m_source)
        return;
    m_links << QObject::connect(m_source, &DataSource::recordChanged, m_self, [this] {
        if (m_writing || controlsDisabled())
            return;
        // The dataset went away (its screen being destroyed, perhaps with this
        // control): the control empties once the destruction is over.
        if (!m_source->dataSet())
            QMetaObject::invokeMethod(m_self, [this] { reload(); }, Qt::QueuedConnection);
        else
            reload();
    }) << QObject::connect(m_source, &DataSource::fieldChanged, m_self, [this](int column) { onFieldChanged(column); });
}

// While its dataset's controls are disabled (a screen walking or reopening it), a
// control waits for the dataset to enable them again, which reloads it.
bool DataControl::controlsDisabled() const
{
    db::Query *q = m_source ? m_source->dataSet() : nullptr;
    return q && q->controlsDisabled();
}

void DataControl::onFieldChanged(int column)
{
    if (m_writing || controlsDisabled())
        return;
    if (column < 0) {
        reload();
        return;
    }
    if (db::Field *f = field(); f && f->index() == column)
        reload();
}

void DataControl::reload()
{
    // An unbound control keeps what the screen put into it.
    if (!m_source)
        return;
    m_modified = false;
    showField(field());
}

bool DataControl::userChanged()
{
    m_modified = true;
    if (!m_source || m_fieldName.isEmpty())
        return true;
    bool ok = true;
    if (!m_source->editing()) {
        Counter writing(m_writing);
        ok = field() && guard::run([this] {
            if (!m_source->edit())
                throw Abort();
        });
    }
    if (ok && !writesOnExit()) {
        ok = guard::run([this] { commit(); });
        if (ok)
            return true;
    }
    if (!ok) {
        reload();
        return false;
    }
    return true;
}

void DataControl::commit()
{
    if (!m_modified || !m_source || !field())
        return;
    if (onCheck) {
        const auto check = onCheck; // the check may detach itself
        check();
    }
    const QVariant value = editedValue();
    bool editable = false;
    {
        Counter writing(m_writing);
        editable = m_source->edit();
        if (db::Field *f = field(); editable && f)
            f->setValue(value);
    }
    if (!editable) {
        // The record takes no value now (autoEdit off, say): the field is shown again.
        reload();
        return;
    }
    m_modified = false;
    showField(field());
}

void DataControl::focusEntered(QFocusEvent *) { m_hasFocus = true; }

void DataControl::focusLeft(QFocusEvent *event)
{
    if (!m_hasFocus)
        return; // a focus-out without a focus-in (the focus came back during someone's exit)
    const Qt::FocusReason reason = event->reason();
    // The focus goes to a popup menu or another window (a message box): the control
    // keeps it as far as the screen is concerned.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    m_hasFocus = false;
    if (exitDepth > 0 || !m_self->window()->isVisible())
        return;
    runExit();
}

void DataControl::runExit()
{
    ExitScope scope;
    QPointer<QWidget> self = m_self;
    // Where the focus is going; a handler that refuses may send it elsewhere itself.
    const QPointer<QWidget> destino = QApplication::focusWidget();
    const bool ok = guard::run([this] {
        commit();
        if (onExit) {
            const auto handler = onExit; // the handler may detach itself
            handler();
        }
    });
    if (!ok && self && self->isVisible() && self->isEnabled() && QApplication::focusWidget() == destino)
        self->setFocus(Qt::OtherFocusReason);
}

bool DataControl::searchKey(QKeyEvent *event)
{
    if (event->key() != Qt::Key_F3 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (!m_searchButton || !m_searchButton->isEnabled())
        return false;
    m_searchButton->click();
    return true;
}

DataControl *dataControlOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *c = dynamic_cast<DataControl *>(w))
            return c;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void commitFocusedControl(DataSource *source)
{
    if (DataControl *c = dataControlOf(QApplication::focusWidget()); c && source && c->dataSource() == source)
        c->commit();
}
